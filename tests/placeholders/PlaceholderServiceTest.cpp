// The placeholder service as the host keeps it: the routing tool's first points per discipline, and the
// direction-reset notice that goes out as 'QVRN' and leaves its connector with the service for one asking.

#include "host/VCOMImpl.h"
#include "placeholders/IMEPPlaceholderSupport.h"
#include "placeholders/PlaceholdersIdentifiers.h"
#include "support/HostFixture.h"

#include <gmock/gmock.h>

namespace {

using VazavaZerev::Objects::IMEPPlaceholderSupport;

// Asks for the service by its interface ID at every call instead of holding one pointer. Values
// that survive from one call to the next are therefore kept by the host's instance and not by the
// test.
class PlaceholderServiceTest : public HostFixture {
protected:
    VCOMPtr<IMEPPlaceholderSupport> Service() {
        return VCOMPtr<IMEPPlaceholderSupport>(Zeruzid::IID_IMEPPlaceholderSupport);
    }
};

TEST_F(PlaceholderServiceTest, FirstToolPointsAreKeptPerDisciplineWhileTheHostKeepsTheService) {
    WorldPt3 point{};
    for (const MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting, MEP::kElectrical}) {
        EXPECT_FALSE(Service()->GetFirstToolPoint(discipline, point)) << discipline;
        // The point is written even when the answer is false, so a caller has to go by the return
        // value and not by whether its variable changed.
        EXPECT_EQ(point, kUnsetWorldPt3) << discipline;
    }

    Service()->SetFirstToolPoint(MEP::kDucting, {1000, 2000, 2800});
    EXPECT_TRUE(Service()->GetFirstToolPoint(MEP::kDucting, point)) << "a later asking gets the same service";
    EXPECT_EQ(point, (WorldPt3{1000, 2000, 2800}));
    EXPECT_FALSE(Service()->GetFirstToolPoint(MEP::kPiping, point)) << "the other disciplines stay unset";

    Service()->ClearFirstToolPoint(MEP::kDucting);
    // The preceding query for piping found nothing and so reset point to the unset value. The
    // coordinates checked next must therefore come from this call: clearing drops the set state
    // but keeps 1000, 2000, 2800.
    EXPECT_FALSE(Service()->GetFirstToolPoint(MEP::kDucting, point));
    EXPECT_EQ(point, (WorldPt3{1000, 2000, 2800})) << "a cleared point stays stored";
}

TEST_F(PlaceholderServiceTest, ADisciplineWithoutPointsHasNone) {
    for (const MEP::eDiscipline discipline :
         {MEP::kDisciplineNone, MEP::eDiscipline(4), MEP::eDiscipline(-1)}) {
        Service()->SetFirstToolPoint(discipline, {1, 2, 3});
        Service()->ClearFirstToolPoint(discipline);
        // Starts from a value that is neither the stored 1, 2, 3 nor the unset point, so the check
        // below proves that the call wrote to it.
        WorldPt3 point{5, 5, 5};
        EXPECT_FALSE(Service()->GetFirstToolPoint(discipline, point)) << discipline;
        EXPECT_EQ(point, kUnsetWorldPt3) << discipline;
    }
}

TEST_F(PlaceholderServiceTest, TheResetConnectorIsSentAsQVRNAndHandedOutOnce) {
    const MCObjectHandle connector = app.SDK().CreateGroup();
    // A local instance, not the host's, so that the connector is still there to be asked for after
    // the notification.
    IMEPPlaceholderSupport service;
    service.NotifyNetworkDirectionReset(connector);
    ASSERT_EQ(app.Requests().notifications.size(), 1u);
    EXPECT_EQ(app.Requests().notifications[0].code, MakeOSType("QVRN"));
    EXPECT_EQ(app.Requests().notifications[0].data, app.Doc().ReferenceNumber(connector));
    EXPECT_EQ(service.GetNotifyDirectionResetHandle(), connector);
    // Asking empties the service: the first call returned the connector, the second finds null.
    EXPECT_EQ(service.GetNotifyDirectionResetHandle(), nullptr);

    service.NotifyNetworkDirectionReset(connector);
    // The connector from the call before has not been fetched yet. Null overwrites it without a
    // notification, so the count stays at 2 and the next asking gets null.
    service.NotifyNetworkDirectionReset(nullptr);
    EXPECT_EQ(app.Requests().notifications.size(), 2u) << "nothing is sent for no connector";
    EXPECT_EQ(service.GetNotifyDirectionResetHandle(), nullptr) << "none replaces the remembered one";
}

// The host's service is asked by the placeholder update support, which takes the connector while the
// notification is delivered.
TEST_F(PlaceholderServiceTest, TheUpdateSupportTakesTheConnectorOfTheHostsService) {
    Service()->NotifyNetworkDirectionReset(app.SDK().CreateGroup());
    EXPECT_EQ(app.Requests().notifications.size(), 1u);
    // On a local instance the first asking after a notification returns the connector. Null here
    // shows that it was already taken before NotifyNetworkDirectionReset returned.
    EXPECT_EQ(Service()->GetNotifyDirectionResetHandle(), nullptr);
}

} // namespace
