// The connectors scenario prints what its page shows: four connectors placed with their tools, the duct
// connector sized in the Object-Info pane and linked to the duct run through "__OnID", whose flow it takes;
// the runs' lines name their family types, which have no calculation method yet.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;

// Each test holds one play of the scenario against up to three views of it: the console text, the
// report of its steps and the drawing it left. Both lookups below return references into the
// report or the drawing, so neither may change while a result is in use.
class ConnectorsScenario : public ScenarioRun {
protected:
    ConnectorsScenario() : ScenarioRun("connectors.json") {}

    // Takes the name the scenario gives an object, which DrawingName turns into the one the
    // drawing uses, and reads the object's first record. The object must lie on the layer
    // "Services" and have a record, since a const json adds nothing that is absent.
    const json& Values(const std::string& as) const {
        return Named(Named(drawing["layers"], "Services")["objects"],
                     DrawingName(as))["records"][0]["values"];
    }

    // The first step holding the key wins, so a key that several steps report yields the earliest
    // one.
    const json& StepReport(const std::string& key) const {
        for (const json& step : report["steps"])
            if (step.contains(key))
                return step[key];
        // A reference has to refer to something, so an absent key throws; GoogleTest then fails
        // the test with the key in its message.
        throw std::runtime_error("no step reported " + key);
    }
};

TEST_F(ConnectorsScenario, PrintsWhatTheReadmeShows) {
    const std::vector<std::string> block = DocBlock(
        "docs/scenarios/connectors.md", "`scenarios/connectors.json` places the four kinds of connector");
    // Fixing the size keeps the loop below from passing on an empty or shortened block.
    ASSERT_EQ(block.size(), 20u);
    // Each line is searched for on its own: its end must match, but neither its order nor what
    // precedes it on the console is checked.
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    for (const std::string& line :
         DocBlock("docs/scenarios/connectors.md", "The duct's defaults name their family type"))
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    EXPECT_THAT(report["missingStrings"], ::testing::IsEmpty());
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

TEST_F(ConnectorsScenario, TheLinkedConnectorTakesTheRunsFlow) {
    const json& connector = Values("DuctConnector-1");
    const json& run = Values("Duct-1");
    // The record keeps the drawing's name of the duct, whereas the report's table further down
    // shows the scenario's own name for it.
    EXPECT_EQ(connector["__OnID"], DrawingName("Duct-1"));
    // Without this, two flows of "0" would satisfy the equality below although nothing had been
    // taken over.
    EXPECT_NE(run["Flow"], "0");
    EXPECT_EQ(connector["Flow"], run["Flow"]);
    EXPECT_EQ(connector["FlowConfiguration"], "0");

    const json& table = StepReport("connectors");
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0]["linked"], "Duct-1");
    EXPECT_EQ(table[0]["flow"], StepReport("components")[0]["flow"]);
    // Row 0 is the linked duct connector, so the check starts at 1 and expects the other three
    // rows to have no link.
    for (size_t k = 1; k < table.size(); ++k)
        EXPECT_EQ(table[k]["link"], "") << table[k]["name"];
}

TEST_F(ConnectorsScenario, ThePanesValuesAreStored) {
    // Record values are text, numbers and booleans included, hence the comparisons with quoted
    // strings.
    const json& duct = Values("DuctConnector-1");
    EXPECT_EQ(duct["Shape"], "1");
    EXPECT_EQ(duct["Width"], "400");
    EXPECT_EQ(duct["Height"], "200");
    EXPECT_EQ(duct["ConnectorHeight"], "150");
    EXPECT_EQ(duct["Primary"], "TRUE");
    const json& pipe = Values("PipeConnector-1");
    EXPECT_EQ(pipe["Radius"], "25");
    EXPECT_EQ(pipe["Shape"], "0");
}

