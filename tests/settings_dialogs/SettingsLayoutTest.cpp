// The pages and controls of the discipline settings dialogs as the user sees them, and the dialog that no
// discipline completes, which does not open.

#include "settings_dialogs/SettingsDialogFixture.h"

#include <gmock/gmock.h>

namespace {

using Dialog = VWFC::VWUI::CMepSettingsDialog;
using Standin::DialogUser;
using ::testing::ElementsAreArray;

// Each dialog is run and cancelled first and checked afterwards: the application keeps a record of
// what it showed, with the kind, placement, edges, help and enabled state of its controls, and the
// expectations read that record through ShownSettings and ShownControl. PanesOf turns the same
// record into the order of the tabs. The last test goes another way and builds a dialog itself,
// because it expects no record at all.
class SettingsLayout : public SettingsDialogFixture {
protected:
    // The panes placed in the tab control, in order.
    std::vector<int32_t> PanesOf(const Standin::DialogRecord& shown, TControlID tabs) {
        std::vector<int32_t> panes;
        // A pane belongs to a tab control by its placement text, so for the tab control 66 the
        // text must be "pane of 66". This keeps the panes of nested tab controls apart from the
        // main ones, and the answer follows the order of the record, which the callers compare as
        // tab order.
        for (const Standin::DialogControlRecord& control : shown.controls)
            if (control.kind == "tab pane" && control.placement == "pane of " + std::to_string(tabs))
                panes.push_back(control.id);
        return panes;
    }
};

// Ducting and electrical run through the same checks, and where the two differ the expectation is
// derived from the discipline.
TEST_F(SettingsLayout, EachDisciplineShowsItsPagesInOrder) {
    const struct {
        MEP::eDiscipline discipline;
        std::vector<int32_t> pages;
        TXString title;
        const char* savedTag; // after the category "Zeruzid"; the window is remembered there
    } cases[] = {
        {MEP::kDucting,
         {6, 20, 4, 5, 46, 30, 31, 55, 11},
         TXResStr("DuctingSettings", "menu_title"),
         "/DuctSettings"},
        {MEP::kElectrical,
         {6, 20, 4, 5, 46, 31, 11, 76, 144},
         TXResStr("ElectricalSettings", "menu_title"),
         "/MEPSettings"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.GetStdString());
        // Cancel makes the run answer 2. The run has to come before ShownSettings, which answers
        // the latest dialog of depth 0, so each case reads its own dialog and not the one of the
        // case before.
        EXPECT_EQ(RunSettings(c.discipline, [](DialogUser& user) { EXPECT_TRUE(user.Cancel()); }), 2);
        const Standin::DialogRecord& shown = ShownSettings();
        EXPECT_EQ(shown.title, c.title);
        EXPECT_EQ(shown.savedCategory, "Zeruzid");
        EXPECT_EQ(shown.savedTag, c.savedTag);
        EXPECT_EQ(ShownControl(shown, kDefaultButtonID).help, TXResStr("Dialog", "Ok_Help").GetStdString());
        EXPECT_EQ(ShownControl(shown, kCancelButtonID).help,
                  TXResStr("Dialog", "Cancel_Help").GetStdString());
        // ElementsAreArray compares order as well as content, so moving a page fails here just as
        // a missing page does.
        EXPECT_THAT(PanesOf(shown, Dialog::kMainTabs), ElementsAreArray(c.pages));
        EXPECT_THAT(PanesOf(shown, Dialog::kMethodTabs), ElementsAreArray({91, 89}));
        EXPECT_THAT(PanesOf(shown, Dialog::kDimensionTabs), ElementsAreArray({67, 68}));
        const bool electrical = c.discipline == MEP::kElectrical;
        // Electrical has no insulation panes, so the expected list is empty. Both branches spell
        // out the vector type because a conditional expression cannot choose between two bare
        // brace lists.
        EXPECT_THAT(PanesOf(shown, Dialog::kInsulationTabs),
                    ElementsAreArray(electrical ? std::vector<int32_t>{} : std::vector<int32_t>{94, 95}));
        // For ducting these controls must be absent, so they are searched for in the record and
        // "found" is compared with electrical: true is expected for electrical and false for
        // ducting.
        for (TControlID id : {Dialog::kLevelList, Dialog::kLevelsPreview, Dialog::kNewLevel})
            EXPECT_EQ(shown.controls.end() !=
                          std::ranges::find(shown.controls, id, &Standin::DialogControlRecord::id),
                      electrical)
                << id;
        EXPECT_EQ(ShownControl(shown, Dialog::kVerifyLayout).enabled, !electrical);
        // Each dialog puts its size-label group first and the fitting lines right of it.
        EXPECT_EQ(ShownControl(shown, Dialog::kFittingLineGroup).placement,
                  electrical ? "right of 135" : "right of 104");
    }
}

// The rows sample controls from many pages of the electrical dialog. Placement names the neighbour
// or the container by its id, and edges lists the sides the control follows; an empty text there
// means that it follows none.
TEST_F(SettingsLayout, ControlsArePlacedAndFollowTheEdgesTheirPlaceGives) {
    EXPECT_EQ(RunSettings(MEP::kElectrical, [](DialogUser& user) { EXPECT_TRUE(user.Cancel()); }), 2);
    const Standin::DialogRecord& shown = ShownSettings();
    // Two add buttons, 51 and 78, share this help text, so it is looked up once.
    const TXString addHelp = TXResStr("Vazavazerev/Strings/2103 Misc (for GetMiscStr).vwstrings", "143");
    const struct {
        TControlID id;
        const char* kind;
        const char* placement;
        const char* edges;
        TXString help;
    } rows[] = {
        {3, "tab control", "first in the dialog", "left right top bottom", ""},
        {16, "list browser", "first in 20", "left right top bottom", ""},
        {17, "push button", "below 16", "left bottom", TXResStr("MEPSettings", "dialog_Btn_NewSystem_Help")},
        {19, "push button", "right of 18", "left bottom",
         TXResStr("MEPSettings", "dialog_Btn_RemoveSystem_Help")},
        {92, "list browser", "first in 91", "", ""},
        {13, "pull-down menu", "first in 96", "", TXResStr("MEPSettings", "dialog_LB_Materials_Help")},
        {15, "push button", "right of 23", "", TXResStr("MEPSettings", "dialog_Btn_DeleteMaterial_Help")},
        {101, "edit real", "right of 100", "", ""},
        {66, "tab control", "below 96", "left right top bottom", ""},
        {8, "push button", "below 66", "left bottom",
         TXResStr("MEPSettings", "dialog_Btn_NewDimension_Help")},
        {54, "edit real", "right of 53", "", ""},
        {50, "list browser", "below 49", "", ""},
        {51, "push button", "right of 50", "right top", addHelp},
        {52, "push button", "below 51", "right top", TXResStr("Dialog", "Remove")},
        {32, "list browser", "first in 31", "left right top bottom", ""},
        {33, "symbol display", "right of 32", "right top", ""},
        {102, "push button", "below 35", "right top", ""},
        {24, "push button", "below 103", "", TXResStr("MEPSettings", "dialog_Btn_VerifyLayout_Help")},
        {81, "list browser", "first in 76", "left right top bottom", ""},
        {77, "custom control", "right of 81", "right top bottom", ""},
        {78, "push button", "below 81", "left bottom", addHelp},
        {80, "push button", "right of 79", "left bottom", TXResStr("Dialog", "Remove")},
        {83, "check group box", "first in 82", "", ""},
        {84, "radio group box", "first in 83", "", ""},
        {85, "radio group box", "below 84", "", ""},
        {86, "edit real", "first in 85", "", ""},
    };
    for (const auto& row : rows) {
        // The trace names the control, since the five comparisons below look alike for every row.
        SCOPED_TRACE("control " + std::to_string(row.id));
        const Standin::DialogControlRecord control = ShownControl(shown, row.id);
        EXPECT_EQ(control.kind, row.kind);
        EXPECT_EQ(control.placement, row.placement);
        EXPECT_EQ(control.edges, row.edges);
        EXPECT_EQ(control.help, row.help.GetStdString());
    }
    // Contains lets the control carry further details; just the size of the picture matters here.
    EXPECT_THAT(ShownControl(shown, Dialog::kFittingLinesBySize).details,
                ::testing::Contains("size 250 x 100 pixels"));
    // This help is put together from two resource strings: the first, a space, the second and a
    // full stop. The test builds it the same way, so it holds whatever the strings say.
    EXPECT_EQ(ShownControl(shown, Dialog::kSymbolsPage).help,
              (TXResStr("MEPSettings", "dialog_LB_Symbols_Help") + " " +
               TXResStr("Vazavazerev/Strings/4071 Create Viewport dlg - projection Type .vwstrings", "1") +
               ".")
                  .GetStdString());
}

// A dialog that no discipline dialog completed has no settings to show.
class IncompleteSettingsDialog : public Dialog {
public:
    // Naming a discipline to the base class is not enough to complete the dialog; this class adds
    // nothing else, which is the state the test below needs.
    IncompleteSettingsDialog() : Dialog(MEP::kDucting) {}
};

// The refusal is silent. The result is the failure value and not the 2 of a cancelled dialog, no
// dialog is recorded and no alert is given. No responder is set up because there is nothing to
// respond to.
TEST_F(SettingsLayout, WithoutTheSettingsOfADisciplineTheDialogDoesNotOpen) {
    IncompleteSettingsDialog dialog;
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Failed);
    EXPECT_TRUE(app.Dialogs().Shown().empty());
    EXPECT_TRUE(app.Alerts().empty());
}

} // namespace
