// The equipment wrapper's connectors: which belong to a discipline, their data in world coordinates, the
// primary one, the control-point mapping, the unassigned count and the kind of an equipment object.

#include "equipment/EquipmentFixture.h"
#include "equipment/VWEquipmentKinds.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using VWFC::Definitions::sSystem;
using VWFC::VWObjects::sConnectorBaseData;
using VWFC::VWObjects::VWMEPEquipmentObj;

// Builds equipment with connectors of chosen kinds and parameters and checks what
// VWMEPEquipmentObj reports about them. MakeMixed fills the fixture's handles, so a test calls it,
// or sets equipment itself, before using them. The wrapper hands out plain handles, base records
// shared by the kinds, or records of one kind. The record calls leave earlier entries in the
// caller's vector and answer whether it holds any at the end, not whether the call found some.
// Objects reduces base records to handles, so that they can be compared in order.
class EquipmentConnectorsTest : public EquipmentFixture {
protected:
    // Equipment with one connector of each kind, in the order duct, pipe, electrical, cable carrier.
    void MakeMixed() {
        // The equipment stands away from the origin and each connector has a different offset, so
        // a swapped connector or a position left in local coordinates shows up in the comparisons.
        equipment = Equipment(kTestEquipment, {}, {1000, 2000, 0});
        duct = AddConnector(equipment, kDuct, {}, {100, 0, 0});
        pipe = AddConnector(equipment, kPipe, {}, {0, 100, 0});
        electrical = AddConnector(equipment, kElectrical, {}, {0, 0, 100});
        cableCarrier = AddConnector(equipment, kCableCarrier, {}, {50, 50, 0});
    }
    static std::vector<MCObjectHandle> Objects(const std::vector<sConnectorBaseData>& data) {
        std::vector<MCObjectHandle> objects;
        for (const sConnectorBaseData& record : data)
            objects.push_back(record.object);
        return objects;
    }

    // Null until MakeMixed or the test sets them. GoogleTest builds a new fixture for each test,
    // so no handle carries over from one to the next.
    MCObjectHandle equipment = nullptr;
    MCObjectHandle duct = nullptr;
    MCObjectHandle pipe = nullptr;
    MCObjectHandle electrical = nullptr;
    MCObjectHandle cableCarrier = nullptr;
};

TEST_F(EquipmentConnectorsTest, ConnectorsAndBaseDataPerDiscipline) {
    MakeMixed();
    const VWMEPEquipmentObj wrapper(equipment);
    const struct {
        MEP::eDiscipline discipline;
        std::vector<MCObjectHandle> connectors;
        std::vector<MCObjectHandle> baseData;
    } cases[] = {
        {MEP::kDisciplineNone,
         {duct, pipe, electrical, cableCarrier},
         {duct, pipe, electrical, cableCarrier}},
        {MEP::kPiping, {pipe}, {pipe}},
        {MEP::kDucting, {duct}, {duct}},
        // Cable carriers are of the electrical discipline but carry no electrical data.
        {MEP::kElectrical, {electrical, cableCarrier}, {electrical}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discipline);
        // ElementsAreArray compares the order too: the connectors must come in the order in which
        // they were added, whichever discipline is asked for.
        EXPECT_THAT(wrapper.GetConnectors(c.discipline), ElementsAreArray(c.connectors));
        std::vector<sConnectorBaseData> data;
        EXPECT_TRUE(wrapper.GetConnectorsBaseData(data, c.discipline));
        EXPECT_THAT(Objects(data), ElementsAreArray(c.baseData));
    }
}

TEST_F(EquipmentConnectorsTest, BaseDataIsInWorldCoordinatesAndNamesItsOwner) {
    MakeMixed();
    std::vector<sConnectorBaseData> data;
    ASSERT_TRUE(VWMEPEquipmentObj(equipment).GetConnectorsBaseData(data, MEP::kDisciplineNone));
    // An assertion that stops the test, because the loop below uses the index of a record for the
    // four expected rows.
    ASSERT_EQ(data.size(), 4u);
    // Each position is the equipment's origin plus the connector's offset: the duct connector at
    // (100, 0, 0) on equipment at (1000, 2000, 0) is expected at (1100, 2000, 0).
    const struct {
        WorldPt3 position;
        MEP::eConnectorType kind;
    } expected[] = {{{1100, 2000, 0}, MEP::kConnectorDuct},
                    {{1000, 2100, 0}, MEP::kConnectorPipe},
                    {{1000, 2000, 100}, MEP::kConnectorElectrical},
                    {{1050, 2050, 0}, MEP::kConnectorCableCarrier}};
    for (size_t i = 0; i < data.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(data[i].position.AsWorldPt3(), expected[i].position);
        EXPECT_EQ(data[i].connectorType, expected[i].kind);
        EXPECT_EQ(data[i].owner, equipment);
    }
}

