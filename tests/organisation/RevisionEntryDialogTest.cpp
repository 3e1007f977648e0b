// The editor of one revision or issue as a user meets it: a new entry opens with today's date from the
// host's clock in the manager's notation, an edited one keeps its date; OK needs the description, then the
// date; numbers shown as letters; the issue's title and no zone; the two entries mirrored; Cancel.

#include "organisation/CRV_Dialog_AddEdit.h"
#include "settings_dialogs/EditorExpectations.h"
#include "support/DialogFixture.h"

#include <ctime>

namespace {

using Standin::DialogUser;
using Zeruzid::CRV_Dialog_AddEdit;
using Zeruzid::Issue;
using Zeruzid::Revision;

constexpr int32_t kNow = 1'709'812'800; // 2024-03-07 12:00 UTC

TXString Text(const char* key) {
    return TXResStr("OrganisationDrawingborders", key);
}

// The day of kNow in the notation, through the C library's own clock conversion.
std::string Today(const char* notation) {
    // Converted to local time, as the day depends on the time zone of the machine: at UTC+13 this
    // moment is already 2024-03-08. A fixed text for the date would fail there.
    const std::time_t now = kNow;
    std::tm local{};
    localtime_r(&now, &local);
    char text[128];
    // strftime returns the number of characters written, or 0 when the result is empty or does not
    // fit, so the string is built from that length and the buffer needs no initialising.
    return std::string(text, std::strftime(text, sizeof text, notation, &local));
}

// Leaves the date unset, which is what makes an entry new to the dialog: it then fills in today's
// date by the notation given here.
Revision NewRevision(const char* number, const char* notation) {
    Revision revision;
    revision.number = number;
    revision.dateNotation = notation;
    return revision;
}

class RevisionEntryDialog : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // Fixed before a test hands the dialog an entry or runs it, so the date it fills in can be
        // compared with Today().
        app.SDK().Clock().Fix(kNow);
    }

    // The responder plays the user while the dialog is open, so the expectations inside it see the
    // live controls. The result comes back once it has closed the dialog by OK or Cancel.
    int16_t Run(Standin::DialogResponder responder) { return RunEditor(app, dialog, std::move(responder)); }

    // The informational alerts without advice, by text.
    std::vector<std::string> Alerts() const {
        // Read from the host's whole list in the order shown, so alerts add up over a test and a
        // later check sees the earlier ones too.
        std::vector<std::string> texts;
        for (const Standin::AlertRecord& alert : app.Alerts())
            if (alert.kind == Standin::AlertRecord::Kind::Inform && alert.advice.IsEmpty())
                texts.push_back(alert.text.GetStdString());
        return texts;
    }

    // Made anew for each test with the fixture. Tests that go through several cases make their own
    // dialog in the loop, so nothing typed or set carries over.
    CRV_Dialog_AddEdit dialog;
};

TEST_F(RevisionEntryDialog, ANewRevisionOpensWithTodayAndGivesBackWhatWasTyped) {
    dialog.SetRevision(NewRevision("3", "%Y-%m-%d"));
    const int16_t result = Run([](DialogUser& user) {
        EXPECT_EQ(user.Control(CRV_Dialog_AddEdit::kNumber)->label, "3");
        EXPECT_EQ(user.Value(CRV_Dialog_AddEdit::kDate), Today("%Y-%m-%d"));
        EXPECT_TRUE(user.SetValue(CRV_Dialog_AddEdit::kDescription, "Walls moved"));
        EXPECT_TRUE(user.SetValue(CRV_Dialog_AddEdit::kApproved, "JD"));
        EXPECT_TRUE(user.SetValue(CRV_Dialog_AddEdit::kZone, "B2"));
        EXPECT_TRUE(user.OK());
    });
    ASSERT_EQ(result, kDialogResult_OK);
    const Revision revision = dialog.GetRevision();
    EXPECT_EQ(revision.number, "3");
    EXPECT_EQ(revision.description, "Walls moved");
    EXPECT_EQ(revision.date, Today("%Y-%m-%d"));
    EXPECT_EQ(revision.approved, "JD");
    EXPECT_EQ(revision.zone, "B2");
    EXPECT_EQ(revision.dateNotation, "%Y-%m-%d");
    // The same dialog read as an issue, although it was given a revision: the description comes
    // back as the note, and date and approval are shared.
    const Issue mirrored = dialog.GetIssue();
    EXPECT_EQ(mirrored.note, "Walls moved");
    EXPECT_EQ(mirrored.date, revision.date);
    EXPECT_EQ(mirrored.approved, "JD");
    EXPECT_THAT(Alerts(), ::testing::IsEmpty());

    const Standin::DialogRecord& shown = LastShown();
    EXPECT_EQ(shown.title, Text("AddDialog_Title_Rev"));
    EXPECT_EQ(shown.savedCategory, "Zeruzid/Organisation_-_Drawing borders");
    EXPECT_EQ(shown.savedTag, "AddEditDialog");
    EXPECT_EQ(Shown(kDefaultButtonID).help, TXResStr("Dialog", "Ok_Help").GetStdString());
    EXPECT_EQ(Shown(kCancelButtonID).help, TXResStr("Dialog", "Cancel_Help").GetStdString());
}

