// The electrical scenario places a switchboard, a branch panel, lamps, sockets and a switch with their tools,
// makes three circuits of them with "CreateSystem" and assigns the circuits to panels in the electrical
// system tool. One regeneration of the switchboard computes both panels, the branch panel first: its sums
// reach the switchboard through its primary connector, which is what the hand check of the page adds up.
// Then a fifth lamp is placed by the tool a symbol holding a lighting fixture activates and takes the
// downlight of the library in its pane, the branch panel's circuits are limited to two in its pane, and
// the panel dialog lists, reorders and (refusing a third circuit for the full panel) re-assigns circuits.
// Then, with a prefix, a separator and tick symbols set, the circuit objects draw the circuits, one tag is
// dragged, and a circuit diagram and a panel diagram are placed. Last, "ElectricalSettings" adds a reference
// level, the fifth lamp's pane puts the lamp on it, and the level is edited: OK moves the lamp, Cancel
// leaves level and lamp as they were.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;

class ElectricalScenario : public ScenarioRun {
protected:
    ElectricalScenario() : ScenarioRun("electrical.json") {}

    // The panel of that name in a panel-loads report.
    static const json& Panel(const json& loads, const std::string& name) {
        return Named(loads["panels"], name);
    }

    // The devices of a panel's circuit, in the order its settings record lists their connectors.
    static std::vector<std::string> Devices(const json& panel, const std::string& circuit) {
        std::vector<std::string> devices;
        for (const json& member : Named(panel["circuits"], circuit)["members"])
            devices.push_back(member["device"]);
        return devices;
    }

    // The circuit object of the circuit with that id.
    json CircuitObject(const std::string& systemId) const {
        for (const json& object : ObjectsOfType("QV_ElectricalCircuit"))
            if (object["records"][0]["values"]["SystemID"] == systemId)
                return object;
        throw std::runtime_error("no circuit object of circuit " + systemId);
    }

    // The texts among the members, each with its position.
    static std::vector<std::pair<std::string, json>> Texts(const std::vector<json>& members) {
        std::vector<std::pair<std::string, json>> texts;
        for (const json& text : members)
            texts.emplace_back(text["text"]["characters"], text["points"][0]);
        return texts;
    }

    // The drawing's objects of a plug-in type, through the layers' members.
    std::vector<json> ObjectsOfType(const std::string& universalName) const {
        std::vector<json> found;
        for (const json& layer : drawing["layers"])
            for (const json& object : layer.value("objects", json::array()))
                if (object.value("universalName", "") == universalName)
                    found.push_back(object);
        return found;
    }
};

TEST_F(ElectricalScenario, PrintsWhatThePageShows) {
    for (const char* introduction :
         {"connector with the loads it wrote", "After the hand check the scenario prints",
          "(9000, 2000)), in the document's length unit. The console of this section",
          "The levels' steps print", "The steps print (the `list-definitions` lines left out)"}) {
        SCOPED_TRACE(introduction);
        const std::vector<std::string> block = DocBlock("docs/scenarios/electrical.md", introduction);
        ASSERT_GT(block.size(), 20u);
        for (const std::string& line : block)
            EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    }
    EXPECT_TRUE(report["leaks"].empty());
    EXPECT_TRUE(report["missingStrings"].empty());
    EXPECT_TRUE(report["dialogs"]["rejectedActions"].empty());
}

// BP1 carries 4 × 60 VA × 100 % on phase 1 (lighting) and 3 × 200 VA × 40 % on phase 2 (socket outlets);
// SB takes BP1's connector, of no load classification, at 100 %.
TEST_F(ElectricalScenario, TheSumsAreThoseOfTheHandCheck) {
    const json after = StepsNamed(report, "panel-loads").back();
    EXPECT_EQ(Panel(after, "BP1")["sums"], json::parse("[240.0, 240.0, 0.0]"));
    EXPECT_EQ(Panel(after, "SB")["sums"], json::parse("[240.0, 240.0, 0.0]"));
    const json& fed = Named(Panel(after, "SB")["circuits"], "C3")["members"];
    ASSERT_EQ(fed.size(), 1u);
    EXPECT_EQ(fed[0]["device"], "BP1");
    EXPECT_EQ(fed[0]["loads"], Panel(after, "BP1")["sums"]) << "SB counts the connector BP1 wrote into";
}

