// The space a radiator stands in: the host's "Space" objects, found by the radiator's test point in their
// plan outline and by height.

#include "equipment/VWRadiatorbj.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityObjectGeometry.h"
#include "services/UtilitySpaces.h"

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;

// Empties the copy in fDevice and the stored parameters together, so that the label and the
// object's rows cannot disagree. Without an id, the next lookup goes straight to the search.
void VWRadiatorbj::ClearSpace() {
    fDevice.building.Clear();
    fDevice.roomName.Clear();
    fDevice.roomNumber.Clear();
    fDevice.spaceId.Clear();
    for (const char* name : {"__InSpace_ID", "InSpace_Building", "InSpace_RoomName", "InSpace_RoomNumber"})
        SetParamString(name, "");
}

// Tries the stored space first and searches only when that space is not found by name or no longer
// holds the point. A stored space that still fits is read again, so a changed room name reaches
// the radiator.
void VWRadiatorbj::FindSpaceConnection() {
    // The middle of the body's lower long side, in the object's own coordinates. ControlPoint01Z
    // is not used; z is 0.
    const VWPoint3D point{fDevice.controlPointX + fOffset, fDevice.controlPointY, 0};
    if (!fDevice.spaceId.IsEmpty()) {
        if (const MCObjectHandle stored = gSDK->GetNamedObject(fDevice.spaceId)) {
            if (ValidateConnection(stored, point)) {
                const VWParametricObj space(stored);
                fDevice.building = space.GetParamString("11_Building");
                fDevice.roomName = space.GetParamString("11_Name");
                fDevice.roomNumber = space.GetParamString("Number");
                // A room name of "Custom" or an empty one carries no usable text, so the space's
                // "Name" parameter replaces it.
                if (fDevice.roomName == "Custom" || fDevice.roomName.IsEmpty())
                    fDevice.roomName = space.GetParamString("Name");
                SetParamString("InSpace_Building", fDevice.building);
                SetParamString("InSpace_RoomName", fDevice.roomName);
                return;
            }
            // Clearing comes before the search, so the rows stay empty when no other space holds
            // the point.
            ClearSpace();
        }
    }
    const std::optional<Utility::SpaceRoom> room = Utility::FindSpaceHolding(GetThisObject(), point);
    if (!room)
        return;
    fDevice.roomName = room->roomName;
    fDevice.roomNumber = room->roomNumber;
    fDevice.building = room->building;
    // This id is the name that GetNamedObject looks up at the next regeneration.
    fDevice.spaceId = room->id;
    SetParamString("__InSpace_ID", fDevice.spaceId);
    SetParamString("InSpace_RoomName", fDevice.roomName);
    SetParamString("InSpace_RoomNumber", fDevice.roomNumber);
    SetParamString("InSpace_Building", fDevice.building);
}

bool VWRadiatorbj::ValidateConnection(MCObjectHandle space, const VWPoint3D& point) const {
    return Utility::IsPtInSpace(GetThisObject(), point, space);
}

} // namespace VWFC::VWObjects
