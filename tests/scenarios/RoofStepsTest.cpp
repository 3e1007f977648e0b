// A scenario's roofs: create-object kind 83 makes a roof of the flat faces `faces`, saves them with the
// drawing, draws each in plan.svg, takes a roof without faces, and refuses a face it cannot make.

#include "VzhostRun.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;
using json = nlohmann::json;

// Both tests hand their steps to PlaySteps as JSON text and judge the run by its exit status, its
// console and the files in out/run.
class RoofSteps : public VzhostRun {};

TEST_F(RoofSteps, TheRoofKeepsItsFacesAndShowsThemInPlan) {
    // The two faces, a quadrilateral and a triangle, meet in the edge at y 2000 and height 1000;
    // the second roof leaves out its faces altogether.
    ASSERT_EQ(PlaySteps(R"({"step": "create-object", "kind": 83, "name": "R1",
                             "faces": [[[0, 0, 0], [4000, 0, 0], [4000, 2000, 1000], [0, 2000, 1000]],
                                       [[0, 4000, 0], [0, 2000, 1000], [4000, 2000, 1000]]]},
                            {"step": "create-object", "kind": 83, "name": "R2"})"),
              0)
        << console;
    const json drawing = Read(out / "run" / "drawing.json");
    const json& objects = drawing["layers"][0]["objects"];
    // Both roofs must be there before they are read by index.
    ASSERT_EQ(objects.size(), 2u) << drawing.dump();
    EXPECT_EQ(objects[0]["kind"], 83);
    // Compared as parsed JSON, so spacing does not count, but the order of faces and corners does.
    EXPECT_EQ(objects[0]["faces"],
              json::parse(R"([[[0.0, 0.0, 0.0], [4000.0, 0.0, 0.0], [4000.0, 2000.0, 1000.0],
                                                    [0.0, 2000.0, 1000.0]],
                                                   [[0.0, 4000.0, 0.0], [0.0, 2000.0, 1000.0],
                                                    [4000.0, 2000.0, 1000.0]]])"));
    EXPECT_FALSE(objects[1].contains("faces")) << "a roof without faces";

    const std::string plan = ReadText(out / "run" / "plan.svg");
    EXPECT_THAT(plan, HasSubstr("data-kind=\"roof\""));
    // The plan drops the height and SVG's y axis points down, so the corner (0, 4000, 0) becomes
    // 0,-4000; Z closes the outline back to it.
    EXPECT_THAT(plan, HasSubstr("M0,-4000 L0,-2000 L4000,-2000 Z")) << "the second face, y negated";
}

TEST_F(RoofSteps, AFaceOfFewerThanThreeCornersStopsTheRun) {
    // Two corners are one short of a face. The run ends with status 1, and the message gives the
    // step's number, counted from 1, and repeats the refused face.
    EXPECT_EQ(PlaySteps(R"({"step": "create-object", "kind": 83, "faces": [[[0, 0, 0], [1, 0, 0]]]})"), 1);
    EXPECT_THAT(console, HasSubstr("step 1 (create-object): faces: a roof face needs at least 3 points, not "
                                   "[[0,0,0],[1,0,0]]"));
}

} // namespace
