// add-system keeps what it read of a systems list for the add-system step right after it, so that a run of
// systems added one after another reads the list once; after any other step it reads the list again.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using nlohmann::json;

using AddSystemStep = VzhostRun;

TEST_F(AddSystemStep, ASystemAddedAfterAModuleCommandTakesTheIdAndNumberAfterTheCommandsSystem) {
    ASSERT_EQ(Run("add-system-after-command.json", out / "systems"), 0) << console;
    const json report = Read(out / "systems" / "report.json");
    const json& steps = report["steps"];
    ASSERT_EQ(steps.size(), 6u);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(steps[k]["id"], k);
        EXPECT_EQ(steps[k]["number"], k + 1);
    }
    EXPECT_EQ(steps[5]["id"], 4) << "after the module's system, id 3";
    EXPECT_EQ(steps[5]["number"], 5);
}

} // namespace
