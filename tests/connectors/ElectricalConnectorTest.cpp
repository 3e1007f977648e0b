// The electrical connector's loads, power factor, load category and circuit tag.

#include "ConnectorFixture.h"

#include "connectors/VWElectricalConnectorObj.h"

namespace {

using VWFC::VWObjects::VWElectricalConnectorObj;

class ElectricalConnector : public ConnectorFixture {};

// One set of entered phase loads with the phase 2 and 3 loads the object must hold afterwards.
// Phase 1 has no expected value because it is the reference for the others.
struct BalanceCase {
    const char* what;
    const char* balance;
    const char *phase1, *phase2, *phase3;
    double shown2, shown3;
};

TEST_F(ElectricalConnector, BalancedPhasesTakePhaseOneUnlessWithinOne) {
    // With balance on, a phase less than one away from phase 1 is kept and any other takes phase
    // 1's load. 100.5 is 0.5 away and stays; 300, 0 and 102 are 200, 100 and 2 away and become
    // 100. With balance off, 300 stays.
    for (const BalanceCase& c : {
             BalanceCase{"balanced", "1", "100", "100.5", "300", 100.5, 100},
             BalanceCase{"balanced, all apart", "1", "100", "0", "102", 100, 100},
             BalanceCase{"unbalanced", "0", "100", "100.5", "300", 100.5, 300},
         }) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle connector = Place("QV_ElectricalConnector", {{"ApparentLoad_Balance", c.balance},
                                                                          {"ApparentLoad_Phase1", c.phase1},
                                                                          {"ApparentLoad_Phase2", c.phase2},
                                                                          {"ApparentLoad_Phase3", c.phase3},
                                                                          {"PowerFactor", "0.8"}});
        // The loads are read from the object itself, so the correction replaces the entered values
        // and is not just a matter of display.
        EXPECT_EQ(Real(connector, "ApparentLoad_Phase2"), c.shown2);
        EXPECT_EQ(Real(connector, "ApparentLoad_Phase3"), c.shown3);
        // The real loads agree with the loads shown.
        EXPECT_DOUBLE_EQ(Real(connector, "RealLoad_Phase1"), 0.8 * 100);
        EXPECT_DOUBLE_EQ(Real(connector, "RealLoad_Phase2"), 0.8 * c.shown2);
        // The real load must follow the corrected apparent load. In the first case phase 3 gives
        // 0.8 * 100 = 80, not 0.8 * 300 = 240 from the entered value.
        EXPECT_DOUBLE_EQ(Real(connector, "RealLoad_Phase3"), 0.8 * c.shown3);
    }
}

TEST_F(ElectricalConnector, ANegativePowerFactorLeadsWithNegativeRealLoads) {
    const MCObjectHandle connector =
        Place("QV_ElectricalConnector", {{"ApparentLoad_Phase1", "200"}, {"PowerFactor", "-0.5"}});
    // The sign of the power factor decides the state, and it carries into the real load: 200 *
    // -0.5 = -100.
    EXPECT_EQ(Param(connector, "PowerFactorState"), "1");
    EXPECT_EQ(Real(connector, "RealLoad_Phase1"), -100);
    const VWElectricalConnectorObj wrapper(connector);
    EXPECT_EQ(wrapper.GetConnectorData().powerFactorState, 1);
    EXPECT_EQ(wrapper.GetConnectorData().realLoad[0], -100);
    // A state entered by hand does not last. No negative factor is given here, so the object sets
    // the "1" back to "0".
    const MCObjectHandle lagging = Place("QV_ElectricalConnector", {{"PowerFactorState", "1"}});
    EXPECT_EQ(Param(lagging, "PowerFactorState"), "0");
}

TEST_F(ElectricalConnector, ReadsItsRecord) {
    // Poles and tag alignments differ from the record's defaults of 1, 2 and 3, so these checks
    // fail if the values are not read from the object.
    const MCObjectHandle connector = Place("QV_ElectricalConnector", {{"NumPoles", "3"},
                                                                      {"Voltage", "400"},
                                                                      {"__LoadCategory", "-1"},
                                                                      {"__CircuitTag_HAlign", "1"},
                                                                      {"__CircuitTag_VAlign", "5"},
                                                                      {"__CircuitTag_PositionX", "12"},
                                                                      {"__CircuitTag_PositionY", "-4"}});
    const VWElectricalConnectorObj wrapper(connector);
    const MEP::Electrical::sConnectorData& data = wrapper.GetConnectorData();
    EXPECT_EQ(data.base.connectorType, MEP::kConnectorElectrical);
    EXPECT_EQ(data.numPoles, 3);
    EXPECT_EQ(data.voltage, 400);
    EXPECT_EQ(data.family, 9);
    // The alignments start at 0, which matches neither expected value, so GetCircuitTagInfo has to
    // fill both in.
    int32_t horizontal = 0, vertical = 0;
    VWFC::Math::VWPoint2D position;
    wrapper.GetCircuitTagInfo(horizontal, vertical, position);
    EXPECT_EQ(horizontal, 1);
    EXPECT_EQ(vertical, 5);
    EXPECT_EQ(position, VWFC::Math::VWPoint2D(12, -4));
}

TEST_F(ElectricalConnector, CircuitTagAndLoadsAreWrittenBack) {
    const MCObjectHandle connector = Place("QV_ElectricalConnector");
    VWElectricalConnectorObj wrapper(connector);
    wrapper.SetCircuitTagInfo(3, 1, {5, 6});
    EXPECT_EQ(Param(connector, "__CircuitTag_HAlign"), "3");
    EXPECT_EQ(Param(connector, "__CircuitTag_VAlign"), "1");
    EXPECT_EQ(Real(connector, "__CircuitTag_PositionX"), 5);
    EXPECT_EQ(Real(connector, "__CircuitTag_PositionY"), 6);
    // SetCircuitTagInfo updates the object and the wrapper's own record together, so the wrapper
    // can be used further without reading the object again.
    EXPECT_EQ(wrapper.GetConnectorData().circuitTagHAlign, 3);
    // SetLoads differs from the tag's setter: it writes only the object's parameters. After it,
    // the object holds 3 for phase 3 while the record still says 0, so new loads must not be taken
    // from this wrapper's record.
    wrapper.SetLoads(1, 2, 3);
    EXPECT_EQ(Real(connector, "ApparentLoad_Phase3"), 3);
    EXPECT_EQ(wrapper.GetConnectorData().apparentLoad[2], 0); // the record keeps its loads
}

TEST_F(ElectricalConnector, ALoadCategoryThatNamesNothingLeavesTheText) {
    // The text is normally tied to the category's number. When the number finds no category, the
    // existing text must survive rather than be emptied.
    const MCObjectHandle connector =
        Place("QV_ElectricalConnector", {{"__LoadCategory", "9999"}, {"LoadCategory", "Kept"}});
    EXPECT_EQ(Param(connector, "LoadCategory"), "Kept");
}

} // namespace
