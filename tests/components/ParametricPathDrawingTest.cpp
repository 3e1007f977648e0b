// What a path object draws: labels, text alignment codes, its class, loci, chamfered corners, rise and
// drop marks, and the custom selection group.

#include "ParametricPathFixture.h"

#include "standin/document/Document.h"

#include <cmath>

namespace {

using VWFC::Math::VWPoint2D;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon2D;
using VWFC::Math::VWPolygon3D;
using VWFC::VWObjects::VWPolygon2DObj;
using VWFC::VWObjects::VWPolygon3DObj;

// Each test starts with a fresh two-vertex path object made in SetUp. Tests wrap it, or another
// path object, in a TestPath, call one drawing method and inspect the host objects or parameters
// that result.
class ParametricPathDrawingTest : public ParametricPathFixture {
protected:
    void SetUp() override {
        ParametricPathFixture::SetUp();
        object = Path("P", {{0, 0, 0}, {100, 0, 0}});
    }
    // The objects of the active layer made after `after`, of the kind.
    std::vector<HostObject*> MadeAfter(MCObjectHandle after, ObjectKind kind) {
        // Relies on the host appending new objects at the end of the layer. `after` itself is left
        // out, and a null `after` starts at the first object, which fits the null that LastInLayer
        // returns for an empty layer.
        std::vector<HostObject*> made;
        for (MCObjectHandle o = after ? sdk().NextObject(after)
                                      : sdk().FirstMemberObj(sdk().GetActiveLayer());
             o; o = sdk().NextObject(o))
            if (o->kind == kind)
                made.push_back(o);
        return made;
    }
    MCObjectHandle LastInLayer() {
        MCObjectHandle last = nullptr;
        for (MCObjectHandle o = sdk().FirstMemberObj(sdk().GetActiveLayer()); o; o = sdk().NextObject(o))
            last = o;
        return last;
    }
    // The turn in degrees, from -180 to 180, read from the first row of the text's matrix, so it
    // is the direction of the rotated x axis.
    double TurnOf(MCObjectHandle text) {
        return VWFC::Math::MathUtils::Rad2Deg(std::atan2(text->matrix.v[0][1], text->matrix.v[0][0]));
    }

    MCObjectHandle object = nullptr;
};

TEST_F(ParametricPathDrawingTest, AlignmentCodesFollowTheDirectionAtTheSymbolEnd) {
    struct Case {
        double degrees;
        const char* horizontal;
        const char* vertical;
    };
    // Each expected pair differs from the one before it, and the first differs from the "1", "1"
    // defaults, so a call that wrote nothing would fail. -45 degrees still gets the codes of 30
    // degrees, while 100 and -100 share the horizontal code and differ in the vertical one.
    const Case cases[] = {
        {30, "3", "3"}, {100, "2", "1"}, {-100, "2", "5"}, {180, "1", "3"}, {-45, "3", "3"}};
    TestPath wrapper(object);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const double radians = VWFC::Math::MathUtils::Deg2Rad(c.degrees);
        VWPolygon2DObj polygon(VWPolygon2D({{0, 0}, {100 * std::cos(radians), 100 * std::sin(radians)}}));
        wrapper.ControlTextAlignmentParams(polygon, "Switch", "TextH", "TextV");
        EXPECT_EQ(Param(object, "TextH"), c.horizontal);
        EXPECT_EQ(Param(object, "TextV"), c.vertical);
        polygon.DeleteObject();
    }
    VWPolygon2DObj polygon(VWPolygon2D({{0, 0}, {100, 0}}));
    // The line now points at 0 degrees, between the 30 and -45 degree cases that both gave "3".
    // Starting from "1" makes an unwanted write visible.
    SetParam(object, "TextH", "1");
    SetParam(object, "Switch", "FALSE");
    wrapper.ControlTextAlignmentParams(polygon, "Switch", "TextH", "TextV");
    EXPECT_EQ(Param(object, "TextH"), "1") << "switched off";
    polygon.DeleteObject();
}

