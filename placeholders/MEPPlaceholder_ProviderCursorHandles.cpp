/*
 * Carries a drag of a placeholder's handle from press to release. The code keeps no state of its
 * own: each call reads the object and handle index from the context again, and what lasts between
 * calls is the host's rubber-band polygon and drag points. Mouse down prepares the drag or starts
 * the routing tool, mouse move redraws the band, and complete or cancel removes it. Only complete
 * writes a new path, and it then renews the connections.
 */
#include "placeholders/MEPPlaceholder_ProviderCursorHandles.h"

#include "components/CursorHandleFeedback.h"
#include "connectors/MEPAssociation.h"
#include "connectors/VWMEPConnectorObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWPolygon3DObj.h"
#include "host/VWTransformMatrix.h"
#include "placeholders/IMEPPlaceholderSupport.h"
#include "placeholders/PlaceholderLookups.h"
#include "placeholders/VWMEPPlaceholderObj.h"
#include "services/ProjectionManager.h"
#include "services/UtilityLayers.h"
#include "services/UtilityNames.h"
#include "services/UtilityView.h"

#include <memory>
#include <optional>
#include <span>

namespace Zeruzid {

using VazavaZerev::Extension::ICursorHandlesContext;
using VazavaZerev::Extension::ViewPt;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::Math::VWTransformMatrix;
using VWFC::PluginSupport::CMEPAssociation;
using VWFC::VWObjects::LightPlaceholder;
using VWFC::VWObjects::VWMEPPlaceholderObj;
using VWFC::VWObjects::VWObject;

namespace {

// The numbers double as indices: 0 and 1 also index the path's vertices and the control points,
// and 2 and 3 become an end's index by subtracting 2. Tests such as handle >= kBeforeStartHandle
// also rely on this order.
constexpr int32_t kStartVertexHandle = 0;
constexpr int32_t kEndVertexHandle = 1;
constexpr int32_t kBeforeStartHandle = 2;
constexpr int32_t kBeyondEndHandle = 3;

bool IsVertexHandle(int32_t handle) {
    return handle == kStartVertexHandle || handle == kEndVertexHandle;
}
bool IsEndHandle(int32_t handle) {
    return handle == kBeforeStartHandle || handle == kBeyondEndHandle;
}

// The end a handle beyond an end belongs to: the start's tag for handle 2, the end's for handle 3.
CMEPAssociation::eTags EndTag(int32_t handle) {
    // Handle 2 gives 0 and handle 3 gives 1. A vertex handle would give a negative tag, so callers
    // test IsEndHandle first.
    return CMEPAssociation::eTags(handle - kBeforeStartHandle);
}

// Empty for a null object or one whose type can't be read as a placeholder's. The component type
// is read only because the call fills both.
std::optional<MEP::eDiscipline> PlaceholderDiscipline(MCObjectHandle object) {
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType componentType = MEP::kComponentNone;
    if (!object || !VWMEPPlaceholderObj::GetType(object, discipline, componentType))
        return std::nullopt;
    return discipline;
}

// The connector kind whose control-point image a placeholder's end shows.
MEP::eConnectorType ConnectorKind(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return MEP::kConnectorPipe;
    case MEP::kDucting:
        return MEP::kConnectorDuct;
    case MEP::kElectrical:
        return MEP::kConnectorCableCarrier;
    default:
        return MEP::kNotAConnector;
    }
}

// The custom control point of the index placed by the object's matrix; none when the object has no such
// point.
std::optional<VWPoint3D> PlacedControlPoint(MCObjectHandle object, int32_t index) {
    VWPoint3D point;
    if (!CursorHandles::ReadControlPoint(object, index, point))
        return std::nullopt;
    return VWObject(object).GetTransformMatrix().PointTransform(point);
}

} // namespace

bool MEPPlaceholder_ProviderCursorHandles::IsConnected(MCObjectHandle object, int32_t handle) {
    // The order of the tests matters: the store is opened only for an object, and EndTag sees only
    // handles 2 and 3.
    return object && IsEndHandle(handle) && CMEPAssociation(object).ContainsConnection(EndTag(handle));
}