TEST_F(RevisionEntryDialog, ControlsArePlacedByModeTheZoneOnlyForRevisions) {
    // The numbers in the placements are control IDs. With a zone, its label (9) stands below the
    // approval label (7) and the description label below 9; for an issue the description label
    // moves up to stand directly below 7.
    const struct {
        const char* mode;
        bool revision;
        const char* descriptionLabelBelow;
        const char* zonePlacement;
    } modes[] = {{"revision", true, "below 9", "right of 9"}, {"issue", false, "below 7", ""}};
    for (const auto& c : modes) {
        SCOPED_TRACE(c.mode);
        CRV_Dialog_AddEdit entry;
        if (c.revision)
            entry.SetRevision(NewRevision("1", "%Y-%m-%d"));
        else
            entry.SetIssue(Issue{"1", "", "", "", "", "%Y-%m-%d", true});
        // The layout is recorded only when the dialog is shown, so it has to run once. Cancel
        // closes it, since OK would be refused without a description.
        ASSERT_EQ(RunEditor(app, entry, [](DialogUser& user) { EXPECT_TRUE(user.Cancel()); }),
                  kDialogResult_Cancel);
        // For an issue the zone controls are still expected with their kinds but with an empty
        // placement: they are created without being put into the layout.
        const struct {
            TControlID id;
            const char* kind;
            std::string placement;
        } controls[] = {
            {CRV_Dialog_AddEdit::kNumberLabel, "right-aligned static text", "first in the dialog"},
            {CRV_Dialog_AddEdit::kNumber, "static text", "right of 3"},
            {CRV_Dialog_AddEdit::kDateLabel, "right-aligned static text", "below 3"},
            {CRV_Dialog_AddEdit::kDate, "edit text", "right of 5"},
            {CRV_Dialog_AddEdit::kApprovedLabel, "right-aligned static text", "below 5"},
            {CRV_Dialog_AddEdit::kApproved, "edit text", "right of 7"},
            {CRV_Dialog_AddEdit::kZoneLabel, "right-aligned static text", c.revision ? "below 7" : ""},
            {CRV_Dialog_AddEdit::kZone, "edit text", c.zonePlacement},
            {CRV_Dialog_AddEdit::kDescriptionLabel, "static text", c.descriptionLabelBelow},
            {CRV_Dialog_AddEdit::kDescription, "edit text", "below 11"},
        };
        for (const auto& control : controls) {
            const Standin::DialogControlRecord record = Shown(control.id);
            EXPECT_EQ(record.kind, control.kind) << control.id;
            EXPECT_EQ(record.placement, control.placement) << control.id;
        }
        EXPECT_EQ(Shown(CRV_Dialog_AddEdit::kDescriptionLabel).label,
                  (TXResStr("Global", "param_Description") + ":").GetStdString());
        EXPECT_EQ(Shown(CRV_Dialog_AddEdit::kApproved).help,
                  TXResStr("Global", "Alert_GiveName_Title").GetStdString());
        EXPECT_EQ(LastShown().title, Text(c.revision ? "AddDialog_Title_Rev" : "AddDialog_Title_Iss"));
    }
}

