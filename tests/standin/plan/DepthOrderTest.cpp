// The painting order of faces seen along the view's depth: a face is painted after every face it lies in
// front of where the two overlap on the page, whether a corner of one lies inside the other or only their
// edges cross; faces apart, and faces covering one another in a cycle, follow their mean depth.

#include "standin/plan/DepthOrder.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace {

using Standin::PaintedPiece;
using Standin::PaintingOrder;
using Standin::ViewedFace;
using ::testing::UnorderedElementsAre;

// The faces of the pieces, in painting order.
std::vector<size_t> FacesPainted(const std::vector<ViewedFace>& faces) {
    std::vector<size_t> order;
    for (const PaintedPiece& piece : PaintingOrder(faces))
        order.push_back(piece.face);
    return order;
}

// A rectangle on the page from (left, bottom) to (right, top), its depth `depth(x, y)` at each corner.
template <typename Depth>
ViewedFace PageRectangle(double left, double bottom, double right, double top, Depth depth) {
    return {{{left, bottom, double(depth(left, bottom))},
             {right, bottom, double(depth(right, bottom))},
             {right, top, double(depth(right, top))},
             {left, top, double(depth(left, top))}}};
}

// A disc on the page of `corners` corners round (50, 50), 50 across each way, its depth `depth(x, y)` at each
// corner: the end of a round body.
template <typename Depth> ViewedFace PageDisc(int corners, Depth depth) {
    ViewedFace disc;
    for (int k = 0; k < corners; ++k) {
        const double angle = 2 * std::numbers::pi * k / corners;
        const double x = 50 + 50 * std::cos(angle), y = 50 + 50 * std::sin(angle);
        disc.outline.push_back({x, y, double(depth(x, y))});
    }
    return disc;
}

TEST(DepthOrder, PaintsAFaceAfterTheFacesItLiesInFrontOfWhereTheyOverlap) {
    struct Case {
        const char* what;
        std::vector<ViewedFace> faces;
        std::vector<size_t> order;
    };
    const auto flat = [](double depth) { return [depth](double, double) { return depth; }; };
    const Case cases[] = {
        {"a small face in front of the far part of a tilted large one, its centre farther than the large "
         "one's",
         {PageRectangle(10, 40, 15, 45, flat(70)),
          PageRectangle(0, 0, 100, 100, [](double x, double) { return 100 - x; })},
         {1, 0}},
        {"a bar crossing another near its end, where it lies in front, its centre farther",
         {PageRectangle(45, 0, 55, 100, [](double, double y) { return y; }),
          PageRectangle(0, 5, 100, 15, flat(30))},
         {1, 0}},
        {"a small face inside a tilted disc of many corners, behind its near side, its centre nearer than "
         "the "
         "disc's",
         {PageDisc(200, [](double x, double) { return 100 - x; }), PageRectangle(85, 45, 90, 50, flat(20))},
         {1, 0}},
        {"a bar across the near side of a tilted disc of many corners, behind it there, its centre nearer",
         {PageDisc(200, [](double x, double) { return 100 - x; }), PageRectangle(85, -10, 95, 110, flat(30))},
         {1, 0}},
        {"a bar across the far side of the disc, in front of it there, its centre farther",
         {PageDisc(200, [](double x, double) { return x; }), PageRectangle(85, -10, 95, 110, flat(70))},
         {0, 1}},
        {"faces apart, by their mean depth",
         {PageRectangle(0, 0, 1, 1, flat(5)), PageRectangle(5, 5, 6, 6, flat(9))},
         {1, 0}},
        {"faces touching along an edge, by their mean depth",
         {PageRectangle(0, 0, 1, 1, flat(5)), PageRectangle(1, 0, 2, 1, flat(9))},
         {1, 0}},
        {"a face seen as a line, by its mean depth",
         {ViewedFace{{{0, 0, 1}, {10, 10, 1}}}, PageRectangle(0, 0, 10, 10, flat(5))},
         {1, 0}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FacesPainted(c.faces), c.order);
    }
}

// A strip on the page along the diagonal, from `from` to `to` along it and `width` wide from `offset` across
// it, its depth `depth(t)` at each corner, t the place along it; in the body given.
template <typename Depth>
ViewedFace DiagonalStrip(double from, double to, double offset, double width, Depth depth, size_t body) {
    const double r = std::sqrt(0.5);
    const auto corner = [&](double t, double across) {
        return WorldPt3{r * (t - across), r * (t + across), double(depth(t))};
    };
    return {
        {corner(from, offset), corner(to, offset), corner(to, offset + width), corner(from, offset + width)},
        true,
        body};
}

