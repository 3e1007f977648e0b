/*
 * Three pull-downs are filled in a chain: the chosen family decides which family types are listed,
 * and the chosen type decides which systems are. The vectors fFamilies, fFamilyTypes and fSystems
 * keep the order of their pull-downs, so a selected position is also the index of its record.
 * Positions behind the last system belong to the separator and the new-system entry, and choosing
 * there starts the system editor. Reloads try to show the system held in fSystem as chosen, and OK
 * on a listed system is what replaces it.
 */
#include "settings_dialogs/CMEPSettingsDialog_SelectSystem.h"

#include "electrical/VWCircuitObj.h"
#include "frame/DialogLayoutSteps.h"
#include "frame/UndoSupport.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewSystem.h"

#include <algorithm>

namespace VWFC::VWUI {

using VWFC::Definitions::FamilyTypes;
using VWFC::Definitions::sFamily;
using VWFC::Definitions::sFamilyType;
using VWFC::Definitions::Systems;

namespace {

// Turns a pull-down position into its record, or null when the position is negative or past the
// end. With 3 systems listed, positions 0 to 2 give a record, while 3 ("-") and 4 (the new-system
// entry) give null. The pointer leads into the vector, so it must not be used once the vector is
// refilled.
template <class Record> const Record* At(const std::vector<Record>& list, int32_t position) {
    return position >= 0 && size_t(position) < list.size() ? &list[size_t(position)] : nullptr;
}

} // namespace

CMEPSettingsDialog_SelectSystem::CMEPSettingsDialog_SelectSystem(MEP::eDiscipline discipline,
                                                                 const sSystem& system)
    : fDiscipline(discipline), fSystem(system) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "SelectSystem");
}

bool CMEPSettingsDialog_SelectSystem::CreateDialogLayout() {
    if (!CreateOkCancelDialog(*this, Systems::GetSelectionPrompt(fDiscipline), false))
        return false;
    SetHelpText(kDefaultButtonID, TXResStr("Dialog", "Ok_Help"));
    SetHelpText(kCancelButtonID, TXResStr("Dialog", "Cancel_Help"));
    if (!fFamilyLabel.CreateControl(this, TXResStr("Global", "param_Family"), kEditorFieldWidth) ||
        !fFamilyMenu.CreateControl(this, kEditorFieldWidth) ||
        !fFamilyTypeLabel.CreateControl(this, TXResStr("Global", "param_FamilyType"), kEditorFieldWidth) ||
        !fFamilyTypeMenu.CreateControl(this, kEditorFieldWidth) ||
        !fSystemLabel.CreateControl(this, TXResStr("Global", "param_System"), kEditorFieldWidth) ||
        !fSystemMenu.CreateControl(this, kEditorFieldWidth))
        return false;
    if (!AddFirstGroupControl(&fFamilyLabel) || !AddRightControl(&fFamilyLabel, &fFamilyMenu) ||
        !AddBelowControl(&fFamilyLabel, &fFamilyTypeLabel) ||
        !AddRightControl(&fFamilyTypeLabel, &fFamilyTypeMenu) ||
        !AddBelowControl(&fFamilyTypeLabel, &fSystemLabel) || !AddRightControl(&fSystemLabel, &fSystemMenu))
        return false;
    for (const TControlID id : {kFamilyMenu, kFamilyTypeMenu, kSystemMenu})
        AddEventHandler(id,
                        [this](TControlID control, VWDialogEventArgs& args) { PD_Events(control, args); });
    return true;
}

void CMEPSettingsDialog_SelectSystem::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    fFamilies = VWFC::Definitions::Families::Get(fDiscipline);
    const bool preselected = fSystem.IsValid();
    for (const sFamily& family : fFamilies) {
        const int32_t item = fFamilyMenu.AddItem(family.name);
        if (preselected && family.index == fSystem.family)
            fFamilyMenu.SelectItem(item);
    }
    // The systems are read once, for the family type chosen at last.
    ListFamilyTypes();
    // The end position stands for "nothing to preselect" in both cases: no valid system was given,
    // or its family type is not in the list. The menu's selection is then left alone.
    const auto type = preselected ? std::ranges::find(fFamilyTypes, fSystem.familyType, &sFamilyType::id)
                                  : fFamilyTypes.end();
    if (type != fFamilyTypes.end())
        fFamilyTypeMenu.SelectItem(int32_t(type - fFamilyTypes.begin()));
    ReLoadSystems();
}

const sFamilyType* CMEPSettingsDialog_SelectSystem::ChosenFamilyType() const {
    return At(fFamilyTypes, fFamilyTypeMenu.GetSelectedIndex());
}

