// The text prompt: what it shows, what OK and Cancel give back, and that every run starts from its
// caller's text.

#include "frame/CstrDialog.h"
#include "support/DialogFixture.h"

namespace {

using Standin::DialogUser;
using VWFC::VWUI::CstrDialog;

// Runs the text prompt against scripted answers and compares the result code and the text it gives
// back. Each test hands a responder to the dialog engine before it runs the dialog, because the
// responder acts as the user while the dialog is open. Control 3 is the edit field throughout.
class StrDialogTest : public DialogFixture {};

TEST_F(StrDialogTest, ShowsTheCallersTextAndGivesTheTextEnteredOnOK) {
    CstrDialog dialog("New object", "Pump");
    Dialogs().Respond([](DialogUser& user) {
        EXPECT_EQ(user.Title(), "New object");
        EXPECT_EQ(user.Value(3), "Pump");
        EXPECT_TRUE(user.SetValue(3, "Valve"));
        user.OK();
    });

    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_EQ(dialog.GetValue(), "Valve");
    EXPECT_EQ(LastShown().savedCategory, "strDialog");
    EXPECT_EQ(LastShown().savedTag, "strDialog");
    EXPECT_EQ(Shown(3).kind, "edit text");
    EXPECT_EQ(Shown(3).placement, "first in the dialog");
}

TEST_F(StrDialogTest, ResultOnOKAndOnCancel) {
    struct Case {
        const char* what;
        const char* start;
        // Null leaves the field untouched while an empty text clears it, so OK gives "Pump" in the
        // first case and nothing in the second.
        const char* typed; // null: nothing typed
        bool confirm;
        const char* expected;
    };
    const Case cases[] = {
        {"OK keeps the caller's text", "Pump", nullptr, true, "Pump"},
        {"OK with the text cleared gives an empty text", "Pump", "", true, ""},
        {"Cancel gives an empty text", "Pump", "Valve", false, ""},
        {"Cancel without typing gives an empty text", "Pump", nullptr, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CstrDialog dialog("Name", c.start);
        Dialogs().Respond([&](DialogUser& user) {
            if (c.typed)
                user.SetValue(3, c.typed);
            c.confirm ? user.OK() : user.Cancel();
        });
        EXPECT_EQ(dialog.RunDialogLayout(""), c.confirm ? kDialogResult_OK : kDialogResult_Cancel);
        // After Cancel the value is empty even where the caller passed "Pump", so an empty text
        // alone does not tell Cancel from a cleared field.
        EXPECT_EQ(dialog.GetValue(), c.expected);
    }
}

TEST_F(StrDialogTest, EveryRunStartsFromItsCallersText) {
    for (const char* start : {"First", "Second"}) {
        CstrDialog dialog("Name", start);
        Dialogs().Respond([&](DialogUser& user) {
            EXPECT_EQ(user.Value(3), start);
            user.SetValue(3, "typed before");
            // The first run ends with OK on purpose: its text must not turn up as the start of the
            // second.
            user.OK();
        });
        dialog.RunDialogLayout("");
    }
}

} // namespace
