#pragma once
// The host's progress dialog service, queried for the length of one long operation.

#include "host/HostIdentifiers.h"
#include "host/HostTypes.h"
#include "host/VCOM.h"

namespace VazavaZerev::UI {

class IProgressDialog : public IVWUnknown {
public:
    virtual void Open(const TXString& title, uint16_t count) = 0;
    virtual void Advance(uint16_t index) = 0; // index of the item done, from 0
    virtual void Close() = 0;
};

} // namespace VazavaZerev::UI
