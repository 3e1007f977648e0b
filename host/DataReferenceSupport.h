#pragma once
// The host's data-reference support: every object of a document can carry a reference number (its
// internal index), unique in the document and kept with it, by which the object is found again.

#include "host/HostIdentifiers.h"
#include "host/HostTypes.h"
#include "host/VCOM.h"

namespace VazavaZerev::Extension {

class IDataReferenceSupport : public IVWUnknown {
public:
    // The object's reference number; one is assigned when the object has none. 0 for a null handle.
    virtual int32_t GetReferenceNumber(MCObjectHandle object) = 0;
    // The object that carries the number; null when none in the drawing does.
    virtual MCObjectHandle GetObjectByReferenceNumber(int32_t number) = 0;
};

} // namespace VazavaZerev::Extension
