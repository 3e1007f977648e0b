// The device pane's rows, built once by Init in pane order with their indents for the pane's kind, the
// symbol content of the kind's library folder, and the connector list with its current connector.

#include "electrical/CPSP_ElectricalDevice.h"

#include "definitions/ElectricalNames.h"
#include "electrical/VWDeviceObj.h"
#include "equipment/ConnectorPaneSupport.h"
#include "frame/CShapePaneWidgetAttachTag.h"
#include "frame/CShapePaneWidgetCustomPopup.h"
#include "frame/CShapePaneWidgetUnit.h"
#include "frame/CShapePaneWidgetWarning.h"
#include "frame/ShapePaneRowList.h"
#include "host/ResourceManagerContent.h"
#include "host/TXResStr.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"

namespace Zeruzid {

using namespace VWFC::PluginSupport;
using MEP::Electrical::eDeviceType;
using VazavaZerev::Extension::SShapePaneSelectionContext;

namespace {

// Three presentation settings of the host's resource browser for the device symbols.
constexpr int32_t kContentSettings[3] = {144, 119, 190};

// The apparent load of each phase: the row, the connector parameter (kept by the widget, hence static) and
// the label's key.
struct LoadPhase {
    const char* row;
    const char* parameter;
    const char* label;
};
constexpr LoadPhase kLoadPhases[] = {
    {"CALoadPhase1", "ApparentLoad_Phase1", "param_ApparentLoad_Phase1"},
    {"CALoadPhase2", "ApparentLoad_Phase2", "param_ApparentLoad_Phase2"},
    {"CALoadPhase3", "ApparentLoad_Phase3", "param_ApparentLoad_Phase3"},
};

} // namespace

CPSP_ElectricalDevice::CPSP_ElectricalDevice(eDeviceType kind)
    : fKind(kind), fSymbols(VazavaZerev::Extension::IID_ResourceManagerContent) {}

CPSP_ElectricalDevice::~CPSP_ElectricalDevice() = default;

bool CPSP_ElectricalDevice::IsPanel() const {
    return MEP::Electrical::IsPanel(fKind);
}

// Init asks this only inside its panel block, so a kind has to pass IsPanel as well to get the
// "DistributionSystem" row.
bool CPSP_ElectricalDevice::IsPowerPanel() const {
    return MEP::Electrical::IsPowerPanel(fKind);
}

void CPSP_ElectricalDevice::Init(CWidgetsEditProvider& rows) {
    using MEP::Electrical::kElectricalSwitch;
    using MEP::Electrical::kGenericElectricalDevice;
    // Both lists add to the same fWidgets and rows, so the order of calls across the two is the
    // order in the pane. Only rows added through connectorRows enter fConnectorRowIDs; a new
    // connector row added through list would be missing from that group.
    ShapePaneRowList list(fWidgets, rows);
    ShapePaneRowList connectorRows(fWidgets, rows, &fConnectorRowIDs);
    const bool panel = IsPanel();

    // The number in each call is the row's indent: a row that belongs to another follows it one
    // step deeper, as "ButtonSelectSymbol" at 2 follows "Symbol" at 1.
    list.Param(0, "UID");
    list.Add(0, "Warning_UnassignedConnectors",
             new CShapePaneWidgetWarning(GlobalText("Alert_UnassignedConnectors")));
    list.Raw(0, "DividerSettings", kWidgetDivider,
             HostText("Vazavazerev/Strings/2103 Misc (for GetMiscStr).vwstrings", "49"));
    list.Param(1, "Class");
    // Panels get their "Description" further down, after "PanelID" and "PanelName", so each kind
    // adds that row once.
    if (!panel) {
        list.Param(1, "Name");
        list.Param(1, "Description");
    }
    if (fKind == kGenericElectricalDevice)
        list.Param(1, "CustomType");
    // "Type" exists for switches only, and "CustomType" hangs below it at indent 2; the generic
    // device has no "Type" and shows "CustomType" at indent 1. A kind matches at most one of the
    // two tests, so the row is never added twice.
    if (fKind == kElectricalSwitch) {
        list.Param(1, "Type");
        list.Param(2, "CustomType");
    }
    list.Add(1, "ReferenceLevel",
             new CShapePaneWidgetCustomPopup("ReferenceLevel", {}, MEP::kElectrical,
                                             eCustomPopup_ReferenceLevels, false));
    if (fKind == kElectricalSwitch)
        list.Param(1, "SwitchID");
    if (panel) {
        list.Param(1, "PanelID");
        list.Param(1, "PanelName");
        list.Param(1, "Description");
        // Panels that are not power panels go without this row, and WidgetID then answers 0 for
        // its name.
        if (IsPowerPanel())
            list.Add(1, "DistributionSystem",
                     new CShapePaneWidgetCustomPopup("DistributionSystem", {}, MEP::kElectrical,
                                                     eCustomPopup_DistributionSystems, false));
        list.Param(1, "LimitCircuits");
        list.Param(2, "MaxCircuits");
        list.Raw(1, "NumCircuits", kWidgetEditText, GlobalText("param_NumCircuits"));
    }
    list.Add(1, "Attach Tag", new CShapePaneWidgetAttachTag(GlobalText("param_AttachTag")));
    list.Raw(1, "ButtonManageOperatingAreas", kWidgetButton, TXResStr("MEPSettings", "OperatingArea_Manage"));
    list.Param(1, "ShowOperatingareas");
    list.Raw(0, "DividerSymbol", kWidgetDivider,
             HostText("Vazavazerev/Strings/4501 Localized Object Names.vwstrings", "16"));
    list.Param(1, "Symbol_VAlign");
    for (const char* size : {"Length", "Width", "Height"})
        list.Param(1, size);
    const TXString chooseText = HostText("Vazavazerev/Strings/700 ObjInfo Palette.vwstrings", "328");
    const TXString editText = HostText("Vazavazerev/Strings/4003 Edit Symbol.vwstrings", "15");
    list.Param(1, "Symbol");
    list.Raw(2, "ButtonSelectSymbol", kWidgetButton, chooseText);
    list.Raw(2, "ButtonModifySymbol", kWidgetButton, editText);
    // The secondary symbol's buttons share their texts with the primary's, so only the "2D" at the
    // end of the row names tells the pairs apart. The rotation and control point rows follow at
    // indent 2 and so read as part of this symbol.
    list.Param(1, "SecondarySymbol");
    list.Raw(2, "ButtonSelectSymbol2D", kWidgetButton, chooseText);
    list.Raw(2, "ButtonModifySymbol2D", kWidgetButton, editText);
    list.Param(2, "Rotation");
    list.Param(2, "CONTROLPOINT01X");
    list.Param(2, "CONTROLPOINT01Y");

    const TXString connectorName = TXResStr("ElectricalConnector", "localized_name");
    connectorRows.Raw(0, "DividerConnectors", kWidgetDivider, GlobalText("param_Connectors"));
    connectorRows.CheckBox(1, "__ReloadConnectors", TXString());
    connectorRows.Raw(1, "ButtonManageConnectors", kWidgetButton, GlobalText("param_Manage"));
    connectorRows.Raw(1, "ButtonToggleConnectors", kWidgetButtonSelector, connectorName);
    connectorRows.Raw(1, "NumConnector", kWidgetEditText, connectorName);
    connectorRows.Raw(2, "_Description", kWidgetEditText, GlobalText("param_Description"));
    // The row is registered as "CFamily" while the popup works on "__Family"; a look-up through
    // WidgetID needs the first name. "CLoadClassification" and "__LoadCategory" below differ in
    // the same way.
    connectorRows.Add(2, "CFamily",
                      new CShapePaneWidgetCustomPopup("__Family", GlobalText("param_Family"),
                                                      MEP::kElectrical, eCustomPopup_Families, true));
    connectorRows.Raw(2, "CFamilyTypeName", kWidgetEditText, GlobalText("param_FamilyType"));
    connectorRows.Raw(2, "CSystemName", kWidgetEditText, GlobalText("param_System"));
    connectorRows.Raw(3, "ButtonCEditSystem", kWidgetButton, TXResStr("MEPSystem", "EditSystem"));
    connectorRows.Raw(3, "ButtonCRemoveFromSystem", kWidgetButton, TXResStr("MEPSystem", "RemoveFromSystem"));
    connectorRows.Raw(2, "ApparentLoad_Balance", kWidgetPopUp, GlobalText("param_ApparentLoad_Balance"));
    // Table order is pane order: the first pass adds row "CALoadPhase1" on the parameter
    // "ApparentLoad_Phase1", the last "CALoadPhase3" on "ApparentLoad_Phase3".
    for (const LoadPhase& phase : kLoadPhases)
        connectorRows.Add(2, phase.row,
                          new CShapePaneWidgetUnit(VWFC::Definitions::eCustomUnit_ApparentPower,
                                                   phase.parameter, GlobalText(phase.label),
                                                   MEP::kElectrical));
    connectorRows.Add(2, "CLoadClassification",
                      new UnlabelledPopup("__LoadCategory", eCustomPopup_LoadClassifications));

    fActive = true;
    fCurrent = 0;
    // The symbol content is set up last, so without it the pane still has all its rows and its
    // starting state.
    if (!fSymbols)
        return;
    fSymbols->InitByType(kResourceType_SymbolDefinition);
    // The path starts from a TXString because two plain literals cannot be joined with +. Nothing
    // is put between "Devices" and the kind's folder name, so any separator has to come with that
    // name.
    fSymbols->AddLocation(VazavaZerev::Filing::eFolderSpecifier_PluginContent,
                          TXString("Zeruzid") + "/Electrical - Symbols/Devices" +
                              MEP::Electrical::GetDeviceResourceFolderName(fKind));
    fSymbols->SetContentSettings(kContentSettings[0], kContentSettings[1], kContentSettings[2]);
}

void CPSP_ElectricalDevice::Activate(MCObjectHandle object, const SShapePaneSelectionContext& context) {
    // Has to be read before fObject is replaced: a null fObject marks the first activation since
    // Deactivate. If the user has stepped to connector index 2 and the pane is activated again
    // without a Deactivate, fCurrent stays 2; only a first activation moves it to a primary
    // connector.
    const bool shownBefore = fObject != nullptr;
    fObject = object;
    // Cleared before the early return, so a selection that is no plug-in object leaves no
    // connector of the previous one behind. IsParametric tests fObject, which is why the new
    // object is stored first.
    fConnectors.clear();
    fActive = context.fHasObject;
    if (!fActive || !IsParametric())
        return;
    CollectConnectors();
    if (!shownBefore)
        MoveToPrimary(fConnectors, fCurrent);
}

// Nulling fObject is what lets the next Activate look for a primary connector again; the search
// then starts from index 0.
void CPSP_ElectricalDevice::Deactivate() {
    fObject = nullptr;
    fCurrent = 0;
}

bool CPSP_ElectricalDevice::IsParametric() const {
    return VWFC::VWObjects::VWParametricObj::IsParametricObject(fObject);
}

bool CPSP_ElectricalDevice::IsRecordFormat() const {
    return VWFC::VWObjects::VWRecordFormatObj::IsRecordFormatObject(fObject);
}

void CPSP_ElectricalDevice::CollectConnectors() {
    // Each early return below leaves an empty list. Clearing also ends the life of any record
    // pointer obtained from GetCurrentConnector, so callers must fetch it again after a rebuild.
    fConnectors.clear();
    if (!fObject || !fActive || !IsParametric())
        return;
    const VWFC::VWObjects::VWDeviceObj device(fObject);
    device.GetConnectorsData(fConnectors, VWFC::Definitions::sSystem());
}

const MEP::Electrical::sConnectorData* CPSP_ElectricalDevice::GetCurrentConnector() const {
    return CurrentRecord(fConnectors, fCurrent);
}

// A systemIndex of -1 means the connector is on no circuit. False is also the answer when there is
// no current connector, so it does not prove that an unassigned one exists.
bool CPSP_ElectricalDevice::CurrentIsAssigned() const {
    const MEP::Electrical::sConnectorData* current = GetCurrentConnector();
    return current && current->systemIndex != -1;
}

// Family 0 is power, the same value COEPDialog gives its power tab. Without a current connector
// the answer is false too, so false alone must not be read as "a data connector".
bool CPSP_ElectricalDevice::CurrentIsPower() const {
    const MEP::Electrical::sConnectorData* current = GetCurrentConnector();
    return current && current->family == 0;
}

} // namespace Zeruzid
