// The sizing scenario prints what its page shows: the main before and after "MEPSizing", each run at the
// narrowest width that keeps its air within 5 m/s at the locked height, in one undo event.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;

class SizingScenario : public VzhostRun {};

TEST_F(SizingScenario, PrintsWhatTheReadmeShowsAndSizesTheSelectedRuns) {
    ASSERT_EQ(Run("../../../scenarios/sizing.json", out / "run"), 0) << console;
    const std::vector<std::string> block =
        DocBlock("docs/scenarios/sizing.md", "`scenarios/sizing.json` sizes a supply-air main");
    ASSERT_EQ(block.size(), 14u);
    std::string text;
    for (const std::string& line : block)
        text += line + "\n";
    EXPECT_THAT(console, ::testing::HasSubstr(text));

    const json report = Read(out / "run" / "report.json");
    std::vector<std::string> sizes;
    for (const json& component : report["steps"].back()["components"])
        sizes.push_back(component["name"].get<std::string>() + " " + component["size"].get<std::string>());
    EXPECT_THAT(sizes, ElementsAre("Main-1 500x300", "Transition-1 600x300", "Main-2 300x300",
                                   "Transition-2 500x300", "Main-3 150x300"));
    const json& sizing = report["undoEvents"].back();
    EXPECT_EQ(sizing["name"], "MEPSizing");
    EXPECT_EQ(sizing["nested"], json({"MEP Sizing"}));
    const json& chooser = report["dialogs"]["shown"].back();
    EXPECT_EQ(chooser["closedBy"], "OK");
    // The report shows where the host laid out each placed control, the radio buttons as the chooser moved
    // them.
    for (const json& control : chooser["controls"])
        EXPECT_EQ(control.contains("rect"), control["id"] != 1 && control["id"] != 2) << control["id"];
    EXPECT_THAT(report["dialogs"]["rejectedActions"], ::testing::IsEmpty());
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

} // namespace