// Each connector tool is registered just before its object type.
TEST_F(ConnectorsScenario, EachToolIsRegisteredBeforeItsObject) {
    const std::pair<const char*, const char*> kinds[] = {
        {"{121E1D6F-3D14-438C-9329-BBAF74C9AF90}", "{1E1F3F7C-32C6-481C-9513-E26DC096D556}"},
        {"{2056DE8D-DB8A-404A-9DAB-9DC5356AD787}", "{84450685-4679-46E3-AF33-42FC42CD7507}"},
        {"{EED16B5C-E770-43FD-93E4-A2CA9544726F}", "{D6683C72-3EDF-4FD2-98B4-CC8E50552B49}"},
        {"{082E24F6-48EF-41BA-B1C1-17C3F3CCC12F}", "{629A9FD9-88AC-43F8-AB92-6FB805DF9D53}"},
    };
    const json& registered = StepReport("registered");
    // An identifier that was not registered gives -1, which fails the comparison with previous, as
    // that is never below 0.
    const auto position = [&](const char* identifier) {
        for (const json& entry : registered)
            if (entry["identifier"] == identifier)
                return entry["position"].get<int>();
        return -1;
    };
    int previous = 0;
    for (const auto& [tool, object] : kinds) {
        SCOPED_TRACE(tool);
        EXPECT_GT(position(tool), previous);
        // The object must follow its tool directly, while gaps between pairs are allowed: with a
        // tool at 5 its object must be at 6 and the next tool at 7 or later.
        EXPECT_EQ(position(object), position(tool) + 1);
        previous = position(object);
    }
}

// The plan shows the duct connector's primary cross and, while it is selected, its outline.
TEST_F(ConnectorsScenario, ThePlanShowsTheCrossAndTheSelectedOutline) {
    const std::string plan = ReadText(out / "run" / "plan.svg");
    // The cross is made of the diagonals of a 400 x 200 rectangle around (4000, 0): x runs from
    // 3800 to 4200 and y from -100 to 100, matching the connector's stored Width and Height.
    EXPECT_THAT(plan, ::testing::HasSubstr("points=\"3800,-100 4200,100\""));
    EXPECT_THAT(plan, ::testing::HasSubstr("points=\"3800,100 4200,-100\""));
    EXPECT_THAT(plan, ::testing::HasSubstr("points=\"4200,100 4200,-100 3800,-100 3800,100\""));
}

// A link naming no object of the drawing shows as missing; a link to an object the scenario does not know
// stops the run at its step.
class ConnectorLinks : public VzhostRun {
protected:
    // Places a connector C-1 at the origin, then plays the given steps, which are JSON objects
    // separated by commas. The tool step is number 1, so the caller's first step is number 2 in
    // messages. Returns the exit code of the run.
    int Play(const std::string& steps) {
        const std::filesystem::path scenario = out / "links.json";
        WriteText(scenario,
                  R"({"steps": [{"step": "tool", "tool": "qf_DuctConnector Tool", "runs": [{"points": )"
                  R"([[0, 0, 0]], "names": ["C-1"]}]}, )" +
                      steps + "]}");
        return Vzhost("run " + scenario.string() + " --out " + (out / "links").string());
    }
};

TEST_F(ConnectorLinks, ALinkToNoObjectShowsMissing) {
    // Under "values" the link is taken as plain text, so a name without an object still plays to
    // the end; under "identifiers", as in the next test, it must name a known object.
    ASSERT_EQ(Play(R"({"step": "set-parameters", "object": "C-1", "values": {"__OnID": "Nowhere"}},
                      {"step": "connector-table"})"),
              0)
        << console;
    const json report = Read(out / "links" / "report.json");
    const json& row = report["steps"].back()["connectors"][0];
    EXPECT_EQ(row["link"], "Nowhere");
    EXPECT_EQ(row["linked"], "(missing)");
}

TEST_F(ConnectorLinks, AnIdentifierOfAnUnknownObjectStopsTheRun) {
    EXPECT_EQ(Play(R"({"step": "set-parameters", "object": "C-1", "identifiers": {"__OnID": "Duct-9"}})"), 1);
    EXPECT_THAT(console, ::testing::HasSubstr("step 2 (set-parameters)"));
    EXPECT_THAT(console, ::testing::HasSubstr("Duct-9"));
}

} // namespace
