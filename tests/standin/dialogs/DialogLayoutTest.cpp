// The layout rectangles the stand-in gives a dialog's controls when the dialog runs, from their sizes and
// placements, and moving a laid-out control.

#include "standin/dialogs/DialogUser.h"
#include "support/HostFixture.h"

namespace {

class Handler final : public IDialogEventHandler {
public:
    bool HandleDialogEvent(int32_t, SDialogEvent&) override { return true; }
};

enum : TControlID { kGroup = 3, kList = 4, kRadio = 5, kRadioBelow = 6, kLabel = 7, kField = 8 };

class DialogLayoutTest : public HostFixture {
protected:
    // A group holding a list browser 20 characters wide and 5 rows high, a radio button right of it and
    // one below that; a label below the group and a number field right of the label.
    int32_t MakeDialog() {
        Standin::HostSDK& sdk = app.SDK();
        const int32_t dialog = sdk.CreateLayout("Layout", "OK", "Cancel", false, false, false);
        EXPECT_TRUE(sdk.CreateGroupBox(dialog, kGroup, "Group", true));
        EXPECT_TRUE(sdk.CreateListBrowser(dialog, kList, 20, 5));
        EXPECT_TRUE(sdk.CreateRadioButton(dialog, kRadio, "And"));
        EXPECT_TRUE(sdk.CreateRadioButton(dialog, kRadioBelow, "Or"));
        EXPECT_TRUE(sdk.CreateStaticText(dialog, kLabel, "Label", 10));
        EXPECT_TRUE(sdk.CreateEditReal(dialog, kField, kEditControlReal, 0, 8));
        // Container 0 is the dialog itself, so the group becomes its first item, and the list in
        // turn the group's first. The other controls are placed relative to one created before
        // them, and the last two numbers of each call are extra offsets: the label gets 4 more
        // below the group.
        sdk.SetFirstGroupItem(dialog, 0, kGroup);
        sdk.SetFirstGroupItem(dialog, kGroup, kList);
        sdk.SetRightItem(dialog, kList, kRadio, 0, 0);
        sdk.SetBelowItem(dialog, kRadio, kRadioBelow, 0, 0);
        sdk.SetBelowItem(dialog, kGroup, kLabel, 0, 4);
        sdk.SetRightItem(dialog, kLabel, kField, 0, 0);
        return dialog;
    }

    SLayoutRect Rect(int32_t dialog, TControlID id) {
        SLayoutRect rect;
        // A control without a rectangle fails the check with its number and gives a default
        // rectangle, so the comparisons that follow still run.
        EXPECT_TRUE(app.SDK().GetControlLayoutRect(dialog, id, rect)) << id;
        return rect;
    }

    // A member of the fixture, so it outlives the run that is given its address.
    Handler handler;
};

TEST_F(DialogLayoutTest, ControlsAreLaidOutByTheirPlacementsWhenTheDialogRuns) {
    const int32_t dialog = MakeDialog();
    SLayoutRect before;
    // Before the run there is no layout yet: a rectangle cannot be read and a control cannot be
    // moved.
    EXPECT_FALSE(app.SDK().GetControlLayoutRect(dialog, kList, before));
    EXPECT_FALSE(app.SDK().MoveControlBy(dialog, kList, 0, 1));

    app.Dialogs().Respond([&](Standin::DialogUser& user) {
        const SLayoutRect group = Rect(dialog, kGroup);
        const SLayoutRect list = Rect(dialog, kList);
        const SLayoutRect radio = Rect(dialog, kRadio);
        const SLayoutRect below = Rect(dialog, kRadioBelow);
        const SLayoutRect label = Rect(dialog, kLabel);
        const SLayoutRect field = Rect(dialog, kField);
        EXPECT_EQ(group.left, 12);
        EXPECT_EQ(group.top, 12);
        // The sides are left, top, right and bottom. The list starts 10 right of and 22 below the
        // group's corner at 12, 12. Its width is 20 characters of 7, its height 5 rows of 18 plus
        // 22, so it spans 22, 34 to 162, 146.
        EXPECT_EQ(list, (SLayoutRect{22, 34, 22 + 140, 34 + 5 * 18 + 22}));
        // The radio button starts 8 right of the list, at 170, and is 20 wide plus 7 for each of
        // the three letters of "And", so it ends at 211.
        EXPECT_EQ(radio, (SLayoutRect{list.right + 8, list.top, list.right + 8 + 20 + 3 * 7, list.top + 18}));
        EXPECT_EQ(below.left, radio.left);
        EXPECT_EQ(below.top, radio.bottom + 6);
        // The group is sized from its contents with a margin of 10: its right edge follows the
        // radio button, the widest reach, to 221, and its bottom follows the list to 156.
        EXPECT_EQ(group.right, radio.right + 10);
        EXPECT_EQ(group.bottom, list.bottom + 10);
        // The usual gap of 6 plus the extra 4 puts the label's top at 166. It is 10 characters of
        // 7 wide and 16 high.
        EXPECT_EQ(label,
                  (SLayoutRect{group.left, group.bottom + 6 + 4, group.left + 70, group.bottom + 10 + 16}));
        EXPECT_EQ(field.left, label.right + 8);
        EXPECT_EQ(field.Height(), 22);

        // A move shifts that control alone.
        EXPECT_TRUE(app.SDK().MoveControlBy(dialog, kRadio, 3, 40));
        EXPECT_EQ(Rect(dialog, kRadio),
                  (SLayoutRect{radio.left + 3, radio.top + 40, radio.right + 3, radio.bottom + 40}));
        EXPECT_EQ(Rect(dialog, kRadioBelow), below);
        EXPECT_EQ(Rect(dialog, kGroup), group);
        // No control has the number 99, so the move is refused.
        EXPECT_FALSE(app.SDK().MoveControlBy(dialog, 99, 0, 1));
        user.Cancel();
    });
    EXPECT_EQ(app.SDK().RunLayoutDialog(dialog, &handler, "", "", ""), kDialogResult_Cancel);
    const auto& controls = app.Dialogs().Shown().back().controls;
    const auto radio =
        std::find_if(controls.begin(), controls.end(), [](const auto& c) { return c.id == kRadio; });
    // Stops the test here if the control is not in the record, as the next line would otherwise
    // read through the end iterator.
    ASSERT_NE(radio, controls.end());
    EXPECT_FALSE(radio->rect.empty());
}

} // namespace
