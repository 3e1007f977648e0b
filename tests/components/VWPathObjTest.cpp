// The path object wrapper: reading paths of every kind, NURBS sampling, directions, slopes, reversing,
// cross-section profiles and lofts, on plug-in objects of the stand-in.

#include "components/VWPathObj.h"
#include "SectionDimension.h"
#include "host/VWTransformMatrix.h"
#include "standin/geometry/NurbsMath.h"
#include "support/HostFixture.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using ::testing::ElementsAre;
using VWFC::Math::VWPoint2D;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon2D;
using VWFC::Math::VWPolygon3D;
using VWFC::VWObjects::NormalizeVector3D;
using VWFC::VWObjects::VWPathObj;
using namespace MEP::Electrical;

// A piece of degree 1 through the points.
NurbsPiece PolylinePiece(const std::vector<WorldPt3>& points) {
    return Standin::Nurbs::Polyline(points);
}

// A run on a path of one kind, with the path expected of it as it was made and once reversed.
struct PathKindCase {
    const char* what;
    MCObjectHandle run;
    std::vector<VWPoint3D> read;
    std::vector<VWPoint3D> reversed;
};

// The plan extent of a list of points.
struct Extent {
    double left, bottom, right, top;
};
// The start values are inverted, so the first point replaces all four sides. An empty list returns
// them unchanged, with left greater than right. Only the vertices count, and z is ignored.
Extent ExtentOf(const std::vector<WorldPt3>& points) {
    Extent e{1e100, 1e100, -1e100, -1e100};
    for (const WorldPt3& p : points)
        e = {std::min(e.left, p.x), std::min(e.bottom, p.y), std::max(e.right, p.x), std::max(e.top, p.y)};
    return e;
}

// Tests build a plug-in object with Run or Run3D, wrap it in a VWPathObj and read the result back
// from the document. Objects made along the way stay in the layer, so the checks for leftovers
// compare LayerObjects before and after a call instead of expecting a fixed number.
class VWPathObjTest : public HostFixture {
protected:
    // The base fixture is set up first because the type is defined in its document. Without the
    // definition of QV_Run the helpers below would have no type to create their runs from.
    void SetUp() override {
        HostFixture::SetUp();
        app.Doc().DefineParametricType({"QV_Run", "Run", {}});
    }
    ISDK& sdk() { return app.SDK(); }

    // Returns the handle it was given, so that creating, filling and attaching a path fit into one
    // expression.
    MCObjectHandle Fill(MCObjectHandle poly, const std::vector<WorldPt3>& vertices) {
        for (const WorldPt3& vertex : vertices)
            sdk().AddVertex(poly, vertex);
        return poly;
    }
    // A failed piece is reported with EXPECT, since the ASSERT macros return without a value and
    // cannot stand in a function that returns a handle.
    MCObjectHandle Curve(const std::vector<NurbsPiece>& pieces) {
        MCObjectHandle curve = sdk().CreateNurbsCurve();
        for (const NurbsPiece& piece : pieces)
            EXPECT_TRUE(sdk().AddNurbsPiece(curve, piece));
        return curve;
    }
    // A run whose path is the given object.
    MCObjectHandle Run(MCObjectHandle path) {
        MCObjectHandle run = app.Doc().CreateParametric("QV_Run");
        EXPECT_TRUE(sdk().SetCustomObjectPath(run, path));
        return run;
    }
    MCObjectHandle Run3D(const std::vector<WorldPt3>& vertices) {
        return Run(Fill(sdk().Create3DPolygon(), vertices));
    }

    // Builds a new wrapper for each call. A wrapper keeps the path it read earlier, so only a new
    // one shows what is stored in the object after a change.
    std::vector<VWPoint3D> PathOf(MCObjectHandle run) {
        VWPolygon3D path;
        VWPathObj(run).GetPolygon(path, false);
        return path.GetVertices();
    }
    // Counts the direct members of the active layer; what lies inside a plug-in object or a group
    // is not part of the number.
    size_t LayerObjects() { return app.Doc().Members(app.Doc().ActiveLayer()).size(); }

