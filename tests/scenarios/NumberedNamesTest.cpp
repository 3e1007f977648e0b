// An object the scenario names takes its reference number as it is named, in the open drawing, and keeps it:
// the names saved beside the drawing give it the same number however often the open drawing is saved
// between edits and undos of edits made before and after it was first saved.

#include "host/ModuleExports.h"
#include "standin/application/Application.h"

#include "apps/vzhost/ScenarioPlayer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>
#include <vector>

namespace {

TEST(NumberedNames, AGuidelineSavedAtEachPointOfAnEditingSequenceKeepsTheNumberItWasNamedWith) {
    Standin::Application app;
    app.KeepCallLog(false);
    std::ostringstream console;
    VzHost::ScenarioPlayer player(app, console);
    app.Register(app.LoadLinked("Zeruzid", &plugin_module_main, &plugin_module_ver, &plugin_module_deinit));
    const auto play = [&](const char* step) { player.PlayNumbered(1, nlohmann::json::parse(step)); };

    play(R"({ "step": "tool", "tool": "qf_Guideline Tool", "layer": "Plan",
              "runs": [ { "points": [[0, 0]], "names": ["Axes"] } ] })");
    const int32_t next = app.Doc().NextReferenceNumber();
    std::vector<int32_t> saved;
    // Saved after each edit that leaves it in the drawing; the undos give back edits made before and after
    // the first save.
    const char* const edits[] = {
        R"({ "step": "move", "objects": ["Axes"], "by": [500, 0] })",
        R"({ "step": "rotate", "objects": ["Axes"], "angle": 90 })",
        R"({ "step": "undo" })",
        R"({ "step": "undo" })",
        R"({ "step": "delete", "objects": ["Axes"] })",
        R"({ "step": "undo" })",
    };
    for (const char* edit : edits) {
        play(edit);
        if (const nlohmann::json numbers = player.GivenNumbers(); numbers.contains("Axes"))
            saved.push_back(numbers["Axes"].get<int32_t>());
    }
    EXPECT_EQ(app.Doc().NextReferenceNumber(), next) << "numbered as it was named, not as it was saved";
    ASSERT_EQ(saved.size(), 5u);
    EXPECT_NE(saved[0], 0);
    for (const int32_t number : saved)
        EXPECT_EQ(number, saved[0]);
    app.Shutdown();
}

} // namespace
