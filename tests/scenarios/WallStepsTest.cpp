// A scenario's walls: create-object kind 68 makes a straight wall on its layer from the ends of its centre
// line, its thickness and its height, draws it in plan.svg and refuses a wall it cannot make.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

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
    const json* ground = nullptr;
    for (const json& layer : drawing["layers"])
        if (layer.value("name", "") == "Ground")
            ground = &layer;
    ASSERT_NE(ground, nullptr) << drawing.dump();
    ASSERT_EQ((*ground)["objects"].size(), 2u);
    const json& first = (*ground)["objects"][0];
    EXPECT_EQ(first["kind"], 68);
    EXPECT_EQ(first["name"], "W1");
    EXPECT_EQ(first["points"], json::parse("[[0.0, 0.0, 0.0], [4000.0, 0.0, 0.0]]"));
    EXPECT_EQ(first["wall"], json::array({200.0, 2700.0}));
    const json& second = (*ground)["objects"][1];
    EXPECT_EQ(second["points"], json::parse("[[0.0, 3000.0, 0.0], [4000.0, 3000.0, 0.0]]"))
        << "the centre line lies in the plan";
    EXPECT_EQ(second["wall"], json::array({150.0, 2400.0}));

    const std::string plan = ReadText(out / "run" / "plan.svg");
    EXPECT_THAT(plan, HasSubstr("data-kind=\"wall\""));
    EXPECT_THAT(plan, HasSubstr("0,100 4000,100 4000,-100 0,-100")) << "W1's outline, y negated";
}

TEST_F(WallSteps, AWallItCannotMakeStopsTheRunAtItsStep) {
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
        EXPECT_EQ(PlaySteps(c.step), 1);
        EXPECT_THAT(console, HasSubstr(c.message));
    }
}

} // namespace
