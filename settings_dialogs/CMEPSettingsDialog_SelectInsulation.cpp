/*
 * Lets the user choose a stored insulation or lining, depending on the mode, and a thickness for a
 * given component size. Positions in the pull-down are positions in fInsulations or fLinings,
 * followed by a separator and an entry that opens the definition editor. Choosing a definition
 * first applies the thickness last saved for it and then loads its ranges, whose matching row, if
 * there is one, has the last word. OK keeps the position, the thickness and the check box for Get
 * or GetLining to answer.
 */
#include "settings_dialogs/CMEPSettingsDialog_SelectInsulation.h"

#include "frame/DialogLayoutSteps.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/SDKListBrowser.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityNames.h"
#include "settings_dialogs/CMEPSettingsDialog_NewInsulation.h"

#include <cmath>

namespace VWFC::VWUI {

using VWFC::Definitions::Insulation;
using VWFC::Definitions::InsulationRange;
using VWFC::Definitions::Lining;
using VWFC::Definitions::sInsulation;
using VWFC::Definitions::sLining;
using VWFC::Definitions::TInsulationRanges;

namespace {

constexpr const char* kThicknessItem = "Thickness";
constexpr int16_t kInsulationLabelWidth = 25;

// Anything closer to 0 than 0.001 counts as zero, on either side: 0.0005 does, 0.001 does not.
bool IsZero(double value) {
    return std::abs(value) < 0.001;
}

// Opens the definition editor for a new definition and, on OK, stores what it gives with its ranges, at
// once and in an undo event of its own: the store gives it the next id, which is answered. None on Cancel.
template <class Definition>
std::optional<int32_t>
AddThroughEditor(MEP::eDiscipline discipline, const TXString& undoName,
                 Definition (CMEPSettingsDialog_NewInsulation::*get)(TInsulationRanges&) const,
                 void (*add)(const MEP::eDiscipline&, Definition&, TInsulationRanges&)) {
    CMEPSettingsDialog_NewInsulation editor(discipline, Definition{});
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return std::nullopt;
    TInsulationRanges ranges;
    // The caller passes the getter and the store function that belong to the same Definition,
    // which is how one template serves both insulations and linings.
    Definition definition = (editor.*get)(ranges);
    // Must exist before the add, so that the change falls within this undo event.
    CUndoSupport undo(kUndoMethod, undoName);
    add(discipline, definition, ranges);
    return definition.id;
}

} // namespace

CMEPSettingsDialog_SelectInsulation::CMEPSettingsDialog_SelectInsulation(MEP::eDiscipline discipline,
                                                                         double componentSize, bool lining,
                                                                         bool thicknessByRange)
    : fDiscipline(discipline), fComponentSize(componentSize), fLiningMode(lining),
      fThicknessByRange(thicknessByRange) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "SelectInsulation");
}

sInsulation CMEPSettingsDialog_SelectInsulation::Get(double& thickness, bool& thicknessByRange) const {
    thickness = fThickness;
    thicknessByRange = fThicknessByRange;
    // In lining mode, or when the position is not that of a definition, the answer is an empty
    // record. The thickness and the flag are handed over in either case.
    if (fLiningMode || fChosenIndex < 0 || size_t(fChosenIndex) >= fInsulations.size())
        return {};
    return fInsulations[size_t(fChosenIndex)];
}

sLining CMEPSettingsDialog_SelectInsulation::GetLining(double& thickness, bool& thicknessByRange) const {
    thickness = fThickness;
    thicknessByRange = fThicknessByRange;
    // The counterpart of the test in Get: outside lining mode fLinings is never filled, and the
    // answer is an empty record.
    if (!fLiningMode || fChosenIndex < 0 || size_t(fChosenIndex) >= fLinings.size())
        return {};
    return fLinings[size_t(fChosenIndex)];
}

