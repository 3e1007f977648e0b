// The equipment kinds: their disciplines, the flow balance of duct connectors, the air terminal's flow,
// direction check, arrows and airflow type, the style map, and the IFC data of equipment.

#include "EquipmentStyleMap.h"
#include "definitions/Families.h"
#include "equipment/EquipmentFixture.h"
#include "equipment/VWEquipmentKinds.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using namespace VWFC::VWObjects;

// Adds to the equipment fixture what the kinds share: running a wrapper's recalculation in an
// event, making duct connectors with a given flow, and reading the drawn arrow lines back as plain
// values. The usual order in a test is to make the object, add its connectors, recalculate, and
// then read parameters, alerts or lines.
class EquipmentKindsTest : public EquipmentFixture {
protected:
    template <class Wrapper> int32_t Recalculate(MCObjectHandle object) {
        // Starts at -1 so that a recalculation that did not run cannot pass for the 0 that callers
        // expect. The lambda writes to this local by reference, so it has to run before InEvent
        // returns.
        int32_t result = -1;
        InEvent([&] { result = Wrapper(object).RecalculateObject(); });
        return result;
    }
    // A duct connector of the direction ("0" in, "1" out), flow configuration and flow.
    MCObjectHandle Duct(MCObjectHandle object, const char* direction, const char* configuration, double flow,
                        Overrides more = {}) {
        // std::to_string writes six decimals, so 100 becomes "100.000000"; a flow with finer
        // digits would be rounded before it reaches the connector.
        Overrides values{{"FlowDirection", direction},
                         {"FlowConfiguration", configuration},
                         {"Flow", std::to_string(flow)}};
        // The extra parameters follow the three basic ones in the same list, so all are set in one
        // call.
        values.insert(values.end(), more.begin(), more.end());
        const MCObjectHandle connector = AddConnector(object, kDuct);
        Set(connector, values, false);
        return connector;
    }
    // A copy of what the arrow tests compare in a drawn line: its end points, whether a marker
    // shows at either end, and its class.
    struct Line {
        WorldPt start;
        WorldPt end;
        bool startMarker;
        bool endMarker;
        InternalIndex classIndex;
    };
    std::vector<Line> Lines(MCObjectHandle object) {
        std::vector<Line> lines;
        // The order of the drawn lines is kept, because the tests identify an arrow by its
        // position in the result.
        for (HostObject* line : Drawn(object, ObjectKinds::Line)) {
            Line found{};
            EXPECT_TRUE(sdk.GetLinePoints(line, found.start, found.end));
            found.startMarker = line->beginMarker.visible;
            found.endMarker = line->endMarker.visible;
            found.classIndex = sdk.GetObjectClass(line);
            lines.push_back(found);
        }
        return lines;
    }
};

// One object of the test's own type is wrapped in all five classes, so the discipline must come
// from the wrapper class and not from the object's parametric type.
TEST_F(EquipmentKindsTest, EachKindFixesItsDiscipline) {
    const MCObjectHandle object = Equipment();
    EXPECT_EQ(VWDuctAirTerminalObj(object).GetDiscipline(), MEP::kDucting);
    EXPECT_EQ(VWPlumbingFixtureObj(object).GetDiscipline(), MEP::kPiping);
    EXPECT_EQ(VWMechanicalEquipmentObj(object).GetDiscipline(), MEP::kDucting);
    EXPECT_EQ(VWDuctAccessoryObj(object).GetDiscipline(), MEP::kDucting);
    EXPECT_EQ(VWPipeAccessoryObj(object).GetDiscipline(), MEP::kPiping);
}