// Each assignment in the system tool sums the panels at once, as a recount gives them: the first panel-loads
// shows the sums, and the regeneration of SB between the first two, which computes BP1 before SB, changes
// nothing. (The third panel-loads follows the panel dialog.)
TEST_F(ElectricalScenario, EachAssignmentSumsThePanelsAsARegenerationDoes) {
    const std::vector<json> loads = StepsNamed(report, "panel-loads");
    ASSERT_EQ(loads.size(), 3u);
    EXPECT_EQ(Panel(loads[0], "BP1")["sums"], json::parse("[240.0, 240.0, 0.0]"));
    EXPECT_EQ(Panel(loads[0], "SB")["sums"], json::parse("[240.0, 240.0, 0.0]"));
    EXPECT_EQ(StepsNamed(report, "regenerate").at(0)["regenerated"].size(), 1u)
        << "SB alone, between the two";
    EXPECT_EQ(Panel(loads[1], "SB")["sums"], Panel(loads[0], "SB")["sums"]);
    EXPECT_EQ(Panel(loads[1], "BP1")["sums"], Panel(loads[0], "BP1")["sums"]);
}

// The panels are numbered in the order they were placed and listed by number; the circuits follow their
// panel, each with the devices it was made of.
TEST_F(ElectricalScenario, PanelsAreListedByNumberWithTheirCircuitsAndDevices) {
    const json after = StepsNamed(report, "panel-loads").at(1);
    ASSERT_EQ(after["panels"].size(), 2u);
    EXPECT_EQ(after["panels"][0]["name"], "SB");
    EXPECT_EQ(after["panels"][0]["panelId"], 1);
    EXPECT_EQ(after["panels"][0]["kind"], "switchboard");
    EXPECT_EQ(after["panels"][1]["name"], "BP1");
    EXPECT_EQ(after["panels"][1]["panelId"], 2);
    EXPECT_EQ(after["panels"][1]["kind"], "branch panel");
    const json& bp1 = Panel(after, "BP1");
    EXPECT_THAT(Devices(bp1, "C1"), ElementsAre("Lamp-1", "Lamp-2", "Lamp-3", "Lamp-4", "Switch-1"));
    EXPECT_THAT(Devices(bp1, "C2"), ElementsAre("Socket-1", "Socket-2", "Socket-3"));
    EXPECT_EQ(bp1["circuits"].size(), 2u);
}

// The system tool's counter leaves the switch out of C1; the panel pull-down lists both power panels and
// shows the panel each circuit took.
TEST_F(ElectricalScenario, TheSystemToolCountsNoSwitchAndShowsEachCircuitsPanel) {
    std::vector<std::pair<std::string, std::string>> shown; // help line, counter and panel chosen
    std::vector<std::string> panels;
    for (const json& step : StepsNamed(report, "tool"))
        if (step["tool"] == "qf_ElectricalSystem Tool") {
            const json& bar = step["state"]["modeBar"];
            shown.emplace_back(step["state"]["helpLine"],
                               bar[2]["text"].get<std::string>() + " " +
                                   bar[3]["choices"][bar[3]["item"].get<size_t>()].get<std::string>());
            panels = bar[3]["choices"];
        }
    EXPECT_THAT(shown, ElementsAre(std::pair("SYSTEM: C3 | FAMILY TYPE: Power | FAMILY: Power", "1 SB"),
                                   std::pair("SYSTEM: C1 | FAMILY TYPE: Power | FAMILY: Power", "4 BP1"),
                                   std::pair("SYSTEM: C2 | FAMILY TYPE: Power | FAMILY: Power", "3 BP1"),
                                   std::pair("SYSTEM: C2 | FAMILY TYPE: Power | FAMILY: Power", "3 BP1"),
                                   std::pair("Select a circuit", "0 <<Assign to Panel>>")))
        << "the last two: C2 chosen again, then removed, which leaves no circuit chosen";
    EXPECT_THAT(panels, ElementsAre("<<Assign to Panel>>", "SB", "BP1"));
}

