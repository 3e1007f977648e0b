// The radiator object type as the host sees it: its parameter and choice tables, its extended properties,
// its tool, its style map and its select-similar lists.

#include "RadiatorFixture.h"
#include "equipment/CProviderSelectSimilar_Radiator.h"
#include "equipment/VWRadiatorbj.h"
#include "host/ProviderSelectSimilar.h"
#include "host/VWRecordFormatObj.h"
#include "support/FieldList.h"

#include <map>
#include <string>

namespace {

using RadiatorType = RadiatorFixture;

// Defines the format and compares its rows as one list of name, field style and default. Order and
// count matter as much as content, so a parameter that is added, removed or moved must be changed
// here too.
TEST_F(RadiatorType, ParameterTableHoldsEveryRowInOrderWithItsStyleAndDefault) {
    ASSERT_TRUE(sdk.DefineCustomObject("QV_Radiator", 0));
    const std::vector<FieldRow> expected = {
        {"Class", 18, "@SFB,56"},
        {"UID", 1, "-1"},
        {"Number", 1, "0"},
        {"Type", 4, ""},
        {"Brand", 4, ""},
        {"Model", 4, ""},
        {"SubModel", 4, ""},
        {"ModelThermalPower", 3, "0"},
        {"ThermalPower_Request", 3, "0"},
        {"ThermalPower_Balance", 3, "0"},
        {"ModelShape", 8, ""},
        {"RectangleRadius", 3, "25"},
        {"ModelLength", 7, "0"},
        {"ModelWidth", 7, "0"},
        {"ModelHeight", 7, "0"},
        {"RelativePosition", 8, "1"},
        {"ControlPoint01X", 10, "0"},
        {"ControlPoint01Y", 11, "0"},
        {"ControlPoint01Z", 7, "0"},
        {"ControlPoint02X", 10, "0"},
        {"ControlPoint02Y", 11, "0"},
        {"ControlPoint03X", 10, "0"},
        {"ControlPoint03Y", 11, "0"},
        {"ControlPoint04X", 10, "0"},
        {"ControlPoint04Y", 11, "0"},
        {"Label_SymbolName", 14, "Radiator_LabelSymbol"},
        {"Label_ApproachAngle", 3, "45"},
        {"Label_ShoulderAngle", 3, "0"},
        {"Label_Orientation", 8, "0"},
        {"__InSpace_ID", 4, "0"},
        {"InSpace_Building", 14, ""},
        {"InSpace_RoomName", 14, ""},
        {"InSpace_RoomNumber", 14, ""},
        {"Thermostat_Position", 8, ""},
        {"__Version", 14, "2023.04.01"},
    };
    EXPECT_EQ(FieldsOf(sdk.GetParametricFormat("QV_Radiator")), expected);
}

// Checks the choices of the four parameters with field style 8. The map is only a lookup by name,
// but the values within each list must come in the given order.
TEST_F(RadiatorType, PopUpsOfferTheirChoicesInOrderAndEveryTextIsFound) {
    ExpectEveryLabelAndChoiceText("QV_Radiator");
    ASSERT_TRUE(sdk.DefineCustomObject("QV_Radiator", 0));
    const VWFC::VWObjects::VWRecordFormatObj format(TXString("QV_Radiator"));
    const std::map<std::string, std::vector<std::string>> expected = {
        {"ModelShape", {"0", "1"}},
        {"RelativePosition", {"0", "1", "2"}},
        {"Label_Orientation", {"None", "Left", "Right", "Floating"}},
        {"Thermostat_Position", {"0", "1", "2", "3", "4"}},
    };
    for (const auto& [name, values] : expected)
        EXPECT_EQ(ChoiceValues("QV_Radiator", name.c_str()), values) << name;
    // The localized list must have as many entries as there are stored values, 0 to 4.
    EXPECT_EQ(format.GetParamLocalizedChoices("Thermostat_Position").GetSize(), 5u);
}

// The two reset flags matter beyond this test: a radiator dragged into another room finds it only
// because a move resets the object.
TEST_F(RadiatorType, DefinitionPlacesPointObjectsThatResetWhenMovedOrTurned) {
    ASSERT_TRUE(app.ParametricTypes().EnsureType("QV_Radiator"));
    const ParametricObjectSettings* settings = app.ParametricTypes().Settings("QV_Radiator");
    // Stops here on null, since the following checks dereference the pointer.
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->localizedName, "Radiator");
    EXPECT_EQ(settings->behaviour.objectType, kParametricObjectType_Point);
    EXPECT_TRUE(settings->behaviour.resetOnMove);
    EXPECT_TRUE(settings->behaviour.resetOnRotate);
    // The flags are joined with "or", so the check passes only when all four wall options are off.
    EXPECT_FALSE(settings->behaviour.wallInsertOnEdge || settings->behaviour.wallBreak ||
                 settings->behaviour.wallHideCaps || settings->behaviour.wallInsertAnywhere);
    EXPECT_EQ(app.ParametricTypes().ToolName("QV_Radiator"), "qf_Radiator Tool");
}

