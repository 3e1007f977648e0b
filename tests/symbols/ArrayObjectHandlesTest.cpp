// The array's cursor handles as the host asks about them and plays them on a regenerating array: what each
// handle shows, the click on a copy handle that empties its cell and fills it again, the drag of a frame
// corner that resizes the frame (and moves the array from the origin side), its preview, and the undo event
// that holds all it changes.

#include "ArrayObjFixture.h"

#include "standin/tools/CursorHandleDrag.h"
#include "standin/tools/SelectionEdits.h"
#include "symbols/ArrayObject_ProviderCursorHandles.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using VWFC::Math::VWPoint3D;
using Handles = Zeruzid::ArrayObject_ProviderCursorHandles;

constexpr int32_t kArrHandlesCell221 = Handles::kFirstCopyHandle + 4; // cell (2, 2, 1) of a 4 x 3 grid
const TXString kArrHandlesPlus = "Zeruzid/Images/Controlpoints/ControlPoint_PlusSign.png";
const TXString kArrHandlesMinus = "Zeruzid/Images/Controlpoints/ControlPoint_MinusSign.png";
constexpr int16_t kArrHandlesIn3D = 2; // a projection of the layer in 3D

class ArrayObjectHandlesTest : public ArrayObjFixture {
protected:
    // The views the corners are dragged in are 3D views of the layer: in the 2D plan the cursor stays at the
    // pressed corner's height, so a movement up or down needs the layer seen in 3D.
    ArrayObjectHandlesTest() { sdk.SetLayerProjection(sdk.GetActiveLayer(), kArrHandlesIn3D, false, false); }

    // An array at (500, 300) of one locus on its origin, 4 x 3 cells in a frame of 6000 x 4000 of the
    // height given, made by distribution with the inner boundary, turned by the rotation, regenerated.
    MCObjectHandle LocusArray(double height = 0, const char* configuration = "0", double rotation = 0) {
        const MCObjectHandle array = PlaceArray({}, {500, 300, 0}, rotation);
        AddLocus(array);
        Write(array, {{"Configuration", configuration},
                      {"Boundary", "0"},
                      {"Length", "6000"},
                      {"Width", "4000"},
                      {"Height", std::to_string(height)},
                      {"Iterations_X", "4"},
                      {"Iterations_Y", "3"},
                      {"Iterations_Z", "1"}});
        return array;
    }

    static VWPoint3D Frame(MCObjectHandle array) {
        return {Real(array, "Length"), Real(array, "Width"), Real(array, "Height")};
    }
    // Where the host shows the handle, in the layer.
    VWPoint3D HandleAt(MCObjectHandle array, int32_t handle) {
        return Standin::HandlePosition(app, array, handle);
    }

    // Drags the handle by the movement in the view: one cursor position, then the release (or giving up).
    std::optional<Standin::HandleDragResult> DragBy(MCObjectHandle array, int32_t handle, int16_t view,
                                                    const VWPoint3D& move, bool complete = true) {
        sdk.SetCurrentView(view, false);
        return Standin::DragCursorHandle(app, array, handle, {(HandleAt(array, handle) + move).AsWorldPt3()},
                                         complete);
    }
    // A click on the handle: the press, nothing else.
    std::optional<Standin::HandleDragResult> Click(MCObjectHandle array, int32_t handle) {
        return Standin::DragCursorHandle(app, array, handle, {}, true);
    }
    TXString ImageOf(MCObjectHandle array, int32_t handle) {
        const std::optional<Standin::HandleAnswers> answers = Standin::AskCursorHandle(app, array, handle);
        return answers ? answers->image : TXString("<no provider>");
    }
};