// Once C1 is on BP1, the tool's redraw frames C1's members and joins BP1 to the member nearest it, Lamp-4.
TEST_F(ElectricalScenario, TheSystemToolDrawsTheLineFromTheNearestMemberToThePanel) {
    std::vector<json> drawn;
    for (const json& step : StepsNamed(report, "tool"))
        if (step["tool"] == "qf_ElectricalSystem Tool" && !step["state"]["drawn"].empty())
            drawn.push_back(step["state"]["drawn"]);
    ASSERT_EQ(drawn.size(), 1u) << "only the step that moves the cursor redraws";
    ASSERT_EQ(drawn[0].size(), 2u);
    EXPECT_EQ(drawn[0][0]["rectangle"], json::parse("[-240.0, 4350.0, 7350.0, 1760.0]"));
    EXPECT_EQ(drawn[0][1]["line"], json::parse("[[7000.0, 4000.0, 0.0], [9000.0, 2000.0, 0.0]]"));
}

TEST_F(ElectricalScenario, TheSwitchIsNumberedOne) {
    const std::vector<json> switches = ObjectsOfType("QV_ElectricalSwitch");
    ASSERT_EQ(switches.size(), 1u);
    EXPECT_EQ(switches[0]["records"][0]["values"]["SwitchID"], "1");
}

// BP1's connector pane shows the sums BP1 wrote into it, and the circuit that takes them to SB.
TEST_F(ElectricalScenario, TheBranchPanelsConnectorPaneShowsItsSums) {
    const json pane = StepsNamed(report, "object-info").at(0);
    const json& rows = pane["rows"];
    EXPECT_EQ(RowWhere(rows, "label", "System")["value"], "C3");
    EXPECT_EQ(RowWhere(rows, "parameter", "Primary")["value"], "TRUE");
    EXPECT_EQ(RowWhere(rows, "parameter", "ApparentLoad_Phase1")["value"], "240 VA");
    EXPECT_EQ(RowWhere(rows, "parameter", "ApparentLoad_Phase2")["value"], "240 VA");
    EXPECT_EQ(RowWhere(rows, "parameter", "ApparentLoad_Phase3")["value"], "0 VA");
}

// The symbol's first object is a lighting fixture: the double-click activates the lighting fixture tool,
// which the next step places Lamp-5 with.
TEST_F(ElectricalScenario, ASymbolHoldingALightingFixtureActivatesItsTool) {
    const std::vector<json> clicks = StepsNamed(report, "double-click-symbol");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]["activatedTool"], "qf_LightingFixture Tool");
    const json& steps = report["steps"];
    const auto click =
        std::ranges::find(steps, "double-click-symbol", [](const json& step) { return step["step"]; });
    ASSERT_NE(click + 1, steps.end());
    const json placed = *(click + 1);
    EXPECT_EQ(placed["tool"], clicks[0]["activatedTool"]);
    EXPECT_EQ(Named(drawing["definitions"], "Lighting fixture")["objects"][0]["universalName"],
              "QV_LightingFixture");
    const json& created = placed["runs"][0]["created"];
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(created[0]["as"], "Lamp-5");
    EXPECT_EQ(created[0]["type"], "QV_LightingFixture");
    EXPECT_EQ(ObjectsOfType("QV_LightingFixture").size(), 5u);
}

