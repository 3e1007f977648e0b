#pragma once
// The editor of one revision or one issue of the drawing-border manager: its number (shown, not editable),
// date, approval text, for a revision its zone, and its description (an issue's note). The revision and the
// issue mirror each other, so that the fields that serve both show the same values. A new entry with an
// empty date gets today's date, written with its date notation (strftime). OK needs a description and a
// date, told in that order. The editor writes nothing to the document.
//
// Calling order: construct, one of SetRevision or SetIssue, RunDialogLayout; after OK (1) the getter that
// matches the setter.

#include "frame/VWRightStaticTextCtrl.h"
#include "host/VWDialog.h"
#include "host/VWTextCtrls.h"
#include "organisation/DrawingBorderEntries.h"

namespace Zeruzid {

class CRV_Dialog_AddEdit : public VWFC::VWUI::VWDialog {
public:
    CRV_Dialog_AddEdit();
    ~CRV_Dialog_AddEdit() override;

    // Takes the revision and copies its number, description, date and approval text into the issue; the
    // dialog edits a revision.
    void SetRevision(const Revision& revision);
    // Takes the issue and copies its number, note, date and approval text into the revision; the dialog
    // edits an issue.
    void SetIssue(const Issue& issue);
    Revision GetRevision() const { return fRevision; }
    Issue GetIssue() const { return fIssue; }

    bool CreateDialogLayout() override;
    // Gives an entry without date today's date in its date notation (none for an empty or overlong one) and,
    // in issue mode, the issue title.
    void OnSetUpEvent() override;
    void OnDDXInitialize() override;
    // Refuses an empty description, then an empty date, with an alert; the dialog stays open.
    void OnDefaultButtonEvent() override;

    enum EControl : TControlID {
        kNumberLabel = 3,
        kNumber = 4,
        kDateLabel = 5,
        kDate = 6,
        kApprovedLabel = 7,
        kApproved = 8,
        kZoneLabel = 9,
        kZone = 10,
        kDescriptionLabel = 11,
        kDescription = 12,
    };

private:
    bool CreateControls();
    bool PlaceControls();

    Revision fRevision;
    Issue fIssue;
    bool fRevisionMode = true;

    VWFC::VWUI::VWRightStaticTextCtrl fNumberLabel{kNumberLabel};
    VWFC::VWUI::VWStaticTextCtrl fNumber{kNumber};
    VWFC::VWUI::VWRightStaticTextCtrl fDateLabel{kDateLabel};
    VWFC::VWUI::VWEditTextCtrl fDate{kDate};
    VWFC::VWUI::VWRightStaticTextCtrl fApprovedLabel{kApprovedLabel};
    VWFC::VWUI::VWEditTextCtrl fApproved{kApproved};
    VWFC::VWUI::VWRightStaticTextCtrl fZoneLabel{kZoneLabel};
    VWFC::VWUI::VWEditTextCtrl fZone{kZone};
    VWFC::VWUI::VWStaticTextCtrl fDescriptionLabel{kDescriptionLabel};
    VWFC::VWUI::VWEditTextCtrl fDescription{kDescription};
};

} // namespace Zeruzid
