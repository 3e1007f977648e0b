// The cursor-handles scenario prints what its page shows, and its report tells each drag's undo event and
// what it changed.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;

using CursorHandlesScenario = VzhostRun;

TEST_F(CursorHandlesScenario, PrintsWhatTheReadmeShows) {
    ASSERT_EQ(Run("../../../scenarios/cursor-handles.json", out / "run"), 0) << console;
    const std::vector<std::string> block = DocBlock(
        "docs/scenarios/cursor-handles.md", "`scenarios/cursor-handles.json` drags the cursor handles");
    // A lower bound is enough here, as it only keeps the loop from passing on a block that was not
    // found in full.
    ASSERT_GT(block.size(), 40u);
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));

    const json report = Read(out / "run" / "report.json");
    std::vector<json> nested;
    std::vector<std::string> kinds;
    // Both lists grow together, one entry per drag, so the same index in each stands for the same
    // drag.
    for (const json& step : report["steps"])
        if (step["step"] == "cursor-handle") {
            nested.push_back(step["undoEvent"]["nested"]);
            kinds.push_back(step["changed"][0]["kind"]);
        }
    // The braces build an array of one string, to match the report's list of nested events; an
    // empty array means the drag nested none. The first and the last drag nest nothing, the three
    // between them one event each. ElementsAre also fixes the number of drags at five.
    EXPECT_THAT(nested, ElementsAre(json::array(), json{"Convert into junction"}, json{"Modify junction leg"},
                                    json{"Modify junction leg"}, json::array()));
    EXPECT_THAT(kinds, ElementsAre("Elbow", "Junction", "Junction", "Junction", "Transition"));
}

TEST_F(CursorHandlesScenario, AnObjectWithoutCursorHandlesIsRefused) {
    // The line is created by step 1, so the refusal names step 2, and its "object" is the entry of
    // that step which could not be used.
    WriteText(out / "scenario.json", R"({ "steps": [
        { "step": "create-object", "kind": 2, "name": "Line-1", "points": [[0, 0], [100, 0]] },
        { "step": "cursor-handle", "object": "Line-1", "handle": 0 } ] })");
    EXPECT_EQ(Vzhost("run " + (out / "scenario.json").string() + " --out " + (out / "run").string()), 1);
    EXPECT_THAT(console,
                ::testing::HasSubstr("step 2 (cursor-handle): object: Line-1 has no cursor handles"));
}

// Runs are drawn with the tool a press chose; a connector's handle chooses none, so its runs are refused.
TEST_F(CursorHandlesScenario, RunsAfterAPressThatChoseNoToolAreRefused) {
    // Unlike the line above, this connector accepts the press on handle 0. The refusal therefore
    // concerns "runs", and the message names the handle and the object pressed.
    WriteText(out / "scenario.json", R"({ "steps": [
        { "step": "create-object", "universalName": "QV_DuctConnector", "name": "Outlet-1" },
        { "step": "cursor-handle", "object": "Outlet-1", "handle": 0,
          "runs": [{ "points": [[0, 0, 0], [1000, 0, 0]] }] } ] })");
    EXPECT_EQ(Vzhost("run " + (out / "scenario.json").string() + " --out " + (out / "run").string()), 1);
    EXPECT_THAT(console,
                ::testing::HasSubstr("step 2 (cursor-handle): runs: the press on handle 0 of Outlet-1 "
                                     "chose no tool to draw them with"));
}

} // namespace
