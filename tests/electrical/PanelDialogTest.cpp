// The panel management dialog "OEP", played through the menu: the panel lists of both tabs, the circuit
// rows with their loads, totals, bold feeders and family-type colours, renumbering by dragging rows,
// re-assigning circuits through the panel chooser, the enabling of its buttons, and Cancel taking every
// change back.

#include "PanelFixture.h"
#include "definitions/DemandFactor.h"
#include "definitions/ElectricalSettings.h"
#include "electrical/COEPDialog.h"
#include "electrical/COEP_Assign.h"
#include "standin/dialogs/ColorText.h"
#include "standin/dialogs/DialogUser.h"

#include <gmock/gmock.h>

namespace {

using Standin::DialogUser;
using Standin::ListBrowser;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using D = VWFC::VWUI::COEPDialog;

// Each test builds its panels and circuits first, queues a play, and then runs the menu through
// RunOEP, because the play happens while the modal dialog is up. Inside the play a test checks
// what the lists show; after RunOEP returns it checks what OK kept or Cancel took back, reading
// the circuits through Stored and the panel through OnPanel. On the way out the fixture also fails
// a test whose dialog asked for a string that was missing or refused a step of the play.
class PanelDialog : public PanelServiceFixture {
protected:
    void TearDown() override {
        EXPECT_THAT(app.MissingStrings(), IsEmpty());
        // A refused step, such as pressing a disabled button, is recorded rather than fatal, so it
        // has to be looked for here. Tests that provoke one on purpose set the flag.
        if (!rejectionsExpected) {
            EXPECT_THAT(app.Dialogs().Rejections(), IsEmpty());
        }
        PanelServiceFixture::TearDown();
    }

    // Runs "OEP" from its menu with the user's play, which ends with OK or Cancel.
    void RunOEP(const std::function<void(DialogUser&)>& play) {
        // The answer must be waiting before the menu runs: RunExtensionMenu returns after the
        // dialog has closed. The assertion below needs a function returning void, and its failure
        // ends this helper, not the calling test.
        app.Dialogs().Respond(play);
        ASSERT_TRUE(app.RunExtensionMenu("OEP", 0));
    }
    // The panel chooser's answer to the next re-assignment: the panel named, or Cancel.
    void ChooserPicks(const char* panel) {
        // Answers by title, so it is queued before RunOEP and waits there until the re-assign
        // button opens the chooser from within the play. The lambda keeps the bare pointer, so the
        // name must outlive the call, as a literal does.
        app.Dialogs().RespondTo("Assign panel", [panel](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(VWFC::VWUI::COEP_Assign::kPanels, panel));
            user.OK();
        });
    }
    void ChooserCancels() {
        app.Dialogs().RespondTo("Assign panel", [](DialogUser& user) { user.Cancel(); });
    }

    static std::vector<std::string> Rows(DialogUser& user, TControlID list) {
        return user.Browser(list)->RowLines();
    }
    // The circuits' names, stored on the panel, in panel order.
    std::vector<std::string> OnPanel(int32_t panelId) {
        // Reads the panel's side of the assignment. Orders and Stored read the circuit
        // definitions, so tests that check both show that the two agree.
        std::vector<std::string> names;
        for (const sSystem& circuit : VWFC::VWObjects::VWPanelObj::GetAssignedCircuits(panelId))
            names.push_back(circuit.name.GetStdString());
        return names;
    }
    // Reads every circuit again by its ID, since the test's own copies keep the values they were
    // created with. The result follows the order of the argument, not the order in the panel.
    std::vector<int32_t> Orders(const std::vector<sSystem>& circuits) {
        std::vector<int32_t> orders;
        for (const sSystem& circuit : circuits)
            orders.push_back(Stored(circuit).panelOrder);
        return orders;
    }
    size_t FullAlerts() { return AlertsTitled("MEPSettings", "Alert_PanelFull_Title"); }

    // Set at the start of a test. Googletest builds a new fixture for each test, so it never
    // carries over.
    bool rejectionsExpected = false;
};

