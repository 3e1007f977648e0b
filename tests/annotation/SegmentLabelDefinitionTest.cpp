// The segment label type as the host sees it: its definition and parameters, a new label's defaults, the
// extended properties it declares, its text size and host flag at regeneration, and a plug-in style made of
// a label.

#include "SegmentLabelFixture.h"
#include "annotation/MEPSegmentLabel_EventSink.h"
#include "support/FieldList.h"
#include "support/ParametricExtension.h"

#include <string>
#include <vector>

namespace {

// Exercises the registered segment label type from outside: some tests look the type up by its
// universal name and compare its tables, others create a label through the SDK and read back its
// variables, fields and drawn objects. The field table and the extended properties are compared
// position by position, so order matters there, while the style settings are looked up by name.
// The style test calls the type's sink directly, which works only once the sink has been given its
// object.
class SegmentLabelDefinitionTest : public SegmentLabelFixture {
protected:
    // The type's sink, holding the object; the caller releases it.
    Zeruzid::MEPSegmentLabel_EventSink* Sink(MCObjectHandle object) {
        IExtensionParametric* extension = app.ParametricTypes().Find(Label::kUniversalName);
        // The cast succeeds only for the module's own sink class, so a type registered under the
        // same name with another sink gives null here, and the caller's assertion stops the test.
        auto* sink = dynamic_cast<Zeruzid::MEPSegmentLabel_EventSink*>(extension->GetEventSink());
        EXPECT_NE(sink, nullptr) << "the module's own definition, not another";
        // The style calls made on the sink later take no object argument, so the object has to be
        // handed over before the sink is returned.
        if (sink)
            sink->SetParametricHandle(object);
        return sink;
    }

