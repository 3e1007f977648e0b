// The arithmetic of the array's cursor handles: which grid cell a copy handle stands on, which frame corners
// show in which view, and how a corner drag changes the frame and moves the origin.

#include "support/NonFinite.h"
#include "symbols/ArrayObject_ProviderCursorHandles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Handles = Zeruzid::ArrayObject_ProviderCursorHandles;
using VWFC::Math::VWPoint3D;

// Every cell of an nX × nY × nZ grid walked as the array walks it, X outermost and Z innermost: handle m
// stands on the m-th cell.
std::vector<WorldPt3> ArrHandlesCellsInGridOrder(int nX, int nY, int nZ) {
    // Cells count from 1 in each direction while their places in the list count from 0, so
    // cells[0] is (1, 1, 1). A count of 0 in a direction would give an empty list.
    std::vector<WorldPt3> cells;
    for (int i = 1; i <= nX; ++i)
        for (int j = 1; j <= nY; ++j)
            for (int k = 1; k <= nZ; ++k)
                cells.push_back({double(i), double(j), double(k)});
    return cells;
}

// Checks GridIndex against a plain walk of the grid, so the expected cell comes from counting and
// not from a second copy of the division. In the 2 x 3 x 4 grid place 17 is 1 * 12 + 1 * 4 + 1,
// which is cell (2, 2, 2).
TEST(ArrayObjectHandlesGeometry, CopyHandleStandsOnTheCellOfItsPlaceInTheGridOrder) {
    // The counts of Y and Z differ in all but the first grid, so exchanging the two arguments
    // would give wrong cells.
    const struct { int nX, nY, nZ; } kGrids[] = {{1, 1, 1}, {4, 3, 1}, {1, 1, 5}, {2, 3, 4}, {3, 1, 2}};
    for (const auto& grid : kGrids) {
        SCOPED_TRACE(std::to_string(grid.nX) + " x " + std::to_string(grid.nY) + " x " +
                     std::to_string(grid.nZ));
        const std::vector<WorldPt3> cells = ArrHandlesCellsInGridOrder(grid.nX, grid.nY, grid.nZ);
        for (size_t m = 0; m < cells.size(); ++m) {
            SCOPED_TRACE(m);
            // The count along X isn't passed: X is outermost, so its index is however many whole
            // blocks of nY * nZ cells come before the copy.
            EXPECT_EQ(VWPoint3D(Handles::GridIndex(m, uint64_t(grid.nY), uint64_t(grid.nZ))),
                      VWPoint3D(cells[m]));
        }
    }
}

