// The far-routes scenario prints what its page shows: routes at national-grid coordinates made as at the
// origin, a crossing split there, and a click on a route's first point refused with the alert that says why.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

class FarRoutesScenario : public ScenarioRun {
protected:
    FarRoutesScenario() : ScenarioRun("far-routes.json") {}
};

TEST_F(FarRoutesScenario, PrintsWhatTheReadmeShows) {
    const std::vector<std::string> block =
        DocBlock("docs/scenarios/far-routes.md", "`scenarios/far-routes.json`");
    ASSERT_GT(block.size(), 10u);
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    EXPECT_TRUE(report["leaks"].empty());
}

} // namespace