// Each chooser imports its symbol; choosing "Downlight" keeps "Downlight_2D" as the plan symbol and reloads
// the connector the downlight holds.
TEST_F(ElectricalScenario, TheFifthLampTakesTheDownlightAndItsConnector) {
    for (const char* symbol : {"Downlight", "Downlight_2D"})
        EXPECT_NO_THROW(Named(drawing["definitions"], symbol)) << symbol << " imported";
    const json values = ObjectsOfType("QV_LightingFixture").at(4)["records"][0]["values"]; // placed last
    EXPECT_EQ(values["Symbol"], "Downlight");
    EXPECT_EQ(values["SecondarySymbol"], "Downlight_2D");
    const json rows = StepsNamed(report, "object-info").at(1)["rows"];
    EXPECT_EQ(RowWhere(rows, "id", 29)["value"], "1/1") << "the connector selector";
    EXPECT_EQ(RowWhere(rows, "parameter", "Symbol")["value"], "Downlight");
    EXPECT_FALSE(RowWhere(rows, "parameter", "Length")["visible"]) << "the symbol draws the lamp";
    EXPECT_EQ(RowWhere(rows, "id", 30)["value"], "Downlight supply 230 V") << "the connector's description";
    EXPECT_EQ(RowWhere(rows, "label", "Apparent load, phase 1")["value"], "20 VA");
}

// BP1 limited to two circuits holds two; its primary connector's loads, the panel's sums, are not edited.
TEST_F(ElectricalScenario, TheBranchPanelsPaneCountsAndLimitsItsCircuits) {
    const json rows = StepsNamed(report, "object-info").at(2)["rows"];
    EXPECT_EQ(RowWhere(rows, "parameter", "LimitCircuits")["value"], "TRUE");
    EXPECT_TRUE(RowWhere(rows, "parameter", "MaxCircuits")["visible"]);
    EXPECT_EQ(RowWhere(rows, "parameter", "MaxCircuits")["value"], "2");
    const json& count = RowWhere(rows, "label", "Number of circuits");
    EXPECT_EQ(count["value"], "2");
    EXPECT_FALSE(count["enabled"]);
    EXPECT_EQ(RowWhere(rows, "id", 34)["value"], "1/1") << "the connector selector";
    EXPECT_EQ(RowWhere(rows, "id", 35)["value"], "Panel supply") << "the primary power connector";
    for (const char* load : {"Apparent load, phase 1", "Apparent load, phase 2", "Apparent load, phase 3"}) {
        const json& row = RowWhere(rows, "label", load);
        EXPECT_TRUE(row["visible"]) << load;
        EXPECT_FALSE(row["enabled"]) << load;
    }
    EXPECT_EQ(RowWhere(rows, "label", "Apparent load, phase 1")["value"], "240 VA");
}

// What the dialog showed, read by read: BP1's circuits at their loads without demand factors and its
// totals, C2 first after the drag, SB's feeder C3 in bold, and C3 still on SB after BP1 refused it.
TEST_F(ElectricalScenario, ThePanelDialogListsReordersAndRefusesAFullPanel) {
    const json& shown = report["dialogs"]["shown"];
    const json& dialog = RowWhere(shown, "title", "Manage electrical panels");
    EXPECT_EQ(dialog["closedBy"], "OK");
    EXPECT_THAT(dialog["notes"].get<std::vector<std::string>>(),
                ElementsAre("control 8: 1 | C1 | Power | 240 VA | 0 VA | 0 VA",
                            "control 8: 2 | C2 | Power | 0 VA | 600 VA | 0 VA",
                            "control 10: 2/2 |  |  | 240 VA | 600 VA | 0 VA",
                            "control 8: 2 | C2 | Power | 0 VA | 600 VA | 0 VA",
                            "control 8: 1 | C1 | Power | 240 VA | 0 VA | 0 VA",
                            "control 8: **3** | **C3** | **Power** | **240 VA** | **240 VA** | **0 VA**",
                            "control 10: 1 |  |  | 240 VA | 240 VA | 0 VA",
                            "control 8: **3** | **C3** | **Power** | **240 VA** | **240 VA** | **0 VA**"));
    EXPECT_EQ(RowWhere(shown, "title", "Assign panel")["closedBy"], "OK");
    std::vector<std::string> alerts;
    for (const json& alert : report["alerts"])
        alerts.push_back(alert["text"]);
    EXPECT_THAT(alerts, ::testing::Contains("The panel is full."));

    const json after = StepsNamed(report, "panel-loads").back();
    EXPECT_THAT(Devices(Panel(after, "SB"), "C3"), ElementsAre("BP1")) << "C3 stays on SB";
    std::vector<std::string> circuits;
    for (const json& circuit : Panel(after, "BP1")["circuits"])
        circuits.push_back(circuit["name"]);
    EXPECT_THAT(circuits, ElementsAre("C2", "C1")) << "the order dragged, kept by OK";
    EXPECT_EQ(Panel(after, "BP1")["sums"], json::parse("[240.0, 240.0, 0.0]"));
}

