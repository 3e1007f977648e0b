/*
 * Runs a dialog with a power and a data tab, in which the user picks a panel and sees, reorders
 * and reassigns its circuits. fCircuits holds the circuits of both tabs in panel order;
 * FillCircuits filters them into the rows of a tab and keeps the same circuits in tab.listed, so a
 * row number is also an index there. Edits go to the stored systems at once, after which
 * LoadCircuits and then FillCircuits renew the view. The set-up records the objects concerned for
 * undo before the user can change anything.
 */
#include "electrical/COEPDialog.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "definitions/ElectricalSettings.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "electrical/COEP_Assign.h"
#include "electrical/CircuitConnectorRecords.h"
#include "electrical/CircuitDragOrder.h"
#include "electrical/ElectricalIdentifiers.h"
#include "electrical/IElectricalSystemSupport.h"
#include "frame/DialogLayoutSteps.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VWClass.h"

#include <algorithm>

namespace VWFC::VWUI {

namespace {

using MEP::Electrical::sConnectorData;
using MEP::Electrical::sPanel;
using VazavaZerev::Objects::IElectricalSystemSupport;
using VazavaZerev::Objects::IMEPSystemSupport;
using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;

// The first entry of both panel lists, as the user knows it.
constexpr const char* kUnassigned = "<<UNASSIGNED>";

// The columns of the circuit lists and the power totals list.
enum ECircuitColumn : int32_t { kOrderColumn, kNameColumn, kTypeColumn, kPhase1Column };
// The same number as kPhase1Column: the data tab's circuit list has the family where the power
// tab's has the first phase.
constexpr int32_t kDataFamilyColumn = 3;

TXString Text(const char* key) {
    return TXResStr("OEP", key);
}

void AddColumn(VWListBrowserCtrl& list, const TXString& title, const char* key, int16_t width) {
    list.GetColumn(list.AddColumn(title, width)).SetColumnKey(key);
}

// The column keys count from 1, "Phase1" to "Phase3", while the titles are indexed from 0. The
// headers are set to the right like the load cells below them.
void AddPhaseColumns(VWListBrowserCtrl& list, const std::array<TXString, 3>& titles) {
    for (size_t phase = 0; phase < 3; ++phase) {
        VWListBrowserColumn column = list.GetColumn(list.AddColumn(titles[phase], 150));
        column.SetColumnKey("Phase" + TXString(std::to_string(phase + 1)));
        column.SetHeaderJustification(kListBrowserJustifyRight);
    }
}

// A load as the dialog shows it: the host's general number text and " VA".
TXString LoadText(double load) {
    return gSDK->NumberToText(load) + " VA";
}

// Writes columns 3 to 5. It serves both the circuit list and the totals list because each has
// three columns ahead of its phases; the data tab's lists have no phase columns, so callers use it
// for the power tab only.
void SetLoadCells(VWListBrowserCtrl& list, int32_t row, const std::array<double, 3>& loads) {
    for (size_t phase = 0; phase < 3; ++phase) {
        VWListBrowserItem cell = list.GetItem(row, kPhase1Column + int32_t(phase));
        cell.SetItemText(LoadText(loads[phase]));
        cell.SetItemJustification(kListBrowserJustifyRight);
    }
}

bool IsPanel(MCObjectHandle object) {
    return MEP::Electrical::IsPanel(VWFC::VWObjects::VWDeviceObj::GetDeviceType(object));
}

} // namespace

// Entry 0 of the box is the unassigned one, so entry 3 is panels[2]. Null means either unassigned
// or no selection; FillCircuits asks the box itself to tell them apart. The pointer leads into
// panels and holds only while that vector is unchanged.
const sPanel* COEPDialog::Tab::ChosenPanel() const {
    const int32_t chosen = panelsBox.GetSelectedIndex();
    return chosen >= 1 && size_t(chosen) <= panels.size() ? &panels[size_t(chosen - 1)] : nullptr;
}

COEPDialog::COEPDialog() : VWUndoDialog(kUndoMethod, Text("menu_title")) {
    SetSavedSettingsTag("Zeruzid", "/OEP");
}

// Each control is created before another is placed relative to it, and the chain of conditions
// stops at the first failure. Edge bindings and event handlers follow once all controls exist.
bool COEPDialog::CreateDialogLayout() {
    if (!CreateDialog(Text("menu_title"), TXResStr("Dialog", "Ok"), TXResStr("Dialog", "Cancel"), false, true,
                      true))
        return false;
    SetHelpText(kDefaultButtonID, TXResStr("Dialog", "Ok_Help"));
    SetHelpText(kCancelButtonID, TXResStr("Dialog", "Cancel_Help"));
    // In the order of the ids' table: the tab and its panes, the power pane's controls with "Rebalance
    // circuits", then the data pane's.
    if (!fTabs.CreateControl(this) || !AddFirstGroupControl(&fTabs) ||
        !CreatePane(fPower, TXResStr("Global", "ElectricalFamily_Power")) ||
        !CreatePane(fData, TXResStr("Global", "ElectricalFamily_Data")) || !CreateTabControls(fPower) ||
        !fRebalanceButton.CreateControl(this, Text("button_Rebalance")) ||
        !AddRightControl(&fPower.reassignButton, &fRebalanceButton) || !CreateTabControls(fData))
        return false;
    fTabs.SetEdgeBinding(true, true, true, true);
    fRebalanceButton.SetEdgeBinding(true, false, false, true);
    fRebalanceButton.AlignEdge(EDialogEdge::Bottom, kPowerPane);
    // The four lists share one handler, which tells them apart by control id; the buttons below do
    // the same with PB_Events.
    for (const TControlID list : {kPowerPanels, kDataPanels, kPowerCircuits, kDataCircuits})
        AddEventHandler(list,
                        [this](TControlID control, VWDialogEventArgs& args) { LB_Events(control, args); });
    for (const TControlID button : {kPowerReassign, kDataReassign, kRebalance})
        AddEventHandler(button,
                        [this](TControlID control, VWDialogEventArgs& args) { PB_Events(control, args); });
    return true;
}

// The pane has to be part of fTabs before CreateTabControls puts the tab's controls into it.
bool COEPDialog::CreatePane(Tab& tab, const TXString& title) {
    if (!tab.paneCtrl.CreateControl(this, title) || !AddTabPaneControl(&fTabs, &tab.paneCtrl))
        return false;
    tab.paneCtrl.SetEdgeBinding(true, true, true, true);
    return true;
}

// Places the panel box first, the circuit list to its right, the totals under the circuits and the
// reassign button under the totals. Both tabs get this same layout.
bool COEPDialog::CreateTabControls(Tab& tab) {
    if (!tab.panelsBox.CreateControl(this, 30, 30) || !AddFirstGroupControl(&tab.paneCtrl, &tab.panelsBox) ||
        !tab.circuitList.CreateControl(this, 120, 20) || !AddRightControl(&tab.panelsBox, &tab.circuitList) ||
        !tab.totalsList.CreateControl(this, 120, 6) || !AddBelowControl(&tab.circuitList, &tab.totalsList) ||
        !tab.reassignButton.CreateControl(this, Text("button_Reassign")) ||
        !AddBelowControl(&tab.totalsList, &tab.reassignButton))
        return false;
    const TControlID pane = tab.paneCtrl.GetControlID();
    tab.panelsBox.SetEdgeBinding(true, false, true, true);
    tab.circuitList.SetEdgeBinding(true, true, true, true);
    tab.totalsList.SetEdgeBinding(true, true, false, true);
    tab.totalsList.AlignEdge(EDialogEdge::Bottom, tab.reassignButton.GetControlID());
    tab.totalsList.AlignEdge(EDialogEdge::Right, pane);
    tab.reassignButton.SetEdgeBinding(true, false, false, true);
    tab.reassignButton.AlignEdge(EDialogEdge::Bottom, pane);
    return true;
}

// The steps build on one another: the panels are calculated before they are fetched, RecordForUndo
// walks the fetched panels and also loads fCircuits, and FillCircuits needs those circuits as well
// as the entries of the panel box.
void COEPDialog::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    const VWFC::Definitions::ElectricalSettings settings;
    const TXString load = TXResStr("Global", "param_ApparentLoad_Phase") + " ";
    const std::array<TXString, 3> phaseTitles{load + settings.PhaseLabel_L1, load + settings.PhaseLabel_L2,
                                              load + settings.PhaseLabel_L3};
    SetUpColumns(fPower, phaseTitles);
    SetUpColumns(fData, phaseTitles);

