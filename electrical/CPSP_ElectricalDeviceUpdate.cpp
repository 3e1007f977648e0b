// The device pane's refresh: which rows show and which may be edited for the object shown, its current
// connector and, last, a plug-in style. The refresh after an edit of the current connector's loads, once
// the device was regenerated, first passes the edit on to the panels' sums.

#include "electrical/CPSP_ElectricalDevice.h"

#include "electrical/VWPanelObj.h"
#include "equipment/ConnectorPaneSupport.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "frame/CShapePaneWidgetCustomPopup.h"
#include "frame/VWStyledParametricObj.h"
#include "host/CGenericParamProvider.h"
#include "services/UtilityResources.h"

#include <optional>
#include <utility>

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::CShapePaneWidgetCustomPopup;
using VWFC::Tools::CGenericParamProvider;

constexpr int32_t kCustomSwitchType = 9;

// The rows that show with any connector, with an assigned one, and with a power connector.
constexpr const char* kConnectorRows[] = {"ButtonToggleConnectors", "NumConnector", "_Description",
                                          "CFamily"};
constexpr const char* kSystemRows[] = {"CFamilyTypeName", "CSystemName", "ButtonCEditSystem",
                                       "ButtonCRemoveFromSystem"};
constexpr const char* kPowerRows[] = {"ApparentLoad_Balance", "CALoadPhase1", "CALoadPhase2", "CALoadPhase3",
                                      "CLoadClassification"};
// The device's own rows hidden while a plug-in style is edited; the connector rows go as well.
constexpr const char* kHiddenInStyle[] = {"UID", "Warning_UnassignedConnectors", "PanelID", "NumCircuits",
                                          "SwitchID"};

} // namespace

void CPSP_ElectricalDevice::Update(IWidgetsProvider* widgets) {
    if (!fObject)
        return;
    KeepWidgetsProvider(widgets);
    // A regeneration since the activation may have replaced the connectors (a new symbol reloads them).
    CollectConnectors();
    if (fLoadsEdited)
        VWFC::VWObjects::VWPanelObj::ConnectorLoadsChanged(fObject,
                                                           *std::exchange(fLoadsEdited, std::nullopt));
    const bool recordFormat = IsRecordFormat();
    const bool parametric = IsParametric();
    // The unique number has no rule of its own: it shows again once no style is edited.
    SetWidgetVisible(WidgetID("UID"), true);
    SetWidgetVisible(WidgetID("Attach Tag"), !recordFormat);
    SetWidgetVisible(WidgetID("Warning_UnassignedConnectors"),
                     !recordFormat &&
                         VWFC::VWObjects::VWMEPEquipmentObj::NumUnassignedConnectors(fObject) != 0);
    RefreshPopups(widgets);
    fWidgets.Update(fObject, widgets);
    SetWidgetVisible(WidgetID("ButtonManageOperatingAreas"), !recordFormat && fActive);
    SetDeviceRowVisibility(parametric);
    SetConnectorRowVisibility(parametric && fActive);
    SetSymbolRowVisibility();

    SetWidgetEnabled(WidgetID("CFamily"), !CurrentIsAssigned());
    for (const char* name : {"CFamilyTypeName", "CSystemName", "UID", "NumConnector"})
        SetWidgetEnabled(WidgetID(name), false);
    const MEP::Electrical::sConnectorData* current = GetCurrentConnector();
    const bool unbalanced = !current || current->loadBalance == 0;
    if (IsPowerPanel()) {
        // A panel's primary connector carries the load the panel computes from its circuits.
        const bool primary = current && current->base.primary;
        for (const char* phase : {"CALoadPhase1", "CALoadPhase2", "CALoadPhase3"})
            SetWidgetEnabled(WidgetID(phase), !primary);
    } else {
        SetWidgetEnabled(WidgetID("CALoadPhase2"), unbalanced);
        SetWidgetEnabled(WidgetID("CALoadPhase3"), unbalanced);
    }
    UpdateStyleWidgets(widgets, false);
}

