// The plug-in's own dialog controls in a running dialog: the unit pull-downs, the right-aligned and centred
// static texts, and the list browser that empties itself.

#include "frame/VWCenteredStaticTextCtrl.h"
#include "frame/VWCustomPullDownMenuCtrl.h"
#include "frame/VWListBrowserCtrlExt.h"
#include "frame/VWRightStaticTextCtrl.h"
#include "host/VWDialog.h"
#include "support/DialogFixture.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace VWFC::Definitions;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using VWFC::VWUI::VWCenteredStaticTextCtrl;
using VWFC::VWUI::VWCustomPullDownMenuCtrl;
using VWFC::VWUI::VWListBrowserCtrlExt;
using VWFC::VWUI::VWRightStaticTextCtrl;

// Each number links a control member of the dialog to the user's lookups such as
// user.Value(kMenu), so the four must stay distinct.
enum : TControlID { kMenu = 3, kRight = 4, kCentred = 5, kList = 6 };

// The controls are members, so they exist before the layout is built and live as long as the
// dialog. Tests fill them through setUp rather than by deriving further dialogs.
class ControlsDialog : public VWFC::VWUI::VWDialog {
public:
    bool CreateDialogLayout() override {
        // The && chain stops at the first step that fails and returns false. Each control is
        // created before it is placed, and each one after the menu is placed below the one before
        // it, so the order of the lines is the order on screen.
        return CreateDialog("Controls", "OK", "Cancel", false, false, false) &&
               menu.CreateControl(this, 20, false, false) && AddFirstGroupControl(&menu) &&
               right.CreateControl(this, "Width:", 10) && AddBelowControl(&menu, &right) &&
               centred.CreateControl(this, "Sizes", 20) && AddBelowControl(&right, &centred) &&
               list.CreateControl(this, 30, 10) && AddBelowControl(&centred, &list);
    }
    void OnSetUpEvent() override {
        // Calling an empty std::function throws, so a dialog run without a setUp skips this step.
        if (setUp)
            setUp(*this);
    }

    // Must be assigned before RunDialogLayout, since it is called from the set-up event inside
    // that call.
    std::function<void(ControlsDialog&)> setUp;
    VWCustomPullDownMenuCtrl menu{kMenu};
    VWRightStaticTextCtrl right{kRight};
    VWCenteredStaticTextCtrl centred{kCentred};
    VWListBrowserCtrlExt list{kList};
};

class CustomControlsTest : public DialogFixture {
protected:
    // Runs the dialog, set up by setUp; the responder plays the user and confirms.
    void Run(const std::function<void(ControlsDialog&)>& setUp,
             const std::function<void(ControlsDialog&, DialogUser&)>& respond) {
        // A new dialog for each run, so that menu entries and list rows of one case can't reach
        // the next.
        ControlsDialog dialog;
        dialog.setUp = setUp;
        // The responder is handed over before the dialog runs, because RunDialogLayout gives
        // control back only with the result. The lambda refers to the local dialog and to respond,
        // so it is valid only until Run returns.
        Dialogs().Respond([&](DialogUser& user) {
            respond(dialog, user);
            user.OK();
        });
        // This also catches a layout that could not be built, as OK is the result only if the user
        // got to confirm.
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    }
};

// One row for each unit type. fill hides which overload of OnSetupEvent is called, so that menus
// of different unit types fit in one table.
struct UnitMenuCase {
    const char* what;
    std::function<void(VWCustomPullDownMenuCtrl&)> fill;
    std::vector<TXString> entries; // index = unit value
    int32_t selected;              // -1 for none
};

// last is inclusive: Texts<eUnitPrecision>(10, ...) gives 11 texts, for 0 to 10. Naming Unit
// explicitly also picks the matching overload of GetUnitMark or GetUnitName.
template <typename Unit> std::vector<TXString> Texts(int32_t last, TXString (*textOf)(Unit)) {
    std::vector<TXString> texts;
    for (int32_t value = 0; value <= last; ++value)
        texts.push_back(textOf(Unit(value)));
    return texts;
}

TEST_F(CustomControlsTest, UnitMenusListEveryValueInOrderAndSelectTheCurrentOne) {
    // The expected texts come from Units itself, so the cases check the number and order of
    // entries and not their wording. The last case passes temperature 5 where the entries are 0
    // and 1, so nothing may be selected and -1 is expected.
    const UnitMenuCase cases[] = {
        {"precision, current 3", [](auto& m) { m.OnSetupEvent(eUnitPrecision(3)); },
         Texts<eUnitPrecision>(10, &Units::GetUnitMark), 3},
        {"length names", [](auto& m) { m.OnSetupEvent(eUnit_Length_Millimeters); },
         Texts<eUnit_Length>(9, &Units::GetUnitName), 6},
        {"volume names", [](auto& m) { m.OnSetupEvent(eUnit_Volume_CubicMeters); },
         Texts<eUnit_Volume>(7, &Units::GetUnitName), 7},
        {"time names", [](auto& m) { m.OnSetupEvent(eUnit_Time_Second); },
         Texts<eUnit_Time>(2, &Units::GetUnitName), 0},
        {"pressure marks", [](auto& m) { m.OnSetupEvent(eUnit_Pressure_Bar); },
         Texts<eUnit_Pressure>(3, &Units::GetUnitMark), 2},
        {"temperature marks, current 5", [](auto& m) { m.OnSetupEvent(eUnit_Temperature(5)); },
         Texts<eUnit_Temperature>(1, &Units::GetUnitMark), -1},
    };
    for (const UnitMenuCase& c : cases) {
        SCOPED_TRACE(c.what);
        Run([&](ControlsDialog& dialog) { c.fill(dialog.menu); },
            [&](ControlsDialog& dialog, DialogUser& user) {
                EXPECT_THAT(user.Control(kMenu)->choices, ElementsAreArray(c.entries));
                // The entry's index equals the unit's value, which is why GetSelectedPrecision
                // also serves for units that are no precision: the bar entry of the pressure menu
                // gives 2.
                EXPECT_EQ(dialog.menu.GetSelectedPrecision(), c.selected);
            });
    }
}

