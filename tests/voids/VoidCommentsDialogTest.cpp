// The comments dialog of a void as a user meets it: the comments newest first with date, owner and text, Edit
// and Remove only on the current owner's comments, an edit keeping the comment's place, status flag and
// status, a comment without text refused, every change stored at once in the undo event of the dialog that
// opened it (so that Cancel keeps it), and an installation without serial number.

#include "definitions/MEPTypes.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "support/DialogFixture.h"
#include "voids/CMEPSettingsDialog_ManageVoidComments.h"
#include "voids/CMEPSettingsDialog_NewComment.h"
#include "voids/VoidCommentExamples.h"
#include "voids/VoidSettings.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using CommentsDialog = VWFC::VWUI::CMEPSettingsDialog_ManageVoidComments;
using NewCommentDialog = VWFC::VWUI::CMEPSettingsDialog_NewComment;
using Standin::DialogUser;
using ::testing::ElementsAre;
using VWFC::Definitions::CVoidSettings;
using VWFC::Definitions::sOwner;
using VWFC::Definitions::sVoidComment;

// Takes the day as an offset from the first example day, so a higher number means a newer comment.
// Without a status the comment is not flagged as a status change.
sVoidComment CommentsRow(const TXString& owner, const TXString& text, int32_t day,
                         int16_t status = sVoidComment::kNoStatus) {
    return ExampleComment(owner, text, ExampleDate(day), status);
}

// Runs the real comments dialog against scripted users. A test stores comments on voidObject,
// hands Run a responder that acts as the user while the dialog is open, and then reads the store
// again to see what was kept.
class VoidCommentsDialog : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // SN-1 is the current owner in the tests unless they change the serial number. The two
        // listed owners cover both labels: with a company the row shows the company and the name
        // in brackets, without one the name alone.
        SetSerialNumber("SN-1");
        // A plain group carries the comments; the tests only need an object whose handle the store
        // can read and write.
        voidObject = app.Doc().CreateObject(ObjectKinds::Group);
        CVoidSettings::SetOwners({{"SN-1", "Ann", "Bee Ltd"}, {"SN-2", "Bob", ""}});
    }
    void TearDown() override {
        // Checked before the base class takes the fixture down, while the journal can still be
        // asked. An event left open by a run of the dialog would show here.
        EXPECT_TRUE(app.Doc().Journal().OpenEvents().empty()) << "every undo event closed";
        DialogFixture::TearDown();
    }

    void SetSerialNumber(const char* serial) { app.SDK().SetSerialNumber(serial); }

    // Runs the comments dialog inside an event of its opener; answers the dialog's result.
    int16_t Run(Standin::DialogResponder responder) {
        // The event is declared before the dialog and so outlives it; what the dialog stores falls
        // inside the opener's event, which ends when Run returns.
        CUndoSupport opener(21, "Manage Voids");
        // The responder has to be registered first, because RunDialogLayout returns only after the
        // dialog has been answered.
        Dialogs().RespondTo("VoidComments", std::move(responder));
        CommentsDialog dialog(voidObject);
        return dialog.RunDialogLayout("");
    }

    // The new-comment dialog's answer to come: the text typed, then OK.
    void EnterComment(const char* text) {
        // Call this before pressing Add or Edit, since the press opens the editor and needs the
        // answer ready. The lambda keeps the pointer and not the characters, so pass a literal or
        // a text that lives until the editor has closed.
        Dialogs().RespondTo("NewComment", [text](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(NewCommentDialog::kCommentField, text));
            EXPECT_TRUE(user.OK());
        });
    }

    // The rows run opposite to the stored order: of three comments, row 0 is stored comment 2 and
    // row 2 is stored comment 0.
    static std::vector<std::string> Rows(const DialogUser& user) {
        return user.Browser(CommentsDialog::kList)->RowLines();
    }

    std::vector<TXString> StoredTexts() { return StoredCommentTexts(voidObject); }

    MCObjectHandle voidObject = nullptr;
};

TEST_F(VoidCommentsDialog, TheNewestCommentComesFirstAndOnlyOwnCommentsCanBeEditedOrRemoved) {
    CVoidSettings::SetComments(
        voidObject,
        {CommentsRow("SN-2", "Found", 0), CommentsRow("SN-2", "Checked", 1), CommentsRow("SN-1", "Mine", 2)});
    Run([](DialogUser& user) {
        EXPECT_THAT(Rows(user), ElementsAre("2023-11-17 | Bee Ltd (Ann) | Mine", "2023-11-16 | Bob | Checked",
                                            "2023-11-15 | Bob | Found"));
        // The selections are made one after another in the same open dialog. Row 1 follows the
        // enabled row 0, so the buttons must also be switched off again and not merely start
        // disabled.
        const struct {
            std::vector<int32_t> selected;
            bool enabled;
        } cases[] = {{{}, false}, {{0}, true}, {{1}, false}, {{2}, false}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::PrintToString(c.selected));
            EXPECT_TRUE(user.SelectRows(CommentsDialog::kList, c.selected));
            EXPECT_EQ(user.Control(CommentsDialog::kEdit)->enabled, c.enabled);
            EXPECT_EQ(user.Control(CommentsDialog::kRemove)->enabled, c.enabled);
            EXPECT_TRUE(user.Control(CommentsDialog::kAdd)->enabled);
        }
        EXPECT_TRUE(user.OK());
    });
    const Standin::DialogRecord& shown = LastShown();
    EXPECT_EQ(shown.title, TXResStr("Global", "param_ManageComments"));
    EXPECT_EQ(shown.savedTag, "VoidComments");
    const struct {
        TControlID id;
        const char* placement;
    } places[] = {{CommentsDialog::kList, "first in the dialog"},
                  {CommentsDialog::kAdd, "below 38"},
                  {CommentsDialog::kEdit, "right of 7"},
                  {CommentsDialog::kRemove, "right of 8"},
                  {CommentsDialog::kDuplicate, ""}};
    for (const auto& place : places)
        EXPECT_EQ(Shown(place.id).placement, place.placement) << "control " << place.id;
}

