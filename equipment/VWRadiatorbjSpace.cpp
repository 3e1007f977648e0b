// The space a radiator stands in: the host's "Space" objects, found by the radiator's test point in their
// plan outline and by height.

#include "equipment/VWRadiatorbj.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/SearchObjects.h"
#include "services/UtilityLayers.h"
#include "services/UtilityObjectGeometry.h"

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;

namespace {

constexpr const char* kSpaceName = "Space";

double MatrixZ(MCObjectHandle object) {
    TransformMatrix matrix;
    return gSDK->GetEntityMatrix(object, matrix) ? matrix.offset.z : 0;
}

} // namespace

void VWRadiatorbj::ClearSpace() {
    fDevice.building.Clear();
    fDevice.roomName.Clear();
    fDevice.roomNumber.Clear();
    fDevice.spaceId.Clear();
    for (const char* name : {"__InSpace_ID", "InSpace_Building", "InSpace_RoomName", "InSpace_RoomNumber"})
        SetParamString(name, "");
}

void VWRadiatorbj::FindSpaceConnection() {
    const VWPoint3D point{fDevice.controlPointX + fOffset, fDevice.controlPointY, 0};
    if (!fDevice.spaceId.IsEmpty()) {
        if (const MCObjectHandle stored = gSDK->GetNamedObject(fDevice.spaceId)) {
            if (ValidateConnection(stored, point)) {
                const VWParametricObj space(stored);
                fDevice.building = space.GetParamString("11_Building");
                fDevice.roomName = space.GetParamString("11_Name");
                fDevice.roomNumber = space.GetParamString("Number");
                if (fDevice.roomName == "Custom" || fDevice.roomName.IsEmpty())
                    fDevice.roomName = space.GetParamString("Name");
                SetParamString("InSpace_Building", fDevice.building);
                SetParamString("InSpace_RoomName", fDevice.roomName);
                return;
            }
            ClearSpace();
        }
    }
    SearchObjects search;
    for (const MCObjectHandle candidate :
         search.Search(TraversalOptions::AllDrawing, ObjectKinds::Parametric, kSpaceName)) {
        if (!ValidateConnection(candidate, point))
            continue;
        const VWParametricObj space(candidate);
        fDevice.roomName = space.GetParamString("11_Name");
        if (fDevice.roomName == "Custom")
            fDevice.roomName = space.GetParamString("Name");
        fDevice.roomNumber = space.GetParamString("Number");
        fDevice.building = space.GetParamString("11_Building");
        fDevice.spaceId = space.GetObjectName();
        SetParamString("__InSpace_ID", fDevice.spaceId);
        SetParamString("InSpace_RoomName", fDevice.roomName);
        SetParamString("InSpace_RoomNumber", fDevice.roomNumber);
        SetParamString("InSpace_Building", fDevice.building);
        return;
    }
}

bool VWRadiatorbj::ValidateConnection(MCObjectHandle space, const VWPoint3D& point) const {
    const MCObjectHandle object = GetThisObject();
    bool onLevel = false;
    if (!Utility::IsPtInPolyObject(object, point, space, onLevel, 0))
        return false;
    if (onLevel)
        return true;
    const double netHeight = VWParametricObj(space).GetParamReal("11_Net Height");
    if (!(netHeight > 0))
        return false;
    const double radiatorLevel = Utility::GetLayerElevation(object) + point.z + MatrixZ(object);
    const double spaceLevel = Utility::GetLayerElevation(space) + MatrixZ(space);
    return spaceLevel < radiatorLevel && radiatorLevel <= spaceLevel + netHeight;
}

} // namespace VWFC::VWObjects
