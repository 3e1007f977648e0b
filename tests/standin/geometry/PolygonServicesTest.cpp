// The host's polygon services: polygons with holes in lists, merged in place, subtracted and offset into
// new lists; what a subtraction that cuts nothing and an offset that leaves nothing answer; every object
// made by a query is counted until its last release.

#include "host/PolygonServices.h"
#include "support/HostFixture.h"

namespace {

using namespace VazavaZerev::Math;

// Exercises the polygon services through interfaces queried from the host application. Rectangles
// given by their corner coordinates become contours, contours become polygons, and polygons go
// into lists that the operations merge, cut or offset. The results are reduced to sorted pairs of
// outline area and hole count and compared with tables of cases. Objects queried through the
// fixture are noted there and released together in TearDown, which then checks that none is left
// alive, so the tests release nothing themselves.
struct Rect {
    double x0, y0, x1, y1;
};

class PolygonServicesTest : public HostFixture {
protected:
    // Queries an object and notes it in held, which keeps its one reference until TearDown. The
    // untyped pointer is what gets noted, so the release does not depend on the cast to the wanted
    // interface.
    template <class Interface> Interface* Make(const VWIID& iid) {
        IVWUnknown* made = nullptr;
        EXPECT_EQ(app.QueryInterface(iid, &made), kVCOMError_NoError);
        auto* typed = dynamic_cast<Interface*>(made);
        EXPECT_NE(typed, nullptr);
        held.push_back(made);
        return typed;
    }
    void TearDown() override {
        // The releases must come before the count is read, as it reaches zero only when each
        // reference in held is given back. The base class goes last because app is still used
        // here.
        for (IVWUnknown* object : held)
            object->Release();
        EXPECT_EQ(app.Polygons().LiveObjects(), 0u);
        HostFixture::TearDown();
    }
    // Makes one polygon with a contour for each rectangle: the first is the outline, later ones
    // are holes. All contours run through their corners in the same turn, so a hole is told by its
    // place and not by its direction.
    IPolyDef* Polygon(std::initializer_list<Rect> contours) {
        IPolyDef* polygon = Make<IPolyDef>(IID_PolyDef);
        for (const Rect& r : contours) {
            polygon->AddContour();
            for (const WorldPt& corner :
                 {WorldPt{r.x0, r.y0}, WorldPt{r.x1, r.y0}, WorldPt{r.x1, r.y1}, WorldPt{r.x0, r.y1}})
                polygon->AddVertex(corner);
        }
        return polygon;
    }
    // Makes one polygon for each rectangle, where Polygon would make them contours of a single
    // one. The polygons copied into the list stay in held too and count as live objects until
    // TearDown.
    IPolyDefList* List(std::initializer_list<Rect> polygons) {
        IPolyDefList* list = Make<IPolyDefList>(IID_PolyDefList);
        for (const Rect& r : polygons)
            list->AddPolygon(Polygon({r}));
        return list;
    }
    // The area of a contour, whatever its direction.
    static double ContourArea(IPolyDef& polygon, size_t contour) {
        // Sums the cross products of neighbouring corners, which gives twice the signed area. The
        // square from (0, 0) to (10, 10) adds 0, 100, 100 and 0, so 200, and the area is 100.
        double twice = 0;
        const size_t n = polygon.GetVertexCount(contour);
        for (size_t i = 0; i < n; ++i) {
            const WorldPt a = polygon.GetVertex(contour, i);
            // The remainder joins the last vertex to the first. An empty contour never gets here,
            // so there is no division by zero.
            const WorldPt b = polygon.GetVertex(contour, (i + 1) % n);
            twice += a.x * b.y - b.x * a.y;
        }
        return std::abs(twice) / 2;
    }
    // The outline areas of the list's pieces, each with its holes' count.
    static std::vector<std::pair<double, size_t>> PiecesOf(IPolyDefList& list) {
        std::vector<std::pair<double, size_t>> pieces;
        for (size_t i = 0; i < list.GetCount(); ++i) {
            IPolyDef& piece = *list.GetPolygonAt(i);
            // Rounding allows areas to be compared for equality. The area is that of contour 0
            // alone, holes not taken off, and each further contour counts as a hole; a piece
            // therefore needs at least one contour.
            pieces.emplace_back(std::round(ContourArea(piece, 0)), piece.GetContourCount() - 1);
        }
        // The services may give the pieces in any order, so they are sorted before comparing;
        // expected tables must be written in ascending order.
        std::sort(pieces.begin(), pieces.end());
        return pieces;
    }

