// Radio group boxes as a dialog builds them and a user works them: a group box whose title is a radio
// button, in the radio group of its container; and the size in pixels a dialog gives a control, which the
// layout then uses for the control and for what is placed against it.

#include "host/VWButtonCtrls.h"
#include "host/VWDialog.h"
#include "host/VWGroupCtrls.h"
#include "host/VWTextCtrls.h"
#include "support/DialogFixture.h"

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

enum : TControlID { kShow = 3, kBySize, kByLength, kLength, kElsewhere };

// A check group box holding two radio group boxes, the second below the first and holding a length field;
// a radio button outside them. Set-up gives the first radio group box its size and switches it on; every
// change of the three radio controls is logged with the states the dialog reads.
class FittingLinesDialog : public VWFC::VWUI::VWDialog {
public:
    bool CreateDialogLayout() override {
        return CreateDialog("Fitting lines", "OK", "Cancel", false, false, false) &&
               show.CreateControl(this, "Show", true) && AddFirstGroupControl(&show) &&
               bySize.CreateControl(this, "By size", false) && AddFirstGroupControl(&show, &bySize) &&
               byLength.CreateControl(this, "By length", false) && AddBelowControl(&bySize, &byLength) &&
               length.CreateControl(this, 0, 25, kEditControlReal) &&
               AddFirstGroupControl(&byLength, &length) && elsewhere.CreateControl(this, "Elsewhere") &&
               AddBelowControl(&show, &elsewhere);
    }
    void OnSetUpEvent() override {
        if (sizeAtSetUp)
            bySize.SetComponentSize(250, 100);
        bySize.SetState(true);
        elsewhere.SetState(true);
        for (const TControlID id : {kBySize, kByLength, kElsewhere})
            AddEventHandler(id, [this](TControlID changed, VWFC::VWUI::VWDialogEventArgs&) {
                log.push_back(std::to_string(changed) + ": " + std::to_string(bySize.GetState()) +
                              std::to_string(byLength.GetState()) + std::to_string(elsewhere.GetState()));
            });
    }

    bool sizeAtSetUp = true;
    std::vector<std::string> log;
    VWFC::VWUI::VWCheckGroupBoxCtrl show{kShow};
    VWFC::VWUI::VWRadioGroupBoxCtrl bySize{kBySize};
    VWFC::VWUI::VWRadioGroupBoxCtrl byLength{kByLength};
    VWFC::VWUI::VWEditRealCtrl length{kLength};
    VWFC::VWUI::VWRadioButtonCtrl elsewhere{kElsewhere};
};

class RadioGroupBoxTest : public DialogFixture {
protected:
    static std::vector<int32_t> Corners(const std::string& rect) {
        std::vector<int32_t> numbers;
        std::istringstream read(rect);
        for (int32_t number = 0; read >> number;)
            numbers.push_back(number);
        return numbers;
    }
};

