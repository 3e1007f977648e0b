// What a user does to voids in the manage-voids dialog: a status chosen in its cell (with a status comment,
// the row recoloured and its comment cells renewed), a void removed (its wall regenerated), its comments
// edited, the document's default settings changed (regenerating the voids that follow them), the owner
// renamed on OK; every action on the void of the row the user chose, however the list is sorted, and Cancel
// taking everything back.

#include "ManageVoidsFixture.h"
#include "host/TXResStr.h"
#include "services/DrawColors.h"
#include "services/UtilityTime.h"
#include "support/DrawingChanges.h"
#include "voids/CMEPSettingsDialog_ManageVoidComments.h"
#include "voids/CMEPSettingsDialog_ManageVoidSettings.h"
#include "voids/CMEPSettingsDialog_NewComment.h"

#include <string>
#include <vector>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::Definitions::CVoidSettings;
using VWFC::Definitions::sOwner;

// The variable HighlightColor reads, so that the highlight test can compare its colour before,
// during and after the dialog.
constexpr int16_t kHighlightColorVariable = 1809;

// The tests run the manage-voids dialog through Run and act in it as its user. These helpers
// prepare the answer to the comments dialog and read back comment texts, the highlight colour and
// today's date.
class ManageVoidsActions : public ManageVoidsFixture {
protected:
    // The comments dialog's answer to come: a new comment of the text, then OK.
    void AddCommentInDialog(const char* text) {
        // Call this before pressing kComments, since the answers are registered ahead of the
        // dialogs they serve. The answer to the new-comment dialog is in turn registered once the
        // comments dialog is open, before kAdd is pressed. The lambdas keep the pointer and not
        // the characters, so the text must outlive the dialog, as a string literal does.
        app.Dialogs().RespondTo("VoidComments", [this, text](DialogUser& comments) {
            app.Dialogs().RespondTo("NewComment", [text](DialogUser& editor) {
                EXPECT_TRUE(editor.SetValue(VWFC::VWUI::CMEPSettingsDialog_NewComment::kCommentField, text));
                EXPECT_TRUE(editor.OK());
            });
            EXPECT_TRUE(comments.Press(VWFC::VWUI::CMEPSettingsDialog_ManageVoidComments::kAdd));
            EXPECT_TRUE(comments.OK());
        });
    }
    static std::vector<std::string> CommentTexts(MCObjectHandle voidObject) {
        std::vector<std::string> texts;
        for (const Comment& comment : CommentsOf(voidObject))
            texts.push_back(comment.text.GetStdString());
        return texts;
    }
    // If the variable cannot be read, the colour comes back as TRGBColor constructs it.
    TRGBColor HighlightColor() {
        TVariableBlock block;
        TRGBColor color;
        if (Doc().GetProgramVariable(kHighlightColorVariable, block))
            block.GetRGBColor(color);
        return color;
    }
    // Local time in the form the list's date cell is compared with, such as 2024-03-09.
    static std::string Today() {
        return Utility::GetTimeString(Utility::GetLocalTime(), "%Y-%m-%d").GetStdString();
    }
};