// Each case starts from a comment of Bob, a status comment of the current owner and a plain one of theirs.
TEST_F(VoidCommentsDialog, EditingAndRemovingChangeTheSelectedOwnCommentOnly) {
    const sVoidComment bobs = CommentsRow("SN-2", "Found", 0);
    const sVoidComment status = CommentsRow("SN-1", "Status: Accepted", 1, MEP::kAccepted);
    const sVoidComment plain = CommentsRow("SN-1", "Mine", 2);
    // Each case is compared with the texts in stored order, while its actions select by row. Row 0
    // is the plain comment, row 1 the status comment and row 2 the other owner's.
    const struct Case {
        const char* name;
        std::function<void(DialogUser&)> act;
        std::vector<TXString> stored;
    } cases[] = {
        {"the status comment edited",
         [this](DialogUser& user) {
             EnterComment("Accepted after review");
             EXPECT_TRUE(user.SelectRows(CommentsDialog::kList, {1}));
             EXPECT_TRUE(user.Press(CommentsDialog::kEdit));
             // The edit gives the comment a new date, so the first 13 characters, ten of date and
             // three of separator, are cut off before comparing.
             EXPECT_EQ(Rows(user)[1].substr(13), "Bee Ltd (Ann) | Accepted after review")
                 << "the row of its stored place";
         },
         {"Found", "Accepted after review", "Mine"}},
        {"the newest removed",
         [](DialogUser& user) {
             EXPECT_TRUE(user.SelectRows(CommentsDialog::kList, {0}));
             EXPECT_TRUE(user.Press(CommentsDialog::kRemove));
             EXPECT_EQ(Rows(user).size(), 2u);
         },
         {"Found", "Status: Accepted"}},
        {"the edit cancelled",
         [this](DialogUser& user) {
             // The text is typed before cancelling, so the case shows that the editor's Cancel
             // drops it and leaves the stored comment alone.
             Dialogs().RespondTo("NewComment", [](DialogUser& editor) {
                 EXPECT_TRUE(editor.SetValue(NewCommentDialog::kCommentField, "Not kept"));
                 EXPECT_TRUE(editor.Cancel());
             });
             EXPECT_TRUE(user.SelectRows(CommentsDialog::kList, {0}));
             EXPECT_TRUE(user.Press(CommentsDialog::kEdit));
         },
         {"Found", "Status: Accepted", "Mine"}},
        {"Bob's comment neither edited nor removed",
         [](DialogUser& user) {
             EXPECT_TRUE(user.SelectRows(CommentsDialog::kList, {2}));
             // A press on a disabled button answers false and is recorded as a rejection; these
             // two are the ones counted at the end of the test.
             EXPECT_FALSE(user.Press(CommentsDialog::kEdit));
             EXPECT_FALSE(user.Press(CommentsDialog::kRemove));
         },
         {"Found", "Status: Accepted", "Mine"}},
    };
    rejectionsExpected = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole list is stored afresh, so no case sees what the one before it changed.
        CVoidSettings::SetComments(voidObject, {bobs, status, plain});
        Run([&](DialogUser& user) {
            c.act(user);
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(StoredTexts(), c.stored);
    }

    // The loop compares texts only. The same edit is made once more to look at the other fields of
    // the stored comment: the status and its flag must survive, while the date moves on.
    CVoidSettings::SetComments(voidObject, {bobs, status, plain});
    Run([this](DialogUser& user) {
        EnterComment("Accepted after review");
        EXPECT_TRUE(user.SelectRows(CommentsDialog::kList, {1}));
        EXPECT_TRUE(user.Press(CommentsDialog::kEdit));
        EXPECT_TRUE(user.OK());
    });
    const sVoidComment edited = CVoidSettings::GetComments(voidObject)[1];
    EXPECT_TRUE(edited.statusChanged);
    EXPECT_EQ(edited.status, MEP::kAccepted);
    EXPECT_EQ(edited.ownerName, "Ann");
    EXPECT_EQ(edited.ownerCompany, "Bee Ltd");
    EXPECT_GT(edited.date, status.date) << "dated when edited";
    // The count covers all runs of this test, so a new case with a refused press changes it.
    EXPECT_EQ(Dialogs().Rejections().size(), 2u) << "Bob's Edit and Remove";
}

TEST_F(VoidCommentsDialog, ACommentNeedsATextAndStaysAfterCancel) {
    rejectionsExpected = true;
    const int16_t result = Run([this](DialogUser& user) {
        // Registered while the comments dialog is already open, but before Add is pressed, which
        // opens the editor.
        Dialogs().RespondTo("NewComment", [this](DialogUser& editor) {
            EXPECT_EQ(editor.Title(), TXResStr("Global", "param_Comment"));
            EXPECT_EQ(editor.Value(NewCommentDialog::kOwnerField), "Bee Ltd (Ann)");
            EXPECT_FALSE(editor.SetValue(NewCommentDialog::kOwnerField, "Someone else")) << "disabled";
            // The refused OK leaves the editor open with one alert raised, so the same responder
            // can go on, type a text and confirm.
            EXPECT_FALSE(editor.OK());
            EXPECT_TRUE(editor.IsOpen()) << "refused without text";
            // Guards the access to the first alert. Inside a lambda a failed ASSERT leaves only
            // the lambda, so the rest of the test would still run.
            ASSERT_EQ(app.Alerts().size(), 1u);
            EXPECT_EQ(app.Alerts()[0].text, TXResStr("Global", "Alert_GiveName_Title"));
            EXPECT_TRUE(editor.SetValue(NewCommentDialog::kCommentField, "Please move"));
            EXPECT_TRUE(editor.OK());
        });
        EXPECT_TRUE(user.Press(CommentsDialog::kAdd));
        EXPECT_EQ(Rows(user).front().substr(13), "Bee Ltd (Ann) | Please move");
        // Cancel closes the comments dialog after the new comment was confirmed. The comment must
        // still be in the store, because it is written when the editor is confirmed and not when
        // this dialog is.
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
    const std::vector<sVoidComment> stored = CVoidSettings::GetComments(voidObject);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].text, "Please move");
    EXPECT_EQ(stored[0].ownerIdentifier, "SN-1");
    EXPECT_FALSE(stored[0].statusChanged);
    // A typed comment is not flagged as a status change, yet its status field has a definite
    // value, which is pinned here.
    EXPECT_EQ(stored[0].status, 3);
    EXPECT_NE(stored[0].date, -1);
}

TEST_F(VoidCommentsDialog, AnOwnerNotListedYetIsAddedAndShownByKey) {
    CVoidSettings::SetComments(voidObject,
                               {CommentsRow("SN-9", "Imported", 0), CommentsRow("", "Anonymous", 1)});
    Run([](DialogUser& user) {
        // The comment carries a name and a company of its own, made from its key, but the row
        // shows the bare key because the owner was not listed. The unsigned comment keeps an empty
        // owner column.
        EXPECT_THAT(Rows(user), ElementsAre("2023-11-16 |  | Anonymous", "2023-11-15 | SN-9 | Imported"));
        EXPECT_TRUE(user.OK());
    });
    // The new owner is appended with its key as name and no company, and the two listed owners
    // stay as they were. The unsigned comment adds no owner.
    EXPECT_THAT(
        CVoidSettings::GetOwners(),
        ElementsAre(sOwner{"SN-1", "Ann", "Bee Ltd"}, sOwner{"SN-2", "Bob", ""}, sOwner{"SN-9", "SN-9", ""}));
}

TEST_F(VoidCommentsDialog, WithoutSerialNumberNoCommentIsOwnAndNoneCanBeAdded) {
    SetSerialNumber("");
    rejectionsExpected = true;
    // Here neither the installation nor the comment has a key. Two missing keys must not count as
    // the same owner, or anyone without a serial number could edit unsigned comments.
    CVoidSettings::SetComments(voidObject, {CommentsRow("", "Anonymous", 0)});
    Run([this](DialogUser& user) {
        EXPECT_TRUE(user.SelectRows(CommentsDialog::kList, {0}));
        EXPECT_FALSE(user.Control(CommentsDialog::kEdit)->enabled);
        Dialogs().RespondTo("NewComment", [](DialogUser& editor) {
            EXPECT_TRUE(editor.SetValue(NewCommentDialog::kCommentField, "Unsigned"));
            // Refused although a text is typed. Add itself still opens the editor, so the refusal
            // comes only at its OK, and the user has to cancel to get out.
            EXPECT_FALSE(editor.OK());
            EXPECT_TRUE(editor.IsOpen());
            EXPECT_TRUE(editor.Cancel());
        });
        EXPECT_TRUE(user.Press(CommentsDialog::kAdd));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(StoredTexts(), std::vector<TXString>{"Anonymous"});
    // The one alert belongs to the refused OK; cancelling the editor raises no further one.
    EXPECT_EQ(app.Alerts().size(), 1u);
}

} // namespace
