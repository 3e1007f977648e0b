// The connector pane's refresh: the pop-ups' choices, then which rows show and which may be edited for the
// connector shown. Numbers kept as text ("Shape", "FlowConfiguration", "LossMethod", "__Family",
// "ApparentLoad_Balance") read as their leading integer, 0 without one.

#include "connectors/CProviderShapePane_MEPConnector.h"

#include "connectors/SystemMembership.h"
#include "connectors/VWDuctConnectorObj.h"
#include "definitions/Families.h"
#include "frame/CShapePaneWidgetCustomPopup.h"
#include "host/CGenericParamProvider.h"

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::CShapePaneWidgetCustomPopup;
using VWFC::Tools::CGenericParamProvider;

// The load section of an electrical connector, shown for the power family only.
constexpr const char* kLoadSectionRows[] = {"DividerElectrical",
                                            "ApparentLoad_Balance",
                                            "ApparentLoad_Phase1",
                                            "ApparentLoad_Phase2",
                                            "ApparentLoad_Phase3",
                                            "RealLoad_Phase1",
                                            "RealLoad_Phase2",
                                            "RealLoad_Phase3",
                                            "__LoadCategory",
                                            "NumPoles",
                                            "PowerFactor",
                                            "PowerFactorState",
                                            "Voltage"};
// Computed by the electrical connector's regeneration from the apparent loads and the power factor.
constexpr const char* kComputedLoadRows[] = {"PowerFactorState", "RealLoad_Phase1", "RealLoad_Phase2",
                                             "RealLoad_Phase3"};

int32_t LeadingInteger(const CGenericParamProvider& params, const char* parameter) {
    return params.GetParamString(parameter).atoi();
}

} // namespace

void CProviderShapePane_MEPConnector::Update(IWidgetsProvider* widgets) {
    if (!fObject)
        return;
    KeepWidgetsProvider(widgets);
    CShapePaneWidgetCustomPopup::Refresh(fWidgets, "__Family", widgets, fObject, "__Family", false);
    // Classifications added since the last refresh show at once.
    if (IsElectricalKind())
        CShapePaneWidgetCustomPopup::Refresh(fWidgets, "__LoadCategory", widgets, fObject, "__LoadCategory",
                                             true);
    fWidgets.Update(fObject, widgets);

    const bool round = LeadingInteger(CGenericParamProvider(fObject), "Shape") == MEP::kRound;
    SetWidgetVisible(WidgetID("Width"), !round);
    SetWidgetVisible(WidgetID("Height"), !round);
    SetWidgetVisible(WidgetID("Radius"), round);
    if (IsFlowKind())
        SetFlowRows();
    if (IsElectricalKind())
        SetLoadRows();
    SetSystemRows();
}

void CProviderShapePane_MEPConnector::SetFlowRows() {
    const CGenericParamProvider params(fObject);
    const int32_t configuration = LeadingInteger(params, "FlowConfiguration");
    // No choice of the configuration offers 2: the flow factor stays hidden.
    SetWidgetVisible(WidgetID("FlowFactor"), configuration == 2);
    SetWidgetEnabled(WidgetID("Flow"), configuration == 1); // a calculated flow is shown, not typed
    const int32_t lossMethod = LeadingInteger(params, "LossMethod");
    SetWidgetVisible(WidgetID("LossCoefficient"), lossMethod == 1);
    SetWidgetVisible(WidgetID("PressureDrop"), lossMethod == 2);
    SetWidgetVisible(
        WidgetID("Warning_FlowBoundaryMismatch"),
        !VWFC::VWObjects::VWDuctConnectorObj::sIsFlowWithinBoundaries(
            params.GetParamReal("MinFlow"), params.GetParamReal("MaxFlow"), params.GetParamReal("Flow")));
}

void CProviderShapePane_MEPConnector::SetLoadRows() {
    const CGenericParamProvider params(fObject);
    const bool power = LeadingInteger(params, "__Family") == MEP::Electrical::kFamilyPower;
    for (const char* name : kLoadSectionRows)
        SetWidgetVisible(WidgetID(name), power);
    // With balanced phases only phase 1 is typed; the regeneration copies it into the other two.
    const bool unbalanced = LeadingInteger(params, "ApparentLoad_Balance") == 0;
    SetWidgetEnabled(WidgetID("ApparentLoad_Phase2"), unbalanced);
    SetWidgetEnabled(WidgetID("ApparentLoad_Phase3"), unbalanced);
    for (const char* name : kComputedLoadRows)
        SetWidgetEnabled(WidgetID(name), false);
}

void CProviderShapePane_MEPConnector::SetSystemRows() {
    // Any value but -1 counts as a system, even one the drawing no longer has: its texts then show empty
    // until the connector's next regeneration clears the id.
    const bool inSystem = VWFC::VWObjects::SystemMembership::IsAssignedToSystem(fObject);
    SetWidgetEnabled(WidgetID("__Family"), !inSystem);
    for (const char* name : {"FamilyTypeName", "SystemName", "ButtonRemoveFromSystem"})
        SetWidgetVisible(WidgetID(name), inSystem);
    if (IsFlowKind())
        return;
    for (const char* name : {"FamilyTypeName", "SystemName"})
        SetWidgetEnabled(WidgetID(name), false);
}

} // namespace Zeruzid
