// The insulation page of the settings dialog: the discipline's insulations (list 57) and linings (list 62),
// added, edited and removed through the insulation editor and stored in the drawing at once, inside the
// dialog's undo event.

#include "host/ISDK.h"
#include "host/SDKNumbers.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWClass.h"
#include "settings_dialogs/CMEPSettingsDialog_NewInsulation.h"
#include "settings_dialogs/CMepSettingsDialog.h"

#include <type_traits>

namespace VWFC::VWUI {

using VWFC::Definitions::Insulation;
using VWFC::Definitions::Lining;
using VWFC::Definitions::sInsulation;
using VWFC::Definitions::sLining;
using VWFC::Definitions::TInsulationRanges;
using VWFC::VWObjects::VWClass;

namespace {

void AddColumn(VWListBrowserCtrl& list, const char* title, const char* key, int16_t width) {
    list.GetColumn(list.AddColumn(TXResStr("Global", title), width)).SetColumnKey(key);
}

// The name in column 0 and, for a class of the drawing, the class's name in column 1.
int32_t AddDefinitionRow(VWListBrowserCtrl& list, const TXString& name, int32_t classIndex) {
    const int32_t row = list.AddRow(name);
    if (VWClass::IsValidClassIndex(classIndex))
        list.GetItem(row, 1).SetItemText(VWClass(classIndex).GetName());
    return row;
}

// Runs the insulation editor on a new definition, or on the selected one (its index, -1 for none), and
// stores what it confirms. False when nothing was stored.
template <class Store, class Definition>
bool EditDefinition(MEP::eDiscipline discipline, const std::vector<Definition>& definitions, int32_t selected,
                    bool isNew) {
    if (!isNew && selected == -1)
        return false;
    CMEPSettingsDialog_NewInsulation editor(discipline, isNew ? Definition{} : definitions[size_t(selected)]);
    if (editor.RunDialogLayout("") != kDialogResult_OK)
        return false;
    TInsulationRanges ranges;
    Definition definition;
    if constexpr (std::is_same_v<Definition, sLining>)
        definition = editor.GetLining(ranges);
    else
        definition = editor.Get(ranges);
    if (isNew)
        Store::Add(discipline, definition, ranges);
    else
        Store::Edit(discipline, definition, ranges);
    return true;
}

// Removes the selected definition (its index); false for none (-1).
template <class Store, class Definition>
bool RemoveDefinition(MEP::eDiscipline discipline, const std::vector<Definition>& definitions,
                      int32_t selected) {
    if (selected == -1)
        return false;
    Definition removed = definitions[size_t(selected)];
    Store::Remove(discipline, removed);
    return true;
}

} // namespace

int32_t CMepSettingsDialog::SelectedDefinition(const VWListBrowserCtrl& list, size_t count) {
    const std::vector<int32_t> rows = list.GetSelectedRows();
    if (rows.size() != 1 || rows[0] < 0 || size_t(rows[0]) >= count)
        return -1;
    return rows[0];
}

// Rows stand for the definitions by position, so the user may not sort them.
void CMepSettingsDialog::SetUpInsulationColumns() {
    AddColumn(fInsulationList, "param_Name", "InsulationName", 200);
    AddColumn(fInsulationList, "param_Class", "Class", 200);
    fInsulationList.EnableSorting(false);
    AddColumn(fLiningList, "param_Name", "InsulationName", 200);
    AddColumn(fLiningList, "param_Class", "Class", 200);
    AddColumn(fLiningList, "param_Roughness", "Roughness", 100);
    fLiningList.EnableSorting(false);
}

void CMepSettingsDialog::ReloadInsulation() {
    fInsulationList.DeleteAllRows();
    fInsulations = Insulation::Get(fDiscipline);
    for (const sInsulation& insulation : fInsulations)
        AddDefinitionRow(fInsulationList, insulation.name, insulation.classIndex);
}

void CMepSettingsDialog::ReloadLining() {
    fLiningList.DeleteAllRows();
    fLinings = Lining::GetLinings(fDiscipline);
    for (const sLining& lining : fLinings) {
        const int32_t row = AddDefinitionRow(fLiningList, lining.name, lining.classIndex);
        fLiningList.GetItem(row, 2).SetItemText(
            gSDK->MeasureToText(lining.roughness, EMeasureKind::Dimension));
    }
}

void CMepSettingsDialog::EditInsulation(bool isNew) {
    if (EditDefinition<Insulation>(fDiscipline, fInsulations,
                                   SelectedDefinition(fInsulationList, fInsulations.size()), isNew))
        ReloadInsulation();
}

void CMepSettingsDialog::RemoveInsulation() {
    if (RemoveDefinition<Insulation>(fDiscipline, fInsulations,
                                     SelectedDefinition(fInsulationList, fInsulations.size())))
        ReloadInsulation();
}

void CMepSettingsDialog::EditLining(bool isNew) {
    if (EditDefinition<Lining>(fDiscipline, fLinings, SelectedDefinition(fLiningList, fLinings.size()),
                               isNew))
        ReloadLining();
}

void CMepSettingsDialog::RemoveLining() {
    if (RemoveDefinition<Lining>(fDiscipline, fLinings, SelectedDefinition(fLiningList, fLinings.size())))
        ReloadLining();
}

} // namespace VWFC::VWUI
