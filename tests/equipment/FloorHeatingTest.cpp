// The floor heating: its type on a plan polygon path, the gross and net areas it draws and writes over the
// spaces it is associated with, less the polygons of its profile group and moved in by its offset, the
// space's name and number, and the tool that places one in a picked space.

#include "equipment/FloorHeatingTestModule.h"
#include "equipment/VWFloorHeatingObj.h"
#include "support/PickToolExpectations.h"

namespace {

using namespace FloorHeatingTesting;
using VWFC::VWObjects::VWFloorHeatingObj;

struct Rect {
    double x0, y0, x1, y1;
};

class FloorHeatingTest : public FloorHeatingFixture {
protected:
    void SetUp() override {
        FloorHeatingFixture::SetUp();
        // Two separate classes, since the class of a drawn polygon is what marks it as gross or
        // net for Drawn.
        grossClass = sdk.AddClass("Heating-Gross");
        netClass = sdk.AddClass("Heating-Net");
    }

    // A floor heating at the origin, associated with the spaces, with the exclusions in its profile group,
    // drawn with the offset.
    MCObjectHandle FloorHeating(const std::vector<MCObjectHandle>& spaces,
                                const std::vector<Rect>& exclusions, double offset) {
        // The first space goes in through Create, with null when there is none; the loop below
        // therefore starts at 1, or the first space would be associated a second time. The order
        // of the list matters, because the first space gives the name and number.
        const MCObjectHandle object =
            VWFloorHeatingObj::Create({0, 0, 0}, spaces.empty() ? nullptr : spaces[0]);
        EXPECT_NE(object, nullptr);
        if (!object)
            return nullptr;
        for (size_t i = 1; i < spaces.size(); ++i)
            VWFloorHeatingObj::AddAssociation(spaces[i], object);
        const MCObjectHandle group = sdk.GetCustomObjectProfileGroup(object);
        for (const Rect& r : exclusions) {
            // Corners run around the rectangle from (x0, y0), and the first one is not repeated at
            // the end.
            const MCObjectHandle polygon = sdk.CreatePolygon();
            for (const WorldPt& corner :
                 {WorldPt{r.x0, r.y0}, WorldPt{r.x1, r.y0}, WorldPt{r.x1, r.y1}, WorldPt{r.x0, r.y1}})
                sdk.AddVertex(polygon, {corner.x, corner.y, 0});
            sdk.AddObjectToContainer(polygon, group);
        }
        // std::to_string writes six decimals, so 0.05 arrives as "0.050000".
        SetParameter(object, "Offset", TXString(std::to_string(offset)));
        SetParameter(object, "Area_Gross_Class", "Heating-Gross");
        SetParameter(object, "Area_Net_Class", "Heating-Net");
        // Comes last so that the areas and polygons are worked out with all the spaces, exclusions
        // and parameters set above.
        Regenerate(object);
        return object;
    }
    // The plan polygons the object drew in the class.
    std::vector<const HostObject*> Drawn(MCObjectHandle object, InternalIndex classIndex) {
        std::vector<const HostObject*> drawn;
        // Members that hold a role in the object are skipped, and polygons and polylines both
        // count as drawn outlines. A polygon in another class is left out, so an object whose
        // class parameters were not set may yield nothing here.
        for (const HostObject* member : Standin::Document::Members(object))
            if (member->role == Standin::MemberRole::None &&
                (member->kind == ObjectKinds::Polygon || member->kind == ObjectKinds::Polyline) &&
                member->classIndex == classIndex)
                drawn.push_back(member);
        return drawn;
    }

