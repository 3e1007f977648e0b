// Equipment joining and leaving systems through its connectors, one primary connector per kind, and what
// its connectors touch: other equipment and pipe and duct components.

#include "connectors/VWPipeConnectorObj.h"
#include "equipment/EquipmentFixture.h"
#include "standin/dialogs/DialogUser.h"

#include <gmock/gmock.h>
#include <memory>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::Definitions::sSystem;
using VWFC::VWObjects::sConnectorBaseData;
using VWFC::VWObjects::VWMEPEquipmentObj;

class EquipmentSystemsTest : public EquipmentFixture {
protected:
    // What AddSystem returns serves as the key for the lookup, which fills in the full record.
    // Tests need that record both to pass to the equipment calls and to compare its id with a
    // connector's __SystemIndex.
    sSystem System(MEP::eDiscipline discipline, const char* name, int32_t family) {
        sSystem system;
        VWFC::Definitions::Systems::Get(discipline, uint32_t(AddSystem(discipline, name, family, 0)), system);
        return system;
    }
    // Membership is read straight from the connector's parameter, where -1 stands for no system.
    static int32_t SystemIndex(MCObjectHandle connector) {
        return VWFC::VWObjects::VWParametricObj(connector).GetParamLong("__SystemIndex");
    }
    // False is the starting value and also the answer when nothing was assigned, whether the
    // chooser was cancelled or no connector fits. Callers therefore check the connectors' system
    // index as well.
    bool Add(MCObjectHandle object, MEP::eDiscipline discipline, const sSystem& system) {
        bool added = false;
        InEvent([&] { added = VWMEPEquipmentObj::AddEquipmentToSystem(object, discipline, system); });
        return added;
    }
    // Order and repeats are kept on purpose, so that comparing with ElementsAre also proves an
    // object is listed no more than once.
    static std::vector<MCObjectHandle> Found(const std::vector<sAdjacentEquipment>& records) {
        std::vector<MCObjectHandle> objects;
        for (const sAdjacentEquipment& record : records)
            objects.push_back(record.object);
        return objects;
    }
};

