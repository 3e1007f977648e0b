#pragma once
// The reference level editor: names a new level or edits a copy of a stored one, with its height shown and
// typed in the document's length unit. Objects offer and show their level by name, so a name that is blank,
// holds a control character or is another level's is refused; any height is taken, zero and negative ones
// included. The editor writes nothing: its opener stores what Get answers, a new level through
// CustomLevel::Add (which numbers it), an edited one through CustomLevel::Edit.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "definitions/CustomLevel.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewLevel : public VWDialog {
public:
    using sReferenceLevel = VWFC::Definitions::sReferenceLevel;

    // Edits a copy of the level; a new one comes with id -1. `levels` are the drawing's levels, the edited
    // one among them or not: the names of the others are taken.
    explicit CMEPSettingsDialog_NewLevel(const sReferenceLevel& level,
                                         const std::vector<sReferenceLevel>& levels = {});

    // The level as confirmed: its id as given, the typed name and height (mm). The given level until OK.
    const sReferenceLevel& Get() const { return fLevel; }

    bool CreateDialogLayout() override;
    // Refuses a name that is blank, holds a control character or is taken, and a height beyond the levels'
    // limits, with an alert, the dialog staying open; otherwise takes the name and height.
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID { kNameLabel = 3, kNameField = 4, kHeightLabel = 5, kHeightField = 6 };

private:
    sReferenceLevel fLevel;
    std::vector<TXString> fTakenNames;

    VWStaticTextCtrl fNameLabel{kNameLabel};
    VWEditTextCtrl fNameField{kNameField};
    VWStaticTextCtrl fHeightLabel{kHeightLabel};
    VWEditRealCtrl fHeightField{kHeightField};
};

} // namespace VWFC::VWUI