    InternalIndex grossClass = 0;
    InternalIndex netClass = 0;
};

TEST_F(FloorHeatingTest, TheTypeLiesOnAPlanPolygonPathWithItsTable) {
    // The type has to be defined before its settings and its format can be read.
    ASSERT_TRUE(sdk.DefineCustomObject(VWFloorHeatingObj::kUniversalName, 2));
    const auto* settings = app.ParametricTypes().Settings(VWFloorHeatingObj::kUniversalName);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->behaviour.objectType, 30);
    EXPECT_TRUE(settings->behaviour.resetOnMove && settings->behaviour.resetOnRotate);
    const std::vector<Standin::FieldDefinition>& fields =
        sdk.GetParametricFormat(VWFloorHeatingObj::kUniversalName)->format.fields;
    // Compared by position. The two checks by index further down rest on this order: 5 is
    // Area_Gross and 18 is __Version.
    const char* names[] = {"Class",
                           "Area_Gross_Class",
                           "Area_Net_Class",
                           "UID",
                           "Offset",
                           "Area_Gross",
                           "Area_Net",
                           "Material",
                           "Temperature_Supply",
                           "Temperature_Return",
                           "Temperature_Delta",
                           "Temperature_Room",
                           "Clearance",
                           "Offset",
                           "HeatEmission",
                           "Power_Specified",
                           "Power_Calculated",
                           "Power_Delta",
                           "__Version",
                           "SpaceNumber",
                           "SpaceName"};
    // Stops on a different count, since the loop indexes names by the number of fields.
    ASSERT_EQ(fields.size(), std::size(names));
    for (size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i].name, names[i]) << i;
    EXPECT_EQ(fields[5].style, 21) << "an area";
    EXPECT_EQ(fields[18].defaultValue, "2023.04.01");

    // Created without a path of its own, so the path found below is the one the type supplies.
    const MCObjectHandle object = sdk.CreateCustomObject(VWFloorHeatingObj::kUniversalName, {}, 0);
    ASSERT_NE(object, nullptr);
    const MCObjectHandle path = sdk.GetCustomObjectPath(object);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->kind, ObjectKinds::Polygon) << "a new object starts on an empty plan polygon";
    EXPECT_NE(sdk.GetCustomObjectProfileGroup(object), nullptr);
    EXPECT_EQ(sdk.CreateCustomObjectPath(VWFloorHeatingObj::kUniversalName, sdk.Create3DPolygon()), nullptr)
        << "a 3D polygon is no path of the type";
}

struct AreaCase {
    const char* name;
    std::vector<Rect> spaces;
    std::vector<Rect> exclusions;
    // Moves the outline inwards on all sides: 100 turns 5000 by 4000 into 4800 by 3800.
    double offset;
    // The sum of the spaces' own areas: exclusions and offset leave it alone, and ground shared by
    // two spaces counts twice.
    double gross;
    // The area of the merged spaces after the offset and the exclusions, so shared ground counts
    // once.
    double net;
    // Counts outlines after merging: two overlapping spaces give 1, two separate ones 2.
    size_t grossDrawn;
    // Counts the pieces left after cutting; a piece with a hole is still one, and a space covered
    // completely gives 0.
    size_t netDrawn;
};

