// The system-test scenario prints what its page shows, and the host lets go of the test afterwards.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;

// Adds nothing to VzhostRun; deriving gives the suite a fixture type of its own.
class SystemTestScenario : public VzhostRun {};

TEST_F(SystemTestScenario, PrintsWhatTheReadmeShows) {
    ASSERT_EQ(Run("../../../scenarios/system-test.json", out / "run"), 0) << console;
    const std::vector<std::string> block = DocBlock(
        "docs/scenarios/system-test.md", "`scenarios/system-test.json` runs the module's system test");
    // Without this count an empty block would let the loop below pass unchecked.
    ASSERT_EQ(block.size(), 6u);
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));

    const json report = Read(out / "run" / "report.json");
    // The system test has to stay the scenario's last step.
    const json& tests = report["steps"].back()["systemTests"];
    ASSERT_EQ(tests.size(), 1u);
    EXPECT_EQ(tests[0]["tests"], json({"test http"}));
    // Compares the whole object, so an extra key in the last run fails too.
    EXPECT_EQ(tests[0]["runs"].back(), json({{"run", "test 1"}, {"result", 1}}));
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

} // namespace
