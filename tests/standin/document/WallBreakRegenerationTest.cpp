// A plug-in object given to a wall as a break: its copy keeps the parameters and is made without object
// states, and it regenerates whenever the wall regenerates, moves or turns.

#include "standin/ParametricTestModule.h"

namespace {

using namespace ParametricTesting;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Uses the entries that plug-in events leave in gSinkScript.log to see when a wall regenerates the
// object it holds. SetUp makes a wall and a plug-in object named A; BreakOfRun puts a copy of it
// into the wall and names the copy, since log entries tell objects apart by name. Tests clear the
// log right before the step they look at, so the entries left come from that step.
class WallBreakRegenerationTest : public ParametricFixture {
protected:
    void SetUp() override {
        ParametricFixture::SetUp();
        wall = app.Doc().CreateObject(ObjectKinds::Wall);
        wall->points = {{0, 0, 0}, {4000, 0, 0}};
        wall->wall = {200, 2700};
        run = Create("A", {1000, 500, 2500});
        ASSERT_NE(run, nullptr);
    }

    // The copy the wall holds of the run, named "copy".
    MCObjectHandle BreakOfRun() {
        EXPECT_TRUE(sdk.AddBreak(wall, 1000, kWallBreakKind_Object, {run, 0, 2500, 0, 0, 2, 0}));
        // The wall has this one break, so its first member is the copy; with more breaks that
        // would not be certain.
        MCObjectHandle copy = sdk.FirstMemberObj(wall);
        EXPECT_TRUE(sdk.SetObjectName(copy, "copy"));
        return copy;
    }

    HostObject* wall = nullptr;
    MCObjectHandle run = nullptr;
};

TEST_F(WallBreakRegenerationTest, TheCopyKeepsTheParametersAndGetsNoObjectState) {
    MCObjectHandle record = sdk.GetParametricRecord(run);
    ASSERT_TRUE(
        Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, "Width"), "123"));
    gSinkScript.log.clear();
    MCObjectHandle copy = BreakOfRun();
    EXPECT_THAT(gSinkScript.log, IsEmpty()) << "neither states nor a regeneration";
    EXPECT_EQ(Parameter(copy, "Width"), "123");
    EXPECT_EQ(copy->regenerations, 0);
}

TEST_F(WallBreakRegenerationTest, TheWallRegeneratesWhatItHoldsWhenItRegeneratesMovesOrTurns) {
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"reset", [this]() { sdk.ResetObject(wall); }},
        {"moved",
         [this]() {
             sdk.MoveObject(wall, {0, 500, 0});
         }},
        {"turned", [this]() { sdk.TransformObject(wall, Standin::Document::PlacementMatrix({}, 90)); }},
    };
    // One break serves the cases in turn; each may leave the wall moved or turned for the next,
    // which does not matter as only the log is compared.
    BreakOfRun();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gSinkScript.log.clear();
        c.act();
        EXPECT_THAT(gSinkScript.log, ElementsAre("recalculate copy", "end copy"));
    }
    gSinkScript.log.clear();
    sdk.MoveObject(run, {0, 500, 0});
    EXPECT_THAT(gSinkScript.log, ElementsAre("state 1 A")) << "moving another object touches no wall";
}

} // namespace