TEST_F(EquipmentKindsTest, FlowBalanceSharesTheSurplusAmongCalculatedOutlets) {
    const struct {
        const char* name;
        std::vector<double> incoming;
        std::vector<std::pair<const char*, double>> outgoing; // configuration, flow
        double objectFlow;
        std::vector<double> outgoingAfter;
    } cases[] = {
        {"preset 100 and one calculated", {300}, {{"1", 100}, {"0", 7}}, 300, {100, 200}},
        {"two calculated share", {100, 200}, {{"0", 0}, {"0", 0}}, 300, {150, 150}},
        {"preset above the incoming", {100}, {{"1", 150}, {"0", 7}}, 150, {150, 7}},
        {"only presets", {300}, {{"1", 100}}, 100, {100}},
        {"only incoming", {100}, {}, 0, {}},
        {"only outgoing", {}, {{"1", 40}}, 0, {40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object = Equipment("QV_MechanicalEquipment");
        for (const double flow : c.incoming)
            Duct(object, "0", "1", flow);
        // Kept in the order of the outgoing list, so that outlets[i] is checked against
        // outgoingAfter[i].
        std::vector<MCObjectHandle> outlets;
        for (const auto& [configuration, flow] : c.outgoing)
            outlets.push_back(Duct(object, "1", configuration, flow));
        // The outlets' flows are rewritten by this call, so they are read after it.
        EXPECT_EQ(Recalculate<VWMechanicalEquipmentObj>(object), 0);
        EXPECT_DOUBLE_EQ(Real(object, "Flow"), c.objectFlow);
        for (size_t i = 0; i < outlets.size(); ++i)
            EXPECT_DOUBLE_EQ(Real(outlets[i], "Flow"), c.outgoingAfter[i]) << i;
    }
}

TEST_F(EquipmentKindsTest, AirTerminalSumsEveryFlowAndAlertsOnMixedDirections) {
    const struct {
        const char* name;
        std::vector<const char*> directions;
        size_t alerts;
        double flow;
    } cases[] = {
        {"in and out", {"0", "1"}, 1, 200},
        {"in, out, out", {"0", "1", "1"}, 2, 300},
        {"all in", {"0", "0"}, 0, 200},
        {"no connectors", {}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The alerts pile up in the application across the loop; without clearing them the counts
        // of earlier cases would be added.
        app.ClearAlerts();
        const MCObjectHandle object = Equipment("QV_AirTerminal");
        for (const char* direction : c.directions)
            Duct(object, direction, "1", 100);
        EXPECT_EQ(Recalculate<VWDuctAirTerminalObj>(object), 0);
        EXPECT_EQ(AlertsTitled("Alert_AirTerminalAirDirectionMismatch_Title"), c.alerts);
        EXPECT_DOUBLE_EQ(Real(object, "Flow"), c.flow);
    }
}

TEST_F(EquipmentKindsTest, AirflowTypeFollowsThePrimaryDuctConnectorsFamily) {
    const struct {
        const char* family; // nullptr: no duct connector
        const char* type;
    } cases[] = {{"0", "SUPPLYAIR"}, {"1", "RETURNAIR"}, {"2", "EXHAUSTAIR"},
                 {"3", "OTHER"},     {"4", "UNSET"},     {nullptr, "NOTKNOWN"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const MCObjectHandle object = Equipment("QV_AirTerminal");
        // The pipe connector comes first, so a terminal that read the first connector of any kind
        // would go wrong. In the row without a family it is the sole connector, and the type is
        // "NOTKNOWN".
        AddConnector(object, kPipe);
        if (c.family) {
            // A duct connector of family 1 without the Primary setting precedes the primary one.
            // Taking the first duct connector would give "RETURNAIR" in every row that has ducts,
            // so the other families prove that Primary decides.
            Duct(object, "0", "1", 10, {{"__Family", "1"}});
            Duct(object, "0", "1", 10, {{"__Family", c.family}, {"Primary", "TRUE"}});
        }
        Recalculate<VWDuctAirTerminalObj>(object);
        // The terminal addresses "AirflowType"; the type's parameter is "AirFlowType".
        EXPECT_EQ(Param(object, "AirFlowType"), c.type);
    }
}

TEST_F(EquipmentKindsTest, ArrowsAreDrawnOutwardWithMarkersByTheReferenceDirection) {
    const InternalIndex arrows = sdk.AddClass("Arrows");
    // The marker style is set on the object's class alone, yet lines placed in the family type's
    // class are expected to show markers too.
    Doc().Classes().SetMarker(arrows, SMarkerStyle{2, 10, 15});
    const InternalIndex typeClass = sdk.AddClass("Supply arrows");
    const int32_t classed = AddFamilyType(MEP::kDucting, 0, "Supply", "", typeClass);
    const int32_t unclassed = AddFamilyType(MEP::kDucting, 0, "Plain supply", "");
    const struct {
        const char* name;
        const char* direction; // nullptr: no duct connector
        int32_t familyType;
        bool startMarker;
        bool endMarker;
        InternalIndex classIndex;
    } cases[] = {
        {"in", "0", classed, false, true, typeClass},
        {"out", "1", classed, true, false, typeClass},
        {"both", "2", classed, true, true, typeClass},
        {"undirected", "3", classed, false, false, typeClass},
        {"type without class", "0", unclassed, false, true, arrows},
        {"type that does not exist", "1", 999, true, false, arrows},
        {"no connector", nullptr, -1, false, false, arrows},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object = Equipment("QV_AirTerminal", {{"Arrow_Left", "TRUE"},
                                                                   {"Arrow_Right", "TRUE"},
                                                                   {"Arrow_Offset", "350"},
                                                                   {"Arrow_Length", "250"}});
        // Gives the object the class that the last three cases expect on their lines.
        sdk.SetObjectClass(object, arrows);
        if (c.direction)
            Duct(object, c.direction, "1", 10,
                 {{"__Family", "0"}, {"FamilyType", std::to_string(c.familyType)}});
        Recalculate<VWDuctAirTerminalObj>(object);
        const std::vector<Line> lines = Lines(object);
        // Fatal, because the checks below index both lines.
        ASSERT_THAT(lines, SizeIs(2));
        // A line starts at the offset and runs outward by the length. The left one goes from -350
        // to -350 - 250 = -600 and is drawn first; the right one mirrors it from 350 to 600.
        EXPECT_EQ(lines[0].start, (WorldPt{-350, 0}));
        EXPECT_EQ(lines[0].end, (WorldPt{-600, 0}));
        EXPECT_EQ(lines[1].start, (WorldPt{350, 0}));
        EXPECT_EQ(lines[1].end, (WorldPt{600, 0}));
        for (const Line& line : lines) {
            EXPECT_EQ(line.startMarker, c.startMarker);
            EXPECT_EQ(line.endMarker, c.endMarker);
            EXPECT_EQ(line.classIndex, c.classIndex);
        }
    }
}

// The arrow lines of an air terminal drawn from a symbol definition of the host's type 1 have object
// variable 1160 cleared; other terminals' lines do not carry it.
TEST_F(EquipmentKindsTest, ArrowsOfATypeOneSymbolClearObjectVariable1160) {
    const struct {
        const char* name;
        const char* symbol;
        bool defined;
        int16_t symbolType;
        bool cleared;
    } cases[] = {
        {"no symbol", "", false, 0, false},
        {"a symbol the drawing lacks", "Missing diffuser", false, 1, false},
        {"a symbol of type 0", "Diffuser type 0", true, 0, false},
        {"a symbol of type 3", "Diffuser type 3", true, 3, false},
        {"a symbol of type 1", "Diffuser type 1", true, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The type is written straight to the definition before the terminal is recalculated. For
        // the undefined "Missing diffuser" the table's type 1 is not applied to anything, so that
        // row shows that a name without a definition clears nothing.
        if (c.defined)
            Symbol(c.symbol)->symbolType = c.symbolType;
        const MCObjectHandle object = Equipment(
            "QV_AirTerminal",
            {{"Symbol", c.symbol}, {"Arrow_Left", "TRUE"}, {"Arrow_Top", "TRUE"}, {"Arrow_Length", "100"}});
        Recalculate<VWDuctAirTerminalObj>(object);
        const std::vector<HostObject*> lines = Drawn(object, ObjectKinds::Line);
        ASSERT_THAT(lines, SizeIs(2));
        for (HostObject* line : lines) {
            TVariableBlock value;
            // The return value tells whether the line carries the variable at all; the value is
            // compared only in the case that expects it.
            const bool has = sdk.GetObjectVariable(line, 1160, value);
            EXPECT_EQ(has, c.cleared);
            if (c.cleared) {
                EXPECT_EQ(value, TVariableBlock(int16_t(0)));
            }
        }
    }
}

TEST_F(EquipmentKindsTest, ArrowDirectionsInDrawingOrderAndNoneWithoutLength) {
    const struct {
        const char* name;
        Overrides values;
        std::vector<WorldPt> ends;
    } cases[] = {
        {"all four",
         {{"Arrow_Left", "TRUE"},
          {"Arrow_Top", "TRUE"},
          {"Arrow_Bottom", "TRUE"},
          {"Arrow_Right", "TRUE"},
          {"Arrow_Offset", "0"},
          {"Arrow_Length", "100"}},
         {{-100, 0}, {0, 100}, {0, -100}, {100, 0}}},
        {"length 0", {{"Arrow_Left", "TRUE"}, {"Arrow_Top", "TRUE"}, {"Arrow_Length", "0"}}, {}},
        {"negative length", {{"Arrow_Left", "TRUE"}, {"Arrow_Length", "-50"}}, {}},
        {"no flags", {{"Arrow_Length", "100"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object = Equipment("QV_AirTerminal", c.values);
        Recalculate<VWDuctAirTerminalObj>(object);
        std::vector<WorldPt> ends;
        for (const Line& line : Lines(object))
            ends.push_back(line.end);
        // Comparing whole vectors checks the number of arrows and their order along with the
        // points.
        EXPECT_EQ(ends, c.ends);
    }
}

TEST_F(EquipmentKindsTest, StyleMapListsStyledThenPerObjectParameters) {
    std::vector<std::pair<std::string, int16_t>> map;
    // The names are turned into std::string so the pairs can be compared with the expected list.
    // Position counts too: moving an entry in the map fails the test even if its setting is
    // unchanged.
    for (const auto& entry : VWDuctFittingObj::GetStyleMap())
        map.emplace_back(entry.paramName.GetStdString(), entry.styleSetting);
    EXPECT_EQ(map, kExpectedEquipmentStyleMap);
}

TEST_F(EquipmentKindsTest, FittingParametricName) {
    // Index 0 has a name; the neighbours on both sides, 1 and -1, give an empty string.
    EXPECT_EQ(VWDuctFittingObj::GetFittingParametricName(0), TXString("QV_AirTerminal"));
    EXPECT_TRUE(VWDuctFittingObj::GetFittingParametricName(1).IsEmpty());
    EXPECT_TRUE(VWDuctFittingObj::GetFittingParametricName(-1).IsEmpty());
}

TEST_F(EquipmentKindsTest, ASymbolWithAnIfcEntityMakesTheObjectAnIfcGroup) {
    const MCObjectHandle withEntity = Symbol("Tagged");
    Symbol("Plain");
    // The entity is set on the symbol definition and not on the object. "Plain" stays without one,
    // so it shows that having a symbol is not enough.
    ASSERT_TRUE(app.IFC().SetEntity(withEntity, "IfcPump"));
    const struct {
        const char* symbol;
        bool needsData;
    } cases[] = {{"Tagged", false}, {"Plain", true}, {"Missing", true}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        const MCObjectHandle object = Equipment(kTestEquipment, {{"Symbol", c.symbol}});
        // The entity is read after this call and with no recalculation between. When the symbol
        // has an entity, the object is expected to hold "IfcGroup" by then, and not the symbol's
        // own "IfcPump".
        EXPECT_EQ(VWMEPEquipmentObj(object).NeedsIfcData(), c.needsData);
        TXString entity;
        EXPECT_EQ(app.IFC().GetEntity(object, entity), !c.needsData);
        if (!c.needsData) {
            EXPECT_EQ(entity, TXString("IfcGroup"));
        }
    }
}

TEST_F(EquipmentKindsTest, SystemIdentificationNamesFamilyTypeAndSystem) {
    const int32_t familyType = AddFamilyType(MEP::kDucting, 0, "Office supply", "");
    const int32_t system = AddSystem(MEP::kDucting, "SUP-1", 0, familyType);
    const struct {
        const char* name;
        Overrides connector; // empty: no connector
        const char* first;
        const char* second;
        const char* third;
    } cases[] = {
        {"in a system",
         {{"__SystemIndex", std::to_string(system)}, {"__Family", "0"}},
         nullptr,
         " - Office supply",
         " - Office supply - SUP-1"},
        {"family type only",
         {{"__Family", "0"}, {"FamilyType", std::to_string(familyType)}},
         nullptr,
         " - Office supply",
         ""},
        {"no family type", {{"__Family", "0"}, {"FamilyType", "-1"}}, nullptr, "", ""},
        {"no connector", {}, "", "", ""},
    };
    // The family's name is looked up instead of written out, so the expected texts follow whatever
    // name the definitions give.
    const TXString supplyName = VWFC::Definitions::Families::GetName(MEP::kDucting, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle object = Equipment("QV_AirTerminal");
        if (!c.connector.empty())
            Set(AddConnector(object, kDuct), c.connector, false);
        const sIfcPropertySet set = VWDuctAirTerminalObj(object).GetIFCSystemIdentification();
        EXPECT_EQ(set.name, TXString("System"));
        const TXString first = c.first ? TXString(c.first) : supplyName;
        // An empty suffix means that the whole name is empty, not that the family's name stands
        // alone. In the first row the third name becomes the family's name followed by " - Office
        // supply - SUP-1".
        const TXString second = *c.second ? supplyName + c.second : TXString();
        const TXString third = *c.third ? supplyName + c.third : TXString();
        // at() throws when a key is absent, so all three names must be in the set even when their
        // values are empty.
        EXPECT_EQ(set.values.at("SystemName1"), first);
        EXPECT_EQ(set.values.at("SystemName2"), second);
        EXPECT_EQ(set.values.at("SystemName3"), third);
    }
}

} // namespace