TEST_F(ParametricPathDrawingTest, TheClassIsComposedFromThreeParameters) {
    SetParam(object, "Prefix", "P");
    SetParam(object, "System", "Pipe");
    TestPath wrapper(object);
    // The arguments come as system, suffix, prefix, but the name is built as prefix, system,
    // suffix. The dash appears only once a suffix is set: "P" and "Pipe" give "PPipe", and adding
    // "A" gives "PPipe-A".
    wrapper.AssignObjectClass("System", "Suffix", "Prefix");
    EXPECT_EQ(sdk().ClassIndexToName(sdk().GetObjectClass(object)), "PPipe");
    SetParam(object, "Suffix", "A");
    wrapper.AssignObjectClass("System", "Suffix", "Prefix");
    EXPECT_EQ(sdk().ClassIndexToName(sdk().GetObjectClass(object)), "PPipe-A");
}

TEST_F(ParametricPathDrawingTest, LabelsSitAtControlPointsVerticesAndTurnAlongTheMiddleSegment) {
    TestPath wrapper(object);
    // Control point 1 is read from the parameters ControlPoint01X and ControlPoint01Y. The test
    // type defines no second pair, which is why asking for point 2 below must return null.
    SetParam(object, "ControlPoint01X", "40");
    SetParam(object, "ControlPoint01Y", "-5");
    const MCObjectHandle onCP = wrapper.AddLabelOnCP(1, "cp", "None", "TextH", "TextV");
    ASSERT_NE(onCP, nullptr);
    EXPECT_EQ(VWPoint3D(onCP->points[0]), VWPoint3D(40, -5, 0));
    EXPECT_EQ(wrapper.AddLabelOnCP(2, "cp", "None", "TextH", "TextV"), nullptr) << "no such control point";

    struct Case {
        const char* what;
        std::vector<VWPoint2D> path;
        VWPoint3D at;
        double turn;
    };
    // The label goes to the middle of the segment that holds the half-way point, not to that point
    // itself: the first path is 400 long, half-way is 200, yet the label sits at 150 on the 300
    // long segment. Text that would read upside down is turned by 180 degrees, so 120 becomes -60,
    // and -90 becomes 90.
    const Case cases[] = {
        {"the first segment holds the half-way point", {{0, 0}, {300, 0}, {300, 100}}, {150, 0, 0}, 0},
        {"at 120 degrees", {{0, 0}, {-50, 50 * std::sqrt(3.0)}}, {-25, 25 * std::sqrt(3.0), 0}, -60},
        {"at -90 degrees", {{0, 0}, {0, -100}}, {0, -50, 0}, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VWPolygon2DObj plan{VWPolygon2D(c.path)};
        const MCObjectHandle label = wrapper.AddLabelOnPolyMid(plan, "mid", "None", "TextH", "TextV", true);
        EXPECT_TRUE(VWPoint3D(label->points[0]).Equal(c.at, 1e-9));
        EXPECT_NEAR(TurnOf(label), c.turn, 1e-9);
        // A separate polygon object, so both it and the plan polygon are deleted at the end of the
        // round.
        VWPolygon3DObj space = TestPath::Get3DPath(plan);
        const MCObjectHandle label3D =
            wrapper.AddLabelOnPolyMid(space, "mid", "None", "TextH", "TextV", true);
        EXPECT_NEAR(TurnOf(label3D), c.turn, 1e-9) << "the same from the 3D polygon";
        // Vertex indices count from zero, so 1 is the second point of the path. Index 7 lies past
        // the end of every case and must give null.
        const MCObjectHandle onVertex = wrapper.AddLabelOnV(space, 1, "v", "None", "TextH", "TextV");
        EXPECT_EQ(VWPoint3D(onVertex->points[0]), VWPoint3D(c.path[1], 0));
        EXPECT_EQ(wrapper.AddLabelOnV(plan, 7, "v", "None", "TextH", "TextV"), nullptr);
        plan.DeleteObject();
        space.DeleteObject();
    }
}

TEST_F(ParametricPathDrawingTest, TheChamferCutShrinksToAQuarterOfTheShorterSegmentAndStaysSo) {
    TestPath wrapper(object);
    // The segments are 100, 40 and 100 long, so the requested cut of 50 shrinks to 40 / 4 = 10.
    // The second corner also loses 10, not the 7.5 that a quarter of the 30 left between the two
    // cuts would give. Both corners are exactly 90 degrees, so the angle limit is inclusive.
    VWPolygon3DObj polygon(VWPolygon3D({{0, 0, 0}, {100, 0, 0}, {100, 40, 0}, {0, 40, 0}}));
    wrapper.ChamferPoly3D(polygon, 90, 50, false);
    EXPECT_THAT(polygon.GetPolygon().GetVertices(),
                ::testing::ElementsAre(VWPoint3D(0, 0, 0), VWPoint3D(90, 0, 0), VWPoint3D(100, 10, 0),
                                       VWPoint3D(100, 30, 0), VWPoint3D(90, 40, 0), VWPoint3D(0, 40, 0)));
    polygon.DeleteObject();

    // The path turns by 45 degrees, which leaves an angle of 135 between the segments: above the
    // limit of 90, below that of 140. A cut replaces one vertex by two, hence 3 becomes 4. The
    // second call can reuse the polygon because the first left it unchanged.
    VWPolygon3DObj obtuse(VWPolygon3D({{0, 0, 0}, {100, 0, 0}, {200, 100, 0}}));
    wrapper.ChamferPoly3D(obtuse, 90, 10, false);
    EXPECT_EQ(obtuse.GetVertexCount(), 3u) << "a 135-degree corner stays";
    wrapper.ChamferPoly3D(obtuse, 140, 10, false);
    EXPECT_EQ(obtuse.GetVertexCount(), 4u);
    obtuse.DeleteObject();
}

TEST_F(ParametricPathDrawingTest, IndicatorsMarkOnlyVerticalSegments) {
    sdk().AddClass("Pipes-Indicatie");
    // The marks are expected in the class named after the object's own class with "-Indicatie"
    // added, so both classes are set up before anything is drawn.
    sdk().SetObjectClass(object, sdk().AddClass("Pipes"));
    TestPath wrapper(object);
    struct Case {
        const char* what;
        std::vector<VWPoint3D> path;
        size_t ovals;
        size_t lines;
        double arrowEnd;
    };
    // The arrow ends three times the size of 8 from the vertical's x of 10: at -14 for a drop and
    // at 34 for a rise. A sloping segment gets no marks, even though its height changes.
    const Case cases[] = {
        {"horizontal", {{0, 0, 0}, {100, 0, 0}}, 0, 0, 0},
        {"sloping", {{0, 0, 0}, {100, 0, 50}}, 0, 0, 0},
        {"straight down", {{10, 20, 300}, {10, 20, 0}}, 1, 3, 10 - 3 * 8},
        {"straight up", {{10, 20, 0}, {10, 20, 300}}, 1, 3, 10 + 3 * 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VWPolygon3DObj path{VWPolygon3D(c.path)};
        const MCObjectHandle before = LastInLayer();
        wrapper.Indicators(path, 8);
        const std::vector<HostObject*> ovals = MadeAfter(before, ObjectKinds::Oval);
        const std::vector<HostObject*> lines = MadeAfter(before, ObjectKinds::Line);
        EXPECT_EQ(ovals.size(), c.ovals);
        ASSERT_EQ(lines.size(), c.lines);
        if (!lines.empty()) {
            WorldPt start, end;
            // The arrow is taken to be the first line drawn, so this check depends on the order in
            // which Indicators makes its lines.
            sdk().GetLinePoints(lines[0], start, end);
            EXPECT_EQ(end.x, c.arrowEnd);
            EXPECT_EQ(sdk().ClassIndexToName(sdk().GetObjectClass(lines[0])), "Pipes-Indicatie");
        }
        path.DeleteObject();
        for (HostObject* made : ovals)
            sdk().DeleteObject(made);
        for (HostObject* made : lines)
            sdk().DeleteObject(made);
    }
}

TEST_F(ParametricPathDrawingTest, ADropHeightDrawsAFullCircleAtTheFirstVertex) {
    // Built as a NURBS curve because the fixture's polyline path holds plan points only, and this
    // test needs the heights. The run is level at 500, then falls by 400 at the second vertex.
    const MCObjectHandle run = Path("R", {{0, 0, 500}, {400, 0, 500}, {400, 0, 100}}, true);
    SetParam(run, "Drop", "200");
    TestPath wrapper(run);
    const MCObjectHandle before = LastInLayer();
    wrapper.IndicateDrops("Drop", {60, 80});
    const std::vector<HostObject*> arcs = MadeAfter(before, ObjectKinds::Arc);
    // The arcs come in drawing order: the full circle for the Drop parameter first, then the half
    // circle for the fall in the path itself.
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0]->arc.start, -45);
    EXPECT_EQ(arcs[0]->arc.sweep, 360);
    EXPECT_EQ(arcs[1]->arc.sweep, 180) << "the half circle of the drop at the second vertex";
}

