// Regenerating every object of one plug-in object type, with and without the progress dialog.

#include "services/UtilityReset.h"
#include "frame/UndoSupport.h"
#include "support/HostFixture.h"

namespace {

// Three objects of the type under test and one of another type, so a reset that reaches too far
// shows up in the valve's count.
class UtilityResetTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        app.Doc().DefineParametricType({"QV_Pump", "Pump", {}});
        app.Doc().DefineParametricType({"QV_Valve", "Valve", {}});
        for (int i = 0; i < 3; ++i)
            pumps.push_back(app.Doc().CreateParametric("QV_Pump"));
        valve = app.Doc().CreateParametric("QV_Valve");
    }

    std::vector<HostObject*> pumps;
    HostObject* valve = nullptr;
};

TEST_F(UtilityResetTest, EveryObjectOfTheTypeIsRecordedAndReset) {
    {
        // The undo event has to stay open while the journal is read: the records are counted in
        // OpenEvents()[0] before the block ends and the support object is destroyed.
        CUndoSupport undo(21, "Reset");
        Utility::ResetAllNamedParametricObjects("QV_Pump", true);
        EXPECT_EQ(app.Doc().Journal().OpenEvents()[0].records.size(), 3u);
    }
    for (HostObject* pump : pumps)
        EXPECT_EQ(pump->regenerations, 1);
    EXPECT_EQ(valve->regenerations, 0);

    ASSERT_EQ(app.Progress().Records().size(), 1u);
    const auto& progress = app.Progress().Records()[0];
    EXPECT_EQ(progress.title, "Updating all instances of: QV_Pump");
    EXPECT_EQ(progress.count, 3);
    // The dialog is told the zero-based position of each object, so three pumps give 0, 1, 2 and
    // the count of 3 is not itself reported as an advance.
    EXPECT_THAT(progress.advances, ::testing::ElementsAre(0, 1, 2));
    EXPECT_TRUE(progress.closed);
}

TEST_F(UtilityResetTest, WithoutProgressTheDialogIsNotShown) {
    Utility::ResetAllNamedParametricObjects("QV_Pump", false);
    for (HostObject* pump : pumps)
        EXPECT_EQ(pump->regenerations, 1);
    EXPECT_TRUE(app.Progress().Records().empty());
}

TEST_F(UtilityResetTest, NothingHappensWithoutObjectsOfTheType) {
    // Deleting the only valve leaves its type defined but without objects, while QV_Unknown is not
    // defined by this fixture; progress is asked for in both cases, yet no dialog record may
    // appear.
    app.Doc().Delete(valve);
    Utility::ResetAllNamedParametricObjects("QV_Valve", true);
    Utility::ResetAllNamedParametricObjects("QV_Unknown", true);
    Utility::ResetAllNamedParametricObjects("", true);
    for (HostObject* pump : pumps)
        EXPECT_EQ(pump->regenerations, 0);
    EXPECT_TRUE(app.Progress().Records().empty());
}

} // namespace
