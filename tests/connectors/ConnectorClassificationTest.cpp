// Classification texts and system membership as the connector's parameters and record hold them.

#include "ConnectorFixture.h"

#include "connectors/VWCableCarrierConnectorObj.h"
#include "connectors/VWDuctConnectorObj.h"
#include "connectors/VWPipeConnectorObj.h"
#include "definitions/Families.h"

namespace {

using VWFC::VWObjects::VWDuctConnectorObj;

// Checks that a connector's classification parameters and the record of its wrapper agree on
// family, family type and system. SetUp stores two family types and one system in family 0 of
// ducting, and the system names the second type. The tests then place a connector, in some cases
// write parameters without regenerating it, and compare the parameters with what a wrapper reads
// or writes. A wrapper reads when it is built, so values meant for its record have to be set
// before that.
class ConnectorClassification : public ConnectorFixture {
protected:
    void SetUp() override {
        ConnectorFixture::SetUp();
        // Added first so that the type the system uses is not the first one stored; a family type
        // merely left at a default could otherwise pass for the right one.
        AddFamilyType(MEP::kDucting, 0, "Supply A", "");
        supplyB = AddFamilyType(MEP::kDucting, 0, "Supply B", "");
        // Needs the id from the step above, because the system carries its family type by id.
        system = AddSystem(MEP::kDucting, "North", 0, supplyB);
    }

    int32_t supplyB = -1;
    int32_t system = -1;
};

TEST_F(ConnectorClassification, TextsNameFamilyFamilyTypeAndSystem) {
    const MCObjectHandle connector =
        Place("QV_DuctConnector", {{"__Family", "0"}, {"__SystemIndex", std::to_string(system)}});
    EXPECT_EQ(Param(connector, "Family"),
              VWFC::Definitions::Families::GetName(MEP::kDucting, 0).GetStdString());
    // No family type is given at placing, so this text can only have come through the system's
    // family type.
    EXPECT_EQ(Param(connector, "FamilyType"), "Supply B");
    EXPECT_EQ(Param(connector, "System"), "North");
}

TEST_F(ConnectorClassification, ALaterWrapperTakesTheFamilyTypeOfItsSystem) {
    // With an id of 0 the comparisons below could not tell the system's type from an untouched
    // zero.
    ASSERT_NE(supplyB, 0);
    const MCObjectHandle connector =
        Place("QV_DuctConnector", {{"__Family", "0"}, {"__SystemIndex", std::to_string(system)}});
    const VWDuctConnectorObj wrapper(connector);
    EXPECT_EQ(wrapper.GetBaseData().familyType, supplyB);
    EXPECT_EQ(wrapper.GetConnectorData().familyType, supplyB);
    // Without a system the leading integer counts.
    const MCObjectHandle loose = Place("QV_PipeConnector");
    // The false leaves out the regeneration, so the raw text is still there when the wrapper reads
    // it: "3 of them" gives 3.
    Set(loose, {{"FamilyType", "3 of them"}}, false);
    EXPECT_EQ(VWFC::VWObjects::VWPipeConnectorObj(loose).GetBaseData().familyType, 3);
}

TEST_F(ConnectorClassification, ASystemThatIsGoneIsLeft) {
    // Placing ends with a reset, and that reset finds no system 77, so the index goes back to -1
    // and both texts are emptied, the given "x" included.
    const MCObjectHandle connector =
        Place("QV_DuctConnector", {{"__SystemIndex", "77"}, {"FamilyType", "x"}});
    EXPECT_EQ(Param(connector, "__SystemIndex"), "-1");
    EXPECT_EQ(Param(connector, "System"), "");
    EXPECT_EQ(Param(connector, "FamilyType"), "");
}

TEST_F(ConnectorClassification, BuildingACableCarrierWrapperClassifies) {
    const MCObjectHandle connector = Place("QV_CableCarrierConnector");
    // Written without a regeneration, so the stale pair survives until the wrapper is built;
    // building it is what cleans the parameters.
    Set(connector, {{"__SystemIndex", "12"}, {"System", "stale"}}, false);
    const VWFC::VWObjects::VWCableCarrierConnectorObj wrapper(connector);
    EXPECT_EQ(Param(connector, "__SystemIndex"), "-1");
    EXPECT_EQ(Param(connector, "System"), "");
    EXPECT_EQ(wrapper.GetConnectorData().systemIndex, 12); // the record keeps what it read
}

TEST_F(ConnectorClassification, AssigningAValidSystemTakesItsFamily) {
    const MCObjectHandle connector = Place("QV_DuctConnector");
    VWDuctConnectorObj wrapper(connector);
    VWFC::Definitions::sSystem north;
    // Has to succeed, since a system left at its defaults would turn this into the case of a
    // system that is not valid.
    ASSERT_TRUE(VWFC::Definitions::Systems::Get(MEP::kDucting, system, north));
    wrapper.AssignToSystem(north);
    EXPECT_EQ(Param(connector, "__Family"), "0");
    EXPECT_EQ(Param(connector, "__SystemIndex"), std::to_string(system));
    EXPECT_EQ(wrapper.GetBaseData().family, 0);
    EXPECT_EQ(wrapper.GetBaseData().systemIndex, system);
    EXPECT_TRUE(wrapper.IsAssignedToSystem());
    // The static form needs just the handle and has to agree with the wrapper's own answer.
    EXPECT_TRUE(VWFC::VWObjects::VWMEPConnectorObj::IsAssignedToSystem(connector));
}

TEST_F(ConnectorClassification, AssigningASystemThatIsNotValidKeepsTheFamily) {
    const MCObjectHandle connector = Place("QV_DuctConnector", {{"__Family", "2"}});
    VWDuctConnectorObj wrapper(connector);
    // A default-constructed system is not valid, so its family is not taken over: 2 stays in the
    // parameter and the record, while the index becomes -1.
    wrapper.AssignToSystem(VWFC::Definitions::sSystem{});
    EXPECT_EQ(Param(connector, "__Family"), "2");
    EXPECT_EQ(wrapper.GetBaseData().family, 2);
    EXPECT_EQ(Param(connector, "__SystemIndex"), "-1");
    EXPECT_FALSE(wrapper.IsAssignedToSystem());
}

TEST_F(ConnectorClassification, RemovingKeepsTheFamilyAndEmptiesTheSystem) {
    const MCObjectHandle connector =
        Place("QV_DuctConnector", {{"__Family", "0"}, {"__SystemIndex", std::to_string(system)}});
    VWDuctConnectorObj wrapper(connector);
    wrapper.RemoveFromSystem();
    EXPECT_EQ(Param(connector, "__SystemIndex"), "-1");
    EXPECT_EQ(Param(connector, "System"), "");
    EXPECT_EQ(Param(connector, "__Family"), "0");
}

TEST_F(ConnectorClassification, FamilyAndPrimaryAreWritten) {
    const MCObjectHandle connector = Place("QV_DuctConnector");
    VWDuctConnectorObj wrapper(connector);
    wrapper.SetFamily(3);
    wrapper.SetPrimary(true);
    EXPECT_EQ(Param(connector, "__Family"), "3");
    EXPECT_EQ(wrapper.GetBaseData().family, 3);
    EXPECT_TRUE(VWFC::VWObjects::VWParametricObj(connector).GetParamBool("Primary"));
    // SetFamily updates parameter and record together, but SetPrimary reaches just the parameter;
    // the record of this wrapper still says false, so read the parameter for the current value.
    EXPECT_FALSE(wrapper.GetBaseData().primary);
}

} // namespace