// Two spaces of 5000 by 4000 that overlap by 1000 have a gross area of 2 x 20e6 = 40e6, but merge
// to 9000 x 4000 = 36e6 net. The crossing exclusions take 1000 x 4000 = 4e6 and 5000 x 1000 = 5e6
// from 20e6; their common square of 1e6 must go just once, so it is added back, which leaves 12e6
// in four corner pieces. Exclusions that reach past the space, such as -100 to 4100, remove no
// more than the part inside it.
const AreaCase kAreaCases[] = {
    {"one space", {{0, 0, 5000, 4000}}, {}, 0, 20e6, 20e6, 1, 1},
    {"an offset within the tolerance", {{0, 0, 5000, 4000}}, {}, 0.05, 20e6, 20e6, 1, 1},
    {"an offset of 100", {{0, 0, 5000, 4000}}, {}, 100, 20e6, 4800.0 * 3800, 1, 1},
    {"overlapping spaces are summed but drawn merged",
     {{0, 0, 5000, 4000}, {4000, 0, 9000, 4000}},
     {},
     0,
     40e6,
     36e6,
     1,
     1},
    {"an exclusion inside the first of two spaces",
     {{0, 0, 5000, 4000}, {6000, 0, 11000, 4000}},
     {{1000, 1000, 2000, 2000}},
     0,
     40e6,
     39e6,
     2,
     2},
    {"an exclusion splitting the first of two spaces",
     {{0, 0, 5000, 4000}, {6000, 0, 11000, 4000}},
     {{2000, -100, 3000, 4100}},
     0,
     40e6,
     36e6,
     2,
     3},
    {"two crossing exclusions cut every piece once",
     {{0, 0, 5000, 4000}},
     {{2000, -100, 3000, 4100}, {-100, 1500, 5100, 2500}},
     0,
     20e6,
     20e6 - 4e6 - 5e6 + 1e6,
     1,
     4},
    {"an exclusion outside every space", {{0, 0, 5000, 4000}}, {{6000, 0, 7000, 1000}}, 0, 20e6, 20e6, 1, 1},
    {"an exclusion covering the space", {{0, 0, 5000, 4000}}, {{-10, -10, 5010, 4010}}, 0, 20e6, 0, 1, 0},
};

TEST_F(FloorHeatingTest, AreasAndPolygonsFollowSpacesExclusionsAndOffset) {
    for (const AreaCase& c : kAreaCases) {
        SCOPED_TRACE(c.name);
        // Spaces and floor heatings of earlier cases stay in the document, many on the same
        // ground, so the figures also show that just the associated spaces count.
        std::vector<MCObjectHandle> spaces;
        for (const Rect& r : c.spaces)
            spaces.push_back(Space(r.x0, r.y0, r.x1, r.y1));
        const MCObjectHandle object = FloorHeating(spaces, c.exclusions, c.offset);
        ASSERT_NE(object, nullptr);
        EXPECT_NEAR(Number(object, "Area_Gross"), c.gross, 1);
        // A margin of 1 still notices an offset of 0.05: applied along the perimeter of 18000 it
        // would take away about 900.
        EXPECT_NEAR(Number(object, "Area_Net"), c.net, 1);
        EXPECT_EQ(Drawn(object, grossClass).size(), c.grossDrawn);
        EXPECT_EQ(Drawn(object, netClass).size(), c.netDrawn);
    }
}

TEST_F(FloorHeatingTest, AnExclusionInsideASpaceLeavesAHoleInTheNetPolygon) {
    const MCObjectHandle object = FloorHeating({Space(0, 0, 5000, 4000)}, {{1000, 1000, 2000, 2000}}, 0);
    const std::vector<const HostObject*> net = Drawn(object, netClass);
    ASSERT_EQ(net.size(), 1u);
    // The exclusion touches no edge, so the outline stays in one piece and the cut has to appear
    // as a hole.
    ASSERT_EQ(net[0]->holes.size(), 1u);
    EXPECT_EQ(net[0]->holes[0].size(), 4u);
    const std::vector<const HostObject*> gross = Drawn(object, grossClass);
    ASSERT_EQ(gross.size(), 1u);
    EXPECT_TRUE(gross[0]->holes.empty()) << "the gross outline is drawn uncut";
}

TEST_F(FloorHeatingTest, TheSpaceIsTakenWhereItStandsInTheFloorHeatingsCoordinates) {
    // The outline is given in the space's own coordinates and the space stands at (10000, 20000),
    // so its first corner lies there in the document.
    const MCObjectHandle space = Space(0, 0, 5000, 4000, {10000, 20000, 0});
    // Calls Create directly because the helper places its object at the origin. With the object
    // where the space stands, the two positions cancel out and the corner must come to (0, 0); a
    // position left out or applied twice would put it elsewhere.
    const MCObjectHandle object = VWFloorHeatingObj::Create({10000, 20000, 0}, space);
    Regenerate(object);
    EXPECT_NEAR(Number(object, "Area_Gross"), 20e6, 1);
    // Searches the drawn polygons of all classes, since this object was given neither of the two
    // classes. One vertex at the origin is enough.
    bool atOrigin = false;
    for (const HostObject* polygon : Standin::Document::Members(object))
        if (polygon->role == Standin::MemberRole::None && polygon->kind == ObjectKinds::Polygon)
            for (const WorldPt3& vertex : polygon->points)
                atOrigin |= std::abs(vertex.x) < 1e-6 && std::abs(vertex.y) < 1e-6;
    EXPECT_TRUE(atOrigin) << "the space's corner lies at the floor heating's own origin";
}