// ---------------------------------------------------------------------------------------------------------
// Drawing the circuits and panels

// With the prefix "C" and separator "." in the family type and the three tick symbols in the settings, each
// circuit object tags its connectors and joins them with curved lines, each line carrying the conductors'
// ticks: one hot wire (one pole), the neutral and the ground, with the slanted line across them.
TEST_F(ElectricalScenario, EachCircuitObjectTagsItsConnectorsAndJoinsThemWithTickedCurves) {
    const json c1 = CircuitObject("0");
    EXPECT_EQ(c1["records"][0]["values"]["Type"], "3") << "curved";
    EXPECT_THAT(Texts(MembersOfKind(c1, 10)), ElementsAre(std::pair("C1.1", json{1000.0, 4000.0, 0.0}),
                                                          std::pair("C1.2", json{3000.0, 4600.0, 0.0}),
                                                          std::pair("C1.3", json{5000.0, 4000.0, 0.0}),
                                                          std::pair("C1.4", json{7000.0, 4000.0, 0.0}),
                                                          std::pair("C1.5", json{0.0, 2000.0, 0.0})))
        << "C1.2 where its handle was dragged";
    const std::vector<json> lines = MembersOfKind(c1, 21);
    ASSERT_EQ(lines.size(), 4u) << "a chain through five devices";
    for (const json& line : lines) {
        EXPECT_EQ(line["vertexTypes"], json::parse("[0, 3]")) << "an arc vertex between the ends";
        const double chord = (line["points"][0][1].get<double>() + line["points"][2][1].get<double>()) / 2;
        EXPECT_LT(line["points"][1][1].get<double>(), chord) << "bowing towards the circuit's centre, below";
    }
    const std::vector<json> ticks = MembersOfKind(c1, 11);
    ASSERT_EQ(ticks.size(), lines.size() + 1) << "a tick group per line, and the selection group";
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> symbols;
        for (const json& symbol : MembersOfKind(ticks[i], 15))
            symbols.push_back(symbol["definition"]);
        EXPECT_THAT(symbols, ElementsAre("Hot tick", "Neutral tick", "Ground tick")) << i;
        EXPECT_EQ(MembersOfKind(ticks[i], 2).size(), 1u) << "the slanted line";
    }
    // C3 is BP1's feeder alone: one tag at BP1's connector and nothing to join. The scenario ends with C2
    // removed and the circuits numbered anew, so C3 is the second.
    const json c3 = CircuitObject("2");
    EXPECT_THAT(Texts(MembersOfKind(c3, 10)), ElementsAre(std::pair("C2.1", json{9000.0, 2100.0, 0.0})));
    EXPECT_TRUE(MembersOfKind(c3, 21).empty());
}

