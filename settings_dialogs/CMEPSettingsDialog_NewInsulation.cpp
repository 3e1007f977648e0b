/*
 * Edits copies of an insulation or a lining, with one mode flag deciding which of the two supplies
 * the id and the class. Setup loads the definition's ranges into fRanges, and from then on the
 * list control only mirrors that vector: the buttons change the vector, then the list is rebuilt
 * from it. Row n must therefore stay range n, since that is how a selected row finds its range. OK
 * runs its checks first and writes the copies last, so a refused OK leaves the definition as it
 * was.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewInsulation.h"

#include "frame/DialogLayoutSteps.h"
#include "frame/DialogNumberField.h"
#include "host/ISDK.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWClass.h"
#include "settings_dialogs/CMEPSettingsDialog_NewInsulationRange.h"

#include <algorithm>
#include <optional>

namespace VWFC::VWUI {

using VWFC::Definitions::Insulation;
using VWFC::Definitions::InsulationRange;
using VWFC::Definitions::Lining;
using VWFC::Definitions::sInsulation;
using VWFC::Definitions::sInsulationRange;
using VWFC::Definitions::sLining;
using VWFC::Definitions::TInsulationRanges;
using VWFC::VWObjects::VWClass;

namespace {

constexpr const char* kHostMiscTable = "Vazavazerev/Strings/2103 Misc (for GetMiscStr).vwstrings";

// An entry with id 5 but an empty name fails here. Its class, roughness and stored ranges are then
// not picked up either, because the ranges are looked up by the id that was not copied.
bool IsDefinition(int32_t id, const TXString& name) {
    return id != -1 && !name.IsEmpty();
}

void AddRightAlignedColumn(VWListBrowserCtrl& list, const TXString& title, const TXString& key) {
    VWListBrowserColumn column = list.GetColumn(list.AddColumn(title, 200));
    column.SetColumnKey(key);
    column.SetHeaderJustification(kListBrowserJustifyRight);
}

// The cell must exist already: the row comes from AddRow, the columns from Ranges_OnSetupEvent.
// The column helper aligns the header only, so each cell is aligned here.
void SetCell(VWListBrowserCtrl& list, int32_t row, int32_t column, double value) {
    VWListBrowserItem item = list.GetItem(row, column);
    item.SetItemText(gSDK->MeasureToText(value, EMeasureKind::Dimension));
    item.SetItemJustification(kListBrowserJustifyRight);
}

} // namespace

CMEPSettingsDialog_NewInsulation::CMEPSettingsDialog_NewInsulation(MEP::eDiscipline discipline, bool lining)
    : fDiscipline(discipline), fLiningMode(lining) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewInsulation");
}

CMEPSettingsDialog_NewInsulation::CMEPSettingsDialog_NewInsulation(MEP::eDiscipline discipline,
                                                                   const sInsulation& insulation)
    : CMEPSettingsDialog_NewInsulation(discipline, false) {
    if (IsDefinition(insulation.id, insulation.name))
        fInsulation = insulation;
    // Keeps the name the same in both structures, as OK does again later, whichever of the two is
    // read.
    fLining.name = fInsulation.name;
}

CMEPSettingsDialog_NewInsulation::CMEPSettingsDialog_NewInsulation(MEP::eDiscipline discipline,
                                                                   const sLining& lining)
    : CMEPSettingsDialog_NewInsulation(discipline, true) {
    if (IsDefinition(lining.id, lining.name))
        fLining = lining;
    fInsulation.name = fLining.name;
}

// Replaces whatever the caller's list held. fRanges is the working list that the buttons change at
// once, so it can differ from the stored ranges even after a cancel; ask only after OK.
sInsulation CMEPSettingsDialog_NewInsulation::Get(TInsulationRanges& ranges) const {
    ranges = fRanges;
    return fInsulation;
}

sLining CMEPSettingsDialog_NewInsulation::GetLining(TInsulationRanges& ranges) const {
    ranges = fRanges;
    return fLining;
}

TXString CMEPSettingsDialog_NewInsulation::Title(bool lining) {
    return TXResStr("MEPSettings", lining ? "dialog_NewLiningTitle" : "dialog_NewInsulationTitle");
}

bool CMEPSettingsDialog_NewInsulation::CreateDialogLayout() {
    if (!CreateEditorDialog(*this, Title(fLiningMode), true))
        return false;
    if (!fGroup.CreateControl(this, "", true) ||
        !fNameLabel.CreateControl(this, TXResStr("Global", "param_Name"), kEditorFieldWidth) ||
        !fNameField.CreateControl(this, fLiningMode ? fLining.name : fInsulation.name, kEditorFieldWidth) ||
        !fClassLabel.CreateControl(this, TXResStr("Global", "param_Class"), kEditorFieldWidth) ||
        !fClassMenu.CreateControl(this, kEditorFieldWidth) || !AddFirstGroupControl(&fGroup) ||
        !AddFirstGroupControl(&fGroup, &fNameLabel) || !AddRightControl(&fNameLabel, &fNameField) ||
        !AddBelowControl(&fNameLabel, &fClassLabel) || !AddRightControl(&fClassLabel, &fClassMenu))
        return false;
    // Has to follow the class row, because the roughness label is hung under fClassLabel. For an
    // insulation the two roughness controls are never created, so code that reads them must check
    // the mode first.
    if (fLiningMode && !LayOutRoughness())
        return false;
    if (!fRangeList.CreateControl(this, 60, 15) ||
        !fAddButton.CreateControl(this, "Zeruzid/Images/Dialog/Add.png") ||
        !fEditButton.CreateControl(this, "Zeruzid/Images/Dialog/Edit.png") ||
        !fRemoveButton.CreateControl(this, "Zeruzid/Images/Dialog/Remove.png") ||
        !AddBelowControl(&fGroup, &fRangeList) || !AddBelowControl(&fRangeList, &fAddButton) ||
        !AddRightControl(&fAddButton, &fEditButton) || !AddRightControl(&fEditButton, &fRemoveButton))
        return false;
    fAddButton.SetHelpText(TXResStr(kHostMiscTable, "143"));
    fEditButton.SetHelpText(TXResStr("Dialog", "Edit"));
    fRemoveButton.SetHelpText(TXResStr("Dialog", "Remove"));
    // Bound on all four sides, the list can stretch with the resizable window, while the buttons,
    // bound on two, keep their size.
    fRangeList.SetEdgeBinding(true, true, true, true);
    for (VWImageButtonCtrl* button : {&fAddButton, &fEditButton, &fRemoveButton}) {
        button->SetEdgeBinding(true, false, false, true);
        // The three buttons share one handler, which tells them apart by control id.
        AddEventHandler(button->GetControlID(),
                        [this](TControlID control, VWDialogEventArgs&) { OnRangeButton(control); });
    }
    return true;
}

bool CMEPSettingsDialog_NewInsulation::LayOutRoughness() {
    return fRoughnessLabel.CreateControl(this, TXResStr("Global", "param_Roughness"), kEditorFieldWidth) &&
           fRoughnessField.CreateControl(this, fLining.roughness, kEditorFieldWidth, kEditControlDimension) &&
           AddBelowControl(&fClassLabel, &fRoughnessLabel) &&
           AddRightControl(&fRoughnessLabel, &fRoughnessField);
}

void CMEPSettingsDialog_NewInsulation::OnSetUpEvent() {
    // Columns come before rows: Ranges_Reload writes into columns 0 and 1, which this call adds.
    Ranges_OnSetupEvent(&fRangeList);
    const int32_t classIndex = fLiningMode ? fLining.classIndex : fInsulation.classIndex;
    // The menu is addressed by class name, not by index. For an index that is no valid class,
    // nothing is selected here.
    if (VWClass::IsValidClassIndex(classIndex))
        fClassMenu.SelectItem(VWClass(classIndex).GetName());
    LoadRanges();
    Ranges_Reload(&fRangeList, fRanges);
    VWDialog::OnSetUpEvent();
}

// Only a stored definition has stored ranges; a new one (id -1) has none yet. Asking first also keeps the
// editor from making the range store, which reading the ranges would do in a drawing without one.
bool CMEPSettingsDialog_NewInsulation::IsStored() const {
    const int32_t id = DefinitionId();
    return fLiningMode
               ? std::ranges::any_of(Lining::GetLinings(fDiscipline),
                                     [id](const sLining& lining) { return lining.id == id; })
               : std::ranges::any_of(Insulation::Get(fDiscipline),
                                     [id](const sInsulation& insulation) { return insulation.id == id; });
}

// Leaves the list empty for a definition that is not stored and also when the ranges cannot be
// read. The order of the two tests matters: IsStored has to answer before InsulationRange::Get is
// called.
void CMEPSettingsDialog_NewInsulation::LoadRanges() {
    fRanges.clear();
    TInsulationRanges all;
    if (!IsStored() || !InsulationRange::Get(fDiscipline, all, fLiningMode))
        return;
    fRanges = InsulationRange::GetFiltered(all, DefinitionId(), true);
}

void CMEPSettingsDialog_NewInsulation::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    // Follows the typing, so clearing the name disables OK again. OnDefaultButtonEvent still tests
    // the name itself and does not rely on the button's state.
    EnableControl(kDefaultButtonID, !fNameField.GetText().IsEmpty());
}

void CMEPSettingsDialog_NewInsulation::OnDefaultButtonEvent() {
    const TXString name = fNameField.GetText();
    if (name.IsEmpty()) {
        SetDialogClose(false);
        return;
    }
    // The material folder holds a roughness within its limits only.
    std::optional<double> roughness = fLining.roughness;
    // An insulation has no roughness field, so the value preset above passes through unchanged.
    // For a lining, an empty result means the number was refused, and OK stops before either copy
    // is touched.
    if (fLiningMode)
        roughness = VWFC::PluginSupport::CheckedFieldNumber(fRoughnessField, fRoughnessLabel.GetText(),
                                                            VWFC::PluginSupport::FieldLimits::kRoughness);
    if (!roughness) {
        SetDialogClose(false);
        return;
    }
    fLining.roughness = *roughness;
    fInsulation.name = name;
    fLining.name = name;
    // A name the drawing has no class of keeps the class the definition had.
    if (const VWClass chosen = VWClass::Find(fClassMenu.GetSelectedItemText()); chosen.IsValidClass())
        (fLiningMode ? fLining.classIndex : fInsulation.classIndex) = chosen.GetClassIndex();
    // The base class gets the event only for accepted input; both refusals return before this
    // call.
    VWDialog::OnDefaultButtonEvent();
}

// The upper bound keeps a row number from reaching past fRanges: with 3 ranges, rows 0 to 2 are
// accepted and row 3 gives none.
std::optional<size_t> CMEPSettingsDialog_NewInsulation::SelectedRange() const {
    const std::vector<int32_t> rows = fRangeList.GetSelectedRows();
    if (rows.empty() || rows.back() < 0 || size_t(rows.back()) >= fRanges.size())
        return std::nullopt;
    return size_t(rows.back());
}

// Add needs no selection; Edit and Remove change nothing without one. With ranges starting at 0,
// 50 and 100 and row 1 selected, Remove erases the 50 and the list shows 0 and 100.
void CMEPSettingsDialog_NewInsulation::OnRangeButton(TControlID button) {
    if (button == kAddButton) {
        RunRangeEditor(sInsulationRange{}, std::nullopt);
    } else if (const std::optional<size_t> row = SelectedRange()) {
        if (button == kRemoveButton)
            fRanges.erase(fRanges.begin() + std::ptrdiff_t(*row));
        else
            RunRangeEditor(fRanges[*row], row);
    }
    // Has to come after any change to fRanges, or the next click would take a row number for the
    // wrong range.
    Ranges_Reload(&fRangeList, fRanges);
}

void CMEPSettingsDialog_NewInsulation::RunRangeEditor(const sInsulationRange& range,
                                                      std::optional<size_t> at) {
    CMEPSettingsDialog_NewInsulationRange editor(fRanges, range);
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return;
    if (at)
        fRanges[*at] = editor.Get();
    else
        fRanges.push_back(editor.Get());
    // An edit can move a range: when the 50 in 0, 50, 100 becomes 120, the order turns into 0,
    // 100, 120. After this sort `at` may no longer point to the edited range.
    std::ranges::sort(fRanges, sInsulationRange::CompareByRange);
}

void CMEPSettingsDialog_NewInsulation::Ranges_OnSetupEvent(VWListBrowserCtrl* list) {
    if (!list)
        return;
    list->EnableSingleLineSelection(true);
    // Sorting rows in the control would break the match between row numbers and positions in
    // fRanges.
    list->EnableSorting(false);
    list->ShowColumnLines(true);
    AddRightAlignedColumn(*list, TXResStr("InsulationObject", "StartingFrom"), "StartingFrom");
    const TXString thickness = TXResStr("Global", "param_Thickness");
    AddRightAlignedColumn(*list, thickness, thickness);
}

void CMEPSettingsDialog_NewInsulation::Ranges_Reload(VWListBrowserCtrl* list,
                                                     const TInsulationRanges& ranges) {
    if (!list)
        return;
    list->DeleteAllRows();
    for (const sInsulationRange& range : ranges) {
        const int32_t row = list->AddRow(gSDK->MeasureToText(range.from, EMeasureKind::Dimension));
        // AddRow was given the same text but no alignment, so column 0 goes through SetCell as
        // well.
        SetCell(*list, row, 0, range.from);
        SetCell(*list, row, 1, range.thickness);
    }
}

} // namespace VWFC::VWUI
