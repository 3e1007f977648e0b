// The space and the polygon a symbol object stands in: the one stored by name is confirmed, or the first of
// the drawing's candidates that holds the object's insertion point is taken.

#include "symbols/VWSymbolObjectObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/SearchObjects.h"
#include "services/UtilityObjectGeometry.h"
#include "services/UtilitySpaces.h"

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;

namespace {

// The test point: the insertion point, in the object's coordinates.
const VWPoint3D kInsertionPoint{0, 0, 0};

} // namespace

void VWSymbolObjectObj::ClearSpace() {
    fSpaceBuilding.Clear();
    fSpaceRoomName.Clear();
    fSpaceRoomNumber.Clear();
    fSpaceID.Clear();
    for (const char* name : {"__Space_ID", "Space_Building", "Space_RoomName", "Space_RoomNumber"})
        SetParamString(name, "");
}

// A stored space that no longer holds the object is dropped; one whose name names nothing any more leaves
// the space rows as they are unless another space holds the object.
void VWSymbolObjectObj::FindSpaceConnection() {
    if (!fSpaceID.IsEmpty()) {
        if (const MCObjectHandle stored = gSDK->GetNamedObject(fSpaceID)) {
            if (ValidateConnection(stored, kInsertionPoint)) {
                const VWParametricObj space(stored);
                fSpaceBuilding = space.GetParamString("11_Building");
                fSpaceRoomName = space.GetParamString("11_NameDisplay");
                fSpaceRoomNumber = space.GetParamString("Number");
                SetParamString("Space_Building", fSpaceBuilding);
                SetParamString("Space_RoomName", fSpaceRoomName);
                SetParamString("Space_RoomNumber", fSpaceRoomNumber);
                return;
            }
            ClearSpace();
        }
    }
    const std::optional<Utility::SpaceRoom> room = Utility::FindSpaceHolding(fObject, kInsertionPoint);
    if (!room)
        return;
    fSpaceRoomName = room->roomName;
    fSpaceRoomNumber = room->roomNumber;
    fSpaceBuilding = room->building;
    fSpaceID = room->id;
    SetParamString("__Space_ID", fSpaceID);
    SetParamString("Space_RoomName", fSpaceRoomName);
    SetParamString("Space_RoomNumber", fSpaceRoomNumber);
    SetParamString("Space_Building", fSpaceBuilding);
}

void VWSymbolObjectObj::FindPolyConnection() {
    if (!fPolyName.IsEmpty()) {
        if (const MCObjectHandle stored = gSDK->GetNamedObject(fPolyName)) {
            if (ValidateConnection(stored, kInsertionPoint))
                return;
            fPolyName.Clear();
            SetParamString("Poly_Name", "");
        }
    }
    SearchObjects search;
    for (const MCObjectHandle candidate :
         search.Search(TraversalOptions::AllDrawing,
                       std::vector<int16_t>{ObjectKinds::Polygon, ObjectKinds::Polyline})) {
        if (!ValidateConnection(candidate, kInsertionPoint))
            continue;
        fPolyName = gSDK->GetObjectName(candidate);
        SetParamString("Poly_Name", fPolyName);
        return;
    }
}

bool VWSymbolObjectObj::ValidateConnection(MCObjectHandle candidate, const VWPoint3D& point) const {
    return Utility::IsPtInSpace(fObject, point, candidate);
}

} // namespace VWFC::VWObjects
