// The guideline type as the host sees it: its definition, parameter table and choices, the extended
// properties it declares, the settings of a plug-in style made of a guideline, the one provider it offers,
// and its tool.

#include "components/ComponentFixture.h"
#include "frame/ParameterRowsPane.h"
#include "host/ProviderSelectSimilar.h"
#include "host/ProviderShapePane.h"
#include "support/FieldList.h"
#include "support/ParametricExtension.h"
#include "support/TextList.h"
#include "support/ToolDefinitionExpectations.h"
#include "symbols/CProviderSelectSimilar_Guideline.h"
#include "symbols/Guideline_EventSink.h"
#include "symbols/VWGuidelineObj.h"

#include <optional>

namespace {

using VWFC::VWObjects::VWGuidelineObj;
using namespace VazavaZerev::Extension;

// Looks at the guideline type from outside: each test reaches it through the host by its universal
// name, or by the tool's name, and compares what comes back with literal values. A deliberate
// change to a parameter, default, extended property or style setting therefore has to be made here
// too. The two helpers bind that name to the fixture's lookups of event sinks and providers. Where
// a test needs the type's ID or its providers it calls EnsureType first; the style and tool tests
// work on a guideline object they have had placed or created.
class GuidelineTypeTest : public ComponentFixture {
protected:
    // The caller has to release the sink it gets, as the style test does after its last call.
    Zeruzid::Guideline_EventSink* Sink(MCObjectHandle object) {
        return SinkOf<Zeruzid::Guideline_EventSink>(app, VWGuidelineObj::kUniversalName, object);
    }
    IVWUnknown* Provider(const VWIID& iid) { return ProviderOf(app, VWGuidelineObj::kUniversalName, iid); }
};

// The cross is drawn in the object's own coordinates: moving or turning it needs no regeneration.
TEST_F(GuidelineTypeTest, APointObjectLeftAloneWhenMovedOrTurned) {
    ExpectPointType(app, VWGuidelineObj::kUniversalName,
                    {.localizedName = "Guideline", .toolName = "qf_Guideline Tool"});
}

TEST_F(GuidelineTypeTest, TheTableHoldsEveryRowInOrderWithItsStyleAndDefault) {
    ExpectEveryLabelAndChoiceText(VWGuidelineObj::kUniversalName);
    // Each row is name, field style and default, compared as a whole vector, so a row added,
    // dropped or moved fails as well. In the Class default the escape \x02 ends only because '@'
    // is no hex digit; a digit or a letter from A to F right after it would become part of the
    // escape.
    const std::vector<FieldRow> expected = {
        {"Class", 18, "\x02@SFB,8"},
        {"Axis", 9, "0"},
        {"AxisLength", 7, "0"},
        {"XClass", 18, "0"},
        {"YClass", 18, "0"},
        {"ZClass", 18, "0"},
        {"__Version", 14, "2023.04.01"},
    };
    EXPECT_EQ(FieldsOf(sdk.GetParametricFormat(VWGuidelineObj::kUniversalName)), expected);
    EXPECT_EQ(ChoiceValues(VWGuidelineObj::kUniversalName, "Axis"),
              (std::vector<std::string>{"0", "1", "2", "3", "4"}));
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// Declared in their order with program variable 590 left as the host had it.
TEST_F(GuidelineTypeTest, ExtendedPropertiesAreDeclaredInTheirOrder) {
    // Has to come before EnsureType, since the properties are declared there. The 7 turns up again
    // as the last member of each expected record, which shows that the declaration did not change
    // the variable.
    sdk.SetProgramVariable(kProgramVariable_ExtendedProps, TVariableBlock(int16_t(7)));
    ASSERT_TRUE(app.ParametricTypes().EnsureType(VWGuidelineObj::kUniversalName));
    const int32_t typeID = app.ParametricTypes().TypeID(VWGuidelineObj::kUniversalName);
    const Standin::ExtendedPropertyRecord expected[] = {
        {typeID, 49, false, 1, 7}, {typeID, 54, false, 0, 7}, {typeID, 55, false, 0, 7},
        {typeID, 45, false, 0, 7}, {typeID, 81, true, 2, 7},
    };
    // Matches order and count, so an additional property fails the test too.
    EXPECT_THAT(app.ExtendedProps().RecordsOf(typeID), ::testing::ElementsAreArray(expected));
}

// A style fixes every value of a guideline but its version; the other style events answer the defaults.
TEST_F(GuidelineTypeTest, ANewStyleSetsEveryParameterButTheVersion) {
    const MCObjectHandle object = sdk.CreateCustomObject(VWGuidelineObj::kUniversalName, {}, 0);
    ASSERT_NE(object, nullptr);
    HostObject* style = Doc().CreatePluginStyle(object, "Grid");
    ASSERT_NE(style, nullptr);
    Zeruzid::Guideline_EventSink* sink = Sink(object);
    ASSERT_NE(sink, nullptr);
    // The settings read below are those in place after this call, so it has to stay ahead of the
    // loop.
    EXPECT_EQ(sink->OnFinalizeCreatePluginStyle(), 8);
    const std::pair<const char*, int16_t> settings[] = {
        {"Class", 1},  {"Axis", 1},   {"AxisLength", 1}, {"XClass", 1},
        {"YClass", 1}, {"ZClass", 1}, {"__Version", 2},
    };
    // StyleSettingOf gives an optional: a parameter without any setting compares unequal and fails
    // under its own name.
    for (const auto& [name, setting] : settings)
        EXPECT_EQ(Standin::Document::StyleSettingOf(style, name), std::optional<int16_t>(setting)) << name;
    EXPECT_EQ(sink->OnCreatePluginStyle(), 0);
    EXPECT_EQ(sink->OnEditPluginStyle(), -10);
    EXPECT_EQ(sink->OnUpdateStyledObject(), 8);
    EXPECT_EQ(sink->OnFinalizeUpdateStyledObject(), 8);
    sink->Release();
}

TEST_F(GuidelineTypeTest, SelectSimilarComparesTheLengthAndTheAxisClassesAndThePaneShowsTheParameters) {
    ASSERT_TRUE(app.ParametricTypes().EnsureType(VWGuidelineObj::kUniversalName));
    IVWUnknown* similar = Provider(IID_ProviderSelectSimilar);
    // A cast of null gives null, so this fails both for a missing provider and for one of another
    // class.
    ASSERT_NE(dynamic_cast<Zeruzid::CProviderSelectSimilar_Guideline*>(similar), nullptr);
    EXPECT_EQ(Provider(IID_ProviderSelectSimilar), similar) << "made once";
    EXPECT_NE(dynamic_cast<VWFC::PluginSupport::ParameterRowsPane*>(Provider(IID_ProviderShapePane)),
              nullptr);

    // Built directly, without the host, to read its lists. Of the seven parameters, Class, Axis
    // and __Version are not compared.
    Zeruzid::CProviderSelectSimilar_Guideline provider;
    EXPECT_THAT(Texts(provider.GetSubTypeParameters()), ::testing::IsEmpty());
    EXPECT_THAT(Texts(provider.GetRecordParameters()),
                ::testing::ElementsAre("AxisLength", "XClass", "YClass", "ZClass"));
}

TEST_F(GuidelineTypeTest, TheToolDescribesItselfAndPlacesOneGuidelineAClick) {
    IExtensionTool* tool = app.FindExtensionTool("qf_Guideline Tool");
    ASSERT_NE(tool, nullptr);
    ExpectToolDefinition(tool->GetToolDefinition(), {.parametricName = VWGuidelineObj::kUniversalName,
                                                     .icon = "Zeruzid/Images/Tools/Tool_GuideLine.png",
                                                     .versionCreated = 20,
                                                     .cursor = ""});
    EXPECT_EQ(tool->GetVersion(), 1);
    ASSERT_TRUE(app.ChooseTool("qf_Guideline Tool"));
    ASSERT_TRUE(app.ToolClick({2500, 1500, 0}));
    app.ToolComplete();
    app.ReleaseTool();
    std::vector<MCObjectHandle> placed;
    for (const MCObjectHandle object : LayerObjects())
        if (VWFC::VWObjects::VWParametricObj::IsParametricObject(object, VWGuidelineObj::kUniversalName))
            placed.push_back(object);
    // Stops the test unless exactly one was placed, because placed[0] is read next.
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->matrix.offset, (WorldPt3{2500, 1500, 0}));
    // The parameter table's default is "0", so "1000" can't be the untouched default.
    EXPECT_EQ(Param(placed[0], "AxisLength"), "1000") << "drawn when placed";
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

} // namespace
