// The systems scenario opens the office drawing as an older release saved it: the diffusers' connectors name
// their system, which lists no members until "PObj" has the module update the old systems. "InsertConnector"
// then gives each diffuser an electrical connector, and the pane's "Edit system" brings up the duct system
// tool on the diffusers' system, which takes a member out, puts it back, keeps the system when its removal
// is answered "No" and removes it when it is answered yes; that answer is remembered for the next system
// removed. Last, "CreateSystem" on a duct fan
// makes a system of its outlet, and the tool's system chooser makes a second one. Last, the connector panes
// are read and worked: a free duct connector's flow warning and size rows, "Primary" on a second duct
// connector of a diffuser, the fan outlet's system and its removal, and an electrical connector's load
// section. At the very end "CreateSystem" puts both of the fan's connectors into a system, and a reload of
// the fan's symbol takes them out of it before they are replaced. The shipped drawing is what its builder
// scenario saves, so the two cannot drift apart.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const fs::path kOldDrawing = fs::path(ZERUZID_SOURCE_DIR) / "scenarios" / "office-2017.vwx";

const json& DuctingSystems(const json& listing) {
    return listing["definitions"]["systems"]["ducting"];
}

// The dialogs shown with the title, in the order they were shown.
std::vector<json> DialogsTitled(const json& report, const std::string& title) {
    std::vector<json> dialogs;
    for (const json& dialog : report["dialogs"]["shown"])
        if (dialog["title"] == title)
            dialogs.push_back(dialog);
    return dialogs;
}

const json& Control(const json& dialog, int id) {
    for (const json& control : dialog["controls"])
        if (control["id"] == id)
            return control;
    throw std::runtime_error("no control " + std::to_string(id));
}

// The details of a list browser that begin with the prefix ("row ", "text colour of row ").
std::vector<std::string> DetailsStarting(const json& control, const std::string& prefix) {
    std::vector<std::string> details;
    for (const std::string detail : control["details"])
        if (detail.starts_with(prefix))
            details.push_back(detail);
    return details;
}

class OfficeDrawing : public ScenarioRun {
protected:
    OfficeDrawing() : ScenarioRun("content/office-2017.json") {}
};

TEST_F(OfficeDrawing, TheShippedDrawingIsWhatTheBuilderSaves) {
    ExpectShippedDrawing(kOldDrawing, "docs/scenarios/systems.md");
}

// As the 2017 releases stored them: the connectors carry the system's id, the system lists no member.
TEST_F(OfficeDrawing, TheConnectorsNameTheirSystemWhichListsNoMembers) {
    const std::vector<json> listings = StepsNamed(report, "list-definitions");
    ASSERT_EQ(listings.size(), 1u);
    const json& systems = DuctingSystems(listings[0]);
    ASSERT_EQ(systems.size(), 1u);
    EXPECT_EQ(systems[0]["name"], "Supply 1");
    EXPECT_EQ(systems[0]["id"], 0);
    EXPECT_THAT(systems[0]["members"], IsEmpty());

    const json& objects = Named(drawing["layers"], "Ventilation")["objects"];
    for (const char* diffuser : {"Diffuser-1", "Diffuser-2"}) {
        SCOPED_TRACE(diffuser);
        const json& terminal = Named(objects, diffuser);
        EXPECT_EQ(terminal["universalName"], "QV_AirTerminal");
        EXPECT_EQ(terminal["records"][0]["values"]["__Version"], "2017.01");
    }
    const std::vector<json> tables = StepsNamed(report, "connector-table");
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0]["connectors"].size(), 2u);
    for (const json& connector : tables[0]["connectors"])
        EXPECT_EQ(connector["system"], "Supply 1");
}

class SystemsScenario : public ScenarioRun {
protected:
    // The scenario's document names the old drawing: the scenario runs alone.
    SystemsScenario() : ScenarioRun("systems.json") {}
};

TEST_F(SystemsScenario, PrintsWhatTheReadmeShows) {
    const std::vector<std::string> block =
        DocBlock("docs/scenarios/systems.md", "`scenarios/systems.json` opens");
    ASSERT_FALSE(block.empty());
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    EXPECT_THAT(report["missingStrings"], IsEmpty());
    EXPECT_THAT(report["leaks"], IsEmpty());
}

