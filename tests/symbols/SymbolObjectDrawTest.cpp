// What a symbol object draws: its number, the reference symbol with the object's records and scale, the
// label with its leader, and loci alone where a definition is missing.

#include "SymbolObjectDrawFixture.h"

namespace {

// Each test makes an object with chosen parameters, which draws it, and then inspects the
// contents, the values written back into its parameters, and the records on the instances inside
// it. Several tests regenerate the object a second time, because drawing must replace the old
// contents and must not overwrite what the object already holds. Tables of cases share one
// document, so a case that leaves something behind that would affect the next one has to remove or
// reset it.
class SymbolObjectDrawTest : public SymbolObjectDrawFixture {
protected:
    // Returns four numbers, the integer variable first and then the three factors, all as doubles
    // so that one comparison covers them. EXPECT is used because the fatal ASSERT macros cannot
    // stand in a function that returns a value; a failed read is reported and the zero set
    // beforehand goes into the result.
    std::vector<double> Variables(MCObjectHandle instance) {
        std::vector<double> values;
        TVariableBlock block;
        int16_t type = 0;
        EXPECT_TRUE(sdk.GetObjectVariable(instance, 101, block) && block.GetInt16(type));
        values.push_back(type);
        for (int16_t selector : {102, 103, 104}) {
            double factor = 0;
            EXPECT_TRUE(sdk.GetObjectVariable(instance, selector, block) && block.GetReal(factor));
            values.push_back(factor);
        }
        return values;
    }
};

constexpr ObjectKind kDrawnLocus3D = ObjectKinds::Locus;
constexpr ObjectKind kDrawnLocus2D = ObjectKinds::Locus2D;
constexpr ObjectKind kDrawnPolygon = ObjectKinds::Polygon;
constexpr ObjectKind kDrawnInstance = ObjectKinds::SymbolInstance;

TEST_F(SymbolObjectDrawTest, ANewObjectTakesTheSmallestFreeNumberAndKeepsIt) {
    // The search fills gaps from 1 upwards and does not simply go past the highest number: with 1
    // and 3 taken the new object gets 2, and with 2 and 5 taken it gets 1.
    const struct {
        const char* what;
        std::vector<const char*> taken;
        const char* expected;
    } cases[] = {
        {"alone", {}, "1"},
        {"a gap", {"1", "3"}, "2"},
        {"after the numbers taken", {"1", "2"}, "3"},
        {"one is free", {"2", "5"}, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<MCObjectHandle> made;
        // The numbers are taken by real objects whose "ID" is set from the start. Only the object
        // made after them has to find its own.
        for (const char* number : c.taken)
            made.push_back(SymbolObject({0, 0, 0}, {{"ID", number}}));
        const MCObjectHandle object = SymbolObject();
        EXPECT_EQ(Param(object, "ID"), c.expected);
        EXPECT_EQ(LabelField(object, "SymbolObject_Label", "ID"), c.expected);
        // The object's own number is in use by now, so a search that ran again and counted it as
        // taken would move the object to another one.
        sdk.ResetObject(object);
        EXPECT_EQ(Param(object, "ID"), c.expected) << "a second regeneration keeps the number";
        made.push_back(object);
        // All objects of the case are deleted, since a number left in use would change the
        // smallest free one in the next case.
        for (MCObjectHandle each : made)
            sdk.DeleteObject(each);
    }
}

TEST_F(SymbolObjectDrawTest, ContentsFollowTheDefinitionsAndSwitches) {
    // The kinds are listed in drawing order: the locus, the leader, the reference symbol, the
    // label. A missing label symbol takes the leader with it although the leader is still switched
    // on. A missing reference symbol leaves three loci and no label at all, and a name that exists
    // but belongs to something other than a symbol counts as missing.
    const struct {
        const char* what;
        Values values;
        std::vector<ObjectKind> expected;
    } cases[] = {
        {"symbol, leader and label", {}, {kDrawnLocus3D, kDrawnPolygon, kDrawnInstance, kDrawnInstance}},
        {"no leader", {{"ShowLabelSymbolLeader", "false"}}, {kDrawnLocus3D, kDrawnInstance, kDrawnInstance}},
        {"no label", {{"ShowLabelSymbol", "false"}}, {kDrawnLocus3D, kDrawnInstance}},
        {"label symbol missing", {{"LabelSymbol", "Nowhere"}}, {kDrawnLocus3D, kDrawnInstance}},
        {"reference symbol missing",
         {{"ReferenceSymbol", "Nowhere"}},
         {kDrawnLocus3D, kDrawnLocus2D, kDrawnLocus3D}},
        {"reference names no symbol",
         {{"ReferenceSymbol", "SymbolObject_Label"}},
         {kDrawnLocus3D, kDrawnLocus2D, kDrawnLocus3D}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle object = SymbolObject({0, 0, 0}, c.values);
        EXPECT_EQ(DrawnKinds(object), c.expected);
        sdk.ResetObject(object);
        EXPECT_EQ(DrawnKinds(object), c.expected) << "drawn anew, not added to";
    }
}

// Only the default symbols are fetched from the library, and the label only when it is shown.
TEST_F(SymbolObjectDrawTest, MissingDefaultSymbolsAreImportedFromTheLibrary) {
    const char* reference = VWFC::VWObjects::VWSymbolObjectObj::kDefaultReferenceSymbol;
    const char* label = VWFC::VWObjects::VWSymbolObjectObj::kDefaultLabelSymbol;
    // "Lamp" is in the library as well, so the case that asks for it shows that it is passed over
    // because it is no default, not because it could not be found.
    SaveSymbolLibrary({reference, label, "Lamp"});
    const struct {
        const char* what;
        Values values;
        bool referenceImported, labelImported;
    } cases[] = {
        {"both defaults", {{"ReferenceSymbol", reference}, {"LabelSymbol", label}}, true, true},
        {"label not shown",
         {{"ReferenceSymbol", reference}, {"LabelSymbol", label}, {"ShowLabelSymbol", "false"}},
         true,
         false},
        {"other names", {{"ReferenceSymbol", "Lamp"}, {"LabelSymbol", "Lamp"}}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A definition imported by an earlier case would stay in the document and make the next
        // case look as if it had imported it.
        for (const char* name : {reference, label})
            if (const MCObjectHandle imported = sdk.GetNamedObject(name))
                sdk.DeleteObject(imported);
        const MCObjectHandle object = SymbolObject({0, 0, 0}, c.values);
        EXPECT_EQ(sdk.GetNamedObject(reference) != nullptr, c.referenceImported);
        EXPECT_EQ(sdk.GetNamedObject(label) != nullptr, c.labelImported);
        EXPECT_EQ(sdk.GetNamedObject("Lamp"), nullptr);
        // The imported definition must be used in the same regeneration that fetched it, so one
        // instance is expected at once.
        EXPECT_EQ(Instances(object, reference).size(), c.referenceImported ? 1u : 0u);
        EXPECT_EQ(Instances(object, label).size(), c.labelImported ? 1u : 0u);
    }
}

TEST_F(SymbolObjectDrawTest, TheLeaderRunsToTheLabelBeneathTheSymbolUnfilled) {
    // The object lies away from the document's origin on purpose. The leader and the label are
    // placed in the object's own coordinates, so the leader starts at (0, 0) and ends at the
    // control point (300, -120), with no trace of the 500.
    const MCObjectHandle object =
        SymbolObject({500, 500, 0}, {{"ControlPoint01X", "300"}, {"ControlPoint01Y", "-120"}});
    const std::vector<MCObjectHandle> drawn = Drawn(object);
    // The order of the kinds has to be settled first, since the leader is then picked by its
    // position in the list.
    ASSERT_EQ(DrawnKinds(object),
              (std::vector<ObjectKind>{kDrawnLocus3D, kDrawnPolygon, kDrawnInstance, kDrawnInstance}));
    const MCObjectHandle leader = drawn[1];
    EXPECT_EQ(drawn[2], Instances(object, kSocket).at(0)) << "right before the reference instance";
    EXPECT_EQ(sdk.GetFillPattern(leader), 0);
    ASSERT_EQ(sdk.GetVertexCount(leader), 2);
    WorldPt3 start, end;
    sdk.GetVertex(leader, 0, start);
    sdk.GetVertex(leader, 1, end);
    EXPECT_EQ(start, (WorldPt3{0, 0, 0}));
    EXPECT_EQ(end, (WorldPt3{300, -120, 0}));

    TransformMatrix placed;
    ASSERT_TRUE(sdk.GetEntityMatrix(Instances(object, kLabel).at(0), placed));
    EXPECT_EQ(placed.offset, (WorldPt3{300, -120, 0}));
}

TEST_F(SymbolObjectDrawTest, TheLabelTurnsBackByTheObjectsRotation) {
    // The last argument is the object's rotation in degrees. The label's own turn is -90, for
    // which the cosine is 0 and the sine is -1; added to the object's 90 it gives 0, so the label
    // stays level in the drawing.
    const MCObjectHandle object = SymbolObject({0, 0, 0}, {{"ControlPoint01X", "100"}}, 90);
    TransformMatrix object2D, label;
    ASSERT_TRUE(sdk.GetEntityMatrix(Instances(object, kLabel).at(0), label));
    EXPECT_NEAR(label.v[0][0], 0, 1e-9);
    EXPECT_NEAR(label.v[0][1], -1, 1e-9) << "turned by -90 degrees inside the object turned by 90";
    ASSERT_TRUE(sdk.GetEntityMatrix(Instances(object, kSocket).at(0), object2D));
    EXPECT_NEAR(object2D.v[0][0], 1, 1e-9) << "the reference symbol is not turned inside the object";
}

TEST_F(SymbolObjectDrawTest, InstancesTakeTheScaleOfTheirMode) {
    // The first number expected is the mode parameter plus one: 0 gives 1, 1 gives 2, 2 gives 3,
    // and 7 gives 8 with no check against the list. In mode 1 the X factor holds for all axes, so
    // the 7 and 9 set for Y and Z are ignored and the result is 2, 2, 2. In mode 2 each axis keeps
    // its own factor. The reference symbol and the label have separate parameters and must not
    // mix.
    const struct {
        const char* what;
        Values values;
        std::vector<double> reference, label;
    } cases[] = {
        {"none", {}, {1, 1, 1, 1}, {1, 1, 1, 1}},
        {"one factor for all axes",
         {{"ReferenceSymbolScale", "1"},
          {"RefSymbolScaleX", "2"},
          {"RefSymbolScaleY", "7"},
          {"RefSymbolScaleZ", "9"},
          {"LabelSymbolScale", "1"},
          {"LabelSymbolScaleX", "0.5"}},
         {2, 2, 2, 2},
         {2, 0.5, 0.5, 0.5}},
        {"one factor per axis",
         {{"ReferenceSymbolScale", "2"},
          {"RefSymbolScaleX", "2"},
          {"RefSymbolScaleY", "3"},
          {"RefSymbolScaleZ", "4"},
          {"LabelSymbolScale", "2"},
          {"LabelSymbolScaleX", "5"},
          {"LabelSymbolScaleY", "6"},
          {"LabelSymbolScaleZ", "7"}},
         {3, 2, 3, 4},
         {3, 5, 6, 7}},
        {"a mode outside the list passes on", {{"ReferenceSymbolScale", "7"}}, {8, 1, 1, 1}, {1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle object = SymbolObject({0, 0, 0}, c.values);
        // Exactly one instance of each is required before the first is read by index; an empty
        // list would make that access invalid.
        ASSERT_EQ(Instances(object, kSocket).size(), 1u);
        ASSERT_EQ(Instances(object, kLabel).size(), 1u);
        EXPECT_EQ(Variables(Instances(object, kSocket)[0]), c.reference);
        EXPECT_EQ(Variables(Instances(object, kLabel)[0]), c.label);
    }
}

TEST_F(SymbolObjectDrawTest, RecordsPassFromTheDefinitionToTheObjectAndOnToItsSymbols) {
    HostObject* maker = Doc().CreateRecordFormat("Maker");
    Doc().AddField(maker, Field("Brand", 4, ""));
    // The record is attached to the symbol definition before the object exists, so that the first
    // drawing finds it there to copy.
    HostObject* makerRecord = Doc().AttachRecord(Doc().Find(kSocket), maker);
    makerRecord->recordValues.Write()[0] = "Acme";

    const MCObjectHandle object = SymbolObject();
    const MCObjectHandle copied = sdk.GetRecordByName(object, "Maker");
    ASSERT_NE(copied, nullptr);
    // The object must have a record of its own; sharing the definition's would let an edit on one
    // object change the definition.
    EXPECT_NE(copied, makerRecord);
    EXPECT_EQ(VWFC::VWObjects::VWRecordObj(copied).GetParamString("Brand"), "Acme");
    // Both edits are made on the object's records before it is regenerated. "Zenith" must outlast
    // the "Acme" that still stands in the definition, and 42 must reach the label.
    VWFC::VWObjects::VWRecordObj(copied).SetParamString("Brand", "Zenith");
    VWFC::VWObjects::VWRecordObj(sdk.GetRecordByName(object, "SymbolObject_Fields")).SetParamLong("Long", 42);
    sdk.ResetObject(object);
    EXPECT_EQ(VWFC::VWObjects::VWRecordObj(sdk.GetRecordByName(object, "Maker")).GetParamString("Brand"),
              "Zenith")
        << "a record the object carries is not copied again";

    // The names are gathered from the formats of all records on the instance and compared without
    // regard to order, so a record too many fails as well as one that is absent.
    std::vector<std::string> onInstance;
    const MCObjectHandle instance = Instances(object, kSocket).at(0);
    for (int16_t index = 0; index < sdk.GetNumRecords(instance); ++index)
        onInstance.push_back(
            sdk.GetObjectName(sdk.GetRecordFormat(sdk.GetRecord(instance, index))).GetStdString());
    EXPECT_THAT(onInstance,
                ::testing::UnorderedElementsAre("Maker", "SymbolObject_Fields", "SymbolObject_Layers"));
    // The instance must show the object's edited value, which proves that its record comes from
    // the object and not from the definition.
    EXPECT_EQ(VWFC::VWObjects::VWRecordObj(sdk.GetRecordByName(instance, "Maker")).GetParamString("Brand"),
              "Zenith");
    EXPECT_EQ(LabelField(object, "SymbolObject_Fields", "Long"), "42");
}

TEST_F(SymbolObjectDrawTest, ALabelAtTheInsertionPointShiftsToTheSymbolsRightEdge) {
    // A definition whose only content is a point at x = 120, high above the plane, so its right
    // edge can come only from geometry in space.
    HostObject* tower = Doc().CreateSymbolDefinition("Tower");
    HostObject* top = Doc().CreateObject(kDrawnLocus3D, tower);
    top->points = {{120, 0, 2000}};
    // The shift applies only while the label lies at the insertion point, within a small
    // tolerance: offsets of 0.05 and -0.05 still count as being there and end at 150, while a
    // label moved to 40 stays at 40. The expected values are measured from the object's insertion
    // point, so its position at (700, 300) does not enter into them.
    const struct {
        const char* what;
        const char* symbol;
        Values values;
        double expectedX;
    } cases[] = {
        {"plan symbol", kSocket, {{"ShiftLabelSymbol", "true"}}, 150},
        {"symbol in space", "Tower", {{"ShiftLabelSymbol", "true"}}, 120},
        {"within the tolerance of the insertion point",
         kSocket,
         {{"ShiftLabelSymbol", "true"}, {"ControlPoint01X", "0.05"}, {"ControlPoint01Y", "-0.05"}},
         150},
        {"label moved away", kSocket, {{"ShiftLabelSymbol", "true"}, {"ControlPoint01X", "40"}}, 40},
        {"shift off", kSocket, {}, 0},
        {"right edge at the insertion point", kLabel, {{"ShiftLabelSymbol", "true"}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Values values{{"ReferenceSymbol", c.symbol}};
        values.insert(values.end(), c.values.begin(), c.values.end());
        const MCObjectHandle object = SymbolObject({700, 300, 0}, values);
        // The shifted place is written back into the control point parameter, and the label
        // instance must agree with it.
        EXPECT_DOUBLE_EQ(Real(object, "ControlPoint01X"), c.expectedX);
        TransformMatrix placed;
        ASSERT_TRUE(sdk.GetEntityMatrix(Instances(object, kLabel).at(0), placed));
        EXPECT_DOUBLE_EQ(placed.offset.x, c.expectedX);
    }
}

// The label's coordinates read as the host's dimension texts, each cut down to the decimals shown.
TEST_F(SymbolObjectDrawTest, TheLabelShowsCoordinatesFromTheChosenOriginCutDown) {
    using Standin::LengthUnit;
    // Cutting goes down, not towards zero: with two decimals 1.239 gives 1.23 but -1.231 gives
    // -1.24. The user origin is subtracted before the cut, so 1500.7 - 1000 = 500.7 reads as 500,
    // and 2500 - (-500) reads as 3000; Z has no part in it. In metres 4350 must stay 4.35,
    // although 4.35 * 100 in binary floating point falls just below 435 and a bare floor would
    // give 4.34. An origin choice other than 0 or 1 gives zero for all three.
    const struct {
        const char* what;
        LengthUnit unit;
        int precision;
        WorldPt userOrigin;
        WorldPt3 at;
        const char* origin;
        const char *x, *y, *z;
    } cases[] = {
        {"internal origin",
         LengthUnit::Millimetre,
         2,
         {0, 0},
         {1.239, -1.231, 0},
         "0",
         "1.23 mm",
         "-1.24 mm",
         "0 mm"},
        {"internal origin ignores the user origin",
         LengthUnit::Millimetre,
         0,
         {1000, -500},
         {1500.7, 2500, 300},
         "0",
         "1500 mm",
         "2500 mm",
         "300 mm"},
        {"user origin",
         LengthUnit::Millimetre,
         0,
         {1000, -500},
         {1500.7, 2500, 300},
         "1",
         "500 mm",
         "3000 mm",
         "300 mm"},
        {"cut in the document's unit",
         LengthUnit::Metre,
         2,
         {0, 0},
         {4350, 1239, -1231},
         "0",
         "4.35 m",
         "1.23 m",
         "-1.24 m"},
        {"origin choice outside the list",
         LengthUnit::Millimetre,
         2,
         {0, 0},
         {1500, 2500, 0},
         "5",
         "0 mm",
         "0 mm",
         "0 mm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Unit, precision and user origin belong to the document and outlast a case, so each case
        // sets all three, and does so before the object is made because its label texts are
        // written while it is drawn.
        Doc().SetLengthUnit(c.unit);
        Doc().SetLengthPrecision(c.precision);
        Doc().SetUserOrigin(c.userOrigin);
        const MCObjectHandle object = SymbolObject(c.at, {{"Reference", c.origin}});
        const std::string x = c.x, y = c.y, z = c.z;
        EXPECT_EQ(LabelField(object, "SymbolObject_Label", "CoordinateX"), x);
        EXPECT_EQ(LabelField(object, "SymbolObject_Label", "CoordinateY"), y);
        EXPECT_EQ(LabelField(object, "SymbolObject_Label", "CoordinateZ"), z);
        // The joined fields are put together from the finished texts, each with its unit and with
        // no space after the comma, as in "1.23 mm,-1.24 mm".
        EXPECT_EQ(LabelField(object, "SymbolObject_Label", "CoordinateXY"), x + "," + y);
        EXPECT_EQ(LabelField(object, "SymbolObject_Label", "CoordinateXYZ"), x + "," + y + "," + z);
    }
}

TEST_F(SymbolObjectDrawTest, ComputedParametersAndClassAreWritten) {
    // With this origin the relative values differ from the absolute ones: 1500 - 1000 = 500 and
    // 2500 + 500 = 3000, while Z is 300 in both. Both sets are written whatever origin the label
    // uses.
    Doc().SetUserOrigin({1000, -500});
    HostObject* layer = Doc().ActiveLayer();
    ASSERT_NE(layer, nullptr);
    const MCObjectHandle object = SymbolObject({1500, 2500, 300}, {{"Class", "Sockets"}});
    const struct {
        const char* parameter;
        double expected;
    } rows[] = {
        {"Absolute CoordinateX", 1500}, {"Absolute CoordinateY", 2500}, {"Absolute CoordinateZ", 300},
        {"Relative CoordinateX", 500},  {"Relative CoordinateY", 3000}, {"Relative CoordinateZ", 300},
    };
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(Real(object, row.parameter), row.expected) << row.parameter;
    EXPECT_EQ(Param(object, "numReferencedObjects"), "0");
    // The class named in the "Class" parameter must be set on the object itself, so the name is
    // read back through the object's class index.
    EXPECT_EQ(sdk.ClassIndexToName(sdk.GetObjectClass(object)), "Sockets");
}

} // namespace
