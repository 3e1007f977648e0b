// A dialog made with an empty Cancel text shows OK alone, and a tab control can stand inside a pane of
// another: its panes lie inside the outer pane, their controls are used and bound as any others.

#include "host/ISDK.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWTextCtrls.h"
#include "standin/dialogs/DialogUser.h"
#include "support/HostFixture.h"
#include "support/ShownControl.h"

#include <sstream>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The numbers matter beyond this enum: the tab test expects the recorded texts "right of 6"
// (kBorders) and "pane 9" (kIssuesPane), so renumbering a control means changing those strings
// too.
enum : TControlID {
    kOuterTabs = 3,
    kListsPane = 4,
    kSettingsPane = 5,
    kBorders = 6,
    kInnerTabs = 7,
    kRevisionsPane = 8,
    kIssuesPane = 9,
    kRevisionNote = 10,
    kIssueNote = 11,
};

class InnerTabsDialog : public VWFC::VWUI::VWDialog {
public:
    bool CreateDialogLayout() override {
        // The third argument is the empty Cancel text under test. The && chain stops at the first
        // step that fails and returns false, and its order counts: each control is created before
        // the call that places it, and the inner tabs are set beside the group box in the Lists
        // pane before they get panes of their own.
        return CreateDialog("Borders", "OK", "", false, true, true) && fOuter.CreateControl(this) &&
               AddFirstGroupControl(&fOuter) && fLists.CreateControl(this, "Lists") &&
               fSettings.CreateControl(this, "Settings") && AddTabPaneControl(&fOuter, &fLists) &&
               AddTabPaneControl(&fOuter, &fSettings) && fBorders.CreateControl(this, "Borders", true) &&
               AddFirstGroupControl(&fLists, &fBorders) && fInner.CreateControl(this) &&
               AddRightControl(&fBorders, &fInner) && fRevisions.CreateControl(this, "Revisions") &&
               fIssues.CreateControl(this, "Issues") && AddTabPaneControl(&fInner, &fRevisions) &&
               AddTabPaneControl(&fInner, &fIssues) && fRevisionNote.CreateControl(this, "", 20) &&
               AddFirstGroupControl(&fRevisions, &fRevisionNote) && fIssueNote.CreateControl(this, "", 20) &&
               AddFirstGroupControl(&fIssues, &fIssueNote);
    }
    // Binds the field by address, so issueNote has to outlive the run. Only this note is bound;
    // the one on the Revisions pane is not.
    void OnDDXInitialize() override { AddDDX_EditText(kIssueNote, &issueNote); }
    void OnCancelButtonEvent() override { log.push_back("cancel"); }
    void OnSetDownEvent() override { log.push_back("set-down"); }

    TXString issueNote = "first";
    std::vector<std::string> log;

private:
    VWFC::VWUI::VWTabCtrl fOuter{kOuterTabs};
    VWFC::VWUI::VWTabPaneCtrl fLists{kListsPane};
    VWFC::VWUI::VWTabPaneCtrl fSettings{kSettingsPane};
    VWFC::VWUI::VWGroupBoxCtrl fBorders{kBorders};
    VWFC::VWUI::VWTabCtrl fInner{kInnerTabs};
    VWFC::VWUI::VWTabPaneCtrl fRevisions{kRevisionsPane};
    VWFC::VWUI::VWTabPaneCtrl fIssues{kIssuesPane};
    VWFC::VWUI::VWEditTextCtrl fRevisionNote{kRevisionNote};
    VWFC::VWUI::VWEditTextCtrl fIssueNote{kIssueNote};
};

struct SRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
// Reads four whitespace-separated integers in the order left, top, right, bottom. Numbers missing
// from the text stay 0, so an empty text gives a rectangle of zeros.
SRect RectOf(const Standin::DialogControlRecord& control) {
    SRect rect;
    std::istringstream(control.rect) >> rect.left >> rect.top >> rect.right >> rect.bottom;
    return rect;
}
// Edges may touch: a rectangle counts as inside itself.
bool Inside(const SRect& inner, const SRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

using OkOnlyTabsDialogTest = HostFixture;

TEST_F(OkOnlyTabsDialogTest, AnEmptyCancelTextLeavesOkAloneAndClosingTheWindowStillCancels) {
    InnerTabsDialog dialog;
    app.Dialogs().Respond([](DialogUser& user) {
        EXPECT_NE(user.Control(kDefaultButtonID), nullptr);
        EXPECT_EQ(user.Control(kCancelButtonID), nullptr);
        // With no Cancel button the press is refused and the dialog stays open. The script then
        // ends without closing it, which leads to the "left open, cancelled" below.
        EXPECT_FALSE(user.Cancel());
    });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Cancel);
    EXPECT_THAT(app.Dialogs().Rejections(), ElementsAre(HasSubstr("control 2")));
    EXPECT_EQ(app.Dialogs().Shown().back().closedBy, "left open, cancelled");
    // A single "cancel" shows that the refused press never reached the dialog; only the closing
    // did, and set-down followed it.
    EXPECT_THAT(dialog.log, ElementsAre("cancel", "set-down"));
}

TEST_F(OkOnlyTabsDialogTest, ATabControlInsideAPaneHoldsItsPanesAndTheirControls) {
    InnerTabsDialog dialog;
    app.Dialogs().Respond([](DialogUser& user) {
        // Panes count from 0 in the order they were added, so 1 is Issues, recorded below as "pane
        // 9".
        EXPECT_TRUE(user.Choose(kInnerTabs, 1));
        EXPECT_TRUE(user.SetValue(kIssueNote, "second"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    // The text typed into the inner pane replaces the initial "first" through the binding once OK
    // closes the dialog.
    EXPECT_EQ(dialog.issueNote, "second");
    const Standin::DialogRecord& shown = app.Dialogs().Shown().back();
    EXPECT_EQ(ShownControl(shown, kInnerTabs).placement, "right of 6");
    EXPECT_EQ(ShownControl(shown, kInnerTabs).value, "pane 9");
    const SRect lists = RectOf(ShownControl(shown, kListsPane));
    const SRect inner = RectOf(ShownControl(shown, kInnerTabs));
    EXPECT_TRUE(Inside(inner, lists))
        << ShownControl(shown, kInnerTabs).rect << " in " << ShownControl(shown, kListsPane).rect;
    // Strictly greater, so the tabs may not even touch the right edge of the group box they are
    // placed against.
    EXPECT_GT(inner.left, RectOf(ShownControl(shown, kBorders)).right);
    // Both notes are checked, so the one on the unchosen Revisions pane must also have a rectangle
    // within the inner tabs.
    for (TControlID note : {kRevisionNote, kIssueNote})
        EXPECT_TRUE(Inside(RectOf(ShownControl(shown, note)), inner)) << note;
}

} // namespace
