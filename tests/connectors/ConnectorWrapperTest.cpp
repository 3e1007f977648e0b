// The connector wrapper: kinds by universal name, the factory, filters, records as made and as read.

#include "ConnectorFixture.h"

#include "connectors/VWCableCarrierConnectorObj.h"
#include "connectors/VWDuctConnectorObj.h"
#include "connectors/VWElectricalConnectorObj.h"
#include "connectors/VWPipeConnectorObj.h"

#include <memory>

namespace {

using VWFC::VWObjects::sConnectorBaseData;
using VWFC::VWObjects::VWMEPConnectorObj;

class ConnectorWrapper : public ConnectorFixture {};

// One row per connector kind: the universal name goes in, and the kind and discipline are what
// GetType and the wrapper must answer.
struct KindCase {
    const char* universalName;
    MEP::eConnectorType kind;
    MEP::eDiscipline discipline;
};

// Electrical and cable-carrier connectors share the discipline kElectrical, so a discipline alone
// does not settle the kind. The filter test relies on the same overlap.
const KindCase kKinds[] = {
    {"QV_ElectricalConnector", MEP::kConnectorElectrical, MEP::kElectrical},
    {"QV_DuctConnector", MEP::kConnectorDuct, MEP::kDucting},
    {"QV_PipeConnector", MEP::kConnectorPipe, MEP::kPiping},
    {"QV_CableCarrierConnector", MEP::kConnectorCableCarrier, MEP::kElectrical},
};

TEST_F(ConnectorWrapper, KindAndDisciplineComeFromTheUniversalName) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.universalName);
        const MCObjectHandle connector = Place(c.universalName);
        // Starting from kPiping shows whether GetType writes the discipline: if it left the
        // variable alone, the three rows that are not pipes would fail.
        MEP::eDiscipline discipline = MEP::kPiping;
        EXPECT_EQ(VWMEPConnectorObj::GetType(connector, discipline), c.kind);
        EXPECT_EQ(discipline, c.discipline);
        EXPECT_TRUE(VWMEPConnectorObj::IsConnectorObj(connector));
        // GetConnectorPointer hands over a wrapper the caller must delete, so the unique_ptr takes
        // it at once.
        const std::unique_ptr<VWMEPConnectorObj> wrapper(VWMEPConnectorObj::GetConnectorPointer(connector));
        ASSERT_NE(wrapper, nullptr);
        EXPECT_EQ(wrapper->GetBaseData().connectorType, c.kind);
        EXPECT_EQ(wrapper->GetDiscipline(), c.discipline);
    }
}

TEST_F(ConnectorWrapper, AnythingElseIsNoConnector) {
    const MCObjectHandle segment = Create(MEP::kDucting, MEP::kSegment, {{0, 0, 0}, {1000, 0, 0}});
    const MCObjectHandle locus = sdk.CreateLocus({0, 0});
    // Three ways of not being a connector: no object at all, an object of the module with a
    // discipline of its own, and a plain drawing object. The segment matters most, because
    // belonging to ducting must not make it a duct connector.
    for (const MCObjectHandle object : {MCObjectHandle(nullptr), segment, locus}) {
        // The variable starts as kDucting, so the next checks pass only if GetType resets it to
        // kDisciplineNone when it finds no connector.
        MEP::eDiscipline discipline = MEP::kDucting;
        EXPECT_EQ(VWMEPConnectorObj::GetType(object, discipline), MEP::kNotAConnector);
        EXPECT_EQ(discipline, MEP::kDisciplineNone);
        EXPECT_EQ(VWMEPConnectorObj::GetConnectorPointer(object), nullptr);
        EXPECT_FALSE(VWMEPConnectorObj::IsAssignedToSystem(object));
        // No system is -1 and not 0, since 0 is a real index: the first system stored in a drawing
        // gets id 0.
        EXPECT_EQ(VWMEPConnectorObj::GetAssignedSystemIndex(object), -1);
    }
}

