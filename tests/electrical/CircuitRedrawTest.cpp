// A circuit object regenerated over its circuit's devices: the tags and their leaders and control points,
// the circuit lines of the chain and star layouts in the object and its selection group, the tick marks
// copied onto the lines, and what an object whose circuit is gone keeps.

#include "connectors/VWElectricalConnectorObj.h"
#include "definitions/ElectricalSettings.h"
#include "electrical/DeviceFixture.h"
#include "electrical/VWCircuitObj.h"
#include "electrical/VWCircuitObjParts.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "host/ISDK.h"
#include "support/LimitAlerts.h"

#include <gmock/gmock.h>

namespace {

using MEP::Electrical::eCircuitType;
using VWFC::Math::VWPoint2D;
using VWFC::VWObjects::VWCircuitObj;
using VWFC::VWObjects::VWParametricObj;

// Regenerates circuit objects and reads what they drew back through the host's calls. A test makes
// a family type, stores a circuit of it, puts devices with connectors on that circuit, creates the
// circuit object and calls Redraw. Texts, lines and groups are then collected from the object and
// from its selection group, which is itself a member of the object and holds its own copies.
// Symbols and tick settings have to be in place before the redraw that should show them.
class CircuitRedraw : public DeviceFixture {
protected:
    // A power family type drawing circuits of the type, tags "C<number>.<k>".
    int32_t FamilyType(eCircuitType type, int32_t tagAlignment = -1, int32_t family = 0) {
        // The settings are read back before they are edited, so the id and the createCircuits flag
        // that ElectricalFamilyType stored survive the second edit.
        const int32_t id = ElectricalFamilyType("Power", family, true);
        VWFC::Definitions::sFTSettings_Electrical settings;
        VWFC::Definitions::FamilyTypes::GetSettings(id, settings);
        settings.circuitPrefix = "C";
        settings.circuitSeparator = ".";
        settings.circuitType = type;
        settings.tagAlignment = tagAlignment;
        InEvent([&] { VWFC::Definitions::FamilyTypes::Edit(settings); });
        return id;
    }

    // A device of the kind at the point with one connector at its origin on the circuit.
    MCObjectHandle DeviceOn(const sSystem& circuit, double x, double y,
                            MEP::Electrical::eDeviceType kind = MEP::Electrical::kElectricalFixture) {
        const MCObjectHandle device = Device(kind, {}, {x, y, 0});
        // Connectors are kept in the order the devices are made, so a test reaches the stored tag
        // of its first device as connectors[0].
        connectors.push_back(ElectricalConnector(device, circuit));
        return device;
    }

    void Redraw(MCObjectHandle object) {
        InEvent([&] { VWCircuitObj(object).RecalculateObject(true); });
    }

    // The tick symbols "Hot", "Neutral" and "Ground", each 100 x 100.
    void TickSymbols() {
        for (const char* name : {"Hot", "Neutral", "Ground"})
            Symbol(name);
    }

    // Tick marks shown 10 apart in the order, the neutral wire drawn by the named symbol.
    void ShowTicks(const char* order, const char* neutral = "Neutral", bool slanted = false) {
        VerifyDisciplineSettings();
        InEvent([&] {
            VWFC::Definitions::ElectricalSettings settings;
            settings.ShowTickmarks = true;
            settings.TickMarkOrder = order;
            settings.TickMark_HotWire = "Hot";
            // The neutral name is passed through unchecked, which lets a test name a symbol that
            // was not defined and see how the ticks cope.
            settings.TickMark_NeutralWire = neutral;
            settings.TickMark_GroundWire = "Ground";
            settings.TickMark_Spacing = 10;
            settings.SlantedLineAcrossTickMarks = slanted;
            settings.Update();
        });
    }

    // Looks at the container's own members only. A polyline inside the selection group is not
    // found when the object itself is searched, and the test of hidden lines depends on that.
    std::vector<MCObjectHandle> OfKind(MCObjectHandle container, ObjectKind kind) {
        std::vector<MCObjectHandle> found;
        for (const MCObjectHandle member : Members(container))
            if (sdk.GetObjectType(member) == kind)
                found.push_back(member);
        return found;
    }
    std::vector<MCObjectHandle> Selection(MCObjectHandle object, ObjectKind kind) {
        const MCObjectHandle group = sdk.GetCustomObjectSelectionGroup(object);
        // A missing selection group gives an empty list, the same as an empty group. A test that
        // must tell them apart has to ask for the group itself.
        return group ? OfKind(group, kind) : std::vector<MCObjectHandle>{};
    }

