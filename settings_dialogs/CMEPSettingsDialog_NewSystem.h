#pragma once
// The system editor: enters a new system of a discipline, or edits a copy of a given one. The user picks
// the family type (fixed for a system that has a name) and names the system; a new system is offered a
// name from the family type's abbreviation ("SV 1", "SV 2" when "SV 1" is taken), and every "-" of a name
// becomes "_". An electrical circuit also gets its additional load, voltage, number of poles and neutral
// and ground wires, which count only for the power family. The existing systems of the chosen family type
// are listed by name. A name that is blank, holds a control character or is another system's of the
// discipline is refused with an alert and the editor stays open. Made with the flag set, a check box
// ("OpenInSystemEditor" of "MEPSettings") asks whether the discipline's system tool should follow. The
// editor writes nothing: its opener stores what Get answers.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get and GetOpenInSystemEditor.

#include "definitions/FamilyTypes.h"
#include "definitions/MEPTypes.h"
#include "definitions/Systems.h"
#include "definitions/VoltageDefinition.h"
#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWListBrowserCtrl.h"
#include "host/VWTextCtrls.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewSystem : public VWDialog {
public:
    using sSystem = VWFC::Definitions::sSystem;

    // Edits a copy of the system, its family type chosen.
    CMEPSettingsDialog_NewSystem(MEP::eDiscipline discipline, const sSystem& system);
    // A new system, of the active system's family type when that system is valid, else of the first;
    // `offerSystemEditor` shows the check box that asks for the system tool.
    CMEPSettingsDialog_NewSystem(MEP::eDiscipline discipline, bool offerSystemEditor);
    // A new system of the family type with that id.
    CMEPSettingsDialog_NewSystem(MEP::eDiscipline discipline, int familyTypeId);

    // The system as entered at OK; the given one (or a new system's defaults) until then.
    const sSystem& Get() const { return fSystem; }
    // The check box's state at OK; false without the check box.
    bool GetOpenInSystemEditor() const { return fOpenInSystemEditor; }

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;
    // The family-type and pole pull-downs' events.
    virtual void PD_Events(TControlID controlId, VWDialogEventArgs& eventArgs);
    // Fills the voltage pull-down with the list for the chosen number of poles and chooses the definition
    // of that index (none for -1).
    virtual void ReloadVoltages(int32_t key);

    // Shows a name made from the chosen family type; nothing without a chosen type.
    void SuggestName();
    // Lists the systems of the current family type by name.
    void ReloadSystems();

    enum EControl : TControlID {
        kFamilyTypeLabel = 3,
        kFamilyTypeMenu = 4,
        kNameLabel = 5,
        kNameField = 6,
        kOpenInSystemEditorBox = 7,
        kCircuitGroup = 8,
        kLoadLabel = 9,
        kLoadField = 10,
        kSystemGroup = 11,
        kPolesLabel = 12,
        kPolesMenu = 13,
        kVoltageLabel = 14,
        kVoltageMenu = 15,
        kNeutralWireBox = 16,
        kGroundWireBox = 17,
        kSystemList = 18,
    };

private:
    CMEPSettingsDialog_NewSystem(MEP::eDiscipline discipline, const sSystem& system, int familyTypeId,
                                 bool preselectById, bool offerSystemEditor);
    bool LayOutCircuitGroup();
    void SetUpCircuit(const sSystem& active);
    // The family type the pull-down shows; null when none is chosen.
    const VWFC::Definitions::sFamilyType* ChosenFamilyType() const;
    // The names of the discipline's stored systems but the edited one: every system of the drawing, of
    // whatever family type, is chosen and listed by its name, so no two may share one.
    std::vector<TXString> NamesOfOtherSystems() const;
    // The names of the stored systems of the family type, in stored order.
    std::vector<TXString> NamesOfFamilyType(int32_t familyType) const;
    // The voltage definitions the voltage pull-down lists: line to ground for one pole (or none chosen),
    // line to line for two or three.
    const std::vector<MEP::Electrical::sVoltageDefinition>& ShownVoltages() const;

    MEP::eDiscipline fDiscipline;
    sSystem fSystem;
    std::vector<VWFC::Definitions::sFamilyType> fFamilyTypes; // the pull-down's order
    int32_t fFamilyTypeId;                                    // whose systems are listed
    bool fPreselectById;
    bool fShowOpenInSystemEditor;
    bool fOpenInSystemEditor = false;
    // The discipline's stored systems, read once at set-up: the dialog stores nothing while it runs, and
    // the suggestion, the list and the check at OK each look at every one of them.
    std::vector<VWFC::Definitions::sSystemName> fStored;
    std::vector<MEP::Electrical::sVoltageDefinition> fLineToGround;
    std::vector<MEP::Electrical::sVoltageDefinition> fLineToLine;

    VWGroupBoxCtrl fSystemGroup{kSystemGroup};
    VWStaticTextCtrl fFamilyTypeLabel{kFamilyTypeLabel};
    VWPullDownMenuCtrl fFamilyTypeMenu{kFamilyTypeMenu};
    VWStaticTextCtrl fNameLabel{kNameLabel};
    VWEditTextCtrl fNameField{kNameField};
    VWGroupBoxCtrl fCircuitGroup{kCircuitGroup};
    VWStaticTextCtrl fLoadLabel{kLoadLabel};
    VWEditRealCtrl fLoadField{kLoadField};
    VWStaticTextCtrl fVoltageLabel{kVoltageLabel};
    VWPullDownMenuCtrl fVoltageMenu{kVoltageMenu};
    VWStaticTextCtrl fPolesLabel{kPolesLabel};
    VWPullDownMenuCtrl fPolesMenu{kPolesMenu};
    VWCheckButtonCtrl fNeutralWireBox{kNeutralWireBox};
    VWCheckButtonCtrl fGroundWireBox{kGroundWireBox};
    VWCheckButtonCtrl fOpenInSystemEditorBox{kOpenInSystemEditorBox};
    VWListBrowserCtrl fSystemList{kSystemList};
};

} // namespace VWFC::VWUI
