#pragma once
// The system chooser: the user narrows a discipline's systems down by family, then family type, and picks
// one; the systems are listed by number, followed by "-" and an entry that makes a new system of the
// chosen family type through the system editor. A system made there is stored at once (with its circuit
// object, for an electrical family type that draws circuits) and stays when the chooser is cancelled.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "definitions/MEPTypes.h"
#include "definitions/Systems.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_SelectSystem : public VWDialog {
public:
    using sSystem = VWFC::Definitions::sSystem;

    // The system, when valid, is shown chosen with its family and family type.
    CMEPSettingsDialog_SelectSystem(MEP::eDiscipline discipline, const sSystem& system);

    // The chosen system after OK; the preselected one until then.
    const sSystem& Get() const { return fSystem; }

    bool CreateDialogLayout() override;
    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    void OnDefaultButtonEvent() override;
    // The three pull-downs' events.
    virtual void PD_Events(TControlID controlId, VWDialogEventArgs& eventArgs);

    // Lists the family types of the chosen family, then their systems.
    void ReLoadFamilyTypes();
    // Lists the family types of the chosen family alone.
    void ListFamilyTypes();
    // Lists the systems of the chosen family type by number, the current system chosen, then "-" and the
    // new-system entry.
    void ReLoadSystems();

    enum EControl : TControlID {
        kFamilyLabel = 3,
        kFamilyMenu = 4,
        kFamilyTypeLabel = 5,
        kFamilyTypeMenu = 6,
        kSystemLabel = 7,
        kSystemMenu = 8,
    };

private:
    // The family type the pull-down shows; null when none is chosen.
    const VWFC::Definitions::sFamilyType* ChosenFamilyType() const;
    // The system the pull-down shows; null for "-", the new-system entry or none.
    const sSystem* ChosenSystem() const;
    // Runs the system editor for a new system of the chosen family type and stores what it gives.
    void CreateSystem();

    MEP::eDiscipline fDiscipline;
    sSystem fSystem;
    std::vector<VWFC::Definitions::sFamily> fFamilies;
    std::vector<VWFC::Definitions::sFamilyType> fFamilyTypes; // of the chosen family
    VWFC::Definitions::TSystems fSystems;                     // of the chosen family type, by number

    VWStaticTextCtrl fFamilyLabel{kFamilyLabel};
    VWPullDownMenuCtrl fFamilyMenu{kFamilyMenu};
    VWStaticTextCtrl fFamilyTypeLabel{kFamilyTypeLabel};
    VWPullDownMenuCtrl fFamilyTypeMenu{kFamilyTypeMenu};
    VWStaticTextCtrl fSystemLabel{kSystemLabel};
    VWPullDownMenuCtrl fSystemMenu{kSystemMenu};
};

} // namespace VWFC::VWUI
