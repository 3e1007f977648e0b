// The first chapter of the voids' building prints what its page shows: the stored definitions and mapping,
// the three voids the first run makes (two held by the walls as breaks, one in the slab), the second run
// updating them without a second break, and the walls' voids following the widened duct.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;

using VoidGenerationScenario = VzhostRun;

TEST_F(VoidGenerationScenario, GeneratesUpdatesAndFollowsAsItsPageShows) {
    ASSERT_EQ(Run("../../../scenarios/voids/1-generate.json", out / "run", "--clock 1767225600"), 0)
        << console;
    ExpectPageBlocks("docs/scenarios/voids/1-generate.md",
                     {"pass through them:", "The report counts them:", "no wall a second break:",
                      "the riser's void stays as it was:"});

    // Each wall holds exactly one break after the three runs, and the slab's void stays a free object.
    const json drawing = Read(out / "run" / "drawing.json");
    const std::string saved = drawing.dump();
    size_t breaks = 0;
    for (size_t at = saved.find("\"wallBreak\""); at != std::string::npos;
         at = saved.find("\"wallBreak\"", at + 1))
        ++breaks;
    EXPECT_EQ(breaks, 2u);
    const std::vector<json> tables = StepsNamed(Read(out / "run" / "report.json"), "void-table");
    ASSERT_EQ(tables.size(), 3u);
    for (const json& table : tables)
        EXPECT_EQ(table["voids"].size(), 3u);
}

} // namespace
