// Convex bodies cut plane by plane: what a wall, a slab or a box shares with a straight duct or pipe is the
// body the exact boolean finds (its volume and its box), closed, so that the exact boolean takes it as an
// operand in turn; bodies that touch or lie apart share nothing; a body that is not convex, not closed or
// turned inside out is left to the exact boolean. A straight extrusion of a convex outline is the prism
// of that outline, and any other outline is left to the exact faces.

#include "standin/solids/SolidFixture.h"

#include "standin/geometry/ConvexMeshes.h"
#include "standin/geometry/SolidMeshes.h"
#include "standin/solids/ObjectBodies.h"

#include <functional>
#include <numbers>

namespace {

using Standin::TriangleMesh;
namespace ConvexMeshes = Standin::ConvexMeshes;

// Checks the plane-by-plane meshes of ConvexMeshes against the exact results of SolidMeshes, which
// serve as the reference. Bodies come from objects drawn through the fixture, from damaged copies
// of a box, or from rings of corners laid out as prisms. An optional without a value means the
// body is left to the exact boolean, while an empty mesh is a full answer: nothing is shared.
// Results are compared by volume, to one part in 1e9, and by bounding box, and intersections are
// tried in both operand orders.
class ConvexCrossingTest : public SolidFixture {
protected:
    // A missing body is recorded as a failure but does not end the test, because a fatal assertion
    // cannot stand in a function that returns a value. The empty mesh lets the caller run on.
    TriangleMesh BodyOf(const HostObject* object) {
        const std::optional<TriangleMesh> body = Standin::ObjectBodies::Body(*object);
        EXPECT_TRUE(body.has_value());
        return body.value_or(TriangleMesh{});
    }
    TriangleMesh BoxBody(const WorldPt3& lower, const WorldPt3& upper) { return BodyOf(Box(lower, upper)); }
};

// The pair is drawn through a function, so its objects come into being only when the loop reaches
// the case, under that case's trace.
struct ConvexPairCase {
    const char* what;
    std::function<std::pair<HostObject*, HostObject*>()> draw;
};

TEST_F(ConvexCrossingTest, CuttingByPlanesSharesWhatTheExactBooleanShares) {
    const double degree = std::numbers::pi / 180;
    const ConvexPairCase cases[] = {
        {"a DN50 pipe square through a wall",
         [&] {
             // The wall is 200 thick about y = 0, so it reaches from y = -100 to 100. The pipe
             // runs from -500 to 500 and passes both faces at a right angle.
             return std::pair(
                 Wall({0, 0, 0}, {4000, 0, 0}, 200, 3000),
                 RoundDuct(SolidDuctMake::TwoPoints, {1000, -500, 1500}, {1000, 500, 1500}, 60.3));
         }},
        {"a pipe along a path at 30 degrees through a wall turned by 17 degrees",
         [&] {
             // The centre lies 2000 along the wall's 4000 axis, at half its height. The path runs
             // 800 to either side of it at 47 degrees, which is the wall's 17 plus 30.
             const WorldPt3 centre{2000 * std::cos(17 * degree), 2000 * std::sin(17 * degree), 1500};
             const WorldPt3 along{800 * std::cos(47 * degree), 800 * std::sin(47 * degree), 0};
             return std::pair(
                 Wall({0, 0, 0}, {4000 * std::cos(17 * degree), 4000 * std::sin(17 * degree), 0}, 200, 3000),
                 RoundDuct(SolidDuctMake::AlongPath, {centre.x - along.x, centre.y - along.y, 1500},
                           {centre.x + along.x, centre.y + along.y, 1500}, 250));
         }},
        {"a riser sloped by 30 degrees through a slab",
         [&] {
             // The axis moves 2 * 866 = 1732 in x and 1000 in z, a slope of 30 degrees. It crosses
             // the slab from well below z = 3000 to well above 3300, so both cuts are slanted.
             return std::pair(Box({0, 0, 3000}, {4000, 3000, 3300}),
                              RoundDuct(SolidDuctMake::TwoPoints, {2000 - 866, 1500, 2650},
                                        {2000 + 866, 1500, 3650}, 60.3));
         }},
        {"a pipe along a path sloped by 30 degrees through a slab",
         [&] {
             // The same axis as the riser before, made along a path instead of between two points.
             return std::pair(Box({0, 0, 3000}, {4000, 3000, 3300}),
                              RoundDuct(SolidDuctMake::AlongPath, {2000 - 866, 1500, 2650},
                                        {2000 + 866, 1500, 3650}, 60.3));
         }},
        {"a pipe ending inside a wall",
         [&] {
             // The end at y = 30 lies between the faces at -100 and 100, so the pipe's own end cap
             // bounds the shared body, which is 130 long.
             return std::pair(Wall({0, 0, 0}, {4000, 0, 0}, 200, 3000),
                              RoundDuct(SolidDuctMake::TwoPoints, {1000, -500, 1500}, {1000, 30, 1500}, 100));
         }},
        {"a box through a box, sharing two faces' planes",
         [&] {
             // The planes y = 0 and y = 100 belong to both boxes. The shared body is 50 by 100 by
             // 40, with x from 50 to 100 and z from 0 to 40.
             return std::pair(Box({0, 0, 0}, {100, 100, 100}), Box({50, 0, -10}, {300, 100, 40}));
         }},
        {"a box inside a box",
         [&] {
             // The result is the inner box itself, 30 on each side: no plane of the outer box
             // takes anything off it.
             return std::pair(Box({0, 0, 0}, {100, 100, 100}), Box({10, 20, 30}, {40, 50, 60}));
         }},
        {"boxes touching on a face",
         [&] {
             // The shared square at x = 100 has no volume, so the answer must be an empty mesh and
             // not a missing value.
             return std::pair(Box({0, 0, 0}, {100, 100, 100}), Box({100, 0, 0}, {200, 100, 100}));
         }},
        {"boxes touching along an edge",
         [&] {
             // Only the line x = 100, y = 100 is common to both boxes.
             return std::pair(Box({0, 0, 0}, {100, 100, 100}), Box({100, 100, 0}, {200, 200, 100}));
         }},
        {"a pipe touching a wall's face",
         [&] {
             // The pipe starts at y = 100, so its end cap lies in the plane of the wall's face.
             return std::pair(
                 Wall({0, 0, 0}, {4000, 0, 0}, 200, 3000),
                 RoundDuct(SolidDuctMake::TwoPoints, {1000, 100, 1500}, {1000, 600, 1500}, 60.3));
         }},
        {"a pipe apart from a wall",
         [&] {
             return std::pair(
                 Wall({0, 0, 0}, {4000, 0, 0}, 200, 3000),
                 RoundDuct(SolidDuctMake::TwoPoints, {1000, 300, 1500}, {1000, 800, 1500}, 60.3));
         }},
    };
    // Larger than every body drawn above, so intersecting a result with it must give that result
    // back unchanged.
    const TriangleMesh around = BoxBody({-10000, -10000, -10000}, {10000, 10000, 10000});
    for (const ConvexPairCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [first, second] = c.draw();
        const TriangleMesh a = BodyOf(first), b = BodyOf(second);
        const std::optional<TriangleMesh> exact = Standin::SolidMeshes::Intersection(a, b);
        ASSERT_TRUE(exact.has_value());
        // Each order makes the other body the first operand, and both must agree with the one
        // exact result. The pairs hold pointers, so the meshes are not copied.
        for (const auto& [x, y] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
            const std::optional<TriangleMesh> cut = ConvexMeshes::Intersection(*x, *y);
            ASSERT_TRUE(cut.has_value());
            ASSERT_EQ(cut->IsEmpty(), exact->IsEmpty());
            // With nothing shared there is no box to compare, and a tolerance relative to the
            // volume would be zero.
            if (exact->IsEmpty())
                continue;
            // The tolerance grows with the body: for the two boxes sharing 200000 it is 0.0002.
            EXPECT_NEAR(Standin::VolumeOf(*cut), Standin::VolumeOf(*exact), 1e-9 * Standin::VolumeOf(*exact));
            ExpectCubeNear(Standin::CubeOf(*cut), Standin::CubeOf(*exact));
            const std::optional<TriangleMesh> again = Standin::SolidMeshes::Intersection(*cut, around);
            ASSERT_TRUE(again.has_value()) << "the exact boolean takes it: closed, and not through itself";
            EXPECT_NEAR(Standin::VolumeOf(*again), Standin::VolumeOf(*cut), 1e-9 * Standin::VolumeOf(*cut));
        }
    }
}

// The function makes one faulty mesh from a sound box. Those that alter the box take it by value,
// so every case starts from an undamaged one.
struct LeftToExactCase {
    const char* what;
    std::function<TriangleMesh(const TriangleMesh& box)> make; // from a closed box
};

TEST_F(ConvexCrossingTest, ABodyThatIsNotOneClosedConvexBodyIsLeftToTheExactBoolean) {
    const LeftToExactCase cases[] = {
        {"an L of two boxes",
         [&](const TriangleMesh&) {
             // The boxes overlap in a cube of 50, so the L holds 250000 + 250000 - 125000 =
             // 375000. It is closed, and only its inner corner keeps it from being convex.
             return *Standin::SolidMeshes::Union(BoxBody({0, 0, 0}, {100, 50, 50}),
                                                 BoxBody({0, 0, 0}, {50, 100, 50}));
         }},
        {"a box without a triangle",
         [](TriangleMesh box) {
             // The three edges of the removed triangle are left with a triangle on one side only.
             box.triangles.pop_back();
             return box;
         }},
        {"a box turned inside out",
         [](TriangleMesh box) {
             // Swapping two corners reverses the winding, so each triangle faces inwards while the
             // mesh stays closed.
             for (std::array<uint32_t, 3>& triangle : box.triangles)
                 std::swap(triangle[1], triangle[2]);
             return box;
         }},
        {"two boxes apart as one mesh",
         [&](const TriangleMesh& box) {
             // Each box alone is closed and convex, so checking edges alone cannot tell this mesh
             // from one body. The gap between them is 400.
             return Standin::Joined(box, BoxBody({500, 0, 0}, {600, 100, 100}));
         }},
        {"a box with a triangle without area",
         [](TriangleMesh box) {
             // Splits the first triangle at the middle of its edge a-b and adds a flat triangle a,
             // b, middle. That one matches the neighbour's undivided edge, so the mesh stays
             // closed and the missing area is its only fault.
             const auto [a, b, c] = box.triangles.front();
             // Taken before the corner is added, since the old count is the index the new corner
             // will get.
             const auto middle = uint32_t(box.points.size());
             const WorldPt3& pa = box.points[a];
             const WorldPt3& pb = box.points[b];
             // The new corner is worked out before the vector grows. Growing may move the corners,
             // so pa and pb must not be used after this.
             box.points.push_back({(pa.x + pb.x) / 2, (pa.y + pb.y) / 2, (pa.z + pb.z) / 2});
             box.triangles.front() = {a, middle, c};
             box.triangles.push_back({middle, b, c});
             box.triangles.push_back({a, b, middle});
             return box;
         }},
        {"a box with a triangle given twice",
         [](TriangleMesh box) {
             // The repeated triangle runs along its three edges in the same direction as the
             // first, so these edges no longer pair up one to one.
             box.triangles.push_back(box.triangles.front());
             return box;
         }},
        {"a box with a triangle of a corner twice",
         [](TriangleMesh box) {
             box.triangles.front()[1] = box.triangles.front()[0];
             return box;
         }},
        {"a corner index beyond the corners",
         [](TriangleMesh box) {
             // Such an index must be refused before it is used to look up a corner.
             box.triangles.front()[0] = 1000;
             return box;
         }},
    };
    const TriangleMesh box = BoxBody({0, 0, 0}, {100, 100, 100});
    // Overlaps the sound box from 20 to 100 along each axis, so a refusal comes from the faulty
    // mesh and not from bodies lying apart.
    const TriangleMesh other = BoxBody({20, 20, 20}, {200, 200, 200});
    for (const LeftToExactCase& c : cases) {
        SCOPED_TRACE(c.what);
        const TriangleMesh mesh = c.make(box);
        EXPECT_FALSE(ConvexMeshes::Intersection(mesh, other).has_value());
        EXPECT_FALSE(ConvexMeshes::Intersection(other, mesh).has_value());
    }
}

// Shift is added to each corner of the outline to get the top ring, and convex tells whether Prism
// is expected to give a mesh.
struct PrismCase {
    const char* what;
    std::vector<WorldPt3> outline;
    WorldPt3 shift;
    bool convex;
};

TEST_F(ConvexCrossingTest, AStraightExtrusionOfAConvexOutlineIsItsPrism) {
    std::vector<WorldPt3> circle;
    // 64 steps of pi / 32 go round once without repeating the first corner. The ring lies in the
    // plane y = 0, so the shift along y is square to it.
    for (int i = 0; i < 64; ++i) {
        const double angle = i * std::numbers::pi / 32;
        circle.push_back({30.15 * std::cos(angle), 0, 30.15 * std::sin(angle)});
    }
    // The star turns the same way at each corner, by 144 degrees, and goes round twice, so the
    // direction of the turns alone does not prove an outline convex. The corner at (50, 0, 0)
    // makes no turn at all, and the last square has no height.
    const PrismCase cases[] = {
        {"a square, counter-clockwise",
         {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}},
         {0, 0, 300},
         true},
        {"a square, clockwise", {{0, 100, 0}, {100, 100, 0}, {100, 0, 0}, {0, 0, 0}}, {0, 0, 300}, true},
        {"a square standing, moved down and aslant",
         {{0, 0, 0}, {0, 100, 0}, {0, 100, 100}, {0, 0, 100}},
         {-200, 50, 10},
         true},
        {"a polygon of a DN50 pipe, along y", circle, {0, 1000, 0}, true},
        {"an L",
         {{0, 0, 0}, {100, 0, 0}, {100, 50, 0}, {50, 50, 0}, {50, 100, 0}, {0, 100, 0}},
         {0, 0, 300},
         false},
        {"a square with a corner on an edge",
         {{0, 0, 0}, {50, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}},
         {0, 0, 300},
         false},
        {"a star that winds twice",
         {{100, 0, 0}, {-81, 59, 0}, {31, -95, 0}, {31, 95, 0}, {-81, -59, 0}},
         {0, 0, 300},
         false},
        {"a square moved in its own plane",
         {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}},
         {50, 0, 0},
         false},
    };
    for (const PrismCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<WorldPt3> top;
        // Keeps the order of the outline, so corner i of the top belongs to corner i below; the
        // side faces rely on it.
        for (const WorldPt3& corner : c.outline)
            top.push_back({corner.x + c.shift.x, corner.y + c.shift.y, corner.z + c.shift.z});
        const std::optional<TriangleMesh> prism = ConvexMeshes::Prism(c.outline, top);
        ASSERT_EQ(prism.has_value(), c.convex);
        if (!prism)
            continue;
        // Both rings run the same way round, so as listed they cannot both face outwards.
        std::vector<Standin::SolidMeshes::Face> faces{c.outline, top};
        for (size_t i = 0; i < c.outline.size(); ++i) {
            // The remainder closes the ring: for a square, side 3 joins corner 3 to corner 0.
            const size_t j = (i + 1) % c.outline.size();
            faces.push_back({c.outline[i], c.outline[j], top[j], top[i]});
        }
        const std::optional<TriangleMesh> exact = Standin::SolidMeshes::FromFaces(faces);
        ASSERT_TRUE(exact.has_value());
        EXPECT_NEAR(Standin::VolumeOf(*prism), Standin::VolumeOf(*exact), 1e-9 * Standin::VolumeOf(*exact));
        ExpectCubeNear(Standin::CubeOf(*prism), Standin::CubeOf(*exact));
        // Cutting the prism by itself checks only that it is accepted as an operand, with every
        // plane lying on a face of the other.
        EXPECT_TRUE(ConvexMeshes::Intersection(*prism, *prism).has_value()) << "closed and convex";
    }
}

