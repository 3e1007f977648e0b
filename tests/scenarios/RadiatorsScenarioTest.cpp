// The radiators scenario prints what its page shows: two rooms, three radiators placed with the tool, two
// given their product in the product chooser, each numbered and in its room, the third outside every room;
// the kitchen's radiator is then dragged into the office and takes that room.

#include "VzhostRun.h"

#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

class RadiatorsScenario : public ScenarioRun {
protected:
    RadiatorsScenario() : ScenarioRun("radiators.json") {}

    const json& Radiator(const std::string& as) const {
        return Named(Named(drawing["layers"], "Heating")["objects"], DrawingName(as));
    }
    // Its parameters.
    const json& Values(const std::string& as) const { return Radiator(as)["records"][0]["values"]; }
};

TEST_F(RadiatorsScenario, PrintsWhatTheReadmeShows) {
    const std::vector<std::string> block =
        DocBlock("docs/scenarios/radiators.md", "`scenarios/radiators.json` places radiators in two rooms");
    ASSERT_EQ(block.size(), 118u);
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    EXPECT_THAT(report["missingStrings"], ::testing::IsEmpty());
    EXPECT_THAT(report["leaks"], ::testing::IsEmpty());
}

TEST_F(RadiatorsScenario, EachRadiatorIsNumberedInItsRoomWithItsBalance) {
    const struct {
        const char* as;
        const char* number;
        const char* space;
        const char* room;
        const char* balance;
    } cases[] = {
        {"Radiator-Kitchen", "1", "Space-Office", "Office", "300"}, // dragged into the office last
        {"Radiator-Office", "2", "Space-Office", "Office", "-112"},
        {"Radiator-Outside", "3", "0", "", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.as);
        const json& values = Values(c.as);
        EXPECT_EQ(values["Number"], c.number);
        EXPECT_EQ(values["__InSpace_ID"], c.space);
        EXPECT_EQ(values["InSpace_RoomName"], c.room);
        EXPECT_EQ(values["ThermalPower_Balance"], c.balance);
    }
}

TEST_F(RadiatorsScenario, EachProductIsChosenInTheChooserInOneUndoStep) {
    const struct {
        const char* as;
        std::map<std::string, std::string> values;
    } cases[] = {
        {"Radiator-Kitchen",
         {{"Type", "Panel"},
          {"Brand", "Aurelo"},
          {"Model", "T22"},
          {"SubModel", "Side"},
          {"ModelLength", "1000"},
          {"ModelHeight", "600"},
          {"ModelThermalPower", "1800"},
          {"ThermalPower_Request", "1500"}}},
        {"Radiator-Office",
         {{"Type", "Panel"},
          {"Brand", "Aurelo"},
          {"Model", "T11"},
          {"SubModel", "Side"},
          {"ModelLength", "1400"},
          {"ModelHeight", "500"},
          {"ModelThermalPower", "1188"},
          {"ThermalPower_Request", "1300"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.as);
        const json& values = Values(c.as);
        for (const auto& [name, value] : c.values)
            EXPECT_EQ(values[name], value) << name;
    }
    const json& dialogs = report["dialogs"];
    EXPECT_THAT(dialogs["rejectedActions"], ::testing::IsEmpty());
    ASSERT_EQ(dialogs["shown"].size(), 2u);
    for (const json& shown : dialogs["shown"]) {
        EXPECT_EQ(shown["title"], "Select Radiator");
        EXPECT_EQ(shown["closedBy"], "OK");
    }
    // Each press and the product it wrote are one undo step.
    std::vector<json> steps;
    for (const json& event : report["undoEvents"])
        if (event["name"] == "Select device" ||
            std::ranges::count(event["nested"], json("Select device")) > 0)
            steps.push_back(event);
    ASSERT_EQ(steps.size(), 2u);
    for (const json& step : steps) {
        EXPECT_EQ(step["name"], "Select device");
        EXPECT_EQ(step["nested"], json::array({"Select device"}));
    }
}

// The radiator type declares its objects reset on a move: the host resets the dragged radiator after the
// drop, in the drag's undo event, and its pane shows the office.
TEST_F(RadiatorsScenario, TheRadiatorDraggedIntoTheOfficeIsResetAndTakesThatRoom) {
    const json& steps = report["steps"];
    ASSERT_GE(steps.size(), 2u);
    const json& dragStep = steps[steps.size() - 2];
    ASSERT_EQ(dragStep["step"], "drag");
    EXPECT_EQ(dragStep["object"], "Radiator-Kitchen");
    EXPECT_EQ(Radiator("Radiator-Kitchen")["matrix"]["offset"], json::array({6500.0, 2700.0, 0.0}));
    const json& rows = steps.back()["rows"];
    EXPECT_EQ(RowWhere(rows, "label", "Room name")["value"], "Office");
    EXPECT_EQ(RowWhere(rows, "label", "Room number")["value"], "0.02");

    const json& drag = RowWhere(report["undoEvents"], "name", "Drag");
    ASSERT_FALSE(drag["records"].empty());
    const json& first = drag["records"].front();
    const json& last = drag["records"].back();
    EXPECT_EQ(first["record"], "BeforeSwap");
    EXPECT_EQ(first["object"], DrawingName("Radiator-Kitchen"));
    EXPECT_EQ(last["record"], "AfterSwap");
    EXPECT_EQ(last["object"], DrawingName("Radiator-Kitchen"));
}

// Each radiator's label symbol shows the radiator's record, its number, room and power, each text a row of
// its own that the next one does not overlap.
TEST_F(RadiatorsScenario, EachLabelShowsItsRadiatorsRecordInRowsThatDoNotOverlap) {
    pugi::xml_document plan;
    ASSERT_TRUE(plan.load_file((out / "run" / "plan.svg").c_str()));
    std::vector<std::string> shown;
    std::vector<double> baselines;
    double size = 0;
    for (const pugi::xpath_node& text : plan.select_nodes("//*[@id='drawing']//text")) {
        shown.push_back(text.node().text().get());
        baselines.push_back(text.node().attribute("y").as_double());
        size = text.node().attribute("font-size").as_double();
    }
    EXPECT_THAT(shown, ::testing::ElementsAre("1", "Office", "1800W", "2", "Office", "1188W"));
    for (size_t row = 1; row < baselines.size(); ++row)
        if (row % 3 != 0)
            EXPECT_GE(baselines[row] - baselines[row - 1], size) << shown[row];
}

// The shipped radiator symbols are the drawing the library's scenario saves.
class RadiatorSymbols : public ScenarioRun {
protected:
    RadiatorSymbols() : ScenarioRun("content/radiator-symbols.json") {}
};

TEST_F(RadiatorSymbols, TheShippedLibraryIsWhatTheScenarioBuilds) {
    ExpectShippedDrawing(std::filesystem::path(ZERUZID_SOURCE_DIR) / "content" / "Zeruzid" /
                             "Radiator - Symbols" / "Radiator Symbols.json",
                         "docs/layout.md");
}

} // namespace
