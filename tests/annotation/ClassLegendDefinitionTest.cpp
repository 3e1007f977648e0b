// The class legend type as the host sees it: its definition, parameter table and choices, the extended
// properties it declares, its host flag at regeneration, the plug-in styles made of a legend and the class
// list a styled legend takes from its style.

#include "ClassLegendFixture.h"
#include "annotation/ClassLegend_EventSink.h"
#include "support/FieldList.h"
#include "support/ParametricExtension.h"

#include <optional>

namespace {

// Compares what the class legend type registers with tables written out here, then drives its
// event sink through the calls the host makes for plug-in styles. Sink finds the registered
// extension and points its sink at one legend; StyleOf builds on it to make a style with a chosen
// setting for the class list. A style must be created and finalised before its settings can be
// checked or changed, and each sink taken is released once its calls are done.
class ClassLegendDefinitionTest : public ClassLegendFixture {
protected:
    // The type's sink, holding the object; the caller releases it.
    Zeruzid::ClassLegend_EventSink* Sink(MCObjectHandle object) {
        IExtensionParametric* extension = app.ParametricTypes().Find(Legend::kUniversalName);
        // The cast fails for a sink of any other class, which tells whether the name leads to the
        // definition under test.
        auto* sink = dynamic_cast<Zeruzid::ClassLegend_EventSink*>(extension->GetEventSink());
        EXPECT_NE(sink, nullptr) << "the module's own definition, not another";
        if (sink)
            sink->SetParametricHandle(object);
        return sink;
    }