TEST_F(PanelDialog, TheMenuOpensTheDialogWithBothTabsAndNothingListedUntilAPanelIsChosen) {
    const int32_t bp = PanelId(Panel(kBranchPanelType, "BP1"));
    Panel(kDataPanelType, "DP1");
    // A loaded circuit on BP1, so that the empty lists below come from no panel being chosen and
    // not from having nothing to show.
    Device(Circuit("C1", bp), 240);
    RunOEP([this](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Manage electrical panels");
        // The undo event is open for as long as the dialog is, so changes made during the play
        // fall into it.
        ASSERT_TRUE(app.Doc().Journal().IsOpen());
        EXPECT_EQ(app.Doc().Journal().OpenEvents().back().name, "Manage electrical panels");
        // The unassigned entry comes first in both lists, which is why other tests reach it with
        // Choose(..., 0). Each tab offers its own kind of panel: DP1 is missing here and BP1 is
        // missing below.
        EXPECT_THAT(user.Control(D::kPowerPanels)->choices, ElementsAre("<<UNASSIGNED>", "BP1"));
        EXPECT_THAT(user.Control(D::kDataPanels)->choices, ElementsAre("<<UNASSIGNED>", "DP1"));
        for (TControlID list : {D::kPowerCircuits, D::kDataCircuits, D::kPowerTotals, D::kDataTotals})
            EXPECT_THAT(Rows(user, list), IsEmpty()) << list;
        user.OK();
    });
    const Standin::DialogRecord& shown = app.Dialogs().Shown().back();
    EXPECT_EQ(shown.savedCategory + shown.savedTag, "Zeruzid/OEP");
    EXPECT_EQ(shown.closedBy, "OK");
}

TEST_F(PanelDialog, ControlsColumnsAndResizingAreLaidOutPerTab) {
    // One phase label is changed before the dialog opens. The headings checked at the end,
    // "Apparent load R" beside "Apparent load L2", show that the columns take their names from the
    // settings, label by label.
    InEvent([] {
        VWFC::Definitions::ElectricalSettings settings;
        settings.Verify(VWFC::Definitions::eInstallationProfile_Metric);
        settings.Reload();
        settings.PhaseLabel_L1 = "R";
        settings.Update();
    });
    RunOEP([](DialogUser& user) { user.OK(); });
    const Standin::DialogRecord& shown = app.Dialogs().Shown().back();
    // Returns a copy. An unknown ID adds a failure and yields an empty record, so the loop below
    // goes on and reports the other controls too.
    auto control = [&shown](TControlID id) {
        for (const Standin::DialogControlRecord& record : shown.controls)
            if (record.id == id)
                return record;
        ADD_FAILURE() << "no control " << id;
        return Standin::DialogControlRecord{};
    };
    struct Expected {
        TControlID id;
        const char* kind;
        const char* placement;
        const char* edges;
        const char* aligned;
    };
    // The numbers inside the placements are control IDs. "right of 6" sets the power circuits
    // beside their panel list, and "below 10" sets the re-assign button under the totals. Giving a
    // control a new ID therefore changes the texts of its neighbours as well.
    const Expected layout[] = {
        {D::kTabs, "tab control", "first in the dialog", "left right top bottom", ""},
        {D::kPowerPane, "tab pane", "pane of 3", "left right top bottom", ""},
        {D::kPowerPanels, "list box", "first in 4", "left top bottom", ""},
        {D::kPowerCircuits, "list browser", "right of 6", "left right top bottom", ""},
        {D::kPowerTotals, "list browser", "below 8", "left right bottom", "bottom with 14, right with 4"},
        {D::kPowerReassign, "push button", "below 10", "left bottom", "bottom with 4"},
        {D::kRebalance, "push button", "right of 14", "left bottom", "bottom with 4"},
        {D::kDataPanels, "list box", "first in 5", "left top bottom", ""},
        {D::kDataCircuits, "list browser", "right of 7", "left right top bottom", ""},
        {D::kDataTotals, "list browser", "below 9", "left right bottom", "bottom with 15, right with 5"},
        {D::kDataReassign, "push button", "below 11", "left bottom", "bottom with 5"},
    };
    for (const Expected& row : layout) {
        SCOPED_TRACE(row.id);
        const Standin::DialogControlRecord record = control(row.id);
        EXPECT_EQ(record.kind, row.kind);
        EXPECT_EQ(record.placement, row.placement);
        EXPECT_EQ(record.edges, row.edges);
        EXPECT_EQ(record.aligned, row.aligned);
    }
    std::vector<int32_t> created;
    for (const Standin::DialogControlRecord& record : shown.controls)
        created.push_back(record.id);
    // The order of creation matters here, not just the set: both panes come before their contents,
    // and the power tab is filled before the data tab.
    EXPECT_THAT(created, ElementsAre(1, 2, 3, 4, 5, 6, 8, 10, 14, 16, 7, 9, 11, 15));
    EXPECT_FALSE(control(D::kPowerTotals).enabled);
    EXPECT_FALSE(control(D::kDataTotals).enabled);
    // A superset match, so further columns or details may be added without breaking the test,
    // while those named must keep their key, width and type.
    EXPECT_THAT(
        control(D::kPowerCircuits).details,
        testing::IsSupersetOf({"multiple selection, drag and drop", "column # [Order] width 50, type 6",
                               "column Apparent load R [Phase1] width 150, type 0",
                               "column Apparent load L2 [Phase2] width 150, type 0"}));
    EXPECT_THAT(control(D::kDataCircuits).details,
                testing::IsSupersetOf({"column Family [Family] width 150, type 0"}));
    EXPECT_THAT(control(D::kPowerTotals).details,
                testing::IsSupersetOf(
                    {"column  [Name] width 150, type 0", "column Totals [Type] width 150, type 0"}));
}

