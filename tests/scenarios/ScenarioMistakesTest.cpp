// The mistakes of a scenario written by hand: a field a step, a run, a mode change or a dialog action does
// not take stops the run with its place and the nearest fields it takes, a misspelt tool or menu command
// with the nearest registered names, and the drawing is not saved; a run without --out says that it saved
// nothing; a scenario vzhost cannot read is named with its full path and the reason, and relative paths are
// taken from the folder vzhost started in.

#include "VzhostRun.h"
#include "apps/vzhost/CommandLine.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

using ScenarioMistakes = VzhostRun;

TEST_F(ScenarioMistakes, EachStopsTheRunWithItsPlaceAndTheNearestNamesAndSavesNoDrawing) {
    struct Case {
        const char* what;
        const char* steps;
        const char* message; // after "vzhost: <scenario>: "
    };
    const Case cases[] = {
        {"a field the step does not take",
         R"({"step": "tool", "tool": "qf_DuctComponent Tool", "layr": "Ventilation",
             "runs": [{"points": [[0, 0], [1000, 0]]}]})",
         "step 1 (tool): unknown field \"layr\"; did you mean \"layer\"?"},
        {"a field a run does not take",
         R"({"step": "tool", "tool": "qf_DuctComponent Tool",
             "runs": [{"points": [[0, 0], [1000, 0]]}, {"points": [[0, 0], [0, 1000]], "name": ["Main-1"]}]})",
         "step 1 (tool): runs[1]: unknown field \"name\"; did you mean \"names\"?"},
        {"a field a run's mode change does not take",
         R"({"step": "tool", "tool": "qf_DuctComponent Tool",
             "runs": [{"points": [[0, 0], [1000, 0]], "mode": [{"grup": 2, "text": "50"}]}]})",
         "step 1 (tool): runs[0]: mode[0]: unknown field \"grup\"; did you mean \"group\"?"},
        {"a field a dialog action does not take",
         R"({"step": "answer-dialog", "title": "Elbow radius", "actions": [{"do": "ok"}, {"do": "set", "contrl": 4}]})",
         "step 1 (answer-dialog): actions[1]: unknown field \"contrl\"; did you mean \"control\"?"},
        {"a field far from every field the step takes", R"({"step": "undo", "zzzzzz": 1})",
         "step 1 (undo): unknown field \"zzzzzz\"\n"},
        {"a misspelt tool", R"({"step": "tool", "tool": "qf_DuctComponent"})",
         "step 1 (tool): tool: no tool \"qf_DuctComponent\" is registered; did you mean \"qf_DuctComponent "
         "Tool\""},
        {"a misspelt menu command", R"({"step": "run-menu-command", "name": "CreateSytem", "item": 1})",
         "step 1 (run-menu-command): no menu command \"CreateSytem\" is registered; did you mean "
         "\"CreateSystem\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(out / "run");
        EXPECT_EQ(PlaySteps(c.steps), 1) << console;
        EXPECT_THAT(console, HasSubstr("vzhost: " + (out / "scenario.json").string() + ": " + c.message));
        EXPECT_FALSE(fs::exists(out / "run" / "drawing.json")) << "the drawing is not saved";
        EXPECT_TRUE(fs::exists(out / "run" / "report.json"));
    }
}

TEST_F(ScenarioMistakes, ARunSaysWhereItWroteOrThatItSavedNothing) {
    const fs::path start = out / "elsewhere";
    WriteText(start / "mine.json", R"({"steps": [{"step": "list-registered", "count": true}]})");
    struct Case {
        const char* what;
        std::string arguments;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"no --out", "run mine.json", 0, "vzhost: no --out: nothing saved\n"},
        {"a relative scenario and --out from the folder vzhost started in", "run mine.json --out out/mine", 0,
         "vzhost: wrote " + (start / "out" / "mine" / "report.json").string() + ", drawing.json, names.json"},
        {"a scenario the folder does not hold", "run my.json --out out/mine", 1,
         "vzhost: cannot read scenario " + (start / "my.json").string() + " (No such file or directory)\n"},
        {"a misspelt scenario, named with the nearest scenario of its folder", "run mien.json --out out/mine",
         1,
         "vzhost: cannot read scenario " + (start / "mien.json").string() +
             " (No such file or directory); did you mean \"mine.json\"?\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Vzhost(c.arguments, start), c.status) << console;
        EXPECT_THAT(console, HasSubstr(c.message));
    }
    for (const char* file : VzHost::kOutputFiles)
        EXPECT_TRUE(fs::is_regular_file(start / "out" / "mine" / file)) << file;
    EXPECT_EQ(Vzhost("run mine.json", start), 0);
    EXPECT_THAT(console, Not(HasSubstr("wrote"))) << console;
}

// The annotation scenario plays on the demo's drawing: played without --open before the demo ran, it names
// the drawing it opens, the demo's, where the checkout keeps it.
TEST_F(ScenarioMistakes, AScenarioPlayedWithoutTheDrawingItOpensNamesThatDrawing) {
    const fs::path checkout = out / "checkout";
    fs::create_directories(checkout / "scenarios");
    fs::copy_file(fs::path(ZERUZID_SOURCE_DIR) / "scenarios" / "annotation.json",
                  checkout / "scenarios" / "annotation.json");
    EXPECT_EQ(Vzhost("run scenarios/annotation.json --out out/annotation", checkout), 1);
    EXPECT_THAT(console, HasSubstr("vzhost: scenarios/annotation.json: the drawing to open " +
                                   (checkout / "out" / "demo" / "drawing.json").string() +
                                   " (the scenario's document) does not exist\n"));
}

// `vzhost help` names every file --out gets, on the option's line.
TEST_F(ScenarioMistakes, TheHelpNamesEveryFileTheOutputFolderGets) {
    ASSERT_EQ(Vzhost("help"), 0) << console;
    const size_t option = console.find("  --out DIR");
    ASSERT_NE(option, std::string::npos) << console;
    const std::string line = console.substr(option, console.find('\n', option) - option);
    for (const char* file : VzHost::kOutputFiles)
        EXPECT_THAT(line, HasSubstr(file));
}

} // namespace
