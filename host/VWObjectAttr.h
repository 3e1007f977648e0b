#pragma once
// The drawing attributes of one object: whether its area is filled and its outline drawn.

#include "host/HostTypes.h"

namespace VWFC::VWObjects {

class VWObjectAttr {
public:
    explicit VWObjectAttr(MCObjectHandle object) : fObject(object) {}

    void SetFillNone();
    void SetPenNone();
    bool IsFillNone() const;
    bool IsPenNone() const;

private:
    MCObjectHandle fObject;
};

} // namespace VWFC::VWObjects