TEST_F(PanelDialog, UnassignedPowerCircuitsShowTheirLoadsWithoutDemandFactorsAndNoTotals) {
    // Classification 2 ("Socket outlets") refers to demand factor 2, here 40 %.
    ASSERT_TRUE(MEP::Electrical::sDemandFactor::SetFactors({{2, "Sockets", 40, 0}}));
    const sSystem c1 = Circuit("C1", -1);
    Device(c1, 240);
    // The classified device. With the 40 % applied to it, the row would read 240 + 24 = 264 VA and
    // 40 VA; the expected 300 and 100 VA are the plain sums.
    Device(c1, 60, 100, 0, 2);
    // A data circuit, unassigned as well, which must not turn up in the power list.
    Circuit("D1", -1, 1);
    RunOEP([](DialogUser& user) {
        EXPECT_TRUE(user.Choose(D::kPowerPanels, 0));
        EXPECT_THAT(Rows(user, D::kPowerCircuits), ElementsAre("1 | C1 | Power | 300 VA | 100 VA | 0 VA"));
        EXPECT_THAT(Rows(user, D::kPowerTotals), IsEmpty());
        user.OK();
    });
}

// The systems service names a device once for each of its connectors on the circuit: each connector still
// counts once, in the circuit's row and in the totals.
TEST_F(PanelDialog, EachConnectorOfADeviceOnACircuitCountsOnce) {
    const int32_t panel = PanelId(Panel(kBranchPanelType, "BP"));
    const MCObjectHandle device = Equipment();
    const sSystem circuit = Circuit("C1", panel);
    // Both connectors sit on the same device and circuit. If the whole device were summed each
    // time it is named, the row would read 600, 200 and 20 VA.
    Join(LoadConnector(device, 240, 0, 10), circuit);
    Join(LoadConnector(device, 60, 100, 0), circuit);
    RunOEP([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(D::kPowerPanels, "BP"));
        // 240 + 60, 0 + 100, 10 + 0.
        EXPECT_THAT(Rows(user, D::kPowerCircuits), ElementsAre("1 | C1 | Power | 300 VA | 100 VA | 10 VA"));
        EXPECT_THAT(Rows(user, D::kPowerTotals), ElementsAre("1 |  |  | 300 VA | 100 VA | 10 VA"));
        user.OK();
    });
}

