// The label-scales scenario prints what its page shows: labels placed with the tool on layers at 1:100 and
// 1:20, one by a turned run far from the origin, each symbol's texts inside its frame, which grows with the
// layer's scale; the far run deleted with its label, and the detail layer set to 1:50.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

class LabelScalesScenario : public ScenarioRun {
protected:
    LabelScalesScenario() : ScenarioRun("label-scales.json") {}

    // The rows of the label tables, table by table.
    std::vector<json> LabelTables() const {
        std::vector<json> tables;
        for (const json& step : report["steps"])
            if (step.value("step", "") == "label-table")
                tables.push_back(step["labels"]);
        return tables;
    }
};

TEST_F(LabelScalesScenario, PrintsWhatThePageShows) {
    const std::vector<std::string> block =
        DocBlock("docs/scenarios/label-scales.md", "`scenarios/label-scales.json`");
    ASSERT_GT(block.size(), 5u);
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    EXPECT_TRUE(report["leaks"].empty());
}

// Each label's symbol takes no more room than its frame: its texts stay inside it, at every scale and far
// from the origin by a turned run as at the origin.
TEST_F(LabelScalesScenario, EveryLabelsTextsStayInsideItsFrame) {
    const std::vector<json> tables = LabelTables();
    ASSERT_EQ(tables.size(), 2u);
    const struct {
        size_t table;
        const char* label;
        const char* scale;
        const char* frame;
    } kCases[] = {
        {0, "Main-1 label", "1:100", "2000 × 900 mm"},  {0, "Far-1 label", "1:100", "2000 × 900 mm"},
        {0, "Branch-1 label", "1:20", "400 × 180 mm"},  {1, "Main-1 label", "1:100", "2000 × 900 mm"},
        {1, "Branch-1 label", "1:50", "1000 × 450 mm"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.label) + " in table " + std::to_string(c.table + 1));
        const json* row = nullptr;
        for (const json& each : tables[c.table])
            if (each["label"] == c.label)
                row = &each;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ((*row)["scale"], c.scale);
        EXPECT_EQ((*row)["frame"], c.frame);
        EXPECT_EQ((*row)["box"], c.frame) << "a text runs out of the frame";
        EXPECT_EQ((*row)["leader"], "0 mm");
    }
    for (const json& row : tables[1])
        EXPECT_NE(row["label"], "Far-1 label") << "deleted with its run";
}

// The page shows the run's plan from a copy in docs/images.
TEST_F(LabelScalesScenario, ThePagesPictureIsTheScenariosPlan) {
    ExpectPagePicture();
}

} // namespace