// Three clicks on the status cell take a pending void through accepted and rejected back to
// pending. The cells are read between the clicks, the stored comments after OK.
TEST_F(ManageVoidsActions, AStatusChosenInItsCellIsSetWithACommentAndShownInTheRow) {
    // The owner is stored before the dialog opens, so that the status comments are signed with
    // SN-1 and shown as "Bee Ltd (Ann)".
    InEvent([] { CVoidSettings::SetOwners({{"SN-1", "Ann", "Bee Ltd"}}); });
    const MCObjectHandle voidObject = SimpleVoid(1);
    Run([&](DialogUser& user) {
        EXPECT_TRUE(user.ClickCell(kVoidList, 0, kStatusCell));
        EXPECT_EQ(CellShown(user, 0, kStatusCell), "Accepted <Checkmark>");
        EXPECT_EQ(StatusOf(voidObject), MEP::kAccepted) << "at once";
        EXPECT_THAT(user.Browser(kVoidList)->TextColorLines(), ElementsAre("0: #008012"));
        // The expected text is put together from the same string resources, so the check does not
        // depend on the wording of the resources.
        const std::string statusText =
            (TXResStr("Global", "param_Status") + ": " + TXResStr("Global", "param_Status_Accepted"))
                .GetStdString();
        // Cells 7, 8 and 9 show the date, owner and text of the comment the click has just added,
        // without the list being reopened.
        EXPECT_EQ(Cell(user, 0, 7), Today());
        EXPECT_EQ(Cell(user, 0, 8), "Bee Ltd (Ann)");
        EXPECT_EQ(Cell(user, 0, 9), statusText);

        EXPECT_TRUE(user.ClickCell(kVoidList, 0, kStatusCell));
        EXPECT_EQ(CellShown(user, 0, kStatusCell), "Rejected <Invisible>");
        EXPECT_THAT(user.Browser(kVoidList)->TextColorLines(), ElementsAre("0: #ff0000"));
        EXPECT_TRUE(user.ClickCell(kVoidList, 0, kStatusCell));
        EXPECT_THAT(user.Browser(kVoidList)->TextColorLines(), IsEmpty()) << "pending is black";
        EXPECT_TRUE(user.OK());
    });
    // The status is back where it started, so it alone could not tell three changes from none. The
    // three comments do, one for each click.
    EXPECT_EQ(StatusOf(voidObject), MEP::kPending);
    const std::vector<Comment> comments = CommentsOf(voidObject);
    ASSERT_EQ(comments.size(), 3u);
    // In the order of the clicks, which is also the order in which the comments are expected back.
    const MEP::eStatus recorded[] = {MEP::kAccepted, MEP::kRejected, MEP::kPending};
    for (size_t i = 0; i < comments.size(); ++i) {
        EXPECT_TRUE(comments[i].statusChanged);
        EXPECT_EQ(comments[i].status, recorded[i]);
        EXPECT_EQ(comments[i].ownerIdentifier, "SN-1");
    }
}

// OK writes the owners, definitions and mappings it read: unchanged, they leave the drawing as it was.
TEST_F(ManageVoidsActions, ACellOtherThanTheStatusChangesNothing) {
    // Owners and mappings are stored outside ChangesOf, so that what OK writes back is already in
    // the drawing and must not show as a change.
    InEvent([] { CVoidSettings::SetOwners({{"SN-1", "Ann", "Bee Ltd"}}); });
    StoreWallsAndDucts();
    const MCObjectHandle voidObject = SimpleVoid(1);
    const std::string changes = ChangesOf(Doc(), [&] {
        Run([&](DialogUser& user) {
            for (const int32_t column : {0, 1, 3, 6, 9})
                EXPECT_TRUE(user.ClickCell(kVoidList, 0, column)) << column;
            EXPECT_TRUE(user.OK());
        });
    });
    EXPECT_EQ(StatusOf(voidObject), MEP::kPending);
    EXPECT_THAT(CommentsOf(voidObject), IsEmpty());
    EXPECT_EQ(changes, "");
}

