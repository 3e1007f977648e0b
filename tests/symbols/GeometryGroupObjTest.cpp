// The geometry-group wrapper on a test type carrying the record "GeometryGroup": the empty profile group of a
// new object, the objects it takes in, the name it refuses to share and the measures of what it draws, by
// kind, in square and cubic millimetres whatever the document's units.

#include "symbols/VWGeometryGroupObj.h"

#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "support/HostFixture.h"
#include "support/NamedTypesModule.h"

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

namespace {

using VWFC::VWObjects::VWGeometryGroupObj;
using VWFC::VWObjects::VWParametricObj;

// Checks a wrapper that gives a plug-in object a profile group, takes plain geometry into it and,
// when drawn, copies the contents and writes four measures into the object's parameters.
// Constructing the wrapper creates the profile group, so this has to happen before anything is put
// into it. GroupOf fills the group directly and so gets past the kinds AddObjects refuses. Drawn
// then runs DrawObject and reads the parameters back for ExpectMeasures to compare. The name test
// and the unit test also look at what must not be written.
constexpr const char* kMeasureNames[] = {"Perimeter", "Area", "Area3D", "Volume"};

struct GroupMeasures {
    double perimeter = 0;
    double area = 0;
    double area3D = 0;
    double volume = 0;
};

class GeometryGroupObjTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        std::vector<ParametricParameter> parameters;
        // The measures are text parameters, so one that was never written reads as "" and can be
        // told from a written 0.
        for (const char* name : {"Name", "Perimeter", "Area", "Area3D", "Volume"})
            parameters.push_back(NamedTypesTesting::TextParameter(name));
        // "OtherType" gets the same parameters, so that only the type itself can tell it from a
        // geometry group.
        NamedTypesTesting::NamedTypesModule::Load(
            app, {{VWGeometryGroupObj::kFormatName, parameters}, {"OtherType", parameters}});
    }

    // The name is written through the plain parametric wrapper, because constructing
    // VWGeometryGroupObj would already create the profile group, whose absence the first test
    // relies on.
    MCObjectHandle NewGroup(const char* name = "") {
        MCObjectHandle object = gSDK->CreateCustomObject(VWGeometryGroupObj::kFormatName, {0, 0, 0}, 0);
        VWParametricObj(object).SetParamString("Name", name);
        return object;
    }

    // A group whose profile group holds the objects (moved in as a user does, whatever their kind).
    MCObjectHandle GroupOf(std::initializer_list<MCObjectHandle> objects, const char* name = "") {
        MCObjectHandle object = NewGroup(name);
        VWGeometryGroupObj wrapper(object); // gives the new object its profile group
        for (MCObjectHandle member : objects)
            gSDK->AddObjectToContainer(member, gSDK->GetCustomObjectProfileGroup(object));
        return object;
    }

    // DrawObject returns only a status, so the measures are read from the record afterwards. A
    // refused draw is recorded as a failure, and the values returned are then whatever the record
    // holds.
    static GroupMeasures Drawn(MCObjectHandle object) {
        EXPECT_EQ(VWGeometryGroupObj(object).DrawObject(), 0);
        const VWParametricObj drawn(object);
        return {drawn.GetParamReal("Perimeter"), drawn.GetParamReal("Area"), drawn.GetParamReal("Area3D"),
                drawn.GetParamReal("Volume")};
    }

    // Serves both plan and 3D polygons. Closing adds the edge from the last vertex to the first,
    // which the expected perimeters include.
    static MCObjectHandle Polygon(MCObjectHandle poly, std::initializer_list<WorldPt3> vertices) {
        for (const WorldPt3& vertex : vertices)
            gSDK->AddVertex(poly, vertex);
        gSDK->SetPolyClosed(poly, true);
        return poly;
    }

    // A rectangle of 1 m by 2 m extruded 0.5 m: 1e9 mm³.
    static MCObjectHandle Extrusion() {
        return gSDK->CreateExtrude(gSDK->CreateRectangle({0, 0}, {1000, 2000}), 0, 500);
    }

    // A gable roof over 4 m by 4 m: two faces rising 1 m over 2 m to the ridge at y = 2000.
    MCObjectHandle GableRoof() {
        HostObject* roof = app.Doc().CreateObject(ObjectKinds::Roof);
        // The faces share the ridge edge. In plan each covers 4000 by 2000, together a square of
        // 4000 by 4000 with an outline of 16000; the ridge lies inside it and does not count.
        roof->roofFaces = {{{0, 0, 0}, {4000, 0, 0}, {4000, 2000, 1000}, {0, 2000, 1000}},
                           {{0, 4000, 0}, {0, 2000, 1000}, {4000, 2000, 1000}, {4000, 4000, 0}}};
        return roof;
    }

    // The drawn contents of the object: its members other than the profile group.
    static std::vector<MCObjectHandle> Copies(MCObjectHandle object) {
        std::vector<MCObjectHandle> copies;
        MCObjectHandle profileGroup = gSDK->GetCustomObjectProfileGroup(object);
        for (MCObjectHandle member = gSDK->FirstMemberObj(object); member; member = gSDK->NextObject(member))
            if (member != profileGroup)
                copies.push_back(member);
        return copies;
    }

    // Takes the expected wording from the host's string resource, so the tests depend on the key
    // and not on the text.
    static TXString HostAlert(const char* key) {
        return TXResource("Vazavazerev/Strings/600 VanillaAlert.vwstrings", key);
    }

    static bool FlagOff(MCObjectHandle object) {
        TVariableBlock value;
        // Starts as true, so a variable that is missing or holds no boolean is not taken for a
        // flag that is off.
        bool flag = true;
        return gSDK->GetObjectVariable(object, kObjectVariable_1160, value) && value.GetBoolean(flag) &&
               !flag;
    }

    static void ExpectMeasures(const GroupMeasures& measured, const GroupMeasures& expected) {
        // The tolerance grows with the expected value: about 1000 mm³ for a volume of 1e9, but
        // 1e-6 where 0 is expected. Expected values must not be negative, or the tolerance would
        // shrink below zero.
        EXPECT_NEAR(measured.perimeter, expected.perimeter, 1e-6 * (1 + expected.perimeter));
        EXPECT_NEAR(measured.area, expected.area, 1e-6 * (1 + expected.area));
        EXPECT_NEAR(measured.area3D, expected.area3D, 1e-6 * (1 + expected.area3D));
        EXPECT_NEAR(measured.volume, expected.volume, 1e-6 * (1 + expected.volume));
    }

    // Lists only the direct members of the active layer, in their order. Comparing two such lists
    // shows added, removed and reordered objects alike.
    std::vector<MCObjectHandle> LayerObjects() {
        std::vector<MCObjectHandle> objects;
        for (MCObjectHandle object = gSDK->FirstMemberObj(app.Doc().ActiveLayer()); object;
             object = gSDK->NextObject(object))
            objects.push_back(object);
        return objects;
    }
};