    // A style made of a legend showing the classes, with "__ManageClasses" given the setting.
    HostObject* StyleOf(MCObjectHandle legend, const char* name, int16_t manageClasses) {
        HostObject* style = Doc().CreatePluginStyle(legend, name);
        EXPECT_NE(style, nullptr);
        Zeruzid::ClassLegend_EventSink* sink = Sink(legend);
        // Finalising gives "__ManageClasses" the setting 1, so the caller's setting has to be
        // written afterwards; in the other order a 2 would be lost.
        EXPECT_EQ(sink->OnFinalizeCreatePluginStyle(), 0);
        sink->Release();
        EXPECT_TRUE(sdk.SetPluginStyleSetting(legend, "__ManageClasses", manageClasses));
        return style;
    }
};

TEST_F(ClassLegendDefinitionTest, APointObjectNeverRegeneratedForMovingAndPlacedByItsTool) {
    ExpectPointType(app, Legend::kUniversalName,
                    {.localizedName = "Class Legend", .toolName = "qf_ClassLegend Tool"});
}

TEST_F(ClassLegendDefinitionTest, TheTableHoldsEveryRowInOrderWithItsStyleAndDefault) {
    ExpectEveryLabelAndChoiceText(Legend::kUniversalName);
    // Each row is the field's name, its style number and its default as text. The defaults agree
    // with one another: control points at x -50 and -250 and y -200 give the margin 50, the bar
    // length 200 and the row height 200.
    const std::vector<FieldRow> expected = {
        {"Class", 18, ""},
        {"Name", 4, ""},
        {"BarLength", 7, "200"},
        {"BarHeight", 7, "50"},
        {"RowHeight", 7, "200"},
        {"Margin", 7, "50"},
        {"ShowFrame", 2, "true"},
        {"UseDescription", 2, "false"},
        {"Filter", 4, "Filter1;Filter2"},
        {"TextPosition", 8, "0"},
        {"CONTROLPOINT01X", 10, "-50"},
        {"CONTROLPOINT01Y", 11, "-200"},
        {"CONTROLPOINT02X", 10, "-250"},
        {"CONTROLPOINT02Y", 11, "-200"},
        {"__ManageClasses", 2, "1"},
        {"__Version", 14, "2023.04.01"},
    };
    // Whole vectors are compared, so a row that is missing, added or moved fails as well as a
    // changed default.
    EXPECT_EQ(FieldsOf(sdk.GetParametricFormat(Legend::kUniversalName)), expected);
    EXPECT_EQ(ChoiceValues(Legend::kUniversalName, "TextPosition"), (std::vector<std::string>{"0", "1"}));
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// Declared as they are listed, without touching program variable 590.
TEST_F(ClassLegendDefinitionTest, ExtendedPropertiesAreDeclaredInTheirOrder) {
    // Set before the type is made: the 7 comes back as the last number of each expected record, so
    // a declaration that changed the variable on its way would show there.
    sdk.SetProgramVariable(VazavaZerev::Extension::kProgramVariable_ExtendedProps,
                           TVariableBlock(int16_t(7)));
    ASSERT_TRUE(app.ParametricTypes().EnsureType(Legend::kUniversalName));
    const int32_t typeID = app.ParametricTypes().TypeID(Legend::kUniversalName);
    const Standin::ExtendedPropertyRecord expected[] = {
        {typeID, 81, true, 2, 7},  {typeID, 49, false, 1, 7}, {typeID, 53, false, 1, 7},
        {typeID, 54, false, 0, 7}, {typeID, 55, false, 0, 7}, {typeID, 45, false, 0, 7},
    };
    // Only the records of this type are taken, and ElementsAreArray compares them in order.
    const std::vector<Standin::ExtendedPropertyRecord> declared = app.ExtendedProps().RecordsOf(typeID);
    EXPECT_THAT(declared, ::testing::ElementsAreArray(expected));
}

TEST_F(ClassLegendDefinitionTest, RegenerationTurnsTheLegendsHostFlagOn) {
    const MCObjectHandle legend = PlaceLegend();
    TVariableBlock flag;
    // Starts false, so that a block without a readable boolean cannot pass for a flag that is on.
    bool on = false;
    ASSERT_TRUE(sdk.GetObjectVariable(legend, 800, flag));
    EXPECT_TRUE(flag.GetBoolean(on));
    EXPECT_TRUE(on);
}

TEST_F(ClassLegendDefinitionTest, AStyleSetsTheLayoutAndClassesAndLeavesThePointsToEachLegend) {
    const MCObjectHandle legend = PlaceLegend();
    HostObject* style = Doc().CreatePluginStyle(legend, "Legend style");
    ASSERT_NE(style, nullptr);
    Zeruzid::ClassLegend_EventSink* sink = Sink(legend);
    ASSERT_NE(sink, nullptr);
    // The settings checked below are written by this call, so it has to come before them.
    EXPECT_EQ(sink->OnFinalizeCreatePluginStyle(), 0);
    // A setting of 1 leaves the value to the style, 2 to each legend. With "Name", checked
    // separately below, these are all sixteen fields of the parameter table.
    const std::pair<const char*, int16_t> settings[] = {
        {"Class", 1},           {"BarLength", 1},       {"BarHeight", 1},       {"RowHeight", 1},
        {"Margin", 1},          {"ShowFrame", 1},       {"UseDescription", 1},  {"Filter", 1},
        {"TextPosition", 1},    {"__ManageClasses", 1}, {"CONTROLPOINT01X", 2}, {"CONTROLPOINT01Y", 2},
        {"CONTROLPOINT02X", 2}, {"CONTROLPOINT02Y", 2}, {"__Version", 2},
    };
    // Comparing with an optional keeps a field without a setting apart from one whose setting has
    // another value.
    for (const auto& [name, setting] : settings)
        EXPECT_EQ(Standin::Document::StyleSettingOf(style, name), std::optional<int16_t>(setting)) << name;
    EXPECT_EQ(Standin::Document::StyleSettingOf(style, "Name"), std::nullopt) << "each legend names itself";
    EXPECT_EQ(sink->OnCreatePluginStyle(), 0);
    // The three answers differ by event: 0 after creating a style, -10 for editing one, 8 after
    // updating a styled object.
    EXPECT_EQ(sink->OnEditPluginStyle(), -10);
    EXPECT_EQ(sink->OnFinalizeUpdateStyledObject(), 8);
    sink->Release();
}

// The legend inside the style's definition holds the style's list.
TEST_F(ClassLegendDefinitionTest, AStyledLegendTakesTheStylesClassesOnlyWhenTheStyleSetsThem) {
    const InternalIndex ducts = AddClass("M-Supply air");
    const InternalIndex pipes = AddClass("H-Heating flow");
    // The style's list has pipes before ducts although ducts was added first, so the expected list
    // also shows that the order is taken over unsorted.
    const struct {
        const char* name;
        int16_t manageClasses;
        ClassList expected;
    } cases[] = {{"set by the style", 1, {pipes, ducts}}, {"set per legend", 2, {ducts}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ClassList own{ducts};
        // A new legend and a new style for each case, the style named after the case, so that the
        // first result cannot affect the second.
        const MCObjectHandle legend = PlaceLegend({}, &own);
        HostObject* style = StyleOf(legend, c.name, c.manageClasses);
        // Changes the style's own legend only after the style was made from the placed one; from
        // here on the two lists differ, and the result tells which was used.
        InEvent([&] { Legend(Standin::Document::Members(style).front()).SetClasses({pipes, ducts}); });
        Zeruzid::ClassLegend_EventSink* sink = Sink(legend);
        // The update may change the legend's stored list, so it runs inside an undo event.
        Doc().OpenUndoEvent();
        EXPECT_EQ(sink->OnUpdateStyledObject(), 8);
        Doc().EndUndoEvent();
        sink->Release();
        EXPECT_EQ(StoredClasses(legend), c.expected);
    }
}

TEST_F(ClassLegendDefinitionTest, AStyleWhoseFirstMemberIsNoLegendGivesNoClasses) {
    const InternalIndex ducts = AddClass("M-Supply air");
    const ClassList own{ducts};
    const MCObjectHandle legend = PlaceLegend({}, &own);
    // With the setting 1 the legend would take its classes from the style, as in the test above.
    HostObject* style = StyleOf(legend, "Legend style", 1);
    HostObject* line = Doc().CreateObject(ObjectKinds::Line, style);
    // The line moves in front of the style's legend, so the first member is no longer the object
    // that holds a class list.
    ASSERT_TRUE(sdk.InsertObjectBefore(line, Standin::Document::Members(style).front()));
    Zeruzid::ClassLegend_EventSink* sink = Sink(legend);
    // The answer is the same 8 as for an update that finds a list.
    EXPECT_EQ(sink->OnUpdateStyledObject(), 8);
    sink->Release();
    EXPECT_EQ(StoredClasses(legend), own);
}

} // namespace
