// Copies made in one regeneration: a whole grid filled at once equals the same grid grown one axis at a time
// (where the copies from before are moved into their cells), every copy standing where the geometry puts
// it, and undoing the change that made them gives the drawing before it.

#include "ArrayObjFixture.h"

#include "host/VWTransformMatrix.h"
#include "standin/document/Document.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>

namespace {

// Parameter values by name, as the fixture writes them.
using MadeCopiesValues = std::vector<std::pair<std::string, std::string>>;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;

// Three columns 1500 apart along X, two rows 1000 apart along Y and two levels 800 apart along Z, the first
// cell on the array's origin, the elevation controlled by the array.
const MadeCopiesValues kMadeCopiesGrid{{"Configuration", "1"},          {"Boundary", "1"},
                                       {"ControlObjectElevation", "1"}, {"Iterations_X", "3"},
                                       {"Iterations_Y", "2"},           {"Iterations_Z", "2"},
                                       {"IterationDistance_X", "1500"}, {"IterationDistance_Y", "1000"},
                                       {"IterationDistance_Z", "800"}};
// The same grid reached one axis at a time.
const MadeCopiesValues kMadeCopiesGridSteps[] = {{{"Configuration", "1"},
                                                  {"Boundary", "1"},
                                                  {"ControlObjectElevation", "1"},
                                                  {"IterationDistance_X", "1500"},
                                                  {"IterationDistance_Y", "1000"},
                                                  {"IterationDistance_Z", "800"}},
                                                 {{"Iterations_X", "3"}},
                                                 {{"Iterations_Y", "2"}},
                                                 {{"Iterations_Z", "2"}}};
const WorldPt3 kMadeCopiesExcepted{2, 1, 2};

// A reference object of the desk array: its symbol, its place in the array's coordinates and its turn.
struct MadeCopiesReference {
    const char* symbol;
    VWPoint3D at;
    double turn;
};
const MadeCopiesReference kMadeCopiesReferences[] = {{"Desk", {200, 100, 0}, 30},
                                                     {"Chair", {200, 700, 0}, 210}};

std::string MadeCopySymbol(MCObjectHandle copy) {
    return gSDK->GetObjectName(gSDK->GetSymbolDefinition(copy)).GetStdString();
}

// What tells one copy from another in the drawing: its symbol, its cell, its container and its matrix, the
// numbers rounded to a millionth so that copies placed by different routes compare equal.
std::string MadeCopyDescription(MCObjectHandle copy) {
    // Adding 0 turns a rounded -0 into 0.
    const auto rounded = [](double value) { return std::to_string(std::round(value * 1e6) / 1e6 + 0.0); };
    const ArrayCell cell = ArrayCellOf(VWFC::VWObjects::VWArrayObj::ReadCopyIndex(copy));
    const TransformMatrix matrix = ArrayMatrixOf(copy);
    std::string text = MadeCopySymbol(copy) + " in " + std::to_string(cell[0]) + "," +
                       std::to_string(cell[1]) + "," + std::to_string(cell[2]) + " under " +
                       gSDK->GetObjectName(gSDK->ParentObject(copy)).GetStdString();
    for (const double value : {matrix.offset.x, matrix.offset.y, matrix.offset.z})
        text += " " + rounded(value);
    for (const auto& row : matrix.v)
        for (const double value : row)
            text += " " + rounded(value);
    return text;
}

class ArrayObjMadeCopies : public ArrayObjFixture {
protected:
    void SetUp() override {
        ArrayObjFixture::SetUp();
        for (const MadeCopiesReference& reference : kMadeCopiesReferences) {
            HostObject* definition = Doc().CreateSymbolDefinition(reference.symbol);
            Doc().CreateObject(ObjectKinds::Rectangle, definition)->points = {{-200, -100, 0}, {200, 100, 0}};
            definitions.push_back(definition);
        }
    }

    // An array (turned by 90° at (5000, 2000) unless told otherwise) holding a desk and a chair, each at its
    // place and turn in the array's coordinates, with the cell (2, 1, 2) excepted.
    MCObjectHandle PlaceDeskArray(const WorldPt3& at = {5000, 2000, 0}, double turn = 90) {
        const MCObjectHandle array = PlaceArray({}, at, turn);
        for (size_t n = 0; n < std::size(kMadeCopiesReferences); ++n) {
            const MadeCopiesReference& reference = kMadeCopiesReferences[n];
            const MCObjectHandle symbol = sdk.PlaceSymbol(definitions[n], {0, 0}, 0);
            InEvent([&] { ArrayObj(array).AddObjectToProfileGroup(symbol); });
            VWTransformMatrix place;
            place.SetRotation(reference.turn, {0, 0, 1});
            place.SetOffset(reference.at);
            InEvent([&] { ASSERT_TRUE(sdk.SetEntityMatrix(symbol, place)); });
        }
        ArrayObj(array).AddException(kMadeCopiesExcepted);
        return array;
    }

