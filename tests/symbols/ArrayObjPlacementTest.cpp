// Where the array puts its copies: each its reference object, with its own turn, moved by its cell's offset
// along the array's axes; corrected by the elevations of the layers; the copy's own height kept while
// "ControlObjectElevation" is off; copies of an array in a group kept beside it in the group.

#include "ArrayObjFixture.h"

#include "host/VWTransformMatrix.h"
#include "standin/document/Document.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;

class ArrayObjPlacement : public ArrayObjFixture {
protected:
    // Two cells 1000 apart along X, the first on the array's origin.
    static inline const Overrides kArrayPlacementRow{{"Configuration", "1"},
                                                     {"Boundary", "1"},
                                                     {"Iterations_X", "2"},
                                                     {"Iterations_Y", "1"},
                                                     {"Iterations_Z", "1"},
                                                     {"IterationDistance_X", "1000"},
                                                     {"IterationDistance_Y", "0"},
                                                     {"IterationDistance_Z", "0"},
                                                     {"Height", "0"}};
    static void MoveTo(MCObjectHandle copy, const WorldPt3& at) {
        TransformMatrix matrix = ArrayMatrixOf(copy);
        matrix.offset = at;
        EXPECT_TRUE(gSDK->SetEntityMatrix(copy, matrix));
    }
};

// Each copy is its reference object, with its own turn, moved by its cell's offset along the array's axes:
// at the array's origin plus the array's turn applied to the reference object's place in the array plus the
// cell's offset, turned by both turns. Neither turn swings the grid about the drawing's origin.
TEST_F(ArrayObjPlacement, ACopyIsItsReferenceObjectMovedByTheCellAlongTheArraysAxes) {
    // Two columns 1000 apart along X and two rows 400 apart along Y, the first cell on the array's origin.
    const Overrides grid{{"Iterations_Y", "2"}, {"IterationDistance_Y", "400"}};
    const WorldPt3 arrayAt{5000, 0, 0};
    const VWPoint3D referenceAt{100, 50, 0};
    const double turns[] = {0, 90, 30};
    for (const double referenceTurn : turns) {
        for (const double arrayTurn : turns) {
            SCOPED_TRACE("reference turned " + std::to_string(referenceTurn) + "°, array turned " +
                         std::to_string(arrayTurn) + "°");
            const MCObjectHandle array = PlaceArray({}, arrayAt, arrayTurn);
            const MCObjectHandle locus = AddLocus(array);
            VWTransformMatrix reference;
            reference.SetRotation(referenceTurn, {0, 0, 1});
            reference.SetOffset(referenceAt);
            InEvent([&] { ASSERT_TRUE(sdk.SetEntityMatrix(locus, reference)); });
            Write(array, kArrayPlacementRow);
            Write(array, grid);

            const double arrayRadians = arrayTurn * std::numbers::pi / 180;
            const double copyRadians = (arrayTurn + referenceTurn) * std::numbers::pi / 180;
            for (const ArrayCell& cell : ArrayGridCells(2, 2, 1)) {
                SCOPED_TRACE("cell " + std::to_string(cell[0]) + ", " + std::to_string(cell[1]));
                const MCObjectHandle copy = ArrayCopyIn(array, cell);
                ASSERT_NE(copy, nullptr);
                // The place in the array's coordinates, then turned with the array about its origin.
                const double x = referenceAt.x + 1000.0 * double(cell[0] - 1);
                const double y = referenceAt.y + 400.0 * double(cell[1] - 1);
                const VWTransformMatrix placed = ArrayMatrixOf(copy);
                EXPECT_TRUE(placed.GetOffset().Equal(
                    VWPoint3D(arrayAt.x + x * std::cos(arrayRadians) - y * std::sin(arrayRadians),
                              arrayAt.y + x * std::sin(arrayRadians) + y * std::cos(arrayRadians), 0),
                    1e-9))
                    << placed.GetOffset().x << ", " << placed.GetOffset().y << ", " << placed.GetOffset().z;
                EXPECT_TRUE(placed.GetUVector().Equal(
                    VWPoint3D(std::cos(copyRadians), std::sin(copyRadians), 0), 1e-9));
                EXPECT_TRUE(placed.GetVVector().Equal(
                    VWPoint3D(-std::sin(copyRadians), std::cos(copyRadians), 0), 1e-9));
                EXPECT_TRUE(placed.GetWVector().Equal(VWPoint3D(0, 0, 1), 1e-9));
            }
        }
    }
}

