// The plant-room scenario prints what its page shows: the objects its steps make, the path manager's dialog
// and the table of the three components placed on given paths.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

class PlantRoomScenario : public ScenarioRun {
protected:
    PlantRoomScenario() : ScenarioRun("plant-room.json") {}
};

TEST_F(PlantRoomScenario, PrintsWhatItsPageShows) {
    ExpectPageBlocks("docs/scenarios/plant-room.md",
                     {"is regenerated and the run prints the component table"});
    EXPECT_THAT(report["missingStrings"], ::testing::IsEmpty());
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

} // namespace
