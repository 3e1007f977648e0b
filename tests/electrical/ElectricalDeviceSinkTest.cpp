// The event sink every electrical device and panel type shares, and their select-similar provider: the
// extended properties a type declares, a sink of a kind without objects, the plug-in style events with the
// operating areas a style hands on, and the parameters select-similar compares.

#include "definitions/OperatingArea.h"
#include "electrical/CProviderSelectSimilar_Device.h"
#include "electrical/ElectricalDevice_EventSink.h"
#include "equipment/EquipmentTypesFixture.h"

namespace device_sink_test {

using namespace MEP::Electrical;
using Standin::Document;
using VWFC::Definitions::OperatingArea;
using VWFC::Definitions::sOperatingArea;

// A sink of a kind no object type carries.
class KindSink : public ElectricalDevice_EventSink {
public:
    explicit KindSink(eDeviceType kind) : ElectricalDevice_EventSink(nullptr) { fDeviceType = kind; }
};

class ElectricalDeviceSink : public EquipmentTypesFixture {
protected:
    // Every device and panel type declares these, in this order; they differ from the equipment's in 3, 4, 7
    // and in declaring 9 where the equipment declares 50.
    static inline const std::vector<DeclaredProperty> kDeviceProperties{
        {49, false, 1}, {54, false, 0}, {55, false, 0}, {1, true, 1},   {2, false, 0},  {3, true, 1},
        {4, false, 1},  {5, false, 0},  {6, false, 0},  {7, false, 0},  {8, false, 1},  {10, true, 0},
        {11, true, 8},  {12, false, 1}, {14, false, 0}, {15, false, 0}, {17, false, 1}, {18, false, 1},
        {19, false, 1}, {20, false, 1}, {21, false, 0}, {22, false, 0}, {23, false, 0}, {24, true, 3},
        {25, false, 1}, {26, false, 0}, {27, false, 0}, {28, false, 0}, {29, false, 0}, {30, false, 0},
        {31, false, 0}, {32, true, 2},  {35, false, 0}, {36, false, 0}, {38, false, 0}, {39, false, 0},
        {40, false, 1}, {41, false, 0}, {42, false, 0}, {44, false, 1}, {45, false, 0}, {9, false, 1},
        {53, false, 1}, {81, true, 2},
    };