TEST_F(RevisionEntryDialog, AnIssueIsEditedThroughTheSharedFieldsAndKeepsItsNumberField) {
    // In order: number, note, date, approval, number field, date notation and whether numbers are
    // used. The last is false, so the number 2 is shown as the letter B.
    dialog.SetIssue(Issue{"2", "Tender", "2024-01-05", "JD", "T-07", "", false});
    const int16_t result = Run([](DialogUser& user) {
        EXPECT_EQ(user.Control(CRV_Dialog_AddEdit::kNumber)->label, "B");
        EXPECT_EQ(user.Value(CRV_Dialog_AddEdit::kDate), "2024-01-05") << "an edited entry keeps its date";
        EXPECT_EQ(user.Value(CRV_Dialog_AddEdit::kDescription), "Tender");
        EXPECT_EQ(user.Value(CRV_Dialog_AddEdit::kApproved), "JD");
        EXPECT_TRUE(user.SetValue(CRV_Dialog_AddEdit::kDescription, "Building permit"));
        EXPECT_TRUE(user.SetValue(CRV_Dialog_AddEdit::kDate, "2024-02-01"));
        EXPECT_TRUE(user.OK());
    });
    ASSERT_EQ(result, kDialogResult_OK);
    const Issue issue = dialog.GetIssue();
    // The letter is for display only; the number comes back as it was given. The number field and
    // the numbering flag have no control here and must pass through unchanged.
    EXPECT_EQ(issue.number, "2");
    EXPECT_EQ(issue.note, "Building permit");
    EXPECT_EQ(issue.date, "2024-02-01");
    EXPECT_EQ(issue.approved, "JD");
    EXPECT_EQ(issue.numberField, "T-07");
    EXPECT_FALSE(issue.usesNumbers);
}

TEST_F(RevisionEntryDialog, TheDateNotationWritesTodayOrNothing) {
    // Text without a conversion comes out as it went in, which makes the length easy to set: 79
    // characters are written in full, 80 give no date at all. The expected values are spelled out
    // because Today() has a larger buffer and would not show this limit.
    const std::string overlong(80, 'x');
    const struct {
        const char* name;
        std::string notation;
        std::string date;
    } cases[] = {
        {"the default", "%Y-%m-%d", Today("%Y-%m-%d")},
        {"with points", "%d.%m.%Y", Today("%d.%m.%Y")},
        {"empty", "", ""},
        {"over 79 characters", overlong, ""},
        {"79 characters", std::string(79, 'x'), std::string(79, 'x')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRV_Dialog_AddEdit entry;
        entry.SetRevision(NewRevision("1", c.notation.c_str()));
        RunEditor(app, entry, [&](DialogUser& user) {
            EXPECT_EQ(user.Value(CRV_Dialog_AddEdit::kDate), c.date);
            EXPECT_TRUE(user.Cancel());
        });
    }
}

// Each refusal keeps the dialog open; the description is asked for first.
TEST_F(RevisionEntryDialog, OKAsksForTheDescriptionThenTheDate) {
    // An empty notation leaves the date empty, so both required fields are missing at the start
    // and the order of the two refusals can be seen.
    dialog.SetRevision(NewRevision("1", ""));
    const int16_t result = Run([this](DialogUser& user) {
        EXPECT_EQ(user.Value(CRV_Dialog_AddEdit::kDate), "");
        EXPECT_FALSE(user.OK());
        EXPECT_TRUE(user.IsOpen());
        EXPECT_THAT(Alerts(), ::testing::ElementsAre(Text("AddDialog_ALERT_NoDescription").GetStdString()));
        EXPECT_TRUE(user.SetValue(CRV_Dialog_AddEdit::kDescription, "First"));
        EXPECT_FALSE(user.OK());
        EXPECT_TRUE(user.IsOpen());
        // The list still holds the first alert. Exactly one was added, so the second OK asked for
        // the date and did not repeat the request for the description.
        EXPECT_THAT(Alerts(), ::testing::ElementsAre(Text("AddDialog_ALERT_NoDescription").GetStdString(),
                                                     Text("AddDialog_ALERT_NoDate").GetStdString()));
        // The date is taken as free text: "7 March" follows no notation and is accepted and
        // returned as typed.
        EXPECT_TRUE(user.SetValue(CRV_Dialog_AddEdit::kDate, "7 March"));
        EXPECT_TRUE(user.OK());
    });
    ASSERT_EQ(result, kDialogResult_OK);
    EXPECT_EQ(dialog.GetRevision().date, "7 March");
    EXPECT_EQ(Alerts().size(), 2u);
}

TEST_F(RevisionEntryDialog, CancelConfirmsNothingAndAsksNothing) {
    // With an empty notation the date stays empty, so OK would be refused even after the
    // description is typed. Cancel must close the dialog all the same, without an alert.
    const Revision given = NewRevision("4", "");
    dialog.SetRevision(given);
    const int16_t result = Run([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(CRV_Dialog_AddEdit::kDescription, "Typed"));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
    EXPECT_THAT(Alerts(), ::testing::IsEmpty());
}

} // namespace
