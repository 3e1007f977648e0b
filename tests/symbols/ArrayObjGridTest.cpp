// The array's grid: distances or frame by configuration and boundary, the grid indices and copy offsets in
// grid order, the counts raised to 1, "ControlObjectElevation" switched on, the control points on the frame
// corners and the offsets, and the frame drawn with and without height.

#include "ArrayObjFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class ArrayObjGrid : public ArrayObjFixture {
protected:
    // An array without copies whose parameters are then written without regenerating it.
    MCObjectHandle Unregenerated(const Overrides& values) {
        const MCObjectHandle array = PlaceArray();
        Set(array, values, false);
        return array;
    }

    // The 3D polygons the array drew, each as its vertices and closed flag.
    std::vector<std::pair<std::vector<WorldPt3>, bool>> FramePolygons(MCObjectHandle array) {
        std::vector<std::pair<std::vector<WorldPt3>, bool>> polygons;
        for (HostObject* polygon : Drawn(array, ObjectKinds::Polygon3D)) {
            std::vector<WorldPt3> vertices;
            for (int32_t i = 0; i < sdk.GetVertexCount(polygon); ++i) {
                WorldPt3 vertex;
                EXPECT_TRUE(sdk.GetVertex(polygon, i, vertex));
                vertices.push_back(vertex);
            }
            polygons.emplace_back(vertices, sdk.IsPolyClosed(polygon));
        }
        return polygons;
    }
};

std::vector<double> ArrayGridXs(const std::vector<WorldPt3>& points) {
    std::vector<double> xs;
    for (const WorldPt3& point : points)
        xs.push_back(point.x);
    return xs;
}