    // One new run for each kind of path, and one without path.
    std::vector<PathKindCase> PathKinds() {
        // The polyline and the polygon share this flat path, so one reversed list serves both. The
        // 3D polygon expects the same list twice because reversing leaves that kind as it is. The
        // NURBS case has two pieces meeting at (4, 0, 2), a point that must appear once in either
        // direction.
        const std::vector<WorldPt3> bend{{0, 0, 0}, {10, 0, 0}, {10, 5, 0}};
        const std::vector<VWPoint3D> bendBack{{10, 5, 0}, {10, 0, 0}, {0, 0, 0}};
        return {
            {"polyline", Run(Fill(sdk().CreatePolyline(), bend)), {bend.begin(), bend.end()}, bendBack},
            {"polygon", Run(Fill(sdk().CreatePolygon(), bend)), {bend.begin(), bend.end()}, bendBack},
            {"3D polygon (not reversed)",
             Run3D({{0, 0, 7}, {10, 0, 3}}),
             {{0, 0, 7}, {10, 0, 3}},
             {{0, 0, 7}, {10, 0, 3}}},
            {"NURBS curve",
             Run(Curve({PolylinePiece({{0, 0, 1}, {4, 0, 2}}), PolylinePiece({{4, 0, 2}, {4, 4, 3}})})),
             {{0, 0, 1}, {4, 0, 2}, {4, 4, 3}},
             {{4, 4, 3}, {4, 0, 2}, {0, 0, 1}}},
            {"no path", app.Doc().CreateParametric("QV_Run"), {}, {}},
        };
    }
};

// --- Reading the path ---