TEST_F(PanelDialog, TheTotalsRowCountsTheCircuitsAgainstALimitOnlyWhenThePanelHasOne) {
    struct Case {
        const char* what;
        Overrides panel;
        const char* count;
    };
    // Both panels carry a maximum of 24, so the difference in the count comes from LimitCircuits
    // alone.
    const Case cases[] = {
        {"limited to 24", {{"LimitCircuits", "TRUE"}, {"MaxCircuits", "24"}}, "5/24"},
        {"not limited", {{"LimitCircuits", "FALSE"}, {"MaxCircuits", "24"}}, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case text doubles as the panel's name. Both panels live in the same document, and
        // the play selects by name, so the texts must differ.
        const int32_t panel = PanelId(Panel(kBranchPanelType, c.what, c.panel));
        // Phase 1 adds up to 5 * 100 = 500 VA and phase 2 to 0 + 10 + 20 + 30 + 40 = 100 VA.
        for (int i = 0; i < 5; ++i)
            Device(Circuit(("C" + std::to_string(i)).c_str(), panel), 100, 10 * i);
        RunOEP([&c](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(D::kPowerPanels, c.what));
            EXPECT_EQ(Rows(user, D::kPowerCircuits).size(), 5u);
            EXPECT_THAT(Rows(user, D::kPowerTotals),
                        ElementsAre(std::string(c.count) + " |  |  | 500 VA | 100 VA | 0 VA"));
            user.OK();
        });
    }
}

TEST_F(PanelDialog, ACircuitFeedingAnotherPanelIsBold) {
    const MCObjectHandle sb = Panel(kSwitchBoardType, "SB");
    const MCObjectHandle bp = Panel(kBranchPanelType, "BP1");
    // Feed puts BP1's primary power connector on C3, which makes C3 a feeder. C4 carries an
    // ordinary device and serves as the plain row to compare with.
    Feed(sb, bp, "C3");
    Device(Circuit("C4", PanelId(sb)), 100);
    RunOEP([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(D::kPowerPanels, "SB"));
        ListBrowser& list = *user.Browser(D::kPowerCircuits);
        ASSERT_EQ(list.GetRowCount(), 2);
        // The style is set cell by cell, so all six columns are checked; a row bold in its name
        // alone would fail.
        for (int32_t column = 0; column < 6; ++column) {
            EXPECT_EQ(list.GetItemTextStyle(0, column), kListBrowserTextBold) << column;
            EXPECT_EQ(list.GetItemTextStyle(1, column), kListBrowserTextPlain) << column;
        }
        user.OK();
    });
}

TEST_F(PanelDialog, TheFamilyTypeCellTakesItsClasssPenColourAndATypeWithoutClassKeepsTheDefault) {
    const InternalIndex lighting = app.Doc().Classes().Add("E-Lighting").value();
    // Colour channels are 16 bits wide here, and the text form shows eight: 0xc0c0 reads as c0,
    // giving "#c00000" below.
    app.Doc().Classes().SetPenFore(lighting, {0xc0c0, 0, 0});
    const int32_t coloured = AddFamilyType(MEP::kElectrical, 0, "Lights", "", lighting);
    const int32_t plain = AddFamilyType(MEP::kElectrical, 0, "Sockets", "");
    for (const auto& [name, type] : {std::pair{"L1", coloured}, {"S1", plain}}) {
        // The circuit is created without the type and stored a second time with it. Changing the
        // local copy alone would not reach the dialog.
        sSystem circuit = Circuit(name, -1);
        circuit.familyType = type;
        Store(circuit);
    }
    RunOEP([](DialogUser& user) {
        EXPECT_TRUE(user.Choose(D::kPowerPanels, 0));
        ListBrowser& list = *user.Browser(D::kPowerCircuits);
        TRGBColor color;
        // Column 2 holds the family type. Row 0 is L1 with the coloured class; row 1 is S1, whose
        // type has no class.
        ASSERT_TRUE(list.GetItemTextColor(0, 2, color));
        EXPECT_EQ(Standin::ColorText(color), "#c00000");
        ASSERT_TRUE(list.GetItemTextColor(1, 2, color));
        EXPECT_EQ(Standin::ColorText(color), "#000000");
        // The name cell of the coloured row, to show that the colour does not spread along the
        // row.
        EXPECT_TRUE(list.GetItemTextColor(0, 1, color));
        EXPECT_EQ(Standin::ColorText(color), "#000000") << "only the family-type cell";
        user.OK();
    });
}

