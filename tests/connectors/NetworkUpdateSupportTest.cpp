// The network update support through the host: which states walk, the links of a walk in order (a probe
// member of the flow-transfer group records them beside the module's own member, which passes the flow),
// the loop of a ring, the family-type stop and a walk from an air terminal.

#include "PeripheryTestModule.h"

namespace {

using namespace PeripheryTesting;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VazavaZerev::Extension::IObjUpdateSupport_MEPNetwork;

class NetworkUpdateSupport : public PeripheryFixture {
protected:
    void SetUp() override {
        PeripheryFixture::SetUp();
        VerifyDisciplineSettings();
    }
    // A pipe segment group between the points, named.
    MCObjectHandle Group(const char* name, const std::vector<WorldPt3>& path, const Overrides& values = {}) {
        Overrides all = kCopperTube22;
        all.insert(all.end(), values.begin(), values.end());
        return Named(Create(MEP::kPiping, MEP::kSegmentGroup, path, all), name);
    }
    // The run A, B, C along x, each 1 m, A adding 5 to the flow.
    void Run() {
        a = Group("A", kAlongX, {{"AdditionalFlow", "5"}});
        b = Group("B", {{1000, 0, 0}, {2000, 0, 0}});
        c = Group("C", {{2000, 0, 0}, {3000, 0, 0}});
        // What the walks of their creation left.
        for (MCObjectHandle object : {a, b, c})
            Set(object, {{"__Flow", "0"}, {"OnPrevious", ""}}, false);
        gTransfers.clear();
        app.ClearAlerts();
    }
    MCObjectHandle a = nullptr, b = nullptr, c = nullptr;
};

TEST_F(NetworkUpdateSupport, ARunStartedAtItsFirstPassesTheFlowAlong) {
    Run();
    InEvent([&] { IObjUpdateSupport_MEPNetwork::ResetNetwork(a, false); });
    EXPECT_THAT(gTransfers, ElementsAre("B -> A 1", "A -> B 0", "B -> C 0"));
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_DOUBLE_EQ(Real(b, "__Flow"), 5);
    EXPECT_DOUBLE_EQ(Real(c, "__Flow"), 5);
    EXPECT_EQ(Param(a, "OnPrevious"), "B");
    EXPECT_EQ(Param(b, "OnPrevious"), "C");
}

TEST_F(NetworkUpdateSupport, ARingIsAShortedNetworkWithItsMembersSelected) {
    a = Group("A", kAlongX);
    b = Group("B", {{1000, 0, 0}, {1000, 1000, 0}});
    c = Group("C", {{1000, 1000, 0}, {0, 0, 0}});
    for (MCObjectHandle object : {a, b, c})
        sdk.SetSelected(object, false);
    app.ClearAlerts();
    InEvent([&] { IObjUpdateSupport_MEPNetwork::ResetNetwork(a, false); });
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    for (MCObjectHandle object : {a, b, c})
        EXPECT_TRUE(sdk.IsSelected(object));
}

TEST_F(NetworkUpdateSupport, AFamilyTypeChangeTakesItsTransferAndEndsTheWalk) {
    Run();
    const MCObjectHandle d = Group("D", {{3000, 0, 0}, {4000, 0, 0}});
    Set(a, {{"FamilyType", "3"}}, false);
    Set(b, {{"FamilyType", "3"}}, false);
    Set(c, {{"FamilyType", "4"}}, false);
    Set(d, {{"FamilyType", "4"}, {"OnPrevious", ""}}, false);
    gTransfers.clear();
    InEvent([&] { IObjUpdateSupport_MEPNetwork::ResetNetwork(a, false); });
    EXPECT_THAT(gTransfers, ElementsAre("B -> A 1", "A -> B 0", "B -> C 0")) << "nothing past C";
}

// States reach the support through the host: a move walks, a flow change walks, a material change and a
// plain segment do not.
TEST_F(NetworkUpdateSupport, StatesThatWalk) {
    Run();
    sdk.MoveObject(a, {0, 0, 0});
    EXPECT_THAT(gTransfers, ElementsAre("B -> A 1", "A -> B 0", "B -> C 0")) << "a move";
    gTransfers.clear();
    const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(a);
    Set(a, {{"Material", "Steel"}}, false);
    app.ObjectUpdates().ParametersChanged(a, before);
    EXPECT_THAT(gTransfers, IsEmpty()) << "a material change";
    const std::vector<TXString> beforeFlow = Standin::UpdateSupports::ParameterValues(a);
    Set(a, {{"AdditionalFlow", "8"}}, false);
    app.ObjectUpdates().ParametersChanged(a, beforeFlow);
    EXPECT_THAT(gTransfers, ElementsAre("B -> A 1", "A -> B 0", "B -> C 0")) << "a flow change";
    gTransfers.clear();
    const MCObjectHandle segment = Create(MEP::kPiping, MEP::kSegment, {{5000, 0, 0}, {6000, 0, 0}});
    app.ObjectUpdates().SendState(segment, 4);
    EXPECT_THAT(gTransfers, IsEmpty()) << "a plain segment";
}

TEST_F(NetworkUpdateSupport, AWalkFromAnAirTerminal) {
    const MCObjectHandle terminal = Named(Equipment("QV_AirTerminal"), "T");
    Named(AddConnector(terminal, kDuct), "Port");
    a = Named(Create(MEP::kDucting, MEP::kSegmentGroup, kAlongX), "A");
    b = Named(Create(MEP::kDucting, MEP::kSegmentGroup, {{1000, 0, 0}, {2000, 0, 0}}), "B");
    gTransfers.clear();
    InEvent([&] { IObjUpdateSupport_MEPNetwork::ResetNetwork(terminal, false); });
    EXPECT_THAT(gTransfers, ElementsAre("Port -> A 0", "A -> B 0"));
}

// Neither a component nor equipment: the walk ends at once, and nothing is written.
TEST_F(NetworkUpdateSupport, BadStartsDoNothing) {
    Run();
    InEvent([&] {
        IObjUpdateSupport_MEPNetwork::ResetNetwork(nullptr, false);
        IObjUpdateSupport_MEPNetwork::ResetNetwork(sdk.CreateLocus({0, 0}), true);
    });
    EXPECT_THAT(gTransfers, IsEmpty());
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(NetworkUpdateSupport, FromPreviousTheNamedObjectJoinsFirstAndTheNameIsCleared) {
    Run();
    Set(b, {{"OnPrevious", "A"}}, false);
    InEvent([&] { IObjUpdateSupport_MEPNetwork::ResetNetwork(b, true); });
    EXPECT_THAT(gTransfers, ElementsAre("- -> A 18446744073709551615", "C -> B 1", "B -> C 0"));
    EXPECT_THAT(app.Alerts(), IsEmpty()) << "A is met again but came through OnPrevious";
    EXPECT_EQ(Param(b, "OnPrevious"), "C");
}

TEST_F(NetworkUpdateSupport, AdjacentObjectsOfAComponent) {
    Run();
    std::vector<sAdjacentComponent> components;
    std::vector<sAdjacentEquipment> equipment;
    IObjUpdateSupport_MEPNetwork::GetAdjacentObjects(b, components, equipment);
    ASSERT_EQ(components.size(), 2u);
    EXPECT_EQ(components[0].object, a);
    EXPECT_EQ(components[1].object, c);
    EXPECT_THAT(equipment, IsEmpty());
}

} // namespace
