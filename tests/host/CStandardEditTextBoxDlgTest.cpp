// The one-value text dialog over the host's text entry: what it shows (title, label, value, the buttons'
// texts, the remembered window), the text confirmed, Cancel keeping the value, and empty or blank answers
// refused or taken as the dialog allows.

#include "host/CStandardEditTextBoxDlg.h"
#include "host/HostTypes.h"
#include "standin/dialogs/DialogUser.h"
#include "support/HostFixture.h"

#include <string>
#include <vector>

namespace {

using Standin::DialogUser;
using VWFC::VWUI::CStandardEditTextBoxDlg;

// The text entry's controls.
constexpr TControlID kEditTextField = 3;
constexpr TControlID kEditTextLabel = 4;

class StandardEditTextBoxDlgTest : public HostFixture {
protected:
    static CStandardEditTextBoxDlg Dialog(const char* value) {
        return CStandardEditTextBoxDlg("Rename layer", "New name", value, "Rename", "Keep", "RenameLayer");
    }
};

TEST_F(StandardEditTextBoxDlgTest, ShowsItsTextsAndGivesTheTextConfirmed) {
    app.Dialogs().RespondTo("RenameLayer", [](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Rename layer");
        EXPECT_EQ(user.Control(kEditTextLabel)->label, "New name");
        EXPECT_EQ(user.Value(kEditTextField), "Voids");
        EXPECT_EQ(user.Control(kDefaultButtonID)->label, "Rename");
        EXPECT_EQ(user.Control(kCancelButtonID)->label, "Keep");
        EXPECT_TRUE(user.SetValue(kEditTextField, "Voids NNA"));
        EXPECT_TRUE(user.OK());
    });
    CStandardEditTextBoxDlg dialog = Dialog("Voids");
    EXPECT_EQ(dialog.RunDialogLayout(), kDialogResult_OK);
    EXPECT_EQ(dialog.GetValue(), "Voids NNA");
    EXPECT_EQ(app.Dialogs().Shown().back().savedTag, "RenameLayer");
    EXPECT_EQ(app.Dialogs().WaitingResponders(), 0u);
}

// The text entry always offers both buttons: given no Cancel text, the framework shows its own.
TEST_F(StandardEditTextBoxDlgTest, AnEmptyCancelTextShowsTheFrameworksOwn) {
    app.Dialogs().Respond([](DialogUser& user) {
        ASSERT_NE(user.Control(kCancelButtonID), nullptr);
        EXPECT_EQ(user.Control(kCancelButtonID)->label, "Cancel");
        EXPECT_TRUE(user.Cancel());
    });
    CStandardEditTextBoxDlg dialog("Sheet", "Name", "Report", "Ok", "", "");
    EXPECT_EQ(dialog.RunDialogLayout(), kDialogResult_Cancel);
    EXPECT_EQ(dialog.GetValue(), "Report");
}

TEST_F(StandardEditTextBoxDlgTest, CancelKeepsTheValueGiven) {
    app.Dialogs().Respond([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(kEditTextField, "Other"));
        EXPECT_TRUE(user.Cancel());
    });
    CStandardEditTextBoxDlg dialog = Dialog("Voids");
    EXPECT_EQ(dialog.RunDialogLayout(), kDialogResult_Cancel);
    EXPECT_EQ(dialog.GetValue(), "Voids");
}

// Each answer is typed into one showing of the dialog and confirmed; a showing whose OK the host refuses
// (an empty field) takes the next answer in the same showing.
TEST_F(StandardEditTextBoxDlgTest, EmptyAndBlankAnswersAreRefusedOrTakenAsAllowed) {
    const struct {
        const char* name;
        bool allowEmpty;
        bool ignoreSpaces;
        std::vector<std::vector<const char*>> showings; // the answers typed, per showing
        const char* value;
    } cases[] = {
        {"empty allowed", true, false, {{""}}, ""},
        {"empty refused by the host", false, false, {{"", "Valve"}}, "Valve"},
        {"spaces kept", false, false, {{"  Valve "}}, "  Valve "},
        {"spaces trimmed", true, true, {{"  Valve "}}, "Valve"},
        {"blank taken as empty", true, true, {{"   "}}, ""},
        {"blank asked again", false, true, {{"   "}, {" Pump"}}, "Pump"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.name);
        const size_t shownBefore = app.Dialogs().Shown().size();
        for (const std::vector<const char*>& answers : entry.showings)
            app.Dialogs().Respond([answers](DialogUser& user) {
                for (const char* answer : answers) {
                    EXPECT_TRUE(user.SetValue(kEditTextField, answer));
                    if (user.OK())
                        return;
                }
            });
        CStandardEditTextBoxDlg dialog = Dialog("Voids");
        dialog.SetAllowEmptyResult(entry.allowEmpty, entry.ignoreSpaces);
        EXPECT_EQ(dialog.RunDialogLayout(), kDialogResult_OK);
        EXPECT_EQ(dialog.GetValue(), entry.value);
        EXPECT_EQ(app.Dialogs().Shown().size() - shownBefore, entry.showings.size());
        EXPECT_EQ(app.Dialogs().WaitingResponders(), 0u);
    }
}

} // namespace
