/*
 * Edits one size row of a material in six bound fields and keeps the dependent measures in step
 * while the user types. The fields work on fEdited; fSize, which GetDimension answers, changes
 * only when OK accepts the row. Refusal checks the row in itself and against the other sizes of
 * the material, and the OK handler then checks the outer size and the maximum length against the
 * record limits.
 */
#include "settings_dialogs/CMEPSettingsDialog_NewDimension.h"

#include "definitions/TableText.h"
#include "frame/DialogLayoutSteps.h"
#include "frame/RecordFieldLimits.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "settings_dialogs/SettingsPageSteps.h"

#include <algorithm>

namespace VWFC::VWUI {

CMEPSettingsDialog_NewDimension::CMEPSettingsDialog_NewDimension() {
    SetSavedSettingsTag("Zeruzid/MEPSettings", "NewDimension");
}

bool CMEPSettingsDialog_NewDimension::CreateDialogLayout() {
    // One entry per row, top to bottom. The fields are held as plain VWControl references because
    // text and number fields are mixed, so they are created separately before the loop that places
    // them.
    const struct {
        VWRightStaticTextCtrl& label;
        const char* labelKey;
        VWControl& field;
        const char* helpKey;
    } rows[] = {
        {fArticleLabel, "dimensionDialog_ST_Article", fArticleField, "dimensionDialog_ET_Article_Help"},
        {fNominalLabel, "dimensionDialog_ST_NominalDiameter", fNominalField,
         "dimensionDialog_ET_NominalDiameter_Help"},
        {fOuterLabel, "dimensionDialog_ST_OuterDiameter", fOuterField,
         "dimensionDialog_ER_OuterDiameter_Help"},
        {fInnerLabel, "dimensionDialog_ST_InnerDiameter", fInnerField,
         "dimensionDialog_ER_InnerDiameter_Help"},
        {fThicknessLabel, "dimensionDialog_ST_Thickness", fThicknessField,
         "dimensionDialog_ER_Thickness_Help"},
        {fMaxLengthLabel, "dimensionDialog_ST_MaxLength", fMaxLengthField,
         "dimensionDialog_ER_MaxLength_Help"},
    };
    if (!CreateEditorDialog(*this, SettingsText("dimensiondialog_Title"), false) ||
        !fArticleField.CreateControl(this, "", kEditorFieldWidth) ||
        !fNominalField.CreateControl(this, "", kEditorFieldWidth))
        return false;
    // The 0 and the empty texts are only placeholders; the bindings made in OnDDXInitialize tie
    // the fields to fEdited.
    for (VWEditRealCtrl* length : {&fOuterField, &fInnerField, &fThicknessField, &fMaxLengthField})
        if (!length->CreateControl(this, 0, kEditorFieldWidth, kEditControlDimension))
            return false;
    // Stays null for the first row, which opens the group; each later label goes below the one
    // before it.
    VWControl* above = nullptr;
    for (const auto& row : rows) {
        if (!row.label.CreateControl(this, SettingsText(row.labelKey), kEditorFieldWidth) ||
            !(above ? AddBelowControl(above, &row.label) : AddFirstGroupControl(&row.label)) ||
            !AddRightControl(&row.label, &row.field))
            return false;
        row.field.SetHelpText(SettingsText(row.helpKey));
        above = &row.label;
    }
    // The maximum length gets no handler, since no other measure depends on it.
    for (const TControlID id : {kOuterField, kInnerField, kThicknessField})
        AddEventHandler(id,
                        [this](TControlID control, VWDialogEventArgs& args) { ER_Events(control, args); });
    return true;
}

void CMEPSettingsDialog_NewDimension::OnDDXInitialize() {
    AddDDX_EditText(kArticleField, &fEdited.article);
    AddDDX_EditText(kNominalField, &fEdited.nominal);
    AddDDX_EditReal(kOuterField, &fEdited.outer, kEditControlDimension);
    AddDDX_EditReal(kInnerField, &fEdited.inner, kEditControlDimension);
    AddDDX_EditReal(kThicknessField, &fEdited.thickness, kEditControlDimension);
    AddDDX_EditReal(kMaxLengthField, &fEdited.maxLength, kEditControlDimension);
}

// The derivation works on fEdited, not on the controls, so the bound values have to be shown again
// afterwards. Typing an outer size or a thickness overwrites the inner size, and typing an inner
// size overwrites the thickness.
void CMEPSettingsDialog_NewDimension::ER_Events(TControlID controlId, VWDialogEventArgs& eventArgs) {
    if (eventArgs.GetEventData() == 0)
        return;
    switch (controlId) {
    case kOuterField:
    case kThicknessField:
        fEdited.DeriveInner();
        break;
    case kInnerField:
        fEdited.DeriveThickness();
        break;
    default:
        return;
    }
    PushBoundValues();
}

const char* CMEPSettingsDialog_NewDimension::Refusal() const {
    if (fEdited.nominal.IsEmpty())
        return "dimensionDialog_Alert_NominalDiameter";
    // The comparison uses the text as it would be stored: a typed "DN;20" becomes "DN,20" and so
    // collides with an existing "dn,20".
    const TXString nominal = VWFC::Definitions::TableText::FittedField(fEdited.nominal);
    // The edited row is recognised by its address, so fEditedRow must point into fMaterialSizes; a
    // pointer to a copy would make an unchanged size collide with itself. Null matches no row, so
    // a new size is compared with all of them.
    if (std::ranges::any_of(fMaterialSizes, [this, &nominal](const sMEPSize& other) {
            return &other != fEditedRow && other.nominal.EqualNoCase(nominal);
        }))
        return "dimensionDialog_Alert_NominalInUse";
    // Checked before the bore, so that a row left at zeros is reported for its outer size. With an
    // outer size of 20, an inner size of 20 and a thickness of 0 still pass, while an inner size
    // of 21 does not.
    if (fEdited.outer <= 0)
        return "dimensionDialog_Alert_OuterDiameter";
    // Beyond a negative wall, a bore of no size or one wider than the outer size is no size a material
    // file can hold.
    if (fEdited.thickness < 0 || fEdited.inner <= 0 || fEdited.inner > fEdited.outer)
        return "dimensionDialog_Alert_Thickness";
    return nullptr;
}

void CMEPSettingsDialog_NewDimension::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    if (const char* alert = Refusal()) {
        gSDK->AlertInform(SettingsText(alert), "", false);
        SetDialogClose(false);
        return;
    }
    // A size larger than the largest run is no size of a material: its wall would not even read back from
    // the material's file, which then could not be written. Its pieces lie within the file's bounds.
    using VWFC::PluginSupport::FieldLimits::kPieceLength;
    using VWFC::PluginSupport::RecordLimitRows::kMaterialSize;
    // The dialog's label text serves as the field name in the alert, without its final colon:
    // "Length:" becomes "Length".
    const auto label = [](const char* key) {
        TXString text = SettingsText(key);
        return text.EndsWith(":") ? text.Left(text.GetLength() - 1) : text;
    };
    // A true result means the value was refused. The second check runs only if the first one
    // passes, so one OK reports one field at most.
    if (VWFC::PluginSupport::RefuseFieldOutsideLimits(
            label("dimensionDialog_ST_OuterDiameter"), fEdited.outer, kMaterialSize.least,
            kMaterialSize.greatest, {.aboveLeast = true, .lengths = true}) ||
        VWFC::PluginSupport::RefuseFieldOutsideLimits(
            label("dimensionDialog_ST_MaxLength"), fEdited.maxLength, kPieceLength.least,
            kPieceLength.greatest, {.noneTaken = true, .lengths = true})) {
        SetDialogClose(false);
        return;
    }
    // The whole row is copied first, which carries the use flags along, and then the two texts are
    // replaced by their fitted forms.
    fSize = fEdited;
    fSize.article = VWFC::Definitions::TableText::FittedField(fEdited.article);
    fSize.nominal = VWFC::Definitions::TableText::FittedField(fEdited.nominal);
}

} // namespace VWFC::VWUI