void CPSP_ElectricalDevice::RefreshPopups(IWidgetsProvider* widgets) {
    TXString unused;
    ReloadPopupWidget(widgets, WidgetID("ApparentLoad_Balance"),
                      NumberedChoices({"choice_Unbalanced", "choice_Balanced"}), unused);
    if (IsPowerPanel())
        CShapePaneWidgetCustomPopup::Refresh(fWidgets, "DistributionSystem", widgets, fObject,
                                             "DistributionSystem", true);
    const MEP::Electrical::sConnectorData* current = GetCurrentConnector();
    const MCObjectHandle connector = current ? current->base.object : nullptr;
    CShapePaneWidgetCustomPopup::Refresh(fWidgets, "CFamily", widgets, connector, "__Family", false);
    CShapePaneWidgetCustomPopup::Refresh(fWidgets, "ReferenceLevel", widgets, fObject, "ReferenceLevel",
                                         true);
    CShapePaneWidgetCustomPopup::Refresh(fWidgets, "CLoadClassification", widgets, connector,
                                         "__LoadCategory", true);
}

void CPSP_ElectricalDevice::SetDeviceRowVisibility(bool parametric) {
    const CGenericParamProvider params(fObject);
    if (fKind == MEP::Electrical::kElectricalSwitch) {
        SetWidgetVisible(WidgetID("CustomType"), params.GetParamString("Type").atoi() == kCustomSwitchType);
        SetWidgetVisible(WidgetID("SwitchID"), parametric);
    }
    if (fKind == MEP::Electrical::kDataPanel)
        // The data panel's rows stay as added; they show again after a style was edited.
        for (const char* name : {"PanelID", "NumCircuits", "MaxCircuits"})
            SetWidgetVisible(WidgetID(name), true);
    if (!IsPowerPanel())
        return;
    for (const char* name : {"PanelID", "NumCircuits"}) {
        SetWidgetVisible(WidgetID(name), parametric);
        SetWidgetEnabled(WidgetID(name), false);
    }
    SetWidgetVisible(WidgetID("MaxCircuits"), params.GetParamBool("LimitCircuits"));
}

void CPSP_ElectricalDevice::SetConnectorRowVisibility(bool shown) {
    const bool any = shown && !fConnectors.empty();
    for (const char* name : kConnectorRows)
        SetWidgetVisible(WidgetID(name), any);
    for (const char* name : {"DividerConnectors", "__ReloadConnectors", "ButtonManageConnectors"})
        SetWidgetVisible(WidgetID(name), shown);
    for (const char* name : kSystemRows)
        SetWidgetVisible(WidgetID(name), shown && CurrentIsAssigned());
    for (const char* name : kPowerRows)
        SetWidgetVisible(WidgetID(name), shown && CurrentIsPower());
}

void CPSP_ElectricalDevice::SetSymbolRowVisibility() {
    const CGenericParamProvider params(fObject);
    const bool primary = Utility::SymbolDefinitionNamed(params.GetParamString("Symbol")) != nullptr;
    SetWidgetVisible(WidgetID("ButtonModifySymbol"), primary);
    for (const char* size : {"Length", "Width", "Height"})
        SetWidgetVisible(WidgetID(size), !primary);
    const bool secondary =
        Utility::SymbolDefinitionNamed(params.GetParamString("SecondarySymbol")) != nullptr;
    for (const char* name : {"ButtonModifySymbol2D", "CONTROLPOINT01X", "CONTROLPOINT01Y"})
        SetWidgetVisible(WidgetID(name), secondary);
}

void CPSP_ElectricalDevice::UpdateStyleWidgets(IWidgetsProvider* widgets, bool) {
    using VWFC::PluginSupport::VWStyledParametricObj;
    KeepWidgetsProvider(widgets);
    const bool styled = VWStyledParametricObj::ObjectIsStyled(fObject);
    const bool edited = VWStyledParametricObj::StyleIsEdited(fObject);
    const std::pair<const char*, const char*> rules[] = {
        {"Symbol", "ButtonSelectSymbol"},
        {"SecondarySymbol", "ButtonSelectSymbol2D"},
        {"__ManageOperatingAreas", "ButtonManageOperatingAreas"}};
    for (const auto& [parameter, row] : rules)
        VWStyledParametricObj::UpdateWidgetVisibility(fObject, widgets, styled, edited, parameter,
                                                      WidgetID(row));
    // The style's rule shows the operating areas' button; it still has no object to work on in a record
    // format or an inactive pane.
    if (IsRecordFormat() || !fActive)
        SetWidgetVisible(WidgetID("ButtonManageOperatingAreas"), false);
    if (!edited)
        return;
    for (const char* name : kHiddenInStyle)
        SetWidgetVisible(WidgetID(name), false);
    for (int32_t id : fConnectorRowIDs)
        SetWidgetVisible(id, false);
}

} // namespace Zeruzid