// Switching one radio group box on switches the other off, by value or by a click, and leaves the radio
// button of another container alone; a click on the one already on changes nothing but sends its event.
TEST_F(RadioGroupBoxTest, ARadioGroupBoxSwitchesOffTheOtherOfItsContainerOnly) {
    rejectionsExpected = true;
    FittingLinesDialog dialog;
    app.Dialogs().Respond([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(kByLength, "on"));
        EXPECT_TRUE(user.Press(kBySize));
        EXPECT_TRUE(user.Press(kBySize));
        EXPECT_FALSE(user.SetValue(kByLength, "mixed"));
        EXPECT_TRUE(user.Press(kByLength));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_THAT(dialog.log, ElementsAre("5: 011", "4: 101", "4: 101", "5: 011"));
    EXPECT_EQ(Shown(kBySize).kind, "radio group box");
    EXPECT_EQ(Shown(kBySize).label, "By size");
    EXPECT_EQ(Shown(kBySize).value, "off");
    EXPECT_EQ(Shown(kByLength).value, "on");
    EXPECT_EQ(Shown(kElsewhere).value, "on");
    EXPECT_THAT(LastShown().rejected,
                ElementsAre("Fitting lines: control 5 (radio group box): \"mixed\" is not a state"));
}

// The field inside a radio group box is typed into while the box is usable; a disabled box refuses it.
TEST_F(RadioGroupBoxTest, AFieldInsideADisabledRadioGroupBoxIsRefused) {
    rejectionsExpected = true;
    FittingLinesDialog dialog;
    app.Dialogs().Respond([&dialog](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(kLength, "12.5"));
        dialog.byLength.Enable(false);
        EXPECT_FALSE(user.SetValue(kLength, "7"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_EQ(Shown(kLength).value, "12.5");
    EXPECT_THAT(LastShown().rejected,
                ElementsAre("Fitting lines: control 6 (edit real): inside control 5 (radio group box), "
                            "which is disabled"));
}

// Given its size at set-up, after the host has laid the dialog out, the radio group box has that size in
// the record; the box below it, their check group box and the button below that follow. Without the size
// the box is as large as its title and nothing below moves for it.
TEST_F(RadioGroupBoxTest, AComponentSizeIsRecordedAndTheLayoutFollowsIt) {
    struct Case {
        bool sized;
        std::vector<std::string> details;
    };
    std::vector<std::vector<int32_t>> bySize, byLength, elsewhere;
    for (const Case& sample : {Case{true, {"size 250 x 100 pixels"}}, Case{false, {}}}) {
        FittingLinesDialog dialog;
        dialog.sizeAtSetUp = sample.sized;
        app.Dialogs().Respond([](DialogUser& user) { EXPECT_TRUE(user.OK()); });
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
        EXPECT_EQ(Shown(kBySize).details, sample.details);
        EXPECT_THAT(Shown(kByLength).details, IsEmpty());
        bySize.push_back(Corners(Shown(kBySize).rect));
        byLength.push_back(Corners(Shown(kByLength).rect));
        elsewhere.push_back(Corners(Shown(kElsewhere).rect));
    }
    const auto& sized = bySize[0];
    ASSERT_EQ(sized.size(), 4u);
    EXPECT_EQ(sized[2] - sized[0], 250);
    EXPECT_EQ(sized[3] - sized[1], 100);
    EXPECT_EQ(bySize[1][0], sized[0]);
    EXPECT_EQ(bySize[1][1], sized[1]);
    EXPECT_LT(bySize[1][3] - bySize[1][1], 100);
    // What lies below the box moves down by the height it gained.
    const int32_t gained = 100 - (bySize[1][3] - bySize[1][1]);
    EXPECT_EQ(byLength[0][1] - byLength[1][1], gained);
    EXPECT_EQ(elsewhere[0][1] - elsewhere[1][1], gained);
}

// Sizes below a pixel and unknown controls are refused; a control moved after the layout keeps its shift
// when a size given later lays the dialog out again.
TEST_F(RadioGroupBoxTest, BadSizesAreRefusedAndMovesSurviveANewLayout) {
    Standin::HostSDK& sdk = app.SDK();
    const int32_t dialog = sdk.CreateLayout("Sizes", "OK", "Cancel", false, false, false);
    ASSERT_TRUE(sdk.CreateRadioGroupBox(dialog, kBySize, "By size", false));
    ASSERT_TRUE(sdk.CreateRadioButton(dialog, kElsewhere, "Elsewhere"));
    sdk.SetFirstGroupItem(dialog, 0, kBySize);
    sdk.SetBelowItem(dialog, kBySize, kElsewhere, 0, 0);
    for (const auto& [id, width, height] :
         {std::tuple<TControlID, int32_t, int32_t>{kBySize, 0, 10}, {kBySize, 10, -1}, {99, 10, 10}})
        EXPECT_FALSE(sdk.SetComponentSize(dialog, id, width, height)) << id << " " << width << " " << height;

    class Handler final : public IDialogEventHandler {
    public:
        Handler(Standin::HostSDK& host, int32_t id) : sdk(host), dialog(id) {}
        bool HandleDialogEvent(int32_t, SDialogEvent& event) override {
            if (event.kind == SDialogEvent::Kind::SetUp) {
                EXPECT_TRUE(sdk.MoveControlBy(dialog, kElsewhere, 5, 0));
                EXPECT_TRUE(sdk.GetControlLayoutRect(dialog, kElsewhere, before));
                EXPECT_TRUE(sdk.SetComponentSize(dialog, kBySize, 200, 80));
                EXPECT_TRUE(sdk.GetControlLayoutRect(dialog, kElsewhere, after));
                EXPECT_TRUE(sdk.GetControlLayoutRect(dialog, kBySize, box));
            }
            return true;
        }
        Standin::HostSDK& sdk;
        int32_t dialog;
        SLayoutRect before, after, box;
    } handler(sdk, dialog);
    app.Dialogs().Respond([](DialogUser& user) { EXPECT_TRUE(user.OK()); });
    EXPECT_EQ(sdk.RunLayoutDialog(dialog, &handler, "", "", ""), kDialogResult_OK);
    EXPECT_EQ(handler.box.Width(), 200);
    EXPECT_EQ(handler.box.Height(), 80);
    EXPECT_EQ(handler.after.left, handler.before.left);
    EXPECT_EQ(handler.after.top, handler.box.bottom + 6);
}

} // namespace
