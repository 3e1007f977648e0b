// The "__OnID" link: a primary connector with calculated flow pulls the linked object's "Flow"; a connector
// that is not primary regenerates the object it names; a link to an object that is gone is cleared.

#include "ConnectorFixture.h"

#include "connectors/VWDuctConnectorObj.h"
#include "services/UtilityIdentity.h"

namespace {

// Checks what the link from a connector to another object does during regeneration and how a
// wrapper resolves it. SetUp makes a duct segment with a flow of its own and keeps the identifier
// that links refer to. Linked then places a connector whose own flow differs, so the flow found
// afterwards tells where it came from. Counting the segment's regenerations shows the opposite
// direction, in which the connector acts on the object.
class ConnectorLink : public ConnectorFixture {
protected:
    void SetUp() override {
        ConnectorFixture::SetUp();
        segment = Create(MEP::kDucting, MEP::kSegment, {{0, 0, 0}, {2000, 0, 0}});
        // Far from the connector's own 7, so a pulled flow cannot be mistaken for a kept one.
        Set(segment, {{"Flow", "12345"}}, false);
        segmentName = Utility::GetUID(segment).GetStdString();
    }

    // Placing regenerates the connector, so the link has already been followed or cleared when
    // this returns.
    MCObjectHandle Linked(const char* primary, const char* configuration, const std::string& link) {
        return Place(
            "QV_DuctConnector",
            {{"Primary", primary}, {"FlowConfiguration", configuration}, {"Flow", "7"}, {"__OnID", link}});
    }

    MCObjectHandle segment = nullptr;
    std::string segmentName;
};

struct PullCase {
    const char* what;
    const char* primary;
    const char* configuration;
    bool linkExists;
    const char* flow;
    bool linkKept;
};

// Flow configuration 0 is calculated and 1 is preset. The flow changes just for a primary
// connector with 0: to 12345 if the object exists, to 0 if it is gone. The other rows keep 7.
// Whether the link is kept depends on the object alone, not on primary or configuration.
const PullCase kPulls[] = {
    {"primary with calculated flow takes the linked flow", "true", "0", true, "12345", true},
    {"primary with preset flow keeps its own", "true", "1", true, "7", true},
    {"primary with calculated flow whose link is gone gets 0", "true", "0", false, "0", false},
    {"primary with preset flow whose link is gone keeps its flow", "true", "1", false, "7", false},
    {"not primary keeps its flow", "false", "0", true, "7", true},
    {"not primary whose link is gone clears it", "false", "0", false, "7", false},
};

TEST_F(ConnectorLink, PullsFlowAndClearsLinksThatAreGone) {
    for (const PullCase& c : kPulls) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle connector =
            Linked(c.primary, c.configuration, c.linkExists ? segmentName : "{gone}");
        EXPECT_EQ(Real(connector, "Flow"), std::stod(c.flow));
        EXPECT_EQ(Param(connector, "__OnID"), c.linkKept ? segmentName : "");
    }
}

TEST_F(ConnectorLink, OnlyAConnectorThatIsNotPrimaryRegeneratesItsObject) {
    const int32_t before = segment->regenerations;
    const MCObjectHandle primary = Linked("true", "0", segmentName);
    sdk.ResetObject(primary);
    EXPECT_EQ(segment->regenerations, before);
    const MCObjectHandle pushing = Linked("false", "0", segmentName);
    // Placing may regenerate the segment more than once, so the count is taken again here; the
    // single reset below must then add exactly one.
    const int32_t placed = segment->regenerations;
    EXPECT_GT(placed, before);
    sdk.ResetObject(pushing);
    EXPECT_EQ(segment->regenerations, placed + 1);
}

TEST_F(ConnectorLink, AnObjectThatIsNotParametricGivesCalculatedFlowZero) {
    // A locus exists but has no parameters to read a flow from. The flow becomes 0 as for a
    // missing object, yet the link stays, because its object is still there.
    const MCObjectHandle locus = sdk.CreateLocus({0, 0});
    const std::string name = Utility::GetUID(locus).GetStdString();
    const MCObjectHandle connector = Linked("true", "0", name);
    EXPECT_EQ(Real(connector, "Flow"), 0);
    EXPECT_EQ(Param(connector, "__OnID"), name);
}

TEST_F(ConnectorLink, TheWrapperGivesTheObjectItNamesNow) {
    const MCObjectHandle connector = Linked("false", "1", segmentName);
    const VWFC::VWObjects::VWDuctConnectorObj wrapper(connector);
    MCObjectHandle linked = nullptr;
    EXPECT_TRUE(wrapper.GetCachedAdjacent(linked));
    EXPECT_EQ(linked, segment);
    // Written without a regeneration, which would clear the link. The wrapper built earlier still
    // notices the change, so it looks the link up at each call; on failure it also sets the handle
    // to null.
    Set(connector, {{"__OnID", "{elsewhere}"}}, false);
    EXPECT_FALSE(wrapper.GetCachedAdjacent(linked));
    EXPECT_EQ(linked, nullptr);
    Set(connector, {{"__OnID", ""}}, false);
    EXPECT_FALSE(wrapper.GetCachedAdjacent(linked));
}

TEST_F(ConnectorLink, RegenerationNamesTheConnector) {
    const MCObjectHandle connector = Place("QV_PipeConnector");
    EXPECT_FALSE(sdk.GetObjectName(connector).IsEmpty());
}

} // namespace