// Sorted by number downwards, the rows show voids 3, 2, 1: each action reaches the void of its row.
TEST_F(ManageVoidsActions, SortingTheListKeepsEveryActionOnTheVoidOfTheRow) {
    // Void number n stands at index n - 1, so voids[2] is number 3, which the downward sort puts
    // in row 0.
    const MCObjectHandle voids[] = {SimpleVoid(1), SimpleVoid(2), SimpleVoid(3)};
    Run([&](DialogUser& user) {
        EXPECT_TRUE(user.SortByColumn(kVoidList, 1, false));
        EXPECT_EQ(Cell(user, 0, 1), "3");
        EXPECT_TRUE(user.ClickCell(kVoidList, 0, kStatusCell));

        // Row 2 of the order 3, 2, 1 is void 1, so the comment must end up on voids[0]. Taking the
        // row for an index into the unsorted voids would put it on number 3.
        AddCommentInDialog("Move it");
        EXPECT_TRUE(user.SelectRows(kVoidList, {2}));
        EXPECT_TRUE(user.Press(ManageDialog::kComments));
        // The row is looked up by number here, because the refilled list need not keep the sorted
        // order.
        EXPECT_EQ(Cell(user, RowOfId(user, 1), 9), "Move it") << "the list refilled";

        // Sorted again after the refill, so that a row can be chosen by position: row 1 is void 2.
        EXPECT_TRUE(user.SortByColumn(kVoidList, 1, false));
        EXPECT_TRUE(user.SelectRows(kVoidList, {1}));
        EXPECT_TRUE(user.Press(ManageDialog::kRemoveVoid));
        EXPECT_EQ(Rows(user).size(), 2u);
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(StatusOf(voids[2]), MEP::kAccepted);
    EXPECT_EQ(StatusOf(voids[0]), MEP::kPending);
    EXPECT_THAT(CommentTexts(voids[0]), ElementsAre("Move it"));
    EXPECT_THAT(CommentsOf(voids[1]), IsEmpty());
    std::vector<int32_t> left;
    for (const MCObjectHandle voidObject : AllVoids())
        left.push_back(Void(voidObject).GetInfo().id);
    EXPECT_THAT(left, ElementsAre(1, 3)) << "void 2 removed";
}

// The wall crossing gives one void and its break in the wall. Removing the void must close the
// break while the dialog is still open, and Cancel must restore both.
TEST_F(ManageVoidsActions, RemovingAWallsVoidRegeneratesTheWallAndCancelBringsBothBack) {
    const MCObjectHandle wall = GenerateWallCrossing();
    ASSERT_THAT(AllVoids(), ::testing::SizeIs(1));
    ASSERT_NE(HeldVoid(wall), nullptr);
    const nlohmann::json before = SavedObjects(Doc());

    Run([&](DialogUser& user) {
        EXPECT_EQ(Cell(user, 0, 6), "Wall");
        EXPECT_TRUE(user.SelectRows(kVoidList, {0}));
        // The log already holds calls made earlier. Counting it first limits the search to calls
        // made by the press, so an earlier reset of the wall cannot satisfy the check.
        const size_t logged = app.CallLog().size();
        EXPECT_TRUE(user.Press(ManageDialog::kRemoveVoid));
        EXPECT_THAT(
            std::vector<std::string>(app.CallLog().begin() + std::ptrdiff_t(logged), app.CallLog().end()),
            ::testing::Contains("ResetObject(" + Standin::Document::Label(wall) + ")"));
        EXPECT_THAT(Rows(user), IsEmpty());
        EXPECT_FALSE(user.Control(ManageDialog::kRemoveVoid)->enabled);
        EXPECT_THAT(AllVoids(), IsEmpty());
        EXPECT_EQ(HeldVoid(wall), nullptr) << "the wall regenerated without its break";
        EXPECT_TRUE(user.Cancel());
    });
    // The void and the break are checked by themselves first, then the saved objects as a whole,
    // where an empty JSON diff prints as "[]".
    EXPECT_THAT(AllVoids(), ::testing::SizeIs(1));
    EXPECT_NE(HeldVoid(wall), nullptr);
    EXPECT_EQ(nlohmann::json::diff(before, SavedObjects(Doc())).dump(), "[]");
}

// Void 1 follows the document's defaults and void 2 has CustomSettings on. A new default clearance
// must widen the first from its old size to 500 and leave the second at 300.
TEST_F(ManageVoidsActions, NewDefaultSettingsRegenerateOnlyTheVoidsWithoutSettingsOfTheirOwn) {
    const MCObjectHandle following = SimpleVoid(1);
    const MCObjectHandle own = SimpleVoid(2);
    Settings ownSettings = CVoidSettings::Get(nullptr);
    InEvent([&] { CVoidSettings::Set(ownSettings, own); });
    Set(own, {{"CustomSettings", "1"}});
    // Its own clearances widened since it was last drawn: a regeneration would show them.
    ownSettings.aroundRectangular.fill(200);
    InEvent([&] { CVoidSettings::Set(ownSettings, own); });
    // A precondition: storing the wider clearances has not redrawn the void. A width still at 300
    // after the dialog therefore means it was not regenerated.
    ASSERT_EQ(Void(own).GetInfo().grossWidth, 300);

    Run([&](DialogUser& user) {
        app.Dialogs().RespondTo("VoidSettings", [](DialogUser& settings) {
            EXPECT_TRUE(settings.SetValue(
                VWFC::VWUI::CMEPSettingsDialog_ManageVoidSettings::kAroundRectangularFirst, "100"));
            EXPECT_TRUE(settings.OK());
        });
        EXPECT_TRUE(user.Press(ManageDialog::kDefaultSettings));
        // The first nine characters, "500 mm x ", hold the width alone, so the other dimension
        // does not matter. The rows are read before OK, which shows that the list is renewed at
        // once.
        EXPECT_EQ(Cell(user, RowOfId(user, 1), 5).substr(0, 9), "500 mm x ");
        EXPECT_EQ(Cell(user, RowOfId(user, 2), 5).substr(0, 9), "300 mm x ");
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(Void(following).GetInfo().grossWidth, 500);
    EXPECT_EQ(Void(own).GetInfo().grossWidth, 300);
}

TEST_F(ManageVoidsActions, OKRenamesTheCurrentOwnerUnlessTheNameIsEmpty) {
    // In the last case the name is empty and the company typed beside it is dropped too: "Cee plc"
    // is entered, yet the owner stays "Bee Ltd (Ann)".
    const struct {
        const char* name;
        const char* company;
        const char* shown; // the current owner as the list shows it after OK
    } cases[] = {
        {"Anna", "Bee Ltd", "Bee Ltd (Anna)"},
        {"Ann", "Cee plc", "Cee plc (Ann)"},
        {"", "Cee plc", "Bee Ltd (Ann)"},
    };
    const MCObjectHandle voidObject = SimpleVoid(1);
    // One comment serves all cases. It is written under the name Ann, so a new name in its row
    // must come from the owner list, found by the identifier SN-1.
    InEvent([&] { CVoidSettings::AddComment(voidObject, CommentBy("SN-1", "Ann", "Found", 0)); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set anew for each case, because OK in the case before may have renamed the owner. The
        // current owner stands second, so renaming the first entry by mistake would show.
        InEvent([] { CVoidSettings::SetOwners({{"SN-2", "Bob", ""}, {"SN-1", "Ann", "Bee Ltd"}}); });
        Run([&](DialogUser& user) {
            EXPECT_EQ(user.Value(ManageDialog::kOwnerName), "Ann");
            EXPECT_EQ(user.Value(ManageDialog::kOwnerCompany), "Bee Ltd");
            EXPECT_TRUE(user.SetValue(ManageDialog::kOwnerName, c.name));
            EXPECT_TRUE(user.SetValue(ManageDialog::kOwnerCompany, c.company));
            EXPECT_TRUE(user.OK());
        });
        const std::vector<sOwner> owners = CVoidSettings::GetOwners();
        ASSERT_EQ(owners.size(), 2u);
        EXPECT_EQ(owners[0], (sOwner{"SN-2", "Bob", ""}));
        EXPECT_EQ(owners[1].GetDisplayName(), c.shown);
        EXPECT_EQ(CommentsOf(voidObject).front().ownerIdentifier, "SN-1");
        // A second run reads the renamed owner back from the document, and Cancel keeps this look
        // from changing anything for the next case.
        Run([&](DialogUser& user) {
            EXPECT_EQ(Cell(user, 0, 8), c.shown);
            EXPECT_TRUE(user.Cancel());
        });
    }
}

// Status and comments are written while the dialog is open, so Cancel has to take back work
// already done, including the cut in the slab.
TEST_F(ManageVoidsActions, CancelAfterAStatusChangeAndACommentLeavesTheDocumentAsItWas) {
    const MCObjectHandle slab = PlaceSlab();
    const MCObjectHandle inSlab = SimpleVoid(1, slab);
    SimpleVoid(2);
    const std::string changes = ChangesOf(Doc(), [&] {
        const int16_t result = Run([&](DialogUser& user) {
            EXPECT_TRUE(user.ClickCell(kVoidList, 0, kStatusCell));
            EXPECT_THAT(ClipsOf(slab), ::testing::SizeIs(1)) << "the accepted void cut the slab";
            AddCommentInDialog("Cut it");
            EXPECT_TRUE(user.SelectRows(kVoidList, {1}));
            EXPECT_TRUE(user.Press(ManageDialog::kComments));
            EXPECT_TRUE(user.SetValue(ManageDialog::kOwnerName, "Someone"));
            EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, kDialogResult_Cancel);
    });
    EXPECT_EQ(changes, "");
    EXPECT_EQ(StatusOf(inSlab), MEP::kPending);
    EXPECT_THAT(ClipsOf(slab), IsEmpty());
}

// The chosen void is highlighted in green, the one chosen before no longer; with "Focus" on, the view is
// fitted to its host first. A void without a host is highlighted without focusing.
TEST_F(ManageVoidsActions, TheChosenVoidIsHighlightedAndWithFocusItsHostFitted) {
    const MCObjectHandle slab = PlaceSlab();
    const MCObjectHandle voids[] = {SimpleVoid(1, slab), SimpleVoid(2), SimpleVoid(3)};
    const MCObjectHandle lost = voids[2];
    // The void now names a host that is not in the drawing, unlike voids[1], which was placed
    // without one.
    Set(lost, {{"__Host", "987654"}});
    const struct {
        const char* name;
        bool focus;
        int32_t row;
        std::vector<std::string> fitted; // the selection of each fit
    } cases[] = {
        {"focus on, a void in the slab", true, 0, {Standin::Document::Label(slab)}},
        {"focus off", false, 0, {}},
        {"no host", true, 1, {}},
        {"a host that is gone", true, 2, {}},
    };
    // Read before any dialog opens, as the value each run must give back.
    const TRGBColor hostHighlight = HighlightColor();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.Requests().menuCommands.clear();
        Run([&](DialogUser& user) {
            EXPECT_EQ(HighlightColor(), Colors::Green()) << "while the dialog is open";
            // Another row is chosen first, so that the highlight has to move. This comes before
            // Focus is pressed: for row 2 the other row is (2 + 1) % 3 = 0, the void in the slab,
            // and choosing it with Focus on would add a fit the case does not expect.
            EXPECT_TRUE(user.SelectRows(kVoidList, {(c.row + 1) % 3}));
            if (c.focus)
                EXPECT_TRUE(user.Press(ManageDialog::kFocus));
            EXPECT_TRUE(user.SelectRows(kVoidList, {c.row}));
            EXPECT_THAT(app.Highlights().Current(), ElementsAre(voids[c.row]));
            EXPECT_EQ(app.Highlights().ColorOf(voids[c.row]), Colors::Green());
            EXPECT_TRUE(user.SelectRows(kVoidList, {}));
            EXPECT_THAT(app.Highlights().Current(), IsEmpty()) << "nothing chosen, nothing highlighted";
            EXPECT_TRUE(user.Cancel());
        });
        // Labels from all fits are gathered in one list, so fitting the slab twice would give its
        // label twice and fail the first case.
        std::vector<std::string> fitted;
        for (const Standin::MenuCommandRecord& command : app.Requests().menuCommands)
            if (command.name == "Fit To Objects")
                fitted.insert(fitted.end(), command.selection.begin(), command.selection.end());
        EXPECT_EQ(fitted, c.fitted);
        EXPECT_FALSE(sdk.IsSelected(slab)) << "the selection is not kept";
        EXPECT_EQ(HighlightColor(), hostHighlight) << "given back";
    }
}

TEST_F(ManageVoidsActions, ItemOneOfTheCommandOpensTheDialogInAnUndoEventOfItsOwn) {
    SimpleVoid(1);
    // Counted after the void is placed, so that the difference is the command's own: one event,
    // with the dialog's event nested in it and not beside it.
    const size_t events = Doc().Journal().Events().size();
    app.Dialogs().RespondTo("Voids", [](DialogUser& user) {
        EXPECT_EQ(Rows(user).size(), 1u);
        EXPECT_TRUE(user.ClickCell(kVoidList, 0, kStatusCell));
        EXPECT_TRUE(user.OK());
    });
    ASSERT_TRUE(app.RunExtensionMenu("ProvisionForVoids", 1));
    EXPECT_EQ(app.Dialogs().Shown().back().savedTag, "Voids");
    ASSERT_EQ(Doc().Journal().Events().size(), events + 1);
    EXPECT_THAT(Doc().Journal().Events().back().nestedNames, ElementsAre("Void Settings"))
        << "one event of the dialog inside the command's";
}

} // namespace
