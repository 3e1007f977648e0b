// The number prompt: what it shows, what OK and Cancel give back, and that every run starts from its
// caller's value although the host remembers the window.

#include "frame/CRealDialog.h"
#include "support/DialogFixture.h"

namespace {

using Standin::DialogUser;
using VWFC::VWUI::CRealDialog;

// Adds nothing to the fixture; it only gives these tests a suite name of their own.
class RealDialogTest : public DialogFixture {};

TEST_F(RealDialogTest, ShowsTheCallersValueAndGivesTheNumberEnteredOnOK) {
    CRealDialog dialog("Elbow radius", 150, kEditControlDimension);
    // The answer must be set before the run, because the dialog is filled in and closed while
    // RunDialogLayout is executing. Control 3 is the number field.
    Dialogs().Respond([](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Elbow radius");
        EXPECT_EQ(user.Value(3), "150");
        EXPECT_EQ(user.Control(3)->editType, kEditControlDimension);
        EXPECT_TRUE(user.SetValue(3, "212.5"));
        user.OK();
    });

    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_DOUBLE_EQ(dialog.GetValue(), 212.5);
    EXPECT_EQ(LastShown().savedCategory, "strDialog");
    EXPECT_EQ(LastShown().savedTag, "strDialog");
    EXPECT_EQ(Shown(kDefaultButtonID).label, "OK");
    EXPECT_EQ(Shown(kCancelButtonID).label, "Cancel");
    EXPECT_EQ(Shown(3).placement, "first in the dialog");
}

TEST_F(RealDialogTest, CancelledPromptGivesZeroWhateverWasShownOrTyped) {
    // None of the starts may come back, nor the 45 typed; zero alone cannot tell a caller that the
    // user cancelled, so the result of the run must be checked.
    for (const double start : {0.0, 20.0, -3.5}) {
        CRealDialog dialog("Taper angle", start, kEditControlAngle);
        Dialogs().Respond([](DialogUser& user) {
            user.SetValue(3, "45");
            user.Cancel();
        });
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Cancel);
        EXPECT_DOUBLE_EQ(dialog.GetValue(), 0.0) << "start " << start;
    }
}

// The first run ends with 999 accepted, yet the second must show 7.25.
TEST_F(RealDialogTest, EveryRunStartsFromItsCallersValue) {
    const double starts[] = {100, 7.25};
    for (const double start : starts) {
        CRealDialog dialog("Length", start, kEditControlReal);
        Dialogs().Respond([&](DialogUser& user) {
            EXPECT_EQ(user.Value(3), Standin::FormatDialogNumber(start).GetStdString());
            EXPECT_TRUE(user.MoveWindow({40, 50, 400, 300}));
            user.SetValue(3, "999");
            user.OK();
        });
        dialog.RunDialogLayout("");
    }
    // Restored for the second run from the move made in the first, so the window's place is kept
    // while its number is not.
    EXPECT_EQ(Dialogs().Shown().back().restored, "40 50 400 300"); // the window is remembered
}

TEST_F(RealDialogTest, OKWithoutTypingGivesTheCallersValue) {
    CRealDialog dialog("Offset", 12.5, kEditControlDimension);
    Dialogs().Respond([](DialogUser& user) { user.OK(); });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    // The value passes through the field's text and back, so 12.5 must survive that unchanged.
    EXPECT_DOUBLE_EQ(dialog.GetValue(), 12.5);
}

} // namespace
