// What a radiator draws from its product: the placeholder, the body with its fins, the 3D body, the
// thermostat, the tag and label, its number and its thermal balance.

#include "RadiatorFixture.h"
#include "equipment/VWRadiatorbj.h"
#include "host/VWRecordObj.h"

#include <cmath>
#include <set>

namespace {

using namespace ObjectKinds;

// Shared helpers for the drawing cases. Product places a radiator that has a size, so it draws a
// real body, while a case that calls Radiator directly decides itself which sizes are left out.
// Instances builds on Drawn and separates the symbols a radiator holds by their definition.
class RadiatorDrawing : public RadiatorFixture {
protected:
    // A 1000 x 100 x 600 radiator with the values given after the size.
    MCObjectHandle Product(const Overrides& more = {}) {
        // The three sizes come first and the caller's values are appended, so one list reaches
        // Radiator and everything is written before the regeneration whose drawing the case
        // examines.
        Overrides values{{"ModelLength", "1000"}, {"ModelWidth", "100"}, {"ModelHeight", "600"}};
        values.insert(values.end(), more.begin(), more.end());
        return Radiator(values);
    }

    // The symbol instances the radiator holds of the definition.
    std::vector<MCObjectHandle> Instances(MCObjectHandle radiator, MCObjectHandle definition) {
        // The thermostat and the label are both symbol instances, so the object kind alone cannot
        // tell them apart; comparing the definition does.
        std::vector<MCObjectHandle> found;
        for (MCObjectHandle instance : Drawn(radiator, SymbolInstance))
            if (sdk.GetSymbolDefinition(instance) == definition)
                found.push_back(instance);
        return found;
    }
};

// With a model power of 0 and no size given, the radiator draws a 1000 x 100 box crossed by two
// diagonals. The position decides where the insertion point lies on its lower edge: "0" at the
// right end (x from -1000 to 0), "1" in the middle (-500 to 500), "2" at the left end (0 to 1000).
TEST_F(RadiatorDrawing, WithoutProductAPlaceholderFollowsTheRelativePosition) {
    const struct {
        const char* position;
        WorldRect box;
    } cases[] = {
        {"0", {-1000, 100, 0, 0}},
        {"1", {-500, 100, 500, 0}},
        {"2", {0, 100, 1000, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const MCObjectHandle radiator = Radiator(
            {{"RelativePosition", c.position}, {"ModelThermalPower", "0"}, {"ThermalPower_Request", "300"}});
        const auto rectangles = Drawn(radiator, Rectangle);
        ASSERT_EQ(rectangles.size(), 1u);
        EXPECT_EQ(sdk.GetObjectBounds(rectangles[0]), c.box);
        // The vectors are compared element by element, so the order of the two lines and the
        // direction of each count: first from top left to bottom right, then from bottom left to
        // top right.
        const std::vector<std::pair<WorldPt, WorldPt>> diagonals = {
            {{c.box.left, c.box.top}, {c.box.right, c.box.bottom}},
            {{c.box.left, c.box.bottom}, {c.box.right, c.box.top}},
        };
        EXPECT_EQ(Lines(radiator), diagonals);
        EXPECT_TRUE(Drawn(radiator, Extrude).empty());
        EXPECT_TRUE(Drawn(radiator, SymbolInstance).empty());
        EXPECT_TRUE(Drawn(radiator, Polygon).empty()); // no tag
        // The balance is written even when there is no product: 0 supplied less 300 requested
        // gives -300.
        EXPECT_DOUBLE_EQ(Real(radiator, "ThermalPower_Balance"), -300);
    }
}

// The fins stand 25 apart and none falls on the ends of the body: 1000 / 25 - 1 = 39, from -475 to
// 475. Each keeps 15 clear of both long sides, so on a depth of 100 it runs from y 15 to y 85.
TEST_F(RadiatorDrawing, ABodyOfOneMetreHasThirtyNineFinsInsideItsDepth) {
    const MCObjectHandle radiator = Product();
    const auto lines = Lines(radiator);
    ASSERT_EQ(lines.size(), 39u);
    // The set drops repeated positions and sorts the rest. Its size therefore shows that no two
    // fins coincide, and its first and last elements are the outermost fins.
    std::set<double> at;
    for (const auto& [start, end] : lines) {
        EXPECT_EQ(start.x, end.x);
        EXPECT_EQ(start.y, 15);
        EXPECT_EQ(end.y, 85);
        at.insert(start.x);
    }
    EXPECT_EQ(at.size(), 39u);
    EXPECT_EQ(*at.begin(), -475);
    EXPECT_EQ(*at.rbegin(), 475);
    // An odd number of fins placed evenly about the middle puts one exactly on x = 0.
    EXPECT_TRUE(at.count(0));
}

// A typed length of 1e12 would take billions of fins: the body is drawn, the fins only up to 100 m.
TEST_F(RadiatorDrawing, FinsAreDrawnOnlyOnBodiesUpToOneHundredMetres) {
    // The limit itself still gets its fins: 100000 / 25 - 1 = 3999. One unit more gives none at
    // all rather than a shortened row, and the body rectangle is drawn in all three cases.
    const struct {
        const char* length;
        size_t fins;
    } cases[] = {{"100000", 3999}, {"100001", 0}, {"1e12", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const MCObjectHandle radiator = Radiator({{"ModelLength", c.length}, {"ModelWidth", "100"}});
        EXPECT_EQ(Drawn(radiator, Rectangle).size(), 1u);
        EXPECT_EQ(Lines(radiator).size(), c.fins);
        // Each radiator is removed before the next case, so thousands of lines do not pile up in
        // the document.
        sdk.DeleteObject(radiator);
    }
}

// Only shape "1" together with a radius above 0 gives the rounded body. Shape "1" with radius "0"
// falls back to the plain rectangle, as does an empty shape even when a radius is set.
TEST_F(RadiatorDrawing, RoundedShapeNeedsARadius) {
    const struct {
        const char* shape;
        const char* radius;
        ObjectKind body;
    } cases[] = {
        {"0", "25", Rectangle}, {"1", "0", Rectangle}, {"1", "25", RoundedRectangle}, {"", "25", Rectangle}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.shape) + "/" + c.radius);
        const MCObjectHandle radiator = Product({{"ModelShape", c.shape}, {"RectangleRadius", c.radius}});
        EXPECT_EQ(Drawn(radiator, c.body).size(), 1u);
        // The other kind has to be absent too, since a radiator that drew both outlines would pass
        // the check above.
        EXPECT_EQ(Drawn(radiator, c.body == Rectangle ? RoundedRectangle : Rectangle).size(), 0u);
    }
}

TEST_F(RadiatorDrawing, HeightGivesAnExtrudeInTheThreeDClassAndASelectionGroup) {
    // Length and width without a height give a plan drawing only, so there is no extrude.
    const MCObjectHandle flat = Radiator({{"ModelLength", "1000"}, {"ModelWidth", "100"}});
    EXPECT_TRUE(Drawn(flat, Extrude).empty());

    const MCObjectHandle radiator = Product({{"ControlPoint01Z", "150"}});
    const auto extrudes = Drawn(radiator, Extrude);
    ASSERT_EQ(extrudes.size(), 1u);
    // The 3D class is named after the radiator's own class with "-3D" added, so the expected name
    // is built from the object instead of being written out.
    EXPECT_EQ(sdk.ClassIndexToName(sdk.GetObjectClass(extrudes[0])),
              sdk.ClassIndexToName(sdk.GetObjectClass(radiator)) + "-3D");
    // The third coordinate of the control point lifts the body: its base lies at 150 and its top
    // at 150 + 600 = 750.
    const WorldCube cube = sdk.GetObjectCube(extrudes[0]);
    EXPECT_DOUBLE_EQ(cube.lower.z, 150);
    EXPECT_DOUBLE_EQ(cube.upper.z, 750);
    // The selection group is a separate container with its own copies of the shapes, so it is
    // searched with Drawn just like the radiator and must hold one plan outline and one 3D body.
    const MCObjectHandle selection = sdk.GetCustomObjectSelectionGroup(radiator);
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(Drawn(selection, Rectangle).size(), 1u);
    EXPECT_EQ(Drawn(selection, Extrude).size(), 1u);
}

TEST_F(RadiatorDrawing, ThermostatSitsAtTheChosenEnd) {
    // Defining the symbol here gives the test the handle by which Instances tells the thermostat
    // from any other symbol.
    const MCObjectHandle thermostat = Doc().CreateSymbolDefinition("Radiator_Thermostat");
    const struct {
        const char* position;
        size_t count;
        WorldPt3 at;
        double cosine;
    } cases[] = {
        {"0", 0, {}, 1},
        {"1", 1, {-500, 50, 500}, -1},
        {"2", 1, {500, 50, 500}, 1},
        {"3", 1, {-500, 50, 100}, -1},
        {"4", 1, {500, 50, 100}, 1},
        {"5", 1, {0, 0, 0}, 1},
    };
    // The body spans x from -500 to 500 and, with its base at 50, z from 50 to 650; y 50 is half
    // its width. Positions 1 and 2 sit high at z 500, 3 and 4 low at z 100. The odd ones of these
    // four are at the left end and turned by half a turn, which shows as a cosine of -1. Position
    // 5 stays at the origin, unturned, and 0 draws nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const MCObjectHandle radiator =
            Product({{"Thermostat_Position", c.position}, {"ControlPoint01Z", "50"}});
        const auto instances = Instances(radiator, thermostat);
        ASSERT_EQ(instances.size(), c.count);
        // Without an instance there is no matrix to read, and instances[0] would reach into an
        // empty vector.
        if (c.count == 0)
            continue;
        TransformMatrix matrix;
        ASSERT_TRUE(sdk.GetEntityMatrix(instances[0], matrix));
        EXPECT_NEAR(matrix.offset.x, c.at.x, 1e-9);
        EXPECT_NEAR(matrix.offset.y, c.at.y, 1e-9);
        EXPECT_NEAR(matrix.offset.z, c.at.z, 1e-9);
        EXPECT_NEAR(matrix.v[0][0], c.cosine, 1e-9);
    }
}

// Numbers are handed out from 1 and a gap is filled before the row grows: deleting radiator 2
// frees its number, and the copy of radiator 3 takes it instead of keeping 3 or moving on to 4.
TEST_F(RadiatorDrawing, NewRadiatorsAndCopiesTakeTheSmallestFreeNumber) {
    const MCObjectHandle first = Product();
    const MCObjectHandle second = Product();
    const MCObjectHandle third = Product();
    EXPECT_EQ(Param(first, "Number"), "1");
    EXPECT_EQ(Param(second, "Number"), "2");
    EXPECT_EQ(Param(third, "Number"), "3");

    sdk.DeleteObject(second);
    const MCObjectHandle copy = sdk.DuplicateObject(third);
    sdk.ResetObject(copy);
    // A copy must also get an object name of its own, different from that of the radiator it was
    // made from.
    EXPECT_FALSE(sdk.GetObjectName(copy).IsEmpty());
    EXPECT_NE(sdk.GetObjectName(copy), sdk.GetObjectName(third));
    EXPECT_EQ(Param(copy, "Number"), "2");

    // Regenerating an existing radiator must not renumber it, even after other radiators have come
    // and gone.
    sdk.ResetObject(third);
    EXPECT_EQ(Param(third, "Number"), "3");
}

// A positive balance is surplus and a negative one a shortfall: 1800 - 1500 = 300, but 1000 - 1200
// = -200.
TEST_F(RadiatorDrawing, BalanceIsModelPowerLessRequiredPower) {
    const struct {
        const char* model;
        const char* required;
        double balance;
    } cases[] = {{"1800", "1500", 300}, {"1000", "1200", -200}, {"0", "0", 0}};
    for (const auto& c : cases) {
        const MCObjectHandle radiator =
            Product({{"ModelThermalPower", c.model}, {"ThermalPower_Request", c.required}});
        EXPECT_DOUBLE_EQ(Real(radiator, "ThermalPower_Balance"), c.balance) << c.model << " " << c.required;
        // The wrapper reads the balance back from the object, so the product record and the
        // parameter have to agree.
        const Zeruzid::HeatingDevice device = VWFC::VWObjects::VWRadiatorbj(radiator).GetDevice();
        EXPECT_DOUBLE_EQ(device.balance, c.balance);
    }
}

// With position "0" the body reaches 1000 to the left of the control point (100, 20) and 100
// upwards, so x runs from -900 to 100 and y from 20 to 120. Corner 0 is the top left and corner 2
// the bottom right. A thermostat position that is no number reads as 0.
TEST_F(RadiatorDrawing, ProductRecordCarriesSizeDimensionsAndBodyCorners) {
    const MCObjectHandle radiator = Product({{"RelativePosition", "0"},
                                             {"ControlPoint01X", "100"},
                                             {"ControlPoint01Y", "20"},
                                             {"Thermostat_Position", "x"}});
    VWFC::VWObjects::VWRadiatorbj wrapper(radiator);
    const Zeruzid::HeatingDevice device = wrapper.GetDevice();
    EXPECT_EQ(device.dimensions, "1000x100x600");
    EXPECT_EQ(device.thermostatPosition, 0);
    EXPECT_EQ(device.corners[0], (WorldPt{-900, 120}));
    EXPECT_EQ(device.corners[2], (WorldPt{100, 20}));
    EXPECT_EQ(device.bounds, (WorldRect{-900, 120, 100, 20}));

    // Changing a copy and reading the record again from the wrapper shows that SetDevice stored
    // the value; the device read earlier still holds the old brand.
    Zeruzid::HeatingDevice changed = device;
    changed.brand = "Other";
    wrapper.SetDevice(changed);
    EXPECT_EQ(wrapper.GetDevice().brand, "Other");
}

// The label symbol carries a record lacking some fields: those are skipped, the others filled.
TEST_F(RadiatorDrawing, LabelFollowsTheTagAndShowsTheRadiator) {
    // The format has no "Brand" field although the radiator below is given a brand, which makes
    // this the case of a value without a place to go.
    HostObject* format = Doc().CreateRecordFormat("Radiator_Label");
    for (const char* field : {"Number", "Dimensions", "ThermalPower", "Regime", "Type"})
        Doc().AddField(format, {field, 4, "", {}, {}, {}});
    HostObject* label = Doc().CreateSymbolDefinition("Radiator_LabelSymbol");
    ASSERT_NE(Doc().AttachRecord(label, format), nullptr);

    const MCObjectHandle radiator =
        Product({{"ModelThermalPower", "1234.4"}, {"Type", "Panel"}, {"Brand", "Nordwarm"}});
    const auto labels = Instances(radiator, label);
    ASSERT_EQ(labels.size(), 1u);
    TransformMatrix matrix;
    ASSERT_TRUE(sdk.GetEntityMatrix(labels[0], matrix));
    // The body is centred on the insertion point and 100 deep, so the label point is the middle of
    // its far edge, (0, 100).
    EXPECT_EQ(matrix.offset, (WorldPt3{0, 100, 0}));

    const VWFC::VWObjects::VWRecordObj record(labels[0], "Radiator_Label", false);
    // The power is shown in whole watts with its unit, so 1234.4 becomes "1234W". The regime is
    // not set by this test and comes from the radiator's defaults.
    const std::pair<const char*, const char*> values[] = {{"Number", "1"},
                                                          {"Dimensions", "1000x100x600"},
                                                          {"ThermalPower", "1234W"},
                                                          {"Regime", "75/65/20"},
                                                          {"Type", "Panel"}};
    for (const auto& [field, value] : values)
        EXPECT_EQ(record.GetParamString(field), value) << field;
    // Filling the label must not add the field that its format lacks.
    EXPECT_EQ(record.GetParamIndex("Brand"), -1);

    // The tag moved onto the label point with the body; its anchor is hidden.
    for (const char* name : {"ControlPoint02X", "ControlPoint03X", "ControlPoint04X"})
        EXPECT_EQ(Real(radiator, name), 0) << name;
    for (const char* name : {"ControlPoint02Y", "ControlPoint03Y", "ControlPoint04Y"})
        EXPECT_EQ(Real(radiator, name), 100) << name;
    // The flag starts with the opposite of the expected answer, and the first query leaves it
    // false before the second expects true, so neither check can pass on a value left over from
    // before.
    bool visible = true;
    ASSERT_TRUE(sdk.GetParametricControlPointVisible(radiator, 3, visible));
    EXPECT_FALSE(visible);
    ASSERT_TRUE(sdk.GetParametricControlPointVisible(radiator, 1, visible));
    EXPECT_TRUE(visible);
    const auto leaders = Drawn(radiator, Polygon);
    ASSERT_EQ(leaders.size(), 1u);
    EXPECT_EQ(sdk.ClassIndexToName(sdk.GetObjectClass(leaders[0])),
              sdk.ClassIndexToName(sdk.GetObjectClass(radiator)) + "-Tag");
}

// Tag points that were given explicitly survive the regeneration. When the body then moves by (50,
// -10), all three shift by the same amount and the tag keeps its shape: (300, 700) becomes (350,
// 690), (200, 400) becomes (250, 390) and (0, 100) becomes (50, 90).
TEST_F(RadiatorDrawing, MovedTagKeepsItsShapeAndLabelFollowsTheOrientation) {
    Doc().CreateSymbolDefinition("Radiator_LabelSymbol");
    const MCObjectHandle radiator = Product({{"ControlPoint02X", "300"},
                                             {"ControlPoint02Y", "700"},
                                             {"ControlPoint03X", "200"},
                                             {"ControlPoint03Y", "400"},
                                             {"ControlPoint04X", "0"},
                                             {"ControlPoint04Y", "100"}});
    EXPECT_EQ(Real(radiator, "ControlPoint02X"), 300);
    EXPECT_EQ(Real(radiator, "ControlPoint02Y"), 700);

    Set(radiator, {{"ControlPoint01X", "50"}, {"ControlPoint01Y", "-10"}, {"Label_Orientation", "Left"}});
    const std::pair<const char*, double> moved[] = {{"ControlPoint02X", 350}, {"ControlPoint02Y", 690},
                                                    {"ControlPoint03X", 250}, {"ControlPoint03Y", 390},
                                                    {"ControlPoint04X", 50},  {"ControlPoint04Y", 90}};
    for (const auto& [name, value] : moved)
        EXPECT_DOUBLE_EQ(Real(radiator, name), value) << name;
    // This counts symbol instances of every definition, so a size of one also shows that no
    // thermostat was drawn.
    const auto labels = Drawn(radiator, SymbolInstance);
    ASSERT_EQ(labels.size(), 1u);
    TransformMatrix matrix;
    ASSERT_TRUE(sdk.GetEntityMatrix(labels[0], matrix));
    EXPECT_EQ(matrix.offset, (WorldPt3{350, 690, 0})); // point 1 for "Left"
}

} // namespace

