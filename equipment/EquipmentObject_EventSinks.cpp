/*
 * Regenerates equipment objects through their wrappers and tracks the last state the host
 * reported. OnAddState stores that state, and the next Recalculate uses it to decide whether a new
 * object must first be rebuilt. The air terminal also reconnects placeholders after a change.
 */
#include "equipment/EquipmentObject_EventSinks.h"

#include "equipment/VWEquipmentKinds.h"
#include "frame/ParameterLimits.h"
#include "host/ObjUpdateSupport.h"
#include "placeholders/VWMEPPlaceholderObj.h"

namespace Zeruzid {

using namespace VWFC::VWObjects;

EventResult EquipmentState_EventSink::OnAddState(const ParametricObjectState& state) {
    fLastStateType = state.type;
    return kParametricEventResult_Done;
}

EventResult MechanicalEquipment_EventSink::Recalculate() {
    return RegenerateAs<VWMechanicalEquipmentObj>();
}

EventResult DuctAirTerminal_EventSink::Recalculate() {
    VWFC::PluginSupport::ReadWithinTypeLimits(GetParametricHandle());
    return RegenerateAs<VWDuctAirTerminalObj>();
}

EventResult DuctAirTerminal_EventSink::OnSpecialEditID(int& id) {
    id = 5;
    return kParametricEventResult_Done;
}

EventResult DuctAirTerminal_EventSink::OnAddState(const ParametricObjectState& state) {
    // The base call must stay: without it a creation would go unrecorded and the terminal would
    // not be rebuilt from its symbol.
    EquipmentState_EventSink::OnAddState(state);
    if (state.type == VazavaZerev::Extension::kObjectState_Changed)
        VWMEPPlaceholderObj::ConnectAtConnectorsOf(GetParametricHandle());
    return kParametricEventResult_Done;
}

EventResult MEPFixture_EventSink::Recalculate() {
    // The kind is 0 until a derived constructor sets it, and such a sink answers done without
    // touching the object.
    if (fFixtureKind != kPlumbingFixture)
        return kParametricEventResult_Done;
    return RegenerateAs<VWPlumbingFixtureObj>();
}

TXString MEPFixture_EventSink::OnGetToolName() const {
    return fFixtureKind == kPlumbingFixture ? "qf_PlumbingFixture TOOL" : "";
}

} // namespace Zeruzid
