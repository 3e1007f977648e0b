#pragma once
// The fluid editor: names a new piping fluid or renames a copy of a stored one. A new fluid may start from
// an existing fluid of the drawing: ticking the check box and choosing that fluid makes the result a copy of
// it (its id and temperature rows) under the typed name. Any name but the empty one is taken (names need not
// be unique). The editor writes nothing: its opener stores what Get answers, a new fluid through Fluids::Add
// (which numbers it and its copied rows anew, leaving the source untouched), an edited one through
// Fluids::Edit.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "definitions/Fluids.h"
#include "host/VWButtonCtrls.h"
#include "host/VWChoiceCtrls.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewFluid : public VWDialog {
public:
    using sFluid = VWFC::Definitions::sFluid;

    // Edits a copy of the fluid when its id is not -1; any fluid of id -1 opens as a new, empty one.
    explicit CMEPSettingsDialog_NewFluid(const sFluid& fluid);

    // The fluid as confirmed: id, typed name and rows. The given fluid (or an empty new one) until OK.
    const sFluid& Get() const { return fFluid; }

    bool CreateDialogLayout() override;
    // Editing hides the choice of an existing fluid; a new fluid is offered every fluid of the drawing.
    void OnSetUpEvent() override;
    void OnUpdateUI() override;
    // Refuses an empty name with an alert, the dialog staying open; otherwise takes the chosen fluid's copy
    // (for a new fluid with the box ticked) and the typed name.
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID { kNameLabel = 3, kNameField = 4, kExistingBox = 5, kExistingMenu = 6 };

private:
    bool IsNew() const { return fFluid.id == -1; }

    sFluid fFluid;
    std::vector<sFluid> fExisting; // the pull-down's order; filled for a new fluid only

    VWStaticTextCtrl fNameLabel{kNameLabel};
    VWEditTextCtrl fNameField{kNameField};
    VWCheckButtonCtrl fExistingBox{kExistingBox};
    VWPullDownMenuCtrl fExistingMenu{kExistingMenu};
};

} // namespace VWFC::VWUI