TEST_F(VWPathObjTest, NurbsPointsArePiecesJoinedWithANearlyRepeatedEndDropped) {
    const WorldPt3 p0{0, 0, 0}, p1{10, 0, 0}, p2{10, 10, 0}, p3{10, 10, 5}, p4{20, 10, 5};
    // The differences from p2 are 0.009, 0.009 and 0.005. Each is below 0.01 although the distance
    // is about 0.0137, so the point is dropped by its coordinates and not by its distance.
    const WorldPt3 nearP2{10.009, 9.991, 0.005};
    struct Case {
        const char* what;
        std::vector<NurbsPiece> pieces;
        std::vector<VWPoint3D> expected;
    };
    const Case cases[] = {
        {"one piece", {PolylinePiece({p0, p1, p2, p3})}, {p0, p1, p2, p3}},
        {"an end within 0.01 of the point before", {PolylinePiece({p0, p1, p2, nearP2})}, {p0, p1, p2}},
        {"two pieces share a point once",
         {PolylinePiece({p0, p1, p2}), PolylinePiece({p2, p3, p4})},
         {p0, p1, p2, p3, p4}},
        {"a one-segment last piece",
         {PolylinePiece({p0, p1, p2}), PolylinePiece({p2, p3})},
         {p0, p1, p2, p3}},
        {"no pieces", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken before the curve is created inside the call below, so the one object added is the
        // curve itself and sampling has to add none.
        const size_t before = LayerObjects();
        EXPECT_EQ(VWPathObj::GetPolygonFromNurbs(Curve(c.pieces)).GetVertices(), c.expected);
        EXPECT_EQ(LayerObjects(), before + 1) << "sampling makes no objects";
    }
}

TEST_F(VWPathObjTest, EveryPathKindGivesTheSpacePathAndItsPlanProjection) {
    for (const PathKindCase& c : PathKinds()) {
        SCOPED_TRACE(c.what);
        VWPathObj wrapper(c.run);
        VWPolygon3D path;
        VWPolygon2D plan;
        wrapper.GetPolygon(path, false);
        wrapper.GetPolygon(plan, false);
        EXPECT_EQ(path.GetVertices(), c.read);
        // The plan is the space path without z, vertex for vertex: the 3D polygon from (0, 0, 7)
        // to (10, 0, 3) must give (0, 0) and (10, 0).
        std::vector<VWPoint2D> expectedPlan;
        for (const VWPoint3D& vertex : c.read)
            expectedPlan.push_back(vertex.AsVWPoint2D());
        EXPECT_EQ(plan.GetVertices(), expectedPlan);
    }
}

TEST_F(VWPathObjTest, TheMatrixPlacesThePathOnlyWhenAsked) {
    MCObjectHandle run = Run3D({{0, 0, 0}, {10, 0, 5}});
    // The quarter turn takes (10, 0, 5) to (0, 10, 5), and the offset then gives (100, 210, 305).
    // Turning after the offset would end elsewhere, so the expected point also fixes the order.
    sdk().SetEntityMatrix(run, Standin::Document::PlacementMatrix({100, 200, 300}, 90));
    VWPathObj wrapper(run);
    VWPolygon3D path;
    wrapper.GetPolygon(path, true);
    ASSERT_EQ(path.GetVertexCount(), 2u);
    EXPECT_TRUE(path.GetVertexAt(1).Equal({100, 210, 305}, 1e-9));
    VWPolygon2D plan;
    wrapper.GetPolygon(plan, true);
    EXPECT_TRUE(plan.GetVertexAt(1).Equal({100, 210}, 1e-9));
    // Read again through the same wrapper: placing the path for one caller must not alter the
    // coordinates handed to the next.
    wrapper.GetPolygon(path, false);
    EXPECT_EQ(path.GetVertexAt(1), VWPoint3D(10, 0, 5));
}

// --- Directions ---

TEST(NormalizeVector3D, ScalesToUnitLengthButLeavesANearZeroVector) {
    // The length is 5, so the components become 3/5 and -4/5.
    WorldPt3 v{3, 0, -4};
    NormalizeVector3D(v);
    EXPECT_EQ(v, (WorldPt3{0.6, 0, -0.8}));
    // This vector is about 1.4e-7 long. It comes back unchanged instead of being divided by a
    // length close to zero, so callers cannot rely on a unit vector for very short input.
    WorldPt3 tiny{1e-7, -1e-7, 0};
    NormalizeVector3D(tiny);
    EXPECT_EQ(tiny, (WorldPt3{1e-7, -1e-7, 0}));
}

TEST_F(VWPathObjTest, DirectionOfTheFirstAndLastSegment) {
    // A path with one vertex has no segment, and the answer is this largest legal coordinate in
    // all three components. It differs from the zero vector, which is the answer for a segment
    // whose two ends coincide.
    const WorldPt3 unknown{kMaxLegalWorldCoord, kMaxLegalWorldCoord, kMaxLegalWorldCoord};
    struct Case {
        const char* what;
        std::vector<WorldPt3> path;
        WorldPt3 first, last;
    };
    const Case cases[] = {
        {"bent path", {{0, 0, 0}, {0, 20, 0}, {0, 20, 10}}, {0, 1, 0}, {0, 0, 1}},
        {"last two vertices coincide", {{0, 0, 0}, {3, 4, 0}, {3, 4, 0}}, {0.6, 0.8, 0}, {0, 0, 0}},
        {"one vertex", {{5, 5, 5}}, unknown, unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VWPathObj wrapper(Run3D(c.path));
        // True asks for the first segment and false for the last, both in drawing direction: the
        // bent path starts along y and ends along z.
        EXPECT_EQ(wrapper.GetDirection(true), c.first);
        EXPECT_EQ(wrapper.GetDirection(false), c.last);
    }
}

// --- Slopes ---

TEST_F(VWPathObjTest, SlopesFallFromTheFirstVertexAndKeepVerticalSteps) {
    struct Case {
        const char* what;
        std::vector<WorldPt3> path;
        std::optional<double> slope; // none: the even slope to the last vertex
        std::vector<VWPoint3D> expected;
    };
    // Heights follow from the first vertex and the plan length up to each vertex. In the even
    // slope case the fall of 100 over 300 + 100 gives 0.25, so the middle vertex lies at 100 - 75
    // = 25, whatever its drawn 77. A vertex straight above or below the one before keeps its drawn
    // height, but later vertices are not measured from it: with slope 0.02 the last vertex, 150
    // along the plan, lies at 10 - 3 = 7 and not at 97.
    const Case cases[] = {
        {"even slope",
         {{0, 0, 100}, {300, 0, 77}, {300, 100, 0}},
         {},
         {{0, 0, 100}, {300, 0, 25}, {300, 100, 0}}},
        {"a vertical step keeps its drawn height",
         {{0, 0, 100}, {100, 0, 100}, {100, 0, 500}, {200, 0, 0}},
         {},
         {{0, 0, 100}, {100, 0, 50}, {100, 0, 500}, {200, 0, 0}}},
        {"given slope",
         {{0, 0, 10}, {30, 40, 10}, {30, 40, 99}, {30, 140, 0}},
         0.02,
         {{0, 0, 10}, {30, 40, 9}, {30, 40, 99}, {30, 140, 7}}},
        {"a path without plan length has slope 0", {{5, 5, 10}, {5, 5, 0}}, {}, {{5, 5, 10}, {5, 5, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MCObjectHandle run = Run3D(c.path);
        VWPathObj wrapper(run);
        if (c.slope)
            wrapper.ApplySlope(*c.slope);
        else
            wrapper.DivideSlope();
        // The stored path changes its kind: a 3D polygon went in and a NURBS curve is found
        // afterwards. A handle to the former path should therefore not be reused after sloping.
        MCObjectHandle stored = sdk().GetCustomObjectPath(run);
        EXPECT_EQ(sdk().GetObjectType(stored), ObjectKinds::NurbsCurve);
        const std::vector<VWPoint3D> result = PathOf(run);
        ASSERT_EQ(result.size(), c.expected.size());
        for (size_t i = 0; i < result.size(); ++i)
            EXPECT_TRUE(result[i].Equal(c.expected[i], 1e-9)) << "vertex " << i << " z " << result[i].z;
        EXPECT_EQ(run->regenerations, 0) << "callers reset";
        // The wrapper still answers with the drawn heights, so code that needs the sloped path has
        // to read it through a new wrapper, as PathOf does.
        VWPolygon3D kept;
        wrapper.GetPolygon(kept, false);
        EXPECT_EQ(kept.GetVertexAt(1), VWPoint3D(c.path[1])) << "the wrapper keeps the path it read";
    }
}

TEST_F(VWPathObjTest, ASlopeNeedsTwoVertices) {
    MCObjectHandle path = Fill(sdk().Create3DPolygon(), {{1, 2, 3}});
    MCObjectHandle run = Run(path);
    // With a single vertex there is no segment to slope. Both methods leave the object alone, and
    // the same path handle is still attached instead of a converted curve.
    VWPathObj(run).DivideSlope();
    VWPathObj(run).ApplySlope(0.5);
    EXPECT_EQ(sdk().GetCustomObjectPath(run), path);
}

// --- Reversing ---

TEST_F(VWPathObjTest, ReversingByPathKindAlwaysResets) {
    for (const PathKindCase& c : PathKinds()) {
        SCOPED_TRACE(c.what);
        VWPathObj::ReversePath(c.run);
        EXPECT_EQ(PathOf(c.run), c.reversed);
        // Each run is new and starts without regenerations, so the count of 1 belongs to this
        // call. It also holds for the 3D polygon, which is not turned, and for the run without
        // path.
        EXPECT_EQ(c.run->regenerations, 1);
    }
    // Counted before the loose polyline is made, so the single extra object is that polyline and
    // the refused call has left nothing of its own.
    const size_t before = LayerObjects();
    MCObjectHandle loose = Fill(sdk().CreatePolyline(), {{0, 0, 0}, {1, 0, 0}});
    VWPathObj::ReversePath(loose);
    WorldPt3 first;
    sdk().GetVertex(loose, 0, first);
    EXPECT_EQ(first, (WorldPt3{0, 0, 0})) << "only plug-in objects";
    EXPECT_EQ(LayerObjects(), before + 1);
}

// --- Regeneration ---

TEST_F(VWPathObjTest, RecalculatingRedrawsThePathInsideTheObject) {
    MCObjectHandle run = Run3D({{0, 0, 0}, {10, 0, 4}});
    VWPathObj wrapper(run);
    // The run already has members before anything is drawn, among them possibly its path, so drawn
    // objects are counted from this number upwards.
    const size_t members = app.Doc().Members(run).size();
    EXPECT_EQ(wrapper.RecalculateObject(false), VWPathObj::kObjectEventNoError);
    EXPECT_EQ(app.Doc().Members(run).size(), members);

    // The second pass shows that drawing replaces the former result: if it only added, the run
    // would hold four more members than at the start. The order is fixed too, first the 3D polygon
    // with its heights, then the flat polygon with z 0.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(wrapper.RecalculateObject(true), VWPathObj::kObjectEventNoError);
        const auto drawn = app.Doc().Members(run);
        ASSERT_EQ(drawn.size(), members + 2) << "the former drawing is gone";
        EXPECT_EQ(sdk().GetObjectType(drawn[members]), ObjectKinds::Polygon3D);
        EXPECT_EQ(drawn[members]->points, (std::vector<WorldPt3>{{0, 0, 0}, {10, 0, 4}}));
        EXPECT_EQ(sdk().GetObjectType(drawn[members + 1]), ObjectKinds::Polygon);
        EXPECT_EQ(drawn[members + 1]->points, (std::vector<WorldPt3>{{0, 0, 0}, {10, 0, 0}}));
    }
    // Clearing the former drawing must spare the path, which the next recalculation reads again.
    EXPECT_NE(sdk().GetCustomObjectPath(run), nullptr);
}

// --- Profiles ---

TEST_F(VWPathObjTest, ProfilesByShapeAndCableCarrierType) {
    // The sizes are inner width, outer width, inner height and outer height. Half of each gives
    // the sides: 300 by 120 outside reaches 150 and 60 from the centre, 280 by 100 inside reaches
    // 140 and 50.
    const sMEPDimension rect = SectionDimension(MEP::kRectangular, 280, 300, 100, 120);
    const sMEPDimension oval = SectionDimension(MEP::kOval, 280, 300, 100, 120);
    const Extent closedRect{-140, -50, 140, 50};
    // The hole reaches up to 60, the outer top, instead of stopping at 50. Nothing of the wall is
    // left above it, and the closed tube becomes a channel open at the top.
    const Extent uChannel{-140, -50, 140, 60};
    const Extent outerRect{-150, -60, 150, 60};
    // The cable carrier type is given in every case but matters only when cableCarrier is true, so
    // the ducts pass kCableTray without effect. The cover closes a tray, while a ladder stays open
    // with one; a junction closes the tray even without.
    struct Case {
        const char* what;
        sMEPDimension dimension;
        bool hollow, cableCarrier;
        eCableCarrierType type;
        bool cover;
        MEP::eComponentType component;
        Extent outer;
        // Left empty for a solid profile, where a plain polygon is expected instead of a polyline
        // with one hole.
        std::optional<Extent> hole;
        // The vertex count tells apart holes of equal extent: 4 for a rectangle, 64 for a circle
        // or ellipse, 68 for a rectangle with rounded corners. The oval duct and the oval trunking
        // differ in nothing else here.
        size_t holeVertices = 4;
    };
    // clang-format off
    const Case cases[] = {
        {"round duct", SectionDimension(MEP::kRound, 90, 100), true, false, kCableTray, false, MEP::kSegment, {-50, -50, 50, 50}, Extent{-45, -45, 45, 45}, 64},
        {"solid round", SectionDimension(MEP::kRound, 90, 100), false, false, kCableTray, false, MEP::kSegment, {-50, -50, 50, 50}, {}},
        {"round without inner size", SectionDimension(MEP::kRound, 0.05, 100), true, false, kCableTray, false, MEP::kSegment, {-50, -50, 50, 50}, {}},
        {"rectangular duct", rect, true, false, kCableTray, false, MEP::kSegment, outerRect, closedRect},
        {"oval duct: rounded hole", oval, true, false, kCableTray, false, MEP::kSegment, outerRect, closedRect, 68},
        {"tray without cover: open channel", rect, true, true, kCableTray, false, MEP::kSegment, outerRect, uChannel},
        {"tray with cover: closed tube", rect, true, true, kCableTray, true, MEP::kSegment, outerRect, closedRect},
        {"tray junction: closed tube", rect, true, true, kCableTray, false, MEP::kJunction, outerRect, closedRect},
        {"ladder: open channel", rect, true, true, kCableLadder, true, MEP::kSegment, outerRect, uChannel},
        {"oval ladder: solid", oval, true, true, kCableLadder, false, MEP::kSegment, outerRect, {}},
        {"oval trunking: elliptic hole", oval, true, true, kCableTrunking, false, MEP::kSegment, outerRect, closedRect, 64},
        {"rectangular basket", rect, true, true, kCableBasket, false, MEP::kSegment, outerRect, closedRect},
        {"oval conduit: as a duct", oval, true, true, kCableConduit, false, MEP::kSegment, outerRect, closedRect, 68},
        {"no inner height: solid", SectionDimension(MEP::kRectangular, 280, 300, 0, 120), true, false, kCableTray, false, MEP::kSegment, outerRect, {}},
    };
    // clang-format on
    VWPathObj wrapper(Run3D({{0, 0, 0}, {1000, 0, 0}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted anew for each case. Outline and hole may be built as separate shapes, but only
        // the finished profile may remain in the layer.
        const size_t before = LayerObjects();
        MCObjectHandle profile =
            wrapper.CreateExtrudeShape(c.dimension, c.hollow, c.cableCarrier, c.type, c.cover, c.component);
        ASSERT_NE(profile, nullptr);
        EXPECT_EQ(LayerObjects(), before + 1) << "the profile alone is left";
        const Extent outer = ExtentOf(profile->points);
        EXPECT_DOUBLE_EQ(outer.left, c.outer.left);
        EXPECT_DOUBLE_EQ(outer.right, c.outer.right);
        EXPECT_NEAR(outer.bottom, c.outer.bottom, 1e-9);
        EXPECT_NEAR(outer.top, c.outer.top, 1e-9);
        if (c.hole) {
            EXPECT_EQ(sdk().GetObjectType(profile), ObjectKinds::Polyline);
            // Stops the test here if the count is wrong, because the next lines read the first
            // hole.
            ASSERT_EQ(profile->holes.size(), 1u);
            EXPECT_EQ(profile->holes[0].size(), c.holeVertices);
            const Extent hole = ExtentOf(profile->holes[0]);
            EXPECT_NEAR(hole.left, c.hole->left, 1e-9);
            EXPECT_NEAR(hole.right, c.hole->right, 1e-9);
            EXPECT_NEAR(hole.bottom, c.hole->bottom, 1e-9);
            EXPECT_NEAR(hole.top, c.hole->top, 1e-9);
        } else {
            EXPECT_EQ(sdk().GetObjectType(profile), ObjectKinds::Polygon);
            EXPECT_TRUE(profile->holes.empty());
        }
        sdk().DeleteObject(profile);
    }
}

TEST_F(VWPathObjTest, RoundedCornersOfAnOvalProfileFollowTheOuterSize) {
    VWPathObj wrapper(Run3D({{0, 0, 0}, {1000, 0, 0}}));
    MCObjectHandle profile = wrapper.CreateExtrudeShape(SectionDimension(MEP::kOval, 0, 300, 0, 120), false,
                                                        false, kCableTray, false, MEP::kSegment);
    ASSERT_NE(profile, nullptr);
    // Corner diameter 2/3 of the smaller outer size: 80, so the straight top runs from x = -110 to 110.
    const auto& points = profile->points;
    EXPECT_NE(std::find_if(
                  points.begin(), points.end(),
                  [](const WorldPt3& p) { return std::abs(p.x - 110) < 1e-9 && std::abs(p.y - 60) < 1e-9; }),
              points.end());
    // The corner radius is 40, so the straight right side ends at y = 60 - 40 = 20. Together with
    // the point at x = 110 this fixes both ends of one corner arc.
    EXPECT_NE(std::find_if(
                  points.begin(), points.end(),
                  [](const WorldPt3& p) { return std::abs(p.x - 150) < 1e-9 && std::abs(p.y - 20) < 1e-9; }),
              points.end());
}

TEST_F(VWPathObjTest, NoProfileForAVanishingSizeOrAnUnknownShape) {
    VWPathObj wrapper(Run3D({{0, 0, 0}, {1000, 0, 0}}));
    const size_t before = LayerObjects();
    // The first three have an outer size that counts as nothing: a diameter of 0.09, a height of
    // 0.05 and a negative width. One such size is enough, even where the other is 300. The last
    // has usable sizes but a shape value that no profile is made for.
    for (const sMEPDimension& d : {SectionDimension(MEP::kRound, 0.05, 0.09),
                                   SectionDimension(MEP::kRectangular, 280, 300, 0.01, 0.05),
                                   SectionDimension(MEP::kOval, 0, -0.05, 90, 100),
                                   SectionDimension(MEP::eShape(3), 90, 100, 90, 100)}) {
        SCOPED_TRACE(d.shape);
        EXPECT_EQ(wrapper.CreateExtrudeShape(d, true, false, kCableTray, false, MEP::kSegment), nullptr);
    }
    EXPECT_EQ(LayerObjects(), before) << "nothing left behind";
}

TEST_F(VWPathObjTest, AUserProfileIsCopiedFromTheProfileGroup) {
    MCObjectHandle run = Run3D({{0, 0, 0}, {1000, 0, 0}});
    MCObjectHandle group = sdk().CreateGroup();
    MCObjectHandle drawn = sdk().CreateRectangle({-7, 3}, {7, -3});
    // The rectangle goes into the group before the group is attached to the run as its profile.
    sdk().AddObjectToContainer(drawn, group);
    ASSERT_TRUE(sdk().SetCustomObjectProfileGroup(run, group));
    // A round section is asked for and a rectangle comes back: a profile group takes precedence
    // over the dimension. The result is a separate object with the same points, so using up the
    // profile does not touch the one drawn by the user.
    MCObjectHandle profile = VWPathObj(run).CreateExtrudeShape(SectionDimension(MEP::kRound, 90, 100), true,
                                                               false, kCableTray, false, MEP::kSegment);
    ASSERT_NE(profile, nullptr);
    EXPECT_NE(profile, drawn);
    EXPECT_EQ(sdk().GetObjectType(profile), ObjectKinds::Rectangle);
    EXPECT_EQ(profile->points, drawn->points);
}

// --- Lofts ---

TEST_F(VWPathObjTest, ALoftRunsFromTheStartProfileToTheEndProfileSquareToThePath) {
    // A round start of 100 and a rectangular end 200 wide, 80 high along a path parallel to the x axis
    // from `from`: the profiles stand in planes x = const, centred on the path. Width and height are
    // exchanged for the rectangle, so its width lies along y once the profile is set upright; a quarter
    // turn lays it along z.
    struct Case {
        const char* what;
        VWPoint3D from;
        double rotation;
        // Left as {}, it means that no end point is given, and the loft ends at the second vertex
        // of the path. Otherwise it is a position in the coordinates of the path, not an offset
        // from its start: 5600 for a path starting at 5000.
        VWPoint3D endPoint;
        // endX is a position, while the two half sizes are measured from the path. The end of 200
        // by 80 gives 100 and 40, and the quarter turn exchanges them.
        double endX, endHalfY, endHalfZ;
    };
    const Case cases[] = {
        {"at the second vertex", {}, 0, {}, 1000, 100, 40},
        {"turned a quarter", {}, 90, {}, 1000, 40, 100},
        {"at a given end point", {}, 0, {600, 0, 0}, 600, 100, 40},
        {"away from the origin", {5000, -3000, 2000}, 0, {}, 6000, 100, 40},
        {"at a given end point away from the origin",
         {5000, -3000, 2000},
         90,
         {5600, -3000, 2000},
         5600,
         40,
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MCObjectHandle run = Run3D({c.from.AsWorldPt3(), (c.from + VWPoint3D(1000, 0, 0)).AsWorldPt3()});
        // Counted after the run exists, so the one new object must be the loft.
        const size_t before = LayerObjects();
        MCObjectHandle loft = VWPathObj(run).CreateLoftSurface(
            SectionDimension(MEP::kRound, 90, 100), SectionDimension(MEP::kRectangular, 190, 200, 70, 80),
            c.rotation, c.endPoint);
        ASSERT_NE(loft, nullptr);
        EXPECT_EQ(sdk().GetObjectType(loft), ObjectKinds::LoftSurface);
        EXPECT_EQ(LayerObjects(), before + 1) << "profiles and group are gone";
        EXPECT_TRUE(loft->loft.ruled);
        EXPECT_TRUE(loft->loft.capped);
        EXPECT_FALSE(loft->loft.solid);
        ASSERT_EQ(loft->loft.sections.size(), 2u);
        // The largest distance from the path gives the radius. It must be 50, half the outer size
        // of 100; the inner size of 90 would give 45.
        double startRadius = 0;
        for (const WorldPt3& p : loft->loft.sections[0].front().points) {
            EXPECT_NEAR(p.x, c.from.x, 1e-9);
            startRadius = std::max(startRadius, std::hypot(p.y - c.from.y, p.z - c.from.z));
        }
        EXPECT_NEAR(startRadius, 50, 1e-9);
        double halfY = 0, halfZ = 0;
        for (const WorldPt3& p : loft->loft.sections[1].front().points) {
            EXPECT_NEAR(p.x, c.endX, 1e-9);
            halfY = std::max(halfY, std::abs(p.y - c.from.y));
            halfZ = std::max(halfZ, std::abs(p.z - c.from.z));
        }
        EXPECT_NEAR(halfY, c.endHalfY, 1e-9);
        EXPECT_NEAR(halfZ, c.endHalfZ, 1e-9);
    }
    // One vertex gives the path no direction to set the profiles square to, so no loft is made.
    EXPECT_EQ(VWPathObj(Run3D({{0, 0, 0}}))
                  .CreateLoftSurface(SectionDimension(MEP::kRound, 90, 100),
                                     SectionDimension(MEP::kRound, 90, 100), 0, {}),
              nullptr);
}

// --- Labels ---

class VWPathObjLabelTest : public VWPathObjTest {
protected:
    void SetUp() override {
        VWPathObjTest::SetUp();
        // Only the second control point has parameters, under names with the number padded to two
        // digits. TextH and TextV hold the alignments that the label methods look up by parameter
        // name.
        app.Doc().DefineParametricType({"QV_Labelled",
                                        "Labelled",
                                        {{"ControlPoint02X", 7, "120", {}, {}, "X"},
                                         {"ControlPoint02Y", 7, "-30", {}, {}, "Y"},
                                         {"TextH", 1, "3", {}, {}, "H"},
                                         {"TextV", 1, "4", {}, {}, "V"}}});
        labelled = app.Doc().CreateParametric("QV_Labelled");
        labels = sdk().AddClass("Labels");
    }
    MCObjectHandle labelled = nullptr;
    InternalIndex labels = 0;
};

TEST_F(VWPathObjLabelTest, ControlPointAndVertexLabelsAreAlignedAndClassed) {
    VWPathObj wrapper(labelled);
    // Number 2 leads to ControlPoint02X and ControlPoint02Y, whose values 120 and -30 become the
    // position. The last two arguments are names of parameters, not alignments: their values 3 and
    // 4 end up on the text.
    MCObjectHandle onCP = wrapper.AddLabelOnCP(2, "cp", "Labels", "TextH", "TextV");
    ASSERT_NE(onCP, nullptr);
    EXPECT_EQ(onCP->text, "cp");
    EXPECT_EQ(onCP->points, (std::vector<WorldPt3>{{120, -30, 0}}));
    EXPECT_EQ(onCP->classIndex, labels);
    EXPECT_EQ(onCP->textJustification, 3);
    EXPECT_EQ(onCP->textVerticalAlignment, 4);
    EXPECT_EQ(wrapper.AddLabelOnCP(1, "cp", "Labels", "TextH", "TextV"), nullptr) << "no such control point";

    const VWPolygon3D polygon({{0, 0, 0}, {40, 50, 60}});
    // Names that are not found do not stop the label: the unknown class leaves class index 0, and
    // each alignment is handled by itself, so TextV still applies. The height 60 of the vertex is
    // dropped, since labels lie in the plan.
    MCObjectHandle onV = wrapper.AddLabelOnV(polygon, 1, "v", "No Such Class", "Missing", "TextV");
    ASSERT_NE(onV, nullptr);
    EXPECT_EQ(onV->points, (std::vector<WorldPt3>{{40, 50, 0}}));
    EXPECT_EQ(onV->classIndex, 0);
    EXPECT_EQ(onV->textJustification, 1) << "a missing parameter leaves the alignment";
    EXPECT_EQ(onV->textVerticalAlignment, 4);
    // Vertex indices start at 0, so 2 is just past the end of this polygon and gives no label.
    EXPECT_EQ(wrapper.AddLabelOnV(polygon, 2, "v", "Labels", "TextH", "TextV"), nullptr);
}

TEST_F(VWPathObjLabelTest, AMiddleLabelSitsOnTheHalfWaySegmentAndReadsFromTheLeft) {
    struct Case {
        const char* what;
        std::vector<VWPoint3D> polygon;
        WorldPt3 at;
        double degrees;
    };
    // The label sits in the middle of the segment that contains half the length, not at the
    // half-way point itself: of 100 + 50 the half is 75, yet the label stands at 50. Angles that
    // would put the text upside down are turned by 180 degrees, so 150 becomes -30, and straight
    // down becomes 90. Length is measured in plan, so the purely vertical path has none and its
    // label stays at the origin, unturned.
    const Case cases[] = {
        {"half way in the first segment", {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}}, {50, 0, 0}, 0},
        {"half way in the second segment", {{0, 0, 0}, {0, -40, 9}, {100, -40, 0}}, {50, -40, 0}, 0},
        {"running left", {{100, 0, 0}, {0, 0, 0}}, {50, 0, 0}, 0},
        {"running down", {{0, 0, 0}, {0, -100, 0}}, {0, -50, 0}, 90},
        {"falling to the right", {{0, 0, 0}, {std::sqrt(3.0), -1, 0}}, {std::sqrt(3.0) / 2, -0.5, 0}, -30},
        {"rising to the left", {{0, 0, 0}, {-std::sqrt(3.0), 1, 0}}, {-std::sqrt(3.0) / 2, 0.5, 0}, -30},
        {"no length", {{5, 5, 0}, {5, 5, 10}}, {0, 0, 0}, 0},
    };
    VWPathObj wrapper(labelled);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MCObjectHandle label =
            wrapper.AddLabelOnPolyMid(VWPolygon3D(c.polygon), "mid", "Labels", "TextH", "TextV", true);
        ASSERT_NE(label, nullptr);
        ASSERT_EQ(label->points.size(), 1u);
        EXPECT_TRUE(VWPoint3D(label->points[0]).Equal(c.at, 1e-9));
        const double radians = VWFC::Math::MathUtils::Deg2Rad(c.degrees);
        EXPECT_NEAR(label->matrix.v[0][0], std::cos(radians), 1e-9);
        EXPECT_NEAR(label->matrix.v[0][1], std::sin(radians), 1e-9);
        // A rotation alone would swing the label around the drawing origin. The matrix must also
        // carry the offset that keeps the label's own point in place.
        EXPECT_TRUE(VWFC::Math::VWTransformMatrix(label->matrix).PointTransform(c.at).Equal(c.at, 1e-9))
            << "turned about its origin";
    }
    // With the last argument false the matrix stays the identity, even on a segment that would
    // otherwise turn the text by 90 degrees.
    MCObjectHandle straight = wrapper.AddLabelOnPolyMid(VWPolygon3D({{0, 0, 0}, {0, -100, 0}}), "mid",
                                                        "Labels", "TextH", "TextV", false);
    EXPECT_EQ(straight->matrix, TransformMatrix{});
}

} // namespace
