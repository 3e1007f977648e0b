#pragma once
// A wall (kind 68) of the drawing.

#include "host/VWLine2D.h"
#include "host/VWObject.h"

namespace VWFC::VWObjects {

class VWWallObj : public VWObject {
public:
    explicit VWWallObj(MCObjectHandle wall) : VWObject(wall) {}

    static bool IsWallObject(MCObjectHandle object);

    // The wall's centre line in the plan, from its start to its end; a zero line when the object is no wall.
    VWFC::Math::VWLine2D GetWall() const;
};

} // namespace VWFC::VWObjects