// Long thin faces along a diagonal lie across one another's boxes on the page: the faces of a body are
// compared in a frame along the body, and still each is painted after every face it hides, of its body or
// another, while faces apart across the frame follow their mean depth.
TEST(DepthOrder, TheFacesOfALongBodyArePaintedAfterThoseTheyHide) {
    struct Case {
        const char* what;
        std::vector<ViewedFace> faces;
        std::vector<size_t> order;
    };
    const auto tilted = [](double t) { return 100 - t; }; // nearer towards its far end
    const auto flat = [](double depth) { return [depth](double) { return depth; }; };
    const Case cases[] = {
        {"a short face of the body behind the near end of a long one, its centre nearer than the long one's",
         {DiagonalStrip(0, 100, 0, 2, tilted, 0), DiagonalStrip(90, 100, 0.5, 1, flat(20), 0)},
         {1, 0}},
        {"the same with the short face in a body of its own",
         {DiagonalStrip(0, 100, 0, 2, tilted, 0), DiagonalStrip(90, 100, 0.5, 1, flat(20), 1)},
         {1, 0}},
        {"the front and back of a flat tube, given front first",
         {DiagonalStrip(0, 100, 0, 2, flat(5), 0), DiagonalStrip(0, 100, 0, 2, flat(9), 0)},
         {1, 0}},
        {"two bodies side by side across the diagonal, their boxes overlapping, by their mean depth",
         {DiagonalStrip(0, 100, 0, 2, flat(5), 0), DiagonalStrip(0, 100, 10, 2, flat(9), 1)},
         {1, 0}},
        {"a body crossing the long one, in front where they cross, its centre farther",
         {DiagonalStrip(0, 100, 0, 2, tilted, 0),
          {{{50, 30, -40}, {52, 30, -40}, {52, 120, 170}, {50, 120, 170}}, true, 1}},
         {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FacesPainted(c.faces), c.order);
    }
}

// Four bars round a square, each lying in front of the one before it where they meet, cover one another in a
// cycle: it is broken, and each face is painted once.
TEST(DepthOrder, AFacesCycleIsBrokenAndEveryFacePaintedOnce) {
    const std::vector<ViewedFace> ring = {
        PageRectangle(0, 0, 100, 10, [](double x, double) { return x; }),
        PageRectangle(90, 0, 100, 100, [](double, double y) { return y; }),
        PageRectangle(0, 90, 100, 100, [](double x, double) { return 100 - x; }),
        PageRectangle(0, 0, 10, 100, [](double, double y) { return 100 - y; }),
    };
    EXPECT_THAT(FacesPainted(ring), UnorderedElementsAre(0, 1, 2, 3));
}

// A riser through a slab lies nearer than the slab on one side of it and farther on the other: it is cut
// along the slab's plane, its far piece painted before the slab and its near piece after, each piece the part
// of the riser on its side, whether or not each is the face of a solid. Faces that may not be cut (ones with
// holes) are painted whole.
TEST(DepthOrder, AFacePassingThroughAnotherIsCutAlongItsPlane) {
    const ViewedFace slab = PageRectangle(0, 0, 100, 100, [](double, double) { return 50; });
    ViewedFace riser = PageRectangle(40, 40, 45, 60, [](double, double y) { return y; });
    const std::vector<PaintedPiece> pieces = PaintingOrder({slab, riser});
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].face, 1u);
    EXPECT_FALSE(pieces[0].whole);
    EXPECT_EQ(pieces[1].face, 0u);
    EXPECT_TRUE(pieces[1].whole);
    EXPECT_EQ(pieces[2].face, 1u);
    for (const WorldPt3& point : pieces[0].outline)
        EXPECT_GE(point.y, 50 - 1e-9) << "the far piece lies behind the slab";
    for (const WorldPt3& point : pieces[2].outline)
        EXPECT_LE(point.y, 50 + 1e-9) << "the near piece lies in front of it";

    ViewedFace slabOfASolid = slab, riserOfAnother = riser;
    slabOfASolid.body = 0;
    riserOfAnother.body = 1;
    slabOfASolid.ofSolid = riserOfAnother.ofSolid = true;
    EXPECT_EQ(PaintingOrder({slabOfASolid, riserOfAnother}).size(), 3u)
        << "the faces of two solids are cut too";

    ViewedFace holed = slab;
    holed.mayBeCut = false;
    riser.mayBeCut = false;
    EXPECT_EQ(PaintingOrder({holed, riser}).size(), 2u);
}

} // namespace