int32_t MEPPlaceholder_ProviderCursorHandles::GetHandleType(ICursorHandlesContext* context) {
    return context->GetHandleIndex() >= kBeforeStartHandle ? 1 : 0;
}

TXString MEPPlaceholder_ProviderCursorHandles::GetHandleImageSpec(ICursorHandlesContext* context,
                                                                  ViewPt& offset) {
    const MCObjectHandle object = context->GetObject();
    const int32_t handle = context->GetHandleIndex();
    const std::optional<MEP::eDiscipline> discipline = PlaceholderDiscipline(object);
    // The offset stays untouched when no image is returned.
    if (handle < kBeforeStartHandle || !discipline)
        return {};
    offset = {4, 4};
    return Utility::GetConnectorImage(ConnectorKind(*discipline), IsConnected(object, handle));
}

bool MEPPlaceholder_ProviderCursorHandles::GetHandleIsVisible(ICursorHandlesContext* context) {
    const MCObjectHandle object = context->GetObject();
    const int32_t handle = context->GetHandleIndex();
    bool visible = true;
    if (object && IsEndHandle(handle)) {
        const CMEPAssociation::eTags tag = EndTag(handle);
        // The single tag is passed as a span of length one. Only a connector hides the handle; an
        // end joined to another placeholder keeps it visible.
        for (const MCObjectHandle partner : VWFC::VWObjects::ListedPartners(object, std::span(&tag, 1)))
            if (VWFC::VWObjects::VWMEPConnectorObj::IsConnectorObj(partner))
                visible = false;
    }
    // Done for vertex handles and hidden ones too, so the stored points that mouse down reads
    // follow the current path.
    if (const std::unique_ptr<VWMEPPlaceholderObj> placeholder = LightPlaceholder(object))
        placeholder->ManageControlPoints();
    return visible;
}

bool MEPPlaceholder_ProviderCursorHandles::OnCursorAction_MouseDown(ICursorHandlesContext* context) {
    const MCObjectHandle object = context->GetObject();
    const int32_t handle = context->GetHandleIndex();
    const std::optional<MEP::eDiscipline> discipline =
        VWFC::VWObjects::VWParametricObj::IsParametricObject(object) ? PlaceholderDiscipline(object)
                                                                     : std::nullopt;
    if (handle >= kBeforeStartHandle && discipline) {
        using VazavaZerev::Objects::IMEPPlaceholderSupport;
        // The tool starts from the end vertex itself, not from the handle clicked: handle 3 reads
        // control point 1. The point is stored before the tool is called, and an unset point is
        // passed when the control point can't be read.
        if (const VCOMPtr<IMEPPlaceholderSupport> service = IMEPPlaceholderSupport::Service())
            service->SetFirstToolPoint(*discipline, PlacedControlPoint(object, handle - kBeforeStartHandle)
                                                        .value_or(kUnsetWorldPt3)
                                                        .AsWorldPt3());
        Utility::CallToolByName(VWMEPPlaceholderObj::GetToolName(*discipline));
    } else if (object) {
        if (!VWFC::Tools::ProjectionManager::ActiveLayerIsPlan())
            if (std::optional<VWPoint3D> point = PlacedControlPoint(object, handle)) {
                // The layer elevation is taken off the height: a point at 3500 on a layer at 3000
                // is handed over at 500.
                point->z -= Utility::GetLayerElevation(nullptr);
                gSDK->SetDragReferencePoint(point->AsWorldPt3());
            }
        gSDK->ClearToolInteractiveObjects();
    }
    return object != nullptr;
}

