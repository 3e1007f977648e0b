/*
 * Edits one system record through positions in pull-downs. The public constructors all feed one
 * private constructor, which fetches the discipline's family types. Set-up then reads the stored
 * systems, fills the controls and, for a circuit, loads the two voltage lists. A change of family
 * type renews the suggested name and the list of systems, and a change of poles renews the
 * voltages. The record itself is written only at OK, after the name, the family type and the load
 * have passed their checks.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewSystem.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "definitions/DistributionSystem.h"
#include "definitions/Families.h"
#include "frame/DialogLayoutSteps.h"
#include "frame/DialogNumberField.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

#include <algorithm>

namespace VWFC::VWUI {

using VazavaZerev::Objects::IMEPSystemSupport;
using VWFC::Definitions::sFamilyType;
using VWFC::Definitions::Systems;

namespace {

TXString SystemTitle(MEP::eDiscipline discipline) {
    switch (discipline) {
    case MEP::kPiping:
        return TXResStr("CreateSystem", "menu1");
    case MEP::kDucting:
        return TXResStr("CreateSystem", "menu2");
    case MEP::kElectrical:
        return TXResStr("CreateSystem", "menu3");
    // CreateDialogLayout turns this value away before it asks for a title, so the empty text below
    // never heads a dialog.
    case MEP::kDisciplineNone:
        break;
    }
    return "";
}

// "Additional load (VA)": the label's text with the unit mark of table "Units".
TXString WithMark(const char* labelKey, const char* markKey) {
    return MarkedLabel(TXResStr("MEPSettings", labelKey), TXResStr("Units", markKey));
}

} // namespace

// With preselectById false, OnSetUpEvent replaces familyTypeId. With it true, the id stays and is
// looked up among the family types.
CMEPSettingsDialog_NewSystem::CMEPSettingsDialog_NewSystem(MEP::eDiscipline discipline, const sSystem& system,
                                                           int familyTypeId, bool preselectById,
                                                           bool offerSystemEditor)
    : fDiscipline(discipline), fSystem(system), fFamilyTypes(VWFC::Definitions::FamilyTypes::Get(discipline)),
      fFamilyTypeId(familyTypeId), fPreselectById(preselectById), fShowOpenInSystemEditor(offerSystemEditor) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewSystem");
}

CMEPSettingsDialog_NewSystem::CMEPSettingsDialog_NewSystem(MEP::eDiscipline discipline, const sSystem& system)
    : CMEPSettingsDialog_NewSystem(discipline, system, system.familyType, true, false) {}

// The -1 only fills the place: OnSetUpEvent puts the active system's family type or the first one
// there.
CMEPSettingsDialog_NewSystem::CMEPSettingsDialog_NewSystem(MEP::eDiscipline discipline,
                                                           bool offerSystemEditor)
    : CMEPSettingsDialog_NewSystem(discipline, sSystem{}, -1, false, offerSystemEditor) {}

CMEPSettingsDialog_NewSystem::CMEPSettingsDialog_NewSystem(MEP::eDiscipline discipline, int familyTypeId)
    : CMEPSettingsDialog_NewSystem(discipline, sSystem{}, familyTypeId, true, false) {}

bool CMEPSettingsDialog_NewSystem::CreateDialogLayout() {
    if (fDiscipline == MEP::kDisciplineNone || !CreateEditorDialog(*this, SystemTitle(fDiscipline), true))
        return false;
    if (!fSystemGroup.CreateControl(this, TXResStr("Global", "param_System"), true) ||
        !fFamilyTypeLabel.CreateControl(this, TXResStr("Global", "param_FamilyType"), kEditorFieldWidth) ||
        !fFamilyTypeMenu.CreateControl(this, kEditorFieldWidth) ||
        !fNameLabel.CreateControl(this, TXResStr("Global", "param_Name"), kEditorFieldWidth) ||
        !fNameField.CreateControl(this, "", kEditorFieldWidth) || !AddFirstGroupControl(&fSystemGroup) ||
        !AddFirstGroupControl(&fSystemGroup, &fFamilyTypeLabel) ||
        !AddRightControl(&fFamilyTypeLabel, &fFamilyTypeMenu) ||
        !AddBelowControl(&fFamilyTypeLabel, &fNameLabel) || !AddRightControl(&fNameLabel, &fNameField))
        return false;
    // Holds the control that the next one goes below, so the circuit group and the check box can
    // each be absent without breaking the chain. For piping without the check box, the list hangs
    // directly below the system group.
    VWControl* last = &fSystemGroup;
    if (fDiscipline == MEP::kElectrical) {
        if (!LayOutCircuitGroup())
            return false;
        last = &fCircuitGroup;
    }
    if (fShowOpenInSystemEditor) {
        if (!fOpenInSystemEditorBox.CreateControl(this, TXResStr("MEPSettings", "OpenInSystemEditor")) ||
            !AddBelowControl(last, &fOpenInSystemEditorBox))
            return false;
        last = &fOpenInSystemEditorBox;
    }
    if (!fSystemList.CreateControl(this, 50, 25) || !AddBelowControl(last, &fSystemList))
        return false;
    fSystemGroup.SetEdgeBinding(true, true, true, false);
    fSystemList.SetEdgeBinding(true, true, true, true);
    // One handler serves both pull-downs and PD_Events tells them apart by id. The poles pull-down
    // is created for the electrical discipline only.
    for (const TControlID id : {kFamilyTypeMenu, kPolesMenu})
        AddEventHandler(id,
                        [this](TControlID control, VWDialogEventArgs& args) { PD_Events(control, args); });
    return true;
}

bool CMEPSettingsDialog_NewSystem::LayOutCircuitGroup() {
    if (!fCircuitGroup.CreateControl(this, TXResStr("Global", "param_Circuit"), true) ||
        !fLoadLabel.CreateControl(this, WithMark("AdditionalLoad", "VoltAmpere_unitMark"),
                                  kEditorFieldWidth) ||
        !fLoadField.CreateControl(this, 0, kEditorFieldWidth, kEditControlReal) ||
        !fVoltageLabel.CreateControl(this, WithMark("Voltage", "Volt_unitMark"), kEditorFieldWidth) ||
        !fVoltageMenu.CreateControl(this, kEditorFieldWidth) ||
        !fPolesLabel.CreateControl(this, TXResStr("MEPSettings", "NumberOfPoles"), kEditorFieldWidth) ||
        !fPolesMenu.CreateControl(this, kEditorFieldWidth) ||
        !fNeutralWireBox.CreateControl(this, TXResStr("MEPSettings", "NeutralWire")) ||
        !fGroundWireBox.CreateControl(this, TXResStr("MEPSettings", "GroundWire")))
        return false;
    // Runs only after every control of the group exists. The two check boxes hang below the poles
    // pull-down rather than its label, which puts them in the column of the fields.
    if (!AddBelowControl(&fSystemGroup, &fCircuitGroup) ||
        !AddFirstGroupControl(&fCircuitGroup, &fLoadLabel) || !AddRightControl(&fLoadLabel, &fLoadField) ||
        !AddBelowControl(&fLoadLabel, &fVoltageLabel) || !AddRightControl(&fVoltageLabel, &fVoltageMenu) ||
        !AddBelowControl(&fVoltageLabel, &fPolesLabel) || !AddRightControl(&fPolesLabel, &fPolesMenu) ||
        !AddBelowControl(&fPolesMenu, &fNeutralWireBox) ||
        !AddBelowControl(&fNeutralWireBox, &fGroundWireBox))
        return false;
    fCircuitGroup.SetEdgeBinding(true, true, true, false);
    return true;
}

void CMEPSettingsDialog_NewSystem::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    // Keeps its default values when the service is not available, and the steps below then work
    // with those.
    sSystem active;
    if (VCOMPtr<IMEPSystemSupport> service(Zeruzid::IID_IMEPSystemSupport); service)
        active = service->GetActiveSystem(fDiscipline);

    // Must be read before SuggestName and ReloadSystems, which both filter fStored. Read later,
    // the suggestion would be made without the stored names and the list would come up empty.
    fStored = Systems::GetNamed(fDiscipline);
    if (!fPreselectById)
        fFamilyTypeId =
            active.IsValid() ? active.familyType : (fFamilyTypes.empty() ? -1 : fFamilyTypes[0].id);
    // Items go in by the order of fFamilyTypes, which lets ChosenFamilyType turn a position back
    // into its record. An id that none of them has selects nothing here.
    for (const sFamilyType& type : fFamilyTypes) {
        const int32_t item = fFamilyTypeMenu.AddItem(type.name);
        if (type.id == fFamilyTypeId)
            fFamilyTypeMenu.SelectItem(item);
    }
    if (!fSystem.name.IsEmpty()) {
        fFamilyTypeMenu.Enable(false);
        fNameField.SetText(fSystem.name);
    } else {
        // Takes the family type from the pull-down, so the selection above has to be made first.
        SuggestName();
    }
    if (fDiscipline == MEP::kElectrical)
        SetUpCircuit(active);
    fSystemList.AddColumn(TXResStr("MEPSettings", "dialog_GB_Systems"), 250);
    ReloadSystems();
}

void CMEPSettingsDialog_NewSystem::SetUpCircuit(const sSystem& active) {
    for (const char* poles : {"1", "2", "3"})
        fPolesMenu.AddItem(poles);
    fNeutralWireBox.SetState(fSystem.neutralWire);
    fGroundWireBox.SetState(fSystem.groundWire);
    fLoadField.SetValue(fSystem.additionalLoad);
    // Positions count from 0, so 1 to 3 poles are positions 0 to 2: 3 poles select item 2. Any
    // other number selects nothing here.
    if (active.IsValid() && active.numberOfPoles >= 1 && active.numberOfPoles <= 3)
        fPolesMenu.SelectItem(int32_t(active.numberOfPoles - 1));
    // ReloadVoltages picks one of these two lists by the chosen poles, so both the lists and the
    // poles must be set before it runs.
    MEP::Electrical::sDistributionSystem::GetVoltages(fLineToGround, fLineToLine);
    ReloadVoltages(active.voltage);
}

// The pointer leads into fFamilyTypes, which is filled by the constructor and not changed
// afterwards, so it stays good while the dialog lives. Callers must be ready for null.
const sFamilyType* CMEPSettingsDialog_NewSystem::ChosenFamilyType() const {
    const int32_t position = fFamilyTypeMenu.GetSelectedIndex();
    return position >= 0 && size_t(position) < fFamilyTypes.size() ? &fFamilyTypes[size_t(position)]
                                                                   : nullptr;
}

const std::vector<MEP::Electrical::sVoltageDefinition>& CMEPSettingsDialog_NewSystem::ShownVoltages() const {
    // This compares a position, not a number of poles: "2" stands at position 1.
    return fPolesMenu.GetSelectedIndex() >= 1 ? fLineToLine : fLineToGround;
}

void CMEPSettingsDialog_NewSystem::SuggestName() {
    const sFamilyType* type = ChosenFamilyType();
    if (!type)
        return;
    // The record answered stays as given until OK: the suggestion is made on a copy.
    sSystem suggestion = fSystem;
    suggestion.familyType = type->id;
    suggestion.family = type->family;
    // Only the names within the chosen family type go in here, while the check at OK goes through
    // the names of the whole discipline.
    Systems::SuggestName(fDiscipline, suggestion, NamesOfFamilyType(type->id));
    // Replaces whatever the field holds, so choosing another family type also discards a name
    // typed before.
    fNameField.SetText(suggestion.name);
}

void CMEPSettingsDialog_NewSystem::ReloadSystems() {
    fSystemList.DeleteAllRows();
    // Sorted without regard to case: each name is folded once, as CompareNoCase folds it, rather than at
    // every comparison.
    std::vector<std::pair<TXString, TXString>> folded; // folded, as stored
    // A negative id means that there is no family type, and the list then stays empty.
    for (const TXString& name :
         fFamilyTypeId < 0 ? std::vector<TXString>{} : NamesOfFamilyType(fFamilyTypeId))
        folded.emplace_back(TXString(name).MakeLower(), name);
    // Compares character codes, not numbers or a language's alphabet: "SV 10" comes before "SV 2",
    // because "1" is less than "2" at the fourth character.
    std::ranges::sort(folded,
                      [](const auto& a, const auto& b) { return a.first.GetU16() < b.first.GetU16(); });
    for (const auto& [key, name] : folded)
        fSystemList.AddRow(name);
}

void CMEPSettingsDialog_NewSystem::ReloadVoltages(int32_t key) {
    fVoltageMenu.DeleteAllItems();
    for (const MEP::Electrical::sVoltageDefinition& voltage : ShownVoltages()) {
        const int32_t item = fVoltageMenu.AddItem(voltage.name);
        // The key is a definition's index, not its position in the menu. The test for -1 keeps a
        // definition that itself has index -1 from being chosen when none is wanted.
        if (key != -1 && voltage.index == key)
            fVoltageMenu.SelectItem(item);
    }
}

void CMEPSettingsDialog_NewSystem::PD_Events(TControlID controlId, VWDialogEventArgs&) {
    if (controlId == kPolesMenu) {
        // The poles decide which list is shown, so the former choice is dropped and the user picks
        // a voltage again.
        ReloadVoltages(-1);
        return;
    }
    SuggestName();
    // ReloadSystems goes by fFamilyTypeId and not by the pull-down, so the id has to be updated
    // before the reload.
    if (const sFamilyType* type = ChosenFamilyType())
        fFamilyTypeId = type->id;
    ReloadSystems();
}

std::vector<TXString> CMEPSettingsDialog_NewSystem::NamesOfOtherSystems() const {
    std::vector<TXString> names;
    // With id -1 no stored system is left out. Otherwise the edited system's own name is skipped,
    // so that keeping it is not taken for a duplicate.
    for (const VWFC::Definitions::sSystemName& system : fStored)
        if (fSystem.id == -1 || system.id != fSystem.id)
            names.push_back(system.name);
    return names;
}

std::vector<TXString> CMEPSettingsDialog_NewSystem::NamesOfFamilyType(int32_t familyType) const {
    std::vector<TXString> names;
    for (const VWFC::Definitions::sSystemName& system : fStored)
        if (system.familyType == familyType)
            names.push_back(system.name);
    return names;
}

void CMEPSettingsDialog_NewSystem::OnUpdateUI() {
    VWDialog::OnUpdateUI();
    const sFamilyType* type = ChosenFamilyType();
    // OK stays disabled until a family type is chosen, as the record takes its family and family
    // type from it.
    EnableControl(kDefaultButtonID, type != nullptr);
    if (fDiscipline == MEP::kElectrical && !fFamilyTypes.empty())
        fCircuitGroup.Enable(type && type->family == MEP::Electrical::kFamilyPower);
}

void CMEPSettingsDialog_NewSystem::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    TXString name = fNameField.GetText();
    // Done before the check, so the name is compared in the form it will be stored in: "A-1" is
    // refused when another system is called "A_1".
    name.Replace("-", "_");
    const sFamilyType* type = ChosenFamilyType();
    if (RefuseName(*this, name, NamesOfOtherSystems()))
        return;
    // OnUpdateUI already disables OK in this case; the test here keeps the null pointer from being
    // used below.
    if (!type) {
        SetDialogClose(false);
        return;
    }
    // Checked before any member of fSystem is written, so a refused load leaves the record as it
    // was. The check applies to every electrical family type, not just the power family.
    std::optional<double> load;
    if (fDiscipline == MEP::kElectrical) {
        load = VWFC::PluginSupport::CheckedFieldNumber(fLoadField, fLoadLabel.GetText(),
                                                       VWFC::PluginSupport::FieldLimits::kAdditionalLoad);
        if (!load) {
            SetDialogClose(false);
            return;
        }
    }
    fSystem.name = name;
    fSystem.family = type->family;
    fSystem.familyType = type->id;
    if (fDiscipline == MEP::kElectrical) {
        fSystem.neutralWire = fNeutralWireBox.GetState();
        fSystem.groundWire = fGroundWireBox.GetState();
        // Has a value here: the same discipline test led through the check above, which returns
        // when there is none.
        fSystem.additionalLoad = *load;
        const int32_t poles = fPolesMenu.GetSelectedIndex();
        // Turns the position back into a number, position 2 giving 3 poles. No choice counts as
        // one pole, which agrees with ShownVoltages giving line to ground then.
        fSystem.numberOfPoles = poles >= 0 ? uint64_t(poles) + 1 : 1;
        const std::vector<MEP::Electrical::sVoltageDefinition>& voltages = ShownVoltages();
        const int32_t voltage = fVoltageMenu.GetSelectedIndex();
        // Stores the definition's index rather than its position, or -1 without a choice. The
        // position fits ShownVoltages because each change of poles refills the menu from that
        // list.
        fSystem.voltage =
            voltage >= 0 && size_t(voltage) < voltages.size() ? voltages[size_t(voltage)].index : -1;
    }
    if (fShowOpenInSystemEditor)
        fOpenInSystemEditor = fOpenInSystemEditorBox.GetState();
}

} // namespace VWFC::VWUI
