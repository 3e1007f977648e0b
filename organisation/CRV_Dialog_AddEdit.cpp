/*
 * Edits a single entry through two mirrored records, with fRevisionMode telling which of them the
 * caller handed in. The setter fills both records, the layout creates the controls from the record
 * of the current mode, and the bindings then carry the typed text back into both. Set-up fills in
 * a date where there is none, and the OK handler checks the result before the dialog may close.
 * The setter must run before the layout, because the texts, the number format and the place of the
 * zone all depend on the mode.
 */
#include "organisation/CRV_Dialog_AddEdit.h"

#include "frame/DialogLayoutSteps.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityTime.h"

namespace Zeruzid {

namespace {

constexpr const char* kTable = "OrganisationDrawingborders";
constexpr int16_t kLabelWidth = 15;
constexpr int16_t kFieldWidth = 25;
constexpr int16_t kDescriptionWidth = 40;
constexpr int16_t kDescriptionLines = 4;
// A static text as wide as its text.
constexpr int16_t kAutomaticWidth = -1;
// The longest date the notation may give.
constexpr size_t kMostDateCharacters = 79;

TXString Text(const char* key) {
    return TXResStr(kTable, key);
}

} // namespace

CRV_Dialog_AddEdit::CRV_Dialog_AddEdit() {
    SetSavedSettingsTag("Zeruzid/Organisation_-_Drawing borders", "AddEditDialog");
}

CRV_Dialog_AddEdit::~CRV_Dialog_AddEdit() = default;

// The numbering kind and the date notation are not mirrored. Code that needs them has to read them
// from the record that fRevisionMode selects.
void CRV_Dialog_AddEdit::SetRevision(const Revision& revision) {
    fRevision = revision;
    fIssue.number = revision.number;
    fIssue.note = revision.description;
    fIssue.date = revision.date;
    fIssue.approved = revision.approved;
    fRevisionMode = true;
}

// Mirroring into the revision is needed in issue mode too, since OnDefaultButtonEvent checks only
// the revision's fields.
void CRV_Dialog_AddEdit::SetIssue(const Issue& issue) {
    fIssue = issue;
    fRevision.number = issue.number;
    fRevision.description = issue.note;
    fRevision.date = issue.date;
    fRevision.approved = issue.approved;
    fRevisionMode = false;
}

// The dialog is created with the revision title in both modes; OnSetUpEvent replaces it for an
// issue.
bool CRV_Dialog_AddEdit::CreateDialogLayout() {
    return VWFC::VWUI::CreateEditorDialog(*this, Text("AddDialog_Title_Rev"), false) && CreateControls() &&
           PlaceControls();
}

// The number is shown as it stands when the entry uses numbers, and otherwise through
// NumberToLetter; the stored number itself stays unchanged.
bool CRV_Dialog_AddEdit::CreateControls() {
    const TXString number = fRevisionMode ? fRevision.number : fIssue.number;
    const bool usesNumbers = fRevisionMode ? fRevision.usesNumbers : fIssue.usesNumbers;
    const TXString& approved = fRevisionMode ? fRevision.approved : fIssue.approved;
    const TXString& date = fRevisionMode ? fRevision.date : fIssue.date;
    const TXString& description = fRevisionMode ? fRevision.description : fIssue.note;
    // The zone controls are created in both modes, so the binding of kZone in OnDDXInitialize has
    // its control even for an issue.
    return fNumberLabel.CreateControl(this, Text("AddDialog_ST_Nr"), kLabelWidth) &&
           fNumber.CreateControl(this, usesNumbers ? number : NumberToLetter(number), kAutomaticWidth) &&
           fDateLabel.CreateControl(this, Text("AddDialog_ST_Date"), kLabelWidth) &&
           fDate.CreateControl(this, date, kFieldWidth) &&
           SetHelpText(kDate, Text("AddDialog_ST_Date_Help")) &&
           fApprovedLabel.CreateControl(this, Text("AddDialog_ST_Approved"), kLabelWidth) &&
           fApproved.CreateControl(this, approved, kFieldWidth) &&
           SetHelpText(kApproved, TXResStr("Global", "Alert_GiveName_Title")) &&
           fZoneLabel.CreateControl(this, Text("AddDialog_ST_Zone"), kLabelWidth) &&
           fZone.CreateControl(this, fRevision.zone, kFieldWidth) &&
           SetHelpText(kZone, Text("AddDialog_ST_Zone_Help")) &&
           fDescriptionLabel.CreateControl(this, TXResStr("Global", "param_Description") + ":",
                                           kLabelWidth) &&
           fDescription.CreateControl(this, description, kDescriptionWidth, kDescriptionLines) &&
           SetHelpText(kDescription, Text("AddDialog_ST_Description_Help"));
}

// In issue mode the zone is made but given no place: the description follows the approval text.
bool CRV_Dialog_AddEdit::PlaceControls() {
    if (!AddFirstGroupControl(&fNumberLabel) || !AddRightControl(&fNumberLabel, &fNumber) ||
        !AddBelowControl(&fNumberLabel, &fDateLabel) || !AddRightControl(&fDateLabel, &fDate) ||
        !AddBelowControl(&fDateLabel, &fApprovedLabel) || !AddRightControl(&fApprovedLabel, &fApproved))
        return false;
    // The label that the description goes below: the zone label for a revision, the approval label
    // for an issue.
    VWFC::VWUI::VWControl* above = &fApprovedLabel;
    if (fRevisionMode) {
        if (!AddBelowControl(&fApprovedLabel, &fZoneLabel) || !AddRightControl(&fZoneLabel, &fZone))
            return false;
        above = &fZoneLabel;
    }
    return AddBelowControl(above, &fDescriptionLabel) && AddBelowControl(&fDescriptionLabel, &fDescription);
}

// The framework binds anew each time the dialog is set up, so the bindings are made here. A field that
// serves both entries is bound to both, and reading it back sets both.
void CRV_Dialog_AddEdit::OnDDXInitialize() {
    // The number has no binding because it is a static text that the user cannot change.
    AddDDX_EditText(kDate, &fRevision.date);
    AddDDX_EditText(kDate, &fIssue.date);
    AddDDX_EditText(kApproved, &fRevision.approved);
    AddDDX_EditText(kApproved, &fIssue.approved);
    AddDDX_EditText(kZone, &fRevision.zone);
    AddDDX_EditText(kDescription, &fRevision.description);
    AddDDX_EditText(kDescription, &fIssue.note);
}

void CRV_Dialog_AddEdit::OnSetUpEvent() {
    VWDialog::OnSetUpEvent();
    // An existing date is kept. With the notation "%d.%m.%Y", an empty one becomes, for example,
    // "05.03.2024", ten characters and well within the limit of 79.
    TXString date = fRevisionMode ? fRevision.date : fIssue.date;
    const TXString& notation = fRevisionMode ? fRevision.dateNotation : fIssue.dateNotation;
    if (!fRevisionMode)
        SetTitle(Text("AddDialog_Title_Iss"));
    if (date.IsEmpty())
        date = Utility::GetTimeString(Utility::GetLocalTime(), notation, kMostDateCharacters);
    // Both records take the date because both are bound to the same field; setting only one would
    // leave two different values for it.
    fRevision.date = date;
    fIssue.date = date;
}

// Only the first missing value is told: with description and date both empty, the user sees the
// description alert, and the date alert only at a later OK. The close is revoked after the base
// handler has run, so that the refusal has the last word.
void CRV_Dialog_AddEdit::OnDefaultButtonEvent() {
    VWDialog::OnDefaultButtonEvent();
    const char* missing = fRevision.description.IsEmpty() ? "AddDialog_ALERT_NoDescription"
                          : fRevision.date.IsEmpty()      ? "AddDialog_ALERT_NoDate"
                                                          : nullptr;
    if (!missing)
        return;
    gSDK->AlertInform(Text(missing), "", false);
    SetDialogClose(false);
}

} // namespace Zeruzid