TEST_F(GeometryGroupObjTest, ANewObjectGetsAnEmptyProfileGroupAndNoRectangleRemains) {
    MCObjectHandle object = NewGroup();
    ASSERT_EQ(gSDK->GetCustomObjectProfileGroup(object), nullptr);
    // Taken while the object exists but has not been wrapped, so any difference afterwards comes
    // from the constructor.
    const std::vector<MCObjectHandle> before = LayerObjects();
    VWGeometryGroupObj wrapper(object);
    MCObjectHandle profileGroup = gSDK->GetCustomObjectProfileGroup(object);
    ASSERT_NE(profileGroup, nullptr);
    EXPECT_EQ(gSDK->FirstMemberObj(profileGroup), nullptr);
    EXPECT_EQ(LayerObjects(), before) << "the temporary rectangle and group left nothing in the layer";

    VWGeometryGroupObj again(object);
    EXPECT_EQ(gSDK->GetCustomObjectProfileGroup(object), profileGroup) << "an existing profile group is kept";
}

TEST_F(GeometryGroupObjTest, OnlyPluginObjectsWithTheRecordAreGeometryGroups) {
    // The second case differs from the first in its type alone, and the last requires a null
    // handle to be answered with false.
    const struct {
        const char* what;
        MCObjectHandle object;
        bool expected;
    } cases[] = {
        {"a geometry group", NewGroup(), true},
        {"another plug-in type", gSDK->CreateCustomObject("OtherType", {0, 0, 0}, 0), false},
        {"a rectangle", gSDK->CreateRectangle({0, 0}, {1, 1}), false},
        {"no object", nullptr, false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(VWGeometryGroupObj::IsGeometryGroupObj(each.object), each.expected) << each.what;
}

TEST_F(GeometryGroupObjTest, AddObjectsMovesPlainGeometryAndRejectsTheRestWithOneAlert) {
    MCObjectHandle object = NewGroup();
    VWGeometryGroupObj wrapper(object);
    MCObjectHandle rectangle = gSDK->CreateRectangle({0, 0}, {10, 10});
    MCObjectHandle polygon = Polygon(gSDK->CreatePolygon(), {{0, 0, 0}, {5, 0, 0}, {0, 5, 0}});
    MCObjectHandle polygon3D = Polygon(gSDK->Create3DPolygon(), {{0, 0, 0}, {5, 0, 1}, {0, 5, 2}});
    MCObjectHandle line = gSDK->CreateLine({0, 0}, {5, 5});
    MCObjectHandle extrusion = Extrusion();
    // Selected beforehand, so that the deselection of rejected objects can be seen below.
    for (MCObjectHandle rejected : {line, extrusion})
        gSDK->SetSelected(rejected, true);

    // One moved object is enough for true, though two are rejected. The null entry is passed over
    // and must not stop the objects after it.
    EXPECT_TRUE(wrapper.AddObjects({rectangle, nullptr, line, polygon, extrusion, polygon3D}));
    MCObjectHandle profileGroup = gSDK->GetCustomObjectProfileGroup(object);
    for (MCObjectHandle moved : {rectangle, polygon, polygon3D}) {
        EXPECT_EQ(gSDK->ParentObject(moved), profileGroup);
        EXPECT_TRUE(FlagOff(moved));
    }
    for (MCObjectHandle rejected : {line, extrusion}) {
        EXPECT_EQ(gSDK->ParentObject(rejected), app.Doc().ActiveLayer()) << "left where it was";
        EXPECT_FALSE(gSDK->IsSelected(rejected));
    }
    ASSERT_EQ(app.Alerts().size(), 1u) << "one alert for both";
    EXPECT_EQ(app.Alerts()[0].text, HostAlert("12"));

    EXPECT_FALSE(wrapper.AddObjects({})) << "nothing to add";
    EXPECT_FALSE(wrapper.AddObjects({line})) << "nothing moved";
    // The two calls above add one alert between them, to the one from the mixed list.
    EXPECT_EQ(app.Alerts().size(), 2u);
}

TEST_F(GeometryGroupObjTest, TwoObjectsOfOneNameBothRefuseToDrawAndWriteNothing) {
    MCObjectHandle first = GroupOf({gSDK->CreateRectangle({0, 0}, {10, 10})}, "Storey 1");
    MCObjectHandle second = GroupOf({gSDK->CreateRectangle({0, 0}, {10, 10})}, "Storey 1");
    MCObjectHandle other = NewGroup("Storey 2");

    // The object drawn first must refuse as well: the name is taken for both, whichever was there
    // earlier.
    for (MCObjectHandle object : {first, second}) {
        EXPECT_EQ(VWGeometryGroupObj(object).DrawObject(), VWGeometryGroupObj::kNameTaken);
        EXPECT_TRUE(Copies(object).empty()) << "nothing drawn";
        for (const char* measure : kMeasureNames)
            EXPECT_EQ(VWParametricObj(object).GetParamString(measure), "") << measure << " written";
    }
    ASSERT_EQ(app.Alerts().size(), 2u);
    EXPECT_EQ(app.Alerts()[0].text, HostAlert("259"));
    // If the resource gave no text for the key, the comparison above would hold with two empty
    // strings.
    EXPECT_FALSE(app.Alerts()[0].text.IsEmpty());
    EXPECT_EQ(app.Alerts()[0].advice, "");
    EXPECT_EQ(VWGeometryGroupObj(other).DrawObject(), 0) << "a name of its own";

    MCObjectHandle unnamed = NewGroup();
    MCObjectHandle alsoUnnamed = NewGroup();
    EXPECT_EQ(VWGeometryGroupObj(unnamed).DrawObject(), 0);
    EXPECT_EQ(VWGeometryGroupObj(alsoUnnamed).DrawObject(), 0) << "an empty name is shared freely";
    // Still the two alerts of the refused draws: neither the unique name nor the empty ones raised
    // another.
    EXPECT_EQ(app.Alerts().size(), 2u);
}

TEST_F(GeometryGroupObjTest, ARectangleAndA3DPolygonAddTheirMeasuresAndAreDrawnAsCopies) {
    MCObjectHandle rectangle = gSDK->CreateRectangle({0, 0}, {2000, 1000});
    // Plan triangle of sides 3, 4 and 5 m; in space it rises 3 m along y: a vector area of (0, -9, 12) m²
    // / 2.
    MCObjectHandle sloped = Polygon(gSDK->Create3DPolygon(), {{0, 0, 0}, {3000, 0, 0}, {0, 4000, 3000}});
    MCObjectHandle object = GroupOf({rectangle, sloped});

    // The rectangle gives 6000 and 2e6. The triangle's perimeter is taken in plan, 3000 + 4000 +
    // 5000 = 12000, where its edges in space would give about 13831. Its plan area is 3000 * 4000
    // / 2 = 6e6, and its area in space is half the length of (0, -9, 12), 15 / 2 = 7.5 m² = 7.5e6
    // mm².
    ExpectMeasures(Drawn(object), {6000 + 12000, 2e6 + 6e6, 2e6 + 7.5e6, 0});
    const std::vector<MCObjectHandle> copies = Copies(object);
    ASSERT_EQ(copies.size(), 2u);
    // The copies are expected in the order in which the originals were put into the profile group.
    EXPECT_EQ(gSDK->GetObjectType(copies[0]), ObjectKinds::Rectangle);
    EXPECT_EQ(gSDK->GetObjectType(copies[1]), ObjectKinds::Polygon3D);
    for (MCObjectHandle copy : copies)
        EXPECT_TRUE(FlagOff(copy));
    EXPECT_EQ(gSDK->ParentObject(rectangle), gSDK->GetCustomObjectProfileGroup(object))
        << "the original stays";
}

// Lines, extrusions, roofs and solids cannot be added, but are measured when the profile group holds them.
TEST_F(GeometryGroupObjTest, LinesExtrusionsRoofsAndSolidsAreMeasuredByKind) {
    // Length of a roof face from eaves to ridge: 2000 in plan and 1000 up give about 2236. Two
    // faces 4000 wide then have about 17.9e6 mm² in space.
    const double slope = std::hypot(2000.0, 1000.0);
    const struct {
        const char* what;
        // A function and not a handle, because each case needs two objects: one for a group of its
        // own and one for the common group.
        std::function<MCObjectHandle()> make;
        GroupMeasures expected;
    } cases[] = {
        {"line of 3 m",
         [] {
             return gSDK->CreateLine({0, 0}, {0, 3000});
         },
         {3000, 0, 0, 0}},
        {"extrusion: its profile's outline and area, its body's volume",
         [] { return Extrusion(); },
         {6000, 2e6, 2e6, 1e9}},
        {"gable roof: the faces' areas, the outline of their union",
         [this] { return GableRoof(); },
         {16000, 16e6, 2 * 4000 * slope, 0}},
        {"roof without faces", [this] { return app.Doc().CreateObject(ObjectKinds::Roof); }, {0, 0, 0, 0}},
        {"generic solid: its volume alone",
         [] { return gSDK->ConvertToGenericSolid(Extrusion()); },
         {0, 0, 0, 1e9}},
    };
    // Measures add up member by member, even where members overlap in plan: the extrusion lies
    // within the roof's outline and both count in full. The sums are a perimeter of 25000, an area
    // of 18e6 and a volume of 2e9.
    GroupMeasures sum;
    std::vector<MCObjectHandle> all;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        MCObjectHandle member = each.make();
        ASSERT_NE(member, nullptr);
        ExpectMeasures(Drawn(GroupOf({member})), each.expected);
        sum = {sum.perimeter + each.expected.perimeter, sum.area + each.expected.area,
               sum.area3D + each.expected.area3D, sum.volume + each.expected.volume};
        all.push_back(each.make());
    }
    SCOPED_TRACE("all in one group");
    MCObjectHandle group = NewGroup();
    // None of these kinds is accepted, so the answer is false. The temporary wrapper has
    // nevertheless created the profile group that the next lines use.
    EXPECT_FALSE(VWGeometryGroupObj(group).AddObjects(all));
    EXPECT_EQ(gSDK->FirstMemberObj(gSDK->GetCustomObjectProfileGroup(group)), nullptr) << "none added";
    MCObjectHandle profileGroup = gSDK->GetCustomObjectProfileGroup(group);
    // Put in directly, past the check in AddObjects, to show that drawing measures what adding
    // refuses.
    for (MCObjectHandle member : all)
        gSDK->AddObjectToContainer(member, profileGroup);
    ExpectMeasures(Drawn(group), sum);
}

// Whatever the drawing's length unit, the measures come out in millimetres.
TEST_F(GeometryGroupObjTest, MeasuresAreSquareAndCubicMillimetresInEveryLengthUnit) {
    for (const Standin::LengthUnit unit :
         {Standin::LengthUnit::Millimetre, Standin::LengthUnit::Metre, Standin::LengthUnit::Foot}) {
        SCOPED_TRACE(Standin::InfoOf(unit).mark);
        // Set before the members are made. Their coordinates are the same in each pass, so the
        // expected values do not change with the unit.
        app.Doc().SetLengthUnit(unit);
        // The groups of earlier passes stay in the document, which is possible because they have
        // no name and empty names do not clash. The circle of radius 1000 gives 2000π and π * 1e6;
        // the extrusion adds 6000, 2e6 and 1e9.
        ExpectMeasures(Drawn(GroupOf({gSDK->CreateOval({-1000, -1000}, {1000, 1000}), Extrusion()})),
                       {2000 * std::numbers::pi + 6000, std::numbers::pi * 1e6 + 2e6,
                        std::numbers::pi * 1e6 + 2e6, 1e9});
    }
}

// Areas and volumes the host reports in units that program variables 176 and 180 do not give as a number
// above 0 are left at 0, never written infinite; the perimeter and what the wrapper measures itself stay.
TEST_F(GeometryGroupObjTest, UnitVariablesThatAreNoNumberAboveZeroGiveNoAreaOrVolume) {
    MCObjectHandle object = GroupOf({gSDK->CreateRectangle({0, 0}, {2000, 1000}), Extrusion(), GableRoof()});
    const double roofArea3D = 2 * 4000 * std::hypot(2000.0, 1000.0);
    // The order matters: NaN is not stored, so that pass runs on the -1 before it. 1e-320 is
    // finite and above 0, but its reciprocal exceeds the largest double, about 1.8e308, and so
    // would be infinite.
    for (const double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), 1e-320}) {
        SCOPED_TRACE(bad);
        // A value that is not finite is not stored: the last one, below 0, stays.
        EXPECT_EQ(gSDK->SetProgramVariable(kProgramVariable_AreaUnits, TVariableBlock(bad)),
                  std::isfinite(bad));
        EXPECT_EQ(gSDK->SetProgramVariable(kProgramVariable_VolumeUnits, TVariableBlock(bad)),
                  std::isfinite(bad));
        const GroupMeasures measured = Drawn(object);
        // The perimeters of all three members remain, 28000 in total. The area is the roof's 16e6
        // alone: the 2e6 of the rectangle and the 2e6 of the extrusion are left out, and so is the
        // extrusion's volume of 1e9.
        ExpectMeasures(measured, {6000 + 6000 + 16000, 16e6, roofArea3D, 0});
        for (const char* measure : kMeasureNames)
            EXPECT_TRUE(std::isfinite(VWParametricObj(object).GetParamReal(measure))) << measure;
    }
}

} // namespace
