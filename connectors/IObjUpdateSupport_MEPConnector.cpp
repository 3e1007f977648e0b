/*
 * Sets up new connectors and checks edited ones. OnState treats creation and parameter changes as
 * separate paths, and a changed value must pass the limits before the placeholders hear of it.
 */
#include "connectors/IObjUpdateSupport_MEPConnector.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "frame/ParameterLimits.h"
#include "host/ISDK.h"
#include "host/VWParametricObj.h"
#include "placeholders/IMEPPlaceholderSupport.h"

namespace VazavaZerev::Extension {

namespace {

constexpr const char* kConnectorTypes[] = {"QV_DuctConnector", "QV_PipeConnector", "QV_ElectricalConnector",
                                           "QV_CableCarrierConnector"};

void PlaceControlPoint(MCObjectHandle connector) {
    // A negative index means that no point was made, so there is nothing to position.
    if (gSDK->CreateCustomControlPoint(connector, 0) >= 0)
        gSDK->SetCustomControlPoint(connector, 0, WorldPt3{0, 0, 0});
}

} // namespace

void IObjUpdateSupport_MEPConnector::Init(IObjUpdateSupportContext* context) {
    // Names and identifiers are paired by position, so the name table and fTypeIDs must keep the
    // same length, now four.
    for (size_t i = 0; i < fTypeIDs.size(); ++i)
        fTypeIDs[i] = context->AcceptStateChanges(kConnectorTypes[i]);
}

void IObjUpdateSupport_MEPConnector::OnState(IObjUpdateSupportContext*, const ObjectState& state) {
    if (!state.object)
        return;
    if (state.kind == kObjectState_Created)
        PlaceControlPoint(state.object);
    // The refusal has to come before the notice: a flow direction that was put back is not
    // announced.
    if (state.kind != kObjectState_ParameterChanged ||
        VWFC::PluginSupport::RefuseOutsideLimits(state.object, VWFC::PluginSupport::ConnectorLimits::kRows,
                                                 state.parameterIndex, state.previousValue))
        return;
    if (VWFC::VWObjects::VWParametricObj(state.object)
            .IsParamAtOneBasedIndex("FlowDirection", state.parameterIndex))
        VazavaZerev::Objects::IMEPPlaceholderSupport::NotifyThroughService(state.object);
}

} // namespace VazavaZerev::Extension
