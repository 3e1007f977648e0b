// The insulation scenario prints what its page shows: the host's select similar picks the ducts of the
// first one's size and the insulation command gives exactly those the insulation chosen, with the thickness
// of the range their size falls into; a pipe insulation made in the chooser is stored and used.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;

using InsulationScenario = VzhostRun;

// The insulation parameters of a component as the saved drawing holds them.
std::string Insulation(const json& drawing, const std::string& name) {
    for (const json& layer : drawing["layers"])
        for (const json& node : layer["objects"])
            if (node.value("name", "") == name) {
                const json& values = node["records"][0]["values"];
                return values["InsulationID"].get<std::string>() + " " +
                       values["InsulationThickness"].get<std::string>() + " " +
                       values["InsulationThicknessByRange"].get<std::string>();
            }
    return "no " + name;
}

TEST_F(InsulationScenario, PrintsWhatTheReadmeShowsAndInsulatesTheSimilarDuctsOnly) {
    const std::filesystem::path run = Played("insulation.json");
    ASSERT_FALSE(run.empty());
    const std::vector<std::string> block =
        DocBlock("docs/scenarios/insulation.md", "`scenarios/insulation.json` insulates similar ducts");
    ASSERT_EQ(block.size(), 9u);
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));

    const json drawing = Read(run / "drawing.json");
    for (const char* duct : {"Supply-1", "Supply-2", "Supply-3"})
        EXPECT_EQ(Insulation(drawing, duct), "1 40 TRUE") << duct;
    EXPECT_EQ(Insulation(drawing, "Main-1"), "-1 0 0");
}

// The heating pipe's insulation is made in the chooser: the page's second block is printed in its order,
// the definition is stored once with its class and ranges, the pipe takes it by range, and the second run,
// cancelled in the editor and in the chooser, adds and changes nothing.
TEST_F(InsulationScenario, ANewInsulationMadeInTheChooserIsStoredOnceAndInsulatesThePipe) {
    const std::filesystem::path run = Played("insulation.json");
    ASSERT_FALSE(run.empty());
    const std::vector<std::string> block =
        DocBlock("docs/scenarios/insulation.md", "The scenario goes on with the heating pipe");
    ASSERT_EQ(block.size(), 27u);
    size_t at = 0;
    for (const std::string& line : block) {
        at = console.find(line + "\n", at);
        ASSERT_NE(at, std::string::npos) << "not printed next: " << line;
    }

    const json report = Read(run / "report.json");
    const std::vector<json> listed = StepsNamed(report, "list-definitions");
    ASSERT_EQ(listed.size(), 2u);
    const json foam = json::parse(R"([{"id": 1, "name": "Foam-19", "class": 1,
        "ranges": [{"from": 0.0, "thickness": 19.0}, {"from": 50.0, "thickness": 25.0}]}])");
    for (const json& step : listed)
        EXPECT_EQ(step["definitions"]["insulations"]["piping"], foam);
    EXPECT_EQ(Insulation(Read(run / "drawing.json"), "Heating-1"), "1 25 TRUE");
}

// What the step stores reads back as the module's definitions: ids one after another per format, a lining's
// roughness, and each definition's ranges.
TEST_F(InsulationScenario, StoredDefinitionsReadBackWithTheirRanges) {
    ASSERT_EQ(Run("insulation-steps.json", out / "run"), 0) << console;
    EXPECT_THAT(console, ::testing::HasSubstr("insulation 2 \"Cork\" of Piping_Insulation: no ranges\n"));
    const json report = Read(out / "run" / "report.json");
    const json& definitions = report["steps"][3]["definitions"];
    EXPECT_EQ(
        definitions["insulations"]["piping"],
        json::parse(R"([{"id": 1, "name": "Foam", "class": -1, "ranges": [{"from": 0.0, "thickness": 20.0}]},
                              {"id": 2, "name": "Cork", "class": -1, "ranges": []}])"));
    EXPECT_EQ(definitions["linings"]["ducting"],
              json::parse(R"([{"id": 1, "name": "Felt", "class": -1, "roughness": 0.5,
                               "ranges": [{"from": 300.0, "thickness": 15.0}, {"from": 0.0, "thickness": 10.0}]}])"));
}

TEST_F(InsulationScenario, CableCarriersHaveNoInsulationToStore) {
    EXPECT_EQ(Run("insulation-refused.json", out / "run"), 1);
    EXPECT_THAT(console, ::testing::HasSubstr("discipline: \"cablecarrier\" is none of pipe, duct"));
}

} // namespace
