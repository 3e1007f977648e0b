// Moving objects by a host position change, and local time texts.

#include "frame/UndoSupport.h"
#include "services/UtilityPosition.h"
#include "services/UtilityTime.h"
#include "support/HostFixture.h"

#include <ctime>

namespace {

using ::testing::IsEmpty;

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
    EXPECT_TRUE(Utility::MoveObject2D("Pump", {{5, -5, 100}}, true));
    EXPECT_EQ(pump->matrix.offset, (WorldPt3{15, 15, 30})) << "no vertical movement";
    EXPECT_EQ(app.Doc().Journal().OpenEvents()[0].records.size(), 2u);
    EXPECT_EQ(pump->regenerations, 1);
    EXPECT_TRUE(Utility::MoveObject2D("Pump", {{1, 0, 0}}, false));
    EXPECT_EQ(pump->regenerations, 1);
}

TEST(UtilityTime, DatesAreTenCharactersOfTheLocalDayAndOverlongTextsAreEmpty) {
    const int32_t now = Utility::GetLocalTime();
    const TXString date = Utility::GetTimeString(now, "%Y-%m-%d");
    ASSERT_EQ(date.GetLength(), 10u);
    const std::time_t moment = now;
    std::tm local{};
    localtime_r(&moment, &local);
    char expected[16];
    std::strftime(expected, sizeof expected, "%Y-%m-%d", &local);
    EXPECT_EQ(date, expected);

    EXPECT_EQ(Utility::GetTimeString(0, "%Y-%m-%d %H:%M:%S and then some more"), "") << "over 31 characters";
    EXPECT_EQ(Utility::GetTimeString(0, "%Y%m%d%H%M%S-----------------").GetLength(), 31u) << "31 fit";
}

} // namespace