    // The first and last vertex of each polyline.
    std::vector<std::pair<VWPoint2D, VWPoint2D>> Ends(const std::vector<MCObjectHandle>& lines) {
        std::vector<std::pair<VWPoint2D, VWPoint2D>> ends;
        for (const MCObjectHandle line : lines) {
            WorldPt3 first, last;
            sdk.GetVertex(line, 0, first);
            // Vertices count from 0, so the last one is the count less one. A middle vertex, as in
            // a squared or curved line, is passed over.
            sdk.GetVertex(line, sdk.GetVertexCount(line) - 1, last);
            ends.emplace_back(VWPoint2D(first.x, first.y), VWPoint2D(last.x, last.y));
        }
        return ends;
    }

    // The symbols of a group by definition name, with their x and y.
    struct Placed {
        std::string name;
        double x, y;
        friend bool operator==(const Placed&, const Placed&) = default;
    };
    std::vector<Placed> Ticks(MCObjectHandle group) {
        std::vector<Placed> placed;
        for (const MCObjectHandle symbol : OfKind(group, ObjectKinds::SymbolInstance)) {
            TransformMatrix matrix;
            sdk.GetEntityMatrix(symbol, matrix);
            // Placed compares its coordinates exactly, so they are rounded to thousandths here: an
            // offset of -14.9999999 becomes -15 and equals the expected value.
            placed.push_back({sdk.GetObjectName(sdk.GetSymbolDefinition(symbol)).GetStdString(),
                              std::round(matrix.offset.x * 1000) / 1000,
                              std::round(matrix.offset.y * 1000) / 1000});
        }
        return placed;
    }