bool MEPPlaceholder_ProviderCursorHandles::OnCursorAction_MouseMove(ICursorHandlesContext* context) {
    const MCObjectHandle object = context->GetObject();
    const int32_t handle = context->GetHandleIndex();
    if (!object)
        return false;
    const std::unique_ptr<VWMEPPlaceholderObj> placeholder = LightPlaceholder(object);
    if (!placeholder || !IsVertexHandle(handle))
        return true;
    VWPolygon3D path;
    placeholder->GetPolygon(path, true);
    if (path.GetVertexCount() < 2)
        return true;
    // The end that stays put is the other vertex: handle 0 gives 1, handle 1 gives 0.
    VWPoint3D fixed = path.GetVertexAt(size_t((handle + 1) % 2));
    fixed.z += Utility::GetLayerElevation(nullptr);
    const WorldPt3 cursor = gSDK->GetToolPtCurrent3D();
    const MCObjectHandle band = gSDK->GetToolInteractiveObject(ObjectKinds::Polygon3D);
    // The first move finds an empty band and adds both points; later moves overwrite them, so the
    // band never grows past two vertices.
    if (band && gSDK->GetVertexCount(band) == 0) {
        gSDK->AddVertex(band, fixed.AsWorldPt3());
        gSDK->AddVertex(band, cursor);
    } else if (band && gSDK->GetVertexCount(band) == 2) {
        gSDK->SetVertex(band, 0, fixed.AsWorldPt3());
        gSDK->SetVertex(band, 1, cursor);
    }
    gSDK->ShowToolInteractiveObjects();
    return true;
}

bool MEPPlaceholder_ProviderCursorHandles::OnCursorAction_Complete(ICursorHandlesContext* context) {
    // Comes before the early returns, so the band goes away even when there is nothing to move.
    gSDK->RemoveToolInteractiveObjects(ObjectKinds::Polygon3D);
    const MCObjectHandle object = context->GetObject();
    const int32_t handle = context->GetHandleIndex();
    const std::unique_ptr<VWMEPPlaceholderObj> placeholder =
        IsVertexHandle(handle) ? LightPlaceholder(object) : nullptr;
    if (!placeholder)
        return true;
    CUndoSupport undo;
    // Registered before any change, so that undo can bring back the earlier state.
    undo.AddBothSwapObject(object);
    VWPolygon3D path;
    placeholder->GetPolygon(path, false);
    if (size_t(handle) >= path.GetVertexCount())
        return true;
    WorldPt3 start{}, current{};
    gSDK->GetDragStartPoint(start);
    gSDK->GetDragCurrentPoint(current);
    // The drag is in drawing coordinates, the path in the placeholder's own.
    const VWPoint3D shift = VWObject(object).GetTransformMatrix().GetInverse().VectorTransform(
        VWPoint3D(current) - VWPoint3D(start));
    const MCObjectHandle newPath = VWFC::VWObjects::VWPolygon3DObj(path).GetThisObject();
    undo.AddAfterSwapObject(newPath);
    gSDK->SetSelected(newPath, false);
    const double elevation = Utility::GetLayerElevation(Utility::GetLayer(object) ? object : nullptr);
    gSDK->MoveObject(newPath, {0, 0, -elevation});
    WorldPt3 vertex;
    // Read back after the move, so the shift is added to the lowered vertex and the elevation
    // change is kept.
    gSDK->GetVertex(newPath, handle, vertex);
    gSDK->SetVertex(newPath, handle, (VWPoint3D(vertex) + shift).AsWorldPt3());
    gSDK->SetCustomObjectPath(object, newPath);
    // The order matters: spots are rebuilt from the new path, old connections are dropped so that
    // a moved end keeps no former partner, the search then fills them again, and the reset comes
    // last.
    placeholder->RedefineConnectionSpots();
    VWMEPPlaceholderObj::ClearConnections(object);
    placeholder->FindConnections();
    gSDK->ResetObject(object);
    return true;
}

// The drag has changed only the band so far, so the placeholder needs no restoring.
void MEPPlaceholder_ProviderCursorHandles::OnCursorAction_Cancel(ICursorHandlesContext*) {
    gSDK->RemoveToolInteractiveObjects(ObjectKinds::Polygon3D);
}

} // namespace Zeruzid
