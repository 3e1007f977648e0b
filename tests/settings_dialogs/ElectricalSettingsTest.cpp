// The electrical settings dialog as the user sees it: the segment-label texts on the General page, the
// "LoadCalculations" page with its circuit settings and five tables, the buttons under the tables shown and
// enabled by the sub-page, the circuit columns of the family-type list, and the table guards and removals
// that need no editor.

#include "definitions/ElectricalSettings.h"
#include "ElectricalSettingsFixture.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"

#include <gmock/gmock.h>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using VWFC::Definitions::ElectricalSettings;

// An own suite name for the tests below, with nothing added to the fixture. GoogleTest builds a
// new fixture object for each test, so SetUp completes the settings records again before each one,
// and a test passes nothing to the next through the fixture's members.
class ElectricalDialog : public ElectricalSettingsFixture {};

// Checks the layout as recorded when the dialog was shown: kind, label, placement relative to a
// neighbour or container, and edges for a selection of controls. A placement names the other
// control by its number, so renumbering or moving one control also breaks the rows that refer to
// it.
TEST_F(ElectricalDialog, ControlsArePlacedOnTheGeneralPageAndTheLastPage) {
    // The dialog has to run once before ShownSettings has a layout to return. Cancelling is enough
    // for that, and 2 is the result expected of a cancelled run.
    EXPECT_EQ(RunSettings(MEP::kElectrical, [](DialogUser& user) { EXPECT_TRUE(user.Cancel()); }), 2);
    const Standin::DialogRecord& shown = ShownSettings();
    const auto text = [](const char* key) { return TXResStr("MEPSettings", key).GetStdString(); };
    const auto global = [](const char* key) { return TXResStr("Global", key).GetStdString(); };
    // Edges are compared as one string, so the order of the words counts as well as which edges
    // are named.
    const std::string all = "left right top bottom";
    const struct {
        TControlID id;
        const char* kind;
        std::string label;
        const char* placement;
        std::string edges;
    } rows[] = {
        {135, "group box", "QV_MEPLabel", "first in 6", ""},
        {82, "group box", "", "right of 135", ""},
        {125, "static text", text("dialog_ST_RectDuctSizePrefix"), "first in 135", ""},
        {126, "edit text", "", "right of 125", ""},
        {133, "static text", text("dialog_ST_RoundDuctSizeSuffix"), "below 131", ""},
        {134, "edit text", "", "right of 133", ""},
        {144, "tab pane", text("LoadCalculations"), "pane of 3", all},
        {145, "tab control", "", "first in 144", all},
        {172, "tab pane", text("Circuits"), "pane of 145", all},
        {166, "tab pane", text("CircuitBreakerSizes"), "pane of 145", all},
        {139, "list browser", "", "first in 138", all},
        {167, "list browser", "", "first in 166", all},
        {140, "push button", "", "below 145", "left bottom"},
        {141, "push button", "", "right of 140", "left bottom"},
        {143, "push button", "", "right of 142", "left bottom"},
        {157, "group box", global("param_Circuit"), "first in 172", ""},
        {158, "static text", text("CircuitRange"), "first in 157", ""},
        {159, "pull-down menu", "", "right of 158", ""},
        {168, "check group box", text("ShowTickmarks"), "below 158", ""},
        {160, "static text", text("TickMarkOrder"), "first in 168", ""},
        {161, "edit text", "", "right of 160", ""},
        {163, "right-aligned static text", text("TickMark_HotWire") + " (1)", "below 160", ""},
        {165, "right-aligned static text", text("TickMark_GroundWire") + " (3)", "below 164", ""},
        {170, "static text", global("param_Spacing"), "below 165", ""},
        {171, "edit real", "", "right of 170", ""},
        {162, "check box", text("SlantedLineAcrossTickMarks"), "below 170", ""},
        {150, "group box", text("PhaseLabels"), "right of 157", ""},
        {151, "static text", global("param_Phase1Label"), "first in 150", ""},
        {156, "edit text", "", "right of 155", ""},
    };
    // Each row is looked up by its control number, so the order of the table is free. The trace
    // puts that number into a failure message, as the expectations alone would not tell which row
    // failed.
    for (const auto& row : rows) {
        SCOPED_TRACE("control " + std::to_string(row.id));
        const Standin::DialogControlRecord control = ShownControl(shown, row.id);
        EXPECT_EQ(control.kind, row.kind);
        // An empty label in the table means that the label is not checked. Empty edges are
        // different: they are compared like any other value, so such a row demands a control
        // without recorded edges.
        if (!row.label.empty())
            EXPECT_EQ(control.label, row.label);
        EXPECT_EQ(control.placement, row.placement);
        EXPECT_EQ(control.edges, row.edges);
    }
    // Collects the panes in the order the dialog recorded them. ElementsAre compares position by
    // position, so a sub-page that is added, dropped or moved fails here even if its own row in
    // the table above still holds.
    std::vector<int32_t> subPages;
    for (const Standin::DialogControlRecord& control : shown.controls)
        if (control.placement == "pane of 145")
            subPages.push_back(control.id);
    EXPECT_THAT(subPages, ElementsAre(172, 138, 136, 148, 146, 166));
    // The three wire captions of the tick mark group are shown but disabled.
    for (TControlID wire : {163, 164, 165})
        EXPECT_FALSE(ShownControl(shown, wire).enabled) << wire;
}