    std::vector<IVWUnknown*> held;
};

using Pieces = std::vector<std::pair<double, size_t>>;

TEST_F(PolygonServicesTest, EveryQueryMakesANewCountedObject) {
    IPolyDef* first = Make<IPolyDef>(IID_PolyDef);
    IPolyDef* second = Make<IPolyDef>(IID_PolyDef);
    EXPECT_NE(first, second);
    Make<IPolyDefList>(IID_PolyDefList);
    Make<IPolygonOperations>(IID_PolygonOperations);
    EXPECT_EQ(app.Polygons().LiveObjects(), 4u);
}

TEST_F(PolygonServicesTest, AListEntryIsTheListsOwnCopy) {
    IPolyDef* source = Polygon({{0, 0, 10, 10}});
    IPolyDefList* list = Make<IPolyDefList>(IID_PolyDefList);
    list->AddPolygon(source);
    // The source now has five vertices. An entry that merely referred to it would show five as
    // well, whereas a copy still has four.
    source->AddVertex({50, 50});
    ASSERT_EQ(list->GetCount(), 1u);
    EXPECT_EQ(list->GetPolygonAt(0)->GetVertexCount(0), 4u) << "adding copies the polygon";
    EXPECT_EQ(list->GetPolygonAt(1), nullptr);

    // Writing through the pointer from GetPolygonAt changes the list itself, so that pointer is to
    // the entry and not to another copy. The new outline is 20 by 20, hence 400 with one hole.
    list->GetPolygonAt(0)->CopyFrom(Polygon({{0, 0, 20, 20}, {5, 5, 6, 6}}));
    EXPECT_EQ(PiecesOf(*list), (Pieces{{400, 1}})) << "replacing the entry's content replaces the entry";
    EXPECT_EQ(list->GetPolygonAt(0)->GetVertex(3, 0), (WorldPt{})) << "past the last contour";
}

struct MergeCase {
    const char* name;
    std::vector<Rect> polygons;
    Pieces expected;
};

// Overlapping squares share 5 by 10, so 100 + 100 - 50 = 150. The ring's four bars enclose 10 by
// 10, but its area is that of the 30 by 30 outline, 900, with the hole only counted.
const MergeCase kMergeCases[] = {
    {"overlapping", {{0, 0, 10, 10}, {5, 0, 15, 10}}, {{150, 0}}},
    {"apart", {{0, 0, 10, 10}, {20, 0, 30, 10}}, {{100, 0}, {100, 0}}},
    {"a ring of four leaves a hole",
     {{0, 0, 30, 10}, {0, 20, 30, 30}, {0, 0, 10, 30}, {20, 0, 30, 30}},
     {{900, 1}}},
    {"nothing", {}, {}},
};

TEST_F(PolygonServicesTest, MergingReplacesTheListByThePiecesOfItsArea) {
    IPolygonOperations* operations = Make<IPolygonOperations>(IID_PolygonOperations);
    for (const MergeCase& c : kMergeCases) {
        SCOPED_TRACE(c.name);
        // Merging works in place, so each case needs a list of its own.
        IPolyDefList* list = Make<IPolyDefList>(IID_PolyDefList);
        for (const Rect& r : c.polygons)
            list->AddPolygon(Polygon({r}));
        EXPECT_EQ(operations->MergePolygons(list), kVCOMError_NoError);
        EXPECT_EQ(PiecesOf(*list), c.expected);
    }
}

struct SubtractCase {
    const char* name;
    Rect cut;
    VCOMError answer;
    Pieces expected;
};

// Each cut is taken from the square (0, 0) to (10, 10). The strip from x = 4 to 6 leaves two
// pieces of 4 by 10. Removing everything still succeeds with an empty list, while sharing only an
// edge fails.
const SubtractCase kSubtractCases[] = {
    {"a cut inside leaves a hole", {2, 2, 4, 4}, kVCOMError_NoError, {{100, 1}}},
    {"a cut across splits", {4, -1, 6, 11}, kVCOMError_NoError, {{40, 0}, {40, 0}}},
    {"a cut at a side shortens", {8, -1, 12, 11}, kVCOMError_NoError, {{80, 0}}},
    {"a cut covering all leaves nothing", {-1, -1, 11, 11}, kVCOMError_NoError, {}},
    {"a cut beside does not succeed", {20, 0, 30, 10}, kVCOMError_Failed, {}},
    {"a cut touching an edge does not succeed", {10, 0, 20, 10}, kVCOMError_Failed, {}},
};

TEST_F(PolygonServicesTest, SubtractingSucceedsOnlyWhenItCuts) {
    IPolygonOperations* operations = Make<IPolygonOperations>(IID_PolygonOperations);
    for (const SubtractCase& c : kSubtractCases) {
        SCOPED_TRACE(c.name);
        // The list starts with an unrelated square. Were it not emptied, each case would show an
        // extra piece of 100, the failing ones included.
        IPolyDefList* result = List({{50, 50, 60, 60}});
        EXPECT_EQ(operations->SubtractPolygon(Polygon({{0, 0, 10, 10}}), Polygon({c.cut}), result), c.answer);
        EXPECT_EQ(PiecesOf(*result), c.expected) << "the result list is emptied first";
    }
    EXPECT_EQ(operations->SubtractPolygon(nullptr, Polygon({{0, 0, 1, 1}}), List({})), kVCOMError_Failed);
}

TEST_F(PolygonServicesTest, AContourOfTwoVerticesTakesNoPart) {
    IPolygonOperations* operations = Make<IPolygonOperations>(IID_PolygonOperations);
    IPolyDefList* list = List({{0, 0, 10, 10}});
    IPolyDef* line = Make<IPolyDef>(IID_PolyDef);
    line->AddVertex({0, 0});
    line->AddVertex({100, 100});
    list->AddPolygon(line);
    EXPECT_EQ(operations->MergePolygons(list), kVCOMError_NoError);
    EXPECT_EQ(PiecesOf(*list), (Pieces{{100, 0}}));
    // A cut without area removes nothing, so it is answered like one that lies beside the polygon.
    EXPECT_EQ(operations->SubtractPolygon(Polygon({{0, 0, 10, 10}}), line, List({})), kVCOMError_Failed);
}

TEST_F(PolygonServicesTest, APieceWithAHoleKeepsItWhenCutAgain) {
    IPolygonOperations* operations = Make<IPolygonOperations>(IID_PolygonOperations);
    IPolyDefList* result = List({});
    // The cut takes the strip from x = 8 to 10 and stays clear of the hole, which must come back
    // as contour 1 with its area of 4.
    ASSERT_EQ(operations->SubtractPolygon(Polygon({{0, 0, 10, 10}, {2, 2, 4, 4}}), Polygon({{8, -1, 12, 11}}),
                                          result),
              kVCOMError_NoError);
    ASSERT_EQ(result->GetCount(), 1u);
    EXPECT_EQ(result->GetPolygonAt(0)->GetContourCount(), 2u);
    EXPECT_NEAR(ContourArea(*result->GetPolygonAt(0), 1), 4, 1e-9);
}

struct OffsetCase {
    const char* name;
    double distance;
    VCOMError answer;
    Pieces expected;
};

// A distance of -1 leaves 8 by 8 and 1 gives 12 by 12. Rounded corners would give about 143
// instead of 144. At -6 each side passes the middle, which lies 5 away.
const OffsetCase kOffsetCases[] = {
    {"inwards", -1, kVCOMError_NoError, {{64, 0}}},
    {"outwards with sharp corners", 1, kVCOMError_NoError, {{144, 0}}},
    {"inwards past the middle leaves nothing", -6, kVCOMError_Failed, {}},
    {"a distance beyond the world", 1e300, kVCOMError_Failed, {}},
};

TEST_F(PolygonServicesTest, OffsettingMovesEveryContour) {
    IPolygonOperations* operations = Make<IPolygonOperations>(IID_PolygonOperations);
    for (const OffsetCase& c : kOffsetCases) {
        SCOPED_TRACE(c.name);
        IPolyDefList* result = List({});
        EXPECT_EQ(operations->OffsetPolygon(Polygon({{0, 0, 10, 10}}), c.distance, result), c.answer);
        EXPECT_EQ(PiecesOf(*result), c.expected);
    }
    IPolyDefList* ring = List({});
    ASSERT_EQ(operations->OffsetPolygon(Polygon({{0, 0, 10, 10}, {4, 4, 6, 6}}), -1, ring),
              kVCOMError_NoError);
    ASSERT_EQ(ring->GetCount(), 1u);
    // The hole is 2 by 2 and moves out by 1 on each side, so it becomes 4 by 4.
    EXPECT_NEAR(ContourArea(*ring->GetPolygonAt(0), 1), 16, 1e-9) << "the hole grows as the outline shrinks";
}

} // namespace
