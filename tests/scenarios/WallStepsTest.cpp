// A scenario's walls: create-object kind 68 makes a straight wall on its layer from the ends of its centre
// line, its thickness and its height, draws it in plan.svg and refuses a wall it cannot make; a void a wall
// holds as a break is listed and drawn with it.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <iterator>
#include <regex>

namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

// Plays short scenarios of create-object steps and checks what they leave in the saved
// drawing.json, the report and plan.svg, or the message that stops the run. The tests hand their
// steps to PlaySteps, which wraps them in a scenario and runs it into out/run. The void test goes
// further: it edits the saved drawing and opens it in a second run, whose files in out/read it
// then checks. The class adds nothing to VzhostRun but gives the tests a suite name of their own.
class WallSteps : public VzhostRun {};

TEST_F(WallSteps, TheWallStandsOnItsLayerWithItsThicknessAndHeight) {
    ASSERT_EQ(PlaySteps(R"({"step": "create-object", "kind": 68, "name": "W1", "layer": "Ground",
                             "points": [[0, 0], [4000, 0]], "thickness": 200, "height": 2700},
                            {"step": "create-object", "kind": 68, "name": "W2", "layer": "Ground",
                             "points": [[0, 3000, 400], [4000, 3000, 400]], "thickness": 150,
                             "height": 2400})"),
              0)
        << console;
    const json drawing = Read(out / "run" / "drawing.json");
    // Points into 'drawing' rather than copying the layer. It stays null when no layer has the
    // name, which the assertion below catches before anything dereferences it.
    const json* ground = nullptr;
    for (const json& layer : drawing["layers"])
        if (layer.value("name", "") == "Ground")
            ground = &layer;
    ASSERT_NE(ground, nullptr) << drawing.dump();
    ASSERT_EQ((*ground)["objects"].size(), 2u);
    const json& first = (*ground)["objects"][0];
    EXPECT_EQ(first["kind"], 68);
    EXPECT_EQ(first["name"], "W1");
    // Ends given with two coordinates come back with three, z being 0. The json library compares
    // numbers by value, so 0 and 0.0 are equal here.
    EXPECT_EQ(first["points"], json::parse("[[0.0, 0.0, 0.0], [4000.0, 0.0, 0.0]]"));
    EXPECT_EQ(first["wall"], json::array({200.0, 2700.0}));
    const json& second = (*ground)["objects"][1];
    // The ends were given at z 400 and are saved at z 0.
    EXPECT_EQ(second["points"], json::parse("[[0.0, 3000.0, 0.0], [4000.0, 3000.0, 0.0]]"))
        << "the centre line lies in the plan";
    EXPECT_EQ(second["wall"], json::array({150.0, 2400.0}));

    const std::string plan = ReadText(out / "run" / "plan.svg");
    EXPECT_THAT(plan, HasSubstr("data-kind=\"wall\""));
    // Half of the thickness of 200 lies on each side of the centre line at y 0, so the outline
    // runs along y 100 and y -100 from x 0 to 4000.
    EXPECT_THAT(plan, HasSubstr("0,100 4000,100 4000,-100 0,-100")) << "W1's outline, y negated";
}

