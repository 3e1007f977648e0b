// The equipment event sinks: the extended properties each type declares, the settings a new plug-in style
// gets, the style events' answers, special edit ids, tool names and the first regeneration of a new object.

#include "EquipmentStyleMap.h"
#include "EquipmentTypesFixture.h"
#include "equipment/EquipmentObject_EventSinks.h"
#include "equipment/MEPAccessory_EventSink.h"
#include "host/ObjUpdateSupport.h"

#include <gmock/gmock.h>

namespace {

using Standin::Document;
using Standin::ExtendedPropertyRecord;
using ::testing::ElementsAre;

struct Property {
    int16_t id;
    bool oneByte;
    int32_t value;
};

// The properties of every equipment type, in the order they are declared.
const Property kEquipmentProperties[] = {
    {49, false, 1}, {54, false, 0}, {55, false, 0}, {1, true, 1},   {2, false, 0},  {3, true, 0},
    {4, false, 0},  {5, false, 0},  {6, false, 0},  {7, false, 1},  {8, false, 1},  {10, true, 0},
    {11, true, 8},  {12, false, 1}, {14, false, 0}, {15, false, 0}, {17, false, 1}, {18, false, 1},
    {19, false, 1}, {20, false, 1}, {21, false, 0}, {22, false, 0}, {23, false, 0}, {24, true, 3},
    {25, false, 1}, {26, false, 0}, {27, false, 0}, {28, false, 0}, {29, false, 0}, {30, false, 0},
    {31, false, 0}, {32, true, 2},  {35, false, 0}, {36, false, 0}, {38, false, 0}, {39, false, 0},
    {40, false, 1}, {41, false, 0}, {42, false, 0}, {44, false, 1}, {45, false, 0}, {50, false, 1},
    {53, false, 1}, {81, true, 2},
};

// What the accessories change and add after them.
const Property kAccessoryProperties[] = {{50, false, 0}, {47, false, 1}, {49, false, 1},
                                         {54, false, 0}, {55, false, 0}, {81, true, 2}};

using EquipmentSink = EquipmentTypesFixture;

const char* const kEquipmentTypes[] = {"QV_MechanicalEquipment", "QV_AirTerminal", "QV_PlumbingFixture",
                                       "QV_DuctAccessory", "QV_PipeAccessory"};

TEST_F(EquipmentSink, TypesDeclareTheProgramVariableThenTheirPropertiesInOrder) {
    const std::pair<const char*, bool> kTypes[] = {{"QV_MechanicalEquipment", false},
                                                   {"QV_AirTerminal", false},
                                                   {"QV_PlumbingFixture", false},
                                                   {"QV_DuctAccessory", true},
                                                   {"QV_PipeAccessory", true}};
    for (const auto& [universalName, accessory] : kTypes) {
        SCOPED_TRACE(universalName);
        ASSERT_TRUE(app.ParametricTypes().EnsureType(universalName));
        const int32_t typeID = app.ParametricTypes().TypeID(universalName);
        std::vector<ExtendedPropertyRecord> expected;
        for (const Property& p : kEquipmentProperties)
            expected.push_back({typeID, p.id, p.oneByte, p.value, int16_t(3)});
        if (accessory)
            for (const Property& p : kAccessoryProperties)
                expected.push_back({typeID, p.id, p.oneByte, p.value, int16_t(3)});
        const std::vector<ExtendedPropertyRecord> declared = app.ExtendedProps().RecordsOf(typeID);
        EXPECT_EQ(declared, expected);
    }
}

// A style the user makes from an object marks each parameter of the map the object has, and leaves the
// others at the host's default.
TEST_F(EquipmentSink, ANewStyleTakesTheEquipmentStyleMap) {
    for (const char* universalName : kEquipmentTypes) {
        SCOPED_TRACE(universalName);
        const MCObjectHandle object = sdk.CreateCustomObject(universalName, {0, 0, 0}, 0);
        HostObject* style = app.MakePluginStyle(object, TXString("Style of ") + universalName);
        ASSERT_NE(style, nullptr);
        const VWFC::VWObjects::VWParametricObj parametric(object);
        size_t marked = 0;
        for (const auto& [name, setting] : kExpectedEquipmentStyleMap) {
            const bool has = parametric.GetParamIndex(name.c_str()) >= 0;
            EXPECT_EQ(Document::StyleSettingOf(style, name.c_str()),
                      has ? std::optional<int16_t>(setting) : std::nullopt)
                << name;
            marked += has;
        }
        EXPECT_EQ(style->styleSettings.size(), marked) << "nothing outside the map";
    }
    // The air terminal has every parameter of the map.
    const MCObjectHandle terminal = sdk.CreateCustomObject("QV_AirTerminal", {0, 0, 0}, 0);
    for (const auto& [name, setting] : kExpectedEquipmentStyleMap)
        EXPECT_GE(VWFC::VWObjects::VWParametricObj(terminal).GetParamIndex(name.c_str()), 0) << name;
}

// What each sink answers the host when the user makes a style from an object, has another follow it, edits
// the style and double-clicks the object: the air terminal alone asks for edit id 5.
TEST_F(EquipmentSink, StyleAndEditEventsFromTheHostReachEverySink) {
    for (const char* universalName : kEquipmentTypes) {
        SCOPED_TRACE(universalName);
        const MCObjectHandle object = sdk.CreateCustomObject(universalName, {0, 0, 0}, 0);
        const MCObjectHandle other = sdk.CreateCustomObject(universalName, {1000, 0, 0}, 0);
        sdk.SetObjectName(object, TXString("Styled ") + universalName);
        sdk.SetObjectName(other, TXString("Following ") + universalName);
        app.Requests().objectEvents.clear();
        HostObject* style = app.MakePluginStyle(object, TXString("Style of ") + universalName);
        ASSERT_NE(style, nullptr);
        EXPECT_TRUE(app.ApplyPluginStyle(other, style));
        EXPECT_TRUE(app.EditPluginStyle(style));
        const int32_t editID = std::string(universalName) == "QV_AirTerminal" ? 5 : 0;
        EXPECT_EQ(app.EditObject(object), std::optional<int32_t>(editID));

        std::vector<std::string> events;
        for (const Standin::ObjectEventRecord& record : app.Requests().objectEvents)
            events.push_back(record.object + " " + record.event + " " + std::to_string(record.answer) + " " +
                             std::to_string(record.editID));
        const std::string styled = Document::Label(object), follower = Document::Label(other);
        const std::string own = Document::Label(Document::Members(style).at(0));
        EXPECT_THAT(events, ElementsAre(styled + " OnCreatePluginStyle 0 0",
                                        styled + " OnFinalizeCreatePluginStyle 8 0",
                                        follower + " OnUpdateStyledObject 8 0",
                                        follower + " OnFinalizeUpdateStyledObject 8 0",
                                        own + " OnEditPluginStyle -10 0",
                                        styled + " OnSpecialEditID 0 " + std::to_string(editID)));
    }
}

TEST_F(EquipmentSink, TheAirTerminalIsEditedThroughIdFiveAndAccessoriesKeepTheId) {
    const MCObjectHandle terminal = sdk.CreateCustomObject("QV_AirTerminal", {0, 0, 0}, 0);
    Send<Zeruzid::DuctAirTerminal_EventSink>("QV_AirTerminal", terminal, [](auto& sink) {
        int id = 0;
        EXPECT_EQ(sink.OnSpecialEditID(id), 0);
        EXPECT_EQ(id, 5);
    });
    for (const char* universalName : {"QV_DuctAccessory", "QV_PipeAccessory"}) {
        const MCObjectHandle accessory = sdk.CreateCustomObject(universalName, {0, 0, 0}, 0);
        Send<Zeruzid::MEPAccessory_EventSink>(universalName, accessory, [](auto& sink) {
            int id = 7;
            EXPECT_EQ(sink.OnSpecialEditID(id), 0);
            EXPECT_EQ(id, 7);
        });
    }
}

// Sinks of kind 0 name no tool and leave the object alone.
TEST_F(EquipmentSink, SinksWithoutKindDoNothing) {
    const MCObjectHandle object = sdk.CreateCustomObject("QV_PipeAccessory", {0, 0, 0}, 0);
    const int regenerations = object->regenerations;
    auto* fixture = new Zeruzid::MEPFixture_EventSink(nullptr);
    auto* accessory = new Zeruzid::MEPAccessory_EventSink(nullptr, 0);
    for (IParametricEventSink* sink : std::initializer_list<IParametricEventSink*>{fixture, accessory}) {
        sink->AddRef();
        sink->SetParametricHandle(object);
        sink->OnAddState({});
        EXPECT_EQ(sink->Recalculate(), 0);
        EXPECT_EQ(sink->OnGetToolName(), "");
        sink->Release();
    }
    EXPECT_EQ(object->regenerations, regenerations);
    EXPECT_EQ(Param(object, "__ReloadConnectors"), "0");
}

// The host tells the sink that the object placed with the tool was created right before it regenerates it:
// that first regeneration rebuilds it from its symbol and records that it did, so that later regenerations
// only recalculate. A creation state sent again (a copy's) reaches the sink with the object's next
// regeneration.
TEST_F(EquipmentSink, OnlyTheFirstRegenerationAfterCreationRebuilds) {
    for (const char* tool : {"qf_MechanicalEquipment TOOL", "qf_Air Terminal Tool", "qf_DuctAccessory TOOL",
                             "qf_PipeAccessory TOOL", "qf_PlumbingFixture TOOL"}) {
        SCOPED_TRACE(tool);
        const std::vector<MCObjectHandle> made = PlaceWithTool(tool, {100, 200, 0});
        ASSERT_EQ(made.size(), 1u);
        const MCObjectHandle object = made.front();
        const TXString universalName = sdk.GetParametricName(object);
        const auto lastState = [&] {
            int32_t state = -2;
            Send<Zeruzid::EquipmentState_EventSink>(universalName, object,
                                                    [&](auto& sink) { state = sink.GetLastStateType(); });
            return state;
        };
        EXPECT_EQ(lastState(), Zeruzid::kStateCreationHandled) << "rebuilt by the placement's regeneration";
        app.ObjectUpdates().SendState(object, VazavaZerev::Extension::kObjectState_Created);
        EXPECT_EQ(lastState(), Zeruzid::kStateCreationHandled) << "not before the object's regeneration";
        EXPECT_TRUE(object->creationUntold);
        sdk.ResetObject(object);
        EXPECT_FALSE(object->creationUntold);
        EXPECT_EQ(lastState(), Zeruzid::kStateCreationHandled);
        sdk.ResetObject(object);
        EXPECT_EQ(lastState(), Zeruzid::kStateCreationHandled);
        Set(object, {{"Name", "Moved on"}});
        EXPECT_NE(lastState(), Zeruzid::kStateCreated);
    }
}

TEST_F(EquipmentSink, ADragOverNothingKeepsTheReplyAndOrientsNothing) {
    const MCObjectHandle accessory = sdk.CreateCustomObject("QV_DuctAccessory", {0, 0, 0}, 0);
    Send<Zeruzid::MEPAccessory_EventSink>("QV_DuctAccessory", accessory, [](auto& sink) {
        EXPECT_EQ(sink.OnDrag({42}), 42);
        EXPECT_FALSE(sink.IsOriented());
    });
}

// A drag of an accessory as the user drags it: each drag message clears the tool highlighting; over
// anything but a routing placeholder nothing is highlighted, and the drop moves the accessory without a
// turn or a drag point.
TEST_F(EquipmentSink, AnAccessoryDraggedOverAnythingButAPlaceholderIsOnlyMoved) {
    for (const char* universalName : {"QV_DuctAccessory", "QV_PipeAccessory"}) {
        SCOPED_TRACE(universalName);
        const MCObjectHandle accessory = sdk.CreateCustomObject(universalName, {0, 0, 0}, 0);
        const MCObjectHandle duct = Create(MEP::kDucting, MEP::kSegment, {{400, 100, 0}, {600, 100, 0}});
        ASSERT_NE(duct, nullptr);
        ASSERT_TRUE(app.Drag().Run(accessory, {0, 0, 0}, {{500, 100, 0}, {1000, 0, 0}}));
        EXPECT_EQ(app.Drag().Messages(), 2u);
        EXPECT_THAT(app.Drag().Highlights().Events(), ElementsAre(nullptr, nullptr));
        EXPECT_TRUE(app.Drag().DragPoints().empty());
        TransformMatrix matrix;
        ASSERT_TRUE(sdk.GetEntityMatrix(accessory, matrix));
        EXPECT_EQ(matrix.offset, (WorldPt3{1000, 0, 0}));
        EXPECT_EQ(VWFC::Math::VWTransformMatrix(matrix).GetUVector(), (VWFC::Math::VWPoint3D{1, 0, 0}));
        sdk.DeleteObject(duct);
    }
}

} // namespace