namespace {

using RadiatorSymbols = RadiatorFixture;

// The shipped symbol library gives a new document the thermostat and the label, whose record the radiator
// fills; both definitions are imported once.
TEST_F(RadiatorSymbols, ShippedSymbolsAreImportedAndTheLabelFilled) {
    // No symbol is defined by the test itself, so the two found by name further down were brought
    // in by the radiators.
    const MCObjectHandle radiator = Radiator({{"ModelLength", "600"},
                                              {"ModelWidth", "100"},
                                              {"ModelHeight", "500"},
                                              {"Thermostat_Position", "2"},
                                              {"Brand", "Nordwarm"}});
    // The second radiator needs the same symbols; the count of definitions below would exceed two
    // if it imported them again.
    Radiator({{"ModelLength", "600"}, {"ModelWidth", "100"}, {"Thermostat_Position", "2"}});
    const MCObjectHandle thermostat = sdk.GetNamedObject("Radiator_Thermostat");
    const MCObjectHandle label = sdk.GetNamedObject("Radiator_LabelSymbol");
    ASSERT_NE(thermostat, nullptr);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(sdk.GetObjectType(thermostat), ObjectKinds::SymbolDefinition);
    // The definition list can hold other kinds of object as well, so only symbol definitions are
    // counted.
    int definitions = 0;
    for (MCObjectHandle definition = sdk.FirstDefinition(); definition;
         definition = sdk.NextObject(definition))
        definitions += sdk.GetObjectType(definition) == ObjectKinds::SymbolDefinition ? 1 : 0;
    EXPECT_EQ(definitions, 2);

    std::vector<MCObjectHandle> labels;
    // The thermostat at position "2" is an instance too, so the label is picked out by its
    // definition.
    for (MCObjectHandle instance : Drawn(radiator, ObjectKinds::SymbolInstance))
        if (sdk.GetSymbolDefinition(instance) == label)
            labels.push_back(instance);
    ASSERT_EQ(labels.size(), 1u);
    const VWFC::VWObjects::VWRecordObj record(labels[0], "Radiator_Label", false);
    EXPECT_EQ(record.GetParamString("Dimensions"), "600x100x500");
    EXPECT_EQ(record.GetParamString("Brand"), "Nordwarm");
    EXPECT_EQ(record.GetParamString("Regime"), "75/65/20");
}

// A host whose plug-in content lacks the symbol library: the radiator draws its body and its balance without
// a thermostat or a label, and nobody is alerted.
class RadiatorWithoutSymbols : public RadiatorDrawing {
protected:
    // The content source is changed before the base set-up runs, so everything that set-up
    // prepares already meets a host without the library.
    void SetUp() override {
        app.Filing().SetContentSource("");
        RadiatorDrawing::SetUp();
    }
};

// A missing symbol must cost only the symbol: the 3D body and the balance, 1800 - 1500 = 300, are
// still produced.
TEST_F(RadiatorWithoutSymbols, DrawsNoThermostatAndNoLabel) {
    const MCObjectHandle radiator = Product(
        {{"ModelThermalPower", "1800"}, {"ThermalPower_Request", "1500"}, {"Thermostat_Position", "2"}});
    EXPECT_EQ(sdk.GetNamedObject("Radiator_Thermostat"), nullptr);
    EXPECT_EQ(sdk.GetNamedObject("Radiator_LabelSymbol"), nullptr);
    EXPECT_TRUE(Drawn(radiator, ObjectKinds::SymbolInstance).empty());
    EXPECT_EQ(Drawn(radiator, ObjectKinds::Extrude).size(), 1u);
    EXPECT_DOUBLE_EQ(Real(radiator, "ThermalPower_Balance"), 300);
    EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
}

} // namespace