bool CMEPSettingsDialog_SelectInsulation::CreateDialogLayout() {
    if (!CreateEditorDialog(*this, TXResStr("ManageInsulation", fLiningMode ? "AddLining" : "AddInsulation"),
                            true))
        return false;
    if (!fGroup.CreateControl(this, "", true) ||
        !fTypeLabel.CreateControl(this, TXResStr("Global", "param_Type"), kInsulationLabelWidth) ||
        !fDefinitions.CreateControl(this, kInsulationLabelWidth) ||
        !fSizeLabel.CreateControl(this, TXResStr("Global", "param_MaterialSize"), kInsulationLabelWidth) ||
        !fSizeField.CreateControl(this, fComponentSize, kInsulationLabelWidth, kEditControlDimension) ||
        !fThicknessLabel.CreateControl(this, TXResStr("Global", "param_Thickness"), kInsulationLabelWidth) ||
        !fThicknessField.CreateControl(this, 0, kInsulationLabelWidth, kEditControlDimension) ||
        !fByRangeBox.CreateControl(this, TXResStr("Global", "param_ThicknessByRange")) ||
        !fRangeList.CreateControl(this, 60, 15))
        return false;
    if (!AddFirstGroupControl(&fGroup) || !AddFirstGroupControl(&fGroup, &fTypeLabel) ||
        !AddRightControl(&fTypeLabel, &fDefinitions) || !AddBelowControl(&fTypeLabel, &fSizeLabel) ||
        !AddRightControl(&fSizeLabel, &fSizeField) || !AddBelowControl(&fSizeLabel, &fThicknessLabel) ||
        !AddRightControl(&fThicknessLabel, &fThicknessField) ||
        !AddBelowControl(&fThicknessField, &fByRangeBox) || !AddBelowControl(&fGroup, &fRangeList))
        return false;
    fRangeList.SetEdgeBinding(true, true, true, true);
    AddEventHandler(fDefinitions.GetControlID(),
                    [this](TControlID, VWDialogEventArgs&) { OnPulldownChanged(); });
    // Runs on ticking and on unticking alike, so either one puts the matching range's thickness
    // back into the field.
    AddEventHandler(fByRangeBox.GetControlID(),
                    [this](TControlID, VWDialogEventArgs&) { ApplyRangeThickness(); });
    return true;
}

void CMEPSettingsDialog_SelectInsulation::OnSetUpEvent() {
    fChosenIndex = 0;
    CMEPSettingsDialog_NewInsulation::Ranges_OnSetupEvent(&fRangeList);
    // Selects the first definition. It has to come before ReloadRanges, which shows the ranges of
    // whatever is selected.
    ReloadPulldown(-1);
    ReloadRanges();
    // The component size comes from the opener and is shown for information only.
    fSizeLabel.Enable(false);
    fSizeField.Enable(false);
    fByRangeBox.SetState(fThicknessByRange);
}

void CMEPSettingsDialog_SelectInsulation::OnUpdateUI() {
    EnableControl(kDefaultButtonID, fDefinitions.GetSelectedIndex() >= 0);
    fByRangeBox.Enable(!fRanges.empty());
    // The thickness can be typed unless the box is ticked and the definition has ranges. A ticked
    // box without ranges leaves the field open, as no range could supply a value.
    fThicknessField.Enable(!fByRangeBox.GetState() || fRanges.empty());
}

void CMEPSettingsDialog_SelectInsulation::OnDefaultButtonEvent() {
    fThicknessByRange = fByRangeBox.GetState();
    fChosenIndex = fDefinitions.GetSelectedIndex();
    fThicknessField.GetValue(fThickness, kEditControlDimension);
    // The separator and the new-definition entry have no position, so nothing is saved for them.
    if (const std::optional<size_t> position = SelectedDefinition())
        gSDK->SetSavedSetting(SavedThicknessCategory(*position), kThicknessItem,
                              gSDK->NumberToText(fThickness));
    VWDialog::OnDefaultButtonEvent();
}

size_t CMEPSettingsDialog_SelectInsulation::DefinitionCount() const {
    return fLiningMode ? fLinings.size() : fInsulations.size();
}

std::optional<size_t> CMEPSettingsDialog_SelectInsulation::SelectedDefinition() const {
    const int32_t index = fDefinitions.GetSelectedIndex();
    // With three definitions, the separator is item 3 and the new-definition entry item 4; both
    // fall outside the count and give none.
    if (index < 0 || size_t(index) >= DefinitionCount())
        return std::nullopt;
    return size_t(index);
}

// Does not check the position, which must be below DefinitionCount. The callers take it from
// SelectedDefinition or from a loop over that count.
int32_t CMEPSettingsDialog_SelectInsulation::DefinitionId(size_t position) const {
    return fLiningMode ? fLinings[position].id : fInsulations[position].id;
}

TXString CMEPSettingsDialog_SelectInsulation::DefinitionName(size_t position) const {
    return fLiningMode ? fLinings[position].name : fInsulations[position].name;
}

// The key holds the discipline, the mode and the definition's name, so a lining and an insulation
// of the same name keep separate thicknesses. A definition that is renamed starts without a saved
// one.
TXString CMEPSettingsDialog_SelectInsulation::SavedThicknessCategory(size_t position) const {
    return "Zeruzid/MEPSettings/" + Utility::GetDisciplineName(fDiscipline) +
           (fLiningMode ? "/Lining/" : "/Insulation/") + DefinitionName(position);
}

