// The void's Object-Info pane as a reviewer meets it: its rows, what an accepted, round or custom void lets
// the user change, the settings mode and several voids selected; switching the void's own settings on, the
// buttons that select the host and open the settings, and a status change undone in one step.

#include "VoidObjFixture.h"
#include "standin/dialogs/DialogUser.h"
#include "support/LimitAlerts.h"
#include "support/NamedPaneRows.h"
#include "voids/CMEPSettingsDialog_ManageVoidSettings.h"
#include "voids/CProviderShapePane_VoidObject.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the void's pane the way a user does and reads the effect back from the void. A test
// places a void, shows it in the pane, then ticks, types, chooses or presses a row found by its
// name, and checks parameters, comments, alerts or the selection. Show has to come before any of
// these actions, and it is repeated after changes made outside the pane. The last test calls the
// provider directly instead, because it also checks what the provider answers to the host.
class VoidObjPaneTest : public VoidObjFixture,
                        protected NamedPaneRows<Zeruzid::CProviderShapePane_VoidObject> {
protected:
    // Bases are built in the order they are declared, so app, which comes with VoidObjFixture,
    // exists by the time NamedPaneRows receives it. Swapping the two bases would hand over an
    // object not yet built.
    VoidObjPaneTest() : NamedPaneRows(app) {}

    // With the default clearances of 50 on each side, the net width of 200 gives a gross width of
    // 300. Several expected numbers below start from this size.
    static inline const Overrides kRectangular{
        {"Shape", "1"}, {"NetWidth", "200"}, {"NetHeight", "100"}, {"Discipline", "2"}};
};

TEST_F(VoidObjPaneTest, RowsStandInTheirOrderWithTheirKindsAndIndents) {
    ASSERT_TRUE(Show(PlaceVoid(kRectangular)));
    std::vector<std::pair<std::string, int>> rows;
    for (const Standin::ObjectInfoRow* row : app.ObjectInfo().Rows())
        rows.emplace_back(row->Record().fLabel.GetStdString(), row->Record().fIndent);
    // Hidden rows are listed as well: "Settings..." stands here although this void has no settings
    // of its own. Width and Height occur twice with the same indent, so only their position after
    // "Net" or "Gross" tells them apart.
    EXPECT_THAT(
        rows,
        ElementsAre(
            std::pair<std::string, int>{"Number", 0}, std::pair<std::string, int>{"Class", 0},
            std::pair<std::string, int>{"Discipline", 0}, std::pair<std::string, int>{"Status", 0},
            std::pair<std::string, int>{"History...", 0}, std::pair<std::string, int>{"Select Host", 0},
            std::pair<std::string, int>{"Select Source", 0}, std::pair<std::string, int>{"Dimensions", 0},
            std::pair<std::string, int>{"Own Settings", 1}, std::pair<std::string, int>{"Settings...", 2},
            std::pair<std::string, int>{"Own Dimensions", 1}, std::pair<std::string, int>{"Shape", 1},
            std::pair<std::string, int>{"Net", 1}, std::pair<std::string, int>{"Width", 2},
            std::pair<std::string, int>{"Height", 2}, std::pair<std::string, int>{"Gross", 1},
            std::pair<std::string, int>{"Width", 2}, std::pair<std::string, int>{"Height", 2}));
    EXPECT_EQ(Row("Button_ViewHistory")->Record().fType, kWidgetButton);
    EXPECT_EQ(Row("Divider_Gross")->Record().fType, kWidgetDivider);
    EXPECT_THAT(app.MissingStrings(), IsEmpty());
}

// One state of the pane: the values of a void or the type's default record, the selection, and the
// rows expected to be visible and enabled. Both lists must follow the order of kVoidPaneRuleRows,
// because the results are collected in that order and compared as vectors.
struct VoidPaneCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> values;
    bool severalSelected = false;
    bool defaults = false; // the type's default record
    // Expected visible rows and enabled rows among those the rules touch; the history button, enabled
    // wherever it is shown, is listed so that an accepted void visibly keeps it.
    std::vector<std::string> visible;
    // Independent of visible: the round void hides NetHeight and still has it enabled.
    std::vector<std::string> enabled;
};

// The rows the rules decide on.
const char* const kVoidPaneRuleRows[] = {"ID",         "Button_ViewHistory", "Button_CustomSettings",
                                         "Discipline", "CustomSettings",     "CustomDimensions",
                                         "Shape",      "NetWidth",           "NetHeight",
                                         "GrossWidth", "GrossHeight"};

