// The connection line and its spots through a second module's registration: the tools, the spots made and
// placed at the path's ends, what regenerates, the special groups and the update support's state 15.

#include "PeripheryTestModule.h"

#include "components/VWPathObj.h"
#include "connectors/Connection_ProviderSpecialGroups.h"
#include "connectors/VWConnectedObj.h"
#include "services/SearchObjects.h"
#include "standin/geometry/NurbsMath.h"
#include "standin/tools/SpecialGroups.h"

#include <algorithm>

namespace {

using namespace PeripheryTesting;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::VWObjects::VWConnectionSpotObj;

// Tests build a line with Line(), change its path with Reshape() and compare what Placed() and
// Resets() report. The spots are the members of the line's profile group, so reading them needs no
// search of the drawing.
class ConnectionLine : public PeripheryFixture {
protected:
    // A line on a 3D path through the vertices, named "L", and its spots named "S0", "S1", ...; the update
    // support gives it its spots when it is made, and it is regenerated.
    MCObjectHandle Line(const std::vector<WorldPt3>& vertices) {
        // The path is handed over when the object is made. The reset that follows lets the line
        // place its spots before they are read and named.
        const MCObjectHandle line =
            Named(sdk.CreateCustomObjectPath("QV_ConnectionLine", Path(vertices)), "L");
        sdk.ResetObject(line);
        int spot = 0;
        for (const MCObjectHandle member : Spots(line))
            Named(member, ("S" + std::to_string(spot++)).c_str());
        return line;
    }
    std::vector<MCObjectHandle> Spots(MCObjectHandle line) { return ProfileMembers(line); }
    // Each spot as "index@x,y,z".
    std::vector<std::string> Placed(MCObjectHandle line) {
        std::vector<std::string> placed;
        for (const MCObjectHandle spot : Spots(line)) {
            TransformMatrix matrix;
            sdk.GetEntityMatrix(spot, matrix);
            // The index is the one the spot stores: 0 for the first vertex and -2 for the last.
            // The coordinates are cut to whole numbers, so 0.005 shows as 0 and small offsets must
            // be tested in another way.
            placed.push_back(std::to_string(VWConnectionSpotObj(spot).GetPathIndex()) + "@" +
                             std::to_string(int(matrix.offset.x)) + "," +
                             std::to_string(int(matrix.offset.y)) + "," +
                             std::to_string(int(matrix.offset.z)));
        }
        return placed;
    }
    size_t Resets(MCObjectHandle object) {
        // Searches the whole call log, including the calls made while the line was built. Compare
        // a count from before an action with one from after it instead of expecting a fixed
        // number.
        const std::string call = "ResetObject(" + Standin::Document::Label(object) + ")";
        return size_t(std::ranges::count(app.CallLog(), call));
    }
    // Moves existing vertices by their index and then resets the line. Pass as many points as the
    // path has vertices: the loop is not meant to lengthen or shorten the path.
    void Reshape(MCObjectHandle line, const std::vector<WorldPt3>& vertices) {
        const MCObjectHandle path = sdk.GetCustomObjectPath(line);
        for (size_t i = 0; i < vertices.size(); ++i)
            sdk.SetVertex(path, int32_t(i), vertices[i]);
        sdk.ResetObject(line);
    }
};

TEST_F(ConnectionLine, ThreeVerticesGetTwoSpotsOnTheirEndsInOneRegeneration) {
    const MCObjectHandle line = Line({{0, 0, 0}, {1000, 0, 0}, {1000, 2000, 300}});
    // The middle vertex gets no spot, however many vertices lie between the ends.
    EXPECT_THAT(Placed(line), ElementsAre("0@0,0,0", "-2@1000,2000,300"));
    // The line draws its path and a locus on each spot.
    EXPECT_EQ(Drawn(line, ObjectKinds::Polygon3D).size(), 1u);
    EXPECT_EQ(Drawn(line, ObjectKinds::Locus).size(), 2u);
    // Each spot draws a 50 mm mark and a locus.
    for (const MCObjectHandle spot : Spots(line)) {
        EXPECT_EQ(Drawn(spot, ObjectKinds::Polygon3D).size(), 1u);
        EXPECT_EQ(Drawn(spot, ObjectKinds::Locus).size(), 1u);
    }
}

TEST_F(ConnectionLine, AReshapeMovesTheSpotsAndLeavesASpotInPlaceAlone) {
    const MCObjectHandle line = Line({{0, 0, 0}, {1000, 0, 0}, {1000, 2000, 0}});
    const std::vector<MCObjectHandle> spots = Spots(line);
    ASSERT_EQ(spots.size(), 2u);
    // Taken before the reshape, because building the line may already have reset the spots.
    const size_t firstResets = Resets(spots[0]), lastResets = Resets(spots[1]);
    // The first vertex stays at the origin and the last goes from (1000, 2000) to (3000, 500). So
    // the first spot must not be reset again and the last one exactly once.
    Reshape(line, {{0, 0, 0}, {1000, 0, 0}, {3000, 500, 0}});
    EXPECT_THAT(Placed(line), ElementsAre("0@0,0,0", "-2@3000,500,0"));
    EXPECT_EQ(Resets(spots[0]), firstResets) << "already on its vertex";
    EXPECT_EQ(Resets(spots[1]), lastResets + 1);
    // Compares handles, so spots that were deleted and made anew at the right places would fail
    // here.
    EXPECT_EQ(Spots(line), spots) << "no spot is made again";
}

TEST_F(ConnectionLine, APathIndexOtherThanTheLastGoesToTheFirstVertex) {
    const MCObjectHandle line = Line({{0, 0, 0}, {1000, 0, 0}});
    const std::vector<MCObjectHandle> spots = Spots(line);
    ASSERT_EQ(spots.size(), 2u);
    // This was the last spot, with index -2. Now no spot has that index, so the next reset makes a
    // new one at the end, while this one joins spot 0 on the first vertex: three spots in all.
    VWConnectionSpotObj(spots[1]).SetPathIndex(5);
    sdk.ResetObject(line);
    const std::vector<std::string> placed = Placed(line);
    // Looks for the spots without regard to their order in the group, since one of them was added
    // later.
    EXPECT_THAT(placed, ::testing::Contains("5@0,0,0"));
    EXPECT_THAT(placed, ::testing::Contains("-2@1000,0,0")) << "a new last spot is made";
    EXPECT_EQ(placed.size(), 3u);
}

TEST_F(ConnectionLine, APathOfOneVertexGetsNoSpots) {
    const MCObjectHandle line = Line({{0, 0, 0}});
    ASSERT_NE(line, nullptr);
    EXPECT_THAT(Spots(line), IsEmpty());
    // Without spots there is no profile group either, not even an empty one. Code that asks for
    // the group must be ready for null.
    EXPECT_EQ(sdk.GetCustomObjectProfileGroup(line), nullptr);
}

TEST_F(ConnectionLine, ANurbsEndWithinAHundredthOfThePointBeforeCountsOnce) {
    const MCObjectHandle curve = sdk.CreateNurbsCurve();
    ASSERT_TRUE(
        sdk.AddNurbsPiece(curve, Standin::Nurbs::Polyline({{0, 0, 0}, {1000, 0, 0}, {1000, 0.005, 0}})));
    // The last two points are 0.005 apart, less than a hundredth, so three points are read as two
    // vertices.
    EXPECT_EQ(VWFC::VWObjects::VWPathObj::ReadPath(curve).GetVertexCount(), 2u);
    const MCObjectHandle line = Named(sdk.CreateCustomObjectPath("QV_ConnectionLine", curve), "L");
    // The count is what proves the merge on the line itself. The placing below would look the same
    // for an end at y 0.005, because Placed() cuts the fraction.
    EXPECT_EQ(VWFC::VWObjects::VWConnectedObj(line).GetPath().GetVertexCount(), 2u);
    EXPECT_THAT(Placed(line), ElementsAre("0@0,0,0", "-2@1000,0,0"));
}

// State 15 of a line, as a state or an internal state, deletes its profile group in the open event.
TEST_F(ConnectionLine, StateFifteenDeletesTheProfileGroupInsideTheUndoEvent) {
    for (const bool internal : {false, true}) {
        SCOPED_TRACE(internal);
        // Each pass needs a line of its own, since state 15 takes away the group that the first
        // pass worked on.
        const MCObjectHandle line = Line({{0, 0, 0}, {1000, 0, 0}});
        ASSERT_NE(sdk.GetCustomObjectProfileGroup(line), nullptr);
        // Another state is sent first, so the deletion below is tied to 15 and not to any update.
        app.ObjectUpdates().SendState(line, 14);
        ASSERT_NE(sdk.GetCustomObjectProfileGroup(line), nullptr) << "another state";
        InEvent([&] {
            if (internal)
                app.ObjectUpdates().SendInternalState(line, 15);
            else
                app.ObjectUpdates().SendState(line, 15);
        });
        EXPECT_EQ(sdk.GetCustomObjectProfileGroup(line), nullptr);
        // The last event in the journal is the one that InEvent just ran. It must hold a Delete
        // record of a group; without one, an undo could not bring the spots back.
        const Standin::UndoEvent& event = Doc().Journal().Events().back();
        EXPECT_TRUE(std::ranges::any_of(event.records, [](const Standin::UndoRecord& record) {
            return record.kind == Standin::UndoRecordKind::Delete && record.objectKind == ObjectKinds::Group;
        }));
        // A spot's state 15 changes nothing.
        const MCObjectHandle spot = sdk.CreateCustomObject("QV_ConnectionSpot", {}, 0);
        // A spot answers the same state with nothing: it stays in the document.
        app.ObjectUpdates().SendState(spot, 15);
        EXPECT_TRUE(Doc().Contains(spot));
    }
}

TEST_F(ConnectionLine, TheLineToolMakesALineOnTheClickedPath) {
    ASSERT_TRUE(app.ChooseTool("QV_ConnectionLine Tool"));
    ASSERT_FALSE(app.Tools().DefaultToolStarts().empty());
    EXPECT_EQ(app.Tools().DefaultToolStarts().back().kind, 4);
    // Three clicks that do not lie on one straight line, so the middle one is a real corner of the
    // path.
    for (const WorldPt3& point : {WorldPt3{0, 0, 0}, {2000, 0, 0}, {2000, 1000, 0}})
        ASSERT_TRUE(app.ToolClick(point));
    // The test completes the tool itself after the last click, and only then looks for the
    // finished line.
    app.Tools().Sink()->HandleComplete();
    const std::vector<MCObjectHandle> lines =
        SearchObjects().Search(TraversalOptions::AllDrawing, std::vector<int16_t>{ObjectKinds::Parametric},
                               TXStringArray{"QV_ConnectionLine"});
    ASSERT_EQ(lines.size(), 1u);
    // All three clicks become vertices of the path, while the spots still go to its two ends only.
    EXPECT_EQ(VWFC::VWObjects::VWPathObj::ReadPath(sdk.GetCustomObjectPath(lines[0])).GetVertexCount(), 3u);
    EXPECT_EQ(Spots(lines[0]).size(), 2u);
    // The tool is released before the next one is chosen, so the spot tool starts without the
    // state of the line tool.
    EXPECT_TRUE(app.ReleaseTool());

    // The spot tool places one spot at the click.
    ASSERT_TRUE(app.ChooseTool("QV_ConnectionSpot Tool"));
    ASSERT_TRUE(app.ToolClick({500, 500, 0}));
    app.Tools().Sink()->HandleComplete();
    EXPECT_EQ(SearchObjects()
                  .Search(TraversalOptions::AllDrawing, std::vector<int16_t>{ObjectKinds::Parametric},
                          TXStringArray{"QV_ConnectionSpot"})
                  .size(),
              1u)
        << "the line's spots are in its profile group";
    EXPECT_TRUE(app.ReleaseTool());
}

TEST_F(ConnectionLine, TheTypesAndTheirTools) {
    IExtensionTool* lineTool = app.FindExtensionTool("QV_ConnectionLine Tool");
    IExtensionTool* spotTool = app.FindExtensionTool("QV_ConnectionSpot Tool");
    // Stops the test here if a tool is not registered, because its definition is read through the
    // pointer below.
    ASSERT_NE(lineTool, nullptr);
    ASSERT_NE(spotTool, nullptr);
    EXPECT_EQ(lineTool->GetToolDefinition().toolType, 5);
    EXPECT_EQ(spotTool->GetToolDefinition().toolType, 1);
    EXPECT_EQ(lineTool->GetToolDefinition().parametricName, "QV_ConnectionLine");
    EXPECT_EQ(spotTool->GetToolDefinition().iconImage, "Zeruzid/Images/Tools/Tool_ClassLegend.png");
    EXPECT_EQ(lineTool->GetToolDefinition().title, "Connection Line");
    ExpectEveryLabelAndChoiceText("QV_ConnectionLine");
    ExpectEveryLabelAndChoiceText("QV_ConnectionSpot");
}

// The line and the spot declare their properties without touching program variable 590.
TEST_F(ConnectionLine, TheTypesDeclareTheirPropertiesAndLeaveVariable590Alone) {
    constexpr int16_t kHostsValue = 7;
    // The variable gets a known value before the types are asked, and that value is passed to both
    // checks as the one it must still have afterwards.
    ASSERT_TRUE(sdk.SetProgramVariable(VazavaZerev::Extension::kProgramVariable_ExtendedProps,
                                       TVariableBlock(kHostsValue)));
    ExpectDeclaredProperties("QV_ConnectionLine",
                             {{81, true, 2},
                              {49, false, 1},
                              {54, false, 0},
                              {55, false, 0},
                              {45, false, 0},
                              {18, false, 1},
                              {19, false, 1}},
                             kHostsValue);
    // The spot declares five properties to the line's seven: 18 and 19 belong to the line alone,
    // and 49 has the value 0 here but 1 there.
    ExpectDeclaredProperties("QV_ConnectionSpot",
                             {{81, true, 2}, {49, false, 0}, {54, false, 0}, {55, false, 0}, {45, false, 0}},
                             kHostsValue);
}

TEST_F(ConnectionLine, TheHostShowsTheSpecialGroupTexts) {
    const MCObjectHandle line = Line({{0, 0, 0}, {1000, 0, 0}});
    const std::optional<Standin::SpecialGroupAnswers> answers = Standin::AskSpecialGroups(app, line);
    // The line must answer at all before its texts can be compared, since the optional is
    // dereferenced below.
    ASSERT_TRUE(answers.has_value());
    EXPECT_FALSE(answers->inPlaceEditing);
    EXPECT_EQ(answers->profile,
              (Standin::SpecialGroupTexts{{"Exit Connector Group", "Connection Spots", "Connectors"},
                                          "Edit Connection Spots",
                                          "Edit Connection Spots",
                                          "",
                                          "Edit Connector Group"}));
    // Only the profile group has texts of its own; for the path and the manual edges the line
    // leaves them all at their defaults.
    EXPECT_EQ(answers->path, Standin::SpecialGroupTexts{});
    EXPECT_EQ(answers->manualEdges, Standin::SpecialGroupTexts{});
    // The line has two vertices and therefore a profile group that can be entered. Manual edges
    // cannot be entered, so the result is empty.
    EXPECT_TRUE(Standin::EnterSpecialGroup(app, line, Standin::SpecialGroupKind::Profile).has_value());
    EXPECT_FALSE(Standin::EnterSpecialGroup(app, line, Standin::SpecialGroupKind::ManualEdges).has_value());
}

} // namespace
