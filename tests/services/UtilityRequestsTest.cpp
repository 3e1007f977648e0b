// Associations, dashed segments and notifications asked of the host through its numbered requests.

#include "services/UtilityRequests.h"
#include "support/HostFixture.h"

namespace {

using ::testing::IsEmpty;

// Checks the requests that Utility passes to the host by looking at their effect on two plug-in
// objects and at the list of requests received. Associations are read back through the SDK and
// then tried out by resetting or deleting one of the pair. Dashed segments and notifications are
// checked from the recorded requests alone.
class UtilityRequestsTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        app.Doc().DefineParametricType({"QV_Space", "Space", {}});
        space = app.Doc().CreateParametric("QV_Space");
        heating = app.Doc().CreateParametric("QV_Space");
    }

    MCObjectHandle space = nullptr;
    MCObjectHandle heating = nullptr;
};

// Both objects list the association, but under different kinds: 17 on the first and 6 on the
// second.
TEST_F(UtilityRequestsTest, AResetAssociationIsListedFromBothSidesAndFollowed) {
    Utility::AddResetAssocation(space, heating);
    int16_t kind = 0;
    MCObjectHandle other = nullptr;
    ASSERT_TRUE(app.SDK().GetAssociation(space, 0, kind, other));
    EXPECT_EQ(kind, 17);
    EXPECT_EQ(other, heating);
    ASSERT_TRUE(app.SDK().GetAssociation(heating, 0, kind, other));
    EXPECT_EQ(kind, 6);
    EXPECT_EQ(other, space);

    app.SDK().ResetObject(space);
    EXPECT_EQ(heating->regenerations, 1);
    app.SDK().ResetObject(heating);
    // The 1 comes from the object's own reset above; a link running both ways would have raised it
    // to 2.
    EXPECT_EQ(space->regenerations, 1) << "the association runs from the first object only";

    Utility::RemoveResetAssocation(space, heating);
    EXPECT_EQ(app.SDK().GetNumAssociations(heating), 0);
}

TEST_F(UtilityRequestsTest, ADeleteAssociationDeletesTheSecondWithTheFirst) {
    Utility::AddDeleteAssociation(space, heating);
    // Had this left the first association in place, deleting space below would take heating with
    // it.
    Utility::RemoveDeleteAssociation(space, heating);
    Utility::AddDeleteAssociation(heating, space);
    app.SDK().DeleteObject(space);
    EXPECT_TRUE(app.Doc().Contains(heating)) << "removed, and the other one runs the other way";
    app.SDK().DeleteObject(heating);
    EXPECT_FALSE(app.Doc().Contains(heating));
}

TEST_F(UtilityRequestsTest, SegmentsAndNotificationsReachTheHost) {
    Utility::DrawDashed3DLine({{0, 0, 0}, {0, 0, 3000}, 50, 25});
    Utility::Notify(MakeOSType("RcCh"));
    ASSERT_EQ(app.Requests().dashedSegments.size(), 1u);
    EXPECT_EQ(app.Requests().dashedSegments[0].gapLength, 25);
    ASSERT_EQ(app.Requests().notifications.size(), 1u);
    EXPECT_EQ(app.Requests().notifications[0].code, MakeOSType("RcCh"));
    // Notify is given only a code, and the data then arrives as 0.
    EXPECT_EQ(app.Requests().notifications[0].data, 0);
}

} // namespace
