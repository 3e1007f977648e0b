#pragma once
// A wall (kind 68) of the drawing.

#include "host/VWObject.h"

namespace VWFC::VWObjects {

class VWWallObj : public VWObject {
public:
    explicit VWWallObj(MCObjectHandle wall) : VWObject(wall) {}

    static bool IsWallObject(MCObjectHandle object);
};

} // namespace VWFC::VWObjects
