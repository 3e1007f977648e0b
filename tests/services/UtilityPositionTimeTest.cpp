// Moving objects by a host position change, turning rotated objects back, and local time texts.

#include "frame/UndoSupport.h"
#include "host/VWTransformMatrix.h"
#include "services/UtilityPosition.h"
#include "services/UtilityTime.h"
#include "support/HostFixture.h"

#include <ctime>

namespace {

using ::testing::IsEmpty;

// Checks moving and straightening of a plug-in object, and the time helpers, by comparing
// placement, reset count, undo records and alerts after each call. SetUp places one pump at (10,
// 20, 30) and names it, because MoveObject2D finds its object by name. Tests that look at undo
// records keep a CUndoSupport alive meanwhile, since they read them from the event that is still
// open.
class UtilityPositionTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        app.Doc().DefineParametricType({"QV_Pump", "Pump", {}});
        pump = app.SDK().CreateCustomObject("QV_Pump", {10, 20, 30}, 0);
        app.Doc().SetName(pump, "Pump");
    }

    MCObjectHandle pump = nullptr;
};

// Plan offsets as small as 1e-7 count as zero, and the vertical 50 is not considered, so the call
// returns false before anything is recorded or reset. An unknown name gives false as well.
TEST_F(UtilityPositionTest, AZeroOffsetRecordsNothing) {
    CUndoSupport undo(21, "Move");
    EXPECT_FALSE(Utility::MoveObject2D("Pump", {{1e-7, -1e-7, 50}}, true)) << "a vertical move alone";
    EXPECT_FALSE(Utility::MoveObject2D("Nobody", {{5, 5, 0}}, true));
    EXPECT_THAT(app.Doc().Journal().OpenEvents()[0].records, IsEmpty());
    EXPECT_EQ(pump->regenerations, 0);
    EXPECT_EQ(pump->matrix.offset, (WorldPt3{10, 20, 30}));
}

TEST_F(UtilityPositionTest, APlanOffsetMovesRecordsAndResets) {
    CUndoSupport undo(21, "Move");
    // Only x and y are applied: 10 + 5 and 20 - 5 give (15, 15), while z stays at 30 despite the
    // offset of 100.
    EXPECT_TRUE(Utility::MoveObject2D("Pump", {{5, -5, 100}}, true));
    EXPECT_EQ(pump->matrix.offset, (WorldPt3{15, 15, 30})) << "no vertical movement";
    EXPECT_EQ(app.Doc().Journal().OpenEvents()[0].records.size(), 2u);
    EXPECT_EQ(pump->regenerations, 1);
    // With false as the last argument the object still moves but is not reset, so the count stays
    // at 1.
    EXPECT_TRUE(Utility::MoveObject2D("Pump", {{1, 0, 0}}, false));
    EXPECT_EQ(pump->regenerations, 1);
}

class UtilityResetRotationTest : public UtilityPositionTest {
protected:
    // Sets the placement directly and clears the reset count, so that each angle starts from the
    // same state.
    void Turn(double degrees) {
        pump->matrix = Standin::Document::PlacementMatrix({10, 20, 30}, degrees);
        pump->regenerations = 0;
    }
};

TEST_F(UtilityResetRotationTest, ARotatedObjectTurnsBackAboutItsInsertionPoint) {
    for (const double degrees : {90.0, 45.0, 180.0, 270.0, -30.0, 359.5}) {
        SCOPED_TRACE(degrees);
        Turn(degrees);
        // Made inside the loop so that each angle gets its own event; a shared one would gather
        // records from all passes.
        CUndoSupport undo(21, "Straighten");
        EXPECT_TRUE(Utility::ResetRotation(pump, false));
        const VWFC::Math::VWTransformMatrix straightened(pump->matrix);
        EXPECT_TRUE(straightened.IsEqual(
            VWFC::Math::VWTransformMatrix(Standin::Document::PlacementMatrix({10, 20, 30}, 0))))
            << "unrotated, still at its insertion point";
        EXPECT_EQ(pump->regenerations, 1);
        EXPECT_EQ(app.Doc().Journal().OpenEvents()[0].records.size(), 2u) << "before and after";
    }
    EXPECT_THAT(app.Alerts(), IsEmpty()) << "no alert asked for";
}

