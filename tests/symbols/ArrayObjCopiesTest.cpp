// The copies an array keeps: one per kept cell and reference object, kept (never rebuilt) from one
// regeneration to the next, deleted from excepted cells and from cells that are gone, all made anew after
// the reset flag, each change recorded so that undoing the regeneration's event brings the drawing back.

#include "ArrayObjFixture.h"

#include "services/UtilityRequests.h"

#include <gmock/gmock.h>

#include <optional>
#include <set>

namespace {

using ::testing::IsEmpty;

class ArrayObjCopies : public ArrayObjFixture {
protected:
    // 3 × 2 × 1 cells, 1000 apart along X and 500 along Y, the first on the array's origin.
    static inline const Overrides kArrayCopies3x2{
        {"Configuration", "1"},         {"Boundary", "1"},           {"Iterations_X", "3"},
        {"Iterations_Y", "2"},          {"Iterations_Z", "1"},       {"IterationDistance_X", "1000"},
        {"IterationDistance_Y", "500"}, {"IterationDistance_Z", "0"}};
    // The 3 × 2 array at (500, 300) with two loci as its reference objects.
    void SetUp() override {
        ArrayObjFixture::SetUp();
        array = PlaceArray({}, {500, 300, 0});
        AddLocus(array, {0, 0, 0});
        AddLocus(array, {0, 0, 100});
        Write(array, kArrayCopies3x2);
    }

    std::set<MCObjectHandle> CopySet() {
        const std::vector<MCObjectHandle> copies = ArrayCopies(array);
        return {copies.begin(), copies.end()};
    }

    void ExpectUndoable(const char* what) { EXPECT_EQ(ChangesLeftByUndoneRegeneration(array), "") << what; }