TEST_F(ParametricPathDrawingTest, LociGoOnEveryVertexAndOnlyAGroupWithMembersBecomesTheSelectionGroup) {
    TestPath wrapper(object);
    const MCObjectHandle before = LastInLayer();
    wrapper.DrawObject();
    // The path has two vertices, and each gets one 2D locus and one 3D locus. Index 2 is therefore
    // the first one out of range.
    EXPECT_EQ(MadeAfter(before, ObjectKinds::Locus2D).size(), 2u);
    EXPECT_EQ(MadeAfter(before, ObjectKinds::Locus).size(), 2u);
    EXPECT_FALSE(wrapper.AddLocusOnVertex(*wrapper.Working3DPath(), 2));

    const MCObjectHandle empty = sdk().CreateGroup();
    const MCObjectHandle group = sdk().CreateGroup();
    sdk().AddObjectToContainer(sdk().CreateLocus({0, 0}), group);
    // The two refused candidates, an empty group and an object that is no group, go first. After
    // the valid group was accepted, the null check could no longer tell whether they had been
    // ignored.
    wrapper.UseCustomSelectionGroup(empty);
    wrapper.UseCustomSelectionGroup(sdk().CreateLocus({0, 0}));
    EXPECT_EQ(sdk().GetCustomObjectSelectionGroup(object), nullptr);
    wrapper.UseCustomSelectionGroup(group);
    EXPECT_EQ(sdk().GetCustomObjectSelectionGroup(object), group);
}