// The hidden calculation page keeps its place among the panes, so "LoadCalculations" is the ninth.
TEST_F(ElectricalDialog, TheLoadCalculationsPageIsTheNinthPaneTheCalculationPageHidden) {
    // Choose counts panes from zero, so 8 is the ninth pane. The hidden page still takes up an
    // index; were it left out, LoadCalculations would move to 7. The tab control reports the shown
    // pane by control number, and 144 is the pane labelled LoadCalculations in the layout test.
    RunSettings(MEP::kElectrical, [](DialogUser& user) {
        EXPECT_FALSE(user.Control(Dialog::kCalculationPage)->visible);
        EXPECT_FALSE(user.Control(Dialog::kCalculationPage)->enabled);
        EXPECT_TRUE(user.Choose(Dialog::kMainTabs, 8));
        EXPECT_EQ(user.Value(Dialog::kMainTabs), "pane 144");
        EXPECT_TRUE(user.Cancel());
    });
}

// Follows the values from the stored record into the controls. The record is changed before the
// dialog runs, because the dialog has to find the values there when it sets itself up.
TEST_F(ElectricalDialog, SetUpShowsTheCircuitSettingsOfTheRecord) {
    // The values are chosen to be told apart: three different phase letters, an order that is not
    // 123, and opposite states for the two check boxes, so a control filled from the wrong field
    // shows up.
    ChangeSettings<ElectricalSettings>([](ElectricalSettings& settings) {
        settings.PhaseLabel_L1 = "R";
        settings.PhaseLabel_L2 = "S";
        settings.PhaseLabel_L3 = "T";
        settings.CircuitRange = 0;
        settings.TickMarkOrder = "312";
        settings.SlantedLineAcrossTickMarks = false;
        settings.ShowTickmarks = true;
        settings.TickMark_Spacing = 7.5;
    });
    RunSettings(MEP::kElectrical, [](DialogUser& user) {
        EXPECT_EQ(user.Value(Dialog::kPhase1), "R");
        EXPECT_EQ(user.Value(Dialog::kPhase2), "S");
        EXPECT_EQ(user.Value(Dialog::kPhase3), "T");
        // The stored number is the position in this menu, counted from zero: CircuitRange 0
        // selects ByFamily, the first of the two items.
        EXPECT_THAT(Items(user, Dialog::kCircuitRange),
                    ElementsAre(TXResStr("MEPSettings", "ByFamily").GetStdString(),
                                TXResStr("MEPSettings", "ByFamilyType").GetStdString()));
        EXPECT_EQ(user.Value(Dialog::kCircuitRange), TXResStr("MEPSettings", "ByFamily").GetStdString());
        EXPECT_EQ(user.Value(Dialog::kTickMarkOrder), "312");
        EXPECT_EQ(user.Value(Dialog::kSlantedLine), "off");
        EXPECT_EQ(user.Value(Dialog::kShowTickMarks), "on");
        // The spacing is a number in the record and text in the control, so 7.5 has to come out as
        // "7.5" without padding zeros or a unit.
        EXPECT_EQ(user.Value(Dialog::kSpacing), "7.5");
        EXPECT_TRUE(user.Cancel());
    });
}

