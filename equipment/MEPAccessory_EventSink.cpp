/*
 * Handles the events of duct and pipe accessories, above all turning one to follow the placeholder
 * it is dragged over. OnDrag works out the rotation through OrientOnto and keeps it in
 * fOrientation, with fOriented as its valid mark; the next move state reaching OnAddState applies
 * it and clears the mark. The rotation must therefore be found before the move is reported.
 * Regeneration and the tool name are chosen by fKind.
 */
#include "equipment/MEPAccessory_EventSink.h"

#include "equipment/AccessoryOrientation.h"
#include "equipment/VWEquipmentKinds.h"
#include "host/ISDK.h"
#include "host/VWObject.h"
#include "placeholders/VWMEPPlaceholderObj.h"

#include <algorithm>
#include <vector>

namespace Zeruzid {

using namespace VWFC::VWObjects;
using VWFC::Math::VWPoint3D;

namespace {

constexpr int32_t kStateMoved = 1;

// Declared after the equipment properties.
constexpr sExtendedProperty kAccessoryProperties[] = {
    BooleanProperty(50, false), BooleanProperty(47, true),  BooleanProperty(49, true),
    BooleanProperty(54, false), BooleanProperty(55, false), ByteProperty(81, 2),
};

} // namespace

// The kind picks the wrapper class that regenerates the object. Any other kind draws nothing and
// still reports Done.
EventResult MEPAccessory_EventSink::Recalculate() {
    if (fKind == kPipeAccessory)
        return RegenerateAs<VWPipeAccessoryObj>();
    if (fKind == kDuctAccessory)
        return RegenerateAs<VWDuctAccessoryObj>();
    return kParametricEventResult_Done;
}

EventResult MEPAccessory_EventSink::OnInitXProperties(int32_t objectTypeID) {
    // The shared equipment list is copied before the accessory entries are appended, so the other
    // equipment types do not see them.
    std::vector<sExtendedProperty> properties(EquipmentProperties().begin(), EquipmentProperties().end());
    properties.insert(properties.end(), std::begin(kAccessoryProperties), std::end(kAccessoryProperties));
    DeclareExtendedProperties(objectTypeID, properties);
    return kParametricEventResult_Done;
}

// The orientation is applied once: a later move of the accessory keeps its turn. Before the turn the host
// is handed the drag point at the largest legal coordinates.
EventResult MEPAccessory_EventSink::OnAddState(const ParametricObjectState& state) {
    // The base class handles every state first, including those that have no meaning for the
    // orientation.
    EquipmentState_EventSink::OnAddState(state);
    if (state.type == kStateMoved && fOriented) {
        gSDK->SetDragPoint(kUnsetWorldPt3);
        VWObject accessory(GetParametricHandle());
        TransformMatrix matrix;
        // If the matrix cannot be read, the accessory stays as it is, and the pending rotation is
        // dropped all the same.
        if (accessory.GetObjectMatrix(matrix))
            accessory.SetObjectMatrix(OrientedMatrix(matrix, fOrientation));
        fOriented = false;
    }
    return kParametricEventResult_Done;
}

EventResult MEPAccessory_EventSink::OnDrag(const ParametricMessage& message) {
    // Each drag message starts afresh. Without this, a rotation found over one placeholder would
    // still be applied after the cursor had moved away from it.
    fOriented = false;
    gSDK->ClearToolHighlighting();
    fObjectUnderCursor = gSDK->GetObjectUnderCursor();
    // The accessory being dragged may itself lie under the cursor, and it must not be oriented
    // onto itself.
    if (fObjectUnderCursor && GetParametricHandle() && fObjectUnderCursor != GetParametricHandle())
        OrientOnto(fObjectUnderCursor);
    // The handle is needed only during this message and is not kept, since the object may be gone
    // by the next one.
    fObjectUnderCursor = nullptr;
    return message.result;
}

// Finds the rotation that lines the accessory's connectors up with the placeholder. Every early
// return leaves fOriented false, as OnDrag set it, so an unsuitable object under the cursor means
// no turn.
void MEPAccessory_EventSink::OrientOnto(MCObjectHandle placeholder) {
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    if (!VWMEPPlaceholderObj::GetType(placeholder, discipline, componentType))
        return;
    const VWMEPEquipmentObj accessory(GetParametricHandle());
    std::vector<sConnectorBaseData> connectors;
    // The discipline was filled in by GetType above, so only connectors of the placeholder's own
    // discipline are considered.
    const MCObjectHandle primary = accessory.GetPrimaryConnector(discipline);
    if (!accessory.GetConnectorsBaseData(connectors, discipline) || !primary)
        return;
    const auto primaryRecord =
        std::ranges::find_if(connectors, [&](const sConnectorBaseData& c) { return c.object == primary; });
    if (primaryRecord == connectors.end())
        return;
    const auto second = std::ranges::find_if(connectors, [&](const sConnectorBaseData& c) {
        return c.object != primary && c.direction.Equal(primaryRecord->direction);
    });
    if (second == connectors.end())
        return;
    gSDK->HighlightObject(placeholder);
    const std::vector<VWPoint3D> spots = VWMEPPlaceholderObj(placeholder, true).GetConnectionSpots();
    // Two spots are needed to give the placeholder a direction. The highlight is already on by
    // now, so a placeholder with fewer is highlighted but causes no turn.
    if (spots.size() < 2)
        return;
    // With connectors at (0,0,0) and (100,0,0) and spots at (0,0,0) and (0,50,0), axis is
    // (100,0,0) and along is (0,50,0): the accessory's x direction is to be turned to y.
    const VWPoint3D axis = second->position - primaryRecord->position;
    const VWPoint3D along = spots[1] - spots[0];
    // Coinciding connectors or spots give a zero vector, which has no direction to turn from or
    // to.
    if (axis.Magnitude() == 0 || along.Magnitude() == 0)
        return;
    fOrientation = RotationTurning(axis, along);
    fOriented = true;
}

// These names must equal the ones the tool definitions pass in EquipmentToolDefs.h. Any other kind
// gets an empty name.
TXString MEPAccessory_EventSink::OnGetToolName() const {
    if (fKind == kPipeAccessory)
        return "qf_PipeAccessory TOOL";
    if (fKind == kDuctAccessory)
        return "qf_DuctAccessory TOOL";
    return {};
}

// Reports the special edit as handled without acting on it or changing the id.
EventResult MEPAccessory_EventSink::OnSpecialEditID(int&) {
    return kParametricEventResult_Done;
}

} // namespace Zeruzid