// The first ten are set before program variable 590 is set to 3, the rest after it.
TEST_F(RadiatorType, ExtendedPropertiesAreDeclaredInOrderAroundTheProgramVariable) {
    ASSERT_TRUE(app.ParametricTypes().EnsureType("QV_Radiator"));
    const int32_t typeID = app.ParametricTypes().TypeID("QV_Radiator");
    struct Expected {
        int16_t id;
        bool oneByte;
        int32_t value;
        bool afterVariable;
    };
    // Property 800 stands twice because the records are compared call by call, not as a set of
    // distinct identifiers. Ten entries come before the program variable is set and seven after
    // it; only the last is declared as one byte.
    const Expected expected[] = {
        {49, false, 1, false},  {54, false, 0, false},  {55, false, 0, false}, {8, false, 0, false},
        {800, false, 1, false}, {800, false, 1, false}, {12, false, 0, false}, {17, false, 0, false},
        {2, false, 0, false},   {15, false, 0, false},  {18, false, 1, true},  {19, false, 1, true},
        {7, false, 1, true},    {23, false, 1, true},   {25, false, 1, true},  {45, false, 0, true},
        {81, true, 2, true},
    };
    const std::vector<Standin::ExtendedPropertyRecord> declared = app.ExtendedProps().RecordsOf(typeID);
    // The loop runs over the declared records and uses the same index in the expected table, so
    // differing lengths must stop the test first.
    ASSERT_EQ(declared.size(), std::size(expected));
    for (size_t i = 0; i < declared.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(declared[i].propertyID, expected[i].id);
        EXPECT_EQ(declared[i].oneByte, expected[i].oneByte);
        EXPECT_EQ(declared[i].value, expected[i].value);
        // An unset variable and one with another value both count as "before": comparing the
        // optional with 3 is false for either. Only a recorded 3 matches afterVariable.
        EXPECT_EQ(declared[i].programVariable590 == std::optional<int16_t>(3), expected[i].afterVariable);
    }
}

// Finds the tool under the name that the type definition reports and checks the definition it
// returns.
TEST_F(RadiatorType, ToolDescribesItself) {
    IExtensionTool* tool = app.FindExtensionTool("qf_Radiator Tool");
    ASSERT_NE(tool, nullptr);
    const ToolDefinition definition = tool->GetToolDefinition();
    EXPECT_EQ(definition.toolType, 1);
    EXPECT_EQ(definition.parametricName, "QV_Radiator");
    EXPECT_TRUE(definition.pickAndUpdate);
    EXPECT_FALSE(definition.needsScreenPlane || definition.need3DProjection || definition.needPerspective);
    EXPECT_TRUE(definition.use2DCursor && definition.constrainCursor && definition.showScreenHints &&
                definition.isPlanarContext)
        << "the mode words stored as 0 answer as the other point tools' do";
    EXPECT_EQ(definition.barDisplay, 1);
    EXPECT_EQ(definition.minimumCompatibleVersion, 20);
    EXPECT_EQ(definition.versionCreated, 20);
    EXPECT_EQ(definition.versionModified, 28);
    EXPECT_EQ(definition.overrideHelpID, "-");
    EXPECT_EQ(definition.iconImage, "Zeruzid/Images/Tools/Tool_Radiator.png");
    EXPECT_TRUE(definition.cursorImage.IsEmpty());
    // These texts only have to be present; their wording is not fixed here.
    for (const TXString& text : {definition.message, definition.title, definition.category, definition.help})
        EXPECT_FALSE(text.IsEmpty());
}

