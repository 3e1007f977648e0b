// Hollow bodies without the exact boolean: a flat region of outlines and holes is triangulated from its own
// corners, covering it once; a straight pipe or duct of sheet is built as one closed mesh whose volume is
// the section's area times its length; and what a wall, a slab or a box shares with such a body, cut plane
// by plane, is the body the exact boolean finds (its volume and its box), closed, so that the exact boolean
// takes it in turn. Whatever these ways cannot take for certain is refused, for the exact boolean to do.

#include "standin/solids/SolidFixture.h"

#include "standin/geometry/ConvexMeshes.h"
#include "standin/geometry/HolePolygons.h"
#include "standin/geometry/HollowTubes.h"
#include "standin/geometry/PlaneClip.h"
#include "standin/geometry/PointLines.h"
#include "standin/geometry/SolidMeshes.h"
#include "standin/solids/ObjectBodies.h"

#include <algorithm>
#include <functional>
#include <map>
#include <numbers>

// Named, as the test files compiled in one batch share their unnamed namespace.
namespace HollowCrossing {

using Standin::TriangleMesh;
using Standin::HolePolygons::Loop;
using Standin::HollowTubes::Ring;
using Triangles = std::vector<std::array<uint32_t, 3>>;

// Degrees to radians, as the standard functions take them: 45 * kDegree is about 0.785.
constexpr double kDegree = std::numbers::pi / 180;

// The corners of a regular polygon of the sides about the centre, counter-clockwise from angle 0 (or
// clockwise).
std::vector<WorldPt> Regular(const WorldPt& centre, double radius, int sides, bool clockwise = false) {
    // Both directions start from the corner at angle 0. With 4 sides the second corner lies at 90
    // degrees, or at -90 when clockwise. The corners lie on the circle, so the area is a little
    // below the circle's, and expected volumes have to be taken from the polygon.
    std::vector<WorldPt> corners;
    for (int k = 0; k < sides; ++k) {
        const double angle = (clockwise ? -k : k) * 2 * std::numbers::pi / sides;
        corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return corners;
}

// The direction holds only if lower is below upper in both coordinates; with one of them exchanged
// the loop would run the other way and a hole would pass for an outline.
std::vector<WorldPt> Rectangle(const WorldPt& lower, const WorldPt& upper, bool clockwise = false) {
    if (clockwise)
        return {lower, {lower.x, upper.y}, upper, {upper.x, lower.y}};
    return {lower, {upper.x, lower.y}, upper, {lower.x, upper.y}};
}

// Each corner followed by the midpoint of the edge after it: a loop as a plane cuts a tube of two
// triangles a side.
std::vector<WorldPt> Halved(const std::vector<WorldPt>& loop) {
    std::vector<WorldPt> halved;
    for (size_t k = 0; k < loop.size(); ++k) {
        // The remainder closes the loop: after the last corner comes the midpoint towards the
        // first. The added corners lie on straight sides, so they leave the area as it is but give
        // the triangulation corners with no bend. A loop of 64 corners becomes one of 128.
        const WorldPt& next = loop[(k + 1) % loop.size()];
        halved.push_back(loop[k]);
        halved.push_back({(loop[k].x + next.x) / 2, (loop[k].y + next.y) / 2});
    }
    return halved;
}

// The shoelace sum without the halving. It is positive for a counter-clockwise loop and negative
// for a clockwise one, so adding up the loops of a region takes its holes off by itself. A square
// of side 10 gives 200.
double DoubleArea(const std::vector<WorldPt>& loop) {
    double area = 0;
    for (size_t k = 0; k < loop.size(); ++k)
        area += loop[k].x * loop[(k + 1) % loop.size()].y - loop[(k + 1) % loop.size()].x * loop[k].y;
    return area;
}

// A square with a spike of the width at its foot standing up from the middle of its top.
std::vector<WorldPt> Spiked(double width) {
    // The spike goes up from (5 + width, 10) to its tip at (5, 15) and comes straight down to (5,
    // 10), so its two long sides are nowhere further apart than the width. That makes the width
    // the measure to hold against the triangulation's tolerance.
    return {{0, 0}, {10, 0}, {10, 10}, {5 + width, 10}, {5, 15}, {5, 10}, {0, 10}};
}

// The direction of a loop says what it is: counter-clockwise an outline, clockwise a hole. This is
// why an outline inside an outline, or a hole inside a hole, is a case to refuse and not one to
// put right.
struct RegionCase {
    const char* what;
    std::vector<std::vector<WorldPt>> loops;
    bool triangulated;
};

TEST(HolePolygonsTest, ARegionIsCoveredOnceByTrianglesOfItsOwnCornersOrRefused) {
    // The refused cases are those where inside and outside cannot be told apart for certain: loops
    // that touch, cross, fold back or are nested out of turn. The three spikes stand on both sides
    // of the tolerance of 1e-9 passed below: 3e-9 and 1.5e-9 are taken, 0.5e-9 is not.
    const RegionCase cases[] = {
        {"a square", {Rectangle({0, 0}, {10, 10})}, true},
        {"a square less a square", {Rectangle({0, 0}, {10, 10}), Rectangle({3, 3}, {6, 7}, true)}, true},
        {"a DN50 pipe's section, its hole off the centre",
         {Regular({0, 0}, 30.15, 64), Regular({0.5, -0.3}, 27.3, 64, true)},
         true},
        {"a ring as a plane cuts a pipe, a corner halfway along each side",
         {Halved(Regular({0, 0}, 30.15, 64)), Halved(Regular({0, 0}, 27.3, 64, true))},
         true},
        {"an L", {{{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}}}, true},
        {"an L less a square in one arm",
         {{{0, 0}, {10, 0}, {10, 2}, {2, 2}, {2, 10}, {0, 10}}, Rectangle({0.5, 6}, {1.5, 8}, true)},
         true},
        {"a square less a square near one side",
         {Rectangle({0, 0}, {10, 10}), Rectangle({8, 1}, {9.5, 9}, true)},
         true},
        {"a comb",
         {{{0, 0}, {9, 0}, {9, 5}, {8, 5}, {8, 1}, {5, 1}, {5, 5}, {4, 5}, {4, 1}, {1, 1}, {1, 5}, {0, 5}}},
         true},
        {"a square less two squares side by side",
         {Rectangle({0, 0}, {20, 10}), Rectangle({2, 2}, {8, 8}, true), Rectangle({12, 2}, {18, 8}, true)},
         true},
        {"a square less a square holding an island",
         {Rectangle({0, 0}, {20, 20}), Rectangle({2, 2}, {18, 18}, true), Rectangle({8, 8}, {12, 12})},
         true},
        {"a hole whose corner touches its outline",
         {Rectangle({0, 0}, {10, 10}), {{5, 0}, {3, 3}, {7, 3}}},
         false},
        {"a hole crossing its outline",
         {Rectangle({0, 0}, {10, 10}), Rectangle({5, 5}, {15, 8}, true)},
         false},
        {"a hole outside any outline",
         {Rectangle({0, 0}, {10, 10}), Rectangle({15, 0}, {18, 3}, true)},
         false},
        {"a hole inside a hole",
         {Rectangle({0, 0}, {20, 20}), Rectangle({2, 2}, {18, 18}, true), Rectangle({8, 8}, {12, 12}, true)},
         false},
        {"an outline inside an outline", {Rectangle({0, 0}, {10, 10}), Rectangle({3, 3}, {6, 6})}, false},
        {"a bow tie", {{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, false},
        {"a loop folding back on itself", {{{0, 0}, {10, 0}, {5, 0}, {5, 5}}}, false},
        {"a spike three times the tolerance wide", {Spiked(3e-9)}, true},
        {"a spike one and a half times the tolerance wide", {Spiked(1.5e-9)}, true},
        {"a spike half the tolerance wide", {Spiked(0.5e-9)}, false},
        {"two corners", {{{0, 0}, {10, 0}}}, false},
    };
    for (const RegionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // One list of corners serves all loops of the region, and the loops hold indexes into it.
        // The triangles come back with the same indexes, which lets the edges be matched exactly
        // instead of by comparing coordinates.
        std::vector<WorldPt> points;
        std::vector<Loop> loops;
        double area = 0;
        for (const std::vector<WorldPt>& corners : c.loops) {
            Loop& loop = loops.emplace_back();
            for (const WorldPt& corner : corners) {
                // The index is taken before the corner is added, so it is the place the corner is
                // about to get.
                loop.push_back(uint32_t(points.size()));
                points.push_back(corner);
            }
            // Doubled, and signed by direction: the square less the 3 × 4 hole gives 200 - 24 =
            // 176, twice the 88 it covers.
            area += DoubleArea(corners);
        }
        const std::optional<Triangles> triangles = Standin::HolePolygons::Triangulated(points, loops, 1e-9);
        ASSERT_EQ(triangles.has_value(), c.triangulated);
        if (!triangles)
            continue;
        // Every edge of a loop is run once, the same way, by a triangle; every other edge once each way.
        std::map<std::pair<uint32_t, uint32_t>, int> edges;
        // Doubled like the area above, so the two compare without halving either.
        double covered = 0;
        for (const auto& t : *triangles) {
            const std::vector<WorldPt> corners{points[t[0]], points[t[1]], points[t[2]]};
            EXPECT_GT(DoubleArea(corners), 0) << "counter-clockwise, with area";
            covered += DoubleArea(corners);
            for (size_t k = 0; k < 3; ++k)
                ++edges[{t[k], t[(k + 1) % 3]}];
        }
        EXPECT_NEAR(covered, area, 1e-9 * area);
        for (const Loop& loop : loops)
            for (size_t k = 0; k < loop.size(); ++k) {
                const std::pair edge{loop[k], loop[(k + 1) % loop.size()]};
                // Looking up an edge that no triangle runs adds it with the count 0, which fails
                // the check. Holes need no special treatment: run clockwise, they too have the
                // region on their left, as a counter-clockwise triangle has its inside.
                EXPECT_EQ(edges[edge], 1);
                // Taken out once checked, so that what is left in the map is the edges inside the
                // region. A square in two triangles has six directed edges: four go here, and the
                // diagonal stays, once each way.
                edges.erase(edge);
            }
        for (const auto& [edge, count] : edges) {
            // A count of 1 together with the reverse edge means exactly one triangle on either
            // side. With the equal area above, this rules out both gaps and overlaps that would
            // cancel each other out in the sum.
            EXPECT_EQ(count, 1);
            EXPECT_TRUE(edges.contains({edge.second, edge.first})) << "an edge inside runs both ways";
        }
    }
}

// A box between the corners, or the plan rectangle turned about z by the angle and lifted between them.
TriangleMesh BoxMesh(const WorldPt3& lower, const WorldPt3& upper, double turn = 0) {
    // The turn is about the origin and not about the middle of the box, so a box away from the
    // origin also changes its place.
    const double c = std::cos(turn), s = std::sin(turn);
    const auto ring = [&](double z) {
        std::vector<WorldPt3> corners;
        for (const WorldPt& p : Rectangle({lower.x, lower.y}, {upper.x, upper.y}))
            corners.push_back({p.x * c - p.y * s, p.x * s + p.y * c, z});
        return corners;
    };
    // value() throws when the prism is refused, so a badly given box ends the test instead of
    // feeding it an empty body.
    return Standin::ConvexMeshes::Prism(ring(lower.z), ring(upper.z)).value();
}

// A frame across an axis: two unit directions square to it and to each other.
std::pair<WorldPt3, WorldPt3> Across(const WorldPt3& axis) {
    // The helper direction must not run along the axis, or the cross product vanishes and its
    // length cannot be divided by. It is z unless the axis is within about 26 degrees of the
    // vertical (a cosine of 0.9 or more), and x then. The axis itself must have a length.
    const WorldPt3 other =
        std::abs(axis.z) < 0.9 * std::hypot(axis.x, axis.y, axis.z) ? WorldPt3{0, 0, 1} : WorldPt3{1, 0, 0};
    WorldPt3 u = Standin::Cross(axis, other);
    const double lu = std::hypot(u.x, u.y, u.z);
    u = {u.x / lu, u.y / lu, u.z / lu};
    // Axis cross u completes the frame so that u cross v points along the axis. For an axis along
    // x, u is (0, -1, 0) and v is (0, 0, -1). A loop that is counter-clockwise in the drawing is
    // thus counter-clockwise seen from the far end looking back.
    WorldPt3 v = Standin::Cross(axis, u);
    const double lv = std::hypot(v.x, v.y, v.z);
    return {u, {v.x / lv, v.y / lv, v.z / lv}};
}

// The section's loop stood across the axis at the point.
Ring Placed(const std::vector<WorldPt>& loop, const WorldPt3& at, const WorldPt3& axis) {
    // The frame depends on the axis alone, so rings placed with the same axis at different points
    // are parallel and corner k of one lies straight across from corner k of the other.
    const auto [u, v] = Across(axis);
    Ring ring;
    for (const WorldPt& p : loop)
        ring.push_back(
            {at.x + u.x * p.x + v.x * p.y, at.y + u.y * p.x + v.y * p.y, at.z + u.z * p.x + v.z * p.y});
    return ring;
}

// A straight hollow tube of the section from one point to another.
std::optional<TriangleMesh> Hollow(const std::vector<WorldPt>& outline,
                                   const std::vector<std::vector<WorldPt>>& holes, const WorldPt3& from,
                                   const WorldPt3& to) {
    // Both ends use this one axis, which keeps the section from twisting on its way. It need not
    // have unit length, since the frame is normalised.
    const WorldPt3 axis = Standin::Minus(to, from);
    // One entry for a hole, holding its ring at the start and its ring at the end, in the same
    // order as the outline's two rings.
    std::vector<std::vector<Ring>> holeRings;
    for (const std::vector<WorldPt>& hole : holes)
        holeRings.push_back({Placed(hole, from, axis), Placed(hole, to, axis)});
    return Standin::HollowTubes::Tube({Placed(outline, from, axis), Placed(outline, to, axis)}, holeRings);
}

// Radii of 30.15 and 27.25, which leave a steel wall of 2.9.
constexpr double kPipeOuter = 60.3 / 2, kPipeInner = 54.5 / 2; // DN50 steel tube

// The hole is run the same way round as the outline; the tube builder does not need it reversed,
// as the case with mixed directions below shows.
TriangleMesh Pipe(const WorldPt3& from, const WorldPt3& to) {
    return Hollow(Regular({0, 0}, kPipeOuter, 64), {Regular({0, 0}, kPipeInner, 64)}, from, to).value();
}

// A 400 × 200 duct of 1 mm sheet.
TriangleMesh Duct(const WorldPt3& from, const WorldPt3& to) {
    // The hole is 1 smaller on every side, so the section is 400 × 200 - 398 × 198 = 1196, a thin
    // body for its size.
    return Hollow(Rectangle({-200, -100}, {200, 100}), {Rectangle({-199, -99}, {199, 99})}, from, to).value();
}

// The body is made by a function so that a case can also stand for a refusal, which comes back as
// an empty optional.
struct HollowTubeCase {
    const char* what;
    std::function<std::optional<TriangleMesh>()> make;
    double area; // of the section; 0 where the tube is refused
    double length;
};

TEST(HollowTubesTest, AStraightHollowTubeIsOneClosedBodyOfItsSectionOrRefused) {
    // The area between the two 64-sided polygons, about 522.1. The circles would give about 522.9,
    // a difference far beyond the relative 1e-9 that the volumes are held to.
    const double pipeArea =
        (DoubleArea(Regular({0, 0}, kPipeOuter, 64)) - DoubleArea(Regular({0, 0}, kPipeInner, 64))) / 2;
    const HollowTubeCase cases[] = {
        {"a DN50 pipe along x",
         [] {
             return Pipe({0, 0, 0}, {3000, 0, 0});
         },
         pipeArea, 3000},
        {"a DN50 riser going down",
         [] {
             // A vertical axis takes the other helper direction in Across, and going down it also
             // checks that the tube faces outwards whichever way it is run.
             return Pipe({500, 500, 3000}, {500, 500, 0});
         },
         pipeArea, 3000},
        {"a 400 × 200 duct of sheet sloped and turned",
         [] {
             // Neither level nor along an axis, so rounding enters all three coordinates of the
             // corners. The length is the root of 2000000, about 1414.2.
             return Duct({0, 0, 0}, {600, 800, 1000});
         },
         400 * 200 - 398 * 198, std::hypot(600, 800, 1000)},
        {"a section run clockwise with two holes, one of them counter-clockwise",
         [] {
             // The outline and the first hole run against the usual directions, and the second
             // hole runs the other way from the first. The two holes are equal, so the doubled
             // area of one is what both take off the 5000.
             return Hollow(Rectangle({0, 0}, {100, 50}, true),
                           {Regular({25, 25}, 10, 8), Regular({75, 25}, 10, 8, true)}, {0, 0, 0},
                           {0, 300, 700});
         },
         5000 - DoubleArea(Regular({0, 0}, 10, 8)), std::hypot(300, 700)},
        {"a hole touching its outline",
         [] {
             // The hole starts at x = 0, on the outline's own side, so the wall there would have
             // no thickness.
             return Hollow(Rectangle({0, 0}, {100, 50}), {Rectangle({0, 10}, {20, 20})}, {0, 0, 0},
                           {0, 0, 700});
         },
         0, 0},
        {"a hole outside its outline",
         [] {
             return Hollow(Rectangle({0, 0}, {100, 50}), {Rectangle({200, 10}, {220, 20})}, {0, 0, 0},
                           {0, 0, 700});
         },
         0, 0},
        {"an end that is not flat",
         [] {
             std::vector<Ring> outline{Placed(Rectangle({0, 0}, {100, 50}), {0, 0, 0}, {0, 0, 1}),
                                       Placed(Rectangle({0, 0}, {100, 50}), {0, 0, 700}, {0, 0, 1})};
             // Lifts one of the four corners by 5, so the end no longer lies in one plane and
             // cannot be closed by a flat region.
             outline.back()[2].z += 5;
             return Standin::HollowTubes::Tube(
                 outline, {{Placed(Rectangle({10, 10}, {20, 20}), {0, 0, 0}, {0, 0, 1}),
                            Placed(Rectangle({10, 10}, {20, 20}), {0, 0, 700}, {0, 0, 1})}});
         },
         0, 0},
        {"a hole that crosses the outline at the last end",
         [] {
             // At the start the hole lies inside the outline, but at the far end it reaches x =
             // 110 where the outline stops at 100. Checking the first end alone would let this
             // through.
             const std::vector<WorldPt> outline = Rectangle({0, 0}, {100, 50});
             return Standin::HollowTubes::Tube(
                 {Placed(outline, {0, 0, 0}, {0, 0, 1}), Placed(outline, {0, 0, 700}, {0, 0, 1})},
                 {{Placed(Rectangle({10, 10}, {20, 20}), {0, 0, 0}, {0, 0, 1}),
                   Placed(Rectangle({90, 10}, {110, 20}), {0, 0, 700}, {0, 0, 1})}});
         },
         0, 0},
        {"a hole of one ring",
         [] {
             // The outline has two rings and the hole one, so there is no second ring to join its
             // sides to.
             return Standin::HollowTubes::Tube(
                 {Placed(Rectangle({0, 0}, {100, 50}), {0, 0, 0}, {0, 0, 1}),
                  Placed(Rectangle({0, 0}, {100, 50}), {0, 0, 700}, {0, 0, 1})},
                 {{Placed(Rectangle({10, 10}, {20, 20}), {0, 0, 0}, {0, 0, 1})}});
         },
         0, 0},
    };
    // A box far larger than any tube here: sharing a body with it must give the same body back,
    // which turns the exact boolean into a check that the mesh is closed.
    const TriangleMesh around = BoxMesh({-1e6, -1e6, -1e6}, {1e6, 1e6, 1e6});
    for (const HollowTubeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<TriangleMesh> tube = c.make();
        // The area 0 marks the refused cases; their length is not used.
        ASSERT_EQ(tube.has_value(), c.area > 0);
        if (!tube)
            continue;
        const double volume = c.area * c.length;
        // The tolerance is relative to the volume. A positive volume of the right size also shows
        // that the triangles face outwards, as a mesh turned inside out would give it negative.
        EXPECT_NEAR(Standin::VolumeOf(*tube), volume, 1e-9 * volume);
        const std::optional<TriangleMesh> again = Standin::SolidMeshes::Intersection(*tube, around);
        ASSERT_TRUE(again.has_value()) << "the exact boolean takes it: closed, and not through itself";
        EXPECT_NEAR(Standin::VolumeOf(*again), volume, 1e-9 * volume);
    }
}

struct ClipCase {
    const char* what;
    std::function<std::pair<TriangleMesh, TriangleMesh>()> make; // a convex body and a hollow one
};

// 4000 long, 200 thick about y = 0 and 3000 high. A pipe along y therefore crosses it between -100
// and 100.
TriangleMesh Wall() {
    return BoxMesh({0, -100, 0}, {4000, 100, 3000});
}

// Its underside is at 3000 and its top at 3300, so risers are given heights on both sides of
// these.
TriangleMesh Slab() {
    return BoxMesh({0, 0, 3000}, {4000, 3000, 3300});
}

// The exact boolean supplies the expected body, so the cases need no volumes of their own. They go
// through the ways a body can meet a convex one: right through, ending inside, ending on a face,
// wholly inside, touching and apart.
TEST(PlaneClipTest, CuttingByPlanesSharesWhatTheExactBooleanShares) {
    const double c45 = std::cos(45 * kDegree);
    const ClipCase cases[] = {
        {"a DN50 pipe square through a wall",
         [] {
             // The pipe sticks out on both sides, so the shared part is 200 of its length, with
             // both ends made by the cut.
             return std::pair(Wall(), Pipe({1000, -1500, 1500}, {1000, 1500, 1500}));
         }},
        {"a DN50 pipe at 30 degrees through a wall turned by 17 degrees",
         [] {
             // 47 degrees is the wall's 17 plus the 30 between wall and pipe. The pipe's middle
             // lies 2000 along the turned wall's centre line. It needs 200 / sin 30 = 400 to cross
             // the wall at its axis, and 800 to either side leaves both ends well outside.
             const WorldPt3 along{800 * std::cos(47 * kDegree), 800 * std::sin(47 * kDegree), 0};
             return std::pair(BoxMesh({0, -100, 0}, {4000, 100, 3000}, 17 * kDegree),
                              Pipe({2000 * std::cos(17 * kDegree) - along.x,
                                    2000 * std::sin(17 * kDegree) - along.y, 1500},
                                   {2000 * std::cos(17 * kDegree) + along.x,
                                    2000 * std::sin(17 * kDegree) + along.y, 1500}));
         }},
        {"a DN50 pipe through a wall 133.5 m from the origin",
         [] {
             // The rings are set up by hand in the plane of x and z, so the second coordinate of
             // the polygon becomes the height. Far from the origin the same section is held with
             // fewer digits after the point, which is what this case puts to the test.
             const auto ring = [](double radius, double y) {
                 Ring ring;
                 for (const WorldPt& p : Regular({133500, 2500}, radius, 64))
                     ring.push_back({p.x, y, p.y});
                 return ring;
             };
             return std::pair(
                 BoxMesh({0, -100, 0}, {500000, 100, 3000}),
                 *Standin::HollowTubes::Tube({ring(kPipeOuter, -1500), ring(kPipeOuter, 1500)},
                                             {{ring(kPipeInner, -1500), ring(kPipeInner, 1500)}}));
         }},
        {"a DN50 riser through a slab",
         [] {
             // The pipe runs upright through the slab, 1350 beyond it below and above, so the
             // cutting planes are level.
             return std::pair(Slab(), Pipe({2000, 1500, 1650}, {2000, 1500, 4650}));
         }},
        {"a riser sloped by 30 degrees through a slab",
         [] {
             // 866 and 500 are 1000 times the cosine and sine of 30 degrees, so the pipe climbs 30
             // degrees from the level. At that slope it takes 600 of its length to get through the
             // slab's 300, and the cut ends are ellipses.
             return std::pair(Slab(), Pipe({2000 - 866, 1500, 2650}, {2000 + 866, 1500, 3650}));
         }},
        {"a pipe ending inside a wall",
         [] {
             // The pipe stops at y = 30, so 130 of its length is shared. One end of the result
             // comes from the cut and the other is the pipe's own end, kept as it was.
             return std::pair(Wall(), Pipe({1000, -1500, 1500}, {1000, 30, 1500}));
         }},
        // The tolerance here is a hundred-billionth of the wall's length, 4e-8: an end within it of a face
        // counts as on the face.
        {"a pipe ending a quarter of the tolerance beyond a wall's face",
         [] {
             // 1e-8 is a quarter of 4e-8, so the end ring is taken to lie in the face although its
             // corners are beyond it.
             return std::pair(Wall(), Pipe({1000, -1500, 1500}, {1000, 100 + 1e-8, 1500}));
         }},
        {"a pipe ending three quarters of the tolerance beyond a wall's face",
         [] {
             // Still within the tolerance, but close to its limit, where a measure that is
             // slightly off would put corners of the same ring on different sides.
             return std::pair(Wall(), Pipe({1000, -1500, 1500}, {1000, 100 + 3e-8, 1500}));
         }},
        {"a pipe at 45 degrees whose end crosses the wall's face",
         [&] {
             // The centre of the end lies in the face y = 100 and the end itself is tilted by 45
             // degrees, so half of it is inside the wall and half outside. The face has to cut
             // through the flat end and the sides at once.
             return std::pair(Wall(), Pipe({1000, 100 - 1000 * c45, 1500 - 1000 * c45}, {1000, 100, 1500}));
         }},
        {"a 400 × 200 duct of sheet through a box's corner",
         [] {
             // The section covers y from 700 to 1100 and z from 850 to 1050, so it overhangs two
             // faces of the box, by 100 and by 50. The box's edge runs through the hollow, and the
             // cut section is no longer a closed ring but an open strip of sheet.
             return std::pair(BoxMesh({0, 0, 0}, {1000, 1000, 1000}),
                              Duct({-500, 900, 950}, {1500, 900, 950}));
         }},
        {"a pipe along a wall's face, its axis in the face",
         [] {
             // Half the section is in the wall. Two of the 64 corners of either loop lie in the
             // face but for rounding, so the cutting plane passes along edges of the pipe instead
             // of between them.
             return std::pair(Wall(), Pipe({500, 100, 1500}, {3500, 100, 1500}));
         }},
        {"a pipe inside a box",
         [] {
             // No plane cuts the pipe, so the result has to be the whole pipe with its own ends.
             return std::pair(Wall(), Pipe({1000, -50, 1500}, {3000, 50, 1600}));
         }},
        {"a box in a pipe's hole",
         [] {
             // The box is 10 across and the hole has a radius of 27.25, so they share nothing
             // although the box is well inside the pipe's outer shape. The expected answer is an
             // empty mesh.
             return std::pair(BoxMesh({1000, -5, 1495}, {1010, 5, 1505}),
                              Pipe({0, 0, 1500}, {3000, 0, 1500}));
         }},
        {"a pipe touching a wall's face",
         [] {
             // The pipe starts at y = 100, exactly on the face. A shared surface without volume
             // must come out as empty and not as a flat body.
             return std::pair(Wall(), Pipe({1000, 100, 1500}, {1000, 600, 1500}));
         }},
        {"a pipe apart from a wall",
         [] {
             return std::pair(Wall(), Pipe({1000, 300, 1500}, {1000, 800, 1500}));
         }},
        // A body that is not convex: each end is two triangles fanned from the notch, and the wall's end cuts
        // a corner off the end inside it.
        {"a chevron ending in a wall, its ends fanned from its notch",
         [] {
             // The notch is put first because the ends are fanned from the first corner, and from
             // the notch both triangles stay inside the shape. The wall begins at x = 950, which
             // cuts off the corner at 900, and the end at y = -50 lies inside the wall.
             const std::vector<WorldPt> chevron{{1000, 1500}, {900, 1600}, {1000, 1400}, {1100, 1600}};
             Ring bottom, top;
             for (const WorldPt& p : chevron) {
                 bottom.push_back({p.x, -50, p.y});
                 top.push_back({p.x, 1500, p.y});
             }
             // The triangles expect the bottom corners as 0 to 3 and the top ones as 4 to 7, so
             // the top ring is appended after the bottom one.
             TriangleMesh body{bottom, Standin::ConvexMeshes::PrismTriangles(uint32_t(chevron.size()))};
             body.points.insert(body.points.end(), top.begin(), top.end());
             // A negative volume means the triangles face inwards; exchanging two corners of every
             // triangle turns them all round. Without this the body would break the rule that a
             // closed mesh faces outwards.
             if (Standin::VolumeOf(body) < 0)
                 for (std::array<uint32_t, 3>& triangle : body.triangles)
                     std::swap(triangle[1], triangle[2]);
             return std::pair(BoxMesh({950, -100, 0}, {4000, 100, 3000}), body);
         }},
    };
    const TriangleMesh around = BoxMesh({-1e6, -1e6, -1e6}, {1e6, 1e6, 1e6});
    for (const ClipCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [convex, hollow] = c.make();
        const std::optional<TriangleMesh> exact = Standin::SolidMeshes::Intersection(convex, hollow);
        ASSERT_TRUE(exact.has_value());
        // Both orders of the arguments are tried, since the cutting has to find out for itself
        // which of the two is the convex body.
        for (const auto& [x, y] : {std::pair{&convex, &hollow}, std::pair{&hollow, &convex}}) {
            const std::optional<TriangleMesh> cut = Standin::PlaneClip::Intersection(*x, *y);
            // An empty mesh and an empty optional are different answers: the first says that
            // nothing is shared, the second that the case is left to the exact boolean. All the
            // cases here must be answered.
            ASSERT_TRUE(cut.has_value());
            ASSERT_EQ(cut->IsEmpty(), exact->IsEmpty());
            // With no volume there is nothing to scale the tolerance by, and no box to compare.
            if (exact->IsEmpty())
                continue;
            const double volume = Standin::VolumeOf(*exact);
            EXPECT_NEAR(Standin::VolumeOf(*cut), volume, 1e-9 * volume);
            const WorldCube cube = Standin::CubeOf(*cut), expected = Standin::CubeOf(*exact);
            // The boxes are compared as well, because a volume can agree while the body lies in
            // the wrong place.
            for (const auto& [a, b] :
                 {std::pair{cube.lower, expected.lower}, std::pair{cube.upper, expected.upper}}) {
                EXPECT_NEAR(a.x, b.x, 1e-6);
                EXPECT_NEAR(a.y, b.y, 1e-6);
                EXPECT_NEAR(a.z, b.z, 1e-6);
            }
            const std::optional<TriangleMesh> again = Standin::SolidMeshes::Intersection(*cut, around);
            ASSERT_TRUE(again.has_value()) << "the exact boolean takes it: closed, and not through itself";
            EXPECT_NEAR(Standin::VolumeOf(*again), volume, 1e-9 * volume);
        }
    }
}

// The same shape of case as above, but with no claim that either body is convex, or even closed.
struct LeftToExactCase {
    const char* what;
    std::function<std::pair<TriangleMesh, TriangleMesh>()> make;
};

TEST(PlaneClipTest, ACutThatCannotBeClosedForCertainIsLeftToTheExactBoolean) {
    const LeftToExactCase cases[] = {
        {"an L whose step lies in a cutting plane",
         [] {
             // The first box ends at y = 1, the height of the L's step between x = 1 and x = 2.
             // Part of the L's surface then lies in the cutting plane itself, where it is not
             // clear to which side it belongs.
             return std::pair(
                 BoxMesh({-5, -5, -5}, {5, 1, 5}),
                 *Standin::SolidMeshes::Union(BoxMesh({0, 0, 0}, {2, 1, 1}), BoxMesh({0, 0, 0}, {1, 2, 1})));
         }},
        {"two boxes touching along an edge as one mesh, cut across the edge",
         [] {
             // The boxes meet in the upright edge at (1, 1), and the cut at z = 0.5 gives two
             // squares that touch in one corner. There the cut's outline could be joined up in
             // more than one way.
             return std::pair(BoxMesh({-5, -5, -5}, {5, 5, 0.5}),
                              Standin::Joined(BoxMesh({0, 0, 0}, {1, 1, 1}), BoxMesh({1, 1, 0}, {2, 2, 1})));
         }},
        {"two pipes, neither convex",
         [] {
             // Cutting plane by plane works only if one of the bodies is the space behind all its
             // own faces, which a pipe with its hole is not.
             return std::pair(Pipe({0, 0, 0}, {1000, 0, 0}), Pipe({500, -500, 0}, {500, 500, 0}));
         }},
        {"a pipe without one triangle",
         [] {
             // Leaves three edges with a triangle on one side only, so the loops in a cut might
             // not close.
             TriangleMesh pipe = Pipe({1000, -1500, 1500}, {1000, 1500, 1500});
             pipe.triangles.pop_back();
             return std::pair(Wall(), pipe);
         }},
        {"a pipe with one triangle twice",
         [] {
             // Three edges are now run twice in the same direction, so the surface no longer has
             // one triangle on either side of an edge.
             TriangleMesh pipe = Pipe({1000, -1500, 1500}, {1000, 1500, 1500});
             pipe.triangles.push_back(pipe.triangles.front());
             return std::pair(Wall(), pipe);
         }},
        {"a pipe with one triangle turned inwards",
         [] {
             TriangleMesh pipe = Pipe({1000, -1500, 1500}, {1000, 1500, 1500});
             // The turned triangle runs its three edges the same way as its neighbours do, which
             // leaves inside and outside at odds there.
             std::swap(pipe.triangles.front()[1], pipe.triangles.front()[2]);
             return std::pair(Wall(), pipe);
         }},
    };
    for (const LeftToExactCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [first, second] = c.make();
        EXPECT_FALSE(Standin::PlaneClip::Intersection(first, second).has_value());
    }
}

TEST(TriangleMeshTest, ThePlacedBoxOfAMeshIsTheBoxOfItsPlacedCopyToTheBit) {
    // 0.3 radians is no special angle, so the turned coordinates are rounded and a different order
    // of the sums could show in the last bits.
    const double c = std::cos(0.3), s = std::sin(0.3);
    struct Case {
        const char* what;
        TransformMatrix matrix;
    };
    // A matrix is three rows with the images of the axes, then the offset. In the mirrored case
    // the image of x is reversed, which makes the determinant -1; the placed copy has its
    // triangles turned round for that, and the box must not depend on it.
    const Case cases[] = {
        {"unmoved", {}},
        {"turned and moved", {{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}, {1e5 + 0.1, -2e4, 300}}},
        {"mirrored, its triangles turned round", {{{-c, -s, 0}, {-s, c, 0}, {0, 0, 1}}, {-7, 0.5, -1e6}}},
    };
    const TriangleMesh pipe = Pipe({0, 0, 0}, {3000, 1000, 500});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const WorldCube placed = Standin::PlacedCubeOf(k.matrix, pipe);
        const WorldCube copied = Standin::CubeOf(Standin::Placed(k.matrix, pipe));
        // Compared without a tolerance on purpose: both ways have to put the corners through the
        // same arithmetic, so that one box can stand in for the other in exact comparisons.
        EXPECT_EQ(placed.lower, copied.lower);
        EXPECT_EQ(placed.upper, copied.upper);
    }
    // No corners give an empty box and not one around the origin.
    EXPECT_TRUE(Standin::PlacedCubeOf({}, TriangleMesh{}).IsEmpty());
}

// Sweeps and extrusions of a DN50 pipe's section drawn in the host.
class HollowBodyTest : public SolidFixture {
protected:
    // The circle of the diameter as a polygon, with a hole of the second diameter when one is given.
    HostObject* Section(double diameter, double hole = 0) {
        // The oval is centred on the origin, so the section and its hole share a centre and the
        // wall is equally thick all round.
        const auto circle = [&](double d) {
            return sdk.ConvertToPolygon(sdk.CreateOval({-d / 2, -d / 2}, {d / 2, d / 2}));
        };
        HostObject* section = circle(diameter);
        // A diameter of 0 means no hole, which is how the full outline and the hole's own shape
        // are drawn for comparison.
        if (hole > 0)
            EXPECT_TRUE(sdk.AddHoleToPolyline(section, circle(hole)));
        return section;
    }

    // The section swept along the points, or extruded 3 m up when there are none.
    TriangleMesh BodyOf(HostObject* section, const std::vector<WorldPt3>& path) {
        HostObject* made = nullptr;
        if (path.empty()) {
            // The section is left in the hands of the extrusion here, while the sweep below
            // deletes its section itself. Either way the caller should not use the section again
            // after this call.
            made = sdk.CreateExtrude(section, 0, 3000);
        } else {
            HostObject* axis = sdk.Create3DPolygon();
            for (const WorldPt3& point : path)
                sdk.AddVertex(axis, point);
            HostObject* nurbs = sdk.ConvertToNurbs(axis, false);
            made = sdk.ExtrudeAlongPath(nurbs, section);
            // The path and the section go before the body is computed, so the sweep must not need
            // the originals any more.
            sdk.DeleteObject(nurbs);
            sdk.DeleteObject(section);
        }
        EXPECT_NE(made, nullptr);
        // A failure is reported by the expectations and then answered with an empty mesh, so a
        // null object is not dereferenced and the caller's checks still run.
        const std::optional<TriangleMesh> body = made ? Standin::ObjectBodies::Body(*made) : std::nullopt;
        EXPECT_TRUE(body.has_value());
        return body.value_or(TriangleMesh{});
    }
};

struct HollowBodyCase {
    const char* what;
    std::vector<WorldPt3> path; // none for an extrusion
};

TEST_F(HollowBodyTest, AHollowSectionsBodyIsTheOutlinesLessTheHoles) {
    const HollowBodyCase cases[] = {
        {"an extrusion", {}},
        {"a sweep along a sloped line", {{0, 0, 0}, {1000, 2000, 500}}},
        {"a sweep turning a corner, mitred there", {{0, 0, 0}, {2000, 0, 0}, {2000, 1500, 0}}},
    };
    for (const HollowBodyCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TriangleMesh hollow = BodyOf(Section(60.3, 54.5), c.path);
        // Sections are drawn anew for every body, since BodyOf uses up the one it is given.
        const TriangleMesh outline = BodyOf(Section(60.3), c.path), hole = BodyOf(Section(54.5), c.path);
        // The expected volume is that of two full bodies made in the same way, so it needs neither
        // the number of sides the host gives a circle nor a formula for the mitred corner.
        const double volume = Standin::VolumeOf(outline) - Standin::VolumeOf(hole);
        EXPECT_NEAR(Standin::VolumeOf(hollow), volume, 1e-6 * volume);
        // A hole lies inside the section and must not change the box; a hole taken for a body of
        // its own, or a wrongly mitred corner, could.
        ExpectCubeNear(Standin::CubeOf(hollow), Standin::CubeOf(outline));
    }
}

} // namespace HollowCrossing
