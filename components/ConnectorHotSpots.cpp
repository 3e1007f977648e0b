/*
 * Places hot spots with snap geometry on equipment connectors, finds the one under the cursor and
 * draws its direction. The caller's hot spot list is the only state the functions share:
 * AddConnectorHotSpots fills it, the lookups turn a host ID into a position in it, and
 * ClearConnectorHotSpots empties it. Clearing needs the same list that was filled, since the IDs
 * of the snap geometry are kept nowhere else.
 */
#include "components/ConnectorHotSpots.h"

#include "connectors/VWMEPConnectorObj.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "host/ISDK.h"
#include "host/VWObject.h"
#include "host/VWParametricObj.h"
#include "host/VWTransformMatrix.h"
#include "services/SearchObjects.h"
#include "services/UtilityLayers.h"

#include <algorithm>
#include <memory>

namespace VWFC::PluginSupport {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;
using namespace VWFC::VWObjects;

namespace {

constexpr int16_t kConnectorHotSpotType = 1;
constexpr const char* kHotSpotCursor = "Vazavazerev/Cursors/HandIndicating.png";
constexpr int16_t kTraverseAll = 3;
constexpr int16_t kParametricNode = 86;
// How far along a connector's axis its direction is probed (mm), and the shortest direction line.
constexpr double kDirectionProbe = 500;

} // namespace

// Appends to the list without clearing it first, so a caller that wants a fresh set calls
// ClearConnectorHotSpots before.
void AddConnectorHotSpots(ConnectorHotSpots& hotSpots, MEP::eDiscipline discipline,
                          const std::function<bool(MCObjectHandle connector)>& accept) {
    // The host's index of types gives the equipment objects, at the cost of those alone.
    SearchObjects search;
    for (const MCObjectHandle object :
         search.Search(kTraverseAll, {kParametricNode}, VWMEPEquipmentObj::EquipmentTypeNames())) {
        // The type itself isn't used; the call serves to skip found objects that are not
        // equipment.
        MEP::eEquipmentType type;
        if (!VWMEPEquipmentObj::GetEquipmentType(object, type))
            continue;
        const VWMEPEquipmentObj equipment(object);
        const VWTransformMatrix toWorld = VWObject(object).GetTransformMatrix();
        // Taken once per equipment object, as all its connectors share its layer and matrix.
        const VWPoint3D raise(0, 0, Utility::GetLayerElevation(object));
        for (const MCObjectHandle connector : equipment.GetConnectors(MEP::kDisciplineNone)) {
            // Asked before the wrapper is built, so a connector the caller turns down costs no
            // more than this call.
            if (!accept(connector))
                continue;
            const std::unique_ptr<VWMEPConnectorObj> wrapper(
                VWMEPConnectorObj::GetConnectorPointer(connector));
            if (!wrapper || wrapper->GetDiscipline() != discipline)
                continue;
            // The connector's matrix is relative to its equipment. A point therefore goes through
            // `own` first and `toWorld` second; the layer elevation is added last, in world
            // coordinates.
            const VWTransformMatrix own = VWObject(connector).GetTransformMatrix();
            sConnectorHotSpotData data;
            data.connector = connector;
            data.position = toWorld.PointTransform(own.GetOffset()) + raise;
            data.snap = gSDK->SnapGeometryAdd(data.position.AsWorldPt3());
            data.tooltip = wrapper->GetTooltip(true, true, true, true);
            // The direction is found by moving a point 500 mm along the connector's z axis and
            // subtracting the position. For a position of (1000, 0, 2700) and a point ahead at
            // (1500, 0, 2700) the difference is (500, 0, 0), normalized (1, 0, 0). Both points
            // carry the same raise, so it cancels out.
            const VWPoint3D ahead =
                toWorld.PointTransform(own.PointTransform(VWPoint3D(0, 0, kDirectionProbe))) + raise;
            data.direction = (ahead - data.position).GetNormalized();
            // Position and tip are copied out before `data` is moved from in the call below. The
            // order in which arguments are evaluated isn't fixed, so reading them from `data`
            // there could find them already moved away.
            const WorldPt3 at = data.position.AsWorldPt3();
            const TXString tip = data.tooltip;
            hotSpots.Add(kConnectorHotSpotType, at, kHotSpotCursor, tip, std::move(data));
        }
    }
}

// The host may answer with a hot spot that belongs to something else; Find then gives nothing, and
// callers must handle the empty result.
std::optional<size_t> HotSpotUnderCursor(const ConnectorHotSpots& hotSpots, bool atToolPoint) {
    return hotSpots.Find(gSDK->GetHotSpotUnderCursor(atToolPoint));
}

void ClearConnectorHotSpots(ConnectorHotSpots& hotSpots) {
    // The snap geometry goes first because its IDs are stored in the list's data; after RemoveAll
    // there would be no way to name it to the host.
    for (size_t i = 0; i < hotSpots.GetCount(); ++i)
        gSDK->SnapGeometryRemove(hotSpots.GetData(i).snap);
    hotSpots.RemoveAll();
}

// An ID of 0 means that none is remembered, and only then is the cursor asked. A remembered ID
// that is no longer in the list doesn't fall back to the cursor but gives the blank help line.
void ShowConnectorDirection(const ConnectorHotSpots& hotSpots, HotSpotID remembered) {
    const std::optional<size_t> found =
        remembered != 0 ? hotSpots.Find(remembered) : HotSpotUnderCursor(hotSpots);
    if (!found) {
        gSDK->SetModeBarHelpText(" ");
        return;
    }
    const sConnectorHotSpotData& spot = hotSpots.GetData(*found);
    gSDK->SetModeBarHelpText(spot.tooltip);
    // Without a connector the tip is still shown, but no line is drawn.
    if (!spot.connector)
        return;
    const VWMEPConnectorObj connector(spot.connector);
    // The connector lies in its equipment's profile group.
    const MCObjectHandle parent = gSDK->ParentObject(spot.connector);
    // The owner is two levels up. If it isn't a parametric object, the identity matrix is used and
    // the connector's own matrix alone places the line.
    const MCObjectHandle owner = parent ? gSDK->ParentObject(parent) : nullptr;
    const VWTransformMatrix ownerMatrix = VWParametricObj::IsParametricObject(owner)
                                              ? VWObject(owner).GetTransformMatrix()
                                              : VWTransformMatrix();
    const VWTransformMatrix own = VWObject(spot.connector).GetTransformMatrix();
    // A connector height of 300 gives a line of 500, one of 1200 a line of 1200.
    const double length = std::max(kDirectionProbe, connector.GetBaseData().connectorHeight);
    const VWPoint3D raise(0, 0, Utility::GetLayerElevation(owner));
    // Start and end take the same way through both matrices and differ only in their local z, so
    // the line follows the connector's axis however the equipment is turned.
    const VWPoint3D from = ownerMatrix.PointTransform(own.PointTransform(VWPoint3D(0, 0, 0))) + raise;
    const VWPoint3D to = ownerMatrix.PointTransform(own.PointTransform(VWPoint3D(0, 0, length))) + raise;
    gSDK->DrawFeedbackLine3D(from.AsWorldPt3(), to.AsWorldPt3());
}

} // namespace VWFC::PluginSupport
