#pragma once
// Reads and writes the fields of one record of an object by name: the object's parametric record when the
// format named is the object's own parametric format (or no format is named), else the attached record of
// that format. A record format given as the object stands for its own default values (the default record
// of a parametric type that a pane shows in settings mode); a record given as the object is read itself.
// Without such a record every read answers empty.

#include "host/VWParamAccess.h"

namespace VWFC::Tools {

class CGenericParamProvider : public VWFC::VWObjects::VWParamAccess {
public:
    explicit CGenericParamProvider(MCObjectHandle object);
    CGenericParamProvider(MCObjectHandle object, const TXString& formatName);

    MCObjectHandle GetObject() const { return fObject; }

private:
    MCObjectHandle fObject;
};

} // namespace VWFC::Tools