    static std::vector<sOperatingArea> Areas(MCObjectHandle object) {
        std::vector<sOperatingArea> areas;
        OperatingArea::Get(object, areas);
        return areas;
    }
};

TEST_F(ElectricalDeviceSink, TypesDeclareTheProgramVariableThenTheirPropertiesInOrder) {
    for (const char* universalName :
         {"QV_ElectricalDevice", "QV_DataDevice", "QV_BranchPanel", "QV_DataSwitch"}) {
        SCOPED_TRACE(universalName);
        ExpectDeclaredProperties(universalName, kDeviceProperties);
    }
    const MCObjectHandle device = sdk.CreateCustomObject("QV_DataDevice", {0, 0, 0}, 0);
    Send<ElectricalDevice_EventSink>("QV_DataDevice", device,
                                     [](auto& sink) { EXPECT_EQ(sink.OnInitXProperties(99), -12); });
}

// No object of the circuit-breaker kind is placed: a sink of that kind, or of a kind outside the list,
// regenerates nothing, even on an object whose size would give it a box.
TEST_F(ElectricalDeviceSink, ASinkOfAKindWithoutObjectsDrawsNothing) {
    const MCObjectHandle device = sdk.CreateCustomObject("QV_ElectricalDevice", {0, 0, 0}, 0);
    Set(device, {{"Length", "600"}, {"Width", "400"}, {"Height", "200"}}, false);
    const size_t members = Document::Members(device).size();
    for (eDeviceType kind : {kCircuitBreaker, kDeviceNone, eDeviceType(18), eDeviceType(-1)}) {
        SCOPED_TRACE(kind);
        auto* sink = new KindSink(kind);
        sink->AddRef();
        sink->SetParametricHandle(device);
        EXPECT_EQ(sink->Recalculate(), 0);
        sink->Release();
        EXPECT_EQ(Document::Members(device).size(), members);
    }
    Send<ElectricalDevice_EventSink>("QV_ElectricalDevice", device, [](auto& sink) { sink.Recalculate(); });
    EXPECT_GT(Document::Members(device).size(), members) << "the generic device's own sink draws its box";
}

// What the sink answers the host's style and edit events; a device following a style takes the operating
// areas of the style's device while the style governs "__ManageOperatingAreas", and keeps its own otherwise.
TEST_F(ElectricalDeviceSink, AStyleHandsOnItsOperatingAreasOnlyWhenItGovernsThem) {
    const std::vector<sOperatingArea> kReach{{"Reach", sOperatingArea::kCircle, 1500, 0, 0, true, ""}};
    const std::vector<sOperatingArea> kOwn{{"Own", sOperatingArea::kSector, 900, 90, 180, true, ""}};
    const MCObjectHandle lamp = sdk.CreateCustomObject("QV_LightingFixture", {0, 0, 0}, 0);
    OperatingArea::Save(lamp, kReach);
    app.Requests().objectEvents.clear();
    HostObject* style = app.MakePluginStyle(lamp, "Lamps");
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(Document::StyleSettingOf(style, "__ManageOperatingAreas"), std::optional<int16_t>(1));

    const MCObjectHandle governed = sdk.CreateCustomObject("QV_LightingFixture", {1000, 0, 0}, 0);
    OperatingArea::Save(governed, kOwn);
    EXPECT_TRUE(app.ApplyPluginStyle(governed, style));
    EXPECT_EQ(Areas(governed), kReach);

    Document::SetStyleSetting(style, "__ManageOperatingAreas", 0);
    const MCObjectHandle free = sdk.CreateCustomObject("QV_LightingFixture", {2000, 0, 0}, 0);
    OperatingArea::Save(free, kOwn);
    EXPECT_TRUE(app.ApplyPluginStyle(free, style));
    EXPECT_EQ(Areas(free), kOwn);

    EXPECT_TRUE(app.EditPluginStyle(style));
    std::vector<std::string> answers;
    for (const Standin::ObjectEventRecord& record : app.Requests().objectEvents)
        answers.push_back(record.event + " " + std::to_string(record.answer));
    EXPECT_THAT(answers, ::testing::ElementsAre("OnCreatePluginStyle 0", "OnFinalizeCreatePluginStyle 8",
                                                "OnUpdateStyledObject 8", "OnFinalizeUpdateStyledObject 8",
                                                "OnUpdateStyledObject 8", "OnFinalizeUpdateStyledObject 8",
                                                "OnEditPluginStyle -10"));
    Send<ElectricalDevice_EventSink>("QV_LightingFixture", lamp, [](auto& sink) {
        int editID = 7;
        EXPECT_EQ(sink.OnSpecialEditID(editID), 0);
        EXPECT_EQ(editID, 7);
        EXPECT_EQ(sink.OnAddState({}), 0);
    });
}

// Panels and data switches have no name to compare; kinds outside the list compare nothing.
TEST_F(ElectricalDeviceSink, SelectSimilarComparesTypeAndNameByKind) {
    const TXStringArray kSubType{"Type", "CustomType"};
    const TXStringArray kWithName{"Type", "CustomType", "Name"};
    struct Case {
        int32_t kind;
        TXStringArray subType;
        TXStringArray record;
    };
    const Case kCases[] = {
        {-1, {}, {}},
        {0, kSubType, kWithName},
        {1, kSubType, kWithName},
        {2, kSubType, kWithName},
        {3, kSubType, kWithName},
        {4, kSubType, kWithName},
        {11, kSubType, kWithName},
        {12, kSubType, kSubType},
        {13, kSubType, kSubType},
        {14, kSubType, kSubType},
        {15, kSubType, kWithName},
        {16, kSubType, kSubType},
        {17, kSubType, kWithName},
        {18, {}, {}},
    };
    for (const Case& c : kCases) {
        auto* provider = new Zeruzid::CProviderSelectSimilar_Device(eDeviceType(c.kind));
        provider->AddRef();
        EXPECT_EQ(provider->GetSubTypeParameters(), c.subType) << c.kind;
        EXPECT_EQ(provider->GetRecordParameters(), c.record) << c.kind;
        provider->Release();
    }
}

} // namespace device_sink_test
