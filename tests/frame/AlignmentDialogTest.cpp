// The alignment picker: the code to radio-button formula both ways, the layout of the 3 x 3 grid, and the
// codes given back on OK and on Cancel.

#include "frame/CAlignmentDialog.h"
#include "support/DialogFixture.h"

namespace {

using Standin::DialogUser;
using VWFC::VWUI::CAlignmentDialog;

// Control 3 + 3 x (row - 1) + (column - 1) for the code of row and column.
struct CodeButton {
    // The row digit followed by the column digit, each from 1 to 3, so 23 is the third cell of the
    // second row.
    int32_t code;
    TControlID button;
};
// Row 2, column 3 gives 3 + 3 x 1 + 2 = 8, the entry {23, 8}. The cells stand in row order.
const CodeButton kGrid[] = {{11, 3}, {12, 4}, {13, 5},  {21, 6}, {22, 7},
                            {23, 8}, {31, 9}, {32, 10}, {33, 11}};

class AlignmentDialogTest : public DialogFixture {
protected:
    // The buttons that the user sees switched on.
    static std::vector<TControlID> ButtonsOn(const DialogUser& user) {
        // Collects rather than stopping at the first hit, so two buttons on at once make the
        // result longer and fail the single-element checks.
        std::vector<TControlID> on;
        for (const CodeButton& cell : kGrid)
            if (user.Value(cell.button) == "on")
                on.push_back(cell.button);
        return on;
    }
};

TEST_F(AlignmentDialogTest, OpensWithTheCallersCodeOnAndGivesBackTheCodeOfTheButtonChosen) {
    for (const CodeButton& shown : kGrid) {
        SCOPED_TRACE("opened with " + std::to_string(shown.code));
        // Four cells further on, wrapping round: index 0 (code 11) picks index 4 (code 22), index
        // 5 (code 23) picks index 0. The subtraction yields an index only because shown is a
        // reference into kGrid; a copy would break it.
        const CodeButton& chosen = kGrid[(&shown - kGrid + 4) % 9]; // another cell of the grid
        CAlignmentDialog dialog(shown.code);
        Dialogs().Respond([&](DialogUser& user) {
            EXPECT_THAT(ButtonsOn(user), ::testing::ElementsAre(shown.button));
            EXPECT_TRUE(user.Press(chosen.button));
            EXPECT_THAT(ButtonsOn(user), ::testing::ElementsAre(chosen.button));
            user.OK();
        });
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
        EXPECT_EQ(dialog.GetValue(), chosen.code);
    }
}

TEST_F(AlignmentDialogTest, CodeThatIsNoCellShowsNoButtonOnAndOKKeepsIt) {
    // 10 and 14 have a column outside 1 to 3, 41 such a row. Put through the formula unchecked, 14
    // would give 3 + 0 + 3 = 6, the button of 21.
    for (const int32_t code : {0, -1, 10, 14, 41, 111}) {
        CAlignmentDialog dialog(code);
        Dialogs().Respond([](DialogUser& user) {
            EXPECT_THAT(ButtonsOn(user), ::testing::IsEmpty());
            user.OK();
        });
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
        EXPECT_EQ(dialog.GetValue(), code);
    }
}

TEST_F(AlignmentDialogTest, CancelKeepsTheCallersCode) {
    CAlignmentDialog dialog(22);
    Dialogs().Respond([](DialogUser& user) {
        // Control 11 is the cell of code 33, so a dialog that took over the choice on Cancel would
        // answer 33 instead of 22.
        user.Press(11);
        user.Cancel();
    });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Cancel);
    EXPECT_EQ(dialog.GetValue(), 22);
}

TEST_F(AlignmentDialogTest, GridIsThreeRowsOfThreeInsideTheGroupBox) {
    CAlignmentDialog dialog(33);
    Dialogs().Respond([](DialogUser& user) { user.OK(); });
    dialog.RunDialogLayout("");

    EXPECT_EQ(LastShown().title, "Alignment");
    EXPECT_EQ(LastShown().savedCategory, "AlignmentDialog");
    EXPECT_EQ(LastShown().savedTag, "AlignmentDialog");
    EXPECT_EQ(Shown(12).kind, "group box");
    EXPECT_EQ(Shown(12).placement, "first in the dialog");
    // The first button of a row hangs below the first one of the row above, the others stand right
    // of their neighbour.
    const std::pair<TControlID, const char*> placements[] = {
        {3, "first in 12"}, {4, "right of 3"}, {5, "right of 4"},  {6, "below 3"},     {7, "right of 6"},
        {8, "right of 7"},  {9, "below 6"},    {10, "right of 9"}, {11, "right of 10"}};
    for (const auto& [id, placement] : placements) {
        EXPECT_EQ(Shown(id).kind, "radio button");
        EXPECT_EQ(Shown(id).label, "");
        EXPECT_EQ(Shown(id).placement, placement) << "control " << id;
    }
}

} // namespace
