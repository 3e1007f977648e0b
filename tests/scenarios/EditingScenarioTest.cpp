// The editing scenario prints what its page shows: a drag along a run's axis stretching the runs in line,
// a sideways drag moving the network with it, and a slope applied from the context menu, each in one undo
// event of its own; then the network turned, mirrored and moved with a run's label, the label placed once. A
// drag of an object that is no component, a menu id of no item and a cancelled drag change no run; a menu
// item named by a text the menu does not show stops the run.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;

using EditingScenario = VzhostRun;

TEST_F(EditingScenario, PrintsWhatTheReadmeShows) {
    ASSERT_EQ(Run("../../../scenarios/editing.json", out / "run"), 0) << console;
    const std::vector<std::string> block =
        DocBlock("docs/scenarios/editing.md", "`scenarios/editing.json` shows editing a duct network");
    ASSERT_EQ(block.size(), 17u);
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));

    const json report = Read(out / "run" / "report.json");
    std::vector<json> steps;
    for (const json& step : report["steps"])
        if (step["step"] == "drag" || step["step"] == "context-menu")
            steps.push_back(step);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_THAT(ChangedObjects(steps[0]), ElementsAre("Main-1", "Main-2", "Main-3"));
    EXPECT_THAT(ChangedObjects(steps[1]), ElementsAre("Main-1", "Main-2", "Main-3", "Elbow-1", "Branch-1"));
    EXPECT_EQ(steps[2]["answer"], 0);
    EXPECT_EQ(steps[2]["menu"][5], (json{{"id", 5}, {"text", "Apply Slope..."}}));

    std::vector<std::string> events;
    for (const json& event : report["undoEvents"])
        events.push_back(event["name"]);
    ASSERT_GE(events.size(), 8u);
    EXPECT_THAT(std::vector<std::string>(events.end() - 8, events.end()),
                ElementsAre("Drag", "Drag", "Apply Slope...", "Create MEP Segment Label", "Move", "Rotate",
                            "Mirror", "Move"));

    // The network turned, mirrored and moved with the branch's label, the label selected with it: the
    // command places the label once, 600 beside the branch's middle as it was moved, its leader kept.
    const std::vector<std::string> labelled =
        DocBlock("docs/scenarios/editing.md", "each command places the label once");
    ASSERT_EQ(labelled.size(), 26u);
    for (const std::string& line : labelled)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    std::vector<std::string> places;
    for (const json& step : report["steps"])
        if (step["step"] == "label-table")
            places.push_back(step["labels"][0]["at"].get<std::string>() + ", " +
                             step["labels"][0]["leader"].get<std::string>());
    EXPECT_THAT(places, ElementsAre("6900 mm, 1950 mm, 600 mm", "-1950 mm, 6900 mm, 600 mm",
                                    "1950 mm, 6900 mm, 600 mm", "2950 mm, 7400 mm, 600 mm"));
}

TEST_F(EditingScenario, ADragOfALineAMenuIdOfNoItemAndACancelledDragChangeNoRun) {
    ASSERT_EQ(Run("editing-edge-cases.json", out / "run"), 0) << console;
    const json report = Read(out / "run" / "report.json");
    const json& line = report["steps"][3];
    EXPECT_EQ(line["messages"], 0) << "a line has no event sink";
    EXPECT_EQ(line["changed"], json::array());
    const json& menu = report["steps"][4];
    EXPECT_EQ(menu["answer"], 99);
    EXPECT_EQ(menu["changed"], json::array());
    EXPECT_EQ(menu["selected"], json{"Run-1"});
    EXPECT_THAT(console, ::testing::HasSubstr("  chose 99: the module answered 99\n"));
    const json& cancelled = report["steps"][5];
    EXPECT_EQ(cancelled["messages"], 2);
    EXPECT_EQ(cancelled["changed"], json::array());
    EXPECT_THAT(console, ::testing::HasSubstr(
                             "drag Run-2 from (3000, 0, 0) to (3400, 0, 0): 2 drag messages, 1 feedback "
                             "line, cancelled\n"));
}

TEST_F(EditingScenario, AMenuItemOfAnotherTextStopsTheRun) {
    EXPECT_EQ(Run("editing-unknown-item.json", out / "run"), 1);
    EXPECT_THAT(console,
                ::testing::HasSubstr("step 2 (context-menu): item: the menu has no item \"Rotate\""));
}

} // namespace