TEST_F(ArrayObjPlacement, ACopyMovedByHandReturnsKeepingItsOwnHeightWhileTheElevationIsNotControlled) {
    const struct {
        const char* control;
        double expectedZ;
    } cases[] = {{"0", 777}, {"1", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        const MCObjectHandle array = PlaceArray({}, {0, 0, 0});
        AddLocus(array);
        Write(array, kArrayPlacementRow);
        Write(array, {{"ControlObjectElevation", c.control}});
        const MCObjectHandle copy = ArrayCopyIn(array, {2, 1, 1});
        InEvent([&] { MoveTo(copy, {1234, -50, 777}); });
        EXPECT_EQ(ChangesLeftByUndoneRegeneration(array), "");
        EXPECT_EQ(ArrayMatrixOf(copy).offset, (WorldPt3{1234, -50, 777})) << "the undo puts it back";
        Regenerate(array);
        ASSERT_EQ(ArrayCopyIn(array, {2, 1, 1}), copy) << "moved, not rebuilt";
        EXPECT_EQ(ArrayMatrixOf(copy).offset, (WorldPt3{1000, 0, c.expectedZ}));
    }
}

// A copy the user put on another layer stays there, lifted by the difference of the two layers'
// elevations, so that it stands at the array's height in the model.
TEST_F(ArrayObjPlacement, ACopyOnAnotherLayerIsCorrectedByTheLayersElevations) {
    const struct {
        const char* what;
        const char* control;
        bool inGroup;
        double expectedZ;
    } cases[] = {
        {"on the layer", "1", false, 200 - 1000},
        {"in a group on the layer", "1", true, 200 - 1000},
        {"its own height kept", "0", false, 55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle ground = sdk.GetActiveLayer();
        ASSERT_TRUE(sdk.SetLayerElevation(ground, 200, 0));
        const MCObjectHandle array = PlaceArray({}, {0, 0, 0});
        AddLocus(array);
        Write(array, kArrayPlacementRow);
        Write(array, {{"ControlObjectElevation", c.control}});

        const MCObjectHandle upper = Doc().CreateLayer(TXString(std::string("Upper ") + c.what));
        ASSERT_TRUE(sdk.SetLayerElevation(upper, 1000, 0));
        const MCObjectHandle copy = ArrayCopyIn(array, {2, 1, 1});
        InEvent([&] {
            MCObjectHandle target = upper;
            if (c.inGroup) {
                target = sdk.CreateGroup();
                ASSERT_TRUE(sdk.AddObjectToContainer(target, upper));
            }
            ASSERT_TRUE(sdk.AddObjectToContainer(copy, target));
            MoveTo(copy, {0, 0, 55});
        });
        Regenerate(array);
        ASSERT_EQ(ArrayCopyIn(array, {2, 1, 1}), copy);
        EXPECT_EQ(Standin::Document::LayerOf(copy), upper) << "the copy stays where the user put it";
        EXPECT_EQ(ArrayMatrixOf(copy).offset, (WorldPt3{1000, 0, c.expectedZ}));
        EXPECT_EQ(ArrayMatrixOf(ArrayCopyIn(array, {1, 1, 1})).offset, (WorldPt3{0, 0, 0}));
        ASSERT_TRUE(sdk.SetLayerElevation(ground, 0, 0));
    }
}

// The array has no layer three containers up: its copies go into its own container.
TEST_F(ArrayObjPlacement, TheCopiesOfAnArrayInAGroupStayInTheGroup) {
    const MCObjectHandle array = PlaceArray({}, {0, 0, 0});
    AddLocus(array);
    const MCObjectHandle group = sdk.CreateGroup();
    InEvent([&] { ASSERT_TRUE(sdk.AddObjectToContainer(array, group)); });
    Write(array, kArrayPlacementRow);
    ASSERT_EQ(ArrayCopyCells(array), ArrayGridCells(2, 1, 1));
    for (const MCObjectHandle copy : ArrayCopies(array))
        EXPECT_EQ(sdk.ParentObject(copy), group);
    ExpectLiveCopies(array);
}

} // namespace
