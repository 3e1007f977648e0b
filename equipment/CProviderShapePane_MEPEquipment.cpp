// The equipment pane's rows, built once by Init in pane order with their indents, and the connector lists
// with their current connectors.

#include "equipment/CProviderShapePane_MEPEquipment.h"

#include "equipment/ConnectorPaneSupport.h"

#include "connectors/VWDuctConnectorObj.h"
#include "connectors/VWPipeConnectorObj.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "frame/CShapePaneWidgetAttachTag.h"
#include "frame/CShapePaneWidgetCustomPopup.h"
#include "frame/CShapePaneWidgetUnit.h"
#include "frame/CShapePaneWidgetWarning.h"
#include "frame/ShapePaneRowList.h"
#include "host/ISDK.h"
#include "host/ResourceManagerContent.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"

#include <string>

namespace Zeruzid {

namespace {

using namespace VWFC::PluginSupport;
using VazavaZerev::Extension::SShapePaneSelectionContext;
using VWFC::Definitions::eCustomUnit;
using VWFC::VWObjects::sConnectorBaseData;

// The result is the string table in which AddConnectorSection looks up "localized_name". A
// discipline other than ducting or piping falls to the electrical table.
const char* ConnectorTable(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kDucting:
        return "DuctConnector";
    case MEP::kPiping:
        return "PipeConnector";
    default:
        return "ElectricalConnector";
    }
}

} // namespace

// Init addresses these entries by index and puts the PC_ and EC_ dividers between them, so the
// order here must match the calls there. The prefix keeps the rows of the sections apart: "Flow"
// becomes "DC_Flow" and "PC_Flow".
const CProviderShapePane_MEPEquipment::Section CProviderShapePane_MEPEquipment::kSections[3] = {
    {"DC_", MEP::kDucting}, {"PC_", MEP::kPiping}, {"EC_", MEP::kElectrical}};

CProviderShapePane_MEPEquipment::CProviderShapePane_MEPEquipment(MEP::eDiscipline discipline,
                                                                 EquipmentTypeLayout typeLayout,
                                                                 EquipmentFittingKind fittingKind)
    : fDiscipline(discipline), fTypeLayout(typeLayout), fFittingKind(fittingKind),
      fSymbols(VazavaZerev::Extension::IID_ResourceManagerContent) {}

CProviderShapePane_MEPEquipment::~CProviderShapePane_MEPEquipment() = default;