TEST_F(EquipmentConnectorsTest, OnlyCableCarriersGiveNoElectricalDataButAllForDisciplineNone) {
    equipment = Equipment();
    AddConnector(equipment, kCableCarrier);
    AddConnector(equipment, kCableCarrier);
    const VWMEPEquipmentObj wrapper(equipment);
    std::vector<sConnectorBaseData> data;
    // Both carriers belong to the discipline but give no electrical record, so the vector stays
    // empty and the answer is false. The next call gets the same vector, and its size of 2 shows
    // that this one left nothing behind.
    EXPECT_FALSE(wrapper.GetConnectorsBaseData(data, MEP::kElectrical));
    EXPECT_TRUE(wrapper.GetConnectorsBaseData(data, MEP::kDisciplineNone));
    EXPECT_EQ(data.size(), 2u);
}

TEST_F(EquipmentConnectorsTest, WithoutProfileGroupNothingIsCollectedAndEarlierRecordsStillCount) {
    // No connector is added, so there is no profile group to walk, and each query must give its
    // empty answer instead of failing.
    equipment = Equipment();
    const VWMEPEquipmentObj wrapper(equipment);
    EXPECT_THAT(wrapper.GetConnectors(MEP::kDisciplineNone), IsEmpty());
    EXPECT_EQ(wrapper.NumUnassignedConnectors(), 0);
    EXPECT_EQ(wrapper.GetPrimaryConnector(MEP::kDisciplineNone), nullptr);
    // One blank record is there beforehand. The answer is true because of it, although the call
    // finds nothing.
    std::vector<sConnectorBaseData> base(1);
    EXPECT_TRUE(wrapper.GetConnectorsBaseData(base, MEP::kPiping));
    EXPECT_EQ(base.size(), 1u);
    // An empty vector gives false, while the two earlier pipe records below give true. A caller
    // who needs to know whether a call added something must compare the sizes before and after.
    std::vector<MEP::Ducting::sConnectorData> ducts;
    EXPECT_FALSE(wrapper.GetConnectorsData(ducts, sSystem()));
    std::vector<MEP::Piping::sConnectorData> pipes(2);
    EXPECT_TRUE(wrapper.GetConnectorsData(pipes, sSystem()));
    EXPECT_EQ(pipes.size(), 2u);
}

TEST_F(EquipmentConnectorsTest, EarlierRecordsAnswerTrueWhenNoConnectorSuits) {
    equipment = Equipment();
    AddConnector(equipment, kPipe);
    // Unlike the equipment without a profile group, this one has a connector to look at, but of
    // the wrong discipline; the answer follows the same rule.
    std::vector<sConnectorBaseData> data(1);
    EXPECT_TRUE(VWMEPEquipmentObj(equipment).GetConnectorsBaseData(data, MEP::kDucting));
    EXPECT_EQ(data.size(), 1u);
}

