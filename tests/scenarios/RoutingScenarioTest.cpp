// The routing scenario prints what its page shows: a custom offset chosen in the duct routing tool, a
// route ending on an air terminal's spigot, a second route whose first leg splits the first route, the
// placeholders table, a route continued from a placeholder's end handle and a drag of an end.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

class RoutingScenario : public ScenarioRun {
protected:
    RoutingScenario() : ScenarioRun("routing.json") {}

    // The path of the placeholder the scenario named so, as [x, y, z] points in the drawing: the runs named
    // their placeholders in the order the drawing holds them.
    json PathOf(const std::string& as) const {
        std::vector<std::string> names;
        for (const json& step : report["steps"])
            for (const json& run : step.value("runs", json::array()))
                for (const json& created : run["created"])
                    names.push_back(created.value("as", ""));
        size_t index = 0;
        for (const json& layer : drawing["layers"])
            for (const json& object : layer.value("objects", json::array()))
                if (object.value("universalName", "") == "QV_DuctPlaceholder" && index < names.size() &&
                    names[index++] == as)
                    for (const json& member : object.value("objects", json::array()))
                        if (member["kind"] == 25)
                            return member["points"];
        return nullptr;
    }

    // The row of the placeholder named so in the placeholders table of the component-table step `which`
    // (0 for the first).
    json Row(size_t which, const std::string& name) const {
        for (const json& step : report["steps"])
            if (step["step"] == "component-table" && which-- == 0)
                for (const json& row : step["placeholders"])
                    if (row["placeholder"] == name)
                        return row;
        return nullptr;
    }
};

TEST_F(RoutingScenario, PrintsWhatTheReadmeShows) {
    const std::vector<std::string> block = DocBlock("docs/scenarios/routing.md", "`scenarios/routing.json`");
    ASSERT_GT(block.size(), 10u);
    for (const std::string& line : block)
        EXPECT_THAT(console, ::testing::HasSubstr(line + "\n"));
    EXPECT_TRUE(report["leaks"].empty());
}

// The first leg of the second route cut Leg-1 at the crossing; every leg lies at the offset.
TEST_F(RoutingScenario, TheSecondRouteSplitsTheFirstAtTheCrossingAndEveryLegLiesAtTheOffset) {
    EXPECT_EQ(PathOf("Leg-1"), json::parse("[[0.0, 0.0, 2800.0], [1500.0, 0.0, 2800.0]]"));
    EXPECT_EQ(PathOf("Cut-1"), json::parse("[[1500.0, 0.0, 2800.0], [3000.0, 0.0, 2800.0]]"));
    EXPECT_EQ(PathOf("Branch-1"), json::parse("[[1500.0, -1000.0, 2800.0], [1500.0, 0.0, 2800.0]]"));
    EXPECT_EQ(PathOf("Branch-2"), json::parse("[[1500.0, 0.0, 2800.0], [1500.0, 1000.0, 2800.0]]"));
    EXPECT_EQ(PathOf("Leg-2"), json::parse("[[3000.0, 0.0, 2800.0], [3000.0, 3000.0, 2800.0]]"));
}

// The last click of the first route lies on the spigot's hot spot in plan: the tool shows its tip, and the
// last leg ends at the spigot, which the first table names at its end.
TEST_F(RoutingScenario, TheFirstRouteEndsOnTheSpigotsHotSpot) {
    const json& runs = report["steps"][4]["runs"];
    EXPECT_EQ(runs[0]["endHotSpot"], "Supply spigot | Undefined | 0 m³/h | Out | 400x200");
    EXPECT_FALSE(runs[0].contains("hotSpot")) << "the route starts in the open";
    EXPECT_FALSE(runs[1].contains("endHotSpot"));
    EXPECT_EQ(Row(0, "Leg-3")["end"], "Spigot-1");
}

// The table after the routes names what each end is connected to: the spigot at the end of the first route
// and, at the crossing, the three other placeholders that meet there.
TEST_F(RoutingScenario, TheTableListsTheConnectionsOfEachPlaceholder) {
    const struct {
        const char* name;
        const char* start;
        const char* end;
    } kRows[] = {{"Leg-1", "", "Cut-1 Branch-1 Branch-2"},
                 {"Leg-3", "Leg-2", "Spigot-1"},
                 {"Cut-1", "Leg-1 Branch-1 Branch-2", "Leg-2"},
                 {"Branch-3", "Branch-2", ""}};
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.name);
        const json found = Row(0, row.name);
        ASSERT_TRUE(found.is_object());
        EXPECT_EQ(found["start"], row.start);
        EXPECT_EQ(found["end"], row.end);
    }
    EXPECT_EQ(Row(0, "Tail-1"), nullptr) << "the continued route comes later";
}