// The menu offers two items, so the valid stored numbers are 0 and 1. A record holding 5 must
// leave the menu without a selection, which reads as an empty value, and not fall back to one of
// the items.
TEST_F(ElectricalDialog, AStoredNumberingChoiceNotOfferedSelectsNone) {
    ChangeSettings<ElectricalSettings>([](ElectricalSettings& settings) { settings.CircuitRange = 5; });
    RunSettings(MEP::kElectrical, [](DialogUser& user) {
        EXPECT_EQ(user.Value(Dialog::kCircuitRange), "");
        EXPECT_TRUE(user.Cancel());
    });
}

// The shipped tables, each list in file order; names looked up by index in the working copies.
TEST_F(ElectricalDialog, TheListsShowTheTablesWithTheirUnitsAndReferences) {
    // The third column refers to a demand factor by its index and the fourth is the type. Sockets
    // has 2 and 0, giving "Socket outlets" and "Power". Orphan refers to 9, which no demand factor
    // has, and Unweighted to -1; both show an empty cell. Type 7 is none of the known types and is
    // shown empty too, while the row itself stays listed.
    WriteTable("Load classifications.csv", "Index;Name;Demand factor;Type\n"
                                           "1;Lighting;1;1\n"
                                           "2;Sockets;2;0\n"
                                           "5;Orphan;9;2\n"
                                           "6;Unweighted;-1;7\n");
    // The last two columns refer to voltage definitions by index. In the first row 2 finds the 400
    // V definition and 1 the 230 V one; Phase 1 reads as three-phase and PhaseConfiguration 0 as
    // wye. In the row Gone, 9 and -1 find nothing, and the cells show the "None" choice instead of
    // staying empty as a missing demand factor does.
    WriteTable("Distribution systems.csv", "Index;Name;Phase;PhaseConfiguration;NumWires;LToL;LToG\n"
                                           "1;230/400 V TN-S;1;0;4;2;1\n"
                                           "2;Gone;0;1;2;9;-1\n");
    RunSettings(MEP::kElectrical, [](DialogUser& user) {
        EXPECT_THAT(Rows(user, Dialog::kDemandFactorList),
                    ElementsAre("Lighting | 100 % | 0 VA", "Socket outlets | 40 % | 0 VA",
                                "HVAC | 100 % | 0 VA", "Kitchen | 65 % | 1500 VA"));
        EXPECT_THAT(Rows(user, Dialog::kLoadClassificationList),
                    ElementsAre("Lighting | Lighting | Lighting", "Sockets | Socket outlets | Power",
                                "Orphan |  | Other", "Unweighted |  | "));
        // The file has the columns in the order value, minimum, maximum, but the list shows
        // minimum, value, maximum. The first row therefore reads 207, 230, 253 after its name.
        EXPECT_THAT(Rows(user, Dialog::kVoltageDefinitionList),
                    ElementsAre("230 V | 207 V | 230 V | 253 V", "400 V | 360 V | 400 V | 440 V",
                                "120 V | 108 V | 120 V | 132 V", "208 V | 187.2 V | 208 V | 228.8 V",
                                "240 V | 216 V | 240 V | 264 V"));
        const std::string none = TXResStr("Global", "choice_None").GetStdString();
        EXPECT_THAT(Rows(user, Dialog::kDistributionSystemList),
                    ElementsAre("230/400 V TN-S | " + TXResStr("MEPSettings", "PhaseThree").GetStdString() +
                                    " | " + TXResStr("MEPSettings", "PhaseConfiguration_Wye").GetStdString() +
                                    " | 4 | 400 V V | 230 V V",
                                "Gone | " + TXResStr("MEPSettings", "PhaseSingle").GetStdString() + " | " +
                                    TXResStr("MEPSettings", "PhaseConfiguration_Delta").GetStdString() +
                                    " | 2 | " + none + " V | " + none + " V"));
        EXPECT_THAT(Rows(user, Dialog::kCircuitBreakerSizeList), SizeIs(13));
        EXPECT_EQ(Rows(user, Dialog::kCircuitBreakerSizeList)[0], "6 A");
        const Standin::ListBrowser* voltages = user.Browser(Dialog::kVoltageDefinitionList);
        // Names are aligned left and quantities right. The breaker list has no name in front, so
        // its column 0 already holds a quantity and is aligned right.
        EXPECT_EQ(voltages->CellAt(0, 0)->justification, kListBrowserJustifyLeft);
        EXPECT_EQ(voltages->CellAt(0, 3)->justification, kListBrowserJustifyRight);
        EXPECT_EQ(user.Browser(Dialog::kCircuitBreakerSizeList)->CellAt(0, 0)->justification,
                  kListBrowserJustifyRight);
        EXPECT_THAT(
            voltages->ColumnLines(),
            ElementsAre(TXResStr("Global", "param_Name").GetStdString() + " [Name] width 200, type 0",
                        TXResStr("Global", "param_Minimum").GetStdString() + " [Min] width 150, type 0",
                        TXResStr("Global", "param_Value").GetStdString() + " [Val] width 150, type 0",
                        TXResStr("Global", "param_Maximum").GetStdString() + " [Max] width 150, type 0"));
        EXPECT_TRUE(user.Cancel());
    });
}