// A radiator placed with the tool has no product: it is drawn as the placeholder and numbered.
TEST_F(RadiatorType, AClickPlacesOneNumberedPlaceholderRadiator) {
    // The order follows a user's session: choose the tool, click, complete, release. The radiator
    // is looked for only after the tool has been released.
    ASSERT_TRUE(app.ChooseTool("qf_Radiator Tool"));
    ASSERT_TRUE(app.ToolClick({1500, 700, 0}));
    app.ToolComplete();
    app.ReleaseTool();
    std::vector<MCObjectHandle> radiators;
    // Walks the objects directly on the active layer and collects the radiators, so a second one
    // placed by the same click would be noticed.
    for (MCObjectHandle object = sdk.FirstMemberObj(Doc().ActiveLayer()); object;
         object = sdk.NextObject(object))
        if (sdk.GetParametricName(object) == "QV_Radiator")
            radiators.push_back(object);
    // Must hold before radiators[0] is read below.
    ASSERT_EQ(radiators.size(), 1u);
    EXPECT_EQ(radiators[0]->matrix.offset, (WorldPt3{1500, 700, 0}));
    // With no product chosen the three sizes keep their default of 0, so the drawn placeholder
    // cannot take its size from them.
    for (const char* name : {"ModelLength", "ModelWidth", "ModelHeight"})
        EXPECT_EQ(Real(radiators[0], name), 0) << name;
    // The parameter's default is "0", so "1" shows that the new radiator was given a number.
    EXPECT_EQ(Param(radiators[0], "Number"), "1");
    EXPECT_EQ(Drawn(radiators[0], ObjectKinds::Rectangle).size(), 1u);
    EXPECT_EQ(Drawn(radiators[0], ObjectKinds::Line).size(), 2u);
}

// The parameter table has 35 rows and the map leaves out one, which gives 34. A new parameter
// therefore needs a map entry as well, and the counts here change with it.
TEST_F(RadiatorType, StyleMapGivesEveryParameterButTheSpaceIdentifierItsKind) {
    const auto map = VWFC::VWObjects::VWRadiatorbj::GetStyleMap();
    ASSERT_EQ(map.size(), 34u);
    std::map<int16_t, int> perKind;
    std::set<std::string> names;
    for (const auto& entry : map) {
        ++perKind[entry.styleSetting];
        names.insert(entry.paramName.GetStdString());
    }
    // The kinds add up to the whole map: 5 + 12 + 17 = 34.
    EXPECT_EQ(perKind, (std::map<int16_t, int>{{0, 5}, {1, 12}, {2, 17}}));
    ASSERT_TRUE(sdk.DefineCustomObject("QV_Radiator", 0));
    std::set<std::string> parameters;
    for (const FieldRow& row : FieldsOf(sdk.GetParametricFormat("QV_Radiator")))
        parameters.insert(row.name);
    parameters.erase("__InSpace_ID");
    // Comparing sets names the parameter that is missing or extra. Together with the size check it
    // also rules out duplicates, since 34 entries must yield 34 different names.
    EXPECT_EQ(names, parameters);
}

// Calls the finalizing event directly and reads the settings back from the style. The radiator is
// given the style first, because the event takes no argument that names one.
TEST_F(RadiatorType, FinalizingANewStyleHandsItTheStyleMap) {
    const MCObjectHandle radiator = Radiator();
    HostObject* style = Doc().CreatePluginStyle(radiator, "Panel");
    ASSERT_NE(style, nullptr);
    ASSERT_TRUE(Doc().SetPluginStyle(radiator, style));
    Zeruzid::CRadiatorObj_EventSink* sink = Sink(radiator);
    sink->OnFinalizeCreatePluginStyle();
    // Gives back the reference obtained from Sink once the event has run.
    sink->Release();
    // Samples each of the three kinds. The space identifier has no entry in the style map, so the
    // style must hold no setting for it at all, which differs from a setting of 0.
    const std::pair<const char*, std::optional<int16_t>> cases[] = {
        {"RelativePosition", 0}, {"Class", 1},           {"ModelLength", 1}, {"Label_SymbolName", 1},
        {"Number", 2},           {"ControlPoint04Y", 2}, {"__Version", 2},   {"__InSpace_ID", std::nullopt},
    };
    for (const auto& [name, setting] : cases)
        EXPECT_EQ(Standin::Document::StyleSettingOf(style, name), setting) << name;
}

// Checks the provider's two lists on an instance of its own, then that the registered radiator
// type offers a provider of this same class.
TEST_F(RadiatorType, SelectSimilarComparesTheTypeAndTheProduct) {
    Zeruzid::CProviderSelectSimilar_Radiator provider;
    EXPECT_EQ(provider.GetSubTypeParameters(), (TXStringArray{"Type"}));
    EXPECT_EQ(provider.GetRecordParameters(),
              (TXStringArray{"Type", "Brand", "Model", "SubModel", "ModelThermalPower"}));

    IExtensionParametric* extension = app.ParametricTypes().Find("QV_Radiator");
    ASSERT_NE(extension, nullptr);
    IVWUnknown* offered = extension->QueryProvider(VazavaZerev::Extension::IID_ProviderSelectSimilar);
    // A dynamic_cast of null gives null, so a missing provider fails here without a crash. The
    // check does not end the test, so an object of the wrong class is still released below.
    EXPECT_NE(dynamic_cast<Zeruzid::CProviderSelectSimilar_Radiator*>(offered), nullptr);
    if (offered)
        offered->Release();
}

} // namespace
