// The connector update support: a placed connector's control point, and the notice of a changed flow
// direction, which reaches the module's placeholder service and goes out as 'QVRN'.

#include "connectors/IObjUpdateSupport_MEPConnector.h"
#include "equipment/EquipmentFixture.h"
#include "placeholders/IMEPPlaceholderSupport.h"
#include "placeholders/PlaceholdersIdentifiers.h"
#include "standin/application/UpdateSupports.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using VazavaZerev::Extension::IObjUpdateSupport_MEPConnector;
using VazavaZerev::Extension::ObjectState;
using VazavaZerev::Objects::IMEPPlaceholderSupport;

// Two routes lead to the same list: Changed calls the support directly, while the third test goes
// through the host's own object updates. Both end in app.Requests().notifications, which Notified
// reads.
class ConnectorUpdateSupportTest : public EquipmentFixture {
protected:
    // The connectors the placeholder service sent 'QVRN' for, by their internal indexes.
    std::vector<int64_t> Notified() {
        std::vector<int64_t> numbers;
        // Other codes are passed over, and sending order and duplicates are kept, so a notice sent
        // twice for one connector shows as two equal numbers.
        for (const SNotification& notification : app.Requests().notifications)
            if (notification.code == IMEPPlaceholderSupport::kNetworkDirectionReset)
                numbers.push_back(notification.data);
        return numbers;
    }
    // A user's change of one parameter, as the host reports it: its one-based index and previous value.
    void Changed(MCObjectHandle connector, const char* parameter) {
        // An unknown parameter name gives a negative index. The ASSERT_GE then leaves only this
        // helper, and the calling test runs on with a recorded failure.
        const int16_t index = VWFC::VWObjects::VWParametricObj(connector).GetParamIndex(parameter);
        ASSERT_GE(index, 0) << parameter;
        ObjectState state;
        state.object = connector;
        state.kind = VazavaZerev::Extension::kObjectState_ParameterChanged;
        // GetParamIndex counts from zero and the state from one, so the first parameter, index 0,
        // is reported as 1.
        state.parameterIndex = index + 1;
        state.previousValue = "0";
        support.OnState(nullptr, state);
    }

    IObjUpdateSupport_MEPConnector support;
};

TEST_F(ConnectorUpdateSupportTest, APlacedConnectorHasOneControlPointAtItsOrigin) {
    for (const char* kind : {kDuct, kPipe, kElectrical, kCableCarrier}) {
        SCOPED_TRACE(kind);
        const MCObjectHandle connector = Place(kind, {}, {300, 200, 0});
        ASSERT_EQ(gSDK->GetCustomControlPointCount(connector), 1);
        // The position starts at 1, 1, 1 and the client ID at -1, values the checks reject, so a
        // call that returns true without filling them in still fails.
        WorldPt3 position{1, 1, 1};
        int32_t clientID = -1;
        ASSERT_TRUE(gSDK->GetCustomControlPoint(connector, 0, position, clientID));
        // The connector stands at 300, 200, yet the point is 0, 0, 0: control points are given in
        // the object's own coordinates, not the drawing's.
        EXPECT_EQ(position, (WorldPt3{0, 0, 0}));
        EXPECT_EQ(clientID, 0);
    }
}

TEST_F(ConnectorUpdateSupportTest, OnlyAFlowDirectionChangeNotifiesThePlaceholderService) {
    const MCObjectHandle connector = Place(kDuct);
    Changed(connector, "Description");
    Changed(connector, "FlowDirection");
    // One entry proves both halves: the change of "Description" sent nothing and the change of
    // "FlowDirection" sent exactly one notice.
    EXPECT_THAT(Notified(), ElementsAre(Doc().ReferenceNumber(connector)));
}

TEST_F(ConnectorUpdateSupportTest, AUsersFlowDirectionChangeReachesThePlaceholderServiceThroughTheHost) {
    const MCObjectHandle connector = Place(kDuct);
    for (const char* parameter : {"Description", "FlowDirection"}) {
        // The values must be taken before SetParamString. Taken afterwards they would already hold
        // "1", and the host would be handed no earlier state to compare with.
        const auto before = Standin::UpdateSupports::ParameterValues(connector);
        VWFC::VWObjects::VWParametricObj(connector).SetParamString(parameter, "1");
        app.ObjectUpdates().ParametersChanged(connector, before);
    }
    EXPECT_THAT(Notified(), ElementsAre(Doc().ReferenceNumber(connector)));
}

TEST_F(ConnectorUpdateSupportTest, ThePlaceholderServiceSendsTheConnectorsNumberAndRemembersIt) {
    const MCObjectHandle connector = Place(kDuct);
    IMEPPlaceholderSupport service;
    service.NotifyNetworkDirectionReset(connector);
    EXPECT_EQ(service.GetNotifyDirectionResetHandle(), connector);
    ASSERT_EQ(app.Requests().notifications.size(), 1u);
    EXPECT_EQ(app.Requests().notifications[0].code, IMEPPlaceholderSupport::kNetworkDirectionReset);
    EXPECT_EQ(app.Requests().notifications[0].data, Doc().ReferenceNumber(connector));

    // A null connector still replaces the remembered handle, so the service forgets the earlier
    // connector, but the count of notifications stays at 1.
    service.NotifyNetworkDirectionReset(nullptr);
    EXPECT_EQ(service.GetNotifyDirectionResetHandle(), nullptr);
    EXPECT_EQ(app.Requests().notifications.size(), 1u) << "nothing is sent for no connector";
}

} // namespace