TEST_F(EquipmentConnectorsTest, PrimaryConnectorOfADiscipline) {
    // A primary mark wins over the order, the order decides between two marks, and without a mark
    // the first connector of the discipline is taken. The primary pipe connector comes before the
    // ducts, so a search that ignored the discipline would return it in the first three cases and
    // fail.
    const struct {
        const char* name;
        std::vector<bool> ductPrimary; // two duct connectors after a primary pipe connector
        MEP::eDiscipline discipline;
        int expected; // -1 the pipe connector, else the index of the duct connector
    } cases[] = {
        {"no primary duct: first duct", {false, false}, MEP::kDucting, 0},
        {"second primary", {false, true}, MEP::kDucting, 1},
        {"both primary: first", {true, true}, MEP::kDucting, 0},
        {"any discipline: the primary pipe first", {false, true}, MEP::kDisciplineNone, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own equipment, so that the connectors of earlier cases are not
        // searched.
        const MCObjectHandle object = Equipment();
        const MCObjectHandle primaryPipe = AddConnector(object, kPipe, {{"Primary", "TRUE"}});
        std::vector<MCObjectHandle> ducts;
        for (const bool primary : c.ductPrimary)
            ducts.push_back(AddConnector(object, kDuct, {{"Primary", primary ? "TRUE" : "FALSE"}}));
        // The sign is tested before the cast, since -1 as a size_t would index far beyond the two
        // ducts.
        const MCObjectHandle expected = c.expected < 0 ? primaryPipe : ducts[size_t(c.expected)];
        EXPECT_EQ(VWMEPEquipmentObj(object).GetPrimaryConnector(c.discipline), expected);
    }
}

TEST_F(EquipmentConnectorsTest, NoConnectorOfTheDisciplineGivesNoPrimary) {
    equipment = Equipment();
    AddConnector(equipment, kPipe, {{"Primary", "TRUE"}});
    // Falling back to an unmarked connector stays within the discipline: a pipe connector, even a
    // primary one, must not stand in for a missing duct.
    EXPECT_EQ(VWMEPEquipmentObj(equipment).GetPrimaryConnector(MEP::kDucting), nullptr);
}

TEST_F(EquipmentConnectorsTest, ControlPointsMapToConnectorsInOrder) {
    MakeMixed();
    const VWMEPEquipmentObj wrapper(equipment);
    // Control points count from 0 across all kinds together, so four connectors take 0 to 3, and 4
    // gives null.
    EXPECT_EQ(wrapper.GetConnectorFromControlPoint(0), duct);
    EXPECT_EQ(wrapper.GetConnectorFromControlPoint(3), cableCarrier);
    EXPECT_EQ(wrapper.GetConnectorFromControlPoint(4), nullptr);
}

TEST_F(EquipmentConnectorsTest, UnassignedConnectorsAreThoseInNoSystem) {
    const int32_t system = AddSystem(MEP::kDucting, "S", 0, 0);
    // The stored count of 7 deliberately differs from the real one, to tell the two functions of
    // the same name apart.
    equipment = Equipment(kTestEquipment, {{"NumUnassignedConnectors", "7"}});
    AddConnector(equipment, kDuct, {{"__SystemIndex", std::to_string(system)}});
    AddConnector(equipment, kDuct);
    AddConnector(equipment, kPipe);
    // The member function looks at the connectors: one of the three is in the system, which leaves
    // 2. The static function reads the stored parameter and so gives 7, or 0 for a line or a null
    // handle.
    EXPECT_EQ(VWMEPEquipmentObj(equipment).NumUnassignedConnectors(), 2);
    EXPECT_EQ(VWMEPEquipmentObj::NumUnassignedConnectors(equipment), 7);
    EXPECT_EQ(VWMEPEquipmentObj::NumUnassignedConnectors(sdk.CreateLine({0, 0}, {1, 1})), 0);
    EXPECT_EQ(VWMEPEquipmentObj::NumUnassignedConnectors(nullptr), 0);
}

TEST_F(EquipmentConnectorsTest, DataOfAValidSystemKeepsItsMembersOfItsFamilyType) {
    // The system is not stored, so each connector's family type is its own "FamilyType".
    sSystem system;
    system.id = 7;
    system.name = "S";
    system.family = 0;
    system.familyType = 3;
    equipment = Equipment();
    // System and family type must both match. Only 7 with 3 does; 7 with 5 fails on the family
    // type, 8 with 3 on the system, and -1 stands for a connector in no system.
    const struct {
        const char* systemIndex;
        const char* familyType;
        bool kept;
    } cases[] = {{"7", "3", true}, {"7", "5", false}, {"8", "3", false}, {"-1", "3", false}};
    std::vector<MCObjectHandle> kept;
    for (const auto& c : cases) {
        const MCObjectHandle connector = AddConnector(equipment, kDuct);
        Set(connector, {{"__SystemIndex", c.systemIndex}, {"FamilyType", c.familyType}}, false);
        if (c.kept)
            kept.push_back(connector);
    }
    const VWMEPEquipmentObj wrapper(equipment);
    std::vector<MEP::Ducting::sConnectorData> data;
    EXPECT_TRUE(wrapper.GetConnectorsData(data, system));
    std::vector<MCObjectHandle> objects;
    for (const auto& record : data)
        objects.push_back(record.base.object);
    EXPECT_THAT(objects, ElementsAreArray(kept));

    // A default sSystem does not filter, so all four duct connectors come back, including those of
    // another system or of none.
    std::vector<MEP::Ducting::sConnectorData> all;
    EXPECT_TRUE(wrapper.GetConnectorsData(all, sSystem()));
    EXPECT_EQ(all.size(), std::size(cases));
}

TEST_F(EquipmentConnectorsTest, DataOfEachKindTakesOnlyConnectorsOfThatKindInWorldCoordinates) {
    MakeMixed();
    const VWMEPEquipmentObj wrapper(equipment);
    // The element type of the vector selects the overload and with it the kind of connector. The
    // cable carrier must therefore be missing from the electrical records, although it belongs to
    // the electrical discipline.
    std::vector<MEP::Ducting::sConnectorData> ducts;
    std::vector<MEP::Piping::sConnectorData> pipes;
    std::vector<MEP::Electrical::sConnectorData> electricals;
    ASSERT_TRUE(wrapper.GetConnectorsData(ducts, sSystem()));
    ASSERT_TRUE(wrapper.GetConnectorsData(pipes, sSystem()));
    ASSERT_TRUE(wrapper.GetConnectorsData(electricals, sSystem()));
    // The sizes are asserted first because the checks below read element 0 of each vector.
    ASSERT_EQ(ducts.size(), 1u);
    ASSERT_EQ(pipes.size(), 1u);
    ASSERT_EQ(electricals.size(), 1u);
    EXPECT_EQ(ducts[0].base.object, duct);
    EXPECT_EQ(ducts[0].base.position.AsWorldPt3(), (WorldPt3{1100, 2000, 0}));
    EXPECT_EQ(pipes[0].base.object, pipe);
    EXPECT_EQ(pipes[0].base.position.AsWorldPt3(), (WorldPt3{1000, 2100, 0}));
    EXPECT_EQ(electricals[0].base.object, electrical);
    EXPECT_EQ(electricals[0].base.position.AsWorldPt3(), (WorldPt3{1000, 2000, 100}));
}

TEST_F(EquipmentConnectorsTest, WrapperReadsItsParameters) {
    // Only the primary symbol is ever set, so the secondary name must stay empty and GetSymbolName
    // must give the primary one.
    const struct {
        const char* name;
        Overrides values;
        bool showConnectors;
        const char* symbolName;
    } cases[] = {
        {"defaults", {}, false, ""},
        {"symbol and handles", {{"Symbol", "Pump"}, {"__ShowConnectors", "TRUE"}}, true, "Pump"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VWMEPEquipmentObj wrapper(Equipment(kTestEquipment, c.values));
        EXPECT_EQ(wrapper.IsShowConnectors(), c.showConnectors);
        EXPECT_EQ(wrapper.GetPrimarySymbolName(), TXString(c.symbolName));
        EXPECT_TRUE(wrapper.GetSecondarySymbolName().IsEmpty());
        EXPECT_EQ(wrapper.GetSymbolName(), TXString(c.symbolName));
        EXPECT_EQ(wrapper.GetDiscipline(), MEP::kDisciplineNone);
    }
}

TEST_F(EquipmentConnectorsTest, EquipmentTypeByUniversalName) {
    const struct {
        const char* universalName;
        bool known;
        MEP::eEquipmentType type;
    } cases[] = {
        {"QV_AirTerminal", true, MEP::kTerminalOrFixture},
        {"QV_PlumbingFixture", true, MEP::kTerminalOrFixture},
        {"QV_DuctAccessory", true, MEP::kAccessory},
        {"QV_PipeAccessory", true, MEP::kAccessory},
        {"QV_MechanicalEquipment", true, MEP::kMechanicalEquipment},
        {kTestEquipment, false, MEP::kMechanicalEquipment},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.universalName);
        // The -1 marks a variable not yet written. For kTestEquipment the call answers false and
        // must leave the mark, so the type in that row of the table is not compared.
        MEP::eEquipmentType type = MEP::eEquipmentType(-1);
        EXPECT_EQ(VWMEPEquipmentObj::GetEquipmentType(Equipment(c.universalName), type), c.known);
        EXPECT_EQ(type, c.known ? c.type : MEP::eEquipmentType(-1));
    }
    // A null handle and a plain line must both be refused without writing to the variable, so a
    // caller's default survives a failed call.
    MEP::eEquipmentType untouched = MEP::kAccessory;
    EXPECT_FALSE(VWMEPEquipmentObj::GetEquipmentType(nullptr, untouched));
    EXPECT_FALSE(VWMEPEquipmentObj::GetEquipmentType(sdk.CreateLine({0, 0}, {1, 0}), untouched));
    EXPECT_EQ(untouched, MEP::kAccessory);
}

} // namespace