TEST_F(PanelDialog, DraggingRowsRenumbersThePanelAtOnceAndCancelRestoresTheOrders) {
    const int32_t panel = PanelId(Panel(kBranchPanelType, "BP1"));
    std::vector<sSystem> circuits;
    for (int i = 0; i < 6; ++i)
        circuits.push_back(Circuit(("C" + std::to_string(i)).c_str(), panel, 0, i + 1));
    // Rows count from 0 as the list does, while orders count from 1 as the panel does.
    struct Case {
        const char* what;
        std::vector<int32_t> rows; // in the order picked
        int32_t onto;
        std::vector<int32_t> orders; // of C0 to C5 after the drop
    };
    // Rows dragged up land before the target, rows dragged down land after it, and several rows
    // keep the order in which they were picked. Rows 3 and 4 onto row 1 give C0, C3, C4, C1, C2,
    // C5, so C1 becomes 4 and C3 becomes 2. Rows 1 and 2 onto row 4 give that same sequence. A
    // drop outside the list changes nothing.
    const Case cases[] = {
        {"rows 3 and 4 onto row 1", {3, 4}, 1, {1, 4, 5, 2, 3, 6}},
        {"picked 4 before 3", {4, 3}, 1, {1, 4, 5, 3, 2, 6}},
        {"rows 1 and 2 down onto row 4", {1, 2}, 4, {1, 4, 5, 2, 3, 6}},
        {"the first row onto the last", {0}, 5, {6, 1, 2, 3, 4, 5}},
        {"outside the list", {2}, -1, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The circuits are shared by all cases, so each case relies on the Cancel of the one
        // before to start from 1 to 6 again.
        RunOEP([&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(D::kPowerPanels, "BP1"));
            EXPECT_TRUE(user.DragRowsOnto(D::kPowerCircuits, c.rows, c.onto));
            EXPECT_THAT(Orders(circuits), ElementsAreArray(c.orders)) << "stored at once";
            std::vector<std::string> listed;
            for (const std::string& row : Rows(user, D::kPowerCircuits))
                listed.push_back(row.substr(row.find("| ") + 2, 2));
            EXPECT_EQ(listed, OnPanel(panel)) << "the list shows the new order";
            user.Cancel();
        });
        EXPECT_THAT(Orders(circuits), ElementsAre(1, 2, 3, 4, 5, 6)) << "Cancel restores them";
    }
}

// The dialog's event stays the one to undo while another object regenerates.
TEST_F(PanelDialog, ARenumberingIsUndoneAfterAnotherObjectRegenerated) {
    const MCObjectHandle other = Panel(kBranchPanelType, "BP2");
    const int32_t panel = PanelId(Panel(kBranchPanelType, "BP1"));
    const std::vector<sSystem> circuits{Circuit("C1", panel, 0, 1), Circuit("C2", panel, 0, 2)};
    RunOEP([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(D::kPowerPanels, "BP1"));
        // Row 1 is C2; dropped on row 0 it goes first, so C1 gets order 2 and C2 order 1.
        EXPECT_TRUE(user.DragRowsOnto(D::kPowerCircuits, {1}, 0));
        user.OK();
    });
    ASSERT_THAT(Orders(circuits), ElementsAre(2, 1));
    // Comes after the dialog has closed with OK. Regenerating BP2 must not put an event of its own
    // on top, or the undo below would take back that one instead of the renumbering.
    sdk.ResetObject(other);

    ASSERT_TRUE(app.Doc().Journal().LastIsUndoable());
    app.Doc().UndoLastEvent();
    // A single undo has to bring back both sides, the orders in the circuit definitions and the
    // list stored on the panel.
    EXPECT_THAT(Orders(circuits), ElementsAre(1, 2));
    EXPECT_THAT(OnPanel(panel), ElementsAre("C1", "C2"));
}