    VWFC::VWObjects::VWPanelObj::CalculatePanels();
    fPower.panels = VWFC::VWObjects::VWPanelObj::GetPanels(MEP::Electrical::kFamilyPower);
    fData.panels = VWFC::VWObjects::VWPanelObj::GetPanels(MEP::Electrical::kFamilyData);
    RecordForUndo();
    for (Tab* tab : {&fPower, &fData}) {
        // This entry has to go in first, since ChosenPanel takes entry 0 as unassigned and counts
        // the panels from 1.
        tab->panelsBox.AddItem(kUnassigned);
        for (const sPanel& panel : tab->panels)
            tab->panelsBox.AddItem(panel.name);
    }
    FillCircuits(fPower);
    FillCircuits(fData);
}

// The columns are added in the order of ECircuitColumn, because cells are later addressed by those
// numbers.
void COEPDialog::SetUpColumns(Tab& tab, const std::array<TXString, 3>& phases) {
    VWListBrowserCtrl& circuits = tab.circuitList;
    // Rows have to stay in the order of tab.listed, which Renumber and Reassign index by row
    // number.
    circuits.EnableSorting(false);
    // Several rows may be selected, so that a group of circuits can be reassigned in one go.
    circuits.EnableSingleLineSelection(false);
    circuits.EnableDragAndDrop(true);
    circuits.GetColumn(circuits.AddColumn("#", 50)).SetColumnType(kListBrowserControlDragAndDrop);
    circuits.GetColumn(kOrderColumn).SetColumnKey("Order");
    AddColumn(circuits, TXResStr("Global", "param_Name"), "Name", 150);
    AddColumn(circuits, TXResStr("Global", "param_FamilyType"), "FamilyType", 150);
    VWListBrowserCtrl& totals = tab.totalsList;
    totals.EnableSorting(false);
    AddColumn(totals, "#", "Order", 50);
    if (tab.IsPower()) {
        AddPhaseColumns(circuits, phases);
        // A column without a title; it keeps the phases of the totals at column 3, as in the
        // circuit list.
        AddColumn(totals, "", "Name", 150);
        AddColumn(totals, Text("column_Totals"), "Type", 150);
        AddPhaseColumns(totals, phases);
    } else {
        AddColumn(circuits, TXResStr("Global", "param_Family"), "Family", 150);
    }
    totals.Enable(false);
}

