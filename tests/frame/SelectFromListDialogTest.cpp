// The list chooser: one row per text in list order, several rows selectable, the selected row indexes on
// OK and none on Cancel.

#include "frame/CSelectFromListDialog.h"
#include "support/DialogFixture.h"

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::VWUI::CSelectFromListDialog;

// Drives the list chooser with a scripted user and checks what the chooser hands back. Each test
// builds the dialog from its texts and title, registers the script with Dialogs() and only then
// calls RunDialogLayout, because the script has to be in place to answer the dialog. The result is
// read from the dialog object after the run, while the look of the controls comes from what the
// fixture recorded through Shown.
class SelectFromListDialogTest : public DialogFixture {};

TEST_F(SelectFromListDialogTest, ListsTheTextsInOrderAndGivesTheSelectedRowsOnOK) {
    CSelectFromListDialog dialog({"Pumps", "Valves", "Ducts", "Valves"}, "Worksheets");
    Dialogs().RespondTo("Zeruzid/SelectFromList", [](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Worksheets");
        // Row 3 is picked before row 0, yet the result is expected as 0, 3, so indexes come back
        // in row order. "Valves" stands in rows 1 and 3, and only row 3 may end up marked: a row
        // is known by its index, not by its text.
        EXPECT_TRUE(user.SelectRows(3, {3, 0}));
        user.OK();
    });

    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_THAT(dialog.GetSelectedIndices(), ElementsAre(0u, 3u));
    EXPECT_THAT(Shown(3).details, ElementsAre("multiple selection", "column Name [LBCOL1] width 300, type 0",
                                              "row * Pumps", "row Valves", "row Ducts", "row * Valves"));
    EXPECT_EQ(Shown(3).placement, "first in the dialog");
    EXPECT_EQ(Shown(3).edges, "left right top bottom");
    EXPECT_FALSE(Shown(kDefaultButtonID).help.empty());
    EXPECT_FALSE(Shown(kCancelButtonID).help.empty());
}

TEST_F(SelectFromListDialogTest, NothingIsSelectedBeforeOKNorAfterCancel) {
    CSelectFromListDialog dialog({"A", "B"}, "Pick");
    EXPECT_THAT(dialog.GetSelectedIndices(), IsEmpty());
    Dialogs().Respond([](DialogUser& user) {
        // A row is selected before Cancel, so an empty result shows that this selection was not
        // taken over.
        user.SelectRows(3, {1});
        user.Cancel();
    });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Cancel);
    EXPECT_THAT(dialog.GetSelectedIndices(), IsEmpty());
}

TEST_F(SelectFromListDialogTest, EmptyListOpensEmptyAndOKGivesNoIndex) {
    CSelectFromListDialog dialog({}, "Nothing to pick");
    Dialogs().Respond([](DialogUser& user) {
        EXPECT_EQ(user.Browser(3)->GetRowCount(), 0);
        user.OK();
    });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_THAT(dialog.GetSelectedIndices(), IsEmpty());
}

TEST_F(SelectFromListDialogTest, OKWithoutSelectingGivesNoIndex) {
    CSelectFromListDialog dialog({"A", "B"}, "Pick");
    Dialogs().Respond([](DialogUser& user) { user.OK(); });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_THAT(dialog.GetSelectedIndices(), IsEmpty());
}

} // namespace
