// The void-object scenario prints what its page shows: the void's sizes from the document's and then its own
// clearances, the clip its acceptance cuts and its rejection takes back, and its comments newest first; the
// report's void tables hold the same, and the slab keeps no clip at the end.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;

using VoidObjectScenario = VzhostRun;

TEST_F(VoidObjectScenario, SizesCutsAndCommentsAVoidAsItsPageShows) {
    ASSERT_EQ(Run("../../../scenarios/void-object.json", out / "run", "--clock 1767225600"), 0) << console;
    for (const char* introduction :
         {"it is an IFC opening:", "makes it 500 wide and 450 high", "signed by the installation",
          "the user adds one of their own:", "its IFC entity away:"}) {
        SCOPED_TRACE(introduction);
        std::string text;
        for (const std::string& line : DocBlock("docs/scenarios/void-object.md", introduction))
            text += line + "\n";
        ASSERT_FALSE(text.empty());
        EXPECT_THAT(console, ::testing::HasSubstr(text));
    }

    const json report = Read(out / "run" / "report.json");
    const std::vector<json> tables = StepsNamed(report, "void-table");
    ASSERT_EQ(tables.size(), 5u);
    const std::vector<std::pair<std::string, std::string>> expected = {{"Pending", "(none)"},
                                                                       {"Pending", "(none)"},
                                                                       {"Accepted", "kind 5"},
                                                                       {"Accepted", "kind 5"},
                                                                       {"Rejected", "(none)"}};
    for (size_t i = 0; i < tables.size(); ++i) {
        const json& row = tables[i]["voids"].at(0);
        EXPECT_EQ(row["status"], expected[i].first) << "table " << i;
        EXPECT_EQ(row["clipper"], expected[i].second) << "table " << i;
    }
}

} // namespace
