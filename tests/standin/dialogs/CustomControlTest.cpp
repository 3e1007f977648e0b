// Custom-drawn dialog controls as the stand-in runs them: painted once the dialog is set up and after each
// event that asked for it, the painting recorded line by line, the scroll position kept within the area,
// the user's mouse, wheel, clicks and keys delivered to the control alone.

#include "StripTestDialog.h"
#include "standin/dialogs/DialogUser.h"
#include "support/HostFixture.h"

namespace {

using namespace CustomControlTests;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The tests run a StripDialog whose strip draws its rows and logs the events it receives. A
// callback given to Respond before RunDialogLayout plays the user while the dialog is up, and has
// to close it with OK or Cancel. Inside the callback, Custom gives the live state of the control;
// after the run, StripRecord gives what was recorded of it. The strip's log shows which events
// really arrived, so a rejected action can be told from a delivered one.
class CustomControlTest : public HostFixture {
protected:
    Standin::DialogEngine& Dialogs() { return app.Dialogs(); }
    // Looks in the dialog shown last, so a dialog must have been run before: back() on an empty
    // list is undefined. A dialog without the strip throws, which fails the test.
    const Standin::DialogControlRecord& StripRecord() {
        for (const auto& control : Dialogs().Shown().back().controls)
            if (control.id == kStrip)
                return control;
        throw std::logic_error("no strip recorded");
    }
    // Both pointers are followed unchecked, so this is only for a dialog that holds the strip.
    static const Standin::CustomControl& Custom(DialogUser& user) { return *user.Control(kStrip)->custom; }
};

TEST_F(CustomControlTest, PaintedOnceAtSetUpAndRecordedItemByItem) {
    StripDialog dialog;
    dialog.strip.rows = {"Roof", "Ground"};
    Dialogs().Respond([](DialogUser& user) {
        EXPECT_EQ(Custom(user).paints, 1);
        user.OK();
    });

    ASSERT_EQ(dialog.RunDialogLayout(), kDialogResult_OK);
    EXPECT_EQ(StripRecord().kind, "custom control");
    // The area ends 25 below the last row's line: two rows have lines at 40 and 80, giving 80 + 25
    // = 105.
    EXPECT_EQ(StripRecord().value, "300 x 100, scrolled to (0, 0) in 300 x 105, painted 1 time");
    EXPECT_EQ(StripRecord().rect, "12 12 312 112");
    const std::string image = std::string("image ") + kStripImage + " 30 x 25";
    // Rows are 40 apart. Each text sits 3 above its line and each image starts 25 above it, so the
    // image, 25 high, ends on the line: 40 - 25 = 15 and 80 - 25 = 55.
    EXPECT_THAT(StripRecord().details,
                ElementsAre("blank 300 x 100 over (0, 0)-(300, 100)", "pen (164, 193, 204)",
                            "line (5, 40)-(200, 40), pen (164, 193, 204)",
                            "text \"Roof\" at (15, 37), Arial 14 bold", image + " at (200, 15)",
                            "line (5, 80)-(200, 80), pen (164, 193, 204)",
                            "text \"Ground\" at (15, 77), Arial 14 bold", image + " at (200, 55)"));
    EXPECT_THAT(dialog.strip.log, ElementsAre("attached"));
}

TEST_F(CustomControlTest, AHostThatOffersNoIconObjectLeavesTheImagesOut) {
    // Withheld before the dialog is made, so the strip cannot get the interface at any point.
    // Lines and texts must come out the same as with it.
    app.WithholdInterface(VazavaZerev::UI::IID_Icon);
    StripDialog dialog;
    dialog.strip.rows = {"Roof"};
    Dialogs().Respond([](DialogUser& user) { user.OK(); });

    ASSERT_EQ(dialog.RunDialogLayout(), kDialogResult_OK);
    EXPECT_THAT(StripRecord().details,
                ElementsAre("blank 300 x 100 over (0, 0)-(300, 100)", "pen (164, 193, 204)",
                            "line (5, 40)-(200, 40), pen (164, 193, 204)",
                            "text \"Roof\" at (15, 37), Arial 14 bold"));
}

TEST_F(CustomControlTest, RepaintedOnceAfterEachEventThatAskedForIt) {
    StripDialog dialog;
    Dialogs().Respond([](DialogUser& user) {
        // The count starts at 1 from the set-up. Two requests within one event still give a single
        // repaint, so it becomes 2 and not 3.
        EXPECT_TRUE(user.MoveMouse(kStrip, 10, 20)); // asks twice
        EXPECT_EQ(Custom(user).paints, 2);
        EXPECT_TRUE(user.Click(kStrip, 10, 20)); // asks nothing
        EXPECT_EQ(Custom(user).paints, 2);
        EXPECT_TRUE(user.TurnWheel(kStrip, 0, 30));
        EXPECT_EQ(Custom(user).paints, 3);
        user.Cancel();
    });

    dialog.RunDialogLayout();
    // The wheel event carries the last mouse position, here the one from the click.
    EXPECT_THAT(dialog.strip.log,
                ElementsAre("attached", "move 10 20", "down 10 20", "up 10 20", "wheel 0 30 at 10 20"));
}

TEST_F(CustomControlTest, TheWheelScrollsWithinTheArea) {
    // Five rows end at 200: the area is 225 high, so the top goes from 0 to 125 in the 100 pixel strip.
    struct Turn {
        int16_t delta;
        int32_t top;
        const char* firstLine;
    };
    // A negative delta moves the top down by its size, a positive one up, and the result is
    // clamped: 0 + 60 = 60, 60 + 200 stops at 125, 125 - 100 = 25, 25 - 500 stops at 0. The first
    // row's line is drawn at 40 minus the top, so at a top of 60 it is at -20.
    const Turn turns[] = {{-60, 60, "line (5, -20)-(200, -20), pen (164, 193, 204)"},
                          {-200, 125, "line (5, -85)-(200, -85), pen (164, 193, 204)"},
                          {100, 25, "line (5, 15)-(200, 15), pen (164, 193, 204)"},
                          {500, 0, "line (5, 40)-(200, 40), pen (164, 193, 204)"}};
    StripDialog dialog;
    dialog.strip.rows = {"5", "4", "3", "2", "1"};
    Dialogs().Respond([&](DialogUser& user) {
        for (const Turn& turn : turns) {
            // The paint after the wheel moves the top; the one after it draws there.
            ASSERT_TRUE(user.TurnWheel(kStrip, 0, turn.delta));
            EXPECT_EQ(Custom(user).top, turn.top) << turn.delta;
            ASSERT_TRUE(user.MoveMouse(kStrip, 1, 1));
            // Entries 0 and 1 are the blank and the pen, so entry 2 is the first row's line.
            EXPECT_EQ(Custom(user).painting.at(2), turn.firstLine) << turn.delta;
        }
        user.OK();
    });
    dialog.RunDialogLayout();
}

TEST_F(CustomControlTest, TheUserScrollsWithinTheAreaAndTheControlIsRepainted) {
    struct Scroll {
        int32_t to;
        int32_t top;
        const char* firstLine;
    };
    // The target is an absolute position, clamped to 0 through 125. The line at 40 - 100 = -60 is
    // seen without a further event, because scrolling repaints at the new position, unlike the
    // wheel.
    const Scroll scrolls[] = {{100, 100, "line (5, -60)-(200, -60), pen (164, 193, 204)"},
                              {400, 125, "line (5, -85)-(200, -85), pen (164, 193, 204)"},
                              {-5, 0, "line (5, 40)-(200, 40), pen (164, 193, 204)"}};
    StripDialog dialog;
    dialog.strip.rows = {"5", "4", "3", "2", "1"};
    Dialogs().Respond([&](DialogUser& user) {
        for (const Scroll& scroll : scrolls) {
            ASSERT_TRUE(user.ScrollTo(kStrip, 0, scroll.to));
            EXPECT_EQ(Custom(user).top, scroll.top) << scroll.to;
            EXPECT_EQ(Custom(user).painting.at(2), scroll.firstLine) << scroll.to;
        }
        // From 100 the wheel turned by 30 scrolls to 70, at once and never again.
        ASSERT_TRUE(user.ScrollTo(kStrip, 0, 100));
        ASSERT_TRUE(user.TurnWheel(kStrip, 0, 30));
        EXPECT_EQ(Custom(user).top, 70);
        ASSERT_TRUE(user.MoveMouse(kStrip, 1, 1));
        // A second paint must not apply the same turn again, which would bring the top to 40.
        EXPECT_EQ(Custom(user).top, 70);
        EXPECT_EQ(Custom(user).painting.at(2), "line (5, -30)-(200, -30), pen (164, 193, 204)");
        user.OK();
    });
    dialog.RunDialogLayout();
}

TEST_F(CustomControlTest, ScrollPositionIsKeptWithinTheArea) {
    struct Case {
        const char* name;
        // Its first four numbers are the area's width and height and the wanted left and top. The
        // furthest position is the area less the control: 600 - 300 = 300 and 465 - 100 = 365. For
        // the smaller area that difference is negative, and the position must be 0.
        SCustomControlScrollArea area;
        int32_t left, top;
    };
    // The control is 300 x 100.
    const Case cases[] = {
        {"inside", {600, 465, 20, 60, 1, true, true, true}, 20, 60},
        {"past the end", {600, 465, 900, 500, 1, true, true, true}, 300, 365},
        {"negative", {600, 465, -4, -30, 1, true, true, true}, 0, 0},
        {"area smaller than the control", {200, 50, 10, 10, 1, true, true, true}, 0, 0},
    };
    for (const Case& c : cases) {
        Standin::CustomControl custom;
        // The size has to be set before SetScrollArea, which needs it to limit the position.
        custom.width = 300;
        custom.height = 100;
        custom.SetScrollArea(c.area);
        EXPECT_EQ(custom.left, c.left) << c.name;
        EXPECT_EQ(custom.top, c.top) << c.name;
    }
}

TEST_F(CustomControlTest, ClicksAndKeysReachTheControlAlone) {
    // With true the strip takes the focus and so accepts keys; the default dialog in the next test
    // refuses them.
    StripDialog dialog(true);
    Dialogs().Respond([](DialogUser& user) {
        // Press names no point and lands in the middle of the control: 300 / 2 = 150 and 100 / 2 =
        // 50.
        EXPECT_TRUE(user.Press(kStrip));
        // The second press of a double click arrives as "double" in place of a second "down", and
        // each press has its own "up".
        EXPECT_TRUE(user.DoubleClick(kStrip, 3, 4));
        EXPECT_TRUE(user.TypeKey(kStrip, 'a'));
        user.OK();
    });
    dialog.RunDialogLayout();
    EXPECT_THAT(dialog.strip.log, ElementsAre("attached", "down 150 50", "up 150 50", "down 3 4", "up 3 4",
                                              "double 3 4", "up 3 4", "key down 97", "char 97", "key up 97"));
    EXPECT_THAT(StripRecord().value, HasSubstr("takes the focus"));
}

TEST_F(CustomControlTest, ActionsTheControlCannotTakeAreRejected) {
    StripDialog dialog;
    // Both switches are set before the dialog runs, since the strip reads the first of them when
    // it is attached.
    dialog.strip.toolTipsOnAttach = false;
    dialog.strip.scrolls = false;
    Dialogs().Respond([&](DialogUser& user) {
        // Valid points run from 0 to 299 across and 0 to 99 down, so 300 is the first one outside.
        EXPECT_FALSE(user.MoveMouse(kStrip, 300, 0));
        EXPECT_FALSE(user.Click(kStrip, 0, -1));
        EXPECT_FALSE(user.TypeKey(kStrip, 'a'));
        EXPECT_FALSE(user.MoveMouse(1, 0, 0));
        EXPECT_FALSE(user.ScrollTo(kStrip, 0, 10));
        // Turning extended events off while the dialog is up stops moves and the wheel at once,
        // but clicks still arrive.
        dialog.strip.EnableExtendedEvents(false);
        EXPECT_FALSE(user.MoveMouse(kStrip, 0, 0));
        EXPECT_FALSE(user.TurnWheel(kStrip, 0, 10));
        EXPECT_TRUE(user.Click(kStrip, 0, 0));
        user.OK();
    });
    dialog.RunDialogLayout();
    EXPECT_THAT(dialog.strip.log, ElementsAre("attached", "down 0 0", "up 0 0"));
    // Each refused action leaves one message, in the order tried. None of them reaches the strip,
    // whose log holds the last click alone.
    EXPECT_THAT(
        Dialogs().Shown().back().rejected,
        ElementsAre("Strip: control 5 (custom control): (300, 0) lies outside the control (300 x 100)",
                    "Strip: control 5 (custom control): (0, -1) lies outside the control (300 x 100)",
                    "Strip: control 5 (custom control): takes no keys",
                    "Strip: control 1 (OK button): not a custom control",
                    "Strip: control 5 (custom control): has no scroll area",
                    "Strip: control 5 (custom control): takes no mouse moves or wheel",
                    "Strip: control 5 (custom control): takes no mouse moves or wheel"));
    // Without a scroll area the record names no scroll position, and neither the refused actions
    // nor the click caused a repaint.
    EXPECT_EQ(StripRecord().value, "300 x 100, tool tips off, no mouse moves, painted 1 time");
}

} // namespace