const CMEPSettingsDialog_SelectSystem::sSystem* CMEPSettingsDialog_SelectSystem::ChosenSystem() const {
    return At(fSystems, fSystemMenu.GetSelectedIndex());
}

void CMEPSettingsDialog_SelectSystem::ReLoadFamilyTypes() {
    ListFamilyTypes();
    ReLoadSystems();
}

// Leaves the systems untouched, so that OnSetUpEvent can select a type before they are read.
// Elsewhere a change of family needs ReLoadFamilyTypes, or fSystems would still belong to the old
// type. Without a chosen family the list ends up empty.
void CMEPSettingsDialog_SelectSystem::ListFamilyTypes() {
    fFamilyTypeMenu.DeleteAllItems();
    const sFamily* family = At(fFamilies, fFamilyMenu.GetSelectedIndex());
    fFamilyTypes = family ? FamilyTypes::Get(fDiscipline, family->index) : std::vector<sFamilyType>{};
    for (const sFamilyType& type : fFamilyTypes)
        fFamilyTypeMenu.AddItem(type.name);
}

void CMEPSettingsDialog_SelectSystem::ReLoadSystems() {
    fSystemMenu.DeleteAllItems();
    const sFamilyType* type = ChosenFamilyType();
    fSystems = type ? Systems::Get(fDiscipline, static_cast<unsigned long>(type->id))
                    : VWFC::Definitions::TSystems{};
    // Sorting has to come before the menu is filled, because ChosenSystem uses the menu position
    // as an index into fSystems. Systems that compare equal keep the order in which they were
    // read.
    std::ranges::stable_sort(fSystems, sSystem::compareBySystemNumber);
    for (const sSystem& system : fSystems) {
        const int32_t item = fSystemMenu.AddItem(system.name);
        if (system.id == fSystem.id)
            fSystemMenu.SelectItem(item);
    }
    // The two extra entries go last, so the positions before them stay in step with fSystems.
    fSystemMenu.AddItem("-");
    fSystemMenu.AddItem(TXResStr("Global", "choice_CreateNew"));
}

void CMEPSettingsDialog_SelectSystem::PD_Events(TControlID controlId, VWDialogEventArgs&) {
    switch (controlId) {
    case kFamilyMenu:
        ReLoadFamilyTypes();
        break;
    case kFamilyTypeMenu:
        ReLoadSystems();
        break;
    case kSystemMenu:
        // An entry is chosen but has no record, so it lies behind the systems. The test for 0 or
        // more keeps an empty selection from opening the editor.
        if (!ChosenSystem() && fSystemMenu.GetSelectedIndex() >= 0)
            CreateSystem();
        break;
    default:
        break;
    }
}

void CMEPSettingsDialog_SelectSystem::CreateSystem() {
    const sFamilyType* type = ChosenFamilyType();
    if (!type)
        return;
    CMEPSettingsDialog_NewSystem editor(fDiscipline, int(type->id));
    if (editor.RunDialogLayout("") != kDialogResult_OK) {
        // Moves the selection off the new-system entry. If no system is listed, position 0 is the
        // separator and OnUpdateUI keeps OK disabled.
        fSystemMenu.SelectItem(0);
        return;
    }
    sSystem created = editor.Get();
    {
        // The block ends the undo object's life before the list is reloaded; the system and its
        // circuit are both stored while it exists.
        CUndoSupport undo(kUndoMethod, "Create System");
        Systems::Add_(fDiscipline, created, {});
        if (fDiscipline == MEP::kElectrical) {
            VWFC::Definitions::sFTSettings_Electrical settings;
            FamilyTypes::GetSettings(type->id, settings);
            if (settings.createCircuits)
                VWFC::VWObjects::VWCircuitObj::Create(created.id);
        }
    }
    // The reload selects the system fSystem names, if it is listed, so the new one has to be
    // selected afterwards.
    ReLoadSystems();
    // By its id: a drawing may hold an older system of the same name, listed before the new one.
    const auto made = std::ranges::find(fSystems, created.id, &sSystem::id);
    if (made != fSystems.end())
        fSystemMenu.SelectItem(int32_t(made - fSystems.begin()));
}

void CMEPSettingsDialog_SelectSystem::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    EnableControl(kDefaultButtonID, ChosenSystem() != nullptr);
    fSystemMenu.Enable(ChosenFamilyType() != nullptr);
}

void CMEPSettingsDialog_SelectSystem::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    const sSystem* chosen = ChosenSystem();
    if (!chosen) {
        // Without a listed system the dialog stays open and fSystem keeps its value.
        SetDialogClose(false);
        return;
    }
    // Copied, because fSystems is refilled on each reload while Get hands out a reference to
    // fSystem.
    fSystem = *chosen;
}

} // namespace VWFC::VWUI
