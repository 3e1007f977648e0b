// The array type as the host sees it: its definition, parameter table and choices, a new array's values, the
// extended properties it declares and its sink's answers, the providers it offers, the update support that
// regenerates an array whose profile group changed, and the tool that no entry registers.

#include "ArrayObjectExtFixture.h"
#include "host/ObjUpdateSupport.h"
#include "host/ProviderCursorHandles.h"
#include "host/ProviderSelectSimilar.h"
#include "host/ProviderSpecialGroups.h"
#include "host/ProviderTagLabel.h"
#include "standin/application/UpdateSupports.h"
#include "standin/tools/ProfileGroupEdit.h"
#include "standin/tools/SelectionEdits.h"
#include "support/ParametricExtension.h"
#include "support/SingleExtensionModule.h"
#include "support/ToolDefinitionExpectations.h"
#include "symbols/ArrayObjectDefTool.h"
#include "symbols/ArrayObject_EventSink.h"
#include "symbols/ArrayObject_ProviderCursorHandles.h"
#include "symbols/ArrayObject_ProviderSpecialGroups.h"
#include "symbols/CProviderSelectSimilar_ArrayObject.h"
#include "symbols/CProviderShapePane_ArrayObject.h"

namespace {

using namespace VazavaZerev::Extension;

// The array tool, which the module does not register, with an identifier of the tests so that a test module
// can register it.
class ArrExtTool : public Zeruzid::ArrayObjectDefTool {
public:
    using ArrayObjectDefTool::ArrayObjectDefTool;
    static const VWIID& _GetIID() {
        static constexpr VWIID iid = MakeVWIID("6E2B8D14-93A7-4C05-B1F8-2D4E7A90C3B6");
        return iid;
    }
};

class ArrayObjectExtTest : public ArrayObjectExtFixture {
protected:
    Zeruzid::ArrayObject_EventSink* Sink(MCObjectHandle object) {
        return SinkOf<Zeruzid::ArrayObject_EventSink>(app, ArrayObj::kUniversalName, object);
    }
    IVWUnknown* Provider(const VWIID& iid) { return ProviderOf(app, ArrayObj::kUniversalName, iid); }
};

TEST_F(ArrayObjectExtTest, APointObjectRegeneratedWhenMovedOrTurnedWithoutWallBehaviour) {
    ExpectPointType(app, ArrayObj::kUniversalName,
                    {.localizedName = "Array",
                     .resetOnMove = true,
                     .resetOnRotate = true,
                     .toolName = "qf_ArrayObject Tool"});
}

TEST_F(ArrayObjectExtTest, TheTableHoldsEveryRowInOrderWithItsStyleAndDefault) {
    ExpectEveryLabelAndChoiceText(ArrayObj::kUniversalName);
    const std::vector<FieldRow> expected = {
        {"Class", 18, ""},
        {"ReferenceLevel", 8, "-1"},
        {"Boundary", 8, "0"},
        {"Configuration", 8, "0"},
        {"ControlObjectElevation", 2, "1"},
        {"Length", 7, "1000"},
        {"Width", 7, "1000"},
        {"Height", 7, "1000"},
        {"IterationDistance_X", 7, "0"},
        {"IterationDistance_Y", 7, "0"},
        {"IterationDistance_Z", 7, "0"},
        {"Iterations_X", 1, "1"},
        {"Iterations_Y", 1, "1"},
        {"Iterations_Z", 1, "1"},
        {"__ResetObjectSettings", 2, "0"},
        {"__VerifyObjectTypes", 2, "0"},
        {"__Version", 14, "2023.04.01"},
    };
    EXPECT_EQ(FieldsOf(sdk.GetParametricFormat(ArrayObj::kUniversalName)), expected);
    const std::vector<std::string> innerOuter{"0", "1"};
    EXPECT_EQ(ChoiceValues(ArrayObj::kUniversalName, "Boundary"), innerOuter);
    EXPECT_EQ(ChoiceValues(ArrayObj::kUniversalName, "Configuration"), innerOuter);
    EXPECT_THAT(ChoiceValues(ArrayObj::kUniversalName, "ReferenceLevel"), ::testing::IsEmpty())
        << "the pane fills the reference levels";
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// By distribution inside the frame: one cell in the middle of a frame of 1000 each way, at the array's
// elevation.
TEST_F(ArrayObjectExtTest, ANewArrayDistributesOneCellInsideAFrameOf1000) {
    const MCObjectHandle array = sdk.CreateCustomObject(ArrayObj::kUniversalName, {}, 0);
    ASSERT_NE(array, nullptr);
    const std::pair<const char*, const char*> values[] = {
        {"Configuration", "0"}, {"Boundary", "0"},     {"Length", "1000"},
        {"Width", "1000"},      {"Height", "1000"},    {"Iterations_X", "1"},
        {"Iterations_Y", "1"},  {"Iterations_Z", "1"}, {"ReferenceLevel", "-1"},
    };
    for (const auto& [name, value] : values)
        EXPECT_EQ(Param(array, name), value) << name;
    EXPECT_TRUE(ArrayObj(array).GetControlObjectElevation());
    for (const char* distance : {"IterationDistance_X", "IterationDistance_Y", "IterationDistance_Z"})
        EXPECT_DOUBLE_EQ(Real(array, distance), 500) << distance;
}

// The host regenerates the array after the user's move, and its copy follows it.
TEST_F(ArrayObjectExtTest, ACopyFollowsItsArrayWhenTheUserMovesIt) {
    const MCObjectHandle array = PlaceArray();
    ASSERT_EQ(CopyPlaces(array), std::vector<WorldPt3>{(WorldPt3{500, 500, 500})});
    Standin::MoveObjects(app, {array}, {1000, -200, 0}, "Move");
    EXPECT_EQ(CopyPlaces(array), std::vector<WorldPt3>{(WorldPt3{1500, 300, 500})});
}

// Seven properties, then program variable 590 set to 3, then five more.
TEST_F(ArrayObjectExtTest, ExtendedPropertiesAreDeclaredInTheirOrderAroundTheProgramVariable) {
    sdk.SetProgramVariable(kProgramVariable_ExtendedProps, TVariableBlock(int16_t(7)));
    ASSERT_TRUE(app.ParametricTypes().EnsureType(ArrayObj::kUniversalName));
    const int32_t typeID = app.ParametricTypes().TypeID(ArrayObj::kUniversalName);
    const Standin::ExtendedPropertyRecord expected[] = {
        {typeID, 81, true, 2, 7},  {typeID, 30, false, 0, 7}, {typeID, 1, true, 1, 7},
        {typeID, 24, true, 0, 7},  {typeID, 8, false, 1, 7},  {typeID, 12, false, 1, 7},
        {typeID, 17, false, 0, 7}, {typeID, 18, false, 1, 3}, {typeID, 19, false, 0, 3},
        {typeID, 40, false, 0, 3}, {typeID, 45, false, 0, 3}, {typeID, 50, false, 1, 3},
    };
    const std::vector<Standin::ExtendedPropertyRecord> declared = app.ExtendedProps().RecordsOf(typeID);
    EXPECT_THAT(declared, ::testing::ElementsAreArray(expected));
}

// The sink answers -12 to the properties' declaration and 0 to every state, which changes nothing.
TEST_F(ArrayObjectExtTest, TheSinkAnswersThePropertiesWithMinusTwelveAndLeavesStatesAlone) {
    const MCObjectHandle array = PlaceArray();
    const std::vector<MCObjectHandle> copies = Copies(array);
    const int32_t regenerations = array->regenerations;
    Zeruzid::ArrayObject_EventSink* sink = Sink(array);
    ASSERT_NE(sink, nullptr);
    EXPECT_EQ(sink->OnInitXProperties(app.ParametricTypes().TypeID(ArrayObj::kUniversalName)), -12);
    for (const int32_t kind :
         {kObjectState_Created, kObjectState_Changed, kObjectState_Turned, kObjectState_ParameterChanged,
          kObjectState_ProfileGroupChanged, kObjectState_AddedToDrawing}) {
        ParametricObjectState state;
        state.type = kind;
        EXPECT_EQ(sink->OnAddState(state), 0) << kind;
    }
    sink->Release();
    EXPECT_EQ(array->regenerations, regenerations);
    EXPECT_EQ(Copies(array), copies);
}

// Each provider is made once, on the first request, and handed out again after; no tag-label data.
TEST_F(ArrayObjectExtTest, TheExtensionOffersItsFourProvidersOnceEachAndNoTagLabel) {
    ASSERT_TRUE(app.ParametricTypes().EnsureType(ArrayObj::kUniversalName));
    IVWUnknown* pane = Provider(IID_ProviderShapePane);
    IVWUnknown* handles = Provider(IID_ProviderCursorHandles);
    IVWUnknown* groups = Provider(IID_ProviderSpecialGroups);
    IVWUnknown* similar = Provider(IID_ProviderSelectSimilar);
    EXPECT_NE(dynamic_cast<Zeruzid::CProviderShapePane_ArrayObject*>(pane), nullptr);
    EXPECT_NE(dynamic_cast<Zeruzid::ArrayObject_ProviderCursorHandles*>(handles), nullptr);
    EXPECT_NE(dynamic_cast<Zeruzid::ArrayObject_ProviderSpecialGroups*>(groups), nullptr);
    EXPECT_NE(dynamic_cast<Zeruzid::CProviderSelectSimilar_ArrayObject*>(similar), nullptr);
    EXPECT_EQ(Provider(IID_ProviderShapePane), pane);
    EXPECT_EQ(Provider(IID_ProviderCursorHandles), handles);
    EXPECT_EQ(Provider(IID_ProviderSpecialGroups), groups);
    EXPECT_EQ(Provider(IID_ProviderSelectSimilar), similar);
    EXPECT_EQ(Provider(Zerazuzuro::Data::IID_ProviderTagLabel), nullptr);
}

// The user puts a second line into the group: the array is regenerated once and repeats both lines. The
// other states reach the update support too and regenerate nothing.
TEST_F(ArrayObjectExtTest, AChangedProfileGroupRegeneratesTheArrayOnceAndOtherStatesNothing) {
    const MCObjectHandle array = PlaceArray(kTwoByTwo);
    ASSERT_EQ(Copies(array).size(), 4u);
    for (const int16_t kind : {kObjectState_Created, kObjectState_Changed, kObjectState_Turned,
                               kObjectState_ParameterChanged, kObjectState_AddedToDrawing}) {
        const int32_t regenerations = array->regenerations;
        app.ObjectUpdates().SendState(array, kind);
        EXPECT_EQ(array->regenerations, regenerations) << kind;
    }
    HostObject* added = Doc().CreateObject(ObjectKinds::Line);
    added->points = {{0, 0, 0}, {0, 300, 0}};
    const int32_t regenerations = array->regenerations;
    ASSERT_EQ(Standin::EditProfileGroup(app, array, {added}, {}, "Add to the array"), std::nullopt);
    EXPECT_EQ(array->regenerations, regenerations + 1);
    EXPECT_EQ(Copies(array).size(), 8u);
}

// No entry registers the tool: the host does not offer it. A test module that registers it gets a point
// tool that places one array a click.
TEST_F(ArrayObjectExtTest, TheToolIsNotOfferedAndPlacesOneArrayAClickWhenRegistered) {
    EXPECT_EQ(app.FindExtensionTool("qf_ArrayObject Tool"), nullptr);
    app.Register(app.LoadLinked("ArrayTool", &SingleExtensionModuleMain<ArrExtTool, GROUPID_ExtensionTool>,
                                &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
    IExtensionTool* tool = app.FindExtensionTool("qf_ArrayObject Tool");
    ASSERT_NE(tool, nullptr);
    ExpectToolDefinition(tool->GetToolDefinition(), {.parametricName = ArrayObj::kUniversalName,
                                                     .icon = "Zeruzid/Images/Tools/Tool_ArrayObject.png",
                                                     .versionCreated = 20});
    EXPECT_EQ(tool->GetVersion(), 1);
    ASSERT_TRUE(app.ChooseTool("qf_ArrayObject Tool"));
    ASSERT_TRUE(app.ToolClick({1000, 500, 0}));
    app.ToolComplete();
    app.ReleaseTool();
    std::vector<MCObjectHandle> arrays;
    for (const MCObjectHandle object : LayerObjects())
        if (sdk.GetParametricName(object) == ArrayObj::kUniversalName)
            arrays.push_back(object);
    ASSERT_EQ(arrays.size(), 1u);
    EXPECT_EQ(arrays[0]->matrix.offset, (WorldPt3{1000, 500, 0}));
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

} // namespace
