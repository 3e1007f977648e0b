// The systems scenario opens the office drawing as an older release saved it: the diffusers' connectors name
// their system, which lists no members until "PObj" has the module update the old systems. "InsertConnector"
// then gives each diffuser an electrical connector, and the pane's "Edit system" brings up the duct system
// tool on the diffusers' system, which takes a member out, puts it back and removes the system; the answer
// to the removal's question is remembered for the next system removed. The shipped drawing is what its
// builder scenario saves, so the two cannot drift apart.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const fs::path kOldDrawing = fs::path(ZERUZID_SOURCE_DIR) / "scenarios" / "office-2017.vwx";

// The reports of the steps of one kind, in order.
std::vector<json> StepsNamed(const json& report, const std::string& name) {
    std::vector<json> steps;
    for (const json& step : report["steps"])
        if (step["step"] == name)
            steps.push_back(step);
    return steps;
}

const json& DuctingSystems(const json& listing) {
    return listing["definitions"]["systems"]["ducting"];
}

class OfficeDrawing : public ScenarioRun {
protected:
    OfficeDrawing() : ScenarioRun("content/office-2017.json") {}
};

TEST_F(OfficeDrawing, TheShippedDrawingIsWhatTheBuilderSaves) {
    EXPECT_EQ(Read(kOldDrawing), drawing)
        << "rebuild it as the README's section on the systems scenario says";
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
    SystemsScenario() : ScenarioRun("systems.json", "--open " + kOldDrawing.string()) {}
};

TEST_F(SystemsScenario, PrintsWhatTheReadmeShows) {
    const std::vector<std::string> block = ReadmeBlock("`scenarios/systems.json` opens");
    ASSERT_FALSE(block.empty());
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    EXPECT_THAT(report["missingStrings"], IsEmpty());
    EXPECT_THAT(report["leaks"], IsEmpty());
}

TEST_F(SystemsScenario, AfterTheConversionTheConnectorsAreMembersAgain) {
    const std::vector<json> listings = StepsNamed(report, "list-definitions");
    ASSERT_EQ(listings.size(), 2u);
    EXPECT_THAT(DuctingSystems(listings[0])[0]["members"], IsEmpty());
    EXPECT_THAT(DuctingSystems(listings[1])[0]["members"], ElementsAre("Spigot-1", "Spigot-2"));
    const json& objects = Named(drawing["layers"], "Ventilation")["objects"];
    for (const char* diffuser : {"Diffuser-1", "Diffuser-2"})
        EXPECT_EQ(Named(objects, diffuser)["records"][0]["values"]["__Version"], "2023.04.01");
}

TEST_F(SystemsScenario, EachDiffuserGetsAnElectricalConnectorInItsProfileGroup) {
    const std::vector<json> tables = StepsNamed(report, "connector-table");
    ASSERT_EQ(tables.size(), 5u);
    std::vector<std::string> kinds;
    for (const json& connector : tables[1]["connectors"])
        kinds.push_back(connector["kind"]);
    EXPECT_THAT(kinds, ElementsAre("duct", "electrical", "duct", "electrical"));
}

// What the duct system tool showed after each step: the members selected, the counter, the highlight
// colour, what it drew.
TEST_F(SystemsScenario, EditSystemBringsUpTheDuctSystemToolOnTheDiffusersSystem) {
    const std::vector<json> tools = StepsNamed(report, "tool");
    ASSERT_EQ(tools.size(), 8u);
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

TEST_F(SystemsScenario, RemovingTheSystemFreesItsConnectorsAndTheToolAsksForASystem) {
    const std::vector<json> tables = StepsNamed(report, "connector-table");
    ASSERT_EQ(tables.size(), 5u);
    for (const json& connector : tables[2]["connectors"])
        EXPECT_EQ(connector["system"], "") << connector["name"];

    const std::vector<json> tools = StepsNamed(report, "tool");
    ASSERT_EQ(tools.size(), 8u);
    const json& chosenAgain = tools[5];
    EXPECT_EQ(chosenAgain["state"]["helpLine"], "Select a duct system");
    for (const size_t group : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(group);
        EXPECT_FALSE(chosenAgain["state"]["modeBar"][group]["enabled"]);
    }
}

// The first removal's answer was given with "do not ask again" ticked: the second removal is not asked.
TEST_F(SystemsScenario, ARememberedAnswerRemovesTheNextSystemWithoutAsking) {
    const std::vector<json> tables = StepsNamed(report, "connector-table");
    ASSERT_EQ(tables.size(), 5u);
    EXPECT_EQ(tables[3]["connectors"][0]["name"], "Spigot-1");
    EXPECT_EQ(tables[3]["connectors"][0]["system"], "Supply 2");
    for (const json& connector : tables[4]["connectors"])
        EXPECT_EQ(connector["system"], "") << connector["name"];
    size_t asked = 0;
    for (const json& alert : report["alerts"])
        asked += alert["text"] == "Remove the system from its equipment?" ? 1 : 0;
    EXPECT_EQ(asked, 1u);
}

} // namespace