// Which rows exist depends on the three kind values given to the constructor. A row left out here
// has no id, so WidgetID answers 0 for its name and code using such a name must cope with that.
void CProviderShapePane_MEPEquipment::Init(CWidgetsEditProvider& rows) {
    ShapePaneRowList list(fWidgets, rows);
    const bool flowDiscipline = fDiscipline == MEP::kPiping || fDiscipline == MEP::kDucting;

    list.Param(0, "UID");
    list.Add(0, "Warning_UnassignedConnectors",
             new CShapePaneWidgetWarning(GlobalText("Alert_UnassignedConnectors")));
    list.Raw(0, "DividerSettings", kWidgetDivider,
             HostText("Vazavazerev/Strings/2103 Misc (for GetMiscStr).vwstrings", "49"));
    list.Param(1, "Class");
    list.Param(1, "Name");
    list.Param(1, "Description");
    // Both conditions are needed: a TypeAndCustomType pane outside piping and ducting gets none of
    // these three rows.
    if (fTypeLayout == EquipmentTypeLayout::TypeAndCustomType && flowDiscipline) {
        list.Param(1, "Type");
        list.Param(2, "CustomType");
        list.Param(2, "AirFlowType");
    }
    // Without a "Type" row above it, "CustomType" stands at level 1 here instead of level 2. The
    // two layouts exclude each other, so the name is added at most once.
    if (fTypeLayout == EquipmentTypeLayout::CustomTypeOnly)
        list.Param(1, "CustomType");
    if (fFittingKind == EquipmentFittingKind::AirTerminal && fDiscipline == MEP::kDucting) {
        list.Raw(1, "DividerFlowDirection", kWidgetDivider, GlobalText("param_FlowDirection"));
        list.CheckBox(2, "Arrow_Left", GlobalText("param_Arrow_Left"));
        list.CheckBox(2, "Arrow_Top", GlobalText("param_Arrow_Top"));
        list.CheckBox(2, "Arrow_Bottom", GlobalText("param_Arrow_Bottom"));
        list.CheckBox(2, "Arrow_Right", GlobalText("param_Arrow_Right"));
        list.Param(3, "Arrow_Offset");
        list.Param(3, "Arrow_Length");
    }
    list.Add(1, "Attach Tag", new CShapePaneWidgetAttachTag(GlobalText("param_AttachTag")));
    list.Raw(0, "DividerSymbol", kWidgetDivider,
             HostText("Vazavazerev/Strings/4501 Localized Object Names.vwstrings", "16"));
    list.Param(1, "Symbol_VAlign");
    list.Param(1, "Symbol");
    list.Raw(2, "ButtonSelectSymbol", kWidgetButton,
             HostText("Vazavazerev/Strings/700 ObjInfo Palette.vwstrings", "328"));
    list.Raw(2, "ButtonModifySymbol", kWidgetButton,
             HostText("Vazavazerev/Strings/4003 Edit Symbol.vwstrings", "15"));
    list.Raw(0, "DividerConnectors", kWidgetDivider, GlobalText("param_Connectors"));
    list.CheckBox(1, "__ReloadConnectors", TXString());
    list.Raw(1, "ButtonManageConnectors", kWidgetButton, GlobalText("param_Manage"));
    AddConnectorSection(rows, kSections[0]);
    // This second list also records the ids of its rows in fConnectorRowIDs. The dividers go
    // through it so that they are counted with the connector sections, while rows added through
    // the first list are not. The first section gets no divider of its own, as "DividerConnectors"
    // already heads the block.
    ShapePaneRowList dividers(fWidgets, rows, &fConnectorRowIDs);
    dividers.Raw(1, "PC_Divider", kWidgetDivider, TXString());
    AddConnectorSection(rows, kSections[1]);
    dividers.Raw(1, "EC_Divider", kWidgetDivider, TXString());
    AddConnectorSection(rows, kSections[2]);

    fActive = false;
    fCurrentDuct = fCurrentPipe = fCurrentElectrical = 0;
}