TEST_F(FloorHeatingTest, TheFirstSpaceGivesNameAndNumber) {
    const MCObjectHandle first = Space(0, 0, 5000, 4000);
    const MCObjectHandle second = Space(6000, 0, 8000, 4000);
    // Set before the floor heating is made, because the helper regenerates it and the names must
    // be there by then.
    SetParameter(first, "11_NameDisplay", "Living room");
    SetParameter(first, "11_Number", "0.12");
    SetParameter(second, "11_NameDisplay", "Kitchen");
    const MCObjectHandle object = FloorHeating({first, second}, {}, 0);
    EXPECT_EQ(Parameter(object, "SpaceName"), "Living room");
    EXPECT_EQ(Parameter(object, "SpaceNumber"), "0.12");
}

TEST_F(FloorHeatingTest, WithoutSpaceOrPathNothingIsHeated) {
    const MCObjectHandle object = FloorHeating({}, {}, 0);
    // Compared exactly, as nothing is summed here and no rounding can come in.
    EXPECT_EQ(Number(object, "Area_Gross"), 0);
    EXPECT_EQ(Number(object, "Area_Net"), 0);
    EXPECT_TRUE(Drawn(object, grossClass).empty());
}

TEST_F(FloorHeatingTest, ItsOwnPathPolygonCountsAsGrossArea) {
    const MCObjectHandle object = sdk.CreateCustomObject(VWFloorHeatingObj::kUniversalName, {}, 0);
    // No space is associated; the empty path polygon is filled with a rectangle of 2000 by 1000,
    // which gives 2e6.
    const MCObjectHandle path = sdk.GetCustomObjectPath(object);
    for (const WorldPt& corner : {WorldPt{0, 0}, WorldPt{2000, 0}, WorldPt{2000, 1000}, WorldPt{0, 1000}})
        sdk.AddVertex(path, {corner.x, corner.y, 0});
    Regenerate(object);
    EXPECT_NEAR(Number(object, "Area_Gross"), 2e6, 1);
    // The offset is left at its default here, and net must equal gross.
    EXPECT_NEAR(Number(object, "Area_Net"), 2e6, 1);
}

class FloorHeatingToolTest : public FloorHeatingTest {
protected:
    std::vector<HostObject*> FloorHeatings() {
        std::vector<HostObject*> found;
        // Looks at the direct members of the active layer, where the tool places its objects. The
        // pointers are not const, so they can be handed on as object handles.
        for (HostObject* member : Standin::Document::Members(sdk.GetActiveLayer()))
            if (member->kind == ObjectKinds::Parametric &&
                member->universalName == VWFloorHeatingObj::kUniversalName)
                found.push_back(member);
        return found;
    }
};