TEST_F(ParametricPathDrawingTest, SegmentsAreReadThroughTheSharedHelper) {
    // A 3-4-5 triangle gives a whole length. Two vertices make one segment, so index 1 is refused
    // instead of closing the polygon back to its start, and -1 is refused as well.
    VWPolygon3DObj polygon(VWPolygon3D({{0, 0, 0}, {3, 4, 0}}));
    VWPoint3D vector;
    double length = 0;
    EXPECT_TRUE(TestPath::GetSegmentInfo(polygon, 0, vector, length));
    EXPECT_EQ(length, 5);
    EXPECT_FALSE(TestPath::GetSegmentInfo(polygon, 1, vector, length));
    EXPECT_FALSE(TestPath::GetSegmentInfo(polygon, -1, vector, length));
    polygon.DeleteObject();
}

TEST_F(ParametricPathDrawingTest, TheCornerAtTheMasterIsCutOnlyWhenAskedForAndAllowed) {
    // The slave's last vertex coincides with vertex 1 of this master, (1000, 0, 0). No handle is
    // kept, because Connect looks for the master among the objects of the test type.
    Path("M", {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
    const MCObjectHandle slave = Path("S", {{600, 0, 0}, {1000, 0, 0}});
    TestPath wrapper(slave);
    // The join must exist before the chamfer calls, since the cut at the slave's end needs the
    // master's next segment.
    wrapper.Connect();
    ASSERT_EQ(wrapper.Settings().masterVertex, 1);
    struct Case {
        const char* what;
        const char* allowed;
        bool atConnection;
        size_t vertices;
    };
    const Case cases[] = {
        {"allowed and asked for", "TRUE", true, 3},
        {"not allowed", "FALSE", true, 2},
        {"not asked for", "TRUE", false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The parameter is changed without joining again, so ChamferPoly3D has to pick up its
        // current value on each call.
        SetParam(slave, "ChamferConnection", c.allowed);
        VWPolygon3DObj polygon(VWPolygon3D({{600, 0, 0}, {1000, 0, 0}}));
        wrapper.ChamferPoly3D(polygon, 90, 50, c.atConnection);
        ASSERT_EQ(polygon.GetVertexCount(), c.vertices);
        // The slave runs along x and the master continues along y, which makes a 90 degree corner.
        // The cut of 50 stays whole, being below a quarter of the slave's 400 (100) and of the
        // master's 1000 (250), so the end vertex becomes (950, 0) and (1000, 50).
        if (c.vertices == 3) {
            EXPECT_EQ(polygon.GetVertexAt(1), VWPoint3D(950, 0, 0));
            EXPECT_EQ(polygon.GetVertexAt(2), VWPoint3D(1000, 50, 0)) << "along the master's next segment";
        }
        polygon.DeleteObject();
    }
}

TEST_F(ParametricPathDrawingTest, APipeIsSweptAlongTheOtherPathOnlyWhenSwitchedOn) {
    const MCObjectHandle other = Path("O", {{0, 0, 0}, {0, 0, 500}, {400, 0, 500}}, true);
    sdk().SetObjectClass(object, sdk().AddClass("Drain"));
    sdk().AddClass("Drain-3D");
    TestPath wrapper(object);
    const size_t before = LayerObjectCount();
    // Looks exactly two levels down, at the members of the object's members, so a sweep placed
    // directly in the object would not be counted.
    const auto sweeps = [&] {
        size_t count = 0;
        for (MCObjectHandle member = sdk().FirstMemberObj(object); member; member = sdk().NextObject(member))
            for (MCObjectHandle made = sdk().FirstMemberObj(member); made; made = sdk().NextObject(made))
                count += sdk().GetObjectType(made) == ObjectKinds::ExtrudeAlongPath;
        return count;
    };
    // The switched-off call comes first because the count is cumulative: a sweep made earlier
    // would still be in the object.
    SetParam(object, "Switch", "FALSE");
    wrapper.ExtrudePipeline3D(VWFC::VWObjects::VWParametricObj(other), {0, 110, 100, 0}, "Switch", {0, 0, 0});
    EXPECT_EQ(sweeps(), 0u);
    SetParam(object, "Switch", "TRUE");
    wrapper.ExtrudePipeline3D(VWFC::VWObjects::VWParametricObj(other), {0, 110, 100, 0}, "Switch", {0, 0, 0});
    EXPECT_EQ(sweeps(), 1u);
    // The finished sweep sits inside the object and does not count here; only helper objects left
    // in the layer would raise the number.
    EXPECT_EQ(LayerObjectCount(), before) << "the profile and the path copy are gone";
}

TEST_F(ParametricPathDrawingTest, AnOvalOnAVertexTurnsAboutIt) {
    TestPath wrapper(object);
    // The 20 and 10 are half axes, so the oval is 40 wide unturned and 20 wide after 90 degrees.
    // Without a turn the matrix stays the identity.
    const MCObjectHandle straight = wrapper.DrawOvalOnVertex(*wrapper.Working2DPath(), 1, 20, 10, 0);
    ASSERT_NE(straight, nullptr);
    EXPECT_EQ(straight->matrix, TransformMatrix{});
    const WorldRect box = sdk().GetObjectBounds(straight);
    EXPECT_NEAR(box.right - box.left, 40, 1e-6);
    const MCObjectHandle turned = wrapper.DrawOvalOnVertex(*wrapper.Working2DPath(), 1, 20, 10, 90);
    const WorldRect turnedBox = sdk().GetObjectBounds(turned);
    EXPECT_NEAR(turnedBox.right - turnedBox.left, 20, 1e-6);
    // Vertex 1 is at x = 100. A turn about the origin would have moved the centre to x = 0.
    EXPECT_NEAR((turnedBox.right + turnedBox.left) / 2, 100, 1e-6) << "turned about the vertex";
    EXPECT_EQ(wrapper.DrawOvalOnVertex(*wrapper.Working2DPath(), 2, 20, 10, 0), nullptr);
}

} // namespace
