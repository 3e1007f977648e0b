// The record limits scenario prints what its page shows: an air density a script wrote outside its limits
// is read as the nearest limit, told once, and the duct computed in that air; the settings dialog refuses an
// angle step beyond a turn.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using RecordLimitsScenario = VzhostRun;

TEST_F(RecordLimitsScenario, PrintsWhatThePageShowsAndTellsEachReadOnce) {
    ASSERT_EQ(Run("../../../scenarios/record-limits.json", out / "run"), 0) << console;
    ExpectPageBlocks("docs/scenarios/record-limits.md",
                     {"regeneration reads the least", "The ducting settings dialog then shows"});
    size_t told = 0;
    for (size_t at = console.find("DuctSettings: Air density"); at != std::string::npos;
         at = console.find("DuctSettings: Air density", at + 1))
        ++told;
    EXPECT_EQ(told, 2u) << "each density told once";
    const nlohmann::json report = Read(out / "run" / "report.json");
    EXPECT_THAT(report["dialogs"]["rejectedActions"], ::testing::IsEmpty());
}

} // namespace
