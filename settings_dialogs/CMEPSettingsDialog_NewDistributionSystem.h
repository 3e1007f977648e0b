#pragma once
// The editor of one distribution system: its name, phase, phase configuration, number of wires and the
// voltage definitions it uses line to line and line to ground, chosen among the given definitions in their
// order after "None". The configuration and the wire counts follow the phase: a single-phase system has no
// configuration and 2 or 3 wires, a three-phase one is wye or delta with 3 or 4 wires. One voltage depends
// on the wire count, line to line for single phase and line to ground for three phase: it applies only with
// the higher count of the phase, and shows "None", disabled, otherwise.
//
// An empty name is refused with an alert, the dialog staying open; any other is taken, made fit for the
// table file (each line end one blank, each ";" a ","). A voltage index that no given definition carries
// opens as "None" and is confirmed as -1 unless another is chosen. The index is never changed: a new
// system keeps -1 until its table is written. The editor writes nothing: its opener keeps what Get
// answers in its list.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "definitions/DistributionSystem.h"
#include "definitions/VoltageDefinition.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

#include <optional>
#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewDistributionSystem : public VWDialog {
public:
    using sDistributionSystem = MEP::Electrical::sDistributionSystem;
    using sVoltageDefinition = MEP::Electrical::sVoltageDefinition;

    // Edits a copy of the system; the voltage definitions are the ones it may refer to.
    CMEPSettingsDialog_NewDistributionSystem(const sDistributionSystem& system,
                                             const std::vector<sVoltageDefinition>& voltages);

    // The system as confirmed: a single-phase system with configuration -1. The given one until OK.
    sDistributionSystem Get() const { return fSystem; }

    // Refills the configuration pull-down for the chosen phase: "None" for single phase; wye and delta for
    // three phase, with the system's configuration chosen as it was given (wye when it was neither);
    // nothing while no phase is chosen.
    void LoadConfigurations();

    bool CreateDialogLayout() override;
    // Fills the pull-downs and chooses what the system holds: its phase (none for a phase other than the
    // two), its wire count (the lower one when the count is not one of the phase) and its voltages.
    void OnSetUpEvent() override;
    // Enables the dependent voltage only while the higher wire count is chosen.
    void OnUpdateUI() override;
    // Refuses an empty name; otherwise takes every field. While no phase is chosen the phase, the wire count
    // and the configuration stay as given.
    void OnDefaultButtonEvent() override;
    // A change of phase refills the wire counts (the lower one chosen) and the configurations; a change of
    // phase or of wire count sets the dependent voltage to "None" unless the higher count is chosen.
    virtual void PD_Events(TControlID controlId, VWDialogEventArgs& eventArgs);

    enum EControl : TControlID {
        kNameLabel = 3,
        kNameField = 4,
        kPhaseLabel = 5,
        kPhaseMenu = 6,
        kConfigurationLabel = 7,
        kConfigurationMenu = 8,
        kWiresLabel = 9,
        kWiresMenu = 10,
        kLineToLineLabel = 11,
        kLineToLineMenu = 12,
        kLineToGroundLabel = 13,
        kLineToGroundMenu = 14,
    };

private:
    std::optional<MEP::Electrical::ePhase> ChosenPhase() const;
    bool HigherWireCountChosen() const;
    // The voltage pull-down that depends on the wire count of the chosen phase; null while none is chosen.
    VWPullDownMenuCtrl* DependentVoltage();
    void LoadWireCounts();
    void ClearDependentVoltage();
    // The pull-down position of the first definition of that index, 0 ("None") when none carries it.
    int32_t VoltagePosition(int32_t index) const;
    // The index of the definition chosen in the pull-down; -1 for "None" or no choice.
    int32_t ChosenVoltage(const VWPullDownMenuCtrl& menu) const;

    sDistributionSystem fSystem;
    std::vector<sVoltageDefinition> fVoltages; // the voltage pull-downs' order, after "None"

    VWStaticTextCtrl fNameLabel{kNameLabel};
    VWEditTextCtrl fNameField{kNameField};
    VWStaticTextCtrl fPhaseLabel{kPhaseLabel};
    VWPullDownMenuCtrl fPhaseMenu{kPhaseMenu};
    VWStaticTextCtrl fConfigurationLabel{kConfigurationLabel};
    VWPullDownMenuCtrl fConfigurationMenu{kConfigurationMenu};
    VWStaticTextCtrl fWiresLabel{kWiresLabel};
    VWPullDownMenuCtrl fWiresMenu{kWiresMenu};
    VWStaticTextCtrl fLineToLineLabel{kLineToLineLabel};
    VWPullDownMenuCtrl fLineToLineMenu{kLineToLineMenu};
    VWStaticTextCtrl fLineToGroundLabel{kLineToGroundLabel};
    VWPullDownMenuCtrl fLineToGroundMenu{kLineToGroundMenu};
};

} // namespace VWFC::VWUI
