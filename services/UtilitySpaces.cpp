/*
 * Searches the drawing's "Space" objects for the first that holds the point and reads the room's
 * data from its parameters at that moment.
 */
#include "services/UtilitySpaces.h"

#include "host/VWParametricObj.h"
#include "services/SearchObjects.h"
#include "services/UtilityObjectGeometry.h"

namespace Utility {

namespace {

constexpr const char* kSpaceName = "Space";

} // namespace

std::optional<SpaceRoom> FindSpaceHolding(MCObjectHandle object, const VWFC::Math::VWPoint3D& point) {
    SearchObjects search;
    for (const MCObjectHandle candidate :
         search.Search(TraversalOptions::AllDrawing, ObjectKinds::Parametric, kSpaceName)) {
        if (!IsPtInSpace(object, point, candidate))
            continue;
        const VWFC::VWObjects::VWParametricObj space(candidate);
        SpaceRoom room{space.GetObjectName(), space.GetParamString("11_Building"),
                       space.GetParamString("11_Name"), space.GetParamString("Number")};
        // With "11_Name" reading "Custom" and "Name" reading "Lab", the room is called "Lab".
        if (room.roomName == "Custom")
            room.roomName = space.GetParamString("Name");
        // Where spaces overlap, the traversal order decides, since the first hit ends the search.
        return room;
    }
    return std::nullopt;
}

} // namespace Utility