// Each case differs from a neighbour in few values, so a failure points at one rule.
// CustomDimensions enables Shape and the net sizes, CustomSettings shows its button, and an
// accepted status disables all of the listed rows but the history button. A round void hides both
// heights, a selection of several hides the history button, and the type's defaults hide ID as
// well. The gross sizes are enabled in no case, whatever the switches say.
TEST_F(VoidObjPaneTest, RulesShowAndEnableTheRowsByStatusSwitchesShapeAndSelection) {
    const VoidPaneCase cases[] = {
        {"pending",
         {{"Shape", "1"}},
         false,
         false,
         {"ID", "Button_ViewHistory", "Discipline", "CustomSettings", "CustomDimensions", "Shape", "NetWidth",
          "NetHeight", "GrossWidth", "GrossHeight"},
         {"Button_ViewHistory", "Discipline", "CustomSettings", "CustomDimensions"}},
        {"custom dimensions and settings",
         {{"Shape", "1"}, {"CustomDimensions", "1"}, {"CustomSettings", "1"}},
         false,
         false,
         {"ID", "Button_ViewHistory", "Button_CustomSettings", "Discipline", "CustomSettings",
          "CustomDimensions", "Shape", "NetWidth", "NetHeight", "GrossWidth", "GrossHeight"},
         {"Button_ViewHistory", "Button_CustomSettings", "Discipline", "CustomSettings", "CustomDimensions",
          "Shape", "NetWidth", "NetHeight"}},
        {"accepted",
         {{"Shape", "1"}, {"CustomDimensions", "1"}, {"CustomSettings", "1"}, {"Status", "1"}},
         false,
         false,
         {"ID", "Button_ViewHistory", "Button_CustomSettings", "Discipline", "CustomSettings",
          "CustomDimensions", "Shape", "NetWidth", "NetHeight", "GrossWidth", "GrossHeight"},
         {"Button_ViewHistory"}},
        {"round",
         {{"Shape", "0"}, {"CustomDimensions", "1"}},
         false,
         false,
         {"ID", "Button_ViewHistory", "Discipline", "CustomSettings", "CustomDimensions", "Shape", "NetWidth",
          "GrossWidth"},
         {"Button_ViewHistory", "Discipline", "CustomSettings", "CustomDimensions", "Shape", "NetWidth",
          "NetHeight"}},
        {"several selected",
         {{"Shape", "1"}},
         true,
         false,
         {"ID", "Discipline", "CustomSettings", "CustomDimensions", "Shape", "NetWidth", "NetHeight",
          "GrossWidth", "GrossHeight"},
         {"Button_ViewHistory", "Discipline", "CustomSettings", "CustomDimensions"}},
        {"the type's defaults",
         {},
         false,
         true,
         {"Discipline", "CustomSettings", "CustomDimensions", "Shape", "NetWidth", "NetHeight", "GrossWidth",
          "GrossHeight"},
         {"Button_ViewHistory", "Discipline", "CustomSettings", "CustomDimensions"}},
    };
    for (const VoidPaneCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.defaults) {
            // The defaults belong to the type, so no void is placed or selected for this case.
            ASSERT_TRUE(ShowDefaults(Void::kUniversalName));
        } else {
            const MCObjectHandle opening = PlaceVoid(c.values);
            // Voids of earlier cases remain in the document. Clearing the selection keeps them
            // from turning a single selection into a selection of several.
            sdk.DeselectAll();
            sdk.SetSelected(opening, true);
            if (c.severalSelected)
                sdk.SetSelected(PlaceVoid({}, {{0, 0, 0}, {0, 0, 500}}), true);
            ASSERT_TRUE(Show(opening));
        }
        // The two states are gathered separately, so a row that is hidden but enabled enters only
        // the second list.
        std::vector<std::string> visible, enabled;
        for (const char* row : kVoidPaneRuleRows) {
            if (Visible(row))
                visible.push_back(row);
            if (Enabled(row))
                enabled.push_back(row);
        }
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(enabled, c.enabled);
    }
}