    static std::multiset<std::string> Descriptions(MCObjectHandle array) {
        std::multiset<std::string> descriptions;
        for (const MCObjectHandle copy : ArrayCopies(array))
            descriptions.insert(MadeCopyDescription(copy));
        return descriptions;
    }

    std::vector<MCObjectHandle> definitions;
};

TEST_F(ArrayObjMadeCopies, EveryCopyStandsWhereItsReferenceStandsInItsCellTurnedWithTheArray) {
    const struct {
        const char* name;
        WorldPt3 at;
        double turn;
    } arrays[] = {{"turned by 90° at (5000, 2000)", {5000, 2000, 0}, 90},
                  // The copies of the first cell are made where their reference objects stand: none moves.
                  {"unturned on the drawing's origin", {0, 0, 0}, 0}};
    for (const auto& placement : arrays) {
        SCOPED_TRACE(placement.name);
        const MCObjectHandle array = PlaceDeskArray(placement.at, placement.turn);
        Write(array, kMadeCopiesGrid);

        // Per reference object, the copies' cells: every cell of the grid but the excepted one.
        std::map<std::string, std::vector<ArrayCell>> cells;
        const double arrayRadians = placement.turn * std::numbers::pi / 180;
        for (const MCObjectHandle copy : ArrayCopies(array)) {
            const ArrayCell cell = ArrayCellOf(ArrayObj::ReadCopyIndex(copy));
            const std::string symbol = MadeCopySymbol(copy);
            cells[symbol].push_back(cell);
            EXPECT_EQ(sdk.ParentObject(copy), sdk.ParentObject(array)) << symbol;
            const MadeCopiesReference& reference =
                symbol == "Desk" ? kMadeCopiesReferences[0] : kMadeCopiesReferences[1];
            SCOPED_TRACE(symbol + " in " + std::to_string(cell[0]) + "," + std::to_string(cell[1]) + "," +
                         std::to_string(cell[2]));
            // The place in the array's coordinates, turned with the array about its origin.
            const double x = reference.at.x + 1500.0 * double(cell[0] - 1);
            const double y = reference.at.y + 1000.0 * double(cell[1] - 1);
            const VWTransformMatrix placed = ArrayMatrixOf(copy);
            EXPECT_TRUE(placed.GetOffset().Equal(
                VWPoint3D(placement.at.x + x * std::cos(arrayRadians) - y * std::sin(arrayRadians),
                          placement.at.y + x * std::sin(arrayRadians) + y * std::cos(arrayRadians),
                          800.0 * double(cell[2] - 1)),
                1e-9))
                << placed.GetOffset().x << ", " << placed.GetOffset().y << ", " << placed.GetOffset().z;
            const double radians = (placement.turn + reference.turn) * std::numbers::pi / 180;
            EXPECT_TRUE(placed.GetUVector().Equal(VWPoint3D(std::cos(radians), std::sin(radians), 0), 1e-9));
            EXPECT_TRUE(placed.GetVVector().Equal(VWPoint3D(-std::sin(radians), std::cos(radians), 0), 1e-9));
        }
        std::vector<ArrayCell> kept = ArrayGridCells(3, 2, 2);
        std::erase(kept, ArrayCellOf(kMadeCopiesExcepted));
        for (const char* symbol : {"Desk", "Chair"}) {
            std::ranges::sort(cells[symbol]);
            EXPECT_EQ(cells[symbol], kept) << symbol;
        }
        ExpectLiveCopies(array);
    }
}

TEST_F(ArrayObjMadeCopies, AGridFilledAtOnceEqualsTheSameGridGrownOneAxisAtATime) {
    const MCObjectHandle atOnce = PlaceDeskArray();
    Write(atOnce, kMadeCopiesGrid);
    const MCObjectHandle grown = PlaceDeskArray();
    for (const MadeCopiesValues& step : kMadeCopiesGridSteps)
        Write(grown, step);

    EXPECT_EQ(Descriptions(atOnce), Descriptions(grown));
    EXPECT_EQ(ArrayCopies(atOnce).size(), 2u * 11u);
}

TEST_F(ArrayObjMadeCopies, UndoingTheChangeThatMadeTheCopiesGivesTheDrawingBefore) {
    const MCObjectHandle array = PlaceDeskArray();
    Regenerate(array);
    EXPECT_EQ(ChangesLeftAfterUndo(Doc(),
                                   [&] {
                                       Doc().RecordUndo(Standin::UndoRecordKind::BothSwap, array);
                                       Set(array, kMadeCopiesGrid);
                                   }),
              "");
    EXPECT_EQ(ArrayCopies(array).size(), 2u);
}

} // namespace