// A drawing whose wall holds a void as a break (as void generation leaves it): read back, the void is listed
// where the wall stands and drawn over the wall.
TEST_F(WallSteps, AVoidAWallHoldsAsABreakIsListedAndDrawnWithTheWall) {
    // Each void runs from y -300 to y 300 and so crosses the whole thickness of W1, which spans y
    // -100 to 100. The wall is made first, so it is object 0 and the voids are objects 1 and 2.
    ASSERT_EQ(PlaySteps(R"({"step": "create-object", "kind": 68, "name": "W1",
                             "points": [[0, 0], [4000, 0]], "thickness": 200, "height": 2700},
                            {"step": "create-object", "universalName": "QV_Void", "name": "Void-1",
                             "points": [[1000, -300, 2500], [1000, 300, 2500]]},
                            {"step": "create-object", "universalName": "QV_Void", "name": "Void-2",
                             "points": [[3000, -300, 2500], [3000, 300, 2500]]})"),
              0)
        << console;
    json drawing = Read(out / "run" / "drawing.json");
    // A reference, so that the edits below land in 'drawing', which is then written out as
    // held.json.
    json& objects = drawing["layers"][0]["objects"];
    ASSERT_EQ(objects.size(), 3u) << drawing.dump();
    // A copy, because the original is erased below and the break is compared again after the
    // second run.
    json held = objects[1];
    // The offset matches the void's place along the wall: it stands at x 1000 and W1 starts at x
    // 0. The height is the z of its two points.
    held["wallBreak"] = {{"offset", 1000}, {"kind", 1}, {"code", 0}, {"height", 2500},
                         {"flag", 0},      {"tag", 0},  {"mode", 2}, {"option", 0}};
    objects[0]["objects"] = json::array({held});
    // Void-1 now lives in the wall, so its entry on the layer has to go or the drawing would hold
    // it twice. W1 stays object 0 and Void-2 moves up to index 1.
    objects.erase(1);
    WriteText(out / "held.json", drawing.dump());
    WriteText(out / "table.json", R"({ "steps": [ {"step": "void-table"} ] })");
    ASSERT_EQ(Vzhost("run " + (out / "table.json").string() + " --out " + (out / "read").string() +
                     " --open " + (out / "held.json").string()),
              0)
        << console;

    const json report = Read(out / "read" / "report.json");
    const std::vector<json> tables = StepsNamed(report, "void-table");
    ASSERT_EQ(tables.size(), 1u);
    ASSERT_EQ(tables[0]["voids"].size(), 2u);
    // The table follows the order of the layer: W1 comes before Void-2, so the void inside W1 is
    // listed first.
    EXPECT_EQ(tables[0]["voids"][0]["void"], "Void-1") << "in W1, where W1 stands";
    EXPECT_EQ(tables[0]["voids"][1]["void"], "Void-2");
    // The break comes through opening and saving with its fields unchanged.
    EXPECT_EQ(Read(out / "read" / "drawing.json")["layers"][0]["objects"][0]["objects"][0]["wallBreak"],
              held["wallBreak"]);
    EXPECT_EQ(report["progressDialogs"], json::array()) << "nothing here shows progress";
    const std::string plan = ReadText(out / "read" / "plan.svg");
    const std::regex drawnVoid("data-type=\"QV_Void\"");
    // Counts the matches from the first to the default-made end iterator. A plain substring check
    // would pass with one void drawn; this needs exactly two, the held one and the free one.
    EXPECT_EQ(
        std::distance(std::sregex_iterator(plan.begin(), plan.end(), drawnVoid), std::sregex_iterator()), 2);
}

TEST_F(WallSteps, AWallItCannotMakeStopsTheRunAtItsStep) {
    // Each case spoils one thing in an otherwise complete wall. In the third the ends differ only
    // in z (0 and 100), so they fall together in the plan and count as the same end.
    const struct {
        const char* step;
        const char* message;
    } cases[] = {
        {R"({"step": "create-object", "kind": 68, "points": [[0, 0]], "thickness": 200, "height": 2700})",
         "step 1 (create-object): points: a wall needs the 2 ends of its centre line"},
        {R"({"step": "create-object", "kind": 68, "points": [[0, 0], [1, 0], [2, 0]], "thickness": 200,
             "height": 2700})",
         "step 1 (create-object): points: a wall needs the 2 ends of its centre line"},
        {R"({"step": "create-object", "kind": 68, "points": [[5, 5], [5, 5, 100]], "thickness": 200,
             "height": 2700})",
         "step 1 (create-object): points: a wall needs two different ends"},
        {R"({"step": "create-object", "kind": 68, "points": [[0, 0], [1, 0]], "thickness": 0, "height": 2700})",
         "step 1 (create-object): thickness: a wall needs a thickness above 0, not 0"},
        {R"({"step": "create-object", "kind": 68, "points": [[0, 0], [1, 0]], "thickness": 200, "height": -1})",
         "step 1 (create-object): height: a wall needs a height above 0, not -1"},
        {R"({"step": "create-object", "kind": 68, "points": [[0, 0], [1, 0]], "height": 2700})",
         "step 1 (create-object): field \"thickness\": missing"},
        {R"({"step": "create-object", "kind": 68, "thickness": 200, "height": 2700})",
         "step 1 (create-object): field \"points\": missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // PlaySteps writes scenario.json and the console log anew each time, so the message
        // checked below comes from this case alone.
        EXPECT_EQ(PlaySteps(c.step), 1);
        EXPECT_THAT(console, HasSubstr(c.message));
    }
}

} // namespace