    double TextSize(MCObjectHandle object) {
        TVariableBlock value;
        double size = 0;
        // The block is read only after the variable was fetched. If either step fails, the size
        // stays 0, which equals none of the sizes the tests expect.
        EXPECT_TRUE(sdk.GetObjectVariable(object, 17, value) && value.GetReal(size));
        return size;
    }
};

TEST_F(SegmentLabelDefinitionTest, APointObjectRegeneratedOnMoveOnlyAndStampedByItsTool) {
    ExpectPointType(app, Label::kUniversalName,
                    {.localizedName = "MEP Segment Label",
                     .resetOnMove = true,
                     .version = 2,
                     .toolName = "qf_MEP Segment Label Tool"});
}

TEST_F(SegmentLabelDefinitionTest, TheTableHoldsEveryRowInOrderWithItsStyleAndDefault) {
    ExpectEveryLabelAndChoiceText(Label::kUniversalName);
    // Each row is the field's name, its style number and its default as text, also for numbers and
    // booleans. The vectors are compared whole, so an added, missing or moved row fails as well as
    // a changed default.
    const std::vector<FieldRow> expected = {
        {"UID", 1, "-1"},
        {"Class", 18, ""},
        {"DimensionString", 8, "0"},
        {"ShowLeader", 2, "true"},
        {"LabelSymbol", 14, "MEPLabel_Symbol_Outer"},
        {"LabelSymbolScale", 8, "0"},
        {"LabelSymbolScaleX", 3, "1"},
        {"LabelSymbolScaleY", 3, "1"},
        {"LabelSymbolScaleZ", 3, "1"},
        {"Prefix", 4, ""},
        {"Separator", 4, ""},
        {"Suffix", 4, ""},
        {"__OnID", 4, ""},
        {"__Version", 14, "2023.04.01"},
    };
    EXPECT_EQ(FieldsOf(sdk.GetParametricFormat(Label::kUniversalName)), expected);
    EXPECT_EQ(ChoiceValues(Label::kUniversalName, "DimensionString"), (std::vector<std::string>{"0", "1"}));
    // These are the stored values, not the texts shown to the user; a label's parameter holds one
    // of them, as in "1" for the second scale mode.
    EXPECT_EQ(ChoiceValues(Label::kUniversalName, "LabelSymbolScale"),
              (std::vector<std::string>{"0", "1", "2"}));
}

// Nominal size names with the settings' pieces, a leader, the default symbol unscaled.
TEST_F(SegmentLabelDefinitionTest, ANewLabelShowsItsTargetWithTheDefaults) {
    const MCObjectHandle duct = Target(MEP::kDucting, MEP::kSegment, kRectangularDuct400x200);
    // Created without LabelOf, so apart from the target's identifier every parameter keeps its
    // default. The point lies 300 beside the middle of the duct, which gives the leader a length.
    const MCObjectHandle label = sdk.CreateCustomObject(Label::kUniversalName, {500, 300, 0}, 0);
    ASSERT_NE(label, nullptr);
    Set(label, {{"__OnID", Utility::GetUID(duct).GetStdString()}});
    EXPECT_EQ(Field(label, "Size_Outer_Start"), "400x200");
    EXPECT_EQ(Drawn(label, ObjectKinds::Line).size(), 1u) << "the leader";
    const MCObjectHandle instance = Instance(label);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(sdk.GetSymbolDefinition(instance), sdk.GetNamedObject(Label::kDefaultSymbol));
    TVariableBlock scaleType;
    int16_t type = 0;
    ASSERT_TRUE(sdk.GetObjectVariable(instance, 101, scaleType));
    EXPECT_TRUE(scaleType.GetInt16(type));
    // The stored default "0" of LabelSymbolScale arrives at the instance as 1. The variable starts
    // at 0, so a failed read cannot look like the right answer.
    EXPECT_EQ(type, 1) << "not scaled";
}

// Declared as they are listed, without touching program variable 590.
TEST_F(SegmentLabelDefinitionTest, ExtendedPropertiesAreDeclaredInTheirOrder) {
    // The 7 is a marker: each expected record below ends with it, so a declaration that changed
    // the variable on its way would show in the records.
    sdk.SetProgramVariable(VazavaZerev::Extension::kProgramVariable_ExtendedProps,
                           TVariableBlock(int16_t(7)));
    ASSERT_TRUE(app.ParametricTypes().EnsureType(Label::kUniversalName));
    const int32_t typeID = app.ParametricTypes().TypeID(Label::kUniversalName);
    // Booleans as 0 and 1, the one-byte values marked.
    struct Declared {
        int16_t id;
        int32_t value;
        bool oneByte = false;
    };
    // The order is part of the expectation and is not sorted by number: 49, 54 and 55 come before
    // 2. An entry such as {10, 3, true} means property 10 with the value 3 passed as one byte.
    const Declared expected[] = {
        {49, 1},       {54, 0}, {55, 0}, {2, 0},        {3, 0, true},  {4, 0},  {5, 0},        {6, 0},
        {7, 1},        {8, 0},  {9, 0},  {10, 3, true}, {11, 8, true}, {14, 0}, {15, 0},       {17, 1},
        {18, 0},       {19, 0}, {20, 0}, {21, 0},       {22, 0},       {23, 0}, {24, 3, true}, {25, 1},
        {26, 0},       {27, 0}, {28, 0}, {29, 0},       {30, 0},       {31, 0}, {32, 0, true}, {35, 0},
        {36, 0},       {38, 0}, {39, 0}, {40, 1},       {41, 0},       {42, 0}, {44, 1},       {45, 0},
        {46, 1, true}, {47, 0}, {53, 1}, {81, 2, true},
    };
    const std::vector<Standin::ExtendedPropertyRecord> declared = app.ExtendedProps().RecordsOf(typeID);
    // Has to stop the test when the counts differ, because the loop runs over the declared records
    // and would index past the end of the expected ones.
    ASSERT_EQ(declared.size(), std::size(expected));
    for (size_t i = 0; i < declared.size(); ++i) {
        SCOPED_TRACE(expected[i].id);
        EXPECT_EQ(declared[i], (Standin::ExtendedPropertyRecord{typeID, expected[i].id, expected[i].oneByte,
                                                                expected[i].value, int16_t(7)}));
    }
}

TEST_F(SegmentLabelDefinitionTest, RegenerationRaisesATextSizeBelow3Point5To30) {
    // The limit itself is kept: 3.49 becomes 30 while 3.5 stays 3.5. A size that is too small is
    // replaced by 30, not lifted to the limit.
    const std::pair<double, double> cases[] = {{2, 30}, {3.49, 30}, {3.5, 3.5}, {12, 12}};
    for (const auto& [size, expected] : cases) {
        const MCObjectHandle label = sdk.CreateCustomObject(Label::kUniversalName, {}, 0);
        ASSERT_TRUE(sdk.SetObjectVariable(label, 17, TVariableBlock(size)));
        sdk.ResetObject(label);
        EXPECT_EQ(TextSize(label), expected) << size;
    }
}

TEST_F(SegmentLabelDefinitionTest, RegenerationTurnsTheLabelsHostFlagOff) {
    const MCObjectHandle label = LabelOf(Target(MEP::kDucting, MEP::kSegment, kRectangularDuct400x200));
    TVariableBlock flag;
    // Starts as true, so that a read that leaves it untouched fails the check below.
    bool on = true;
    ASSERT_TRUE(sdk.GetObjectVariable(label, 1160, flag));
    EXPECT_TRUE(flag.GetBoolean(on));
    EXPECT_FALSE(on);
    EXPECT_EQ(Field(label, "Size_Outer_Start"), "400x200") << "drawn through the wrapper";
}

TEST_F(SegmentLabelDefinitionTest, AStyleSetsTheElevenLabelPartsAndLeavesTheIdentifiersToEachLabel) {
    const MCObjectHandle label = sdk.CreateCustomObject(Label::kUniversalName, {}, 0);
    HostObject* style = Doc().CreatePluginStyle(label, "Duct sizes");
    ASSERT_NE(style, nullptr);
    ASSERT_TRUE(Doc().SetPluginStyle(label, style));
    Zeruzid::MEPSegmentLabel_EventSink* sink = Sink(label);
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->OnFinalizeCreatePluginStyle(), 8);
    // All fourteen parameters of the type appear: the eleven that a style sets carry 1, the three
    // that stay with each label carry 2.
    const std::pair<const char*, int16_t> settings[] = {
        {"Class", 1},
        {"DimensionString", 1},
        {"ShowLeader", 1},
        {"LabelSymbol", 1},
        {"LabelSymbolScale", 1},
        {"LabelSymbolScaleX", 1},
        {"LabelSymbolScaleY", 1},
        {"LabelSymbolScaleZ", 1},
        {"Prefix", 1},
        {"Separator", 1},
        {"Suffix", 1},
        {"UID", 2},
        {"__OnID", 2},
        {"__Version", 2},
    };
    // Comparing with an optional makes a parameter without any setting fail, instead of passing
    // for some default number.
    for (const auto& [name, setting] : settings)
        EXPECT_EQ(Standin::Document::StyleSettingOf(style, name), std::optional<int16_t>(setting)) << name;
    EXPECT_EQ(sink->OnCreatePluginStyle(), 0);
    EXPECT_EQ(sink->OnEditPluginStyle(), -10);
    EXPECT_EQ(sink->OnUpdateStyledObject(), 8);
    EXPECT_EQ(sink->OnFinalizeUpdateStyledObject(), 8);
    // Gives back the reference taken in Sink, after the last call on it.
    sink->Release();
}

} // namespace