// The buttons act on the table shown; on the circuits sub-page there is none.
TEST_F(ElectricalDialog, TheTableButtonsAreShownAndEnabledBySubPageAndSelection) {
    RunSettings(MEP::kElectrical, [](DialogUser& user) {
        // Packs the four buttons into one string in the order add, duplicate, edit, remove: "-"
        // for hidden, "E" for shown and enabled, "o" for shown but disabled. "Eooo" thus means
        // that a row can be added but there is no selected row for the other three to act on.
        const auto state = [&user] {
            std::string text;
            for (TControlID id :
                 {Dialog::kAddRow, Dialog::kDuplicateRow, Dialog::kEditRow, Dialog::kRemoveRow})
                text += !user.Control(id)->visible ? "-" : user.Control(id)->enabled ? "E" : "o";
            return text;
        };
        OpenLoadPage(user, Dialog::kCircuitsSubPage);
        EXPECT_EQ(state(), "----");
        const struct {
            int32_t loadPage;
            TControlID list;
        } tables[] = {
            {Dialog::kLoadClassificationsSubPage, Dialog::kLoadClassificationList},
            {Dialog::kDemandFactorsSubPage, Dialog::kDemandFactorList},
            {Dialog::kDistributionSystemsSubPage, Dialog::kDistributionSystemList},
            {Dialog::kVoltageDefinitionsSubPage, Dialog::kVoltageDefinitionList},
            {Dialog::kCircuitBreakerSizesSubPage, Dialog::kCircuitBreakerSizeList},
        };
        // The sub-pages are visited in one run, each left with its row selected. The next one must
        // still start as "Eooo", which shows that the buttons follow the selection of the list now
        // shown and not that of the list just left.
        for (const auto& table : tables) {
            SCOPED_TRACE("sub-page " + std::to_string(table.loadPage));
            EXPECT_TRUE(user.Choose(Dialog::kLoadTabs, table.loadPage));
            EXPECT_EQ(state(), "Eooo");
            EXPECT_TRUE(user.SelectRows(table.list, {1}));
            EXPECT_EQ(state(), "EEEE");
        }
        // The last table still has its selected row at this point, yet going back to the circuits
        // hides the buttons: the sub-page decides before the selection does.
        EXPECT_TRUE(user.Choose(Dialog::kLoadTabs, Dialog::kCircuitsSubPage));
        EXPECT_EQ(state(), "----");
        EXPECT_TRUE(user.Cancel());
    });
}

