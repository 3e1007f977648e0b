// Offsetting the outlines of polygon objects through the host, in place or on a duplicate.

#include "services/UtilityObjectGeometry.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>

namespace {

using Standin::Document;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Vertices in a fixed order, so that outlines match whichever vertex they start from.
std::vector<WorldPt3> Sorted(std::vector<WorldPt3> vertices) {
    // Ordered by x and then y, with z left out. Direction is lost as well as the starting vertex,
    // so a comparison of sorted outlines says nothing about which way round they run.
    std::sort(vertices.begin(), vertices.end(),
              [](const WorldPt3& a, const WorldPt3& b) { return std::tie(a.x, a.y) < std::tie(b.x, b.y); });
    return vertices;
}

std::vector<WorldPt3> SortedVertices(const HostObject* polygon) {
    return Sorted(polygon->points);
}

class UtilityOffsetPolyTest : public HostFixture {
protected:
    // Fills an empty polygon, polyline or 3D polygon and hands the same handle back, so that a
    // case can build its object in one expression.
    MCObjectHandle Poly(MCObjectHandle poly, const std::vector<WorldPt3>& vertices, bool closed) {
        for (const WorldPt3& vertex : vertices)
            app.SDK().AddVertex(poly, vertex);
        app.SDK().SetPolyClosed(poly, closed);
        return poly;
    }

    // The direct members of the active layer in their order. The tests use it to show that no
    // original or temporary copy is left behind.
    std::vector<HostObject*> LayerObjects() { return Document::Members(app.Doc().ActiveLayer()); }
};

TEST_F(UtilityOffsetPolyTest, TheOutlineIsReplacedByItsOffset) {
    struct Case {
        const char* what;
        // A function and not a finished object, because the loop expects the layer to hold nothing
        // but the current result. Objects made along with the table would all be there at once.
        std::function<MCObjectHandle()> make;
        double distance;
        std::vector<WorldPt3> expected;
    };
    // A positive distance moves the outline outwards and a negative one inwards. The 100 by 50
    // rectangle grows by 10 on each side to 120 by 70, with its corners kept sharp. The 100 wide
    // square shrinks by 20 on each side to 60, from 20 to 80.
    const Case cases[] = {
        {"a rectangle outwards keeps its corners",
         [&] {
             return app.SDK().CreateRectangle({0, 0}, {100, 50});
         },
         10,
         {{-10, -10, 0}, {110, -10, 0}, {110, 60, 0}, {-10, 60, 0}}},
        {"a polygon inwards",
         [&] {
             return Poly(app.SDK().CreatePolygon(), {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}},
                         true);
         },
         -20,
         {{20, 20, 0}, {80, 20, 0}, {80, 80, 0}, {20, 80, 0}}},
        {"a clockwise closed polyline with an inner corner, outwards",
         [&] {
             // The vertices run clockwise, and a positive distance must still enlarge the shape.
             // The inner corner at (50, 50) moves away from the material to (55, 55).
             return Poly(app.SDK().CreatePolyline(),
                         {{0, 100, 0}, {50, 100, 0}, {50, 50, 0}, {100, 50, 0}, {100, 0, 0}, {0, 0, 0}},
                         true);
         },
         5,
         {{-5, -5, 0}, {105, -5, 0}, {105, 55, 0}, {55, 55, 0}, {55, 105, 0}, {-5, 105, 0}}},
    };
    // A class of its own for the originals, so that the check below can tell a class carried over
    // to the replacement from a default one.
    const InternalIndex pipes = app.SDK().AddClass("Pipes");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MCObjectHandle object = c.make();
        app.SDK().SetSelected(object, true);
        app.SDK().SetObjectClass(object, pipes);
        MCObjectHandle offset = nullptr;
        ASSERT_TRUE(Utility::OffsetPoly(object, c.distance, offset, false));
        ASSERT_NE(offset, nullptr);
        // The result is a polygon whatever the source was, so a rectangle or polyline changes its
        // kind. Callers must go on with the new handle, since the old object no longer exists.
        EXPECT_EQ(offset->kind, ObjectKinds::Polygon);
        EXPECT_TRUE(offset->closed);
        EXPECT_THAT(SortedVertices(offset), ElementsAreArray(Sorted(c.expected)));
        EXPECT_TRUE(offset->selected) << "the selection goes to the replacement";
        EXPECT_EQ(offset->classIndex, pipes);
        EXPECT_THAT(LayerObjects(), ElementsAre(offset)) << "the original is gone";
        // Empties the layer again for the next case, which expects to find its own result alone.
        app.SDK().DeleteObject(offset);
    }
}