void CMEPSettingsDialog_SelectInsulation::ReloadPulldown(int32_t key) {
    fDefinitions.DeleteAllItems();
    // Read afresh each time, so that a definition just added through the editor is among them.
    if (fLiningMode)
        fLinings = Lining::GetLinings(fDiscipline);
    else
        fInsulations = Insulation::Get(fDiscipline);
    for (size_t position = 0; position < DefinitionCount(); ++position) {
        const int32_t item = fDefinitions.AddItem(DefinitionName(position));
        // A key of -1 chooses the first definition. A key that no definition has chooses nothing
        // here.
        if (DefinitionId(position) == key || (key == -1 && position == 0))
            fDefinitions.SelectItem(item);
    }
    // These two entries must follow the definitions, or positions would no longer match the list,
    // and the new-definition entry must be the last, as OnPulldownChanged knows it by that.
    fDefinitions.AddItem("-");
    fDefinitions.AddItem(CMEPSettingsDialog_NewInsulation::Title(fLiningMode));
    // ApplySavedThickness leaves the field alone when nothing is saved, so the former thickness is
    // cleared first.
    fThicknessField.SetValue(0, kEditControlDimension);
    ApplySavedThickness();
}

// Only a definition has ranges: the separator and the new-definition entry show none.
void CMEPSettingsDialog_SelectInsulation::ReloadRanges() {
    TInsulationRanges all;
    InsulationRange::Get(fDiscipline, all, fLiningMode);
    fRangeList.DeleteAllRows();
    // Cleared before the early return, so that OnUpdateUI finds no ranges and disables the check
    // box when no definition is selected.
    fRanges.clear();
    const std::optional<size_t> position = SelectedDefinition();
    if (!position)
        return;
    fRanges = InsulationRange::GetFiltered(all, DefinitionId(*position), false);
    CMEPSettingsDialog_NewInsulation::Ranges_Reload(&fRangeList, fRanges);
    ApplyRangeThickness();
}

// The range the component size falls into: the last one that does not start above it.
void CMEPSettingsDialog_SelectInsulation::ApplyRangeThickness() {
    std::optional<size_t> match;
    // Stops at the first range that starts above the size, which needs the rows in ascending order
    // of their start. With starts 0, 20 and 50 and a size of 30, rows 0 and 1 pass and row 2 ends
    // the loop, so row 1 matches. A size of exactly 20 also belongs to row 1.
    for (size_t row = 0; row < fRanges.size() && fRanges[row].from <= fComponentSize; ++row)
        match = row;
    // Without ranges, or with a size below the first start, the field keeps its thickness.
    if (!match)
        return;
    for (int32_t column = 0; column < 2; ++column)
        fRangeList.GetItem(int32_t(*match), column).SetItemTextStyle(kListBrowserTextBold);
    fThicknessField.SetValue(fRanges[*match].thickness, kEditControlDimension);
}

// Answers 0 when no definition is selected, nothing is saved or the saved text is no number; the
// field is then left as it is.
double CMEPSettingsDialog_SelectInsulation::ApplySavedThickness() {
    const std::optional<size_t> position = SelectedDefinition();
    TXString text;
    double saved = 0;
    if (!position || !gSDK->GetSavedSetting(SavedThicknessCategory(*position), kThicknessItem, text) ||
        !gSDK->TextToNumber(text, saved))
        return 0;
    // A saved thickness of about zero is not put into the field, but it is still answered.
    if (!IsZero(saved))
        fThicknessField.SetValue(saved, kEditControlDimension);
    return saved;
}

void CMEPSettingsDialog_SelectInsulation::OnPulldownChanged() {
    const int32_t index = fDefinitions.GetSelectedIndex();
    // In an empty pull-down the last position would be -1, the same as no selection; the first
    // test keeps that from opening the editor.
    if (index >= 0 && index == fDefinitions.GetItemCount() - 1) {
        AddNewDefinition();
        return;
    }
    // The order matters: ReloadRanges ends by applying the matching range, which then replaces the
    // saved thickness.
    ApplySavedThickness();
    ReloadRanges();
}

void CMEPSettingsDialog_SelectInsulation::AddNewDefinition() {
    const TXString title = CMEPSettingsDialog_NewInsulation::Title(fLiningMode);
    const std::optional<int32_t> id =
        fLiningMode
            ? AddThroughEditor(fDiscipline, title, &CMEPSettingsDialog_NewInsulation::GetLining, &Lining::Add)
            : AddThroughEditor(fDiscipline, title, &CMEPSettingsDialog_NewInsulation::Get, &Insulation::Add);
    if (!id)
        return;
    // The new id selects the new definition in the refilled pull-down, and the ranges are then
    // reloaded for it.
    ReloadPulldown(*id);
    ReloadRanges();
}

} // namespace VWFC::VWUI
