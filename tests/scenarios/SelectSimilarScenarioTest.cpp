// The select-similar scenario prints what its page shows: the module's command by item and the host's own
// select similar, each leaving one undo event, the objects listed by the names the scenario gave them (an
// unnamed one by its kind); with nothing selected the host's selects nothing.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;

using SelectSimilarScenario = VzhostRun;

// Compares the run twice: the console against the page's listings, then the saved report against
// names written out here. A change to the scenario's output therefore has to be made in the page
// and in this test together.
TEST_F(SelectSimilarScenario, PrintsWhatTheReadmeShows) {
    ASSERT_EQ(Run("../../../scenarios/select-similar.json", out / "run"), 0) << console;
    const std::vector<std::string> block =
        DocBlock("docs/scenarios/select-similar.md", "`scenarios/select-similar.json` shows select similar");
    // Stops before the loop when the listing is not ten lines long; an empty block would otherwise
    // pass without a single comparison.
    ASSERT_EQ(block.size(), 10u);
    // Each line is sought on its own with its line end, so text added after it fails, while the
    // order of the lines is left to the report checks below.
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));

    for (const std::string& line :
         DocBlock("docs/scenarios/select-similar.md", "The host's own select similar and `list-selection`"))
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));

    const json report = Read(out / "run" / "report.json");
    std::vector<json> selections;
    // Both kinds of step carry "selected", so they are collected into one list in the order the
    // scenario played them.
    for (const json& step : report["steps"])
        if (step["step"] == "list-selection" || step["step"] == "select-similar")
            selections.push_back(step["selected"]);
    // Braces make a JSON array even around one name: json{"Supply-5"} equals ["Supply-5"], not the
    // bare string.
    EXPECT_THAT(selections, ElementsAre(json{"Supply-1", "Supply-2"}, json{"Supply-3", "Supply-4"},
                                        json{"Line-1", "Line-2"}, json{"Line-1", "Line-2", "Line-3"},
                                        json{"Line-1", "Line-2", "Line-3"}, json{"Supply-3", "Supply-4"},
                                        json{"Line-1", "Line-2", "unnamed line", "Line-3"}, json{"Supply-5"}))
        << "the names the scenario gave, not the identifiers the module names its objects by";
    std::vector<std::string> events;
    // Events with other names are passed over; an extra or missing event of these two still fails
    // the exact list below.
    for (const json& event : report["undoEvents"])
        if (event["name"] == "QV_SelectSimilar" || event["name"] == "Select Similar")
            events.push_back(event["name"]);
    EXPECT_THAT(events,
                ElementsAre("QV_SelectSimilar", "QV_SelectSimilar", "QV_SelectSimilar", "QV_SelectSimilar",
                            "Select Similar", "Select Similar", "Select Similar"));
}

TEST_F(SelectSimilarScenario, WithNothingSelectedTheHostSelectsNothing) {
    ASSERT_EQ(Run("select-similar-nothing-selected.json", out / "run"), 0) << console;
    EXPECT_THAT(console, ::testing::HasSubstr("select similar: nothing is selected\n"));
    const json report = Read(out / "run" / "report.json");
    // Steps count from 0 here, so these are the third and fourth. "from" has to be present as
    // null, since a const json must not be indexed by a key it lacks.
    EXPECT_EQ(report["steps"][2]["from"], nullptr);
    EXPECT_EQ(report["steps"][3]["selected"], json::array());
}

} // namespace