// While another page is shown the buttons are the base's business, which has none of them.
TEST_F(ElectricalDialog, ATableButtonOnAnotherPageDoesNothing) {
    RunSettings(MEP::kElectrical, [](DialogUser& user) {
        OpenLoadPage(user, Dialog::kDemandFactorsSubPage);
        // Selecting a row first gives the remove button something to act on, so that the unchanged
        // list of four rows below is due to the other page being shown and not to a missing
        // selection.
        EXPECT_TRUE(user.SelectRows(Dialog::kDemandFactorList, {2}));
        EXPECT_TRUE(user.Choose(Dialog::kMainTabs, 0));
        EXPECT_TRUE(user.Press(Dialog::kRemoveRow));
        EXPECT_THAT(Rows(user, Dialog::kDemandFactorList), SizeIs(4));
        EXPECT_TRUE(user.OK());
    });
    // The one dialog shown is the settings dialog itself; an editor would have been recorded as a
    // second.
    EXPECT_EQ(app.Dialogs().Shown().size(), 1u) << "no editor opened";
}

// A load classification needs a demand factor to refer to, a distribution system a voltage definition.
TEST_F(ElectricalDialog, ATableWhoseReferencedTableIsEmptyAlertsAndShowsThatTable) {
    // Each file is cut down to its header line, which makes it a valid table without rows. That
    // way the alert about the missing reference is the one alert raised, with no complaint about
    // the file joining it.
    const struct {
        const char* emptyFile;
        const char* header;
        int32_t loadPage;
        const char* alertKey;
        int32_t landsOn;
    } cases[] = {
        {"Demand factors.csv", "Index;Name;Demand factor;Additional load\n",
         Dialog::kLoadClassificationsSubPage, "Alert_NoDemandfactorsFound_Title",
         Dialog::kDemandFactorsSubPage},
        {"Voltage definitions.csv", "Index;Name;Value;Min;Max\n", Dialog::kDistributionSystemsSubPage,
         "Alert_NoVoltageDefinitionsFound_Title", Dialog::kVoltageDefinitionsSubPage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.emptyFile);
        // The shipped bytes are kept and written back at the end of the case, since the cases
        // share one content folder and the second one expects the demand factors to be there
        // again.
        const std::string kept = ReadTable(c.emptyFile);
        WriteTable(c.emptyFile, c.header);
        for (TControlID button : {Dialog::kAddRow, Dialog::kRemoveRow}) {
            // Alerts add up over the runs, and the count of one below is meant for a single press
            // of a button.
            app.ClearAlerts();
            RunSettings(MEP::kElectrical, [&](DialogUser& user) {
                OpenLoadPage(user, c.loadPage);
                // Adding needs no selection, but removing does: without a selected row the button
                // would be disabled and the guard never reached. The referring table still has its
                // rows, as just the table it refers to was emptied.
                if (button == Dialog::kRemoveRow)
                    EXPECT_TRUE(user.SelectRows(c.loadPage == Dialog::kLoadClassificationsSubPage
                                                    ? Dialog::kLoadClassificationList
                                                    : Dialog::kDistributionSystemList,
                                                {0}));
                EXPECT_TRUE(user.Press(button));
                // The tab control reports the control number of the pane, whereas landsOn is the
                // index of the sub-page. The two are different numbers, hence the translation from
                // one to the other.
                EXPECT_EQ(user.Value(Dialog::kLoadTabs),
                          "pane " + std::to_string(c.landsOn == Dialog::kDemandFactorsSubPage
                                                       ? Dialog::kDemandFactorsPage
                                                       : Dialog::kVoltageDefinitionsPage));
                EXPECT_TRUE(user.Cancel());
            });
            ASSERT_THAT(app.Alerts(), SizeIs(1));
            EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
            EXPECT_EQ(app.Alerts()[0].text, TXResStr("MEPSettings", c.alertKey));
        }
        WriteTable(c.emptyFile, kept);
    }
}