// A mesh of the layout Prism gives a prism, its corners any rings of one count.
TriangleMesh LaidOutAsPrism(const std::vector<WorldPt3>& bottom, const std::vector<WorldPt3>& top) {
    // The bottom ring takes indices 0 to n - 1 and the top ring n to 2n - 1. The triangles are
    // made from the bottom's count alone, so the top must have as many corners.
    TriangleMesh mesh{bottom, ConvexMeshes::PrismTriangles(uint32_t(bottom.size()))};
    mesh.points.insert(mesh.points.end(), top.begin(), top.end());
    return mesh;
}

// Corners at equal steps, counter-clockwise seen from above, starting at the angle turn in
// radians.
std::vector<WorldPt3> Ring(int corners, double radius, double turn, double height) {
    std::vector<WorldPt3> ring;
    for (int i = 0; i < corners; ++i) {
        const double angle = turn + 2 * std::numbers::pi * i / corners;
        ring.push_back({radius * std::cos(angle), radius * std::sin(angle), height});
    }
    return ring;
}

struct PrismLayoutCase {
    const char* what;
    TriangleMesh mesh;
    bool convex;
};

// A mesh laid out as a prism is taken as one by its layout only where it is one; the rest are found face by
// face as any other mesh, or left to the exact boolean.
TEST_F(ConvexCrossingTest, AMeshLaidOutAsAPrismIsCutAsAPrismOnlyWhereItIsOne) {
    TransformMatrix mirror;
    mirror.v[0][0] = -1;
    mirror.offset = {30, 0, 0};
    // Starts at the inner corner (50, 50), from which the whole L can be seen. Each triangle
    // fanned from there has area and faces the right way, so the caps alone do not give the shape
    // away.
    const std::vector<WorldPt3> el{{50, 50, 0}, {50, 100, 0}, {0, 100, 0},
                                   {0, 0, 0},   {100, 0, 0},  {100, 50, 0}};
    std::vector<WorldPt3> elTop = el;
    for (WorldPt3& corner : elTop)
        corner.z = 300;
    // The twist of 0.05 radians is small beside the 22.5 degrees between corners, but it leaves
    // the four corners of a side out of one plane.
    const PrismLayoutCase cases[] = {
        {"a prism of 64 sides", *ConvexMeshes::Prism(Ring(64, 30, 0, -100), Ring(64, 30, 0, 200)), true},
        {"the same mirrored, each triangle turned round",
         Standin::Placed(mirror, *ConvexMeshes::Prism(Ring(64, 30, 0, -100), Ring(64, 30, 0, 200))), true},
        {"the same upside down", *ConvexMeshes::Prism(Ring(64, 30, 0, 200), Ring(64, 30, 0, -100)), true},
        {"a prism twisted a little, convex", LaidOutAsPrism(Ring(16, 30, 0, -100), Ring(16, 30, -0.05, 200)),
         true},
        {"an L, fanned from its inner corner", LaidOutAsPrism(el, elTop), false},
    };
    // Fewer than three corners enclose nothing. The count is unsigned, so taking 2 from 0 or 1
    // would wrap round to a huge number.
    for (const uint32_t count : {0u, 1u, 2u})
        EXPECT_TRUE(ConvexMeshes::PrismTriangles(count).empty()) << count << " corners a ring";
    // Narrower than the rings of radius 30 in x and wider in y, so the planes x = -20 and 20 cut
    // the upright prism's sides while those at y = -40 and 40 miss it. Of the L it takes 20 by 40
    // by 100.
    const TriangleMesh box = BoxBody({-20, -40, 0}, {20, 40, 100});
    for (const PrismLayoutCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<TriangleMesh> exact = Standin::SolidMeshes::Intersection(c.mesh, box);
        ASSERT_TRUE(exact.has_value());
        // A shared body is required here, so the comparisons below cannot pass on two empty
        // meshes.
        ASSERT_FALSE(exact->IsEmpty());
        for (const auto& [x, y] : {std::pair{&c.mesh, &box}, std::pair{&box, &c.mesh}}) {
            const std::optional<TriangleMesh> cut = ConvexMeshes::Intersection(*x, *y);
            ASSERT_EQ(cut.has_value(), c.convex);
            if (!cut)
                continue;
            EXPECT_NEAR(Standin::VolumeOf(*cut), Standin::VolumeOf(*exact), 1e-9 * Standin::VolumeOf(*exact));
            ExpectCubeNear(Standin::CubeOf(*cut), Standin::CubeOf(*exact));
        }
    }
}

} // namespace