// The tag dragged 600 mm off its connector gets a leader, shown with the copies of the tags and lines while
// the object is selected; the pane's selector steps from the last connector to the first and back.
TEST_F(ElectricalScenario, ADraggedTagGetsALeaderAndThePaneStepsTheConnectors) {
    const json c1 = CircuitObject("0");
    EXPECT_TRUE(c1.value("selected", false));
    const json& selection = c1["objects"].back();
    ASSERT_EQ(selection.value("role", ""), "selectionGroup");
    const std::vector<json> leaders = MembersOfKind(selection, 2);
    ASSERT_EQ(leaders.size(), 1u) << "only the moved tag is apart from its connector";
    EXPECT_EQ(leaders[0]["points"], json::parse("[[3000.0, 4600.0, 0.0], [3000.0, 4000.0, 0.0]]"));
    EXPECT_EQ(MembersOfKind(selection, 10).size(), 5u);
    EXPECT_EQ(MembersOfKind(selection, 21).size(), 4u);

    const json drag = StepsNamed(report, "cursor-handle").at(0);
    EXPECT_EQ(drag["undoEvent"]["name"], "Drag Handle");
    EXPECT_EQ(drag["changed"][0]["object"], "C1 circuit")
        << "the circuit object is recorded before its redraw";
    const json pane = StepsNamed(report, "object-info").at(3);
    EXPECT_EQ(pane["shown"], "C1 circuit");
    EXPECT_EQ(pane["markedPoints"],
              json::parse("[[1000.0, 4000.0, 0.0], [3000.0, 4600.0, 0.0], [1000.0, 4000.0, 0.0]]"))
        << "next from the last is the first; next, previous";
}

// The circuit diagram draws each panel's bus with a branch per circuit in panel order, BP1's C2 before C1,
// each with its breaker, label and the devices' symbols counted; SB's bus 2000 below. The panel diagram is
// the tree SB to BP1 with their distance.
TEST_F(ElectricalScenario, TheDiagramsDrawThePanelsCircuitsAndFeedingTree) {
    const json circuits = ObjectsOfType("QV_CircuitDiagram").at(0);
    const std::vector<std::pair<std::string, json>> texts = Texts(MembersOfKind(circuits, 10));
    for (const auto& expected : {std::pair<std::string, json>("C.2", json{0.0, -10.0, 0.0}),
                                 std::pair<std::string, json>("C.1", json{1000.0, -10.0, 0.0}),
                                 std::pair<std::string, json>("BP1", json{500.0, -500.0, 0.0}),
                                 std::pair<std::string, json>("C.3", json{0.0, -2010.0, 0.0}),
                                 std::pair<std::string, json>("SB", json{0.0, -2500.0, 0.0}),
                                 std::pair<std::string, json>("3", json{-10.0, 1000.0, 0.0}),
                                 std::pair<std::string, json>("4", json{990.0, 1000.0, 0.0}),
                                 std::pair<std::string, json>("1", json{990.0, 1100.0, 0.0})})
        EXPECT_THAT(texts, ::testing::Contains(expected)) << expected.first;
    std::vector<std::pair<std::string, json>> symbols;
    for (const json& symbol : MembersOfKind(circuits, 15))
        symbols.emplace_back(symbol["definition"], symbol["matrix"]["offset"]);
    EXPECT_THAT(symbols, ElementsAre(std::pair("Socket", json{0.0, 1000.0, 0.0}),
                                     std::pair("Lamp", json{1000.0, 1000.0, 0.0}),
                                     std::pair("Switch", json{1000.0, 1100.0, 0.0}),
                                     std::pair("Panel", json{0.0, -1000.0, 0.0})));

    const json tree = ObjectsOfType("QV_PanelDiagram").at(0);
    EXPECT_THAT(Texts(MembersOfKind(tree, 10)),
                ElementsAre(std::pair("SB", json{0.0, 0.0, 0.0}), std::pair("BP1", json{2000.0, 0.0, 0.0}),
                            std::pair("3000 mm", json{1000.0, 0.0, 0.0})));
    const std::vector<json> connectors = MembersOfKind(tree, 21);
    ASSERT_EQ(connectors.size(), 1u);
    EXPECT_EQ(connectors[0]["points"], json::parse("[[0.0, 0.0, 0.0], [2000.0, 0.0, 0.0]]"));
}

// ---------------------------------------------------------------------------------------------------------
// Reference levels

