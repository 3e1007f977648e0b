// The device pane's reactions to the user's edits, after a panel's circuit limit outside its range or below
// the circuits the panel holds is refused and every row has seen the edit: the operating areas,
// the two symbol choosers and editors, the connector selector, the connector group, editing the current
// connector's circuit and taking the connector off it. Every matching button runs, in pane order.

#include "electrical/CPSP_ElectricalDevice.h"

#include "electrical/PanelCircuitLimit.h"
#include "electrical/VWDeviceObj.h"
#include "electrical/VWPanelObj.h"
#include "equipment/ConnectorPaneSupport.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "organisation/CMEPSettingsDialog_ManageOA.h"
#include "services/UtilityResources.h"

namespace Zeruzid {

using VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange;
using VWFC::Tools::CGenericParamProvider;

bool CPSP_ElectricalDevice::OnWidgetChange(SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                                           bool& changeAccepted) {
    changeAccepted = true;
    if (!fObject)
        return true;
    const auto is = [this, id = change.fWidgetID](const char* name) { return fWidgets.IsWidget(id, name); };
    if (RefusesTypedCircuitLimit(change)) {
        changeAccepted = false;
        return true;
    }
    fWidgets.OnWidgetChange(fObject, change, needsReset);
    if (is("ButtonManageOperatingAreas"))
        ManageOperatingAreas(needsReset);
    if (is("ButtonSelectSymbol"))
        SelectSymbol(change, needsReset, true);
    if (is("ButtonModifySymbol")) {
        EditSymbolNamedBy(fObject, "Symbol");
        needsReset = false;
    }
    if (is("ButtonSelectSymbol2D"))
        SelectSymbol(change, needsReset, false);
    if (is("ButtonModifySymbol2D")) {
        EditSymbolNamedBy(fObject, "SecondarySymbol");
        needsReset = false;
    }
    if (is("ButtonToggleConnectors")) {
        needsReset = false;
        StepConnectors(change);
    }
    if (is("ButtonManageConnectors") && IsParametric())
        gSDK->EnterSpecialGroup(fObject, kSpecialGroup_Profile);
    if (is("ButtonCEditSystem")) {
        needsReset = false;
        if (const MEP::Electrical::sConnectorData* current = GetCurrentConnector())
            EditConnectorSystem(MEP::kElectrical, &current->base);
    }
    if (is("ButtonCRemoveFromSystem")) {
        needsReset = true;
        RemoveFromSystem();
    }
    return true;
}

// A panel's circuit limit outside its range, or in force below the circuits the panel holds.
bool CPSP_ElectricalDevice::RefusesTypedCircuitLimit(const SShapePaneWidgetOnWidgetChange& change) const {
    const VWFC::PluginSupport::ParameterLimit& limit = VWFC::VWObjects::VWPanelObj::kMaxCircuitsLimit;
    if (!change.fValue || !fWidgets.IsWidget(change.fWidgetID, limit.name))
        return false;
    const CGenericParamProvider params(fObject);
    const TXString typed = change.fValue->GetText(change.fItem);
    return VWFC::PluginSupport::RefuseTypedOutsideLimits(params, {&limit, 1}, limit.name, typed) ||
           VWFC::VWObjects::PanelCircuitLimit::RefuseBelowHeld(params, typed);
}

void CPSP_ElectricalDevice::ManageOperatingAreas(bool& needsReset) {
    VWFC::VWUI::CMEPSettingsDialog_ManageOA dialog(fObject);
    needsReset = dialog.RunDialogLayout("") == kDialogResult_OK;
}

void CPSP_ElectricalDevice::SelectSymbol(const SShapePaneWidgetOnWidgetChange& change, bool& needsReset,
                                         bool primary) {
    needsReset = false;
    if (!fSymbols)
        return;
    const char* parameter = primary ? "Symbol" : "SecondarySymbol";
    fSymbols->SetSelectedItem(CGenericParamProvider(fObject).GetParamString(parameter));
    VWFC::VWUI::CChooseResourceDialog chooser(fSymbols, {});
    if (chooser.RunDialogLayout("") != kDialogResult_OK)
        return;
    const TXString symbol = chooser.GetSelectedSymbol();
    const TXString planSymbol = symbol + "_2D";
    const bool withPlanSymbol = primary && Utility::SymbolDefinitionNamed(planSymbol) != nullptr;
    ChangeSymbolParameters(
        ObjectsOfChange(fObject, change, IsRecordFormat()),
        [&](CGenericParamProvider& params) {
            params.SetParamString(parameter, symbol);
            if (withPlanSymbol)
                params.SetParamString("SecondarySymbol", planSymbol);
        },
        primary);
    needsReset = true;
}

void CPSP_ElectricalDevice::StepConnectors(SShapePaneWidgetOnWidgetChange& change) {
    if (fConnectors.empty())
        return;
    if (StepConnectorIndex(change, fCurrent, fConnectors.size()))
        MarkConnector(change, GetCurrentConnector()->base);
}

// The record is copied first: it still names the circuit whose objects must be redrawn without the connector,
// and the panel whose sums lose its loads when the pane shows the device again.
void CPSP_ElectricalDevice::RemoveFromSystem() {
    const MEP::Electrical::sConnectorData* current = GetCurrentConnector();
    if (!current)
        return;
    const MEP::Electrical::sConnectorData former = *current;
    if (RemoveConnectorFromSystem(former.base.object, former.base.object)) {
        VWFC::VWObjects::VWDeviceObj::ResetDeviceCircuits({former});
        fLoadsEdited = former;
    }
}

} // namespace Zeruzid
