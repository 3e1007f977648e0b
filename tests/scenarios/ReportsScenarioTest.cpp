// The reports scenario, played on the drawing the demo saves, prints what its page shows: the start-up
// builds the reports file once, the defaults command and the script routine build it anew, and the duct and
// pipe component reports imported into the drawing list its components without their segment groups.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;

using ReportsScenario = VzhostRun;

TEST_F(ReportsScenario, BuildsTheReportsFileAndListsTheDemosComponents) {
    ASSERT_EQ(Run("../../../scenarios/demo.json", out / "demo"), 0) << console;
    ASSERT_EQ(Run("../../../scenarios/reports.json", out / "run",
                  "--open " + (out / "demo" / "drawing.json").string()),
              0)
        << console;
    for (const char* introduction :
         {"three builds, three alerts:", "with the fittings and the flexible duct:", "discharge run:"}) {
        SCOPED_TRACE(introduction);
        std::string text;
        for (const std::string& line : DocBlock("docs/scenarios/reports.md", introduction))
            text += line + "\n";
        ASSERT_FALSE(text.empty());
        EXPECT_THAT(console, ::testing::HasSubstr(text));
    }

    const json report = Read(out / "run" / "report.json");
    EXPECT_EQ(report["alerts"].size(), 3u) << "the second start-up found the file and built nothing";
    const std::vector<json> worksheets = StepsNamed(report, "worksheet");
    ASSERT_EQ(worksheets.size(), 2u);
    const json& ducts = worksheets[0]["rows"][1]["subrows"];
    EXPECT_EQ(ducts.size(), 9u) << "the demo's duct components, no segment group among them";
    for (const json& row : ducts)
        EXPECT_NE(row[2], "Segment group");
    EXPECT_EQ(worksheets[1]["rows"][1]["subrows"].size(), 5u);
}

} // namespace