    // Grows over the whole test and is not emptied between the cases of a loop, so an index counts
    // from the first device of the test.
    std::vector<MCObjectHandle> connectors;
};

TEST_F(CircuitRedraw, TagsReadPrefixCircuitNumberSeparatorAndConnectorNumber) {
    const int32_t type = FamilyType(MEP::Electrical::kCircuitStraight);
    // Two circuits are stored first to give the third the number 3. The assertion on the number
    // stops the test early if the numbering differs, since the expected tags contain it.
    Circuit("C1", type);
    Circuit("C2", type);
    const sSystem circuit = Circuit("C3", type);
    ASSERT_EQ(circuit.number, 3);
    DeviceOn(circuit, 0, 0);
    DeviceOn(circuit, 1000, 0);
    const MCObjectHandle object = CircuitObject(circuit, "circuit");
    Redraw(object);
    std::vector<std::string> tags, copies;
    for (const MCObjectHandle text : OfKind(object, ObjectKinds::Text))
        tags.push_back(text->text.GetStdString());
    for (const MCObjectHandle text : Selection(object, ObjectKinds::Text))
        copies.push_back(text->text.GetStdString());
    // Prefix "C", circuit number 3, separator "." and the connector's number: the first device
    // reads C3.1 and the second C3.2.
    EXPECT_EQ(tags, (std::vector<std::string>{"C3.1", "C3.2"}));
    EXPECT_EQ(copies, tags);
    EXPECT_EQ(VWParametricObj(object).GetParamString("Type"), "1");
}

TEST_F(CircuitRedraw, ATagApartFromItsConnectorGetsALeaderFromOneTenthMillimetreSquared) {
    const sSystem circuit = Circuit("C1", FamilyType(MEP::Electrical::kCircuitStraight));
    DeviceOn(circuit, 500, 0);
    const MCObjectHandle object = CircuitObject(circuit, "circuit");
    // The limit applies to the squared distance: 0.2 apart gives 0.04, below 0.1, and no leader,
    // while 1 apart gives 1 and one leader. Comparing the plain distance with 0.1 would already
    // draw a leader at 0.2.
    struct Case {
        double apart;
        size_t leaders;
    } const cases[] = {{0, 0}, {0.2, 0}, {1, 1}};
    for (const Case& c : cases) {
        InEvent([&] {
            VWFC::VWObjects::VWElectricalConnectorObj(connectors[0]).SetCircuitTagInfo(1, 1, {c.apart, 0});
        });
        Redraw(object);
        EXPECT_EQ(Selection(object, ObjectKinds::Line).size(), c.leaders) << c.apart;
        WorldPt3 point;
        int32_t clientID = -1;
        ASSERT_TRUE(sdk.GetCustomControlPoint(object, 0, point, clientID));
        // The stored tag position is an offset from the connector, here at x 500, so 0.2 puts the
        // control point at 500.2. It follows the tag even where no leader is drawn.
        EXPECT_NEAR(point.x, 500 + c.apart, 1e-9);
    }
}

TEST_F(CircuitRedraw, AChainOfFourDevicesJoinsEachToTheNextNearerTheOrigin) {
    const sSystem circuit = Circuit("C1", FamilyType(MEP::Electrical::kCircuitStraight));
    // The devices are made out of order on purpose, so the expected chain can only come from their
    // positions and not from the order of creation.
    for (double x : {3000, 1000, 4000, 2000})
        DeviceOn(circuit, x, 0);
    const MCObjectHandle object = CircuitObject(circuit, "circuit");
    Redraw(object);
    using Ends_ = std::vector<std::pair<VWPoint2D, VWPoint2D>>;
    // The chain starts at the device farthest from the origin and each line ends where the next
    // begins: 4000 to 3000, 3000 to 2000, 2000 to 1000. Four devices give three lines, and the
    // selection group repeats them.
    const Ends_ expected = {{{4000, 0}, {3000, 0}}, {{3000, 0}, {2000, 0}}, {{2000, 0}, {1000, 0}}};
    EXPECT_EQ(Ends(OfKind(object, ObjectKinds::Polyline)), expected);
    EXPECT_EQ(Ends(Selection(object, ObjectKinds::Polyline)), expected);
}

TEST_F(CircuitRedraw, JunctionBoxesAreHubsOfPowerCircuitsOnly) {
    using Ends_ = std::vector<std::pair<VWPoint2D, VWPoint2D>>;
    // With boxes on a power circuit each device runs to its nearest box. With boxes at 500 and
    // 2500, the device at 1000 is 500 from the first and 1500 from the second, so it goes to 500,
    // while 3000 goes to 2500; no line joins the boxes. In the data family the box is one more
    // link of the chain, 3000 to 1000 to 500 to 0.
    struct Case {
        const char* what;
        int32_t family;
        std::vector<double> boxes;
        Ends_ lines;
    } const cases[] = {
        {"power, one box", 0, {500}, {{{0, 0}, {500, 0}}, {{1000, 0}, {500, 0}}, {{3000, 0}, {500, 0}}}},
        {"power, two boxes",
         0,
         {500, 2500},
         {{{0, 0}, {500, 0}}, {{1000, 0}, {500, 0}}, {{3000, 0}, {2500, 0}}}},
        {"data, a box is ordinary",
         1,
         {500},
         {{{3000, 0}, {1000, 0}}, {{1000, 0}, {500, 0}}, {{500, 0}, {0, 0}}}},
    };
    for (const Case& c : cases) {
        const sSystem circuit =
            Circuit(c.what, FamilyType(MEP::Electrical::kCircuitStraight, -1, c.family), c.family);
        for (double x : {0, 1000, 3000})
            DeviceOn(circuit, x, 0);
        // The boxes are made after the devices they serve, so a hub is found by its kind and not
        // by being the first on the circuit.
        for (double x : c.boxes)
            DeviceOn(circuit, x, 0, MEP::Electrical::kJunctionBox);
        const MCObjectHandle object = CircuitObject(circuit, c.what);
        Redraw(object);
        // The lists are compared in order, so a change in the sequence of the lines fails here
        // even when every line is still drawn.
        EXPECT_EQ(Ends(OfKind(object, ObjectKinds::Polyline)), c.lines) << c.what;
    }
}

TEST_F(CircuitRedraw, HiddenLinesLiveOnlyInTheSelectionGroupWithoutTicks) {
    // Ticks are switched on and their symbols exist, so their absence below comes from the hidden
    // circuit type and not from the settings.
    TickSymbols();
    ShowTicks("123");
    const sSystem circuit = Circuit("C1", FamilyType(MEP::Electrical::kCircuitHidden));
    DeviceOn(circuit, 0, 0);
    DeviceOn(circuit, 1000, 0);
    const MCObjectHandle object = CircuitObject(circuit, "circuit");
    Redraw(object);
    EXPECT_TRUE(OfKind(object, ObjectKinds::Polyline).empty());
    EXPECT_EQ(Selection(object, ObjectKinds::Polyline).size(), 1u);
    // A tick group would be a second group in the object. The selection group being the only one
    // shows that no ticks were made, while the tags below are still drawn.
    EXPECT_EQ(OfKind(object, ObjectKinds::Group),
              std::vector<MCObjectHandle>{sdk.GetCustomObjectSelectionGroup(object)});
    EXPECT_EQ(OfKind(object, ObjectKinds::Text).size(), 2u);
}

TEST_F(CircuitRedraw, SquaredLineRunsAlongYThenXWithTicksOnTheLongerLeg) {
    TickSymbols();
    ShowTicks("1");
    const sSystem circuit = Circuit("C1", FamilyType(MEP::Electrical::kCircuitSquared));
    // The chain runs from the device farther from the origin: (0, 0) to (10, 4) moved by (-20, -8).
    DeviceOn(circuit, -10, -4);
    DeviceOn(circuit, -20, -8);
    const MCObjectHandle object = CircuitObject(circuit, "circuit");
    Redraw(object);
    const std::vector<MCObjectHandle> lines = OfKind(object, ObjectKinds::Polyline);
    ASSERT_EQ(lines.size(), 1u);
    std::vector<WorldPt3> vertices(3);
    ASSERT_EQ(sdk.GetVertexCount(lines[0]), 3);
    for (int32_t i = 0; i < 3; ++i)
        sdk.GetVertex(lines[0], i, vertices[size_t(i)]);
    // The first leg keeps x at -20 and goes from y -8 to -4, a length of 4. The second keeps y at
    // -4 and goes from x -20 to -10, a length of 10.
    EXPECT_EQ(vertices, (std::vector<WorldPt3>{{-20, -8, 0}, {-20, -4, 0}, {-10, -4, 0}}));
    std::vector<MCObjectHandle> ticks = OfKind(object, ObjectKinds::Group);
    // The selection group is a group in the object too, so it has to be taken out before the tick
    // groups are counted.
    std::erase(ticks, sdk.GetCustomObjectSelectionGroup(object));
    ASSERT_EQ(ticks.size(), 1u);
    // The tick sits in the middle of the longer leg: x is (-20 - 10) / 2 = -15 and y stays at -4.
    EXPECT_EQ(Ticks(ticks[0]), (std::vector<Placed>{{"Hot", -15, -4}}));
}

TEST_F(CircuitRedraw, CircuitLinesTakeTheShapeOfTheCircuitType) {
    // Every line runs from (0, 0) to (8, 0). A curved one has its middle vertex 2 off the chord on
    // the side of the centre: y 5 gives (4, 2) and y -5 gives (4, -2). A centre in line with the
    // chord, (12, 0), gives the positive side. A squared line has no height to cover, so its first
    // two vertices coincide, yet it keeps three. A hidden circuit takes the curved shape.
    struct Case {
        eCircuitType type;
        VWPoint2D centre;
        std::vector<WorldPt3> vertices;
        EVertexType middle;
    } const cases[] = {
        {MEP::Electrical::kCircuitStraight, {4, 5}, {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, EVertexType::Corner},
        {MEP::Electrical::kCircuitSquared, {4, 5}, {{0, 0, 0}, {0, 0, 0}, {8, 0, 0}}, EVertexType::Corner},
        {MEP::Electrical::kCircuitCurved, {4, 5}, {{0, 0, 0}, {4, 2, 0}, {8, 0, 0}}, EVertexType::Arc},
        {MEP::Electrical::kCircuitCurved, {4, -5}, {{0, 0, 0}, {4, -2, 0}, {8, 0, 0}}, EVertexType::Arc},
        {MEP::Electrical::kCircuitCurved, {12, 0}, {{0, 0, 0}, {4, 2, 0}, {8, 0, 0}}, EVertexType::Arc},
        {MEP::Electrical::kCircuitHidden, {4, 5}, {{0, 0, 0}, {4, 2, 0}, {8, 0, 0}}, EVertexType::Arc},
    };
    for (const Case& c : cases) {
        const sSystem circuit = Circuit("C", FamilyType(c.type));
        const MCObjectHandle object = CircuitObject(circuit, "circuit");
        VWCircuitObj wrapper(object);
        // CreateCircuitLine is given only the ends and the centre, not the circuit type, so the
        // same wrapper regenerates its object first. No devices are on the circuit; the line under
        // test is the one asked for directly.
        InEvent([&] { wrapper.RecalculateObject(false); });
        const MCObjectHandle line = wrapper.CreateCircuitLine({0, 0}, {8, 0}, c.centre);
        // Sized by the count the host reports, so a line with too many or too few vertices fails
        // the comparison instead of being cut to three.
        std::vector<WorldPt3> vertices(size_t(sdk.GetVertexCount(line)));
        for (size_t i = 0; i < vertices.size(); ++i)
            sdk.GetVertex(line, int32_t(i), vertices[i]);
        EXPECT_EQ(vertices, c.vertices) << c.type;
        // Both start at values that no case expects, so a getter that writes nothing cannot pass.
        EVertexType middle = EVertexType::Bezier;
        double radius = -1;
        sdk.GetVertexType(line, 1, middle);
        sdk.GetVertexArcRadius(line, 1, radius);
        EXPECT_EQ(middle, c.middle) << c.type;
        EXPECT_EQ(radius, 0) << c.type;
        EXPECT_FALSE(sdk.IsPolyClosed(line));
    }
}

TEST_F(CircuitRedraw, TickOrderDigitsGiveTheSymbolsFromTheLeftAndMissingOnesCloseUp) {
    TickSymbols();
    // Digit 1 stands for the hot wires, one tick per pole, 2 for the neutral and 3 for the ground.
    // Order "123" with 3 poles gives three hot ticks, then neutral and ground. Other characters
    // are skipped, as the 4 in "1234" and the x in "1x3". A symbol that is not defined leaves no
    // gap: with "Absent" as the neutral, the ground moves up to the second place.
    struct Case {
        const char* order;
        uint64_t poles;
        const char* neutral;
        std::vector<std::string> names;
    } const cases[] = {
        {"123", 3, "Neutral", {"Hot", "Hot", "Hot", "Neutral", "Ground"}},
        {"321", 1, "Neutral", {"Ground", "Neutral", "Hot"}},
        {"12", 2, "Neutral", {"Hot", "Hot", "Neutral"}},
        {"1234", 1, "Neutral", {"Hot", "Neutral", "Ground"}},
        {"1x3", 1, "Neutral", {"Hot", "Ground"}},
        {"123", 1, "Absent", {"Hot", "Ground"}},
        {"2", 1, "Absent", {}},
        {"9", 1, "Neutral", {}},
        {"", 1, "Neutral", {}},
    };
    for (const Case& c : cases) {
        ShowTicks(c.order, c.neutral);
        sSystem circuit;
        circuit.numberOfPoles = c.poles;
        MCObjectHandle group = nullptr;
        InEvent([&] { group = VWFC::VWObjects::CircuitDrawing::CreateTickmarkGroup(circuit); });
        std::vector<Placed> expected;
        // Ticks start at 0 and stand one spacing of 10 apart, so the fifth tick of the first case
        // is at x 40.
        for (size_t i = 0; i < c.names.size(); ++i)
            expected.push_back({c.names[i], 10.0 * double(i), 0});
        // When no tick is left to draw, the answer is a null group and not an empty one, so a
        // caller has to check it before use.
        if (c.names.empty())
            EXPECT_EQ(group, nullptr) << c.order << " " << c.neutral;
        else
            EXPECT_EQ(Ticks(group), expected) << c.order << " " << c.neutral;
    }
}

// A number of poles that no dialog gives, as a damaged or foreign drawing holds it: read as the nearest of
// 1 to 3, a hot wire's tick drawn for each pole read, written back into the circuit and reported once.
TEST_F(CircuitRedraw, APoleCountOutsideOneToThreeIsReadAsTheNearestWrittenBackAndReportedOnce) {
    TickSymbols();
    ShowTicks("1");
    // The values 4 and 1000000000 both become 3 and 0 becomes 1, so the count is clamped and does
    // not wrap round. The circuit with 2 poles is the control: it is within the range and must
    // raise no alert.
    const struct {
        const char* name;
        uint64_t stored;
        uint64_t read;
        const char* reported; // empty: nothing
    } cases[] = {
        {"C1", 1000000000, 3, "C1: Poles: 1000000000 found, taken as 3 (from 1 to 3)"},
        {"C2", 4, 3, "C2: Poles: 4 found, taken as 3 (from 1 to 3)"},
        {"C3", 0, 1, "C3: Poles: 0 found, taken as 1 (from 1 to 3)"},
        {"C4", 2, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sSystem circuit = Circuit(c.name, FamilyType(MEP::Electrical::kCircuitStraight));
        DeviceOn(circuit, 0, 0);
        DeviceOn(circuit, 1000, 0);
        const MCObjectHandle object = CircuitObject(circuit, c.name);
        // Changed in the local copy after the circuit and its object exist, then stored by Edit_,
        // which lets the value outside the range through to the reads below.
        circuit.numberOfPoles = c.stored;
        InEvent([&] { VWFC::Definitions::Systems::Edit_(MEP::kElectrical, circuit); });
        sSystem read;
        ASSERT_TRUE(VWFC::Definitions::Systems::Get(MEP::kElectrical, uint32_t(circuit.id), read));
        EXPECT_EQ(read.numberOfPoles, c.read) << "every read takes the nearest";
        // The read above may have raised alerts of its own. Clearing them leaves only those of the
        // redraw to be checked.
        app.ClearAlerts();

        Redraw(object);

        std::vector<MCObjectHandle> ticks = OfKind(object, ObjectKinds::Group);
        std::erase(ticks, sdk.GetCustomObjectSelectionGroup(object));
        // Two devices are joined by one line, which carries one tick group. With the order "1" its
        // symbols are hot ticks only, so their number is the number of poles read.
        ASSERT_EQ(ticks.size(), 1u);
        EXPECT_EQ(Ticks(ticks[0]).size(), c.read);
        EXPECT_EQ(VWFC::Definitions::Systems::PolesOutsideRange(uint32_t(circuit.id)), std::nullopt)
            << "written back";
        if (*c.reported == '\0')
            EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
        else
            EXPECT_THAT(ReadingsReported(app), ::testing::ElementsAre(c.reported));
        app.ClearAlerts();
        // The first redraw wrote the corrected count back, so a second one finds nothing outside
        // the range and must stay silent.
        Redraw(object);
        EXPECT_THAT(app.Alerts(), ::testing::IsEmpty()) << "reported once";
    }
}

TEST_F(CircuitRedraw, TheSlantedLineCrossesTheTicksAQuarterOfAtLeast100MillimetresBeyond) {
    TickSymbols();
    ShowTicks("1", "Neutral", true);
    sSystem circuit;
    circuit.numberOfPoles = 2;
    MCObjectHandle group = nullptr;
    InEvent([&] { group = VWFC::VWObjects::CircuitDrawing::CreateTickmarkGroup(circuit); });
    ASSERT_NE(group, nullptr);
    const std::vector<MCObjectHandle> lines = OfKind(group, ObjectKinds::Line);
    ASSERT_EQ(lines.size(), 1u);
    // Two symbols of 100 x 100, 10 apart: bounds 0..110 by 0..100, e = 110 / 4.
    WorldPt start, end;
    ASSERT_TRUE(sdk.GetLinePoints(lines[0], start, end));
    // Only x is extended: 0 - 27.5 = -27.5 at the start and 110 + 27.5 = 137.5 at the end, while y
    // runs over the full height from 0 to 100. The width of 110 is above the least size of 100, so
    // that minimum does not come into play.
    EXPECT_EQ(start, (WorldPt{-27.5, 0}));
    EXPECT_EQ(end, (WorldPt{137.5, 100}));
}

TEST_F(CircuitRedraw, AFixedTagAlignmentForcesAutoAlignAndTheConnectorsStoreTheAnchor) {
    const sSystem circuit = Circuit("C1", FamilyType(MEP::Electrical::kCircuitStraight, 13));
    DeviceOn(circuit, 500, 0);
    const MCObjectHandle object = CircuitObject(circuit, "circuit");
    // The object starts with values that contradict the family type, automatic alignment off and
    // code 33, so the values read back after the redraw can only come from the type's 13. With the
    // default of -1 in FamilyType the object's own code is used instead.
    Set(object, {{"AutoAlignTag", "FALSE"}, {"TagAlignment", "33"}}, false);
    Redraw(object);
    VWParametricObj wrapper(object);
    EXPECT_TRUE(wrapper.GetParamBool("AutoAlignTag"));
    EXPECT_EQ(wrapper.GetParamLong("TagAlignment"), 13);
    int32_t horizontal = 0, vertical = 0;
    VWPoint2D stored;
    VWFC::VWObjects::VWElectricalConnectorObj(connectors[0]).GetCircuitTagInfo(horizontal, vertical, stored);
    // The code is read digit by digit, the tens for the vertical and the units for the horizontal:
    // in 13 the 1 is stored as vertical 5 and the 3 as horizontal 1.
    EXPECT_EQ(horizontal, 1);
    EXPECT_EQ(vertical, 5);
    // The flags start as the opposite of what is expected, so they pass only if the host writes
    // them. An aligned tag takes its place from the anchor, and its control point is hidden.
    bool visible = true, only2D = false;
    ASSERT_TRUE(sdk.GetCustomControlPointVisible(object, 0, visible));
    ASSERT_TRUE(sdk.GetCustomControlPoint2DOnly(object, 0, only2D));
    EXPECT_FALSE(visible);
    EXPECT_TRUE(only2D);
}

TEST_F(CircuitRedraw, AnObjectWhoseCircuitIsGoneIsEmptiedQuietly) {
    const sSystem circuit = Circuit("C1", FamilyType(MEP::Electrical::kCircuitStraight));
    DeviceOn(circuit, 0, 0);
    DeviceOn(circuit, 1000, 0);
    const MCObjectHandle object = CircuitObject(circuit, "circuit");
    Redraw(object);
    // Makes sure something was drawn while the circuit existed; without it the emptiness checked
    // below would prove nothing.
    ASSERT_FALSE(Members(object).empty());
    InEvent([&] { VWFC::Definitions::Systems::Remove_(MEP::kElectrical, circuit); });
    // Counted after the circuit is removed, so the final comparison covers only alerts raised by
    // the redraw.
    const size_t alerts = app.Alerts().size();
    Redraw(object);
    const MCObjectHandle selection = sdk.GetCustomObjectSelectionGroup(object);
    ASSERT_NE(selection, nullptr);
    EXPECT_TRUE(Members(selection).empty());
    // The selection group itself stays, emptied, and is the only member the object may still have.
    for (const MCObjectHandle member : Members(object))
        EXPECT_EQ(member, selection);
    EXPECT_EQ(app.Alerts().size(), alerts);
}

} // namespace

namespace {

// Reads an object's control points as plain records that compare as a whole, so a test states
// position, id and both flags at once. Deriving from CircuitRedraw shares its helpers without
// running its tests again.
class CircuitControlPoints : public CircuitRedraw {
protected:
    struct Point {
        double x, y;
        int32_t clientID;
        bool visible, only2D;
        friend bool operator==(const Point&, const Point&) = default;
    };
    std::vector<Point> ControlPoints(MCObjectHandle object) {
        std::vector<Point> points;
        for (int32_t index = 0; index < sdk.GetCustomControlPointCount(object); ++index) {
            WorldPt3 at;
            // Zeroed first, so a flag the host does not write reads as false and not as a leftover
            // value.
            Point point{};
            sdk.GetCustomControlPoint(object, index, at, point.clientID);
            sdk.GetCustomControlPointVisible(object, index, point.visible);
            sdk.GetCustomControlPoint2DOnly(object, index, point.only2D);
            point.x = at.x;
            point.y = at.y;
            points.push_back(point);
        }
        return points;
    }
};

TEST_F(CircuitControlPoints, StayWhereTheUserLeftThemUntilADeviceAsksForThemBack) {
    const sSystem circuit = Circuit("C1", FamilyType(MEP::Electrical::kCircuitStraight));
    DeviceOn(circuit, 0, 0);
    DeviceOn(circuit, 1000, 0);
    const MCObjectHandle object = CircuitObject(circuit, "circuit");
    Redraw(object);
    EXPECT_EQ(ControlPoints(object), (std::vector<Point>{{0, 0, 0, true, true}, {1000, 0, 1, true, true}}));
    // The stored tag moved by 100: the control point follows the tag.
    InEvent([&] {
        // The offset is measured from the device at 1000, so the point moves to 1100 on the next
        // redraw. The first connector is left alone and its point has to stay at 0.
        VWFC::VWObjects::VWElectricalConnectorObj(connectors[1]).SetCircuitTagInfo(2, 3, {100, 0});
    });
    Redraw(object);
    EXPECT_EQ(ControlPoints(object), (std::vector<Point>{{0, 0, 0, true, true}, {1100, 0, 1, true, true}}));
    // A device asked for the points back: they go to the device points and the flag is cleared.
    InEvent([&] { VWCircuitObj(object).SetRefreshControlpoints(true); });
    Redraw(object);
    EXPECT_EQ(ControlPoints(object), (std::vector<Point>{{0, 0, 0, true, true}, {1000, 0, 1, true, true}}));
    // Were the flag left set, later redraws would go on putting the points back and a tag moved
    // afterwards could not stay.
    EXPECT_FALSE(VWParametricObj(object).GetParamBool("RefreshControlpoints"));
}

TEST_F(CircuitControlPoints, AligningItselfATagGoesToTheAnchorOrStaysCentredWhereItWasStored) {
    const sSystem circuit = Circuit("C1", FamilyType(MEP::Electrical::kCircuitStraight));
    const MCObjectHandle device = DeviceOn(circuit, 1000, 0);
    // The rectangle is 200 x 100 about the device's origin at x 1000, so the box reaches from 900
    // to 1100 and from -50 to 50. The tag stored at an offset of 50 lies on none of its corners.
    sdk.AddObjectToContainer(sdk.CreateRectangle({-100, -50}, {100, 50}), device);
    InEvent([&] {
        VWFC::VWObjects::VWElectricalConnectorObj(connectors[0]).SetCircuitTagInfo(1, 1, {50, 0});
    });
    const MCObjectHandle object = CircuitObject(circuit, "circuit");
    const VWFC::Math::VWRectangle2D box = VWFC::VWObjects::VWMEPEquipmentObj(device).Get2DBoundingBox();
    ASSERT_EQ(box.GetRight(), 1100);
    ASSERT_EQ(box.GetBottom(), -50);
    // The order of the cases matters, because they share one object and connector. Code 33 moves
    // the tag to the right bottom corner and stores the offset (1100 - 1000, -50) = (100, -50).
    // Code 99 then keeps that stored place and only centres the text, justification 2 and
    // alignment 3. Code 11 moves it to the left top corner, offset (-100, 50).
    struct Case {
        int32_t code;
        double x, y;
        int16_t justification, alignment;
        VWPoint2D stored;
    } const cases[] = {
        {33, box.GetRight(), box.GetBottom(), 1, 1, {box.GetRight() - 1000, box.GetBottom()}},
        {99, box.GetRight(), box.GetBottom(), 2, 3, {box.GetRight() - 1000, box.GetBottom()}},
        {11, box.GetLeft(), box.GetTop(), 3, 5, {box.GetLeft() - 1000, box.GetTop()}},
    };
    for (const Case& c : cases) {
        Set(object, {{"AutoAlignTag", "TRUE"}, {"TagAlignment", std::to_string(c.code)}}, false);
        Redraw(object);
        const std::vector<MCObjectHandle> texts = OfKind(object, ObjectKinds::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->textJustification, c.justification) << c.code;
        EXPECT_EQ(texts[0]->textVerticalAlignment, c.alignment) << c.code;
        ASSERT_FALSE(texts[0]->points.empty());
        EXPECT_NEAR(texts[0]->points[0].x, c.x, 1e-9) << c.code;
        EXPECT_NEAR(texts[0]->points[0].y, c.y, 1e-9) << c.code;
        int32_t horizontal = 0, vertical = 0;
        VWPoint2D stored;
        VWFC::VWObjects::VWElectricalConnectorObj(connectors[0])
            .GetCircuitTagInfo(horizontal, vertical, stored);
        EXPECT_EQ(stored, c.stored) << c.code;
        // The control point is given in drawing coordinates, unlike the stored offset, and lies on
        // the tag. It is hidden for code 99 as well.
        EXPECT_EQ(ControlPoints(object), (std::vector<Point>{{c.x, c.y, 0, false, true}})) << c.code;
    }
}

} // namespace