// The lamp's place after each settings run, as its pane showed it, and the level its pane showed.
TEST_F(ElectricalScenario, AConfirmedLevelMovesTheLampOnItAndACancelledOneLeavesBoth) {
    std::vector<std::pair<json, json>> shown;
    for (const json& pane : StepsNamed(report, "object-info"))
        if (pane.contains("position"))
            shown.emplace_back(pane["position"],
                               RowWhere(pane["rows"], "parameter", "ReferenceLevel")["value"]);
    EXPECT_THAT(shown, ElementsAre(std::pair(json{1000.0, 6000.0, 3000.0}, json("Level 1")),
                                   std::pair(json{1000.0, 6000.0, 3200.0}, json("Level 1")),
                                   std::pair(json{1000.0, 6000.0, 3200.0}, json("Level 1"))))
        << "on the new level; moved by OK; left by Cancel";

    const json lamp = ObjectsOfType("QV_LightingFixture").at(4); // Lamp-5, placed last
    EXPECT_EQ(lamp["matrix"]["offset"], json::parse("[1000.0, 6000.0, 3200.0]"));
    EXPECT_EQ(lamp["records"][0]["values"]["ReferenceLevel"], "1");
    EXPECT_EQ(Named(drawing["definitions"], "CustomLevels")["format"]["fields"],
              json::parse(R"([{"default": "Level 1", "name": "1", "style": 4},
                              {"default": "3200", "name": "1_OFFSET", "style": 3}])"));
}

// Each run's list of levels as read, the editor starting from the stored height, and how each dialog closed:
// the level the Cancel run had changed to 4000 mm is back at 3200 mm when the dialog opens again.
TEST_F(ElectricalScenario, TheLevelsPageListsWhatEachRunStored) {
    std::vector<std::string> closed;
    std::vector<std::string> read;
    for (const json& dialog : report["dialogs"]["shown"]) {
        const std::string title = dialog["title"];
        if (title != "Electrical Settings" && title != "Reference level")
            continue;
        closed.push_back(title + " " + dialog["closedBy"].get<std::string>());
        for (const json& note : dialog["notes"])
            if (note.get<std::string>().starts_with("control 81") || title == "Reference level")
                read.push_back(note);
    }
    // The last two runs edit the load-calculation tables.
    EXPECT_THAT(closed, ElementsAre("Electrical Settings OK", "Reference level OK", "Electrical Settings OK",
                                    "Reference level OK", "Electrical Settings Cancel", "Reference level OK",
                                    "Electrical Settings Cancel", "Electrical Settings OK",
                                    "Electrical Settings Cancel"));
    EXPECT_THAT(read, ElementsAre("control 81: Level 1 | 3000 mm", "control 81: Level 1 | 3200 mm",
                                  "control 6: 3000", "control 81: Level 1 | 4000 mm",
                                  "control 81: Level 1 | 3200 mm"));
}

// The preview paints the new level selected, a band behind its name, with its height, above the line of the
// layer's own elevation.
TEST_F(ElectricalScenario, ThePreviewPaintsTheNewLevelSelectedAboveTheLayer) {
    const json& dialog = RowWhere(report["dialogs"]["shown"], "title", "Electrical Settings");
    std::vector<std::string> painted;
    for (const json& note : dialog["notes"])
        if (note.get<std::string>().starts_with("control 77: "))
            painted.push_back(note.get<std::string>().substr(12));
    const auto band =
        std::ranges::find_if(painted, [](const std::string& item) { return item.starts_with("fill "); });
    const auto firstText = std::ranges::find_if(
        band, painted.end(), [](const std::string& item) { return item.starts_with("text "); });
    ASSERT_NE(firstText, painted.end()) << "a band, then a text";
    EXPECT_EQ(*firstText, "text \"Level 1\" at (15, 72), Arial 14 bold");
    EXPECT_THAT(painted, ::testing::IsSupersetOf({"text \"3000\" at (500, 60), Arial 14 bold underlined",
                                                  "text \"Reference layer\" at (15, 112), Arial 14 bold",
                                                  "text \"0\" at (500, 100), Arial 14 bold underlined"}));
}

// The scenario's page shows its plan from a copy in docs/images.
TEST_F(ElectricalScenario, ThePagesPictureIsTheScenariosPlan) {
    ExpectPagePicture();
}

} // namespace
