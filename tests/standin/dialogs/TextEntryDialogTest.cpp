// The host's text-entry dialog: the text it starts with, the text entered, Cancel, and an empty field that
// cannot be confirmed unless empty answers are allowed.

#include "host/ISDK.h"
#include "standin/dialogs/DialogUser.h"
#include "support/HostFixture.h"

namespace {

using Standin::DialogUser;

class TextEntryDialogTest : public HostFixture {
protected:
    // Runs the dialog; whether it was confirmed, with the text.
    std::pair<bool, TXString> Ask(const TXString& start, bool emptyAllowed) {
        TXString text = start;
        const bool confirmed =
            app.SDK().RequestText("Name it", "Name", "OK", "Cancel", "Naming", emptyAllowed, text);
        return {confirmed, text};
    }
};

TEST_F(TextEntryDialogTest, ShowsTheStartingTextAndGivesTheTextEntered) {
    app.Dialogs().RespondTo("Naming", [](DialogUser& user) {
        EXPECT_EQ(user.Value(3), "Pump");
        EXPECT_EQ(user.Control(4)->label, "Name");
        user.SetValue(3, "Pump 2");
        user.OK();
    });
    EXPECT_EQ(Ask("Pump", false), std::make_pair(true, TXString("Pump 2")));
    EXPECT_EQ(app.Dialogs().Shown().back().title, "Name it");
    EXPECT_TRUE(app.SavedSettings().count({"", "Naming"})); // the window is remembered
}

TEST_F(TextEntryDialogTest, CancelLeavesTheText) {
    app.Dialogs().Respond([](DialogUser& user) {
        user.SetValue(3, "Other");
        user.Cancel();
    });
    EXPECT_EQ(Ask("Pump", false), std::make_pair(false, TXString("Pump")));
}

TEST_F(TextEntryDialogTest, AnEmptyFieldIsConfirmedOnlyWhenAllowed) {
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "refused");
        app.Dialogs().Respond([allowed](DialogUser& user) {
            user.SetValue(3, "");
            EXPECT_EQ(user.OK(), allowed);
            if (!allowed) {
                EXPECT_TRUE(user.IsOpen());
                user.SetValue(3, "Valve");
                EXPECT_TRUE(user.OK());
            }
        });
        EXPECT_EQ(Ask("Pump", allowed), std::make_pair(true, TXString(allowed ? "" : "Valve")));
    }
}

} // namespace