TEST_F(PanelDialog, ReassigningStopsAtTheFirstRefusalAndKeepsWhatWasAssigned) {
    const int32_t full =
        PanelId(Panel(kBranchPanelType, "BP1", {{"LimitCircuits", "TRUE"}, {"MaxCircuits", "2"}}));
    // X takes one of the two places, leaving room for exactly one of the three circuits selected
    // below.
    Circuit("X", full);
    const sSystem a = Circuit("A", -1);
    const sSystem b = Circuit("B", -1);
    const sSystem c = Circuit("C", -1);
    ChooserPicks("BP1");
    RunOEP([this](DialogUser& user) {
        EXPECT_TRUE(user.Choose(D::kPowerPanels, 0));
        EXPECT_TRUE(user.SelectRows(D::kPowerCircuits, {0, 1, 2}));
        EXPECT_TRUE(user.Press(D::kPowerReassign));
        // The count tells stopping from carrying on: trying C as well would raise a second alert.
        EXPECT_EQ(FullAlerts(), 1u) << "B refused, C not tried";
        EXPECT_EQ(Rows(user, D::kPowerCircuits).size(), 2u) << "A left the unassigned list";
        user.OK();
    });
    // The refusal does not roll back what went before it. A stays on the panel after OK, while B
    // and C keep -1.
    EXPECT_EQ(Stored(a).panelId, full);
    EXPECT_EQ(Stored(b).panelId, -1);
    EXPECT_EQ(Stored(c).panelId, -1);
}

TEST_F(PanelDialog, CircuitsReassignedToAnotherPanelAreListedUnderIt) {
    const int32_t bp1 = PanelId(Panel(kBranchPanelType, "BP1"));
    const int32_t bp2 = PanelId(Panel(kBranchPanelType, "BP2"));
    const sSystem first = Circuit("C1", bp1, 0, 1);
    const sSystem second = Circuit("C2", bp1, 0, 2);
    ChooserPicks("BP2");
    RunOEP([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(D::kPowerPanels, "BP1"));
        EXPECT_TRUE(user.SelectRows(D::kPowerCircuits, {0, 1}));
        EXPECT_TRUE(user.Press(D::kPowerReassign));
        // The dialog still shows BP1 after the re-assignment, so the list must have been refilled
        // without a new choice of panel.
        EXPECT_THAT(Rows(user, D::kPowerCircuits), IsEmpty()) << "both left BP1";
        EXPECT_TRUE(user.SetValue(D::kPowerPanels, "BP2"));
        EXPECT_EQ(Rows(user, D::kPowerCircuits).size(), 2u) << "BP2 lists both";
        user.OK();
    });
    EXPECT_EQ(Stored(first).panelId, bp2);
    EXPECT_EQ(Stored(second).panelId, bp2);
}

TEST_F(PanelDialog, CancelRestoresOrdersAndAssignments) {
    const int32_t bp1 = PanelId(Panel(kBranchPanelType, "BP1"));
    // Its ID is not needed, but the panel must exist for the chooser to offer it.
    PanelId(Panel(kBranchPanelType, "BP2"));
    const sSystem first = Circuit("C1", bp1, 0, 1);
    const sSystem second = Circuit("C2", bp1, 0, 2);
    ChooserPicks("BP2");
    RunOEP([&](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(D::kPowerPanels, "BP1"));
        EXPECT_TRUE(user.DragRowsOnto(D::kPowerCircuits, {1}, 0));
        EXPECT_EQ(Stored(second).panelOrder, 1);
        // Row numbers refer to the list as it stands after the drop, so row 0 is now C2 and it is
        // the circuit that moves to BP2.
        EXPECT_TRUE(user.SelectRows(D::kPowerCircuits, {0}));
        EXPECT_TRUE(user.Press(D::kPowerReassign));
        EXPECT_NE(Stored(second).panelId, bp1);
        user.Cancel();
    });
    // Two changes of different kinds were made to C2, first its order and then its panel. Both
    // must be gone, and the panel's own list must match the definitions again.
    EXPECT_EQ(Stored(first).panelOrder, 1);
    EXPECT_EQ(Stored(second).panelOrder, 2);
    EXPECT_EQ(Stored(second).panelId, bp1);
    EXPECT_THAT(OnPanel(bp1), ElementsAre("C1", "C2"));
}

