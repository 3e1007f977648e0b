#pragma once
// Keeps circuits, system membership and the panel and switch numbers right when electrical devices and
// panels appear (state 0), change as the host reports with state 13, or are about to be deleted (state
// 14), and refuses a panel's circuit limit outside its range or below the circuits it holds (state 3). It
// works on the drawing directly, inside the event the host has open, and opens none of its own.

#include "connectors/SystemMembersBatch.h"
#include "electrical/CircuitRedrawBatch.h"
#include "electrical/PanelLoadsBatch.h"
#include "electrical/PanelRecordBatch.h"
#include "host/ObjUpdateSupport.h"
#include "host/VCOMImpl.h"

#include <optional>

namespace VazavaZerev::Extension {

class IObjUpdateSupport_ElectricalDevice : public VCOMImpl<IObjUpdateSupport> {
public:
    IObjUpdateSupport_ElectricalDevice() = default;

    // Subscribes the state changes of the sixteen device and panel types and the notifications around the
    // host's delete command and its move, rotate, mirror and drop of a drag.
    void Init(IObjUpdateSupportContext* context) override;
    // An electrical connector's state 3 of its loads, balance or load classification (a script, the
    // connector's own pane) has the panels counting it summed anew (VWPanelObj::ConnectorEdited).
    // A device's or panel's 0: the connectors leave every system, then as 13. 13: the numbers cleared and
    // every connector put back on its circuit until one meets a full circuit: that one and every connector
    // after it leave their circuits on both sides; a switch or panel is then regenerated, which numbers it
    // anew. 14: the device's clean-up before it is deleted. 3: a panel's circuit limit typed outside its
    // range, or in force below the circuits the panel holds, is refused; switched on over fewer, it is raised
    // to them.
    void OnState(IObjUpdateSupportContext* context, const ObjectState& state) override;
    // While the host's delete command runs, the circuits its devices leave are redrawn once each, when the
    // last object is gone, instead of once for every device, each circuit's member list is written once and
    // the panels counting the devices are found with one search of the drawing. While the host's move,
    // rotate or mirror command or the drop of a drag runs, the circuits of the devices it moves are redrawn
    // once each, when the last object was moved and reset; and so while the host resets several objects in
    // one step. In each, the panels' loads are computed once, at the end, however many panels the command
    // regenerates.
    void OnNotification(IObjUpdateSupportContext* context) override;

private:
    // Open while the host's delete command runs; the member lists the devices leave are written before the
    // circuits are redrawn (the batch made last closes first), and the panels counting the devices are found
    // once.
    struct Deletion {
        VWFC::VWObjects::CircuitRedrawBatch redraws;
        VWFC::VWObjects::PanelLoadsBatch loads;
        VWFC::VWObjects::PanelRecordBatch panels;
        VWFC::PluginSupport::SystemMembersBatch members;
    };
    // Open while the host's move runs, or its reset of several objects; the loads are computed before the
    // circuits are redrawn.
    struct Move {
        VWFC::VWObjects::CircuitRedrawBatch redraws;
        VWFC::VWObjects::PanelLoadsBatch loads;
    };
    std::optional<Deletion> fDeletion;
    std::optional<Move> fMove;
    std::optional<Move> fReset;
    // The host's identifier of the electrical connectors' type, whose load edits the panels follow.
    int16_t fConnectorType = -1;
};

} // namespace VazavaZerev::Extension