// A connector is free when its family equals the system's or is 4, the undefined one, and its
// index names no system that exists. Index 999 therefore does not block it, while the id of the
// existing "Supply" does, even with an undefined family.
TEST_F(EquipmentSystemsTest, FreeConnectorsByFamilyAndMembership) {
    const sSystem supply = System(MEP::kDucting, "Supply", 0);
    const sSystem extract = System(MEP::kDucting, "Extract", 1);
    const struct {
        const char* name;
        Overrides connector;
        const sSystem& system;
        bool free;
    } cases[] = {
        {"undefined family, system family 0", {{"__Family", "4"}}, supply, true},
        {"undefined family, system family 1", {{"__Family", "4"}}, extract, true},
        {"family 1 for a family-1 system", {{"__Family", "1"}}, extract, true},
        {"family 1 for a family-0 system", {{"__Family", "1"}}, supply, false},
        {"in an existing system",
         {{"__Family", "4"}, {"__SystemIndex", std::to_string(supply.id)}},
         supply,
         false},
        {"naming a system that is gone", {{"__Family", "4"}, {"__SystemIndex", "999"}}, supply, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object = Equipment();
        const MCObjectHandle connector = AddConnector(object, kDuct);
        Set(connector, c.connector, false);
        std::vector<MCObjectHandle> free;
        // The returned count and the filled list are checked separately, since they must agree: 1
        // with exactly this connector, or 0 with an empty list.
        EXPECT_EQ(VWMEPEquipmentObj(object).NumFreeConnectors(MEP::kDucting, c.system, free), c.free ? 1 : 0);
        EXPECT_EQ(free, c.free ? std::vector<MCObjectHandle>{connector} : std::vector<MCObjectHandle>{});
    }
}

TEST_F(EquipmentSystemsTest, FreeConnectorsCountOnlyConnectorsOfTheDiscipline) {
    // A pipe connector of pipe family 4 is no free duct connector, though 4 is the undefined duct family.
    const sSystem supply = System(MEP::kDucting, "Supply", 0);
    const MCObjectHandle object = Equipment();
    Set(AddConnector(object, kPipe), {{"__Family", "4"}}, false);
    AddConnector(object, kCableCarrier);
    const MCObjectHandle duct = AddConnector(object, kDuct, {{"__Family", "4"}});
    std::vector<MCObjectHandle> free;
    EXPECT_EQ(VWMEPEquipmentObj(object).NumFreeConnectors(MEP::kDucting, supply, free), 1);
    EXPECT_THAT(free, ElementsAre(duct));
    free.clear();
    // kDisciplineNone is no wildcard here: the object has three connectors, and still none is
    // counted.
    EXPECT_EQ(VWMEPEquipmentObj(object).NumFreeConnectors(MEP::kDisciplineNone, supply, free), 0);
    EXPECT_THAT(free, IsEmpty());
}

TEST_F(EquipmentSystemsTest, OneFreeConnectorJoinsWithoutTheChooser) {
    const sSystem supply = System(MEP::kDucting, "Supply", 0);
    const MCObjectHandle object = Equipment("QV_AirTerminal");
    const MCObjectHandle member = AddConnector(object, kDuct, {{"__Family", "0"}});
    // This connector already belongs to "Supply", which leaves one free candidate, so the call can
    // assign without asking. It must keep its system afterwards, although "Extract" is of the same
    // discipline.
    const MCObjectHandle taken = AddConnector(object, kDuct, {{"__SystemIndex", std::to_string(supply.id)}});
    const sSystem extract = System(MEP::kDucting, "Extract", 0);
    EXPECT_TRUE(Add(object, MEP::kDucting, extract));
    EXPECT_EQ(SystemIndex(member), extract.id);
    EXPECT_EQ(SystemIndex(taken), supply.id);
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(EquipmentSystemsTest, NoneOrSeveralFreeOpenTheChooserWhoseCancelAssignsNothing) {
    const sSystem supply = System(MEP::kDucting, "Supply", 0);
    const sSystem other = System(MEP::kDucting, "Other", 0);
    // Both counts miss the one case that needs no choice. With 0, both connectors belong to
    // "Other"; with 2, both have index -1. No response to the chooser is set up, and each
    // connector must keep the index it started with.
    for (const int free : {0, 2}) {
        SCOPED_TRACE(free);
        const MCObjectHandle object = Equipment("QV_AirTerminal");
        std::vector<MCObjectHandle> connectors;
        for (int i = 0; i < 2; ++i)
            connectors.push_back(
                AddConnector(object, kDuct, {{"__SystemIndex", std::to_string(i < free ? -1 : other.id)}}));
        EXPECT_FALSE(Add(object, MEP::kDucting, supply));
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(SystemIndex(connectors[size_t(i)]), i < free ? -1 : other.id);
    }
}

TEST_F(EquipmentSystemsTest, TheConnectorsMarkedInTheChooserJoin) {
    const sSystem supply = System(MEP::kDucting, "Supply", 0);
    const MCObjectHandle object = Equipment("QV_AirTerminal");
    const MCObjectHandle first = AddConnector(object, kDuct, {{"__Family", "0"}});
    const MCObjectHandle second = AddConnector(object, kDuct, {{"__Family", "0"}});
    // The response has to be registered before Add, because the chooser opens and closes inside
    // that call. Both connectors are equally free, so the mark made here is the only thing that
    // sends the second one into the system and leaves the first at -1.
    app.Dialogs().RespondTo("ChooseConnector", [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.ClickCell(3, 1, 0));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_TRUE(Add(object, MEP::kDucting, supply));
    EXPECT_EQ(SystemIndex(first), -1);
    EXPECT_EQ(SystemIndex(second), supply.id);
}

TEST_F(EquipmentSystemsTest, NoConnectorOfTheDisciplineAlertsAndFails) {
    const sSystem supply = System(MEP::kDucting, "Supply", 0);
    const MCObjectHandle object = Equipment();
    const MCObjectHandle pipe = AddConnector(object, kPipe);
    // With no duct connector at all there is nothing to choose from, so the user gets an alert and
    // the call fails. The pipe connector must not be taken as a substitute.
    EXPECT_FALSE(Add(object, MEP::kDucting, supply));
    EXPECT_EQ(AlertsTitled("Alert_NoConnectorsFound_Title"), 1u);
    EXPECT_EQ(SystemIndex(pipe), -1);
}

TEST_F(EquipmentSystemsTest, RemovingLeavesConnectorsOfOtherSystems) {
    const sSystem a = System(MEP::kPiping, "A", 0);
    const sSystem b = System(MEP::kPiping, "B", 0);
    const MCObjectHandle object = Equipment();
    const MCObjectHandle inA = AddConnector(object, kPipe);
    const MCObjectHandle inB = AddConnector(object, kPipe);
    InEvent([&] {
        VWFC::VWObjects::VWPipeConnectorObj(inA).AssignToSystem(a);
        VWFC::VWObjects::VWPipeConnectorObj(inB).AssignToSystem(b);
    });
    // Both systems are piping systems, so the discipline alone cannot tell the connectors apart;
    // the system passed in decides which one is released.
    InEvent([&] { VWMEPEquipmentObj::RemoveEquipmentFromSystem(object, MEP::kPiping, a); });
    EXPECT_EQ(SystemIndex(inA), -1);
    EXPECT_EQ(SystemIndex(inB), b.id);
}

// Primaries are unique per connector kind, not per object, so the duct's stays "TRUE" throughout.
// The alert depends on whether another pipe connector really was primary: in the second case there
// is nothing to clear and nobody is told.
TEST_F(EquipmentSystemsTest, SettingAPrimaryClearsTheOthersOfItsKindOnly) {
    const struct {
        const char* name;
        bool firstPipePrimary;
        bool alerted;
    } cases[] = {{"another primary pipe", true, true}, {"no other primary pipe", false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.ClearAlerts();
        const MCObjectHandle object = Equipment();
        const MCObjectHandle firstPipe =
            AddConnector(object, kPipe, {{"Primary", c.firstPipePrimary ? "TRUE" : "FALSE"}});
        const MCObjectHandle duct = AddConnector(object, kDuct, {{"Primary", "TRUE"}});
        // The connector is already marked primary before the call, so for a moment two pipe
        // connectors can be primary. SetPrimaryConnector settles this in favour of the one it is
        // given.
        const MCObjectHandle secondPipe = AddConnector(object, kPipe, {{"Primary", "TRUE"}});
        InEvent([&] { VWMEPEquipmentObj::SetPrimaryConnector(secondPipe); });
        EXPECT_EQ(Param(firstPipe, "Primary"), "FALSE");
        EXPECT_EQ(Param(duct, "Primary"), "TRUE");
        EXPECT_EQ(Param(secondPipe, "Primary"), "TRUE");
        EXPECT_EQ(AlertsTitled("Alert_DuplicatePrimaryConnector_Title"), c.alerted ? 1u : 0u);
    }
}

// Uniqueness holds within one piece of equipment. Connectors standing alone on the layer are no
// rivals, so both keep their mark, and a null handle is accepted without effect.
TEST_F(EquipmentSystemsTest, SettingAPrimaryOutsideEquipmentDoesNothing) {
    const MCObjectHandle loose = Place(kPipe, {{"Primary", "TRUE"}});
    const MCObjectHandle other = Place(kPipe, {{"Primary", "TRUE"}});
    InEvent([&] {
        VWMEPEquipmentObj::SetPrimaryConnector(loose);
        VWMEPEquipmentObj::SetPrimaryConnector(nullptr);
    });
    EXPECT_EQ(Param(other, "Primary"), "TRUE");
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(EquipmentSystemsTest, AdjacentEquipmentIsListedOncePerCandidate) {
    const MCObjectHandle pump = Equipment(kTestEquipment, {}, {0, 0, 0});
    AddConnector(pump, kDuct, {}, {100, 0, 0});
    AddConnector(pump, kDuct, {}, {200, 0, 0});
    // Both connectors of the terminal touch the pump's, one of them within the tolerance.
    const MCObjectHandle touching = Equipment("QV_AirTerminal", {}, {100, 0, 0});
    AddConnector(touching, kDuct, {}, {0, 0, 0});
    // In the document this connector lies at 200.05 and the pump's second one at 200. The gap of
    // 0.05 still counts as touching, while the 0.2 in height of the next terminal does not, so the
    // tolerance lies between the two.
    AddConnector(touching, kDuct, {}, {100.05, 0, 0});
    const MCObjectHandle apart = Equipment("QV_AirTerminal", {}, {100, 0, 0});
    AddConnector(apart, kDuct, {}, {0, 0, 0.2});
    const MCObjectHandle pipeOnly = Equipment("QV_AirTerminal", {}, {100, 0, 0});
    AddConnector(pipeOnly, kPipe);
    const MCObjectHandle mechanical = Equipment("QV_MechanicalEquipment", {}, {100, 0, 0});
    AddConnector(mechanical, kDuct);

    const VWMEPEquipmentObj wrapper(pump);
    // With an empty candidate list the search turns up the air terminal but not the mechanical
    // equipment, though that touches at the same place. A given list replaces this search: below,
    // the mechanical equipment is found, while the pump itself and the terminal too far away drop
    // out.
    const std::vector<sAdjacentEquipment> found = wrapper.GetAdjacentEquipment(MEP::kDucting, {});
    EXPECT_THAT(Found(found), ElementsAre(touching));
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].matrix.GetOffset().AsWorldPt3(), (WorldPt3{100, 0, 0}));
    EXPECT_EQ(found[0].kind, 3);
    EXPECT_THAT(Found(wrapper.GetAdjacentEquipment(MEP::kDucting, {mechanical, pump, apart})),
                ElementsAre(mechanical));
    // A terminal with a pipe connector stands nearby, but the pump has no pipe connector of its
    // own to meet it.
    EXPECT_THAT(wrapper.GetAdjacentEquipment(MEP::kPiping, {}), IsEmpty());
}

TEST_F(EquipmentSystemsTest, ComponentFindsTheAirTerminalsAtItsSpots) {
    const MCObjectHandle terminal = Equipment("QV_AirTerminal", {}, {1000, 0, 0});
    AddConnector(terminal, kDuct);
    const MCObjectHandle away = Equipment("QV_AirTerminal", {}, {5000, 0, 0});
    AddConnector(away, kDuct);
    const MCObjectHandle mechanical = Equipment("QV_MechanicalEquipment", {}, {0, 0, 0});
    AddConnector(mechanical, kDuct);
    const MCObjectHandle duct = Create(MEP::kDucting, MEP::kSegmentGroup, {{0, 0, 0}, {1000, 0, 0}});
    ASSERT_NE(duct, nullptr);
    MEP::eDiscipline discipline = MEP::kDisciplineNone;
    MEP::eComponentType kind = MEP::kComponentNone;
    // The NEW_ function hands over an object the caller must delete, hence the unique_ptr. It also
    // takes the discipline and component kind as variables to fill in.
    const std::unique_ptr<VWFC::VWObjects::VWMEPComponentObj> component(
        VWFC::VWObjects::VWMEPComponentObj::NEW_GetMEPComponentPointer(duct, discipline, kind));
    ASSERT_NE(component, nullptr);
    // The duct runs from x = 0 to x = 1000, with the mechanical equipment at its start and a
    // terminal at its end. An empty list yields the terminal alone; the mechanical equipment
    // appears only when named as a candidate.
    const std::vector<sAdjacentEquipment> found = component->GetAdjacentEquipment(MEP::kDucting, {});
    EXPECT_THAT(Found(found), ElementsAre(terminal));
    EXPECT_THAT(Found(component->GetAdjacentEquipment(MEP::kDucting, {mechanical, duct})),
                ElementsAre(mechanical));
    EXPECT_THAT(component->GetAdjacentEquipment(MEP::kPiping, {}), IsEmpty());
}

TEST_F(EquipmentSystemsTest, AdjacentComponentsMatchDuctToDuctAndPipeToPipe) {
    const MCObjectHandle pump = Equipment(kTestEquipment, {}, {0, 0, 0});
    AddConnector(pump, kDuct, {}, {0, 0, 0});
    AddConnector(pump, kDuct, {}, {0, 1000, 0});
    AddConnector(pump, kPipe, {}, {500, 0, 0});
    // A duct with both ends on the two duct connectors, a pipe starting at a duct connector's place and one
    // starting at the pipe connector.
    const MCObjectHandle duct = Create(MEP::kDucting, MEP::kSegmentGroup, {{0, 0, 0}, {0, 1000, 0}});
    const MCObjectHandle pipeOnDuct = Create(MEP::kPiping, MEP::kSegmentGroup, {{0, 0, 0}, {-800, 0, 0}});
    const MCObjectHandle pipe = Create(MEP::kPiping, MEP::kSegmentGroup, {{500, 0, 0}, {900, 0, 0}});
    ASSERT_TRUE(duct && pipeOnDuct && pipe);

    const std::vector<sAdjacentComponent> found = VWMEPEquipmentObj(pump).GetAdjacentComponents({});
    // Each record is cut down to the four values that matter here, with a defaulted comparison, so
    // that the whole list can be checked in one go, order included.
    struct Met {
        MCObjectHandle object;
        int32_t kind;
        int32_t connector;
        int32_t spot;
        bool operator==(const Met&) const = default;
    };
    std::vector<Met> met;
    for (const sAdjacentComponent& record : found)
        met.push_back({record.object, record.kind, record.ownSpotIndex, record.otherSpotIndex});
    // There is one record per meeting place, so the duct is listed twice, once for each end. The
    // connector index counts over all kinds in the order they were added, which gives the pipe
    // connector index 2.
    EXPECT_THAT(met, ElementsAre(Met{duct, MEP::kDucting, 0, 0}, Met{duct, MEP::kDucting, 1, 1},
                                 Met{pipe, MEP::kPiping, 2, 0}));
    // This pipe starts exactly at the first duct connector, and naming it as the only candidate
    // still does not make it match: the kinds must agree as well as the places.
    EXPECT_THAT(VWMEPEquipmentObj(pump).GetAdjacentComponents({pipeOnDuct}), IsEmpty());
}

TEST_F(EquipmentSystemsTest, CachedAdjacentFollowsTheConnectorsLink) {
    const MCObjectHandle object = Equipment();
    sdk.SetObjectName(object, "Served");
    const MCObjectHandle linked = AddConnector(object, kDuct);
    // The link is a name: __OnID holds "Served", the name given to the object above. A connector
    // without a link fails the check, and so does a null handle.
    Set(linked, {{"__OnID", "Served"}}, false);
    const MCObjectHandle unlinked = AddConnector(object, kDuct);
    EXPECT_TRUE(VWMEPEquipmentObj::VerifyCachedAdjacent(linked));
    EXPECT_FALSE(VWMEPEquipmentObj::VerifyCachedAdjacent(unlinked));
    EXPECT_FALSE(VWMEPEquipmentObj::VerifyCachedAdjacent(nullptr));
}

} // namespace