TEST_F(ConnectorWrapper, NewRecordsHoldTheirDefaults) {
    // A fresh base record marks family, type, system and shape as unset with -1, because 0 is a
    // usable value for them.
    const sConnectorBaseData base;
    EXPECT_EQ(base.connectorType, MEP::kNotAConnector);
    EXPECT_EQ(base.family, -1);
    EXPECT_EQ(base.familyType, -1);
    EXPECT_EQ(base.systemIndex, -1);
    EXPECT_EQ(base.shape, -1);
    EXPECT_EQ(base.object, nullptr);
    EXPECT_FALSE(base.primary);

    const MEP::Ducting::sConnectorData duct;
    const MEP::Piping::sConnectorData pipe;
    // Duct and pipe records share the flow part, so both are viewed through that base type and
    // held to the same defaults. Only their families differ, 4 against 12.
    for (const MEP::sFlowConnectorData* flow : {static_cast<const MEP::sFlowConnectorData*>(&duct),
                                                static_cast<const MEP::sFlowConnectorData*>(&pipe)}) {
        EXPECT_EQ(flow->flowConfiguration, 3);
        EXPECT_EQ(flow->flowDirection, 3);
        EXPECT_EQ(flow->lossMethod, 4);
        EXPECT_EQ(flow->flow, 0);
    }
    // This is the record's own family field, separate from base.family, which starts at -1. Once
    // an object has been read, both hold the same number.
    EXPECT_EQ(duct.family, 4);
    EXPECT_EQ(pipe.family, 12);

    const MEP::Electrical::sConnectorData electrical;
    EXPECT_EQ(electrical.family, 9);
    EXPECT_EQ(electrical.numPoles, 1);
    EXPECT_EQ(electrical.loadCategory, -1);
    EXPECT_EQ(electrical.powerFactor, 1.0);
    EXPECT_EQ(electrical.circuitTagHAlign, 2);
    EXPECT_EQ(electrical.circuitTagVAlign, 3);
    EXPECT_EQ(MEP::CableCarrier::sConnectorData{}.family, 9);
}

TEST_F(ConnectorWrapper, ReadsTheObjectIntoItsRecord) {
    // The values differ from the record's defaults wherever those are checked above, for example
    // flow direction 2 against 3 and loss method 1 against 4, so a field that was never read
    // cannot pass by accident.
    const MCObjectHandle connector = Place("QV_DuctConnector",
                                           {{"Shape", "1abc"},
                                            {"Width", "400"},
                                            {"Height", "200"},
                                            {"Radius", "7"},
                                            {"ConnectorHeight", "150"},
                                            {"Primary", "true"},
                                            {"Description", "Inlet"},
                                            {"FlowConfiguration", "0"},
                                            {"FlowDirection", "2"},
                                            {"LossMethod", "1"},
                                            {"MinFlow", "10"},
                                            {"MaxFlow", "90"},
                                            {"PressureDrop", "12"}},
                                           {100, 200, 0});
    const VWFC::VWObjects::VWDuctConnectorObj wrapper(connector);
    const MEP::Ducting::sConnectorData& data = wrapper.GetConnectorData();
    EXPECT_EQ(data.base.object, connector);
    EXPECT_EQ(data.base.position, VWFC::Math::VWPoint3D(100, 200, 0));
    EXPECT_EQ(data.base.direction, VWFC::Math::VWPoint3D(0, 0, 1));
    // "1abc" reads as 1: the leading number counts and the text after it is dropped.
    EXPECT_EQ(data.base.shape, 1);
    EXPECT_EQ(data.base.width, 400);
    EXPECT_EQ(data.base.height, 200);
    EXPECT_EQ(data.base.radius, 7);
    EXPECT_EQ(data.base.connectorHeight, 150);
    EXPECT_TRUE(data.base.primary);
    EXPECT_EQ(data.base.description, "Inlet");
    // No "__Family" was given to Place, so the 4 is the object's default, and it reaches both the
    // base part and the duct part of the record.
    EXPECT_EQ(data.base.family, 4);
    EXPECT_EQ(data.family, 4);
    EXPECT_EQ(data.flowConfiguration, 0);
    EXPECT_EQ(data.flowDirection, 2);
    EXPECT_EQ(data.lossMethod, 1);
    EXPECT_EQ(data.minFlow, 10);
    EXPECT_EQ(data.maxFlow, 90);
    EXPECT_EQ(data.pressureDrop, 12);
    EXPECT_EQ(data.base.owner, nullptr);
}

TEST_F(ConnectorWrapper, AFamilyOfMinusOneIsRewrittenZeroByAnyWrapper) {
    const MCObjectHandle connector = Place("QV_PipeConnector");
    Set(connector, {{"__Family", "-1"}}, false);
    // Building a wrapper is not a pure read. With "__Family" at -1 the constructor writes 0 back
    // to the object, even through the base class, and 0 is used here rather than the pipe default
    // 12.
    const VWMEPConnectorObj wrapper(connector);
    EXPECT_EQ(wrapper.GetBaseData().family, 0);
    EXPECT_EQ(Param(connector, "__Family"), "0");
}