// Records what the edits of this dialog can touch: the panels, the list of systems and the
// settings of each electrical circuit. It has to run after the panels are fetched and before the
// first edit.
void COEPDialog::RecordForUndo() {
    CUndoSupport undo;
    for (const Tab* tab : {&fPower, &fData})
        for (const sPanel& panel : tab->panels)
            undo.AddBothSwapObject(panel.handle);
    undo.AddBothSwapObject(Systems::GetCreateRF_Systems(MEP::kElectrical));
    // Loaded here because the loop below needs the circuit ids; OnSetUpEvent relies on it when it
    // fills the lists afterwards.
    LoadCircuits();
    for (const sSystem& circuit : fCircuits)
        undo.AddBothSwapObject(Systems::GetCreateRF_SystemSettings(MEP::kElectrical, circuit.id));
}

// The sort is stable, so circuits that compare as equal keep the order in which Systems::Get
// returned them.
void COEPDialog::LoadCircuits() {
    fCircuits = Systems::Get(MEP::kElectrical);
    std::stable_sort(fCircuits.begin(), fCircuits.end(), sSystem::compareBySystemPanelOrder);
}

void COEPDialog::FillCircuits(Tab& tab) {
    tab.circuitList.DeleteAllRows();
    tab.totalsList.DeleteAllRows();
    tab.listed.clear();
    const int32_t chosen = tab.panelsBox.GetSelectedIndex();
    // Without a selection both lists stay empty. The unassigned entry, 0, goes on and picks the
    // circuits whose panelId is -1.
    if (chosen < 0)
        return;
    const sPanel* panel = tab.ChosenPanel();
    const int32_t panelId = panel ? panel->panelId : -1;
    std::array<double, 3> totals{};
    for (const sSystem& circuit : fCircuits) {
        // The family is compared as well because unassigned power and data circuits share the
        // panelId -1.
        if (circuit.panelId != panelId || circuit.family != tab.family)
            continue;
        const std::array<double, 3> loads = AddCircuitRow(tab, circuit);
        for (size_t phase = 0; phase < 3; ++phase)
            totals[phase] += loads[phase];
    }
    // Unassigned circuits belong to no panel and get no totals row.
    if (panel)
        AddTotalsRow(tab, *panel, totals);
}

