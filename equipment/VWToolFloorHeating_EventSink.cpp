/*
 * Turns a click on a space into a floor heating tied to that space, with the base class handling
 * hover and pick and this class deciding what counts as a space.
 */
#include "equipment/VWToolFloorHeating_EventSink.h"

#include "equipment/VWFloorHeatingObj.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"

namespace VWFC::PluginSupport {

using VWFC::VWObjects::VWFloorHeatingObj;

VWToolFloorHeating_EventSink::VWToolFloorHeating_EventSink(IVWUnknown* parent)
    : VWToolPickObject_EventSink(
          parent, kDefaultToolKind3DPolygon,
          {VWFloorHeatingObj::kUniversalName, "Floorheating Properties", OtherObject::KeepHovered}) {}

bool VWToolFloorHeating_EventSink::Accepts(MCObjectHandle object) const {
    return VWObjects::VWParametricObj::IsParametricObject(object, VWFloorHeatingObj::kSpaceName);
}

void VWToolFloorHeating_EventSink::HandleComplete() {
    const MCObjectHandle space = GetPicked();
    // The space is tested again at completion, so a pick that is not a space creates nothing.
    if (GetMode() != 0 || GetToolPointsCount() != 1 || !Accepts(space))
        return;
    TransformMatrix matrix;
    VWObjects::VWObject(space).GetObjectMatrix(matrix);
    // Only the space's plan position is taken over; z is set to 0.
    const MCObjectHandle created = VWFloorHeatingObj::Create({matrix.offset.x, matrix.offset.y, 0}, space);
    if (created)
        VWObjects::VWObject(created).ResetObject();
    EndPick();
}

} // namespace VWFC::PluginSupport
