// The placeholders scenario prints what its page shows: the route's stored connections, a family-type
// change spread in one undo event, a drag of the run's middle that carries the run and stretches the branch,
// a drag across a placeholder of the same family that cuts both, the route turned by the diffuser's flow
// direction and a slope applied from the context menu.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;

using PlaceholdersScenario = VzhostRun;

TEST_F(PlaceholdersScenario, PrintsWhatTheReadmeShows) {
    ASSERT_EQ(Run("../../../scenarios/placeholders.json", out / "run"), 0) << console;
    const std::vector<std::string> block =
        DocBlock("docs/scenarios/placeholders.md", "`scenarios/placeholders.json` sketches a supply route");
    ASSERT_EQ(block.size(), 25u);
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    EXPECT_TRUE(std::filesystem::exists(out / "run" / "plan.svg"));

    const json report = Read(out / "run" / "report.json");
    std::vector<json> drags;
    json lastTable;
    for (const json& step : report["steps"]) {
        if (step["step"] == "drag")
            drags.push_back(step);
        if (step["step"] == "component-table")
            lastTable = step["placeholders"];
    }
    ASSERT_EQ(drags.size(), 2u);
    EXPECT_THAT(ChangedObjects(drags[0]), ElementsAre("Run-1", "Run-2", "Run-3", "Branch-1"));
    EXPECT_THAT(ChangedObjects(drags[1]), ElementsAre("Cross-1", "Cross-2"));
    EXPECT_EQ(drags[1]["feedback"][0]["highlight"], "#faf204");
    EXPECT_EQ(drags[1]["feedback"][0]["penColor"], 11);
    ASSERT_EQ(lastTable.size(), 8u) << "the two cut placeholders and their new pieces";
    for (const json& row : lastTable)
        EXPECT_EQ(row["reversed"], row["family type"] == "Return Air" ? "yes" : "no") << row["placeholder"];

    // The family-type change a script makes: one undo event, holding the spread that records each other
    // placeholder of the route.
    std::vector<std::set<std::string>> spreads;
    for (const json& event : report["undoEvents"]) {
        std::set<std::string> recorded;
        for (const json& record : event["records"])
            if (record["kind"] == 86)
                recorded.insert(record["object"].get<std::string>());
        const json& nested = event["nested"];
        if (std::ranges::find(nested, json("Spread classification")) != nested.end() && !recorded.empty())
            spreads.push_back(recorded);
    }
    EXPECT_THAT(spreads, ElementsAre(std::set<std::string>{"Run-2", "Run-3", "Branch-1"}));
}

} // namespace
