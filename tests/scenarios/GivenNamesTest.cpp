// The names a scenario gives objects hold while the objects exist, whatever the drawing calls them meanwhile,
// and are free again once the objects go, an undo included.

#include "VzhostRun.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

using GivenNames = VzhostRun;

// A diffuser placed with its tool at (1000, 0), named "Diffuser-1" by the scenario; the drawing gives it no
// name of its own.
const std::string kPlaceDiffuser = R"({ "step": "tool", "tool": "qf_Air Terminal Tool",
    "runs": [ { "points": [[1000, 0, 2700]], "names": ["Diffuser-1"] } ] }, )";

// Each case joins kPlaceDiffuser with more steps. That text ends in a comma, so it can stand only
// before another step. The undone-making case uses it twice, which plays only if the undo has
// freed "Diffuser-1" to be given again.
TEST_F(GivenNames, HoldWhileTheirObjectsExist) {
    const struct {
        const char* what;
        std::string steps;
        // Pieces of text the console must contain. They are looked for one by one, so their order
        // in the output is not checked. The turned position in the third case is plain arithmetic:
        // (1000, 0) rotated by 90 degrees about (0, 0) lands at (0, 1000).
        std::vector<std::string> shown;
    } cases[] = {
        {"a turned or mirrored object is shown by its name",
         kPlaceDiffuser + R"({ "step": "rotate", "objects": ["Diffuser-1"], "angle": 90 },
            { "step": "mirror", "objects": ["Diffuser-1"], "from": [0, 0], "to": [0, 1] })",
         {"rotated Diffuser-1 by 90 degrees", "mirrored Diffuser-1 across"}},
        {"a label names its target in the drawing, which keeps its name in the scenario",
         kPlaceDiffuser + R"({ "step": "tool", "tool": "qf_MEP Segment Label Tool",
              "runs": [ { "points": ["Diffuser-1"] } ] },
            { "step": "rotate", "objects": ["Diffuser-1"], "angle": 90 })",
         {"rotated Diffuser-1 by 90 degrees"}},
        {"the name of an object whose making was undone is given again",
         kPlaceDiffuser + R"({ "step": "undo" }, )" + kPlaceDiffuser +
             R"({ "step": "rotate", "objects": ["Diffuser-1"], "angle": 90 })",
         {"undo \"Create Air terminal\"\n  recorded (3): Diffuser-1,",
          "rotated Diffuser-1 by 90 degrees about (0, 0): now at (0, 1000), turned 90 degrees"}},
        {"an object whose deletion was undone comes back with its name",
         kPlaceDiffuser + R"({ "step": "delete", "objects": ["Diffuser-1"] }, { "step": "undo" },
            { "step": "rotate", "objects": ["Diffuser-1"], "angle": 90 })",
         {"undo \"Delete\"\n  recorded (1): Diffuser-1\n", "rotated Diffuser-1 by 90 degrees"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A failed run is noted without ending the loop, so the remaining cases are still played,
        // and the trace above tells which one failed.
        EXPECT_EQ(PlaySteps(c.steps), 0) << console;
        for (const std::string& line : c.shown)
            EXPECT_THAT(console, HasSubstr(line));
    }
}

TEST_F(GivenNames, NameNothingOnceTheirObjectsAreGone) {
    // The diffuser is step 1, the undo step 2 and the rotation step 3, which is why the message
    // below speaks of step 3. The exit code 1 shows that the run stopped there.
    ASSERT_EQ(PlaySteps(kPlaceDiffuser + R"({ "step": "undo" },
        { "step": "rotate", "objects": ["Diffuser-1"], "angle": 90 })"),
              1);
    EXPECT_THAT(console, HasSubstr("step 3 (rotate): objects: the object named \"Diffuser-1\" is no longer "
                                   "in the drawing"));
}

} // namespace