std::array<double, 3> COEPDialog::AddCircuitRow(Tab& tab, const sSystem& circuit) {
    VWListBrowserCtrl& list = tab.circuitList;
    // Added in step with the list row, so that tab.listed[row] is the circuit shown in that row.
    tab.listed.push_back(circuit);
    VWFC::Definitions::sFTSettings_Electrical settings;
    VWFC::Definitions::FamilyTypes::GetSettings(circuit.familyType, settings);
    // The prefix, the separator and the number make up the order text: "P", "-" and 3 would show
    // as "P-3".
    const int32_t row = list.AddRow(settings.circuitPrefix + settings.circuitSeparator +
                                    TXString(std::to_string(circuit.number)));
    list.GetItem(row, kNameColumn).SetItemText(circuit.name);
    const VWFC::Definitions::sFamilyType type =
        VWFC::Definitions::FamilyTypes::Get(MEP::kElectrical, circuit.family, circuit.familyType);
    list.GetItem(row, kTypeColumn).SetItemText(type.name);
    if (!tab.IsPower())
        list.GetItem(row, kDataFamilyColumn)
            .SetItemText(VWFC::Definitions::Families::GetName(MEP::kElectrical, circuit.family));

    // The loads stay zero for a circuit that is not valid and on the data tab, where no connector
    // is read; the sums in FillCircuits can take them either way.
    std::array<double, 3> loads{};
    bool feeder = false;
    if (circuit.IsValid()) {
        VCOMPtr<IMEPSystemSupport> systems(Zeruzid::IID_IMEPSystemSupport);
        // Without the service the equipment is an empty list, so the circuit shows no load and
        // does not count as a feeder.
        const IMEPSystemSupport::THandles equipment =
            systems ? systems->GetSystemEquipment(MEP::kElectrical, circuit) : IMEPSystemSupport::THandles{};
        // A circuit with a panel among its equipment feeds that panel, and its row is set in bold
        // below.
        feeder = std::any_of(equipment.begin(), equipment.end(), IsPanel);
        // Without demand factors: the dialog shows what the devices ask for.
        if (tab.IsPower())
            for (const sConnectorData& connector : Zeruzid::CircuitConnectorRecords(equipment, circuit))
                for (size_t phase = 0; phase < 3; ++phase)
                    loads[phase] += connector.apparentLoad[phase];
        // The type name takes the pen colour of its class; a type without a valid class keeps the
        // list's own text colour.
        if (VWFC::VWObjects::VWClass::IsValidClassIndex(type.classIndex))
            list.GetItem(row, kTypeColumn)
                .SetItemTextColor(VWFC::VWObjects::VWClass(type.classIndex).GetPenColorFore());
    }
    if (tab.IsPower())
        SetLoadCells(list, row, loads);
    if (feeder) {
        // That is columns 0 to 5 on the power tab and 0 to 2 on the data tab, whose family column
        // keeps its normal style.
        const int32_t columns = tab.IsPower() ? kPhase1Column + 3 : kTypeColumn + 1;
        for (int32_t column = 0; column < columns; ++column)
            list.GetItem(row, column).SetItemTextStyle(kListBrowserTextBold);
    }
    return loads;
}

// With 5 circuits listed and a limit of 12 the first cell reads "5/12"; without a limit, or with a
// limit of 0, it reads "5".
void COEPDialog::AddTotalsRow(Tab& tab, const sPanel& panel, const std::array<double, 3>& loads) {
    TXString count(std::to_string(tab.listed.size()));
    if (panel.limitCircuits && panel.maxCircuits > 0)
        count += "/" + TXString(std::to_string(panel.maxCircuits));
    const int32_t row = tab.totalsList.AddRow(count);
    if (tab.IsPower())
        SetLoadCells(tab.totalsList, row, loads);
}