// A table whose file was not read whole (saved as Latin-1, a header's quote left open) takes no row: the
// button names the file and the reason before any editor opens, instead of the save failing at OK with a
// word on the folder; the file stays as it is.
TEST_F(ElectricalDialog, ATableWhoseFileWillNotBeWrittenTakesNoRow) {
    const struct {
        const char* what;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"Latin-1",
         "Index;Value\n1;6\n2;10 K\xFC"
         "che\n",
         "Line 3: the file is not UTF-8 text"},
        {"a header's quote left open", "Index;\"Value\n1;6\n", "Line 1: the header opens a quote"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteTable("Circuit breakers.csv", c.bytes);
        app.ClearAlerts();
        RunSettings(MEP::kElectrical, [&](DialogUser& user) {
            OpenLoadPage(user, Dialog::kCircuitBreakerSizesSubPage);
            // Opening the dialog may already have raised an alert about the unreadable file.
            // Clearing here, inside the run, leaves for the check below just what pressing the
            // button and then OK raise.
            app.ClearAlerts();
            EXPECT_TRUE(user.Press(Dialog::kAddRow));
            // No rows at all are listed, not even the well-formed "1;6" ahead of the bad line: a
            // file that cannot be read whole counts as empty. Saving such a table would lose the
            // rows in the file, so the bytes are compared after OK.
            EXPECT_THAT(Rows(user, Dialog::kCircuitBreakerSizeList), IsEmpty());
            EXPECT_TRUE(user.OK());
        });
        ASSERT_THAT(app.Alerts(), SizeIs(1));
        EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
        EXPECT_EQ(app.Alerts()[0].text, FillResourceText(TXResStr("MEPSettings", "Alert_TableNotEditable"),
                                                         "Circuit breakers.csv"));
        EXPECT_THAT(app.Alerts()[0].advice.GetStdString(), ::testing::StartsWith(c.reason));
        EXPECT_EQ(ReadTable("Circuit breakers.csv"), c.bytes);
    }
}

