// The operating-areas scenario prints what its page shows: the first downlight's list given to the two
// others, one downlight's area edited from its pane, a cancelled run changing nothing; and the plan draws the
// one active area, a sector, around each downlight at the radius it holds.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kOperatingAreasPage = "docs/scenarios/operating-areas.md";

class OperatingAreasScenario : public ScenarioRun {
protected:
    OperatingAreasScenario() : ScenarioRun("operating-areas.json") {}

    // What the downlight the scenario named so draws of its areas: "arc 180+90 r800", "oval r1500".
    std::vector<std::string> DrawnAreas(const std::string& name) const {
        const json names = Read(out / "run" / "names.json");
        std::vector<std::string> drawn;
        for (const json& object : Named(drawing["layers"], "Lighting")["objects"]) {
            if (object["referenceNumber"] != names[name])
                continue;
            for (const json& member : object["objects"]) {
                const double radius = member.contains("points") ? member["points"][1][0].get<double>() : 0;
                if (member["kind"] == 12)
                    drawn.push_back("arc " + std::to_string(member["arc"]["start"].get<int>()) + "+" +
                                    std::to_string(member["arc"]["sweep"].get<int>()) + " r" +
                                    std::to_string(int(radius)));
                if (member["kind"] == 6)
                    drawn.push_back("oval r" + std::to_string(int(radius)));
            }
        }
        return drawn;
    }
};

TEST_F(OperatingAreasScenario, PrintsWhatItsPageShows) {
    ExpectPageBlocks(kOperatingAreasPage, {"confirmed:", "the list its new radius:", "changes nothing:"});
    EXPECT_THAT(report["missingStrings"], IsEmpty());
    EXPECT_THAT(report["leaks"], IsEmpty());
    EXPECT_THAT(report["dialogs"]["rejectedActions"], IsEmpty());
}

// The switched-off circle is drawn nowhere; the sector at 1,000 only around the downlight edited in its pane.
TEST_F(OperatingAreasScenario, ThePlanDrawsTheActiveSectorAtEachDownlightsRadius) {
    EXPECT_THAT(DrawnAreas("Downlight-1"), ElementsAre("arc 180+90 r800"));
    EXPECT_THAT(DrawnAreas("Downlight-2"), ElementsAre("arc 180+90 r1000"));
    EXPECT_THAT(DrawnAreas("Downlight-3"), ElementsAre("arc 180+90 r800"));
}

// The command's run is one event of the host holding the list's storing on the first downlight and the
// command's event with the two others; the cancelled run leaves no event.
TEST_F(OperatingAreasScenario, TheCommandIsOneUndoEventAndTheCancelledRunLeavesNone) {
    std::vector<json> commands;
    for (const json& event : report["undoEvents"])
        if (event["name"] == "ManageOperationArea")
            commands.push_back(event);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_THAT(commands[0]["nested"], ElementsAre("Manage operating areas", "Mange Operating Area",
                                                   "Manage operating areas", "Manage operating areas"));
    EXPECT_EQ(report["undoEvents"].back()["name"], "Manage operating areas") << "the pane's edit, last";
}

// The page shows the run's plan from a copy in docs/images.
TEST_F(OperatingAreasScenario, ThePagesPictureIsTheScenariosPlan) {
    ExpectPagePicture();
}

} // namespace