void COEPDialog::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    // Two entries mean at least one real panel besides the unassigned entry. Reassign tests the
    // panels and the selection again itself.
    for (Tab* tab : {&fPower, &fData})
        tab->reassignButton.Enable(!tab->circuitList.GetSelectedRows().empty() &&
                                   tab->panelsBox.GetItemCount() >= 2);
    fRebalanceButton.Enable(fPower.panelsBox.GetSelectedIndex() != 0);
}

// Every id that is not one of the three power ids counts as data. kRebalance would therefore land
// on the data tab, but PB_Events returns before asking.
COEPDialog::Tab& COEPDialog::TabOf(TControlID control) {
    const bool power = control == kPowerPanels || control == kPowerCircuits || control == kPowerReassign;
    return power ? fPower : fData;
}

// A drop comes in two events: the first carries the dragged rows and positions, which fDrag keeps,
// and the end of the drop then renumbers the circuits. A new choice in the panel box just refills
// the tab.
void COEPDialog::LB_Events(TControlID control, VWDialogEventArgs& args) {
    Tab& tab = TabOf(control);
    if (control == tab.panelsBox.GetControlID()) {
        FillCircuits(tab);
        return;
    }
    if (args.IsDropInfoEvent()) {
        fDrag = {true, args.GetDraggedRowsInOrder(), args.GetDragStartRow(), args.GetDropOntoRow()};
        return;
    }
    // Only an end of drop with stored drop information renumbers. Any other event of the circuit
    // list clears fDrag, so that old positions are not applied to a later drop.
    const bool dropped = fDrag.announced && args.IsEndOfDropEvent();
    if (dropped)
        Renumber(tab);
    fDrag = {};
}

// Asks DraggedPanelOrders for the new order of each listed row and stores only those that come
// with a number; the other circuits are not written.
void COEPDialog::Renumber(Tab& tab) {
    const std::vector<std::optional<int32_t>> orders = MEP::Electrical::DraggedPanelOrders(
        int32_t(tab.listed.size()), fDrag.rows, fDrag.startRow, fDrag.dropRow);
    for (size_t row = 0; row < orders.size(); ++row) {
        if (!orders[row])
            continue;
        sSystem circuit = tab.listed[row];
        circuit.panelOrder = *orders[row];
        Systems::Edit_(MEP::kElectrical, circuit);
    }
    // fCircuits still holds the old orders at this point, so it is loaded and sorted again before
    // the rows are rebuilt from it.
    LoadCircuits();
    FillCircuits(tab);
}

void COEPDialog::PB_Events(TControlID control, VWDialogEventArgs&) {
    // "Rebalance circuits" has no action.
    if (control == kRebalance)
        return;
    Reassign(TabOf(control));
}

void COEPDialog::Reassign(Tab& tab) {
    const std::vector<int32_t> selected = tab.circuitList.GetSelectedRows();
    if (tab.panels.empty() || tab.listed.empty() || selected.empty())
        return;
    // The chooser gets -1 when no panel is chosen, the same number that marks unassigned circuits
    // in FillCircuits.
    const sPanel* listedPanel = tab.ChosenPanel();
    COEP_Assign chooser(tab.panels, listedPanel ? listedPanel->panelId : -1);
    if (chooser.RunDialogLayout("") != kDialogResult_OK)
        return;
    const int32_t panelId = chooser.GetPanelID();
    VCOMPtr<IElectricalSystemSupport> service(Zeruzid::IID_IElectricalSystemSupport);
    // The rows are walked from top to bottom whatever the order of the selection, so the circuits
    // are assigned in the order the user sees. Without the service no row is assigned and only the
    // refresh below takes place.
    for (size_t row = 0; row < tab.listed.size(); ++row) {
        if (std::ranges::find(selected, int32_t(row)) == selected.end() || !service)
            continue;
        // The first assignment that is not done ends the loop. Circuits assigned before it stay
        // assigned, and the refresh below shows how far it got.
        if (service->AssignCircuitToPanel(tab.listed[row], panelId) != IElectricalSystemSupport::kDone)
            break;
    }
    // Moving a power circuit moves its load to another panel, so the panels are calculated again.
    if (tab.IsPower())
        VWFC::VWObjects::VWPanelObj::CalculatePanels();
    LoadCircuits();
    FillCircuits(tab);
}

} // namespace VWFC::VWUI
