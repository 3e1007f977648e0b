// The equipment pane's refresh: which rows show and which may be edited for the object shown, its current
// connectors and, last, a plug-in style.

#include "equipment/CProviderShapePane_MEPEquipment.h"

#include "equipment/ConnectorPaneSupport.h"

#include "equipment/VWMEPEquipmentObj.h"
#include "frame/CShapePaneWidgetCustomPopup.h"
#include "frame/VWStyledParametricObj.h"
#include "host/CGenericParamProvider.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityResources.h"

#include <span>
#include <string>

namespace Zeruzid {

namespace {

using VWFC::PluginSupport::CShapePaneWidgetCustomPopup;
using VWFC::Tools::CGenericParamProvider;

using Pairs = std::vector<sTXString2TXStringSTLUnsortedMap>;

// The rows of a connector section that show with any connector of its discipline.
constexpr const char* kSectionRows[] = {"ButtonToggleConnectors", "Description", "Family", "AttachTag"};
// The rows of the duct and pipe sections alone; SetSectionVisibility picks this list for a section
// whose discipline is not electrical.
constexpr const char* kFlowRows[] = {"FlowDirection", "FlowConfiguration", "Flow"};
// The electrical section's counterpart of the flow rows. ApparentLoad_Balance decides whether
// phases 2 and 3 can be edited, see the end of SetSectionVisibility.
constexpr const char* kLoadRows[] = {"ApparentLoad_Balance", "ALoadPhase1", "ALoadPhase2", "ALoadPhase3",
                                     "LoadClassification"};
// The rows of the current connector's system.
constexpr const char* kSystemRows[] = {"FamilyTypeName", "SystemName", "ButtonEditSystem",
                                       "ButtonRemoveFromSystem"};
// The rows hidden while a plug-in style is edited, besides every connector section's.
constexpr const char* kHiddenInStyle[] = {"UID", "Warning_UnassignedConnectors", "DividerConnectors",
                                          "ButtonManageConnectors", "__ReloadConnectors"};

} // namespace

// Works from general to specific: connectors first, then the pop-ups, the widgets' own update, the
// rules for single rows and sections, and the style rules. The visibility calls come after
// fWidgets.Update so that their decisions are the last word on a row. A new rule belongs between
// that call and UpdateStyleWidgets.
void CProviderShapePane_MEPEquipment::Update(IWidgetsProvider* widgets) {
    if (!fObject)
        return;
    // The SetWidgetVisible and SetWidgetEnabled calls below pass just an ID and a flag, so the
    // provider has to be kept before the first of them.
    KeepWidgetsProvider(widgets);
    // A regeneration since the activation may have replaced the connectors (a new symbol reloads them).
    CollectConnectors();
    // Both fills come after CollectConnectors, because the connector pop-ups are aimed at the
    // current connectors.
    FillFixedPopups(widgets);
    RefreshConnectorPopups(widgets);
    fWidgets.Update(fObject, widgets);

    // A plug-in style is shown through its record format, which has no place in the drawing; the
    // tag row and the warning are therefore left out for it.
    const bool recordFormat = IsRecordFormat();
    SetWidgetVisible(WidgetID("Attach Tag"), !recordFormat);
    // The test on the record format comes first, so the unassigned connectors are counted only for
    // a real object.
    SetWidgetVisible(WidgetID("Warning_UnassignedConnectors"),
                     !recordFormat &&
                         VWFC::VWObjects::VWMEPEquipmentObj::NumUnassignedConnectors(fObject) != 0);
    SetWidgetEnabled(WidgetID("UID"), false);
    SetTypeVisibility();

    // Connector rows need a parametric object and an active pane; either one missing hides the
    // group's divider, its manage button and the section rows that depend on this flag.
    const bool connectorRows = IsParametric() && fActive;
    for (const char* name : {"DividerConnectors", "ButtonManageConnectors", "__ReloadConnectors"})
        SetWidgetVisible(WidgetID(name), connectorRows);
    SetSectionVisibility(kSections[0], connectorRows);
    SetArrowVisibility();
    SetSectionVisibility(kSections[1], connectorRows);
    // A divider stands between two sections that both show.
    const bool ducts = !fDuctConnectors.empty();
    const bool pipes = !fPipeConnectors.empty();
    // Two dividers cover the combinations of three sections. With pipes and electrical connectors
    // but no ducts, PC_Divider hides and EC_Divider shows; with ducts and pipes only, it is the
    // other way round.
    SetWidgetVisible(WidgetID("PC_Divider"), connectorRows && pipes && ducts);
    SetSectionVisibility(kSections[2], connectorRows);
    SetWidgetVisible(WidgetID("EC_Divider"),
                     connectorRows && !fElectricalConnectors.empty() && (ducts || pipes));

    // The button needs a definition to open, so it hides when the name in Symbol finds none.
    SetWidgetVisible(
        WidgetID("ButtonModifySymbol"),
        Utility::SymbolDefinitionNamed(CGenericParamProvider(fObject).GetParamString("Symbol")) != nullptr);
    // Has to stay last: while a style is edited it hides rows that the steps above may just have
    // shown.
    UpdateStyleWidgets(widgets, false);
}

// Ducts and pipes share the direction and configuration lists; the load balance belongs to the
// electrical section alone. The lists do not depend on the object shown.
void CProviderShapePane_MEPEquipment::FillFixedPopups(IWidgetsProvider* widgets) {
    const Pairs directions = NumberedChoices({"FlowDirection_In", "FlowDirection_Out", "FlowDirection_Bi"});
    const Pairs configurations = NumberedChoices({"FlowConfig_Calculated", "FlowConfig_Preset"});
    TXString unused;
    for (const char* section : {"DC_", "PC_"})
        ReloadPopupWidget(widgets, WidgetID(std::string(section) + "FlowDirection"), directions, unused);
    for (const char* section : {"DC_", "PC_"})
        ReloadPopupWidget(widgets, WidgetID(std::string(section) + "FlowConfiguration"), configurations,
                          unused);
    ReloadPopupWidget(widgets, WidgetID("EC_ApparentLoad_Balance"),
                      NumberedChoices({"choice_Unbalanced", "choice_Balanced"}), unused);
}

// The family pop-ups are filled at their first refresh; the load classifications at every refresh.
void CProviderShapePane_MEPEquipment::RefreshConnectorPopups(IWidgetsProvider* widgets) {
    // Aims a pop-up at the discipline's current connector instead of the equipment, and passes
    // null when the discipline has none.
    const auto refresh = [&](const std::string& name, MEP::eDiscipline discipline, const char* parameter,
                             bool everyTime) {
        const VWFC::VWObjects::sConnectorBaseData* connector = Current(discipline).base;
        CShapePaneWidgetCustomPopup::Refresh(fWidgets, name, widgets, connector ? connector->object : nullptr,
                                             parameter, everyTime);
    };
    for (const Section& section : kSections)
        refresh(std::string(section.prefix) + "Family", section.discipline, "__Family", false);
    refresh("EC_LoadClassification", MEP::kElectrical, "__LoadCategory", true);
}

// Shows CustomType only where the chosen type calls for a text of the user's own. Other layouts
// and disciplines return early and keep the visibility the row already has.
void CProviderShapePane_MEPEquipment::SetTypeVisibility() {
    if (fTypeLayout != EquipmentTypeLayout::TypeAndCustomType ||
        (fDiscipline != MEP::kPiping && fDiscipline != MEP::kDucting))
        return;
    const int32_t type = CGenericParamProvider(fObject).GetParamString("Type").atoi();
    // The last || belongs to the ducting branch only. Piping shows the row for type 10 and hides
    // it for type 4; an air terminal shows it for type 4 and hides it for type 10; any other
    // ducting kind shows it whatever the type.
    const bool userDefined = fDiscipline == MEP::kPiping
                                 ? type == 10
                                 : type == 4 || fFittingKind != EquipmentFittingKind::AirTerminal;
    SetWidgetVisible(WidgetID("CustomType"), userDefined);
}

// Offset and length are common to the four arrows, so one arrow switched on is enough to show both
// rows. Equipment other than a ducting air terminal is left untouched.
void CProviderShapePane_MEPEquipment::SetArrowVisibility() {
    if (fFittingKind != EquipmentFittingKind::AirTerminal || fDiscipline != MEP::kDucting)
        return;
    const CGenericParamProvider params(fObject);
    bool anyArrow = false;
    for (const char* arrow : {"Arrow_Left", "Arrow_Top", "Arrow_Bottom", "Arrow_Right"})
        anyArrow = anyArrow || params.GetParamBool(arrow);
    SetWidgetVisible(WidgetID("Arrow_Offset"), anyArrow);
    SetWidgetVisible(WidgetID("Arrow_Length"), anyArrow);
}

// Derives a section's rows from one snapshot of its current connector: the count governs the
// general and kind rows, the assignment governs the system rows, and the remaining flags govern
// what can be edited.
void CProviderShapePane_MEPEquipment::SetSectionVisibility(const Section& section, bool connectorRows) {
    const CurrentConnector current = Current(section.discipline);
    const bool withConnectors = connectorRows && current.count > 0;
    const auto set = [&](const char* rest, bool visible) {
        SetWidgetVisible(SectionWidgetID(section, rest), visible);
    };
    for (const char* rest : kSectionRows)
        set(rest, withConnectors);
    // The two arrays differ in length, five against three, so they have no common array type; the
    // explicit span gives the conditional one type to convert both to.
    const std::span<const char* const> kindRows =
        section.discipline == MEP::kElectrical ? std::span<const char* const>(kLoadRows) : kFlowRows;
    for (const char* rest : kindRows)
        set(rest, withConnectors);
    // These rows need an assigned system, not merely a connector, since there is nothing to edit
    // or leave otherwise.
    for (const char* rest : kSystemRows)
        set(rest, connectorRows && current.assigned);
    set("NumConnector", current.count > 0);
    set("Warning_FlowBoundaryMismatch", current.base && !current.flowWithinBounds);

    // The family is locked while the connector belongs to a system; RemoveFromSystem is the pane's
    // way to release it. Flow accepts input only when the connector's flow is preset.
    SetWidgetEnabled(SectionWidgetID(section, "Family"), !current.assigned);
    SetWidgetEnabled(SectionWidgetID(section, "Flow"), current.preset);
    // Display only: TransferConnectorValue fills these rows but takes nothing back from them.
    for (const char* rest : {"FamilyTypeName", "SystemName", "NumConnector"})
        SetWidgetEnabled(SectionWidgetID(section, rest), false);
    // A balanced load leaves phase 1 as the only phase that can be edited.
    SetWidgetEnabled(SectionWidgetID(section, "ALoadPhase2"), !current.balanced);
    SetWidgetEnabled(SectionWidgetID(section, "ALoadPhase3"), !current.balanced);
}

// Keeps the provider itself, so it does not rely on Update having run first. The unnamed flag has
// no effect.
void CProviderShapePane_MEPEquipment::UpdateStyleWidgets(IWidgetsProvider* widgets, bool) {
    using VWFC::PluginSupport::VWStyledParametricObj;
    KeepWidgetsProvider(widgets);
    const bool styled = VWStyledParametricObj::ObjectIsStyled(fObject);
    const bool edited = VWStyledParametricObj::StyleIsEdited(fObject);
    VWStyledParametricObj::UpdateWidgetVisibility(fObject, widgets, styled, edited, "Symbol",
                                                  WidgetID("ButtonSelectSymbol"));
    // The unique number has no rule of its own: it shows again once another object is shown.
    SetWidgetVisible(WidgetID("UID"), !edited);
    // Without an edited style the rows stay as the refresh has set them.
    if (!edited)
        return;
    for (const char* name : kHiddenInStyle)
        SetWidgetVisible(WidgetID(name), false);
    // This loop and the one before it only hide. The connector rows come back when a later Update
    // sets their visibility with no style being edited.
    for (int32_t id : fConnectorRowIDs)
        SetWidgetVisible(id, false);
}

} // namespace Zeruzid
