// What a connector draws by shape and size: the locus, the outline (extruded or flat), the primary cross and
// the selection group with a copy of the outline and the axis.

#include "ConnectorFixture.h"

#include "host/SDKGeometry.h"

#include <string>

namespace {

// Checks which objects a connector holds after a regeneration and how large they are. Each test
// places a connector with sizes given as parameter texts, which regenerates it, and then walks its
// members and those of its selection group. The order of members matters: the locus comes first,
// then the outline or its extrusion, then the two cross lines, and in the selection group the axis
// comes last. Tests that index into the members rely on this order.
class ConnectorDrawing : public ConnectorFixture {
protected:
    // The kinds of the connector's own members (the selection group left out), in order.
    std::vector<ObjectKind> ContentKinds(MCObjectHandle connector) {
        std::vector<ObjectKind> kinds;
        // The selection group turns up among the connector's own members, so it is recognised by
        // its handle and skipped; the order of the rest is kept.
        const MCObjectHandle selection = sdk.GetCustomObjectSelectionGroup(connector);
        for (MCObjectHandle member : Members(connector))
            if (member != selection)
                kinds.push_back(sdk.GetObjectType(member));
        return kinds;
    }
    std::vector<ObjectKind> SelectionKinds(MCObjectHandle connector) {
        std::vector<ObjectKind> kinds;
        for (MCObjectHandle member : Members(sdk.GetCustomObjectSelectionGroup(connector)))
            kinds.push_back(sdk.GetObjectType(member));
        return kinds;
    }
    // Object variable 1160 set, and to false.
    static bool SwitchedOff1160(MCObjectHandle object) {
        TVariableBlock value;
        bool on = true;
        // The count comes first so that a variable nobody set does not pass, whatever value a read
        // would give. Starting with true means that only a value actually read as false counts.
        return object->variables.count(1160) && gSDK->GetObjectVariable(object, 1160, value) &&
               value.GetBoolean(on) && !on;
    }
};

using namespace ObjectKinds;
// Sizes as the parameters hold them (the host refuses sizes that are not finite).
struct DrawCase {
    const char* what;
    const char* shape;
    // Kept as texts because they are handed to Place as parameter overrides.
    const char *width, *height, *radius, *connectorHeight;
    const char* primary;
    std::vector<ObjectKind> contents;  // besides the selection group
    std::vector<ObjectKind> selection; // the selection group's members
};

// Shape 0 is sized by the radius, shapes 1 and 2 by width and height. A connector height of 150
// puts an Extrude in place of the flat outline, in the contents and in the selection group alike.
// The rows that draw no outline have primary set to true, to show that the cross depends on an
// outline: radius 0 gives only the locus, while radius -5 still gives an oval and two lines. Shape
// 5 draws no outline although its sizes are positive.
const DrawCase kDrawCases[] = {
    {"a round outline of radius R", "0", "0", "0", "25", "0", "false", {Locus, Oval}, {Oval, Polygon3D}},
    {"a rectangle W by H", "1", "400", "200", "0", "0", "false", {Locus, Rectangle}, {Rectangle, Polygon3D}},
    {"an oval as a rounded rectangle",
     "2",
     "400",
     "200",
     "0",
     "0",
     "false",
     {Locus, RoundedRectangle},
     {RoundedRectangle, Polygon3D}},
    {"an extrusion of the outline",
     "1",
     "400",
     "200",
     "0",
     "150",
     "false",
     {Locus, Extrude},
     {Extrude, Polygon3D}},
    {"a primary cross with an outline",
     "0",
     "0",
     "0",
     "25",
     "0",
     "true",
     {Locus, Oval, Line, Line},
     {Oval, Polygon3D}},
    {"nothing but locus and axis at radius 0", "0", "0", "0", "0", "0", "true", {Locus}, {Polygon3D}},
    {"nothing at width 0", "1", "0", "200", "0", "0", "true", {Locus}, {Polygon3D}},
    {"a negative radius read as the least one",
     "0",
     "0",
     "0",
     "-5",
     "0",
     "true",
     {Locus, Oval, Line, Line},
     {Oval, Polygon3D}},
    {"nothing for an unknown shape", "5", "400", "200", "25", "0", "true", {Locus}, {Polygon3D}},
};

TEST_F(ConnectorDrawing, ContentsFollowShapeAndSize) {
    for (const DrawCase& c : kDrawCases) {
        // Names the failing row, since the rows share the same two checks.
        SCOPED_TRACE(c.what);
        const MCObjectHandle connector = Place("QV_DuctConnector", {{"Shape", c.shape},
                                                                    {"Width", c.width},
                                                                    {"Height", c.height},
                                                                    {"Radius", c.radius},
                                                                    {"ConnectorHeight", c.connectorHeight},
                                                                    {"Primary", c.primary}});
        EXPECT_EQ(ContentKinds(connector), c.contents);
        EXPECT_EQ(SelectionKinds(connector), c.selection);
    }
}

TEST_F(ConnectorDrawing, OutlinesTakeTheirSizes) {
    const MCObjectHandle round = Place("QV_PipeConnector", {{"Radius", "25"}});
    const MCObjectHandle oval =
        Place("QV_DuctConnector", {{"Shape", "2"}, {"Width", "400"}, {"Height", "100"}});
    const MCObjectHandle rectangle =
        Place("QV_DuctConnector", {{"Shape", "1"}, {"Width", "400"}, {"Height", "200"}, {"Primary", "true"}});
    // Index 0 is the locus, so index 1 is the outline. Radius 25 gives bounds from -25 to 25 both
    // ways, centred on the insertion point.
    const WorldRect circle = sdk.GetObjectBounds(Members(round)[1]);
    EXPECT_EQ(circle, (WorldRect{-25, 25, 25, -25}));
    EXPECT_EQ(sdk.GetObjectBounds(Members(rectangle)[1]), (WorldRect{-200, 100, 200, -100}));
    // For 400 by 100 the halves are 200 and 50, so the smaller, 50, is used in both directions.
    EXPECT_EQ(Members(oval)[1]->cornerDiameters, (WorldPt{50, 50})); // min(W/2, H/2)
    // The flat outline and the cross lines have 1160 switched off; the diagonals span the outline.
    const std::vector<MCObjectHandle> members = Members(rectangle);
    EXPECT_TRUE(SwitchedOff1160(members[1]));
    WorldPt start, end;
    ASSERT_TRUE(sdk.GetLinePoints(members[2], start, end));
    // Corners lie at half the width and height, 200 and 100. The first line falls from top left to
    // bottom right, the second rises from bottom left to top right.
    EXPECT_EQ(start, (WorldPt{-200, 100}));
    EXPECT_EQ(end, (WorldPt{200, -100}));
    ASSERT_TRUE(sdk.GetLinePoints(members[3], start, end));
    EXPECT_EQ(start, (WorldPt{-200, -100}));
    EXPECT_EQ(end, (WorldPt{200, 100}));
    EXPECT_TRUE(SwitchedOff1160(members[2]));
    EXPECT_TRUE(SwitchedOff1160(members[3]));
}

TEST_F(ConnectorDrawing, AnExtrusionRisesByTheConnectorHeight) {
    const MCObjectHandle connector =
        Place("QV_DuctConnector",
              {{"Shape", "1"}, {"Width", "400"}, {"Height", "200"}, {"ConnectorHeight", "150"}});
    // The base stays at z 0 and the top reaches 150, so the connector height is added in one
    // direction and not split about the origin.
    const WorldCube cube = sdk.GetObjectCube(Members(connector)[1]);
    EXPECT_EQ(cube.lower, (WorldPt3{-200, -100, 0}));
    EXPECT_EQ(cube.upper, (WorldPt3{200, 100, 150}));
}

// One connector height with the axis length expected for it. Doubling starts above 500: 400 and
// 500 both give 500, although twice 400 would be 800, and 600 gives 1200.
struct AxisCase {
    double connectorHeight;
    double length;
};

TEST_F(ConnectorDrawing, TheAxisIs500OrTwiceALongerConnector) {
    for (const AxisCase& c :
         {AxisCase{0, 500}, AxisCase{400, 500}, AxisCase{500, 500}, AxisCase{600, 1200}}) {
        SCOPED_TRACE(c.connectorHeight);
        const MCObjectHandle connector = Place(
            "QV_PipeConnector", {{"Radius", "10"}, {"ConnectorHeight", std::to_string(c.connectorHeight)}});
        // The axis is added after the copy of the outline, so it is the last member of the
        // selection group.
        const MCObjectHandle axis = Members(sdk.GetCustomObjectSelectionGroup(connector)).back();
        WorldPt3 first, last;
        ASSERT_TRUE(sdk.GetVertex(axis, 0, first));
        ASSERT_TRUE(sdk.GetVertex(axis, 1, last));
        EXPECT_EQ(first, (WorldPt3{0, 0, 0}));
        EXPECT_EQ(last, (WorldPt3{0, 0, c.length}));
    }
}

TEST_F(ConnectorDrawing, EachRegenerationReplacesTheContentsAndPreparesTheSelectionGroup) {
    // The list of preparations keeps growing, so the count taken here separates earlier entries
    // from those of this connector.
    const size_t before = app.Requests().selectionGroupPreparations.size();
    const MCObjectHandle connector = Place("QV_PipeConnector", {{"Radius", "10"}});
    // A second regeneration after the one from placing; contents that were added instead of
    // replaced would push the count past three.
    sdk.ResetObject(connector);
    EXPECT_EQ(Members(connector).size(), 3u); // locus, outline, selection group
    const auto& preparations = app.Requests().selectionGroupPreparations;
    // Without a new entry the loop below would have nothing to check and pass.
    ASSERT_GT(preparations.size(), before);
    for (size_t i = before; i < preparations.size(); ++i)
        EXPECT_EQ(preparations[i], 0);
}

} // namespace