TEST_F(SystemsScenario, AfterTheConversionTheConnectorsAreMembersAgain) {
    const std::vector<json> listings = StepsNamed(report, "list-definitions");
    ASSERT_EQ(listings.size(), 6u);
    EXPECT_THAT(DuctingSystems(listings[0])[0]["members"], IsEmpty());
    EXPECT_THAT(DuctingSystems(listings[1])[0]["members"], ElementsAre("Spigot-1", "Spigot-2"));
    const json& objects = Named(drawing["layers"], "Ventilation")["objects"];
    for (const char* diffuser : {"Diffuser-1", "Diffuser-2"})
        EXPECT_EQ(Named(objects, diffuser)["records"][0]["values"]["__Version"], "2023.04.01");
}

TEST_F(SystemsScenario, EachDiffuserGetsAnElectricalConnectorInItsProfileGroup) {
    const std::vector<json> tables = StepsNamed(report, "connector-table");
    ASSERT_EQ(tables.size(), 7u);
    std::vector<std::string> kinds;
    for (const json& connector : tables[1]["connectors"])
        kinds.push_back(connector["kind"]);
    EXPECT_THAT(kinds, ElementsAre("duct", "electrical", "duct", "electrical"));
}

// What the duct system tool showed after each step: the members selected, the counter, the highlight
// colour, what it drew.
TEST_F(SystemsScenario, EditSystemBringsUpTheDuctSystemToolOnTheDiffusersSystem) {
    const std::vector<json> tools = StepsNamed(report, "tool");
    ASSERT_EQ(tools.size(), 14u);
    const auto counter = [](const json& step) { return step["state"]["modeBar"][2]["text"]; };
    const auto drawn = [](const json& step) {
        std::vector<std::string> kinds;
        for (const json& shape : step["state"]["drawn"])
            kinds.push_back(shape.contains("rectangle") ? "rectangle" : "line");
        return kinds;
    };

    const json& edited = tools[0];
    EXPECT_EQ(edited["state"]["helpLine"], "SYSTEM: Supply 1 | FAMILY TYPE: Supply Air | FAMILY: Supply Air");
    EXPECT_EQ(counter(edited), "2");
    EXPECT_THAT(drawn(edited), ElementsAre("rectangle", "line"));
    const std::vector<json> selections = StepsNamed(report, "list-selection");
    ASSERT_EQ(selections.size(), 1u);
    EXPECT_THAT(selections[0]["selected"], ElementsAre("Diffuser-1", "Diffuser-2"))
        << "the tool selects the members; Diffuser-1 alone was selected before";

    const std::pair<const json*, const char*> hovers[] = {{&tools[1], "#fe0000"}, {&tools[2], "#007f00"}};
    for (const auto& [step, colour] : hovers) {
        SCOPED_TRACE(colour);
        ASSERT_EQ((*step)["hover"].size(), 1u);
        EXPECT_EQ((*step)["hover"][0]["highlighted"][0]["object"], "Diffuser-2");
        EXPECT_EQ((*step)["hover"][0]["highlighted"][0]["color"], colour);
        EXPECT_EQ((*step)["runs"][0]["questionsAsked"], 0) << "no chooser";
    }
    EXPECT_EQ(counter(tools[1]), "1") << "taken out";
    EXPECT_EQ(counter(tools[2]), "2") << "put back";
    EXPECT_EQ(tools[3]["state"]["viewCenters"].size(), 1u) << "view";
}

// "No" to the removal's question: the system stays, and the tool still shows both diffusers as its
// members, counted and framed.
TEST_F(SystemsScenario, AnsweringNoToRemoveSystemLeavesTheSystemAndTheToolAsTheyWere) {
    const std::vector<json> tools = StepsNamed(report, "tool");
    ASSERT_EQ(tools.size(), 14u);
    const json& refused = tools[4];
    EXPECT_EQ(refused["state"]["helpLine"],
              "SYSTEM: Supply 1 | FAMILY TYPE: Supply Air | FAMILY: Supply Air");
    EXPECT_EQ(refused["state"]["modeBar"][2]["text"], "2");
    EXPECT_TRUE(refused["state"]["modeBar"][1]["enabled"]);
    EXPECT_EQ(refused["state"]["drawn"].size(), 2u) << "the members' frame and the line joining them";
    size_t removals = 0;
    for (const json& event : report["undoEvents"])
        removals += event["name"] == "Remove system" ? 1 : 0;
    EXPECT_EQ(removals, 2u) << "\"Supply 1\" and \"Supply 2\"; the refusal leaves no undo step";
}

TEST_F(SystemsScenario, RemovingTheSystemFreesItsConnectorsAndTheToolAsksForASystem) {
    const std::vector<json> tables = StepsNamed(report, "connector-table");
    ASSERT_EQ(tables.size(), 7u);
    for (const json& connector : tables[2]["connectors"])
        EXPECT_EQ(connector["system"], "") << connector["name"];

    const std::vector<json> tools = StepsNamed(report, "tool");
    ASSERT_EQ(tools.size(), 14u);
    const json& chosenAgain = tools[6];
    EXPECT_EQ(chosenAgain["state"]["helpLine"], "Select a duct system");
    for (const size_t group : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(group);
        EXPECT_FALSE(chosenAgain["state"]["modeBar"][group]["enabled"]);
    }
}

