// The routing scenario prints what the README shows: a custom offset chosen in the duct routing tool, a
// route ending on an air terminal's spigot, and a second route whose first leg splits the first route.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

class RoutingScenario : public ScenarioRun {
protected:
    RoutingScenario() : ScenarioRun("routing.json") {}

    // The path of the placeholder the scenario named so, as [x, y, z] points in the drawing: the runs named
    // their placeholders in the order the drawing holds them.
    json PathOf(const std::string& as) const {
        std::vector<std::string> names;
        for (const json& step : report["steps"])
            for (const json& run : step.value("runs", json::array()))
                for (const json& created : run["created"])
                    names.push_back(created.value("as", ""));
        size_t index = 0;
        for (const json& layer : drawing["layers"])
            for (const json& object : layer.value("objects", json::array()))
                if (object.value("universalName", "") == "QV_DuctPlaceholder" && index < names.size() &&
                    names[index++] == as)
                    for (const json& member : object.value("objects", json::array()))
                        if (member["kind"] == 25)
                            return member["points"];
        return nullptr;
    }
};

TEST_F(RoutingScenario, PrintsWhatTheReadmeShows) {
    const std::vector<std::string> block = ReadmeBlock("`scenarios/routing.json`");
    ASSERT_GT(block.size(), 10u);
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    EXPECT_TRUE(report["leaks"].empty());
}

// The first leg of the second route cut Leg-1 at the crossing; every leg lies at the offset.
TEST_F(RoutingScenario, TheSecondRouteSplitsTheFirstAtTheCrossingAndEveryLegLiesAtTheOffset) {
    EXPECT_EQ(PathOf("Leg-1"), json::parse("[[0.0, 0.0, 2800.0], [1500.0, 0.0, 2800.0]]"));
    EXPECT_EQ(PathOf("Cut-1"), json::parse("[[1500.0, 0.0, 2800.0], [3000.0, 0.0, 2800.0]]"));
    EXPECT_EQ(PathOf("Branch-1"), json::parse("[[1500.0, -1000.0, 2800.0], [1500.0, 0.0, 2800.0]]"));
    EXPECT_EQ(PathOf("Branch-2"), json::parse("[[1500.0, 0.0, 2800.0], [1500.0, 1000.0, 2800.0]]"));
    EXPECT_EQ(PathOf("Leg-3"), json::parse("[[3000.0, 3000.0, 2800.0], [6000.0, 3000.0, 2800.0]]"));
}

} // namespace