TEST_F(ConnectorWrapper, CreateSetsTheFamilyUnlessMinusOne) {
    // A family other than -1 is written to the new object, here 1 in place of the duct default 4.
    const MCObjectHandle withFamily = VWFC::VWObjects::VWDuctConnectorObj::Create(1);
    ASSERT_NE(withFamily, nullptr);
    EXPECT_EQ(gSDK->GetParametricName(withFamily), "QV_DuctConnector");
    EXPECT_EQ(Param(withFamily, "__Family"), "1");
    // With -1 Create leaves the family alone, so the object keeps its kind's default, 9 for an
    // electrical connector.
    const MCObjectHandle asDefault = VWFC::VWObjects::VWElectricalConnectorObj::Create(-1);
    EXPECT_EQ(Param(asDefault, "__Family"), "9");
    // Without a connector kind there is nothing to make, so the result is null although the family
    // 1 is usable. Callers of the general Create have to expect this.
    EXPECT_EQ(VWMEPConnectorObj::Create(MEP::kNotAConnector, 1), nullptr);
    EXPECT_TRUE(VWFC::VWObjects::VWPipeConnectorObj::IsPipeConnectorObj(
        VWFC::VWObjects::VWPipeConnectorObj::Create(-1)));
    EXPECT_TRUE(VWFC::VWObjects::VWCableCarrierConnectorObj::IsCableCarrierConnectorObj(
        VWFC::VWObjects::VWCableCarrierConnectorObj::Create(-1)));
    EXPECT_FALSE(VWFC::VWObjects::VWDuctConnectorObj::IsDuctConnectorObj(asDefault));
}

TEST_F(ConnectorWrapper, FiltersKeepTheOrderOfWhatStays) {
    const MCObjectHandle duct = Place("QV_DuctConnector");
    const MCObjectHandle electrical = Place("QV_ElectricalConnector");
    const MCObjectHandle cable = Place("QV_CableCarrierConnector");
    const MCObjectHandle locus = sdk.CreateLocus({0, 0});
    // The cable carrier is listed twice on purpose: the filter removes by kind only and does not
    // merge duplicates, so both entries stay.
    std::vector<MCObjectHandle> byKind{cable, duct, locus, electrical, cable};
    VWMEPConnectorObj::FilterConnectors(byKind, MEP::kConnectorCableCarrier);
    EXPECT_EQ(byKind, (std::vector<MCObjectHandle>{cable, cable}));
    // Filtering by discipline keeps both electrical kinds, in the order of the input and not
    // sorted by kind.
    std::vector<MCObjectHandle> byDiscipline{cable, duct, locus, electrical};
    VWMEPConnectorObj::FilterConnectors(byDiscipline, MEP::kElectrical);
    EXPECT_EQ(byDiscipline, (std::vector<MCObjectHandle>{cable, electrical}));
    std::vector<MCObjectHandle> none{cable, locus, duct};
    // kDisciplineNone does not empty the list. GetType gives that discipline for anything that is
    // no connector, so the locus stays and the connectors go.
    VWMEPConnectorObj::FilterConnectors(none, MEP::kDisciplineNone);
    EXPECT_EQ(none, (std::vector<MCObjectHandle>{locus}));
}

TEST_F(ConnectorWrapper, BaseDataOfRecordsKeepsTheirOrder) {
    std::vector<MEP::Piping::sConnectorData> records(2);
    // The widths 1 and 2 serve only as marks by which each copied base can be matched to its
    // record.
    records[0].base.width = 1;
    records[1].base.width = 2;
    const std::vector<sConnectorBaseData> bases = VWMEPConnectorObj::GetBaseData(records);
    ASSERT_EQ(bases.size(), 2u);
    EXPECT_EQ(bases[0].width, 1);
    EXPECT_EQ(bases[1].width, 2);
    // An empty list gives an empty list, and the different record type shows that the overload is
    // not tied to pipes.
    EXPECT_TRUE(VWMEPConnectorObj::GetBaseData(std::vector<MEP::CableCarrier::sConnectorData>{}).empty());
}

} // namespace