// The first removal's answer was given with "do not ask again" ticked: the second removal is not asked.
TEST_F(SystemsScenario, ARememberedAnswerRemovesTheNextSystemWithoutAsking) {
    const std::vector<json> tables = StepsNamed(report, "connector-table");
    ASSERT_EQ(tables.size(), 7u);
    EXPECT_EQ(tables[3]["connectors"][0]["name"], "Spigot-1");
    EXPECT_EQ(tables[3]["connectors"][0]["system"], "Supply 2");
    for (const json& connector : tables[4]["connectors"])
        EXPECT_EQ(connector["system"], "") << connector["name"];
    size_t asked = 0;
    for (const json& alert : report["alerts"])
        asked += alert["text"] == "Remove the system from its equipment?" ? 1 : 0;
    EXPECT_EQ(asked, 2u) << "answered \"No\", then with the answer remembered";
}

// "CreateSystem" on the duct fan: the editor suggests "SA 1" from the family type's abbreviation and lists
// the type's system "Supply 3"; the chooser offers both duct connectors in green, the outlet is marked.
TEST_F(SystemsScenario, CreateSystemOnTheFanMakesAnActiveSystemOfTheMarkedOutlet) {
    const std::vector<json> editors = DialogsTitled(report, "Create Ducting System");
    ASSERT_EQ(editors.size(), 3u);
    EXPECT_EQ(Control(editors[0], 4)["value"], "Supply Air");
    EXPECT_EQ(Control(editors[0], 6)["value"], "SA 1");
    EXPECT_THAT(DetailsStarting(Control(editors[0], 18), "row "), ElementsAre("row Supply 3"));

    const std::vector<json> choosers = DialogsTitled(report, "Select Connectors");
    ASSERT_EQ(choosers.size(), 2u);
    EXPECT_EQ(choosers[0]["closedBy"], "OK");
    const json& list = Control(choosers[0], 3);
    EXPECT_THAT(DetailsStarting(list, "row "),
                ElementsAre("row no <Invisible> | Inlet Ø250 | In | Preset | 0 | Supply Air |  | ",
                            "row * yes <Checkmark> | Outlet Ø250 | Out | Preset | 0 | Supply Air |  | "));
    EXPECT_THAT(DetailsStarting(list, "text colour of row "),
                ElementsAre("text colour of row 0: #007f11", "text colour of row 1: #007f11"))
        << "free and of the system's family";

    const std::vector<json> listings = StepsNamed(report, "list-definitions");
    ASSERT_EQ(listings.size(), 6u);
    const json& systems = DuctingSystems(listings[2]);
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_EQ(systems[1]["name"], "SA 1");
    ASSERT_EQ(systems[1]["members"].size(), 1u);
    // The member's own pane, shown later, tells what it is: the drawing no longer holds it, since the fan's
    // symbol reload at the end replaces it.
    const std::vector<json> panes = StepsNamed(report, "object-info");
    ASSERT_EQ(panes.size(), 10u);
    EXPECT_EQ(panes[4]["shown"], systems[1]["members"][0]);
    EXPECT_EQ(RowWhere(panes[4]["rows"], "label", "Description")["value"], "Outlet Ø250");

    const std::vector<json> tools = StepsNamed(report, "tool");
    ASSERT_EQ(tools.size(), 14u);
    EXPECT_EQ(tools[10]["state"]["helpLine"], "SYSTEM: SA 1 | FAMILY TYPE: Supply Air | FAMILY: Supply Air")
        << "the new system is the active one";
}

TEST_F(SystemsScenario, TheToolAddsATerminalToTheNewSystemAndRemovesIt) {
    const std::vector<json> tools = StepsNamed(report, "tool");
    ASSERT_EQ(tools.size(), 14u);
    const std::pair<const json*, const char*> steps[] = {{&tools[10], "2"}, {&tools[11], "1"}};
    for (const auto& [step, count] : steps) {
        SCOPED_TRACE(count);
        EXPECT_EQ((*step)["runs"][0]["questionsAsked"], 0);
        EXPECT_EQ((*step)["state"]["modeBar"][2]["text"], count);
    }
}

