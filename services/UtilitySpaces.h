#pragma once
// The host's spaces ("Space" objects) that objects stand in.

#include "host/VWPoint3D.h"

#include <optional>

namespace Utility {

// What a space tells of the room it is: its object name, building ("11_Building"), room name ("11_Name", or
// its "Name" when that reads "Custom") and room number ("Number").
struct SpaceRoom {
    TXString id;
    TXString building;
    TXString roomName;
    TXString roomNumber;
};

// The first space of the drawing, in traversal order, in which the point (relative to the object) stands
// (IsPtInSpace); none when no space holds it.
std::optional<SpaceRoom> FindSpaceHolding(MCObjectHandle object, const VWFC::Math::VWPoint3D& point);

} // namespace Utility