TEST_F(UtilityOffsetPolyTest, ADuplicateIsOffsetAndTheOriginalKept) {
    MCObjectHandle rectangle = app.SDK().CreateRectangle({0, 0}, {100, 50});
    app.SDK().SetSelected(rectangle, true);
    MCObjectHandle offset = nullptr;
    // With true the offset is made from a copy. Inwards by 10, the 100 by 50 rectangle gives one
    // of 80 by 30, from (10, 10) to (90, 40).
    ASSERT_TRUE(Utility::OffsetPoly(rectangle, -10, offset, true));
    EXPECT_THAT(SortedVertices(offset),
                ElementsAreArray(Sorted({{10, 10, 0}, {90, 10, 0}, {90, 40, 0}, {10, 40, 0}})));
    EXPECT_THAT(LayerObjects(), ElementsAre(rectangle, offset)) << "no duplicate is left over";
    // A rectangle is held as two opposite corners and not as four vertices, so these two points
    // are its whole outline.
    EXPECT_THAT(rectangle->points, ElementsAre(WorldPt3{0, 0, 0}, WorldPt3{100, 50, 0}));
    EXPECT_TRUE(rectangle->selected);
}

TEST_F(UtilityOffsetPolyTest, PartsThatSeparateBecomePolygonsOfTheirOwn) {
    // Two 100 × 100 squares joined by a bridge 10 wide, which an inward offset of 10 removes.
    MCObjectHandle dumbbell = Poly(app.SDK().CreatePolygon(),
                                   {{0, 0, 0},
                                    {100, 0, 0},
                                    {100, 45, 0},
                                    {200, 45, 0},
                                    {200, 0, 0},
                                    {300, 0, 0},
                                    {300, 100, 0},
                                    {200, 100, 0},
                                    {200, 55, 0},
                                    {100, 55, 0},
                                    {100, 100, 0},
                                    {0, 100, 0}},
                                   true);
    MCObjectHandle offset = nullptr;
    ASSERT_TRUE(Utility::OffsetPoly(dumbbell, -10, offset, false));
    const std::vector<HostObject*> parts = LayerObjects();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0], offset) << "the first part is answered";
    // Only the first part is tied to the answered handle; which square it is stays open. The
    // outlines are therefore ordered by their smallest x, which is the front vertex once sorted:
    // 10 for the left square and 210 for the right one.
    std::vector<std::vector<WorldPt3>> outlines = {SortedVertices(parts[0]), SortedVertices(parts[1])};
    std::sort(outlines.begin(), outlines.end(),
              [](const auto& a, const auto& b) { return a.front().x < b.front().x; });
    EXPECT_THAT(outlines[0], ElementsAreArray(Sorted({{10, 10, 0}, {90, 10, 0}, {90, 90, 0}, {10, 90, 0}})));
    EXPECT_THAT(outlines[1],
                ElementsAreArray(Sorted({{210, 10, 0}, {290, 10, 0}, {290, 90, 0}, {210, 90, 0}})));
}

TEST_F(UtilityOffsetPolyTest, WhatCannotBeOffsetIsLeftAsItIs) {
    const std::vector<WorldPt3> square = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}};
    struct Case {
        const char* what;
        std::function<MCObjectHandle()> make;
        double distance;
    };
    // The cases fail for different reasons: the outline is open, the kind is not supported,
    // nothing is left, or the distance is no number. An inward offset of 60 takes 120 from a
    // square 100 wide. NaN compares as false with all numbers, so a simple comparison with a limit
    // does not catch it.
    const Case cases[] = {
        {"an open polyline", [&] { return Poly(app.SDK().CreatePolyline(), square, false); }, 10},
        {"a 3D polygon", [&] { return Poly(app.SDK().Create3DPolygon(), square, true); }, 10},
        {"a locus",
         [&] {
             return app.SDK().CreateLocus({0, 0});
         },
         10},
        {"an offset that leaves nothing", [&] { return Poly(app.SDK().CreatePolygon(), square, true); }, -60},
        {"no distance to speak of", [&] { return Poly(app.SDK().CreatePolygon(), square, true); }, NAN},
    };
    for (const Case& c : cases)
        for (const bool duplicate : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (duplicate ? ", duplicated" : ""));
            MCObjectHandle object = c.make();
            // The whole document is compared, so a leftover copy, a changed selection or a moved
            // vertex would show up. It is not const because the duplicate case has to adjust the
            // expected number.
            auto before = app.Doc().Save();
            // The copy tried and deleted again keeps the number it took.
            if (duplicate)
                before["nextReferenceNumber"] = before["nextReferenceNumber"].get<int32_t>() + 1;
            // Starts with a valid handle to show that a failure sets it to null instead of leaving
            // the old value.
            MCObjectHandle offset = object;
            EXPECT_FALSE(Utility::OffsetPoly(object, c.distance, offset, duplicate));
            EXPECT_EQ(offset, nullptr);
            EXPECT_EQ(app.Doc().Save(), before);
            app.SDK().DeleteObject(object);
        }
    MCObjectHandle offset = nullptr;
    // A null object is turned down even when a duplicate is asked for, where there is nothing to
    // copy.
    EXPECT_FALSE(Utility::OffsetPoly(nullptr, 10, offset, true));
}

} // namespace