TEST_F(PanelDialog, ReassignNeedsSelectedRowsAndAPanelAndRebalanceIsOffOnlyForUnassigned) {
    const int32_t bp = PanelId(Panel(kBranchPanelType, "BP1"));
    Circuit("C1", bp);
    // Gives the data tab a row to select although the document has no data panel.
    Circuit("D1", -1, 1);
    struct State {
        const char* what;
        bool reassign;
        bool rebalance;
    };
    RunOEP([](DialogUser& user) {
        auto check = [&user](const State& state) {
            SCOPED_TRACE(state.what);
            EXPECT_EQ(user.Control(D::kPowerReassign)->enabled, state.reassign);
            EXPECT_EQ(user.Control(D::kRebalance)->enabled, state.rebalance);
        };
        // With no panel chosen Rebalance is already enabled; it is choosing the unassigned entry
        // that switches it off.
        check({"nothing chosen", false, true});
        EXPECT_TRUE(user.Choose(D::kPowerPanels, 0));
        check({"unassigned", false, false});
        EXPECT_TRUE(user.Choose(D::kPowerPanels, 0)) << "chosen again: it stays chosen";
        EXPECT_TRUE(user.SetValue(D::kPowerPanels, "BP1"));
        check({"a panel, no row", false, true});
        EXPECT_TRUE(user.SelectRows(D::kPowerCircuits, {0}));
        check({"a panel and a row", true, true});
        EXPECT_TRUE(user.Press(D::kRebalance));
        EXPECT_TRUE(user.SetValue(D::kTabs, "Data"));
        EXPECT_TRUE(user.Choose(D::kDataPanels, 0));
        EXPECT_TRUE(user.SelectRows(D::kDataCircuits, {0}));
        // A row is selected, which is enough on the power tab with BP1 present. Here the missing
        // data panel alone keeps the button off.
        EXPECT_FALSE(user.Control(D::kDataReassign)->enabled) << "no data panel to assign to";
        user.OK();
    });
    EXPECT_THAT(OnPanel(bp), ElementsAre("C1")) << "rebalancing changes nothing";
}

TEST_F(PanelDialog, TheDataTabListsDataCircuitsWithTheirFamily) {
    const int32_t dp = PanelId(Panel(kDataPanelType, "DP1"));
    // The first type of family 1, the data family. front() needs the document to have at least one
    // such type.
    const int32_t dataType = VWFC::Definitions::FamilyTypes::Get(MEP::kElectrical, 1).front().id;
    sSystem circuit = Circuit("D1", dp, 1);
    circuit.familyType = dataType;
    Store(circuit);
    // A power circuit on the same data panel. It must appear neither in the rows nor in the count,
    // which stays at 1.
    Circuit("P1", dp);
    RunOEP([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(D::kDataPanels, "DP1"));
        EXPECT_THAT(Rows(user, D::kDataCircuits), ElementsAre("1 | D1 | Data | Data"));
        // The data totals consist of the count alone; there are no load columns to sum.
        EXPECT_THAT(Rows(user, D::kDataTotals), ElementsAre("1"));
        user.OK();
    });
}

TEST_F(PanelDialog, InvalidCircuitsAreListedWithoutLoadsAndADataTabWithoutPanelsReassignsNothing) {
    // The press on the disabled data button below is refused and recorded, which TearDown would
    // otherwise report as a failure.
    rejectionsExpected = true;
    sSystem unnamed = Circuit("gone", -1);
    Device(unnamed, 500);
    // The name is emptied after the device has joined, so the 500 VA connector is still there. The
    // row is listed all the same, but with 0 VA in each phase.
    unnamed.name = "";
    Store(unnamed);
    const sSystem data = Circuit("D1", -1, 1);
    RunOEP([](DialogUser& user) {
        EXPECT_TRUE(user.Choose(D::kPowerPanels, 0));
        EXPECT_THAT(Rows(user, D::kPowerCircuits), ElementsAre("1 |  | Power | 0 VA | 0 VA | 0 VA"));
        EXPECT_TRUE(user.SetValue(D::kTabs, "Data"));
        EXPECT_TRUE(user.Choose(D::kDataPanels, 0));
        EXPECT_TRUE(user.SelectRows(D::kDataCircuits, {0}));
        EXPECT_FALSE(user.Press(D::kDataReassign));
        user.OK();
    });
    EXPECT_EQ(Stored(data).panelId, -1);
    // The one dialog shown is OEP itself; a chooser would have been counted as a second.
    EXPECT_EQ(app.Dialogs().Shown().size(), 1u) << "no chooser";
}