// Adds one section's rows under prefixed names. The value rows differ by discipline: electrical
// gets loads, the others get flow. A name such as "EC_Flow" therefore has no row, and its id 0 is
// refused by IsSectionWidget rather than matching by accident.
void CProviderShapePane_MEPEquipment::AddConnectorSection(CWidgetsEditProvider& rows,
                                                          const Section& section) {
    using enum VWFC::Definitions::eCustomUnit;
    // Passing fConnectorRowIDs makes each row added below part of the recorded connector rows. The
    // sections append to the same vector in the order Init calls them.
    ShapePaneRowList list(fWidgets, rows, &fConnectorRowIDs);
    const std::string prefix = section.prefix;
    const TXString connectorName = TXResStr(ConnectorTable(section.discipline), "localized_name");
    list.Raw(1, prefix + "NumConnector", kWidgetEditText, connectorName);
    list.Raw(1, prefix + "ButtonToggleConnectors", kWidgetButtonSelector, connectorName);
    list.Raw(2, prefix + "Description", kWidgetEditText, GlobalText("param_Description"));
    list.Add(2, prefix + "Family",
             new CShapePaneWidgetCustomPopup("__Family", GlobalText("param_Family"), section.discipline,
                                             eCustomPopup_Families, true));
    list.Raw(2, prefix + "FamilyTypeName", kWidgetEditText, GlobalText("param_FamilyType"));
    list.Raw(2, prefix + "SystemName", kWidgetEditText, GlobalText("param_System"));
    list.Raw(3, prefix + "ButtonEditSystem", kWidgetButton, TXResStr("MEPSystem", "EditSystem"));
    list.Raw(3, prefix + "ButtonRemoveFromSystem", kWidgetButton, TXResStr("MEPSystem", "RemoveFromSystem"));
    if (section.discipline == MEP::kElectrical) {
        list.Raw(2, prefix + "ApparentLoad_Balance", kWidgetPopUp, GlobalText("param_ApparentLoad_Balance"));
        // The row name and the parameter name differ: the row is found as "EC_ALoadPhase1", while
        // the widget is given "ApparentLoad_Phase1". Changing one does not change the other.
        list.Add(2, prefix + "ALoadPhase1",
                 new CShapePaneWidgetUnit(eCustomUnit_ApparentPower, "ApparentLoad_Phase1",
                                          GlobalText("param_ApparentLoad_Phase1"), MEP::kElectrical));
        list.Add(2, prefix + "ALoadPhase2",
                 new CShapePaneWidgetUnit(eCustomUnit_ApparentPower, "ApparentLoad_Phase2",
                                          GlobalText("param_ApparentLoad_Phase2"), MEP::kElectrical));
        list.Add(2, prefix + "ALoadPhase3",
                 new CShapePaneWidgetUnit(eCustomUnit_ApparentPower, "ApparentLoad_Phase3",
                                          GlobalText("param_ApparentLoad_Phase3"), MEP::kElectrical));
        list.Add(2, prefix + "LoadClassification",
                 new UnlabelledPopup("__LoadCategory", eCustomPopup_LoadClassifications));
    } else {
        list.Raw(2, prefix + "FlowConfiguration", kWidgetPopUp, GlobalText("param_FlowConfiguration"));
        list.Raw(2, prefix + "FlowDirection", kWidgetPopUp, GlobalText("param_FlowDirection"));
        list.Add(2, prefix + "Warning_FlowBoundaryMismatch",
                 new CShapePaneWidgetWarning(TXResStr("MEPSystem", "Alert_FlowNotWithinBoundary_Title")));
        list.Add(
            2, prefix + "Flow",
            new CShapePaneWidgetUnit(eCustomUnit_Flow, "Flow", GlobalText("param_Flow"), section.discipline));
    }
    list.Add(2, prefix + "AttachTag", new CShapePaneWidgetAttachTag(GlobalText("param_AttachTag")));
}

// The order matters: the old handle is tested before it is overwritten, and the object and active
// flag are set before CollectConnectors, which reads both.
void CProviderShapePane_MEPEquipment::Activate(MCObjectHandle object,
                                               const SShapePaneSelectionContext& context) {
    const bool shownBefore = fObject != nullptr;
    fObject = object;
    fContext = context;
    fActive = context.fHasObject;
    CollectConnectors();
    // A repeated activation without Deactivate in between keeps the connector the user stepped to,
    // even though the lists were just rebuilt. Moving to the primary connector here as well would
    // throw that choice away.
    if (shownBefore)
        return;
    MoveToPrimary(fDuctConnectors, fCurrentDuct);
    MoveToPrimary(fPipeConnectors, fCurrentPipe);
    MoveToPrimary(fElectricalConnectors, fCurrentElectrical);
}

// Clearing the handle is what lets the next Activate count as a first one and look for the primary
// connectors. The lists themselves stay filled until CollectConnectors runs again.
void CProviderShapePane_MEPEquipment::Deactivate() {
    fObject = nullptr;
    fCurrentDuct = fCurrentPipe = fCurrentElectrical = 0;
}

bool CProviderShapePane_MEPEquipment::IsParametric() const {
    return VWFC::VWObjects::VWParametricObj::IsParametricObject(fObject);
}

bool CProviderShapePane_MEPEquipment::IsRecordFormat() const {
    return VWFC::VWObjects::VWRecordFormatObj::IsRecordFormatObject(fObject);
}

// Clearing comes before the checks, so a null, inactive or non-parametric object leaves three
// empty lists rather than the previous object's records. It also invalidates the record pointers
// handed out earlier by Current and GetActiveConnectorData.
void CProviderShapePane_MEPEquipment::CollectConnectors() {
    fDuctConnectors.clear();
    fPipeConnectors.clear();
    fElectricalConnectors.clear();
    if (!fObject || !fActive || !IsParametric())
        return;
    const VWFC::VWObjects::VWMEPEquipmentObj equipment(fObject);
    // One default-constructed system serves all three calls; the element type of the list passed
    // in decides which kind of connector is read.
    const VWFC::Definitions::sSystem everyConnector;
    equipment.GetConnectorsData(fDuctConnectors, everyConnector);
    equipment.GetConnectorsData(fPipeConnectors, everyConnector);
    equipment.GetConnectorsData(fElectricalConnectors, everyConnector);
}