// The chooser's create-new entry opens the editor, which lists "SA 1" first and suggests "SA 2"; back in the
// chooser the new system is the one chosen, and the tool works on it.
TEST_F(SystemsScenario, TheChoosersCreateNewEntryMakesASecondSystemShownChosen) {
    const std::vector<json> editors = DialogsTitled(report, "Create Ducting System");
    ASSERT_EQ(editors.size(), 3u);
    EXPECT_EQ(editors[1]["depth"], 1) << "opened from the chooser";
    EXPECT_EQ(Control(editors[1], 6)["value"], "SA 2");
    EXPECT_THAT(DetailsStarting(Control(editors[1], 18), "row "), ElementsAre("row SA 1", "row Supply 3"))
        << "sorted";

    const std::vector<json> choosers = DialogsTitled(report, "Select a duct system");
    ASSERT_FALSE(choosers.empty());
    const json& systemMenu = Control(choosers.back(), 8);
    EXPECT_EQ(systemMenu["value"], "SA 2");
    EXPECT_THAT(systemMenu["details"],
                ElementsAre("item Supply 3", "item SA 1", "item SA 2", "item -", "item Create new..."))
        << "by number";

    const std::vector<json> listings = StepsNamed(report, "list-definitions");
    ASSERT_EQ(listings.size(), 6u);
    ASSERT_EQ(DuctingSystems(listings[3]).size(), 3u);
    EXPECT_EQ(DuctingSystems(listings[3])[2]["name"], "SA 2");
    const std::vector<json> tools = StepsNamed(report, "tool");
    ASSERT_EQ(tools.size(), 14u);
    EXPECT_EQ(tools[12]["state"]["helpLine"], "SYSTEM: SA 2 | FAMILY TYPE: Supply Air | FAMILY: Supply Air");
}

// The connector panes, in the order the scenario shows them.
TEST_F(SystemsScenario, AFreeDuctConnectorWarnsOfItsFlowAndFollowsShapeAndFlowConfiguration) {
    const std::vector<json> panes = StepsNamed(report, "object-info");
    ASSERT_EQ(panes.size(), 10u);
    const json& rectangular = panes[1];
    EXPECT_EQ(rectangular["shown"], "DuctConnector-1");
    EXPECT_TRUE(RowWhere(rectangular["rows"], "label", "The flow is out of range.")["visible"]);
    EXPECT_EQ(RowWhere(rectangular["rows"], "id", 20)["value"], "150 m³/h");
    for (const char* size : {"Width", "Height"})
        EXPECT_TRUE(RowWhere(rectangular["rows"], "label", size)["visible"]) << size;
    EXPECT_FALSE(RowWhere(rectangular["rows"], "label", "Radius")["visible"]);
    EXPECT_TRUE(RowWhere(rectangular["rows"], "id", 20)["enabled"]) << "a preset flow is typed";

    const json& round = panes[2];
    for (const char* size : {"Width", "Height"})
        EXPECT_FALSE(RowWhere(round["rows"], "label", size)["visible"]) << size;
    EXPECT_TRUE(RowWhere(round["rows"], "label", "Radius")["visible"]);
    EXPECT_FALSE(RowWhere(round["rows"], "id", 20)["enabled"]) << "a calculated flow is greyed";
}

TEST_F(SystemsScenario, TheInsertedDuctConnectorSwitchedToPrimaryTakesTheMarkFromSpigot2) {
    const std::vector<json> tables = StepsNamed(report, "connector-table");
    ASSERT_EQ(tables.size(), 7u);
    const json& connectors = tables[5]["connectors"];
    EXPECT_EQ(RowWhere(connectors, "name", "Spigot-2")["primary"], "no");
    EXPECT_EQ(RowWhere(connectors, "name", "{D9E18411-7BDA-479E-AE34-978B09EE841E}")["primary"], "yes");
    EXPECT_EQ(RowWhere(connectors, "name", "Spigot-1")["primary"], "yes") << "another diffuser";
    size_t alerted = 0;
    for (const json& alert : report["alerts"])
        alerted += alert["text"] == "A second primary connector was removed." ? 1 : 0;
    EXPECT_EQ(alerted, 1u);
}