// The void starts from the document's values and keeps them when the document's change later.
TEST_F(VoidObjPaneTest, OwnSettingsCopyTheDocumentsAndKeepThemAfterwards) {
    // 100 beside and below and 20 above, so that sides and top can be told apart in the gross
    // sizes.
    SetMechanicalClearances(100, 20);
    const MCObjectHandle opening = PlaceVoid(kRectangular);
    ASSERT_TRUE(Show(opening));
    ASSERT_TRUE(app.ObjectInfo().Tick(Id("CustomSettings"), true));
    // Ticking the switch has stored a copy with the void. Equality holds only until the document's
    // settings change below.
    EXPECT_EQ(VWFC::Definitions::CVoidSettings::Get(opening), VWFC::Definitions::CVoidSettings::Get(nullptr));
    // 200 net plus 100 on either side.
    EXPECT_DOUBLE_EQ(Real(opening, "GrossWidth"), 400);
    SetMechanicalClearances(10, 10);
    // The gross size is worked out on regeneration, so without this call the old numbers would
    // stand even if the void followed the document.
    sdk.ResetObject(opening);
    EXPECT_DOUBLE_EQ(Real(opening, "GrossWidth"), 400);
    // 100 net, 100 below and 20 above. With the document's new clearances of 10 it would be 120,
    // and the width 220.
    EXPECT_DOUBLE_EQ(Real(opening, "GrossHeight"), 220);
}

// An own net size of 0 or below cut an opening no larger than the clearances (a net height of -40 gave a
// gross one of 60), one of 1e15 an opening beyond what the host cuts: each is refused with its limits and
// the void keeps its size; a drawing that holds one is read with the nearest size and says so.
TEST_F(VoidObjPaneTest, AnOwnNetSizeOutsideWhatABuildingHoldsIsRefusedAndOneReadFromADrawingIsTakenWithin) {
    Overrides custom = kRectangular;
    // Without this switch the net sizes are disabled in the pane, as the pending case above shows.
    custom.emplace_back("CustomDimensions", "True");
    const MCObjectHandle opening = PlaceVoid(custom);
    // Taken before any typing, as the size each refused entry must leave alone.
    const double gross = Real(opening, "GrossHeight");
    // Below zero, zero itself, one past the upper limit, and far past it.
    for (const char* typed : {"-40", "0", "1000001", "1e15"}) {
        SCOPED_TRACE(typed);
        // Each pass expects exactly one refusal, so those of earlier passes must be gone.
        app.ClearAlerts();
        ASSERT_TRUE(Show(opening));
        app.ObjectInfo().TypeText(Id("NetHeight"), typed);
        EXPECT_DOUBLE_EQ(Real(opening, "NetHeight"), 100);
        EXPECT_DOUBLE_EQ(Real(opening, "GrossHeight"), gross);
        EXPECT_THAT(RefusalsShown(app), ElementsAre("Height (NetHeight): from 1 to 1000000"));
    }
    app.ClearAlerts();
    ASSERT_TRUE(Show(opening));
    app.ObjectInfo().TypeText(Id("NetHeight"), "60");
    // Net height falls from 100 to 60, and the gross height by the same 40, since the clearances
    // stay as they are.
    EXPECT_DOUBLE_EQ(Real(opening, "GrossHeight"), gross - 40);
    EXPECT_THAT(app.Alerts(), IsEmpty());

    // With the pane hidden, the values below reach the void through its record, as they would from
    // a drawing. They are then corrected and reported instead of refused.
    app.ObjectInfo().Hide();
    Set(opening, {{"NetWidth", "-40"}});
    // The value is replaced in the void itself by the nearest limit, here the lower one.
    EXPECT_DOUBLE_EQ(Real(opening, "NetWidth"), 1);
    EXPECT_THAT(ReadingsReported(app),
                ElementsAre("Width (NetWidth): -40 found, taken as 1 (from 1 to 1000000)"));
    app.ClearAlerts();
    Set(opening, {{"NetWidth", "1e15"}});
    EXPECT_DOUBLE_EQ(Real(opening, "NetWidth"), 1e6);
    EXPECT_THAT(ReadingsReported(app),
                ElementsAre("Width (NetWidth): 1e15 found, taken as 1000000 (from 1 to 1000000)"));
}

