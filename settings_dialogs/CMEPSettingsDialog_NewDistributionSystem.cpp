/*
 * Edits a copy of a distribution system through a name field and five pull-downs whose contents
 * depend on each other. The chosen phase decides the wire counts, the configurations and which of
 * the two voltages is the dependent one; the wire count then decides whether that voltage applies.
 * Setup and the change handler therefore work in the order phase, wire count, dependent voltage.
 * Choices are kept only as pull-down positions until OK translates them back into phase, count and
 * voltage indexes.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewDistributionSystem.h"

#include "definitions/ElectricalNames.h"
#include "definitions/TableText.h"
#include "frame/DialogLayoutSteps.h"

#include "host/TXResStr.h"

namespace VWFC::VWUI {

using namespace MEP::Electrical;
using VWFC::Definitions::TableText::FittedField;

namespace {

// The order here is the order of the phase pull-down, and ChosenPhase uses the selected position
// as an index into this array.
constexpr ePhase kPhases[] = {kPhaseSingle, kPhaseThree};
// Wye must stay at position 0 and delta at 1, as the OK handler reads position 1 as delta.
constexpr ePhaseConfiguration kConfigurations[] = {kPhaseConfigurationWye, kPhaseConfigurationDelta};
// Single-phase systems are stored with this configuration.
constexpr auto kSinglePhaseConfiguration = ePhaseConfiguration(-1);
// "None" comes first in both voltage pull-downs, so definition i stands at position i + 1.
constexpr int32_t kNoneChoice = 0;
// A position in the wire pull-down: single phase lists 2 and 3, three phase 3 and 4, with the
// higher count second.
constexpr int32_t kHigherWireCount = 1;

// The lower of the two wire counts of the phase; the higher one is one more.
int32_t LowerWireCount(ePhase phase) {
    return phase == kPhaseThree ? 3 : 2;
}

TXString VoltageLabel(const char* key) {
    return MarkedLabel(TXResStr("MEPSettings", key), TXResStr("Units", "Volt_unitMark"));
}

} // namespace

// The definitions are copied, so the pull-down positions keep matching fVoltages while the dialog
// is open.
CMEPSettingsDialog_NewDistributionSystem::CMEPSettingsDialog_NewDistributionSystem(
    const sDistributionSystem& system, const std::vector<sVoltageDefinition>& voltages)
    : fSystem(system), fVoltages(voltages) {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewDistributionSystem");
}

bool CMEPSettingsDialog_NewDistributionSystem::CreateDialogLayout() {
    if (!CreateEditorDialog(*this, TXResStr("MEPSettings", "DistributionSystem"), false))
        return false;
    if (!fNameLabel.CreateControl(this, TXResStr("Global", "param_Name"), kEditorFieldWidth) ||
        !fNameField.CreateControl(this, fSystem.name, kEditorFieldWidth) ||
        !fPhaseLabel.CreateControl(this, TXResStr("MEPSettings", "Phase"), kEditorFieldWidth) ||
        !fPhaseMenu.CreateControl(this, kEditorFieldWidth) ||
        !fConfigurationLabel.CreateControl(this, TXResStr("MEPSettings", "PhaseConfiguration"),
                                           kEditorFieldWidth) ||
        !fConfigurationMenu.CreateControl(this, kEditorFieldWidth) ||
        !fWiresLabel.CreateControl(this, TXResStr("MEPSettings", "NumWires"), kEditorFieldWidth) ||
        !fWiresMenu.CreateControl(this, kEditorFieldWidth) ||
        !fLineToLineLabel.CreateControl(this, VoltageLabel("LtoLVoltage"), kEditorFieldWidth) ||
        !fLineToLineMenu.CreateControl(this, kEditorFieldWidth) ||
        !fLineToGroundLabel.CreateControl(this, VoltageLabel("LToGVoltage"), kEditorFieldWidth) ||
        !fLineToGroundMenu.CreateControl(this, kEditorFieldWidth) ||
        !PlaceLabelledFields(*this, {{&fNameLabel, &fNameField},
                                     {&fPhaseLabel, &fPhaseMenu},
                                     {&fConfigurationLabel, &fConfigurationMenu},
                                     {&fWiresLabel, &fWiresMenu},
                                     {&fLineToLineLabel, &fLineToLineMenu},
                                     {&fLineToGroundLabel, &fLineToGroundMenu}}))
        return false;
    // The configuration and the voltages need no handler, because nothing else depends on them and
    // they are read at OK.
    for (const TControlID menu : {kPhaseMenu, kWiresMenu})
        AddEventHandler(menu, [this](TControlID id, VWDialogEventArgs& args) { PD_Events(id, args); });
    return true;
}

// The order matters: the phase must be chosen before the wire counts and configurations can be
// filled, and the dependent voltage can be judged only once the wire count is chosen.
void CMEPSettingsDialog_NewDistributionSystem::OnSetUpEvent() {
    for (VWPullDownMenuCtrl* menu : {&fLineToLineMenu, &fLineToGroundMenu}) {
        menu->AddItem(TXResStr("Global", "choice_None"));
        for (const sVoltageDefinition& voltage : fVoltages)
            menu->AddItem(voltage.name);
    }
    for (const ePhase phase : kPhases) {
        const int32_t position = fPhaseMenu.AddItem(GetPhaseName(phase));
        if (phase == fSystem.phase)
            fPhaseMenu.SelectItem(position);
    }
    LoadWireCounts();
    LoadConfigurations();
    // LoadWireCounts has already chosen the lower count, so only the higher one needs selecting. A
    // single-phase system given with 4 wires matches neither 2 nor 3; it opens at 2 and is
    // confirmed with 2.
    const auto phase = ChosenPhase();
    if (phase && fSystem.numWires == LowerWireCount(*phase) + 1)
        fWiresMenu.SelectItem(kHigherWireCount);
    fLineToLineMenu.SelectItem(VoltagePosition(fSystem.lineToLine));
    fLineToGroundMenu.SelectItem(VoltagePosition(fSystem.lineToGround));
    // Runs after both voltages are selected, since it may have to undo one. A single-phase system
    // with 2 wires that carries a line-to-line voltage opens with "None" there, and OK stores -1.
    ClearDependentVoltage();
    VWDialog::OnSetUpEvent();
}

void CMEPSettingsDialog_NewDistributionSystem::LoadConfigurations() {
    fConfigurationMenu.DeleteAllItems();
    const auto phase = ChosenPhase();
    if (!phase)
        return;
    if (*phase == kPhaseSingle) {
        fConfigurationMenu.SelectItem(
            fConfigurationMenu.AddItem(GetPhaseConfigurationName(kPhaseConfigurationNone)));
        return;
    }
    // The preselection comes from fSystem, which holds the given configuration until OK. If delta
    // was given and the user picks wye, switches to single phase and back, delta is chosen again.
    int32_t chosen = 0;
    for (const ePhaseConfiguration configuration : kConfigurations) {
        const int32_t position = fConfigurationMenu.AddItem(GetPhaseConfigurationName(configuration));
        if (configuration == fSystem.phaseConfiguration)
            chosen = position;
    }
    fConfigurationMenu.SelectItem(chosen);
}

// A new phase falls back to its lower wire count first, so its dependent voltage is then always
// cleared. Going from single phase to three phase selects 3 wires and sets line to ground to
// "None", while line to line keeps its choice.
void CMEPSettingsDialog_NewDistributionSystem::PD_Events(TControlID controlId, VWDialogEventArgs&) {
    if (controlId == kPhaseMenu) {
        LoadWireCounts();
        LoadConfigurations();
    }
    ClearDependentVoltage();
}

void CMEPSettingsDialog_NewDistributionSystem::OnUpdateUI() {
    // Both are enabled first because the dependent one changes with the phase; otherwise the
    // pull-down disabled for the previous phase would stay disabled.
    fLineToLineMenu.Enable(true);
    fLineToGroundMenu.Enable(true);
    if (VWPullDownMenuCtrl* dependent = DependentVoltage())
        dependent->Enable(HigherWireCountChosen());
    VWDialog::OnUpdateUI();
}

void CMEPSettingsDialog_NewDistributionSystem::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    const TXString name = fNameField.GetText();
    if (RefuseWithoutName(*this, name.IsEmpty()))
        return;
    fSystem.name = FittedField(name);
    // A dependent voltage that does not apply already shows "None" and so is stored as -1.
    fSystem.lineToLine = ChosenVoltage(fLineToLineMenu);
    fSystem.lineToGround = ChosenVoltage(fLineToGroundMenu);
    const auto phase = ChosenPhase();
    if (!phase)
        return;
    fSystem.phase = *phase;
    fSystem.numWires = LowerWireCount(*phase) + (HigherWireCountChosen() ? 1 : 0);
    // A three-phase system always has wye or delta chosen (LoadConfigurations).
    const bool delta = fConfigurationMenu.GetSelectedIndex() == 1;
    fSystem.phaseConfiguration =
        *phase == kPhaseSingle ? kSinglePhaseConfiguration : kConfigurations[delta ? 1 : 0];
}

std::optional<ePhase> CMEPSettingsDialog_NewDistributionSystem::ChosenPhase() const {
    // A negative position means that nothing is chosen, as when the given phase is neither of the
    // two in kPhases.
    const int32_t position = fPhaseMenu.GetSelectedIndex();
    if (position < 0)
        return std::nullopt;
    return kPhases[position];
}

bool CMEPSettingsDialog_NewDistributionSystem::HigherWireCountChosen() const {
    return fWiresMenu.GetSelectedIndex() == kHigherWireCount;
}

// OnUpdateUI and ClearDependentVoltage both ask here, so the pull-down that is disabled is also
// the one that was cleared.
VWPullDownMenuCtrl* CMEPSettingsDialog_NewDistributionSystem::DependentVoltage() {
    const auto phase = ChosenPhase();
    if (!phase)
        return nullptr;
    return *phase == kPhaseSingle ? &fLineToLineMenu : &fLineToGroundMenu;
}

void CMEPSettingsDialog_NewDistributionSystem::LoadWireCounts() {
    fWiresMenu.DeleteAllItems();
    const auto phase = ChosenPhase();
    if (!phase)
        return;
    const int32_t lower = LowerWireCount(*phase);
    fWiresMenu.AddItem(TXString::ToStringInt(lower));
    fWiresMenu.AddItem(TXString::ToStringInt(lower + 1));
    // A refilled count shows the lower one rather than none, so that the count read at OK is one of the
    // phase's.
    fWiresMenu.SelectItem(0);
}

// Only resets to "None"; returning to the higher count does not bring the earlier voltage back.
void CMEPSettingsDialog_NewDistributionSystem::ClearDependentVoltage() {
    VWPullDownMenuCtrl* dependent = DependentVoltage();
    if (dependent && !HigherWireCountChosen())
        dependent->SelectItem(kNoneChoice);
}

// Turns a stored index into a position: if the second definition carries index 7, then 7 gives
// position 2.
int32_t CMEPSettingsDialog_NewDistributionSystem::VoltagePosition(int32_t index) const {
    for (size_t i = 0; i < fVoltages.size(); ++i)
        if (fVoltages[i].index == index)
            return int32_t(i) + 1;
    return kNoneChoice;
}

// The reverse of VoltagePosition: position 2 reads fVoltages[1] and answers that definition's
// index, not the position.
int32_t CMEPSettingsDialog_NewDistributionSystem::ChosenVoltage(const VWPullDownMenuCtrl& menu) const {
    const int32_t position = menu.GetSelectedIndex();
    if (position <= kNoneChoice || size_t(position) > fVoltages.size())
        return -1;
    return fVoltages[size_t(position) - 1].index;
}

} // namespace VWFC::VWUI