TEST_F(FloorHeatingToolTest, AClickedSpaceGetsAFloorHeatingAtItsOrigin) {
    const MCObjectHandle space = Space(0, 0, 5000, 4000, {300, 400, 0});
    ASSERT_TRUE(app.ChooseTool("qf_FloorHeating Tool"));
    // The object under the cursor is set by hand first; the cursor move lets the tool take it up
    // and highlight it, and the click then uses it.
    app.Tools().SetObjectUnderCursor(space);
    ASSERT_TRUE(app.ToolMoveCursor({1000, 1000, 0}));
    ASSERT_EQ(app.Tools().Highlights().Current().size(), 1u);
    EXPECT_EQ(app.Tools().Highlights().Current()[0], space);
    EXPECT_EQ(app.Tools().Sink()->GetCursorSpecifier(), "Vazavazerev/Cursors/HandIndicating.png");
    ASSERT_TRUE(app.ToolClick({1000, 1000, 0}));

    const std::vector<HostObject*> created = FloorHeatings();
    ASSERT_EQ(created.size(), 1u);
    // The click was at (1000, 1000), but the object must stand at the space's own position (300,
    // 400).
    EXPECT_NEAR(created[0]->matrix.offset.x, 300, 1e-9);
    EXPECT_NEAR(created[0]->matrix.offset.y, 400, 1e-9);
    EXPECT_NEAR(Number(created[0], "Area_Gross"), 20e6, 1);
    // Exactly one association, to the clicked space, so later changes of that space have an object
    // to reach.
    EXPECT_EQ(VWFloorHeatingObj(created[0]).GetAssociations(), std::vector<MCObjectHandle>{space});
    // The highlight must be gone once the click has used the space.
    EXPECT_TRUE(app.Tools().Highlights().Current().empty());
}

TEST_F(FloorHeatingToolTest, NoFloorHeatingWithoutASpaceOrInAnotherMode) {
    const MCObjectHandle space = Space(0, 0, 5000, 4000);
    const MCObjectHandle other = sdk.CreatePolygon();
    ASSERT_TRUE(app.ChooseTool("qf_FloorHeating Tool"));
    // Clicks are still accepted in these cases; what is checked is that no object results. As
    // nothing is created in an earlier step, an empty list stays a valid check in all three.
    ASSERT_TRUE(app.ToolClick({1000, 1000, 0}));
    EXPECT_TRUE(FloorHeatings().empty()) << "nothing under the cursor";

    app.Tools().SetObjectUnderCursor(other);
    ASSERT_TRUE(app.ToolMoveCursor({1000, 1000, 0}));
    EXPECT_TRUE(app.Tools().Highlights().Current().empty());
    EXPECT_EQ(app.Tools().Sink()->GetCursorSpecifier(), "Vazavazerev/Cursors/2DSelection_OnObject.png");
    ASSERT_TRUE(app.ToolClick({1000, 1000, 0}));
    EXPECT_TRUE(FloorHeatings().empty()) << "an object that is no space";

    app.Tools().Sink()->DoModeEvent(0, 1, 0); // a second mode, which the mode bar does not offer yet
    // A real space this time, so the mode is the one thing left that can hold the tool back.
    app.Tools().SetObjectUnderCursor(space);
    ASSERT_TRUE(app.ToolMoveCursor({1000, 1000, 0}));
    ASSERT_TRUE(app.ToolClick({1000, 1000, 0}));
    EXPECT_TRUE(FloorHeatings().empty()) << "a mode other than the first";
}

TEST_F(FloorHeatingToolTest, OptionsAndDoubleClickShowTheDefaultSettings) {
    ASSERT_TRUE(app.ChooseTool("qf_FloorHeating Tool"));
    ExpectPickToolModeBar(app.Tools());
    ExpectOptionsShowDefaults(app, "Floorheating Properties");
}

TEST_F(FloorHeatingTest, TheTypeDeclaresItsExtendedProperties) {
    ASSERT_TRUE(sdk.DefineCustomObject(VWFloorHeatingObj::kUniversalName, 2));
    // The properties are kept by type number, which can be asked for once the type is defined.
    const int32_t id = app.ParametricTypes().TypeID(VWFloorHeatingObj::kUniversalName);
    // Pairs of property number and expected value.
    const std::pair<int16_t, int32_t> expected[] = {{1, 3},  {2, 0},  {7, 1}, {11, 8},
                                                    {24, 3}, {44, 1}, {81, 2}};
    for (const auto& [property, value] : expected)
        EXPECT_EQ(app.ExtendedProps().Value(id, property), value) << property;
    // A property that was not declared has no value at all, which differs from one declared as 0,
    // such as property 2.
    EXPECT_EQ(app.ExtendedProps().Value(id, 9), std::nullopt);
}

