// The placeholder pane scenario prints what its page shows: the pane of a duct placeholder with its
// sizes, and a width chosen there reaching the other selected duct placeholder but not the pipe.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <map>

namespace {

using nlohmann::json;

using PlaceholderPaneScenario = VzhostRun;

TEST_F(PlaceholderPaneScenario, PrintsWhatTheReadmeShows) {
    ASSERT_EQ(Run("../../../scenarios/placeholder-pane.json", out / "run"), 0) << console;
    const std::vector<std::string> block = DocBlock(
        "docs/scenarios/placeholder-pane.md", "`scenarios/placeholder-pane.json` works the Object-Info pane");
    ASSERT_EQ(block.size(), 18u);
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));

    const json report = Read(out / "run" / "report.json");
    std::map<std::string, std::string> sizes;
    for (const json& step : report["steps"])
        if (step["step"] == "component-table")
            for (const json& row : step["placeholders"])
                sizes[row["placeholder"].get<std::string>()] = row["size"].get<std::string>();
    EXPECT_EQ(sizes, (std::map<std::string, std::string>{
                         {"Duct-1", "300x200"}, {"Duct-2", "300x200"}, {"Pipe-1", "Ø22"}}));
}

} // namespace