TEST(ArrayObjectHandlesGeometry, GridIndexOfNamedCopies) {
    const struct {
        const char* what;
        // The place counts from 0. With nY = 3 and nZ = 1, place 4 is one whole X step of 3 cells
        // plus 1, hence (2, 2, 1).
        uint64_t copy, nY, nZ;
        WorldPt3 index;
    } kCases[] = {
        {"first copy", 0, 3, 1, {1, 1, 1}},
        {"cell (2, 2, 1) of a 4 x 3 grid", 4, 3, 1, {2, 2, 1}},
        {"last copy of a 4 x 3 grid", 11, 3, 1, {4, 3, 1}},
        {"second storey", 1, 1, 2, {1, 1, 2}},
        {"counts of 0 read as 1", 2, 0, 0, {3, 1, 1}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(VWPoint3D(Handles::GridIndex(c.copy, c.nY, c.nZ)), VWPoint3D(c.index));
    }
}

// The corners' rules as a table per corner: the two views along an axis in which it lies behind another
// corner, whether it is a top corner.
struct ArrHandlesCornerRule {
    int corner;
    // View 3 hides the high Y side, view 4 the low Y side, view 5 the high X side and view 6 the
    // low X side. A top corner n + 4 has the same set as the bottom corner n below it.
    std::set<int> behindIn;
    bool top;
};
const ArrHandlesCornerRule kArrHandlesCornerRules[] = {
    {0, {4, 6}, false}, {1, {3, 6}, false}, {2, {3, 5}, false}, {3, {4, 5}, false},
    {4, {4, 6}, true},  {5, {3, 6}, true},  {6, {3, 5}, true},  {7, {4, 5}, true},
};

// Runs through every combination of corner, height, view and configuration. The views reach from
// -1 to 12, so numbers with no rule of their own are also held to the general rule.
TEST(ArrayObjectHandlesGeometry, FrameCornersShowByViewHeightAndConfiguration) {
    for (const ArrHandlesCornerRule& rule : kArrHandlesCornerRules)
        for (const double height : {0.0, 1000.0, -500.0, kNaN})
            for (int view = -1; view <= 12; ++view)
                for (const int configuration : {0, 1, 2}) {
                    SCOPED_TRACE("corner " + std::to_string(rule.corner) + ", height " +
                                 std::to_string(height) + ", view " + std::to_string(view) +
                                 ", configuration " + std::to_string(configuration));
                    // Only a height equal to 0 counts as none: -500 does count, and so does NaN,
                    // which compares unequal to 0. A test for height > 0 would lose both.
                    const bool hasHeight = !(height == 0);
                    // Configuration 1 hides all corners, while 2 behaves like 0. A bottom corner
                    // gives way in view 7 only to a top corner that exists: corner 0 is hidden
                    // there at height 1000 but shows at height 0.
                    const bool hidden = configuration == 1 ||
                                        (rule.top ? !hasHeight || view == 8 : hasHeight && view == 7) ||
                                        rule.behindIn.count(view) != 0;
                    EXPECT_EQ(Handles::IsCornerVisible(rule.corner, view, height, configuration), !hidden);
                }
}

// Lists the visible sets outright, independent of the rule table and formula of the previous test,
// so a mistake made there doesn't carry over.
TEST(ArrayObjectHandlesGeometry, VisibleCornersOfNamedSituations) {
    const struct {
        const char* what;
        int view;
        double height;
        int configuration;
        std::set<int> visible;
    } kCases[] = {
        {"by distance: no corner", 7, 1000, 1, {}},
        {"top view with a height: only the top", 7, 1000, 0, {4, 5, 6, 7}},
        {"top view without height: only the bottom", 7, 0, 0, {0, 1, 2, 3}},
        {"bottom view: only the bottom", 8, 1000, 0, {0, 1, 2, 3}},
        {"view 0 without height: the bottom", 0, 0, 0, {0, 1, 2, 3}},
        {"view 9 with a height: all", 9, 1000, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"NaN height counts as a height", 2, kNaN, 0, {0, 1, 2, 3, 4, 5, 6, 7}},
        {"view 3: the low Y side", 3, 1000, 0, {0, 3, 4, 7}},
        {"view 6: the high X side", 6, 1000, 0, {2, 3, 6, 7}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        std::set<int> visible;
        for (int corner = 0; corner < 8; ++corner)
            if (Handles::IsCornerVisible(corner, c.view, c.height, c.configuration))
                visible.insert(corner);
        EXPECT_EQ(visible, c.visible);
    }
}

// A frame of 6000 × 4000 × 1000 dragged at one corner.
TEST(ArrayObjectHandlesGeometry, CornerDragResizesTheFrameAndMovesTheOriginSide) {
    // Three different sides, so a change applied to the wrong one shows in the result.
    const VWPoint3D frame(6000, 4000, 1000);
    const struct {
        const char* what;
        int corner;
        int view;
        VWPoint3D move;
        VWPoint3D newFrame;
        // Filled only for the sides on which the corner meets the origin. Corner 4 moved 100 along
        // X shortens 6000 to 5900 and shifts by 100, which keeps the far side in place; corner 6
        // only adds to the frame.
        VWPoint3D shift;
        // The vertical movement let through, whichever way the height changes: 300 for top corner
        // 6 in view 4, whose frame grows to 1300, and also for bottom corner 2 in view 3, whose
        // frame shrinks to 700.
        double dz;
    } kCases[] = {
        {"far top corner in the top view", 6, 7, {100, 50, 0}, {6100, 4050, 1000}, {}, 0},
        {"origin top corner in the top view", 4, 7, {100, 0, 0}, {5900, 4000, 1000}, {100, 0, 0}, 0},
        {"origin corner outwards", 0, 7, {-100, -200, 0}, {6100, 4200, 1000}, {-100, -200, 0}, 0},
        {"top view never the height", 2, 7, {100, 200, 300}, {6100, 4200, 1000}, {}, 0},
        {"bottom view never the height", 0, 8, {100, 200, 300}, {5900, 3800, 1000}, {100, 200, 0}, 0},
        {"view 3 never the width", 2, 3, {100, 200, 300}, {6100, 4000, 700}, {0, 0, 300}, 300},
        {"view 4 never the width", 6, 4, {100, 200, 300}, {6100, 4000, 1300}, {}, 300},
        {"view 5 never the length", 5, 5, {100, 200, 300}, {6000, 4200, 1300}, {}, 300},
        {"view 6 never the length", 3, 6, {100, 200, 300}, {6000, 3800, 700}, {0, 200, 300}, 300},
        {"view 1 takes the height of a top corner", 6, 1, {0, 0, 300}, {6000, 4000, 1300}, {}, 300},
        {"view 0 keeps a top corner's height", 7, 0, {100, 0, 300}, {6100, 4000, 1000}, {}, 0},
        {"view 0 takes a bottom corner's height", 3, 0, {0, 0, 300}, {6000, 4000, 700}, {0, 0, 300}, 300},
        {"view 9 keeps a top corner's height", 5, 9, {0, 100, 300}, {6000, 4100, 1000}, {}, 0},
        {"no movement", 0, 1, {}, {6000, 4000, 1000}, {}, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // The empty placement leaves the array's axes on the drawing's, so each part of the move
        // acts directly on the same side of the frame.
        const Handles::SFrameDrag drag = Handles::DragCorner(c.corner, c.view, frame, c.move, {});
        EXPECT_EQ(drag.frame, c.newFrame);
        EXPECT_EQ(drag.shift, c.shift);
        EXPECT_EQ(drag.dz, c.dz);
    }
}

// On an array turned a quarter counter-clockwise in plan its X axis is the drawing's Y and its Y axis the
// drawing's -X; mirrored across its X axis, its Y axis is the drawing's X. A view blocks the drawing's axis
// along it, whichever of the array's axes that is.
TEST(ArrayObjectHandlesGeometry, CornerDragReadsTheMoveAlongTheArraysAxes) {
    using VWFC::Math::VWTransformMatrix;
    const VWPoint3D frame(6000, 4000, 1000);
    // The first three vectors are the array's X, Y and Z axes in the drawing. A move of (100, 200,
    // 0) therefore reads as 200 along X and -100 along Y.
    const VWTransformMatrix quarter({0, 1, 0}, {-1, 0, 0}, {0, 0, 1}, false);
    // With Y reversed the axes are left-handed, so a move can't be converted by a turn alone.
    const VWTransformMatrix quarterMirrored({0, 1, 0}, {1, 0, 0}, {0, 0, 1}, false);
    const struct {
        const char* what;
        // Refers to one of the two matrices above, which must outlive the table.
        const VWTransformMatrix& placement;
        int corner;
        // The block applies to the drawing's axes, before the move is read along the array's. In
        // view 3 the move (100, 200, 300) loses its 200, and the remaining 100 along X is -100
        // along the array's Y: width 3900, length unchanged.
        int view;
        VWPoint3D move;
        VWPoint3D newFrame;
        // Given along the array's own axes, not the drawing's: corner 4 moved by (100, 200, 0)
        // shifts by (200, -100, 0).
        VWPoint3D shift;
    } kCases[] = {
        {"far corner along the drawing's Y", quarter, 6, 7, {0, 100, 0}, {6100, 4000, 1000}, {}},
        {"far corner along the drawing's -X", quarter, 6, 7, {-50, 0, 0}, {6000, 4050, 1000}, {}},
        {"origin corner follows", quarter, 4, 7, {100, 200, 0}, {5800, 4100, 1000}, {200, -100, 0}},
        {"view 3 blocks the drawing's Y: the length", quarter, 6, 3, {100, 200, 300}, {6000, 3900, 1300}, {}},
        {"view 5 blocks the drawing's X: the width", quarter, 6, 5, {100, 200, 300}, {6200, 4000, 1300}, {}},
        {"mirrored: the drawing's X is its Y", quarterMirrored, 6, 7, {-50, 100, 0}, {6100, 3950, 1000}, {}},
        {"mirrored origin corner", quarterMirrored, 0, 7, {-50, 100, 0}, {5900, 4050, 1000}, {100, -50, 0}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const Handles::SFrameDrag drag = Handles::DragCorner(c.corner, c.view, frame, c.move, c.placement);
        EXPECT_EQ(drag.frame, c.newFrame);
        EXPECT_EQ(drag.shift, c.shift);
    }
}

} // namespace