// The Options button answered with the rectangular duct material makes its sizes the pull-downs' choices:
// every placeholder takes the Width and Height chosen there, the continued route as well.
TEST_F(RoutingScenario, EveryPlaceholderTakesTheSizeChosenFromTheMaterialsPullDowns) {
    const json& tool = report["steps"][4];
    ASSERT_EQ(tool["step"], "tool");
    const json& width = tool["modeBar"][0];
    const json& height = tool["modeBar"][1];
    EXPECT_EQ(width["choices"].size(), 14u);
    EXPECT_EQ(width["choices"][width["item"].get<size_t>()], "400");
    EXPECT_EQ(height["choices"].front(), "100") << "100 serves as a height only";
    EXPECT_EQ(height["choices"][height["item"].get<size_t>()], "200");
    EXPECT_TRUE(height["enabled"]) << "the shape answered is rectangular";
    size_t rows = 0;
    for (const json& row : report["steps"].back()["placeholders"]) {
        EXPECT_EQ(row["size"], "400x200") << row["placeholder"];
        ++rows;
    }
    EXPECT_EQ(rows, 9u);
}

// The click on Branch-3's handle beyond its end starts the route there: Tail-1 begins at that end and is
// connected to it. Dragging Leg-3's end moves only that end, at its height, off the spigot.
TEST_F(RoutingScenario, AnEndHandleContinuesTheRouteAndAVertexHandleMovesAnEnd) {
    EXPECT_EQ(PathOf("Tail-1"), json::parse("[[0.0, 1000.0, 2800.0], [-1000.0, 1000.0, 2800.0]]"));
    EXPECT_EQ(PathOf("Tail-2"), json::parse("[[-1000.0, 1000.0, 2800.0], [-1000.0, 2000.0, 2800.0]]"));
    EXPECT_EQ(Row(1, "Branch-3")["end"], "Tail-1");
    EXPECT_EQ(Row(1, "Tail-1")["start"], "Branch-3");
    EXPECT_EQ(Row(1, "Tail-1")["end"], "Tail-2");

    EXPECT_EQ(PathOf("Leg-3"), json::parse("[[3000.0, 3000.0, 2800.0], [6000.0, 3500.0, 2800.0]]"));
    const json& drag = report["steps"][8];
    ASSERT_EQ(drag["handle"], 1);
    EXPECT_THAT(ChangedObjects(drag), ::testing::ElementsAre("Leg-3", "Leg-2", "Spigot-1"))
        << "the dragged placeholder, the one it was connected with and the spigot it left";
    EXPECT_EQ(drag["changed"][0]["path"], PathOf("Leg-3"));
    EXPECT_EQ(drag["changed"][2]["handles"][0]["position"], json::parse("[6000.0, 3000.0, 2800.0]"))
        << "the spigot's handle where the terminal holds it";
    EXPECT_EQ(Row(1, "Leg-3")["end"], "");
    EXPECT_EQ(Row(1, "Leg-3")["length"], "3041 mm");
    json before = Row(0, "Leg-2");
    json after = Row(1, "Leg-2");
    before.erase("family type");
    after.erase("family type");
    EXPECT_EQ(after, before) << "the other placeholders keep their places and connections";
}

// A family and family type chosen in one placeholder's pane reach every placeholder connected with it; the
// legs drawn afterwards take the tool's own family type.
TEST_F(RoutingScenario, AFamilyTypeChosenInThePaneSpreadsAlongTheRoute) {
    for (const char* name : {"Leg-1", "Leg-2", "Leg-3", "Cut-1", "Branch-1", "Branch-2", "Branch-3"}) {
        EXPECT_EQ(Row(0, name)["family type"], "Supply Air") << name;
        EXPECT_EQ(Row(1, name)["family type"], "Return Air") << name;
    }
    for (const char* name : {"Tail-1", "Tail-2"})
        EXPECT_EQ(Row(1, name)["family type"], "Supply Air") << name;
}

// Only Leg-2 shows its direction: its pane switched it to 2D and 3D with the direction shown, and as the
// route points away from the spigot its arrow sits at its start.
TEST_F(RoutingScenario, ThePlanShowsTheDirectionOfThePlaceholderWhosePaneAskedForIt) {
    const std::string svg = ReadText(out / "run" / "plan.svg");
    size_t arrows = 0;
    for (size_t at = svg.find("marker-start="); at != std::string::npos;
         at = svg.find("marker-start=", at + 1))
        ++arrows;
    EXPECT_EQ(arrows, 1u);
    EXPECT_EQ(svg.find("marker-end="), std::string::npos);
}

} // namespace