TEST_F(ArrayObjectHandlesTest, HandlesAnswerByKind) {
    const MCObjectHandle array = LocusArray(1000);
    struct Case {
        const char* what;
        int32_t handle;
        int32_t type;
        TXString image;
        VazavaZerev::Extension::ViewPt offset;
    };
    const Case cases[] = {
        {"no handle", -1, 0, "", {0, 0}},
        {"first corner", 0, 0, "", {10, 13}},
        {"last corner", 7, 0, "", {10, 13}},
        {"first copy", 8, 1, kArrHandlesMinus, {4, 4}},
        {"last copy", 8 + 11, 1, kArrHandlesMinus, {4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Standin::HandleAnswers> answers = Standin::AskCursorHandle(app, array, c.handle);
        ASSERT_TRUE(answers.has_value());
        EXPECT_EQ(answers->type, c.type);
        EXPECT_EQ(answers->image, c.image);
        EXPECT_EQ(answers->imageOffset, c.offset);
        EXPECT_EQ(answers->cueText, "");
        EXPECT_EQ(answers->cursor, "");
        EXPECT_TRUE(answers->visible);
    }
}

// The host's current view decides which corners show; the copy handles always show.
TEST_F(ArrayObjectHandlesTest, CornersShowInTheCurrentViewCopiesAlways) {
    const struct {
        const char* what;
        double height;
        int16_t view;
        const char* configuration;
        std::vector<int32_t> shown;
    } kCases[] = {
        {"top view with a height", 1000, 7, "0", {4, 5, 6, 7, 8, 19}},
        {"top view without height", 0, 7, "0", {0, 1, 2, 3, 8, 19}},
        {"view 3", 1000, 3, "0", {0, 3, 4, 7, 8, 19}},
        {"view 0", 1000, 0, "0", {0, 1, 2, 3, 4, 5, 6, 7, 8, 19}},
        {"by distance", 1000, 0, "1", {8, 19}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle array = LocusArray(c.height, c.configuration);
        sdk.SetCurrentView(c.view, false);
        std::vector<int32_t> shown;
        for (const int32_t handle : {0, 1, 2, 3, 4, 5, 6, 7, 8, 19}) {
            const std::optional<Standin::HandleAnswers> answers =
                Standin::AskCursorHandle(app, array, handle);
            ASSERT_TRUE(answers.has_value());
            if (answers->visible)
                shown.push_back(handle);
        }
        EXPECT_EQ(shown, c.shown);
    }
}

// A click on the copy handle of cell (2, 2, 1) excepts the cell: its copy goes at once and the handle shows
// the plus sign; a second click takes the exception back and the copy returns. Each click is one undo event
// of the host that gives back everything it changed.
TEST_F(ArrayObjectHandlesTest, ClickingACopyHandleTogglesItsCell) {
    const MCObjectHandle array = LocusArray();
    ASSERT_EQ(ArrayCopyCells(array), ArrayGridCells(4, 3, 1));
    std::vector<ArrayCell> withoutCell221 = ArrayGridCells(4, 3, 1);
    std::erase(withoutCell221, ArrayCell{2, 2, 1});

    const std::optional<Standin::HandleDragResult> first = Click(array, kArrHandlesCell221);
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(first->mouseDown);
    EXPECT_THAT(ArrayObj(array).GetExceptions(), ::testing::ElementsAre(WorldPt3{2, 2, 1}));
    EXPECT_EQ(ArrayCopyCells(array), withoutCell221);
    EXPECT_EQ(ImageOf(array, kArrHandlesCell221), kArrHandlesPlus);
    EXPECT_EQ(ImageOf(array, kArrHandlesCell221 + 1), kArrHandlesMinus);
    ASSERT_FALSE(Doc().Journal().Events().empty());
    EXPECT_EQ(Doc().Journal().Events().back().name, "Drag Handle");

    ASSERT_TRUE(Click(array, kArrHandlesCell221).has_value());
    EXPECT_TRUE(ArrayObj(array).GetExceptions().empty());
    EXPECT_EQ(ArrayCopyCells(array), ArrayGridCells(4, 3, 1));
    EXPECT_EQ(ImageOf(array, kArrHandlesCell221), kArrHandlesMinus);
    ExpectLiveCopies(array);

    EXPECT_EQ(ChangesLeftAfterUndo(Doc(), [&] { Click(array, kArrHandlesCell221); }), "") << "excepting";
    ASSERT_TRUE(Click(array, kArrHandlesCell221).has_value());
    EXPECT_EQ(ChangesLeftAfterUndo(Doc(), [&] { Click(array, kArrHandlesCell221); }), "") << "filling again";
}

// Corner 6 dragged by (+100, +50) from above makes the frame 100 longer and 50 wider and leaves the array
// in place; corner 4 dragged by (+100, 0) makes it 100 shorter and moves the array 100 along X, so that the
// far corners stay where they were. The copies spread over the new frame (at half its height, as the array
// controls their elevation).
TEST_F(ArrayObjectHandlesTest, DraggingAFrameCornerResizesTheFrame) {
    const struct {
        const char* what;
        int32_t corner;
        VWPoint3D move;
        VWPoint3D frame;
        VWPoint3D at;
        int32_t fixedCorner;
    } kCases[] = {
        {"far top corner", 6, {100, 50, 0}, {6100, 4050, 1000}, {500, 300, 0}, 0},
        {"origin top corner", 4, {100, 0, 0}, {5900, 4000, 1000}, {600, 300, 0}, 7},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle array = LocusArray(1000);
        const VWPoint3D fixed = HandleAt(array, c.fixedCorner);
        const std::optional<Standin::HandleDragResult> drag = DragBy(array, c.corner, 7, c.move);
        ASSERT_TRUE(drag.has_value());
        EXPECT_TRUE(drag->mouseDown);
        EXPECT_EQ(drag->complete, std::optional<bool>(true));
        EXPECT_EQ(Frame(array), c.frame);
        EXPECT_EQ(VWPoint3D(ArrayMatrixOf(array).offset), c.at);
        EXPECT_LT(HandleAt(array, c.fixedCorner).DistanceTo(fixed), 1e-6);
        EXPECT_DOUBLE_EQ(Real(array, "IterationDistance_X"), c.frame.x / 5);
        EXPECT_DOUBLE_EQ(Real(array, "IterationDistance_Y"), c.frame.y / 4);
        EXPECT_EQ(ArrayCopyCells(array), ArrayGridCells(4, 3, 1));
        for (const ArrayObj::SAssociatedObject& copy : ArrayObj(array).GetAssociatedObjects()) {
            const VWPoint3D cell = copy.index;
            const VWPoint3D expected =
                c.at + VWPoint3D(cell.x * c.frame.x / 5, cell.y * c.frame.y / 4, cell.z * c.frame.z / 2);
            EXPECT_LT(VWPoint3D(ArrayMatrixOf(copy.object).offset).DistanceTo(expected), 1e-6)
                << cell.x << ", " << cell.y;
        }
    }
}

// A turned or mirrored array placed at (500, 300): its X and Y axes in the drawing, worked out from the turn
// (and the mirror across the drawing's X axis through its origin) alone.
struct ArrHandlesPlacement {
    const char* what;
    double degrees;
    bool mirrored;

    VWPoint3D AxisX() const { return Mirrored({std::cos(Radians()), std::sin(Radians()), 0}); }
    VWPoint3D AxisY() const { return Mirrored({-std::sin(Radians()), std::cos(Radians()), 0}); }
    // Where the point (x, y) of the array's plan stands in the drawing, its origin at `origin`.
    VWPoint3D At(const VWPoint3D& origin, double x, double y) const {
        return origin + AxisX() * x + AxisY() * y;
    }

private:
    double Radians() const { return degrees * std::numbers::pi / 180; }
    VWPoint3D Mirrored(const VWPoint3D& v) const { return mirrored ? VWPoint3D(v.x, -v.y, v.z) : v; }
};

// Whatever the array's turn, a dragged corner follows the cursor: corner 2 moved by (+600, -250) along the
// array's own axes makes the frame 600 longer and 250 narrower and leaves the origin; corner 0 moved so
// makes it 600 shorter and 250 wider and moves the origin with it. Either way the corner across from the
// dragged one stays, every corner stands where the new frame puts it, and undoing the drag gives the
// drawing back.
TEST_F(ArrayObjectHandlesTest, ATurnedArraysCornerFollowsTheCursorAlongItsAxes) {
    const ArrHandlesPlacement kPlacements[] = {
        {"not turned", 0, false}, {"turned 15", 15, false},          {"turned 30", 30, false},
        {"turned 90", 90, false}, {"turned 120", 120, false},        {"turned 179", 179, false},
        {"mirrored", 0, true},    {"turned 30, mirrored", 30, true},
    };
    const double alongX = 600, alongY = -250;
    const VWPoint3D origin(500, 300, 0);
    // A frame of 6000 x 4000 without height, turned, then mirrored by the host's own command.
    const auto place = [&](const ArrHandlesPlacement& placement) {
        const MCObjectHandle array = LocusArray(0, "0", placement.degrees);
        if (placement.mirrored)
            Standin::MirrorObjects(app, {array}, {origin.x, origin.y}, {origin.x + 1, origin.y}, "Mirror");
        return array;
    };
    for (const ArrHandlesPlacement& placement : kPlacements)
        for (const int32_t corner : {2, 0}) {
            SCOPED_TRACE(std::string(placement.what) + ", corner " + std::to_string(corner));
            const MCObjectHandle array = place(placement);
            ASSERT_LT(HandleAt(array, 2).DistanceTo(placement.At(origin, 6000, 4000)), 1e-6);
            const VWPoint3D move = placement.AxisX() * alongX + placement.AxisY() * alongY;
            const bool originSide = corner == 0;
            const VWPoint3D newOrigin = originSide ? origin + move : origin;
            const double length = originSide ? 6000 - alongX : 6000 + alongX;
            const double width = originSide ? 4000 - alongY : 4000 + alongY;

            ASSERT_TRUE(DragBy(array, corner, 7, move).has_value());
            EXPECT_NEAR(Real(array, "Length"), length, 1e-6);
            EXPECT_NEAR(Real(array, "Width"), width, 1e-6);
            EXPECT_EQ(Real(array, "Height"), 0);
            const VWPoint3D expected[] = {placement.At(newOrigin, 0, 0), placement.At(newOrigin, 0, width),
                                          placement.At(newOrigin, length, width),
                                          placement.At(newOrigin, length, 0)};
            for (int32_t n = 0; n < 4; ++n)
                EXPECT_LT(HandleAt(array, n).DistanceTo(expected[n]), 1e-6) << "corner " << n;

            const MCObjectHandle again = place(placement);
            EXPECT_EQ(ChangesLeftAfterUndo(Doc(), [&] { DragBy(again, corner, 7, move); }), "");
        }
}

// Each view lets through only the movement across it; a top corner's height only in the standard views,
// while a bottom corner dragged up raises the array.
TEST_F(ArrayObjectHandlesTest, TheViewBlocksTheAxisAlongIt) {
    const VWPoint3D move(100, 200, 300);
    const struct {
        const char* what;
        int16_t view;
        int32_t corner;
        VWPoint3D frame;
        VWPoint3D at;
    } kCases[] = {
        {"view 3 never the width", 3, 6, {6100, 4000, 1300}, {500, 300, 0}},
        {"view 5 never the length", 5, 6, {6000, 4200, 1300}, {500, 300, 0}},
        {"top view never the height", 7, 6, {6100, 4200, 1000}, {500, 300, 0}},
        {"bottom view never the height", 8, 0, {5900, 3800, 1000}, {600, 500, 0}},
        {"view 1 raises a bottom corner", 1, 0, {5900, 3800, 700}, {600, 500, 300}},
        {"view 9 keeps a top corner's height", 9, 6, {6100, 4200, 1000}, {500, 300, 0}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle array = LocusArray(1000);
        ASSERT_TRUE(DragBy(array, c.corner, c.view, move).has_value());
        EXPECT_EQ(Frame(array), c.frame);
        EXPECT_EQ(VWPoint3D(ArrayMatrixOf(array).offset), c.at);
    }
}

// The preview is the box of the new frame drawn with the feedback pen, the bottom first; without height it
// is the bottom alone. The host's pen is back afterwards, and giving up the drag changes nothing.
TEST_F(ArrayObjectHandlesTest, ThePreviewShowsTheNewFrame) {
    using Edge = std::pair<VWPoint3D, VWPoint3D>;
    // The box from `from` to `to`: corners in the frame's order, edges in drawing order.
    const auto box = [](const VWPoint3D& from, const VWPoint3D& to, bool withTop) {
        const auto [x0, y0, z0] = std::tuple(from.x, from.y, from.z);
        const auto [x1, y1, z1] = std::tuple(to.x, to.y, to.z);
        const VWPoint3D p[] = {{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0},
                               {x0, y0, z1}, {x0, y1, z1}, {x1, y1, z1}, {x1, y0, z1}};
        std::vector<Edge> edges = {{p[0], p[1]}, {p[1], p[2]}, {p[2], p[3]}, {p[0], p[3]}};
        if (withTop)
            edges.insert(edges.end(), {{p[4], p[5]},
                                       {p[4], p[0]},
                                       {p[5], p[6]},
                                       {p[5], p[1]},
                                       {p[6], p[7]},
                                       {p[6], p[2]},
                                       {p[3], p[7]},
                                       {p[4], p[7]}});
        return edges;
    };
    const struct {
        const char* what;
        double height;
        int16_t view;
        int32_t corner;
        VWPoint3D move;
        std::vector<Edge> edges;
    } kCases[] = {
        {"with height", 1000, 7, 6, {100, 50, 0}, box({500, 300, 0}, {6600, 4350, 1000}, true)},
        {"without height", 0, 7, 2, {100, 50, 0}, box({500, 300, 0}, {6600, 4350, 0}, false)},
        {"origin side", 1000, 7, 4, {100, 0, 0}, box({600, 300, 0}, {6500, 4300, 1000}, true)},
        {"bottom raised to the top", 300, 1, 0, {0, 0, 300}, box({500, 300, 300}, {6500, 4300, 300}, true)},
    };
    const Standin::FeedbackPen pen = Standin::CurrentPen(Doc());
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle array = LocusArray(c.height);
        std::optional<Standin::HandleDragResult> drag;
        EXPECT_EQ(ChangesOf(Doc(), [&] { drag = DragBy(array, c.corner, c.view, c.move, false); }), "");
        ASSERT_TRUE(drag.has_value());
        ASSERT_EQ(drag->moves.size(), 1u);
        EXPECT_TRUE(drag->moves[0].answer);
        const std::vector<Standin::ScreenFeedbackItem>& feedback = drag->moves[0].feedback;
        ASSERT_EQ(feedback.size(), c.edges.size());
        for (size_t n = 0; n < feedback.size(); ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(feedback[n].kind, Standin::FeedbackKind::Line3D);
            EXPECT_LT(VWPoint3D(feedback[n].start).DistanceTo(c.edges[n].first), 1e-6);
            EXPECT_LT(VWPoint3D(feedback[n].end).DistanceTo(c.edges[n].second), 1e-6);
            EXPECT_EQ(feedback[n].pen, (Standin::FeedbackPen{3, 2, 2, 11, 11}));
        }
        EXPECT_EQ(Standin::CurrentPen(Doc()), pen);
    }
}

// Everything a corner drag changes, the array moved and resized and every copy moved with it, goes back
// when its event is undone.
TEST_F(ArrayObjectHandlesTest, ACornerDragIsUndoneWhole) {
    const MCObjectHandle array = LocusArray(1000);
    const struct {
        const char* what;
        int32_t corner;
        VWPoint3D move;
    } kCases[] = {{"resized", 6, {100, 50, 0}}, {"moved", 4, {100, 0, 0}}};
    for (const auto& c : kCases)
        EXPECT_EQ(ChangesLeftAfterUndo(Doc(), [&] { DragBy(array, c.corner, 7, c.move); }), "") << c.what;
}

} // namespace
