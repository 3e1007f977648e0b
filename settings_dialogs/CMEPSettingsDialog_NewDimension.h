#pragma once
// The size editor: one size row of a material (article, nominal size, outer size, inner size, wall thickness,
// maximum length). Changing the outer size or the thickness sets the inner size, changing the inner size sets
// the thickness; the outer size is never derived. OK refuses a size without a nominal size, with a nominal
// size another size of the material has (letter case ignored), without an outer size or with a wall that
// leaves no bore (an inner size not above 0 or above the outer size) and stays open; the texts of an accepted
// size lose their line ends and ";" so that the material file can hold them. The four use flags are not shown
// and come back as they were loaded. The editor writes nothing: its opener stores what GetDimension answers.
//
// Calling order: construct, SetDimension, SetMaterialSizes, RunDialogLayout; after OK (1) GetDimension.

#include "definitions/MEPMaterial.h"
#include "frame/VWRightStaticTextCtrl.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"

#include <span>

#include <utility>
#include <vector>

namespace VWFC::VWUI {

class CMEPSettingsDialog_NewDimension : public VWDialog {
public:
    // The default size: empty texts, zero lengths, every flag set.
    CMEPSettingsDialog_NewDimension();

    // The size to edit, its flags included.
    void SetDimension(const sMEPSize& size) { fSize = fEdited = size; }
    // The material's sizes, whose nominal sizes the size may not take but that of `edited`, the size being
    // edited among them (null for a new size): a material lists each nominal size once. They are read at OK,
    // so they must outlive the dialog. None by default.
    void SetMaterialSizes(std::span<const sMEPSize> sizes, const sMEPSize* edited) {
        fMaterialSizes = sizes;
        fEditedRow = edited;
    }
    // The size as accepted at OK, with the flags it was loaded with; the loaded size until then.
    const sMEPSize& GetDimension() const { return fSize; }

    bool CreateDialogLayout() override;
    // Binds the six fields to the size being edited.
    void OnDDXInitialize() override;
    void OnDefaultButtonEvent() override;
    // A change of the outer size, inner size or thickness that carries a non-zero event value derives the
    // dependent value and shows all values again; any other event changes nothing.
    virtual void ER_Events(TControlID controlId, VWDialogEventArgs& eventArgs);

    enum EControl : TControlID {
        kArticleLabel = 3,
        kArticleField = 4,
        kNominalLabel = 5,
        kNominalField = 6,
        kOuterLabel = 7,
        kOuterField = 8,
        kInnerLabel = 9,
        kInnerField = 10,
        kThicknessLabel = 11,
        kThicknessField = 12,
        kMaxLengthLabel = 13,
        kMaxLengthField = 14,
    };

private:
    // The first failed check's alert key; none when the size may be stored.
    const char* Refusal() const;

    sMEPSize fSize;   // answered
    sMEPSize fEdited; // bound to the fields; becomes the answer at an accepted OK
    std::span<const sMEPSize> fMaterialSizes;
    const sMEPSize* fEditedRow = nullptr;

    VWRightStaticTextCtrl fArticleLabel{kArticleLabel};
    VWEditTextCtrl fArticleField{kArticleField};
    VWRightStaticTextCtrl fNominalLabel{kNominalLabel};
    VWEditTextCtrl fNominalField{kNominalField};
    VWRightStaticTextCtrl fOuterLabel{kOuterLabel};
    VWEditRealCtrl fOuterField{kOuterField};
    VWRightStaticTextCtrl fInnerLabel{kInnerLabel};
    VWEditRealCtrl fInnerField{kInnerField};
    VWRightStaticTextCtrl fThicknessLabel{kThicknessLabel};
    VWEditRealCtrl fThicknessField{kThicknessField};
    VWRightStaticTextCtrl fMaxLengthLabel{kMaxLengthLabel};
    VWEditRealCtrl fMaxLengthField{kMaxLengthField};
};

} // namespace VWFC::VWUI
