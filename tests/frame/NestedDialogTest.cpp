// A dialog that opens the small dialogs from one of its buttons: the responders answer the dialogs in the
// order they open, and each nested dialog's result reaches the dialog that opened it.

#include "frame/CAlignmentDialog.h"
#include "frame/CRealDialog.h"
#include "host/VWButtonCtrls.h"
#include "support/DialogFixture.h"

namespace {

using Standin::DialogUser;

constexpr TControlID kAsk = 3;

class TagDialog : public VWFC::VWUI::VWDialog {
public:
    TagDialog() {
        AddEventHandler(kAsk, [this](TControlID, VWFC::VWUI::VWDialogEventArgs&) {
            VWFC::VWUI::CRealDialog distance("Distance", 10, kEditControlDimension);
            if (distance.RunDialogLayout("") == kDialogResult_OK)
                offset = distance.GetValue();
            VWFC::VWUI::CAlignmentDialog alignment(code);
            if (alignment.RunDialogLayout("") == kDialogResult_OK)
                code = alignment.GetValue();
        });
    }
    bool CreateDialogLayout() override {
        return CreateDialog("Tag", "OK", "Cancel", false, false, false) && fAsk.CreateControl(this, "Ask") &&
               AddFirstGroupControl(&fAsk);
    }

    double offset = 0;
    int32_t code = 11;

private:
    VWFC::VWUI::VWPushButtonCtrl fAsk{kAsk};
};

class NestedDialogTest : public DialogFixture {};

TEST_F(NestedDialogTest, NestedDialogsAreAnsweredInTheOrderTheyOpen) {
    TagDialog tag;
    Dialogs().Respond([](DialogUser& user) {
        EXPECT_TRUE(user.Press(kAsk));
        user.OK();
    });
    Dialogs().Respond([](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Distance");
        user.SetValue(3, "35");
        user.OK();
    });
    Dialogs().Respond([](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Alignment");
        EXPECT_EQ(user.Value(3), "on"); // the code the tag dialog passed
        user.Press(11);
        user.OK();
    });

    EXPECT_EQ(tag.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_DOUBLE_EQ(tag.offset, 35);
    EXPECT_EQ(tag.code, 33);
    std::vector<std::pair<std::string, int>> opened; // title and nesting depth, in the order they opened
    for (const Standin::DialogRecord& record : Dialogs().Shown())
        opened.emplace_back(record.title.GetStdString(), record.depth);
    EXPECT_THAT(opened, ::testing::ElementsAre(std::pair<std::string, int>{"Tag", 0},
                                               std::pair<std::string, int>{"Distance", 1},
                                               std::pair<std::string, int>{"Alignment", 1}));
    EXPECT_EQ(Dialogs().WaitingResponders(), 0u);
}

} // namespace