TEST_F(PanelDialog, CancelInTheChooserChangesNothing) {
    const int32_t bp = PanelId(Panel(kBranchPanelType, "BP1"));
    const sSystem circuit = Circuit("C1", -1);
    ChooserCancels();
    RunOEP([](DialogUser& user) {
        EXPECT_TRUE(user.Choose(D::kPowerPanels, 0));
        EXPECT_TRUE(user.SelectRows(D::kPowerCircuits, {0}));
        EXPECT_TRUE(user.Press(D::kPowerReassign));
        EXPECT_EQ(Rows(user, D::kPowerCircuits).size(), 1u);
        user.OK();
    });
    EXPECT_EQ(Stored(circuit).panelId, -1);
    EXPECT_THAT(OnPanel(bp), IsEmpty());
}

// Runs the chooser directly on a made-up panel list, so it needs neither the service nor panels in
// the document.
class PanelChooser : public PanelFixture {
protected:
    // Runs the chooser on the panels opened for the ID; the user picks the item, or leaves the first.
    int32_t Choose(int32_t panelId, std::optional<int32_t> item, std::string* opened = nullptr) {
        std::vector<sPanel> panels;
        // Two panels share the name A. With the unassigned entry at 0 the list reads A (ID 4) at
        // 1, B (ID 5) at 2 and A (ID 6) at 3.
        for (const auto& [name, id] : {std::pair{"A", 4}, {"B", 5}, {"A", 6}})
            panels.push_back({.handle = nullptr, .name = name, .panelId = id, .fedPanels = {}});
        VWFC::VWUI::COEP_Assign chooser(panels, panelId);
        app.Dialogs().Respond([&](DialogUser& user) {
            // Recorded before the pick below, so it holds the item the chooser opened on and not
            // the user's choice.
            if (opened)
                *opened = std::to_string(user.Control(VWFC::VWUI::COEP_Assign::kPanels)->SelectedChoice());
            if (item)
                EXPECT_TRUE(user.Choose(VWFC::VWUI::COEP_Assign::kPanels, *item));
            user.OK();
        });
        EXPECT_EQ(chooser.RunDialogLayout(""), kDialogResult_OK);
        return chooser.GetPanelID();
    }
};

TEST_F(PanelChooser, UnassignedGivesMinusOneAndOfTwoPanelsOfOneNameTheFirstIsChosen) {
    std::string opened;
    // ID 6 belongs to the item at 3, yet the chooser opens on item 1, and leaving it there answers
    // 4. Confirming without a choice can thus change the panel when names repeat.
    EXPECT_EQ(Choose(6, std::nullopt, &opened), 4) << "the second A opens on the first";
    EXPECT_EQ(opened, "1");
    EXPECT_EQ(Choose(5, std::nullopt, &opened), 5);
    EXPECT_EQ(opened, "2");
    EXPECT_EQ(Choose(-1, std::nullopt, &opened), -1);
    EXPECT_EQ(opened, "0");
    EXPECT_EQ(Choose(5, 0), -1);
    // An explicit pick goes by position: item 3 gives ID 6 although its name is the same as that
    // of item 1.
    EXPECT_EQ(Choose(-1, 3), 6);
    EXPECT_THAT(app.Dialogs().Shown().back().controls[2].label, "Panel");
    EXPECT_EQ(app.Dialogs().Shown().back().title, "Assign panel");
    EXPECT_EQ(app.Dialogs().Shown().back().savedTag, "OEPAssignment");
}

} // namespace