// Shipped: demand factors 1 to 4 are used by classifications 1 to 4; every voltage definition by a system.
TEST_F(ElectricalDialog, ADemandFactorOrVoltageInUseIsKeptAndAnyOtherRowRemoved) {
    // Adds a fifth demand factor that no classification refers to. The four shipped rows are 0 to
    // 3 in the list, so Spare is row 4, the one demand factor in the cases below that may go.
    WriteTable("Demand factors.csv", ReadTable("Demand factors.csv") + "7;Spare;80;0\n");
    const struct {
        int32_t loadPage;
        TControlID list;
        int32_t row;
        const char* alertKey; // null: removed
    } cases[] = {
        {Dialog::kDemandFactorsSubPage, Dialog::kDemandFactorList, 1, "Alert_DemandfactorInUse_Title"},
        {Dialog::kDemandFactorsSubPage, Dialog::kDemandFactorList, 4, nullptr},
        {Dialog::kVoltageDefinitionsSubPage, Dialog::kVoltageDefinitionList, 0, "Alert_VoltageInUse_Title"},
        {Dialog::kVoltageDefinitionsSubPage, Dialog::kVoltageDefinitionList, 3, "Alert_VoltageInUse_Title"},
        {Dialog::kLoadClassificationsSubPage, Dialog::kLoadClassificationList, 0, nullptr},
        {Dialog::kDistributionSystemsSubPage, Dialog::kDistributionSystemList, 0, nullptr},
        {Dialog::kCircuitBreakerSizesSubPage, Dialog::kCircuitBreakerSizeList, 12, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("list " + std::to_string(c.list) + ", row " + std::to_string(c.row));
        app.ClearAlerts();
        // Each case runs in a dialog of its own and is cancelled, so a row removed in one case is
        // back for the next and the row numbers stay true to the files.
        RunSettings(MEP::kElectrical, [&](DialogUser& user) {
            OpenLoadPage(user, c.loadPage);
            // Taken before the row is selected, so no line carries the selection mark yet. A
            // refused removal has to leave the row in place and still selected, hence the "* " put
            // in front of it below; after a successful one no remaining row is selected.
            const std::vector<std::string> before = Rows(user, c.list);
            EXPECT_TRUE(user.SelectRows(c.list, {c.row}));
            EXPECT_TRUE(user.Press(Dialog::kRemoveRow));
            std::vector<std::string> expected = before;
            if (!c.alertKey)
                expected.erase(expected.begin() + c.row);
            else
                expected[size_t(c.row)] = "* " + expected[size_t(c.row)];
            EXPECT_EQ(Rows(user, c.list), expected);
            EXPECT_TRUE(user.Cancel());
        });
        if (c.alertKey) {
            ASSERT_THAT(app.Alerts(), SizeIs(1));
            EXPECT_EQ(app.Alerts()[0].text, TXResStr("MEPSettings", c.alertKey));
        } else {
            EXPECT_THAT(app.Alerts(), IsEmpty());
        }
    }
}

// Once nothing refers to it any longer, a demand factor can go.
TEST_F(ElectricalDialog, ADemandFactorCanBeRemovedAfterTheClassificationUsingItIsGone) {
    // Row 3 is the fourth row in both lists, and the fourth classification is the one using the
    // fourth demand factor, Kitchen. Both removals happen in one run without a save between them,
    // so the guard has to look at the dialog's working copies; the files would still show the
    // factor as used.
    RunSettings(MEP::kElectrical, [](DialogUser& user) {
        OpenLoadPage(user, Dialog::kLoadClassificationsSubPage);
        EXPECT_TRUE(user.SelectRows(Dialog::kLoadClassificationList, {3}));
        EXPECT_TRUE(user.Press(Dialog::kRemoveRow));
        EXPECT_TRUE(user.Choose(Dialog::kLoadTabs, Dialog::kDemandFactorsSubPage));
        EXPECT_TRUE(user.SelectRows(Dialog::kDemandFactorList, {3}));
        EXPECT_TRUE(user.Press(Dialog::kRemoveRow));
        EXPECT_THAT(
            Rows(user, Dialog::kDemandFactorList),
            ElementsAre("Lighting | 100 % | 0 VA", "Socket outlets | 40 % | 0 VA", "HVAC | 100 % | 0 VA"));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

// A row of the demand factors' file whose factor is out of range is not listed, one whose additional load
// is out of range is listed with its factor, since the panel loads do not use the load: the dialog names
// both as it opens, and a save keeps the row left out in the file as it was.
TEST_F(ElectricalDialog, ADemandFactorRowOutOfRangeIsNamedAndKeptInTheFile) {
    const std::string shipped = ReadTable("Demand factors.csv");
    WriteTable("Demand factors.csv", shipped + "7;Spare;80;-1e308\n8;Over;1e308;0\n");
    RunSettings(MEP::kElectrical, [](DialogUser& user) {
        OpenLoadPage(user, Dialog::kDemandFactorsSubPage);
        EXPECT_THAT(Rows(user, Dialog::kDemandFactorList), SizeIs(5)) << "the shipped rows and Spare";
        EXPECT_TRUE(user.OK());
    });
    // Both rows are reported in a single alert for the file, with one line of advice for each.
    ASSERT_THAT(app.Alerts(), SizeIs(1));
    EXPECT_EQ(app.Alerts()[0].text,
              FillResourceText(TXResStr("Global", "Alert_TableRowsNotRead"), "Demand factors.csv"));
    EXPECT_EQ(
        app.Alerts()[0].advice,
        "Line 6: Additional load -1e308 found, from 0 to 1000000000: the row is read, the value is not used\n"
        "Line 7: Demand factor 1e308 found, from 0 to 1000");
    // The file must match byte for byte after OK. This covers the notation as well: -1e308 may not
    // come back written in another form, nor as 0 because the value was not used.
    EXPECT_EQ(ReadTable("Demand factors.csv"), shipped + "7;Spare;80;-1e308\n8;Over;1e308;0\n");
}

// A type read for the list gets its settings record; the defaults show an empty prefix, the curved drawing
// and no limit.
TEST_F(ElectricalDialog, TheFamilyTypeListShowsEachTypesCircuitSettings) {
    const int32_t fresh = AddFamilyType(MEP::kElectrical, 0, "Fresh", "");
    // The last two arguments are the circuit display and the limit. Limited shows "12" and "Yes";
    // in Unlimited the limit 0 stands for no limit and is shown as an empty cell, as is the
    // display that is off.
    ElectricalFamilyType("Limited", 0, true, 12);
    ElectricalFamilyType("Unlimited", 0, false, 0);
    RunSettings(MEP::kElectrical, [](DialogUser& user) {
        Standin::ListBrowser* list = user.Browser(Dialog::kFamilyTypeList);
        // Finds the row by its text, built from the family name and the type name given twice, so
        // the test does not depend on how the list is sorted. Columns 3 to 6 are the four circuit
        // columns.
        const auto cells = [&](const char* name) {
            const int32_t row = list->FindRowNamed(VWFC::Definitions::Families::GetName(MEP::kElectrical, 0) +
                                                   "-" + name + " (" + name + ")");
            std::vector<std::string> texts;
            for (int32_t column = 3; column <= 6; ++column) {
                TXString text;
                list->GetItemText(row, column, text);
                texts.push_back(text.GetStdString());
            }
            return texts;
        };
        const std::string curved = TXResStr("MEPSettings", "CircuitType_Curved").GetStdString();
        EXPECT_THAT(cells("Fresh"), ElementsAre("", curved, "", ""));
        EXPECT_THAT(cells("Limited"),
                    ElementsAre("", curved, "12", TXResStr("Dialog", "Yes").GetStdString()));
        EXPECT_THAT(cells("Unlimited"), ElementsAre("", curved, "", ""));
        std::vector<std::string> columns = list->ColumnLines();
        // The first three columns are dropped, leaving the circuit columns that the cells above
        // were read from.
        columns.erase(columns.begin(), columns.begin() + 3);
        const auto column = [](const char* key, int width) {
            const std::string title = TXResStr("MEPSettings", key).GetStdString();
            return title + " [" + title + "] width " + std::to_string(width) + ", type 0";
        };
        EXPECT_THAT(columns, ElementsAre(column("CircuitPrefix", 75), column("CircuitType", 100),
                                         column("CircuitMaxComponents", 100), column("CircuitDisplay", 75)));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_NE(VWFC::Definitions::FamilyTypes::GetCreateRF_Settings(MEP::kElectrical, fresh), nullptr);
}

// The text typed is the one already stored, so comparing old and new values would find no change.
// Typing alone has to mark the labels, and OK then resets them once.
TEST_F(ElectricalDialog, TypingASegmentLabelTextMarksTheLabelsEvenWhenItEndsAsItWas) {
    const std::string prefix = ElectricalSettings().RectDuctSizePrefix.GetStdString();
    RunSettings(MEP::kElectrical, [&prefix](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(Dialog::kRectPrefix, prefix));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(labelResets, 1);

    // The counter runs on over dialog runs, so it goes back to zero to make the second check count
    // its own run. This time the suffix really changes; the result is again one reset, and the
    // stored text keeps its leading space.
    labelResets = 0;
    RunSettings(MEP::kElectrical, [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(Dialog::kRoundSuffix, " dia"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(labelResets, 1);
    EXPECT_EQ(ElectricalSettings().RoundDuctSizeSuffix, " dia");
}

} // namespace
