#pragma once
// The material editor: a material's name and roughness. OK refuses, telling why, a name that cannot also be
// its material file's (blank, holding a control character or a character no file name holds, beginning with
// ".", kept for a device or too long) and a roughness outside its limits, and stays open. The sizes
// are neither shown nor changed. Whether another material has the name is the opener's matter; the editor
// writes nothing: its opener stores what Get answers.
//
// Calling order: construct, RunDialogLayout; after OK (1) Get.

#include "definitions/MEPMaterial.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewMaterial : public VWDialog {
public:
    explicit CMEPSettingsDialog_NewMaterial(const sMEPMaterial& material);

    // The material as accepted at OK, with the sizes it was made with; the given material until then.
    const sMEPMaterial& Get() const { return fMaterial; }

    bool CreateDialogLayout() override;
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID {
        kNameLabel = 3,
        kNameField = 4,
        kRoughnessLabel = 5,
        kRoughnessField = 6,
    };

private:
    sMEPMaterial fMaterial;

    VWStaticTextCtrl fNameLabel{kNameLabel};
    VWEditTextCtrl fNameField{kNameField};
    VWStaticTextCtrl fRoughnessLabel{kRoughnessLabel};
    VWEditRealCtrl fRoughnessField{kRoughnessField};
};

} // namespace VWFC::VWUI