// Along X, Y and Z alike: the X axis carries the case, Y and Z one cell each.
TEST_F(ArrayObjGrid, CalculateDerivesDistancesOrFrameByConfigurationAndBoundary) {
    const struct {
        const char* what;
        const char* configuration;
        const char* boundary;
        const char* count;
        const char* length;
        const char* distance;
        double expectedLength;
        double expectedDistance;
        std::vector<double> expectedOffsets;
        size_t expectedCells;
    } cases[] = {
        {"distribution, inner", "0", "0", "3", "1000", "7", 1000, 250, {250, 500, 750}, 3},
        {"distribution, outer, one cell", "0", "1", "1", "1000", "7", 1000, 1000, {0}, 1},
        {"distribution, outer", "0", "1", "3", "1000", "7", 1000, 500, {0, 500, 1000}, 3},
        {"distribution, other boundary keeps the distance", "0", "2", "3", "1000", "7", 1000, 7, {}, 3},
        {"distance, outer", "1", "1", "4", "7", "100", 300, 100, {0, 100, 200, 300}, 4},
        {"distance, outer, one cell", "1", "1", "1", "7", "100", 100, 100, {0}, 1},
        {"distance, inner", "1", "0", "4", "7", "100", 500, 100, {100, 200, 300, 400}, 4},
        {"distance, other boundary keeps the frame", "1", "-1", "2", "7", "100", 7, 100, {}, 2},
        {"other configuration changes nothing", "2", "0", "2", "7", "100", 7, 100, {100, 200}, 2},
        {"counts below 1 are taken as read", "0", "0", "0", "1000", "7", 1000, 1000, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle array = Unregenerated({{"Configuration", c.configuration},
                                                    {"Boundary", c.boundary},
                                                    {"Iterations_X", c.count},
                                                    {"Length", c.length},
                                                    {"IterationDistance_X", c.distance}});
        ArrayObj wrapper(array);
        EXPECT_THAT(wrapper.GetMatrixes(), IsEmpty()) << "no grid before Calculate";
        wrapper.Calculate();
        EXPECT_DOUBLE_EQ(Real(array, "Length"), c.expectedLength);
        EXPECT_DOUBLE_EQ(Real(array, "IterationDistance_X"), c.expectedDistance);
        EXPECT_THAT(ArrayGridXs(wrapper.GetCopyOffsets()), ElementsAreArray(c.expectedOffsets));
        EXPECT_THAT(wrapper.GetMatrixes(), SizeIs(c.expectedCells));
    }
}

TEST_F(ArrayObjGrid, TheGridRunsXOutermostAndZInnermostEachIndexWithItsOffset) {
    const MCObjectHandle array = Unregenerated({{"Configuration", "1"},
                                                {"Boundary", "0"},
                                                {"Iterations_X", "2"},
                                                {"Iterations_Y", "2"},
                                                {"Iterations_Z", "2"},
                                                {"IterationDistance_X", "100"},
                                                {"IterationDistance_Y", "10"},
                                                {"IterationDistance_Z", "1"}});
    ArrayObj wrapper(array);
    wrapper.Calculate();
    std::vector<ArrayCell> cells;
    for (const WorldPt3& index : wrapper.GetMatrixes())
        cells.push_back(ArrayCellOf(index));
    EXPECT_EQ(cells, ArrayGridCells(2, 2, 2));
    ASSERT_THAT(wrapper.GetCopyOffsets(), SizeIs(8));
    for (size_t m = 0; m < cells.size(); ++m) {
        const WorldPt3& offset = wrapper.GetCopyOffsets()[m];
        EXPECT_EQ(offset, (WorldPt3{100.0 * cells[m][0], 10.0 * cells[m][1], 1.0 * cells[m][2]})) << m;
    }
    EXPECT_DOUBLE_EQ(Real(array, "Length"), 300);
    EXPECT_DOUBLE_EQ(Real(array, "Width"), 30);
    EXPECT_DOUBLE_EQ(Real(array, "Height"), 3);
}

TEST_F(ArrayObjGrid, ARegenerationWritesCountsBelowOneAsOne) {
    const struct {
        const char* count;
        const char* expected;
    } cases[] = {{"-5", "1"}, {"0", "1"}, {"1", "1"}, {"3", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const MCObjectHandle array =
            PlaceArray({{"Iterations_X", c.count}, {"Iterations_Y", c.count}, {"Iterations_Z", c.count}});
        for (const char* parameter : {"Iterations_X", "Iterations_Y", "Iterations_Z"})
            EXPECT_EQ(Param(array, parameter), c.expected) << parameter;
        EXPECT_THAT(ArrayObj(array).GetMatrixes(), IsEmpty()) << "a new wrapper has no grid";
    }
}

TEST_F(ArrayObjGrid, AFrameWithHeightAndSeveralLevelsSwitchesControlObjectElevationOn) {
    const struct {
        const char* what;
        double height;
        const char* levels;
        const char* flag;
        bool expected;
    } cases[] = {
        {"height and two levels", 1000, "2", "0", true},
        {"no height", 0, "2", "0", false},
        {"one level", 1000, "1", "0", false},
        {"a negative height", -1, "3", "0", true},
        {"switched on already", 0, "1", "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle array =
            Unregenerated({{"ControlObjectElevation", c.flag}, {"Iterations_Z", c.levels}});
        EXPECT_TRUE(VWFC::VWObjects::VWParametricObj(array).SetParamReal("Height", c.height));
        Regenerate(array);
        EXPECT_EQ(ArrayObj(array).GetControlObjectElevation(), c.expected);
    }
}

// Corners 0 to 7, then the offset of each cell, each point identified by its index.
TEST_F(ArrayObjGrid, ControlPointsStandOnTheFrameCornersThenOnTheCopyOffsets) {
    const struct {
        const char* boundary;
        size_t expectedCount;
    } cases[] = {{"0", 8 + 6}, {"1", 8 + 6}, {"2", 8}, {"-3", 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boundary);
        const MCObjectHandle array = PlaceArray({{"Configuration", "0"},
                                                 {"Boundary", c.boundary},
                                                 {"Length", "600"},
                                                 {"Width", "400"},
                                                 {"Height", "200"},
                                                 {"Iterations_X", "3"},
                                                 {"Iterations_Y", "2"}});
        ArrayObj wrapper(array);
        wrapper.Calculate();
        wrapper.HandleControlPoints();
        std::vector<WorldPt3> expected = {{0, 0, 0},   {0, 400, 0},   {600, 400, 0},   {600, 0, 0},
                                          {0, 0, 200}, {0, 400, 200}, {600, 400, 200}, {600, 0, 200}};
        EXPECT_EQ(wrapper.GetFrameCorners(), expected);
        expected.insert(expected.end(), wrapper.GetCopyOffsets().begin(), wrapper.GetCopyOffsets().end());
        ASSERT_THAT(expected, SizeIs(c.expectedCount));
        EXPECT_EQ(ControlPoints(array), expected);
        for (int32_t i = 0; i < int32_t(expected.size()); ++i) {
            WorldPt3 point;
            int32_t id = -1;
            ASSERT_TRUE(sdk.GetCustomControlPoint(array, i, point, id));
            EXPECT_EQ(id, i);
        }
    }
}

// A regeneration moves the points the one before made, removes those beyond the new count and makes the
// missing ones: after growing and shrinking, every point stands where a first regeneration puts it, with
// its index as client id, shown and in 3D too, also one another module hid or kept to 2D views; undoing the
// change gives back the points as they were.
TEST_F(ArrayObjGrid, ARegenerationLeavesEveryPointAsAFirstOneMakesIt) {
    const MCObjectHandle array = PlaceArray({{"Configuration", "1"},
                                             {"Boundary", "0"},
                                             {"IterationDistance_X", "100"},
                                             {"Iterations_X", "3"},
                                             {"Iterations_Y", "2"}});
    ASSERT_EQ(sdk.GetCustomControlPointCount(array), 8 + 6);
    for (const char* count : {"5", "1", "4"}) {
        SCOPED_TRACE(std::string("Iterations_X ") + count);
        EXPECT_TRUE(sdk.SetCustomControlPointVisible(array, 9, false));
        EXPECT_TRUE(sdk.SetCustomControlPoint2DOnly(array, 8, true));
        EXPECT_TRUE(sdk.SetCustomControlPoint(array, 3, {1, 2, 3}));
        // Recorded first, as the pane records the object whose value it writes.
        EXPECT_EQ(ChangesLeftAfterUndo(Doc(),
                                       [&] {
                                           Doc().RecordUndo(Standin::UndoRecordKind::BothSwap, array);
                                           Write(array, {{"Iterations_X", count}});
                                       }),
                  "");
        Write(array, {{"Iterations_X", count}});

        ArrayObj wrapper(array);
        wrapper.Calculate();
        double length = 0, width = 0, height = 0;
        wrapper.GetFrame(length, width, height);
        std::vector<WorldPt3> expected = ArrayObj::FrameCorners(length, width, height);
        expected.insert(expected.end(), wrapper.GetCopyOffsets().begin(), wrapper.GetCopyOffsets().end());
        EXPECT_EQ(ControlPoints(array), expected);
        for (int32_t i = 0; i < sdk.GetCustomControlPointCount(array); ++i) {
            WorldPt3 point;
            int32_t id = -1;
            bool visible = false;
            bool only2D = true;
            ASSERT_TRUE(sdk.GetCustomControlPoint(array, i, point, id));
            EXPECT_TRUE(sdk.GetCustomControlPointVisible(array, i, visible));
            EXPECT_TRUE(sdk.GetCustomControlPoint2DOnly(array, i, only2D));
            EXPECT_EQ(id, i);
            EXPECT_TRUE(visible) << i;
            EXPECT_FALSE(only2D) << i;
        }
    }
}

TEST_F(ArrayObjGrid, TheFrameIsTheBottomRectangleAloneWithoutHeight) {
    const MCObjectHandle flat = PlaceArray({{"Length", "600"}, {"Width", "400"}, {"Height", "0"}});
    const std::vector<WorldPt3> bottom{{0, 0, 0}, {0, 400, 0}, {600, 400, 0}, {600, 0, 0}};
    EXPECT_THAT(FramePolygons(flat), ElementsAreArray({std::pair{bottom, true}}));

    const MCObjectHandle box = PlaceArray({{"Length", "600"}, {"Width", "400"}, {"Height", "200"}});
    const std::vector<WorldPt3> top{{0, 0, 200}, {0, 400, 200}, {600, 400, 200}, {600, 0, 200}};
    std::vector<std::pair<std::vector<WorldPt3>, bool>> expected{{bottom, true}};
    for (size_t corner = 0; corner < 4; ++corner)
        expected.push_back({{bottom[corner], top[corner]}, false});
    expected.push_back({top, true});
    EXPECT_EQ(FramePolygons(box), expected);
}

// Whatever the user types, a regeneration completes and leaves no association naming a deleted object:
// the host keeps no value that is not finite, but a frame derived from huge distances overflows.
TEST_F(ArrayObjGrid, FramesAndDistancesThatAreNotPositiveOrOverflowRegenerateWithoutHarm) {
    const double values[] = {-1000, 0, 1e-300, 1e308, -1e308};
    for (const char* configuration : {"0", "1"}) {
        for (const double value : values) {
            SCOPED_TRACE(std::string(configuration) + ": " + std::to_string(value));
            const MCObjectHandle array =
                PlaceArray({{"Configuration", configuration}, {"Iterations_X", "2"}});
            AddLocus(array);
            VWFC::VWObjects::VWParametricObj parametric(array);
            for (const char* name : {"Length", "Width", "Height", "IterationDistance_X",
                                     "IterationDistance_Y", "IterationDistance_Z"})
                EXPECT_TRUE(parametric.SetParamReal(name, value));
            Regenerate(array);
            Regenerate(array);
            EXPECT_EQ(ArrayCopyCells(array), ArrayGridCells(2, 1, 1));
            ExpectLiveCopies(array);
        }
    }
}

} // namespace