// Returns a reference so that the caller can change the stored index in place. Any discipline
// other than ducting or piping reaches the electrical index, whereas Current answers an empty
// result for one it does not know.
uint64_t& CProviderShapePane_MEPEquipment::CurrentIndex(MEP::eDiscipline discipline) {
    return discipline == MEP::kDucting  ? fCurrentDuct
           : discipline == MEP::kPiping ? fCurrentPipe
                                        : fCurrentElectrical;
}

// Builds a fresh summary on each call. Without a record the defaults remain: no base, position 0,
// balanced and within bounds. The base pointer refers into the member list, not to a copy, so it
// must not be kept across a rebuild.
CProviderShapePane_MEPEquipment::CurrentConnector
CProviderShapePane_MEPEquipment::Current(MEP::eDiscipline discipline) const {
    CurrentConnector current;
    // Fills the fields common to all disciplines and returns the record with its own type, so that
    // the cases below can read flow or load values from it. The count is set even when there is no
    // record.
    const auto fill = [&current](const auto& records, uint64_t index) {
        current.count = records.size();
        const auto* record = CurrentRecord(records, index);
        if (!record)
            return record;
        current.base = &record->base;
        // The index may exceed the list, for instance after connectors were removed, and is
        // wrapped here: index 7 with 3 records gives 7 % 3 = 1, shown as position 2. The early
        // return above keeps an empty list from reaching this division.
        current.position = size_t(index % records.size()) + 1;
        // Index 0 is a valid system; only a negative one means that the connector belongs to none.
        current.assigned = record->systemIndex >= 0;
        return record;
    };
    switch (discipline) {
    case MEP::kDucting:
    case MEP::kPiping: {
        const MEP::sFlowConnectorData* flow = nullptr;
        if (discipline == MEP::kDucting)
            flow = fill(fDuctConnectors, fCurrentDuct);
        else
            flow = fill(fPipeConnectors, fCurrentPipe);
        if (flow) {
            current.preset = flow->flowConfiguration == 1;
            // Ducts and pipes have separate limit checks. Both must keep the same signature, or
            // the conditional has no common pointer type.
            const auto withinBounds = discipline == MEP::kDucting
                                          ? &VWFC::VWObjects::VWDuctConnectorObj::sIsFlowWithinBoundaries
                                          : &VWFC::VWObjects::VWPipeConnectorObj::sIsFlowWithinBoundaries;
            // The limits come first and the flow last. All three are plain values of the record,
            // so a swapped order could go unnoticed.
            current.flowWithinBounds = withinBounds(flow->minFlow, flow->maxFlow, flow->flow);
        }
        break;
    }
    // Any nonzero loadBalance counts as balanced. The flow fields keep their defaults for
    // electrical connectors.
    case MEP::kElectrical:
        if (const MEP::Electrical::sConnectorData* electrical =
                fill(fElectricalConnectors, fCurrentElectrical))
            current.balanced = electrical->loadBalance != 0;
        break;
    default:
        break;
    }
    return current;
}

// The summary is a temporary, but the returned pointer outlives it because it refers to the record
// in the member list.
const sConnectorBaseData*
CProviderShapePane_MEPEquipment::GetActiveConnectorData(MEP::eDiscipline discipline) const {
    return Current(discipline).base;
}

// The prefix and the rest are joined without a separator, since the prefix already ends in an
// underscore: "PC_" and "SystemName" give "PC_SystemName". The result is 0 when the section has no
// such row.
int32_t CProviderShapePane_MEPEquipment::SectionWidgetID(const Section& section, const char* rest) const {
    return WidgetID(std::string(section.prefix) + rest);
}

} // namespace Zeruzid