    MCObjectHandle array = nullptr;
};

TEST_F(ArrayObjCopies, EachKeptCellHoldsACopyOfEachReferenceObjectOnTheArraysLayer) {
    EXPECT_EQ(ArrayCopyCells(array), ArrayGridCells(3, 2, 1, 2));
    std::multiset<std::tuple<double, double, double>> places;
    for (const MCObjectHandle copy : ArrayCopies(array)) {
        EXPECT_EQ(sdk.ParentObject(copy), sdk.ParentObject(array));
        EXPECT_EQ(sdk.GetObjectType(copy), ObjectKinds::Locus);
        EXPECT_FALSE(sdk.IsSelected(copy));
        TVariableBlock flag;
        ASSERT_TRUE(sdk.GetObjectVariable(copy, kObjectVariable_1160, flag));
        bool value = true;
        EXPECT_TRUE(flag.GetBoolean(value));
        EXPECT_FALSE(value);
        const WorldPt3 at = ArrayMatrixOf(copy).offset;
        places.insert({at.x, at.y, at.z});
    }
    std::multiset<std::tuple<double, double, double>> expected;
    for (const ArrayCell& cell : ArrayGridCells(3, 2, 1))
        for (const double z : {0.0, 100.0})
            expected.insert({500 + 1000.0 * (cell[0] - 1), 300 + 500.0 * (cell[1] - 1), z});
    EXPECT_EQ(places, expected);
    ExpectLiveCopies(array);
}

TEST_F(ArrayObjCopies, ARegenerationKeepsTheCopiesThatStandInTheirCells) {
    const std::set<MCObjectHandle> before = CopySet();
    Regenerate(array);
    EXPECT_EQ(CopySet(), before);
    ExpectUndoable("nothing to do");
}

TEST_F(ArrayObjCopies, ExceptingACellDeletesExactlyItsCopiesAndRemovingTheExceptionMakesThemAgain) {
    const std::set<MCObjectHandle> before = CopySet();
    ArrayObj(array).AddException({2, 1, 1});
    ExpectUndoable("deleting a cell's copies");
    Regenerate(array);
    std::vector<ArrayCell> kept = ArrayGridCells(3, 2, 1, 2);
    std::erase(kept, ArrayCell{2, 1, 1});
    EXPECT_EQ(ArrayCopyCells(array), kept);
    size_t deleted = 0;
    for (const MCObjectHandle copy : before) {
        if (!Doc().Contains(copy))
            ++deleted;
        else
            EXPECT_TRUE(CopySet().contains(copy)) << "the other cells keep their copies";
    }
    EXPECT_EQ(deleted, 2u);
    ExpectLiveCopies(array);

    ArrayObj(array).RemoveException({2, 1, 1});
    ExpectUndoable("making a cell's copies");
    Regenerate(array);
    EXPECT_EQ(ArrayCopyCells(array), ArrayGridCells(3, 2, 1, 2));
    ExpectLiveCopies(array);
}

TEST_F(ArrayObjCopies, AnExceptionStoredTwiceKeepsTheCellEmptyUntilBothAreRemoved) {
    ArrayObj wrapper(array);
    wrapper.AddException({3, 2, 1});
    wrapper.AddException({3, 2, 1});
    wrapper.RemoveException({3, 2, 1});
    EXPECT_EQ(wrapper.GetExceptions(), (std::vector<WorldPt3>{{3, 2, 1}}));
    Regenerate(array);
    EXPECT_EQ(ArrayCopyIn(array, {3, 2, 1}), nullptr);
    EXPECT_EQ(ArrayCopies(array).size(), 10u);

    wrapper.RemoveException({3, 2, 1});
    EXPECT_THAT(wrapper.GetExceptions(), IsEmpty());
    Regenerate(array);
    EXPECT_EQ(ArrayCopyCells(array), ArrayGridCells(3, 2, 1, 2));
}

// An exception of a cell that is gone does nothing; it empties the cell again once the cell is back.
TEST_F(ArrayObjCopies, FewerIterationsDeleteTheCopiesOfTheCellsThatAreGone) {
    ArrayObj(array).AddException({3, 1, 1});
    Regenerate(array);
    Write(array, {{"Iterations_X", "2"}, {"Iterations_Y", "3"}});
    std::vector<ArrayCell> expected = ArrayGridCells(2, 3, 1, 2);
    EXPECT_EQ(ArrayCopyCells(array), expected);
    ExpectLiveCopies(array);

    Write(array, {{"Iterations_X", "3"}});
    expected = ArrayGridCells(3, 3, 1, 2);
    std::erase(expected, ArrayCell{3, 1, 1});
    EXPECT_EQ(ArrayCopyCells(array), expected);
}

TEST_F(ArrayObjCopies, AnEmptiedProfileGroupDeletesEveryCopy) {
    const std::vector<MCObjectHandle> before = ArrayCopies(array);
    ExpectUndoable("before emptying");
    InEvent([&] {
        for (const MCObjectHandle reference : ArrayObj(array).GetReferenceObjects())
            sdk.DeleteObject(reference);
    });
    ExpectUndoable("deleting every copy");
    Regenerate(array);
    EXPECT_THAT(ArrayCopies(array), IsEmpty());
    for (const MCObjectHandle copy : before)
        EXPECT_FALSE(Doc().Contains(copy));
}

TEST_F(ArrayObjCopies, TheResetFlagMakesEveryCopyAnewOnce) {
    const std::set<MCObjectHandle> before = CopySet();
    ArrayObj(array).SetToReset();
    ExpectUndoable("rebuilding every copy");
    Regenerate(array);
    EXPECT_EQ(ArrayCopyCells(array), ArrayGridCells(3, 2, 1, 2));
    for (const MCObjectHandle copy : before)
        EXPECT_FALSE(Doc().Contains(copy));
    EXPECT_FALSE(VWFC::VWObjects::VWParametricObj(array).GetParamBool("__ResetObjectSettings"));
    ExpectLiveCopies(array);

    const std::set<MCObjectHandle> rebuilt = CopySet();
    Regenerate(array);
    EXPECT_EQ(CopySet(), rebuilt);
}

TEST_F(ArrayObjCopies, ACopyTheUserDeletedIsMadeAgain) {
    const MCObjectHandle gone = ArrayCopyIn(array, {1, 2, 1});
    InEvent([&] { sdk.DeleteObject(gone); });
    ExpectLiveCopies(array);
    Regenerate(array);
    EXPECT_EQ(ArrayCopyCells(array), ArrayGridCells(3, 2, 1, 2));
    ExpectLiveCopies(array);
}

// The boundary picks no offsets: the frame and its corners stay, the copies from before go as unmatched.
TEST_F(ArrayObjCopies, ABoundaryWithoutOffsetsPlacesNoCopies) {
    const std::vector<MCObjectHandle> before = ArrayCopies(array);
    ExpectUndoable("before");
    Write(array, {{"Boundary", "2"}});
    EXPECT_THAT(ArrayCopies(array), IsEmpty());
    for (const MCObjectHandle copy : before)
        EXPECT_FALSE(Doc().Contains(copy));
    EXPECT_EQ(ControlPoints(array).size(), 8u);
    EXPECT_EQ(Drawn(array, ObjectKinds::Polygon3D).size(), 1u) << "the frame of height 0";
}

// A copy is matched by the grid index it carries alone, within the tolerance of world coordinates. One whose
// index is missing (read as 1e100) matches no cell: it goes, and its cell gets a copy anew.
TEST_F(ArrayObjCopies, ACopyIsMatchedByItsStoredIndexWithinTheTolerance) {
    const struct {
        const char* what;
        std::optional<WorldPt3> stored;
        bool kept;
    } cases[] = {
        {"a hair off its cell", WorldPt3{1.0000000001, 1, 0.9999999999}, true},
        {"no index", std::nullopt, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle copy = ArrayCopyIn(array, {1, 1, 1});
        ASSERT_NE(copy, nullptr);
        ArrayObj::RemoveAssociation(copy, array);
        if (c.stored)
            ArrayObj::AddAssociation(copy, array, *c.stored);
        else
            Utility::AddResetAssocation(copy, array);
        Regenerate(array);
        EXPECT_EQ(Doc().Contains(copy), c.kept);
        EXPECT_EQ(ArrayCopyCells(array), ArrayGridCells(3, 2, 1, 2));
        ExpectLiveCopies(array);
    }
}

} // namespace
