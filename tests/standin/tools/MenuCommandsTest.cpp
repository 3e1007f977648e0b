// Host menu commands run by name: "Clip Surface" cuts plug-in objects' profiles, "Fit To Objects" is
// recorded with the selection.

#include "standin/DocumentFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace {

using ::testing::ElementsAre;

class MenuCommandsTest : public DocumentFixture {
protected:
    void SetUp() override {
        doc.DefineParametricType({"QV_Slab", "Slab", {}});
        // The offset of 1000 keeps drawing coordinates and the slab's own apart: x 1050 in the
        // drawing is x 50 in the slab. A mix-up of the two would change the results below.
        slab = sdk.CreateCustomObject("QV_Slab", {1000, 0, 0}, 0);
        doc.SetName(slab, "Slab");
        // The path is a 100 by 100 square in the slab's own coordinates, so the surface covers x
        // 1000 to 1100 in the drawing.
        MCObjectHandle outline = sdk.CreatePolygon();
        for (const WorldPt3& vertex :
             std::vector<WorldPt3>{{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}})
            sdk.AddVertex(outline, vertex);
        sdk.SetCustomObjectPath(slab, outline);
        // The profile group starts empty, so whatever a test finds in it was put there by the
        // command.
        sdk.SetCustomObjectProfileGroup(slab, sdk.CreateGroup());
    }

    // Area of a closed polygon's vertices, positive counter-clockwise.
    double Area(MCObjectHandle polygon) {
        double twice = 0;
        const int32_t count = sdk.GetVertexCount(polygon);
        for (int32_t i = 0; i < count; ++i) {
            WorldPt3 a, b;
            sdk.GetVertex(polygon, i, a);
            // The modulo closes the outline: with four vertices the last step pairs vertex 3 with
            // vertex 0.
            sdk.GetVertex(polygon, (i + 1) % count, b);
            twice += a.x * b.y - a.y * b.x;
        }
        // The cross products add up to twice the area, with a sign that follows the direction of
        // the vertices. Taking the absolute value gives the same area for either direction.
        return std::abs(twice) / 2;
    }

    MCObjectHandle slab = nullptr;
};

TEST_F(MenuCommandsTest, ClipSurfacePutsThePartInsideThePathIntoTheProfileGroup) {
    // Less the slab's offset, the rectangle spans x 50 to 200 and y 50 to 60. The path ends at x
    // 100, so the common part is 50 by 10, an area of 500.
    MCObjectHandle clip = sdk.CreateRectangle({1050, 50}, {1200, 60});
    sdk.SetSelected(slab, true);
    sdk.SetSelected(clip, true);
    EXPECT_TRUE(sdk.DoMenuName("Clip Surface"));

    const auto members = doc.Members(sdk.GetCustomObjectProfileGroup(slab));
    // An assertion that stops the test, because members[0] is read from here on.
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(sdk.GetObjectType(members[0]), ObjectKinds::Polygon);
    EXPECT_TRUE(sdk.IsPolyClosed(members[0]));
    EXPECT_NEAR(Area(members[0]), 500, 1e-6) << "50 by 10 in the slab's own coordinates";
    WorldRect bounds = sdk.GetObjectBounds(members[0]);
    EXPECT_NEAR(bounds.left, 50, 1e-6);
    EXPECT_NEAR(bounds.right, 100, 1e-6);
    EXPECT_TRUE(doc.Contains(clip)) << "the clip object stays";

    ASSERT_EQ(app.Requests().menuCommands.size(), 1u);
    EXPECT_EQ(app.Requests().menuCommands[0].name, "Clip Surface");
    // The slab is listed by its name; the clip rectangle was given none and is listed by its kind.
    EXPECT_THAT(app.Requests().menuCommands[0].selection, ElementsAre("Slab", "kind 3"));
}

TEST_F(MenuCommandsTest, ClipSurfaceOutsideTheSurfaceOrWithoutClipChangesNothing) {
    // In the slab's coordinates this rectangle lies at x -1000 to -990, clear of the path. Taken
    // without the offset it would fall inside the square, so the refusal also shows that the
    // offset is applied.
    MCObjectHandle far = sdk.CreateRectangle({0, 0}, {10, 10});
    sdk.SetSelected(slab, true);
    sdk.SetSelected(far, true);
    EXPECT_FALSE(sdk.DoMenuName("Clip Surface"));
    sdk.SetSelected(far, false);
    EXPECT_FALSE(sdk.DoMenuName("Clip Surface")) << "nothing to clip with";
    EXPECT_TRUE(doc.Members(sdk.GetCustomObjectProfileGroup(slab)).empty());
}

TEST_F(MenuCommandsTest, OtherCommandsAreRecordedWithTheSelection) {
    // A refused command is recorded too, which is why the list below has three entries and the
    // successful one is at index 1.
    EXPECT_FALSE(sdk.DoMenuName("Fit To Objects")) << "nothing selected";
    sdk.SetSelected(slab, true);
    EXPECT_TRUE(sdk.DoMenuName("Fit To Objects"));
    // The slab is still selected, so this refusal comes from the unknown name and not from an
    // empty selection.
    EXPECT_FALSE(sdk.DoMenuName("Make Coffee"));
    const auto& commands = app.Requests().menuCommands;
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_THAT(commands[1].selection, ElementsAre("Slab"));
    EXPECT_FALSE(commands[2].done);
}

TEST_F(MenuCommandsTest, ScriptCallsAndRedrawsAreRecorded) {
    // The call fails, yet it is recorded with its function name and arguments, so a test can check
    // what was asked for even when nothing carries it out.
    EXPECT_FALSE(sdk.CallScriptFunction("CallToolByName", {TVariableBlock("qf_Guideline Tool")}))
        << "no tools to activate";
    sdk.RedrawRect(WorldRect{-1, 1, 1, -1});
    ASSERT_EQ(app.Requests().scriptCalls.size(), 1u);
    EXPECT_EQ(app.Requests().scriptCalls[0].function, "CallToolByName");
    EXPECT_THAT(app.Requests().scriptCalls[0].arguments, ElementsAre(TXString("qf_Guideline Tool")));
    EXPECT_THAT(app.Requests().redrawnRects, ElementsAre(WorldRect{-1, 1, 1, -1}));
}

} // namespace