TEST_F(SystemsScenario, TheFanOutletShowsItsSystemUntilItIsRemovedFromIt) {
    const std::vector<json> panes = StepsNamed(report, "object-info");
    ASSERT_EQ(panes.size(), 10u);
    const json& member = panes[4];
    EXPECT_EQ(RowWhere(member["rows"], "label", "Family type")["value"], "Supply Air");
    EXPECT_EQ(RowWhere(member["rows"], "label", "System")["value"], "SA 1");
    EXPECT_TRUE(RowWhere(member["rows"], "label", "Remove from system")["visible"]);
    EXPECT_FALSE(RowWhere(member["rows"], "label", "Family")["enabled"]) << "the system decides the family";

    const json& removed = panes[5];
    for (const char* row : {"Family type", "System", "Remove from system"})
        EXPECT_FALSE(RowWhere(removed["rows"], "label", row)["visible"]) << row;
    EXPECT_TRUE(RowWhere(removed["rows"], "label", "Family")["enabled"]);
    const std::vector<json> tables = StepsNamed(report, "connector-table");
    ASSERT_EQ(tables.size(), 7u);
    for (const json& connector : tables[6]["connectors"])
        if (connector["name"] == "{51CCFD5A-F5C0-43AD-A4A0-8D94150FA317}") {
            EXPECT_EQ(connector["system"], "");
        }
    const std::vector<json> listings = StepsNamed(report, "list-definitions");
    EXPECT_THAT(DuctingSystems(listings[3])[1]["members"],
                ElementsAre("{51CCFD5A-F5C0-43AD-A4A0-8D94150FA317}"))
        << "a member until then";
}

TEST_F(SystemsScenario, TheElectricalConnectorsLoadSectionShowsForThePowerFamily) {
    const std::vector<json> panes = StepsNamed(report, "object-info");
    ASSERT_EQ(panes.size(), 10u);
    EXPECT_FALSE(RowWhere(panes[6]["rows"], "label", "Electrical")["visible"]);
    EXPECT_FALSE(RowWhere(panes[6]["rows"], "label", "Apparent load, phase 1")["visible"]);
    EXPECT_TRUE(RowWhere(panes[7]["rows"], "label", "Electrical")["visible"]);
    EXPECT_TRUE(RowWhere(panes[7]["rows"], "label", "Apparent load, phase 2")["enabled"]);

    const json& balanced = panes[8];
    EXPECT_EQ(RowWhere(balanced["rows"], "label", "Load balance")["value"], "Balanced");
    for (const char* phase : {"Apparent load, phase 2", "Apparent load, phase 3"}) {
        EXPECT_FALSE(RowWhere(balanced["rows"], "label", phase)["enabled"]) << phase;
        EXPECT_EQ(RowWhere(balanced["rows"], "label", phase)["value"], "1000 VA") << phase;
    }
    for (const char* phase : {"Real load, phase 1", "Real load, phase 2", "Real load, phase 3"}) {
        EXPECT_FALSE(RowWhere(balanced["rows"], "label", phase)["enabled"]) << phase;
        EXPECT_EQ(RowWhere(balanced["rows"], "label", phase)["value"], "800 W") << phase;
    }
}

// Both connectors of the fan, members of "SA 3", are replaced when "Choose Symbol..." in its pane reloads its
// symbol: they leave the system before they go, inside the choice's undo event, which records the system's
// record before the profile group holding them goes (the host has emptied the fan's drawn contents, its
// symbol and loci, before the regeneration); the system lists nothing that is gone, and the pane warns of
// connectors in no system.
TEST_F(SystemsScenario, ASymbolReloadTakesTheReplacedConnectorsOutOfTheirSystem) {
    const std::vector<json> listings = StepsNamed(report, "list-definitions");
    ASSERT_EQ(listings.size(), 6u);
    EXPECT_EQ(RowWhere(DuctingSystems(listings[4]), "name", "SA 3")["members"].size(), 2u)
        << "inlet and outlet";
    EXPECT_THAT(RowWhere(DuctingSystems(listings[5]), "name", "SA 3")["members"], IsEmpty())
        << "no \"(deleted)\" member";

    std::vector<std::string> records;
    for (const json& event : report["undoEvents"])
        if (event["name"] == "Choose Symbol...")
            for (const json& record : event["records"])
                records.push_back(record["record"].get<std::string>() + " " + record["kind"].dump() + " " +
                                  record["object"].get<std::string>());
    const auto recorded = std::ranges::find(records, "BothSwap 47 SSettings_Ducting_3");
    ASSERT_NE(recorded, records.end()) << "the system's record";
    const auto connectorsGo = std::ranges::find_if(records, [](const std::string& record) {
        return record.starts_with("Delete 11 ") || record.starts_with("Delete 86 ");
    });
    ASSERT_NE(connectorsGo, records.end()) << "the profile group with the connectors";
    EXPECT_LT(recorded, connectorsGo) << "recorded before the connectors go";

    const std::vector<json> panes = StepsNamed(report, "object-info");
    ASSERT_EQ(panes.size(), 10u);
    EXPECT_EQ(panes[9]["shown"], "Fan-1");
    EXPECT_TRUE(RowWhere(panes[9]["rows"], "label", "Some connectors belong to no system.")["visible"]);
}

} // namespace
