// The record field editor's layout: ids counting on from Unlock through each record's page and each
// visible field's label and control, a page only for a record with a visible field, the control each field
// style gets (a label alone for a style without one) and the help texts naming the field.

#include "AoeEditFixture.h"

#include "host/TXResStr.h"

namespace {

using Standin::DialogControl;
using Standin::DialogUser;
using ::testing::ElementsAre;

// Opens the editor for one duct with chosen fields visible and compares the ids, kinds, labels,
// placements and help texts of the controls that result. Some checks run in the callback, on the
// live controls; others run after the dialog has closed, on what Shown and LastShown give back and
// on the editor's fRecords. The tests rely on one numbering rule: a page takes an id, then each
// visible field takes two, the label's and the control's directly after it. A change to that order
// shifts the literal ids throughout these tests.
class AoeEditLayout : public AoeEditFixture {
protected:
    // Builds the expected help text by putting the field's name in place of the first "%d", whose
    // length is the 2. The resource text must contain "%d": otherwise find returns npos and
    // replace throws std::out_of_range.
    static std::string AoeEditHelp(const char* key, const std::string& field) {
        std::string help = TXResStr("OrganisationObjects", key).GetStdString();
        help.replace(help.find("%d"), 2, field);
        return help;
    }
};

TEST_F(AoeEditLayout, IdsCountOnFromUnlockThroughPagesLabelsAndControls) {
    HostObject* duct = Duct("D1", {});
    // Filled in the callback and checked once the dialog has closed.
    std::vector<TControlID> panes;
    EXPECT_EQ(RunEditor({{kAsset, {"Tag", "Width"}}, {kDuct, {"Mode"}}}, {duct},
                        [&](DialogUser& user) {
                            panes = user.Control(Zeruzid::AOE_EditDialog::kTabs)->panes;
                            EXPECT_TRUE(user.Cancel());
                        }),
              kDialogResult_Cancel);
    // The first page is 5 and its two fields take 6 to 9, so the second page starts at 10 and its
    // only field, Mode, gets 11 for the label and 12 for the control.
    EXPECT_THAT(panes, ElementsAre(5, 10));
    EXPECT_EQ(editor->fRecords[0].paneID, 5);
    EXPECT_EQ(editor->fRecords[1].paneID, 10);
    EXPECT_EQ(Id("Tag"), 7);
    EXPECT_EQ(Id("Width"), 9);
    EXPECT_EQ(Id("Mode"), 12);
    EXPECT_EQ(Id("Count"), 0) << "an invisible field takes no id";

    const struct {
        TControlID id;
        const char* kind;
        std::string label;
        // Names the neighbour or the parent by id, so a control attached to the wrong page fails
        // here even when its own id is right.
        const char* placement;
    } controls[] = {
        {3, "tab control", "", "first in the dialog"},
        {4, "push button", TXResStr("OrganisationObjects", "AEDialog_Btn_Unlock").GetStdString(), "below 3"},
        {5, "tab pane", kAsset, "pane of 3"},
        {6, "static text", "Tag", "first in 5"},
        {7, "edit text", "", "right of 6"},
        {8, "static text", "Width", "below 6"},
        {9, "edit real", "", "right of 8"},
        {10, "tab pane", kDuct, "pane of 3"},
        {11, "static text", "Mode", "first in 10"},
        {12, "pull-down menu", "", "right of 11"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Shown(c.id).kind, c.kind);
        EXPECT_EQ(Shown(c.id).label, c.label);
        EXPECT_EQ(Shown(c.id).placement, c.placement);
    }
    EXPECT_EQ(LastShown().title, TXResStr("OrganisationObjects", "AEDialog_Title"));
    EXPECT_EQ(Shown(4).help, TXResStr("OrganisationObjects", "AEDialog_Btn_Unlock_Help").GetStdString());
    EXPECT_EQ(Shown(kDefaultButtonID).help, TXResStr("Dialog", "Ok_Help").GetStdString());
    EXPECT_EQ(Shown(kCancelButtonID).help, TXResStr("Dialog", "Cancel_Help").GetStdString());
    // With a single object no value can differ, so no control is locked.
    EXPECT_FALSE(Shown(4).visible) << "nothing to unlock";
}

// A record without fields takes no id; one whose fields are all invisible takes its page's id but shows no
// page.
TEST_F(AoeEditLayout, OnlyARecordWithAVisibleFieldShowsItsPage) {
    // Gives the three records the three possible states: no fields at all, fields of which none is
    // visible, and one visible field.
    app.Doc().CreateRecordFormat("Empty");
    HostObject* duct = Duct("D1", {});
    std::vector<TControlID> panes;
    RunEditor({{"Empty", {}}, {kAsset, {}}, {kDuct, {"Shape"}}}, {duct}, [&](DialogUser& user) {
        panes = user.Control(Zeruzid::AOE_EditDialog::kTabs)->panes;
        // Id 5 is counted for the asset record's page, but no control is made for it.
        EXPECT_EQ(user.Control(5), nullptr);
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_THAT(panes, ElementsAre(6));
    // A paneID of -1 means that no id was taken. The asset record still uses up 5, so the duct's
    // page is 6, the label of Shape 7 and its control 8.
    EXPECT_EQ(editor->fRecords[0].paneID, -1);
    EXPECT_EQ(editor->fRecords[1].paneID, 5);
    EXPECT_EQ(editor->fRecords[2].paneID, 6);
    EXPECT_EQ(Id("Shape"), 8);
}

TEST_F(AoeEditLayout, EachStyleGetsItsControl) {
    HostObject* duct = Duct("D1", {});
    const struct {
        const char* field;
        Standin::ControlKind kind; // a static text: no control, the label alone
        int16_t width;
        // Compared with the control's height for edit texts only; the 0 in the other rows is not
        // checked.
        int16_t lines;
        // Compared for real edits only, where it tells a plain number from an angle or a
        // coordinate; in the other rows it is a filler.
        EEditControlType editKind;
        // Null marks a style that gets no control. The loop then checks the label and skips the
        // rest of the row.
        const char* help;
    } cases[] = {
        {"Tag", Standin::ControlKind::EditText, 25, 1, kEditControlReal, "AEDialog_Control_Help"},
        {"Count", Standin::ControlKind::EditInteger, 25, 0, kEditControlReal, "AEDialog_Control_Help"},
        {"Serviced", Standin::ControlKind::CheckBox, 0, 0, kEditControlReal, "AEDialog_Control_Help"},
        {"Width", Standin::ControlKind::EditReal, 25, 0, kEditControlReal, "AEDialog_Control_Help"},
        {"Turn", Standin::ControlKind::EditReal, 25, 0, kEditControlAngle, "AEDialog_Control_Help"},
        {"Left", Standin::ControlKind::EditReal, 25, 0, kEditControlCoordinateX, "AEDialog_Control_Help"},
        {"Group", Standin::ControlKind::PullDownMenu, 25, 0, kEditControlReal, "AEDialog_PDControl_Help"},
        {"Note#s", Standin::ControlKind::EditText, 50, 3, kEditControlReal, "AEDialog_Control_Help"},
        {"#Ref", Standin::ControlKind::EditText, 25, 1, kEditControlReal, "AEDialog_Control_Help"},
        {"Code", Standin::ControlKind::EditText, 25, 1, kEditControlReal, "AEDialog_Control_Help"},
        {"Point", Standin::ControlKind::StaticText, 0, 0, kEditControlReal, nullptr},
        {"Level", Standin::ControlKind::StaticText, 0, 0, kEditControlReal, nullptr},
        {"Shape", Standin::ControlKind::PullDownMenu, 25, 0, kEditControlReal, "AEDialog_PDControl_Help"},
        {"Mode", Standin::ControlKind::PullDownMenu, 25, 0, kEditControlReal, "AEDialog_PDControl_Help"},
    };
    std::vector<const char*> assetFields;
    for (const auto& c : cases)
        assetFields.push_back(c.field);
    RunEditor({{kAsset, assetFields}, {kDuct, {"Shape", "Mode"}}}, {duct}, [&](DialogUser& user) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.field);
            // A field shown by its label alone still has a control id, the one after the label, so
            // id - 1 finds the label in each row.
            const TControlID id = Id(c.field);
            const DialogControl* label = user.Control(id - 1);
            // Guards the dereferences that follow. A failed assertion returns from this callback
            // only, and then Cancel is not reached.
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->label, c.field);
            EXPECT_EQ(label->width, 25);
            const DialogControl* control = user.Control(id);
            if (!c.help) {
                EXPECT_EQ(control, nullptr) << "the label alone";
                continue;
            }
            ASSERT_NE(control, nullptr);
            EXPECT_EQ(control->kind, c.kind);
            EXPECT_EQ(control->width, c.width);
            EXPECT_EQ(control->helpText, AoeEditHelp(c.help, c.field));
            if (c.kind == Standin::ControlKind::EditText)
                EXPECT_EQ(control->height, c.lines);
            if (c.kind == Standin::ControlKind::EditReal)
                EXPECT_EQ(control->editType, c.editKind);
            if (c.kind == Standin::ControlKind::CheckBox)
                EXPECT_TRUE(control->threeState);
            // Checks both directions: Group must carry a class option, and the other fields with a
            // control must carry none.
            EXPECT_EQ(control->classOption.has_value(), std::string(c.field) == "Group");
        }
        EXPECT_TRUE(user.Cancel());
    });
    // Compares the optional itself with true, so a missing option fails just as false does.
    EXPECT_EQ(Shown(Id("Group")).classOption, true);
}

} // namespace
