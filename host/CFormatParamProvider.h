#pragma once
// Reads and writes the fields of a record format by name: their default values, which the records attached
// later and a tool's new objects start from. Anything other than a record format gives no fields to read.

#include "host/VWParamAccess.h"

namespace VWFC::Tools {

class CFormatParamProvider : public VWFC::VWObjects::VWParamAccess {
public:
    explicit CFormatParamProvider(MCObjectHandle format);

    MCObjectHandle GetObject() const { return fObject; }

private:
    MCObjectHandle fObject;
};

} // namespace VWFC::Tools
