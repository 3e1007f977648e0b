// Checks of triangle meshes: the box, to the bit, is that of the corners its triangles use, met in the order
// of the triangles, so that where a side of the box lies at zero its sign is that of the first corner met
// there; a placed box is the box of the placed copy, its triangles turned round by a mirroring matrix; and a
// mesh fits its corners when every index of every triangle names one.

#include "standin/geometry/TriangleMesh.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace TriangleMeshChecks {

using Standin::TriangleMesh;

// The box grown corner by corner in the order of the triangles.
WorldCube Grown(const TriangleMesh& mesh) {
    WorldCube cube;
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles)
        for (const uint32_t index : triangle)
            Standin::Grow(cube, mesh.points[index]);
    return cube;
}

std::array<uint64_t, 6> Bits(const WorldCube& cube) {
    return {std::bit_cast<uint64_t>(cube.lower.x), std::bit_cast<uint64_t>(cube.lower.y),
            std::bit_cast<uint64_t>(cube.lower.z), std::bit_cast<uint64_t>(cube.upper.x),
            std::bit_cast<uint64_t>(cube.upper.y), std::bit_cast<uint64_t>(cube.upper.z)};
}

// One triangle whose corners are stored in another order than the triangle meets them: the corner stored
// first, (0, -1, -1), is met last, after (-0, 1, 1) with the other zero on x; and a corner far out that no
// triangle uses.
const TriangleMesh kSignedZeros{{{0.0, -1, -1}, {-3, 1, 1}, {-0.0, 1, 1}, {1e9, -1e9, 1e9}}, {{1, 2, 0}}};

TEST(TriangleMeshTest, TheBoxIsThatOfTheUsedCornersMetInTheOrderOfTheTriangles) {
    struct Case {
        const char* what;
        TriangleMesh mesh;
    };
    const Case cases[] = {
        {"zeros of both signs, the one stored first met last", kSignedZeros},
        {"flat at zero, both sides taking the first corner's sign",
         {{{1, 0, 0.0}, {0, 1, -0.0}, {0, 0, 0.0}}, {{1, 2, 0}}}},
        {"two triangles sharing corners",
         {{{2, 0.0, 5}, {-0.0, 3, 5}, {1, -0.0, -4}, {0.0, 1, 5}}, {{3, 1, 2}, {0, 2, 1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Bits(Standin::CubeOf(c.mesh)), Bits(Grown(c.mesh)));
    }
    EXPECT_TRUE(Standin::CubeOf(TriangleMesh{}).IsEmpty());
}

TEST(TriangleMeshTest, ThePlacedBoxIsTheBoxOfThePlacedCopyWithItsZerosSigns) {
    struct Case {
        const char* what;
        TransformMatrix matrix;
    };
    // Mirrored across x onto an offset of -0, the stored corner at 0 goes to -0 and the one at -0 to 0: the
    // triangle turned round meets -0 first, where unturned it would meet 0 first.
    const Case cases[] = {
        {"unmoved", {}},
        {"mirrored, its triangle turned round", {{{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {-0.0, -0.0, -0.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TriangleMesh placed = Standin::Placed(c.matrix, kSignedZeros);
        EXPECT_EQ(Bits(Standin::PlacedCubeOf(c.matrix, kSignedZeros)), Bits(Grown(placed)));
        EXPECT_EQ(Bits(Standin::CubeOf(placed)), Bits(Grown(placed)));
    }
}

TEST(TriangleMeshTest, AMeshFitsItsCornersWhenEveryIndexNamesOne) {
    const std::vector<WorldPt3> corners{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    struct Case {
        const char* what;
        std::vector<std::array<uint32_t, 3>> triangles;
        bool fits;
    };
    const Case cases[] = {
        {"no triangles", {}, true},
        {"the last corner named", {{0, 2, 1}, {1, 2, 3}}, true},
        {"one past the last, first in its triangle", {{0, 2, 1}, {4, 2, 3}}, false},
        {"one past the last, second in its triangle", {{0, 4, 1}, {1, 2, 3}}, false},
        {"one past the last, third in the last triangle", {{0, 2, 1}, {1, 2, 3}, {3, 2, 4}}, false},
        {"the largest index there is", {{0, 2, 1}, {1, 0xffffffff, 3}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Standin::IndexesFit({corners, c.triangles}), c.fits);
    }
    EXPECT_FALSE(Standin::IndexesFit({{}, {{0, 0, 0}}}));
}

} // namespace TriangleMeshChecks
