#pragma once
// Hot spots on the free ends of equipment: while a drawing tool runs, each connector of the tool's
// discipline on an equipment object is a hot spot the cursor snaps to, kept beside a record of the
// connector, its snap geometry, where it lies in the world (its equipment's layer elevation included), its
// tip and the unit direction of its axis. The tool under way shows the connector's direction.

#include "definitions/MEPTypes.h"
#include "host/CParametricHotSpot.h"
#include "host/VWPoint3D.h"

#include <functional>
#include <optional>

namespace VWFC::PluginSupport {

struct sConnectorHotSpotData {
    MCObjectHandle connector = nullptr;
    SnapGeometryID snap = 0;
    VWFC::Math::VWPoint3D position;
    TXString tooltip;
    VWFC::Math::VWPoint3D direction;
};

using ConnectorHotSpots = CParametricHotSpotArray<sConnectorHotSpotData>;

// One hot spot (with its snap geometry) per connector of the discipline on every equipment object of the
// drawing that `accept` takes, with the connector's tip of system, flow, direction and size.
void AddConnectorHotSpots(ConnectorHotSpots& hotSpots, MEP::eDiscipline discipline,
                          const std::function<bool(MCObjectHandle connector)>& accept);
// The position in the list of the hot spot the host finds under the cursor (or at the last clicked point);
// none when the host finds none or one that is not in the list.
std::optional<size_t> HotSpotUnderCursor(const ConnectorHotSpots& hotSpots, bool atToolPoint = false);
// Takes the hot spots and their snap geometry from the host.
void ClearConnectorHotSpots(ConnectorHotSpots& hotSpots);
// The direction of the connector of the hot spot `remembered`, or else of the one under the cursor: a line
// along its axis, at least 500 mm long, drawn where its equipment puts it, and its tip in the help line;
// without either, a blank help line.
void ShowConnectorDirection(const ConnectorHotSpots& hotSpots, HotSpotID remembered);

} // namespace VWFC::PluginSupport
