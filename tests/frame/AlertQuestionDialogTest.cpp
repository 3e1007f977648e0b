// The question dialog is laid out by a host layout file that the stand-in host does not have: the dialog
// asks for it and does not open.

#include "frame/CAlertQuestionDialog.h"
#include "support/DialogFixture.h"

namespace {

class AlertQuestionDialogTest : public DialogFixture {};

TEST_F(AlertQuestionDialogTest, WithoutTheHostsLayoutTheDialogDoesNotOpen) {
    VWFC::VWUI::CAlertQuestionDialog dialog;
    Dialogs().Respond([](Standin::DialogUser& user) { user.OK(); });

    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Failed);
    EXPECT_THAT(Dialogs().Shown(), ::testing::IsEmpty());
    EXPECT_EQ(Dialogs().WaitingResponders(), 1u) << "no dialog took the responder";
    EXPECT_THAT(
        app.CallLog(),
        ::testing::Contains("CreateLayoutFromFile(Vazavazerev/DialogLayout/4148 Organization Dialog.vs)"));
}

} // namespace
