// A body's faces lying side by side in one plane merge into one outline round its holes, in the place of the
// first of them; faces that lie at an angle to their neighbour, wind the other way, face out of their body
// differently, only meet it at a corner, or hold holes themselves stay as they are.

#include "standin/plan/CoplanarFaces.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Standin::ModelFace;
using FaceRing = std::vector<WorldPt3>;

// The square of side 100 in the plane z = 0 from (x, y), counterclockwise seen from above.
FaceRing Square(double x, double y) {
    return {{x, y, 0}, {x + 100, y, 0}, {x + 100, y + 100, 0}, {x, y + 100, 0}};
}

ModelFace Face(FaceRing ring, int outward = 0) {
    return {{std::move(ring)}, true, outward};
}

FaceRing Reversed(FaceRing ring) {
    std::reverse(ring.begin(), ring.end());
    return ring;
}

// The area of a ring in the plane z = 0, positive counterclockwise seen from above.
double Area(const FaceRing& ring) {
    double twice = 0;
    for (size_t k = 0; k < ring.size(); ++k)
        twice += ring[k].x * ring[(k + 1) % ring.size()].y - ring[(k + 1) % ring.size()].x * ring[k].y;
    return twice / 2;
}

// The area the filled faces cover in the plane z = 0: each outline's less its holes'.
double Covered(const std::vector<ModelFace>& faces) {
    double area = 0;
    for (const ModelFace& face : faces)
        for (const FaceRing& ring : face.rings)
            if (face.closed)
                area += std::abs(Area(ring)) * (&ring == &face.rings.front() ? 1 : -1);
    return area;
}

// The corners of each ring of each face.
std::vector<std::vector<size_t>> Corners(const std::vector<ModelFace>& faces) {
    std::vector<std::vector<size_t>> corners;
    for (const ModelFace& face : faces) {
        corners.emplace_back();
        for (const FaceRing& ring : face.rings)
            corners.back().push_back(ring.size());
    }
    return corners;
}

TEST(CoplanarFaces, FacesSideBySideInOnePlaneMergeIntoTheirOutline) {
    const FaceRing square = Square(0, 0);
    std::vector<ModelFace> ringOfEight;
    for (int k = 0; k < 9; ++k)
        if (k != 4)
            ringOfEight.push_back(Face(Square(100.0 * (k % 3), 100.0 * (k / 3))));
    ModelFace holed = Face(Square(0, 0));
    holed.rings.push_back(Reversed({{20, 20, 0}, {80, 20, 0}, {80, 80, 0}, {20, 80, 0}}));
    ModelFace line = Face(Square(100, 0));
    line.closed = false;
    struct Case {
        const char* what;
        std::vector<ModelFace> faces;
        std::vector<std::vector<size_t>> corners; // of each ring of each face after merging
    };
    const Case cases[] = {
        {"two triangles of a square",
         {Face({square[0], square[1], square[2]}), Face({square[0], square[2], square[3]})},
         {{4}}},
        {"two squares side by side: their middle corners lie on straight lines",
         {Face(Square(0, 0)), Face(Square(100, 0))},
         {{4}}},
        {"three squares in an L", {Face(Square(0, 0)), Face(Square(100, 0)), Face(Square(0, 100))}, {{6}}},
        {"eight squares round a ninth left out: a square with a square hole", ringOfEight, {{4, 4}}},
        {"a square between two that merge keeps its place after their merged face",
         {Face(Square(0, 0)), Face(Square(0, 500)), Face(Square(100, 0))},
         {{4}, {4}}},
        {"one of two squares side by side wound the other way",
         {Face(Square(0, 0)), Face(Reversed(Square(100, 0)))},
         {{4}, {4}}},
        {"two squares at a right angle along an edge",
         {Face(Square(0, 0)), Face({{100, 0, 0}, {100, 0, 100}, {100, 100, 100}, {100, 100, 0}})},
         {{4}, {4}}},
        {"two squares side by side facing out of their bodies differently",
         {Face(Square(0, 0), 1), Face(Square(100, 0), -1)},
         {{4}, {4}}},
        {"two squares meeting at a corner", {Face(Square(0, 0)), Face(Square(100, 100))}, {{4}, {4}}},
        {"a square with a hole beside a square", {holed, Face(Square(100, 0))}, {{4, 4}, {4}}},
        {"a line beside a square", {line, Face(Square(0, 0))}, {{4}, {4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<ModelFace> merged = Standin::MergedCoplanar(c.faces);
        EXPECT_EQ(Corners(merged), c.corners);
        EXPECT_NEAR(Covered(merged), Covered(c.faces), 1e-6)
            << "the merged faces cover what the faces covered";
    }
}

// The twelve triangles of a closed box's mesh, wound out of it, merge into its six sides, each still facing
// out of the box.
TEST(CoplanarFaces, TheTrianglesOfABoxMergeIntoItsSides) {
    FaceRing corners;
    for (int k = 0; k < 8; ++k)
        corners.push_back({k & 1 ? 100.0 : 0, k & 2 ? 200.0 : 0, k & 4 ? 300.0 : 0});
    const int triangles[12][3] = {{0, 2, 3}, {0, 3, 1}, {4, 5, 7}, {4, 7, 6}, {0, 1, 5}, {0, 5, 4},
                                  {2, 6, 7}, {2, 7, 3}, {0, 4, 6}, {0, 6, 2}, {1, 3, 7}, {1, 7, 5}};
    std::vector<ModelFace> faces;
    for (const auto& [a, b, c] : triangles)
        faces.push_back(Face({corners[a], corners[b], corners[c]}, 1));
    const std::vector<ModelFace> sides = Standin::MergedCoplanar(faces);
    EXPECT_EQ(Corners(sides), std::vector<std::vector<size_t>>(6, {4}));
    for (const ModelFace& side : sides)
        EXPECT_EQ(side.outward, 1);
}

} // namespace
