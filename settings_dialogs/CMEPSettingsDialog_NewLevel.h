#pragma once
// The reference level editor: names a new level or edits a copy of a stored one, with its height shown and
// typed in the document's length unit. Any name but the empty one is taken (names need not be unique) and
// any height, zero and negative ones included. The editor writes nothing: its opener stores what Get
// answers, a new level through CustomLevel::Add (which numbers it), an edited one through CustomLevel::Edit.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "definitions/CustomLevel.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewLevel : public VWDialog {
public:
    using sReferenceLevel = VWFC::Definitions::sReferenceLevel;

    // Edits a copy of the level; a new one comes with id -1.
    explicit CMEPSettingsDialog_NewLevel(const sReferenceLevel& level);

    // The level as confirmed: its id as given, the typed name and height (mm). The given level until OK.
    const sReferenceLevel& Get() const { return fLevel; }

    bool CreateDialogLayout() override;
    // Refuses an empty name with an alert, the dialog staying open; otherwise takes the name and height.
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID { kNameLabel = 3, kNameField = 4, kHeightLabel = 5, kHeightField = 6 };

private:
    sReferenceLevel fLevel;

    VWStaticTextCtrl fNameLabel{kNameLabel};
    VWEditTextCtrl fNameField{kNameField};
    VWStaticTextCtrl fHeightLabel{kHeightLabel};
    VWEditRealCtrl fHeightField{kHeightField};
};

} // namespace VWFC::VWUI