TEST_F(VoidObjPaneTest, SelectHostSelectsTheHostAndNothingOnceItIsGone) {
    const MCObjectHandle host = sdk.CreateRectangle({0, 0}, {3000, -3000});
    const MCObjectHandle opening = PlaceVoid({{"__Host", Reference(host)}});
    sdk.DeselectAll();
    sdk.SetSelected(opening, true);
    ASSERT_TRUE(Show(opening));
    ASSERT_TRUE(app.ObjectInfo().Press(Id("Button_SelectHost")));
    EXPECT_TRUE(sdk.IsSelected(host));
    EXPECT_FALSE(sdk.IsSelected(opening));

    // The first press moved the selection to the host, so the void is selected again before the
    // second.
    sdk.DeselectAll();
    sdk.SetSelected(opening, true);
    InEvent([&] { sdk.DeleteObject(host); });
    ASSERT_TRUE(Show(opening));
    // The press still counts as handled when the host is gone; it just has nothing to select.
    ASSERT_TRUE(app.ObjectInfo().Press(Id("Button_SelectHost")));
    EXPECT_TRUE(sdk.IsSelected(opening)) << "the selection stays";
}

TEST_F(VoidObjPaneTest, AStatusChangeIsCommentedAndUndoneInOneStep) {
    const MCObjectHandle opening = PlaceVoid(kRectangular);
    ASSERT_TRUE(Show(opening));
    ASSERT_TRUE(app.ObjectInfo().Choose(Id("Status"), "2"));
    EXPECT_EQ(Param(opening, "Status"), "2");
    // Keeps the status held before the change, here pending.
    EXPECT_EQ(Param(opening, "__PrevStatus"), "0");
    const std::vector<VWFC::Definitions::sVoidComment> comments =
        VWFC::Definitions::CVoidSettings::GetComments(opening);
    // Stops the test here, as the lines below index the first comment.
    ASSERT_EQ(comments.size(), 1u);
    EXPECT_EQ(comments[0].text, "Status: Rejected");
    EXPECT_TRUE(comments[0].statusChanged);
    EXPECT_EQ(comments[0].status, MEP::kRejected);

    // A single undo has to take back both the status and the comment, which holds only if the pane
    // writes them within the same event.
    ASSERT_TRUE(Doc().UndoLastEvent().has_value());
    EXPECT_EQ(Param(opening, "Status"), "0");
    EXPECT_THAT(VWFC::Definitions::CVoidSettings::GetComments(opening), IsEmpty());
}

// The settings button opens the void's own settings: confirmed, the void is regenerated by the pane itself,
// which asks the host for no further regeneration and answers false; cancelled, nothing changes.
TEST_F(VoidObjPaneTest, TheSettingsButtonRegeneratesTheVoidOnlyWhenConfirmed) {
    using Dialog = VWFC::VWUI::CMEPSettingsDialog_ManageVoidSettings;
    const MCObjectHandle opening = PlaceVoid(kRectangular);
    ASSERT_TRUE(Show(opening));
    // Gives the void settings of its own, which the button edits and which bring the button into
    // view.
    ASSERT_TRUE(app.ObjectInfo().Tick(Id("CustomSettings"), true));
    // Cancelled comes first, because confirmed settings stay with the void. The widths are 200 + 2
    // × 50 = 300 with the clearance untouched and 200 + 2 × 100 = 400 with the one typed in.
    const struct {
        bool confirm;
        double grossWidth;
        bool answer;
    } cases[] = {{false, 300, true}, {true, 400, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.confirm ? "confirmed" : "cancelled");
        // Set up before the press, since the dialog opens and closes inside the provider's call.
        // The 100 is typed in both cases, so the cancelled one shows that the entry is dropped.
        app.Dialogs().Respond([&](Standin::DialogUser& user) {
            user.SetValue(Dialog::kAroundRectangularFirst, "100");
            c.confirm ? user.OK() : user.Cancel();
        });
        // The event is built by hand so that the answer and both output flags can be read.
        VazavaZerev::Extension::SShapePaneWidgetOnWidgetChange press;
        press.fWidgetID = Id("Button_CustomSettings");
        // Both flags start opposite to what the confirmed case expects, so a provider that left
        // them alone would fail there.
        bool needsReset = true;
        bool accepted = false;
        InEvent([&] {
            EXPECT_EQ(PaneProvider(Void::kUniversalName)->OnWidgetChange(press, needsReset, accepted),
                      c.answer);
        });
        EXPECT_TRUE(accepted);
        // Confirmed, the flag is cleared because the pane has regenerated the void; cancelled, it
        // is still true.
        EXPECT_EQ(needsReset, !c.confirm);
        EXPECT_DOUBLE_EQ(Real(opening, "GrossWidth"), c.grossWidth);
    }
}

} // namespace