TEST_F(CustomControlsTest, PrecisionMenuShowsDecimalsAndReadsTheUsersChoice) {
    Run([](ControlsDialog& dialog) { dialog.menu.OnSetupEvent(eUnitPrecision(3)); },
        [](ControlsDialog& dialog, DialogUser& user) {
            EXPECT_EQ(user.Control(kMenu)->choices.size(), 11u);
            EXPECT_EQ(user.Value(kMenu), "0.000");
            // The user's choice has to be read back from the control while the dialog is still
            // running: entry 8 gives precision 8.
            EXPECT_TRUE(user.Choose(kMenu, 8));
            EXPECT_EQ(dialog.menu.GetSelectedPrecision(), 8);
            // The other direction: a selection made by code must show to the user at once.
            // Precision 0 has neither decimals nor a point.
            dialog.menu.SelectPrecision(eUnitPrecision(0));
            EXPECT_EQ(user.Value(kMenu), "0");
        });
}

TEST_F(CustomControlsTest, EntriesOfTheSameTextSelectTheFirstOfThem) {
    const std::filesystem::path strings =
        std::filesystem::path(app.Filing().Root()) / "resources" / "Strings";
    // An ofstream creates a file but no folders, so the path must exist before the next statement.
    std::filesystem::create_directories(strings);
    // The stream is a temporary, destroyed at the end of this statement. The file is therefore
    // written and closed before the resource root is switched to it.
    std::ofstream(strings / "Units.vwstrings") << "\"Degrees_unitMark\" = \"deg\";\n"
                                                  "\"Fahrenheit_unitMark\" = \"deg\";\n";
    app.SetResourceRoot(strings.parent_path().string());

    Run([](ControlsDialog& dialog) { dialog.menu.OnSetupEvent(eUnit_Temperature_Fahrenheit); },
        [](ControlsDialog& dialog, DialogUser& user) {
            EXPECT_THAT(user.Control(kMenu)->choices, ElementsAre("deg", "deg"));
            // Fahrenheit was asked for, but both entries read "deg", so the selection falls on the
            // first match, index 0.
            EXPECT_EQ(dialog.menu.GetSelectedPrecision(), 0);
        });
}

TEST_F(CustomControlsTest, StaticTextsAreAlignedAndStyledByTheHost) {
    Run([](ControlsDialog& dialog) { dialog.right.SetStyle(kStaticTextStyleBold); },
        [](ControlsDialog&, DialogUser& user) {
            EXPECT_EQ(user.Control(kRight)->style, kStaticTextStyleBold);
        });
    // Shown is read after Run has returned, whereas the style above is read while the dialog is
    // up.
    EXPECT_EQ(Shown(kRight).kind, "right-aligned static text");
    EXPECT_EQ(Shown(kRight).label, "Width:");
    EXPECT_EQ(Shown(kCentred).kind, "centred static text");
    EXPECT_EQ(Shown(kCentred).label, "Sizes");
    EXPECT_EQ(Shown(kMenu).kind, "pull-down menu");
}

TEST_F(CustomControlsTest, ControlsWithoutADialogAreNotCreated) {
    // Without a parent dialog each CreateControl must answer false, which also ends the && chain
    // of a layout such as the one above.
    EXPECT_FALSE(VWCustomPullDownMenuCtrl(3).CreateControl(nullptr, 20, true, true));
    EXPECT_FALSE(VWRightStaticTextCtrl(4).CreateControl(nullptr, "a", 10));
    EXPECT_FALSE(VWCenteredStaticTextCtrl(5).CreateControl(nullptr, "b", 10));
}

TEST_F(CustomControlsTest, EmptyListBrowserDeletesRowsColumnsOrBoth) {
    struct Case {
        bool rows;
        bool columns;
        int32_t rowsLeft;
        int32_t columnsLeft;
    };
    // Every run starts with 4 rows and 3 columns, and the two flags act independently: rows alone
    // leaves 0 and 3, columns alone 4 and 0, and neither leaves 4 and 3.
    const Case cases[] = {{true, false, 0, 3}, {false, true, 4, 0}, {true, true, 0, 0}, {false, false, 4, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rows " << c.rows << ", columns " << c.columns);
        Run(
            [](ControlsDialog& dialog) {
                for (const char* title : {"A", "B", "C"})
                    dialog.list.AddColumn(title, 50);
                for (const char* row : {"1", "2", "3", "4"})
                    dialog.list.AddRow(row);
            },
            [&](ControlsDialog& dialog, DialogUser& user) {
                // Emptied while the dialog is up, then counted through the user's view of the
                // browser rather than through the control that did the work.
                dialog.list.EmptyListBrowser(c.rows, c.columns);
                EXPECT_EQ(user.Browser(kList)->GetRowCount(), c.rowsLeft);
                EXPECT_EQ(user.Browser(kList)->GetColumnCount(), c.columnsLeft);
            });
    }
}

} // namespace