struct PaneRow {
    const char* parameter; // the bound parameter; empty for dividers and the button
    EWidgetType type;      // checked for rows bound to none
    int32_t indent;
    bool enabled;
};

// The order is part of the expectation, since widget numbers count up from 1 along it: Offset at
// index 15 has widget 16. For rows bound to a parameter the widget type given here is not
// compared.
const PaneRow kPaneRows[] = {
    {"UID", kWidgetEditText, 0, true},
    {"", kWidgetDivider, 0, true},
    {"Class", kWidgetEditText, 1, true},
    {"Material", kWidgetEditText, 1, false},
    {"", kWidgetDivider, 0, true},
    {"Temperature_Supply", kWidgetEditText, 1, false},
    {"Temperature_Return", kWidgetEditText, 1, false},
    {"Temperature_Delta", kWidgetEditText, 2, false},
    {"Temperature_Room", kWidgetEditText, 1, false},
    {"HeatEmission", kWidgetEditText, 1, false},
    {"Power_Specified", kWidgetEditText, 1, true},
    {"Power_Calculated", kWidgetEditText, 1, false},
    {"Power_Delta", kWidgetEditText, 2, false},
    {"", kWidgetDivider, 0, true},
    {"Clearance", kWidgetEditText, 1, false},
    {"Offset", kWidgetEditText, 1, true},
    {"Area_Gross", kWidgetEditText, 1, false},
    {"Area_Gross_Class", kWidgetEditText, 2, true},
    {"Area_Net", kWidgetEditText, 1, false},
    {"Area_Net_Class", kWidgetEditText, 2, true},
    {"", kWidgetDivider, 0, true},
    {"SpaceName", kWidgetEditText, 1, true},
    {"SpaceNumber", kWidgetEditText, 1, true},
    {"", kWidgetButton, 0, true},
};

TEST_F(FloorHeatingTest, ThePaneShowsItsRowsAndAnEditedOffsetRedraws) {
    const MCObjectHandle object = FloorHeating({Space(0, 0, 5000, 4000)}, {}, 0);
    ASSERT_TRUE(app.ObjectInfo().Show(object));
    const std::vector<const Standin::ObjectInfoRow*> rows = app.ObjectInfo().Rows();
    ASSERT_EQ(rows.size(), std::size(kPaneRows));
    // Widget numbers start at 1, so 0 means that no Offset row has been found.
    int32_t offsetRow = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const PaneRow& expected = kPaneRows[i];
        SCOPED_TRACE(i);
        const SShapePaneWidget& record = rows[i]->Record();
        EXPECT_EQ(record.fWidgetID, int32_t(i + 1));
        EXPECT_EQ(record.fIndent, expected.indent);
        EXPECT_EQ(record.fEnabled, expected.enabled);
        // The first character of an empty name is the terminating zero, so dividers and the button
        // take the other branch and are compared by type.
        if (*expected.parameter) {
            EXPECT_EQ(rows[i]->Parameter(), expected.parameter);
        } else {
            EXPECT_EQ(record.fType, expected.type);
        }
        // The number is picked up by parameter name, so the edit below still finds its row if rows
        // are moved.
        if (rows[i]->Parameter() == "Offset")
            offsetRow = record.fWidgetID;
    }
    // Index 13 is the divider above Clearance in kPaneRows.
    EXPECT_EQ(rows[13]->Record().fLabel, "Dimensions");

    ASSERT_TRUE(app.ObjectInfo().TypeText(offsetRow, "100"));
    // No Regenerate call comes before this, so the typed value itself must have redrawn the
    // object: 20e6 shrinks to 4800 x 3800 = 18.24e6.
    EXPECT_NEAR(Number(object, "Area_Net"), 4800.0 * 3800, 1);
}

} // namespace
