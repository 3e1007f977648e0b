// vzhost help: the usage, the options and the steps from vzhost's step table; the reference page
// docs/scenario-steps.md is what that table writes, and every step's example on it plays.

#include "VzhostRun.h"

#include "frame/RegistrationPlaces.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using ::testing::HasSubstr;
using ::testing::Not;

// The page is read from the source tree, so the tests compare against the checked-in text.
const fs::path kStepsPage = fs::path(ZERUZID_SOURCE_DIR) / "docs" / "scenario-steps.md";

using Help = VzhostRun;

TEST_F(Help, ThePageOfTheStepsIsWhatTheStepTableWrites) {
    ASSERT_EQ(Vzhost("help --markdown"), 0) << console;
    // The whole text is compared, so a single differing character fails. EXPECT_TRUE on the
    // comparison keeps gtest from printing both long texts, and the message gives the command that
    // writes the page anew.
    EXPECT_TRUE(console == ReadText(kStepsPage))
        << "docs/scenario-steps.md differs from the step table; write it anew with\n"
        << "  build/asan/bin/vzhost help --markdown > docs/scenario-steps.md";
}

// The examples of the page, played in its order as one scenario in the document the page names, each step
// reading only fields the table lists (the player checks every field a step looks up against the table).
TEST_F(Help, EveryExampleOfThePagePlays) {
    const std::string page = ReadText(kStepsPage);
    json steps = json::array();
    // Finds the opening fences of the JSON examples in page order. Searching on from block + 1
    // passes the fence just handled, without which the loop would find it for ever.
    for (size_t block = page.find("```json\n"); block != std::string::npos;
         block = page.find("```json\n", block + 1)) {
        // The opening fence with its line break is 8 characters long: three backticks, "json" and
        // the newline. The example therefore starts at block + 8 and runs up to the next three
        // backticks.
        const size_t begin = block + 8;
        steps.push_back(json::parse(page.substr(begin, page.find("```", begin) - begin)));
    }
    size_t sections = 0;
    // Only second-level headings count: "\n### " does not match, as its fourth character is not a
    // space. A heading on the very first line would be missed, having no newline before it.
    for (size_t at = page.find("\n## "); at != std::string::npos; at = page.find("\n## ", at + 1))
        ++sections;
    // Equal totals are what is compared here, so a step without an example shows up before the
    // scenario is played.
    ASSERT_EQ(steps.size(), sections) << "one example a step";
    const fs::path scenario = out / "examples.json";
    const json document = {{"file", "/projects/Office.vwx"}, {"answers", {0}}};
    // All examples share this one document, so an example may use what earlier ones on the page
    // made, and moving a section can break a later one.
    WriteText(scenario, json{{"document", document}, {"steps", steps}}.dump(2));
    ASSERT_EQ(Vzhost("run " + scenario.string() + " --out " + (out / "run").string()), 0) << console;
    const json report = Read(out / "run" / "report.json");
    // The sizes must agree before the loop, which uses one index for both arrays.
    ASSERT_EQ(report["steps"].size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i)
        EXPECT_EQ(report["steps"][i]["step"], steps[i]["step"]);
}

TEST_F(Help, ShowsTheUsageTheOptionsAndTheStepsOrOneStep) {
    const struct {
        const char* arguments;
        std::vector<std::string> shown;
    } cases[] = {
        {"help",
         {"usage: vzhost run SCENARIO.json", "  --open DRAWING.json", "  tool  ", "  list-registered  "}},
        {"--help", {"usage: vzhost run SCENARIO.json", "  select-similar  "}},
        {"-h", {"usage: vzhost run SCENARIO.json"}},
        {"help tool",
         {"tool: chooses a tool",
          "  tool (text, required): ", "  runs[].points (array of points or names, required): ",
          "  release (true/false, default true): ", "example:\n  { \"step\": \"tool\""}},
        {"help select-similar", {"fields: none\n", "example:\n  { \"step\": \"select-similar\" }\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        EXPECT_EQ(Vzhost(c.arguments), 0) << console;
        for (const std::string& text : c.shown)
            EXPECT_THAT(console, HasSubstr(text));
    }
}

TEST_F(Help, EveryStepOfTheHelpHasItsSectionOnThePage) {
    ASSERT_EQ(Vzhost("help"), 0);
    // Starts at the list of steps, because the options above it are indented lines too and would
    // be taken for step names.
    const std::string help = console.substr(console.find("steps ("));
    const std::string page = ReadText(kStepsPage);
    std::istringstream lines(help);
    size_t steps = 0;
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("  "))
            continue;
        // The name runs from the third character to the next space: in "  tool  ..." that space is
        // at 6, and 6 - 2 gives the 4 characters of "tool". A line indented deeper would give an
        // empty name and fail the check below.
        const std::string name = line.substr(2, line.find(' ', 2) - 2);
        EXPECT_THAT(page, HasSubstr("\n## " + name + "\n")) << name;
        ++steps;
    }
    // Without this floor the test would pass if no line had been recognised as a step.
    EXPECT_GT(steps, 30u);
}

TEST_F(Help, TheOptionsStandBeforeOrAfterTheScenario) {
    const std::string scenario = std::string(ZERUZID_TEST_DATA) + "/scenarios/nothing.json";
    // The two runs write to different folders, so the report of the first cannot satisfy the check
    // of the second.
    EXPECT_EQ(Vzhost("run --out " + (out / "before").string() + " " + scenario), 0) << console;
    EXPECT_TRUE(fs::exists(out / "before" / "report.json"));
    EXPECT_EQ(Vzhost("run " + scenario + " --out " + (out / "after").string()), 0) << console;
    EXPECT_TRUE(fs::exists(out / "after" / "report.json"));
}

TEST_F(Help, ListRegisteredCountsAgainstThePlacesOfTheRegistrationOrder) {
    const fs::path scenario = out / "registered.json";
    WriteText(scenario,
              R"({"steps": [{"step": "list-registered"}, {"step": "list-registered", "group": "tools"}]})");
    ASSERT_EQ(Vzhost("run " + scenario.string() + " --out " + (out / "run").string()), 0) << console;
    const json report = Read(out / "run" / "report.json");
    // The total comes from the first step, which lists without a group. The second step is
    // expected to print its own smaller list's size and then this same total line, so the group
    // narrows what is listed but not what is counted.
    const std::string count = "registered: " + std::to_string(report["steps"][0]["registered"].size()) +
                              " of " + std::to_string(Zeruzid::Registration::kRegistrationPlaces) + "\n";
    EXPECT_THAT(console, HasSubstr("listed: " + std::to_string(report["steps"][1]["registered"].size()) +
                                   "\n" + count));
}

} // namespace
