// vzhost gives plug-in objects a plug-in style, keeps it in the drawing it writes, and stops at a setting
// of a parameter the object does not have; the style and edit events the objects' sinks hear, and the plain
// extrudes and typed symbol definitions it creates.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::HasSubstr;

using StyleSteps = VzhostRun;

// Only the exit code is an ASSERT: a run that fails ends the test here, before it reads files that
// may not have been written, and shows the console text.
TEST_F(StyleSteps, TheDrawingKeepsTheStyleAndTheObjectsFollowingIt) {
    ASSERT_EQ(Run("plugin-styles.json", out / "run"), 0) << console;
    const json drawing = Read(out / "run" / "drawing.json");
    const json& style = Named(drawing["definitions"], "Probe style");
    EXPECT_EQ(style["kind"], 16);
    // The comparison is of whole arrays, so the order counts too: "Kind" with 0 comes before
    // "Flow" with 1.
    EXPECT_EQ(style["styleSettings"], (json::array({{{"parameter", "Kind"}, {"setting", 0}},
                                                    {{"parameter", "Flow"}, {"setting", 1}}})))
        << "kept under the parameters' own names";
    // Must be an ASSERT, since the next line indexes element 0.
    ASSERT_EQ(style["objects"].size(), 1u) << "the style's own instance";
    EXPECT_EQ(style["objects"][0]["pluginStyle"], style["referenceNumber"]);
    const json& layer = Named(drawing["layers"], "Design Layer-1");
    EXPECT_EQ(Named(layer["objects"], "Probe-1")["pluginStyle"], style["referenceNumber"]);
    EXPECT_EQ(Named(layer["objects"], "Probe-2")["pluginStyle"], style["referenceNumber"]);

    const json report = Read(out / "run" / "report.json");
    EXPECT_EQ(report["steps"][3]["made"], true);
    // Step 3 made the style. Step 4 reports made as false together with the reference number of
    // that same style, so no second one stands behind its answer.
    EXPECT_EQ(report["steps"][4]["made"], false);
    EXPECT_EQ(report["steps"][4]["reference"], style["referenceNumber"]);
}

TEST_F(StyleSteps, ASettingOfAnUnknownParameterStopsTheRun) {
    EXPECT_EQ(Run("plugin-style-refused.json", out / "run"), 1);
    EXPECT_THAT(console,
                HasSubstr("step 3 (plugin-style): settings: \"QV_Probe\" has no parameter \"Width\""));
}

// Flattens each event of a step to "event object answer", so that one ElementsAre checks names,
// objects, answers and order together: OnCreatePluginStyle on Pipe-1 answered 0 becomes
// "OnCreatePluginStyle Pipe-1 0". The step must have an "events" key, because operator[] on a
// const json does not add a missing one; an empty list gives an empty vector.
std::vector<std::string> Events(const json& step) {
    std::vector<std::string> events;
    for (const json& event : step["events"])
        events.push_back(event["event"].get<std::string>() + " " + event["object"].get<std::string>() + " " +
                         std::to_string(event["answer"].get<int>()));
    return events;
}

TEST_F(StyleSteps, MakingFollowingAndEditingAStyleAndADoubleClickReachTheObjectsSinks) {
    ASSERT_EQ(Run("object-events.json", out / "run"), 0) << console;
    const json report = Read(out / "run" / "report.json");
    const json& steps = report["steps"];
    // ElementsAre also fixes the count: a further event in the step fails the test, as does the
    // finalizing event coming first.
    EXPECT_THAT(Events(steps[2]), ::testing::ElementsAre("OnCreatePluginStyle Pipe-1 0",
                                                         "OnFinalizeCreatePluginStyle Pipe-1 8"));
    EXPECT_THAT(Events(steps[3]), ::testing::ElementsAre("OnUpdateStyledObject Pipe-2 8",
                                                         "OnFinalizeUpdateStyledObject Pipe-2 8"));
    // Checked field by field instead of through Events, which leaves the object's name out of the
    // expectation.
    ASSERT_EQ(steps[4]["events"].size(), 1u);
    EXPECT_EQ(steps[4]["events"][0]["event"], "OnEditPluginStyle");
    EXPECT_EQ(steps[4]["events"][0]["answer"], -10);
    EXPECT_THAT(Events(steps[5]), ::testing::ElementsAre("OnSpecialEditID Pipe-1 0"));
    // Events drops the edit id, so it needs its own check.
    EXPECT_EQ(steps[5]["events"][0]["editID"], 0);
    EXPECT_THAT(console, HasSubstr("OnSpecialEditID to Pipe-1: 0, edit id 0\n"));

    EXPECT_EQ(steps[7]["symbolType"], 3);
    EXPECT_EQ(steps[7]["ifcEntity"], "IfcPump");
    EXPECT_EQ(steps[8]["symbolType"], 0) << "0 unless set";
    EXPECT_EQ(steps[8]["ifcEntity"], "");

    const json drawing = Read(out / "run" / "drawing.json");
    // The type set in step 7 has to reach the saved drawing, not just the report.
    EXPECT_EQ(Named(drawing["definitions"], "Pump symbol")["symbolType"], 3);
    const json& plinth = Named(Named(drawing["layers"], "Design Layer-1")["objects"], "Plinth");
    EXPECT_EQ(plinth["kind"], 24);
    ASSERT_EQ(plinth["objects"].size(), 1u) << "the outline";
    EXPECT_EQ(plinth["objects"][0]["kind"], 5);
    EXPECT_EQ(plinth["objects"][0]["points"].size(), 4u);
    // nlohmann compares numbers by value, so 200 and 200.0 both match.
    EXPECT_EQ(plinth["extrusion"], json::array({0, 200}));
}

TEST_F(StyleSteps, WhatCannotBeEditedOrExtrudedStopsTheRun) {
    const struct {
        const char* scenario;
        const char* message;
    } cases[] = {
        {"object-events-refused.json", "step 2 (edit-object): object: \"Line-1\" is no plug-in object"},
        {"extrude-refused.json",
         "step 1 (create-object): points: an extrusion's outline needs at least 3 points"},
    };
    // Expectations do not leave the loop, so the second scenario is run even when the first one
    // fails.
    for (const auto& each : cases) {
        EXPECT_EQ(Run(each.scenario, out / "run"), 1) << each.scenario;
        EXPECT_THAT(console, HasSubstr(each.message));
    }
}

} // namespace