// A full turn and angles of 1e-9 degrees count as unrotated, and the matrix must then stay exactly
// as it was. The locus is truly turned by 90 degrees but is no plug-in object, so it is refused.
// Although alerts are asked for, none appears because nothing was turned.
TEST_F(UtilityResetRotationTest, WhatIsNotRotatedOrNoPlugInObjectStaysAsItIs) {
    for (const double degrees : {0.0, 360.0, 1e-9, -1e-9}) {
        SCOPED_TRACE(degrees);
        Turn(degrees);
        const TransformMatrix before = pump->matrix;
        EXPECT_FALSE(Utility::ResetRotation(pump, true));
        EXPECT_EQ(pump->matrix, before);
        EXPECT_EQ(pump->regenerations, 0);
    }
    MCObjectHandle locus = app.SDK().CreateLocus({5, 5});
    locus->matrix = Standin::Document::PlacementMatrix({5, 5, 0}, 90);
    EXPECT_FALSE(Utility::ResetRotation(locus, true));
    EXPECT_EQ(locus->matrix, Standin::Document::PlacementMatrix({5, 5, 0}, 90));
    EXPECT_FALSE(Utility::ResetRotation(nullptr, true));
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(UtilityResetRotationTest, TheUserIsToldUnlessTheyChoseNotToSeeItAgain) {
    Turn(90);
    EXPECT_TRUE(Utility::ResetRotation(pump, true));
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Inform);
    EXPECT_EQ(app.Alerts()[0].text, "The object was turned back to its unrotated position.");
    EXPECT_FALSE(app.Alerts()[0].advice.IsEmpty());

    // The saved choice silences the alert only; the object is still turned back and the call still
    // returns true.
    app.SavedSettings()[{"Alert", "NoRotation"}] = "1";
    Turn(90);
    EXPECT_TRUE(Utility::ResetRotation(pump, true));
    EXPECT_EQ(app.Alerts().size(), 1u) << "not shown again";
    EXPECT_THAT(app.MissingStrings(), IsEmpty());
}

using UtilityTimeTest = HostFixture;

TEST_F(UtilityTimeTest, DatesAreTenCharactersOfTheLocalDayAndOverlongTextsAreEmpty) {
    const int32_t now = Utility::GetLocalTime();
    const TXString date = Utility::GetTimeString(now, "%Y-%m-%d");
    ASSERT_EQ(date.GetLength(), 10u);
    // The expected text is built from the same moment and in local time, so neither the time zone
    // nor a change of day during the test can cause a mismatch.
    const std::time_t moment = now;
    std::tm local{};
    localtime_r(&moment, &local);
    char expected[16];
    std::strftime(expected, sizeof expected, "%Y-%m-%d", &local);
    EXPECT_EQ(date, expected);

    EXPECT_EQ(Utility::GetTimeString(0, "%Y-%m-%d %H:%M:%S and then some more"), "") << "over 31 characters";
    // The format gives 14 digits and 17 dashes, exactly 31 characters. Moment 0 falls in 1969 or
    // 1970 depending on the time zone, and both have four digits, so the length is the same
    // everywhere.
    EXPECT_EQ(Utility::GetTimeString(0, "%Y%m%d%H%M%S-----------------").GetLength(), 31u) << "31 fit";
}

TEST_F(UtilityTimeTest, TheTimeIsTheHostsClockThroughLocalTimeAndBack) {
    // Clock readings before and after enclose the result, so the test does not depend on how long
    // the call takes.
    const int32_t before = static_cast<int32_t>(std::time(nullptr));
    const int32_t now = Utility::GetLocalTime();
    EXPECT_GE(now, before) << "the system's clock while the host's is not fixed";
    EXPECT_LE(now, static_cast<int32_t>(std::time(nullptr)));

    constexpr int32_t kFixed = 1'781'000'000;
    app.SDK().Clock().Fix(kFixed);
    EXPECT_EQ(Utility::GetLocalTime(), kFixed);
    // One GetLocalTime call may read the fixed clock only once; a second reading inside it would
    // push this value past kFixed + 1.
    EXPECT_EQ(Utility::GetLocalTime(), kFixed + 1) << "each read one second on";
}

} // namespace
