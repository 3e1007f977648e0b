// The polygon routing tool sink as the host drives it. No tool of the module makes it, so a test module
// registers a path object type whose default record holds what the sink reads, and a tool on the sink that
// makes objects of that type.

#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPMaterialSupport.h"
#include "frame/ExtensionRegistration.h"
#include "host/HostIdentifiers.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWExtensionParametric.h"
#include "host/VWExtensionTool.h"
#include "host/VWPolygon3DObj.h"
#include "host/VWRecordFormatObj.h"
#include "placeholders/VWToolDefault3DPolygon_EventSink.h"
#include "standin/dialogs/DefaultParameterDialog.h"
#include "standin/dialogs/DialogUser.h"
#include "standin/document/Placement.h"
#include "support/HostFixture.h"
#include "support/RunModeBarExpectations.h"
#include "support/SingleExtensionModule.h"
#include "support/TestToolDefinition.h"
#include "support/ToolRun.h"

#include <cmath>
#include <string>

namespace {

using namespace VWFC::PluginSupport;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::VWObjects::VWRecordFormatObj;
namespace Ext = VWFC::Math::MathUtilsExt;

// This name ties the pieces together: the object type reports it, the tool's sink is built with
// it, and the tests use it to find the default record and to filter the objects on the layer. A
// change has to stay in this one constant.
constexpr const char* kRunType = "QV_TestPolygonRun";
constexpr const char* kRunTool = "qf_Test Polygon Run Tool";

// The tool builds its objects along a 3D path, so the type has to be declared as a 3D path object
// for CreateCustomObjectPath to fit it.
const SParametricDef kRunDef{{"Global", "param_Material"}, {kParametricObjectType_3DPath}};

// A copper tube of 22 mm (1 mm wall) with 10 mm of insulation, sized as a plain size.
const SParametricParamDef kRunParams[] = {
    {"Material", {"Global", "param_Material"}, "Copper tube half hard", "Copper tube half hard", 4, 0},
    {"MaxWidth", {"Global", "param_Material"}, "22", "22", 4, 0},
    {"MaxHeight", {"Global", "param_Material"}, "", "", 4, 0},
    {"Shape", {"Global", "param_Material"}, "0", "0", 4, 0},
    {"CustomDiameter", {"Global", "param_Material"}, "22", "22", 4, 0},
    {"FlowType", {"Global", "param_Material"}, "0", "0", 4, 0},
    {"Device", {"Global", "param_Material"}, "---", "---", 4, 0},
    {"Intensity", {"Global", "param_Material"}, "1", "1", 4, 0},
    {"Flow", {"Global", "param_Material"}, "0", "0", 3, 0},
    {"MaxVelocity", {"Global", "param_Material"}, "5", "5", 3, 0},
    {"InsulationThickness", {"Global", "param_Material"}, "10", "10", 3, 0},
    {"Slope", {"Global", "param_Material"}, "1", "1", 3, 0},
    {"Roughness", {"Global", "param_Material"}, "0.0015", "0.0015", 3, 0},
    {"DegreeOfFilling", {"Global", "param_Material"}, "70", "70", 3, 0},
    {"Device_CustomFlow", {"Global", "param_Material"}, "0", "0", 3, 0},
    {"__Version", {"Global", "param_Material"}, "2023.04.01", "2023.04.01", 14, 0},
    {},
};
// No parameter of the type has choices, so the list consists of its empty closing entry alone,
// like the one that ends the parameter list above.
const SParametricParamChcsDef kRunChoices[] = {{}};

// The smallest object type the sink can work with: a definition, a default record and a path. It
// uses the plain base event sink, so its objects have no regeneration code of their own, and what
// the tests see on them comes from the tool.
class PolygonRun : public VWExtensionParametric {
public:
    explicit PolygonRun(CallBackBlock* block)
        : VWExtensionParametric(block, kRunDef, kRunParams, kRunChoices) {}
    static const VWIID& _GetIID() {
        // A static constant outlives the call, which the returned reference relies on. The value
        // must differ from that of the tool below, because both extensions live in one module.
        static constexpr VWIID iid = MakeVWIID("7D3A9C15-48E2-4B0F-A6D1-3E5C8B2F9A04");
        return iid;
    }
    TXString GetUniversalName() override { return kRunType; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new VWParametric_EventSink(parent);
    }
};

// Gives the host something to choose by name. All behaviour under test is in the sink it creates;
// the tool definition is the shared one for tests.
class PolygonRunTool : public VWExtensionTool {
public:
    explicit PolygonRunTool(CallBackBlock* block) : VWExtensionTool(block, TestToolDefinition()) {}
    static const VWIID& _GetIID() {
        static constexpr VWIID iid = MakeVWIID("C81E04B7-95D3-4A6E-B2F8-0D47A19E6C53");
        return iid;
    }
    TXString GetUniversalName() override { return kRunTool; }
    int16_t GetVersion() override { return 1; }

protected:
    VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override {
        // The type name is the only link between the sink and the objects it makes. The sink uses
        // it to find the default record as well as to create and recognise objects.
        return new VWToolDefault3DPolygon_EventSink(parent, kRunType);
    }
};

// Entry point the host calls for the linked module. Both registrations run on each call, one after
// the other, with the same inOut and reply, so the second sees whatever the first left there. The
// group constant has to match the kind of extension, parametric or tool.
VCOMError RunModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                        CallBackBlock* block) {
    VCOMError reply = kVCOMError_NoError;
    Zeruzid::Registration::ExtensionEntry<PolygonRun>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                                      inOut, block, reply);
    Zeruzid::Registration::ExtensionEntry<PolygonRunTool>(GROUPID_ExtensionTool, action, moduleInfo, iid,
                                                          inOut, block, reply);
    return reply;
}

// Reduces the materials to their names and keeps their order, so comparing two results checks the
// sequence too.
std::vector<TXString> Names(const std::vector<sMEPMaterial>& materials) {
    std::vector<TXString> names;
    for (const sMEPMaterial& material : materials)
        names.push_back(material.name);
    return names;
}

class PolygonRoutingToolTest : public HostFixture {
protected:
    // The base set-up has to come first, as the module is registered with the host it prepares.
    // Without the registration neither ChooseTool nor DefineCustomObject would know the two test
    // names.
    void SetUp() override {
        HostFixture::SetUp();
        app.Register(app.LoadLinked("PolygonRun", &RunModuleMain, &SingleExtensionModuleVersion,
                                    &SingleExtensionModuleDeinit));
    }

    // The type's defaults, changed as the default-parameter dialog changes them.
    void SetDefaults(const std::vector<std::pair<const char*, const char*>>& values) {
        app.Doc().OpenUndoEvent();
        // The type must be defined before the next line, which looks its default record up by
        // name. ASSERT works here because the function returns void.
        ASSERT_TRUE(sdk.DefineCustomObject(kRunType, 2));
        VWRecordFormatObj defaults(kRunType);
        for (const auto& [name, value] : values)
            EXPECT_TRUE(defaults.SetParamString(name, value)) << name;
        app.Doc().EndUndoEvent();
    }

    // Call it only after ChooseTool has succeeded, since it casts the sink of the tool that is
    // active at that moment and returns it by reference.
    VWToolDefault3DPolygon_EventSink& Sink() {
        auto* sink = dynamic_cast<VWToolDefault3DPolygon_EventSink*>(app.Tools().Sink());
        EXPECT_NE(sink, nullptr);
        return *sink;
    }
    // The tests address the mode bar by these numbers: 1 is the horizontal alignment, 2 its offset
    // field, 3 the vertical alignment, 4 its offset field, 5 the slope field and 6 the Options
    // button.
    const Standin::ModeGroup& Group(size_t number) { return *app.Tools().Group(number); }
    // Searches the whole call log for an exact text. It tells that a call was made at some point,
    // not when or how often.
    bool Logged(const std::string& call) {
        const auto& log = app.CallLog();
        return std::find(log.begin(), log.end(), call) != log.end();
    }

    // The objects of the test type on the active layer.
    std::vector<MCObjectHandle> Runs() {
        std::vector<MCObjectHandle> runs;
        // Walks the members in layer order. CompletionMakesOneObjectAlongTheRun relies on this
        // when it takes the last entry as the object just made.
        for (HostObject* object : Standin::Document::Members(app.Doc().ActiveLayer()))
            if (sdk.GetParametricName(object) == kRunType)
                runs.push_back(object);
        return runs;
    }
    VWPolygon3D PathOf(MCObjectHandle run) {
        return VWFC::VWObjects::VWPolygon3DObj(sdk.GetCustomObjectPath(run)).GetPolygon();
    }
    static VWPolygon3D Polygon(const std::vector<WorldPt3>& points) {
        VWPolygon3D polygon;
        for (const WorldPt3& point : points)
            polygon.AddVertex(point);
        return polygon;
    }

    // Base classes are constructed before the members of a derived class, so app already exists
    // when this reference is bound.
    Standin::HostSDK& sdk = app.SDK();
};

TEST_F(PolygonRoutingToolTest, ChoosingTheToolLoadsBothMaterialListsAndBuildsTheModeBar) {
    // Taken before the tool is chosen, so the check below counts only the dialog that choosing it
    // brings up.
    const size_t dialogs = app.Dialogs().Shown().size();
    ASSERT_TRUE(app.ChooseTool(kRunTool));
    EXPECT_TRUE(Logged("NameUndoEvent(Init)"));
    EXPECT_EQ(app.Dialogs().Shown().size(), dialogs + 1) << "Init shows the type's default-parameter dialog";

    VCOMPtr<VazavaZerev::Objects::IMEPMaterialSupport> materials(Zeruzid::IID_IMEPMaterialSupport);
    ASSERT_TRUE(materials);
    // The sink's lists are compared with a fresh query to the material support. The two emptiness
    // checks that follow are needed as well, because two empty lists would also be equal.
    EXPECT_EQ(Names(Sink().GetDuctMaterials()), Names(materials->GetMaterials(MEP::kDucting)));
    EXPECT_EQ(Names(Sink().GetPipeMaterials()), Names(materials->GetMaterials(MEP::kPiping)));
    EXPECT_FALSE(Sink().GetDuctMaterials().empty());
    EXPECT_FALSE(Sink().GetPipeMaterials().empty());

    // "PipeMode" is passed because the shared expectation serves more than one tool.
    ExpectFreshRunModeBar(app.Tools(), "PipeMode");
    std::vector<TXString> help;
    // The keys stand in mode bar order, which also gives the item numbers used by the other tests:
    // 0 left, 1 centre, 2 right for the horizontal group, and 0 top, 1 centre, 2 invert, 3 bottom
    // for the vertical group.
    for (const char* key : {"Modebar_HAlignLeft_Help", "Modebar_HAlignCenter_Help",
                            "Modebar_HAlignRight_Help", "Modebar_HOffset_Help", "Modebar_VAlignTop_Help",
                            "Modebar_VAlignCenter_Help", "Modebar_VAlignInvert_Help",
                            "Modebar_VAlignBottom_Help", "Modebar_VOffset_Help", "Modebar_Slope_Help"})
        help.push_back(TXResStr("Global", key));
    EXPECT_EQ(app.Tools().HelpTexts(), help);
    // Checked after the help texts were looked up, so a key without a text in that list is caught
    // here too.
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
    EXPECT_TRUE(app.ReleaseTool());
}

// The size that stands is the plain one: the 22 mm tube, 1 mm wall, 10 mm insulation. Choosing centre
// clears that direction's share without a look-up and disables its offset field.
TEST_F(PolygonRoutingToolTest, AlignmentsTakeTheirShareFromThePlainSize) {
    ASSERT_TRUE(app.ChooseTool(kRunTool));
    // The rows run in one tool session and build on each other, so their order matters. Left,
    // right, top and bottom give half the tube plus insulation, 22 / 2 + 10 = 21. Invert measures
    // to the inside of the wall, 22 / 2 - 1 + 10 = 20. In the sixth row only the horizontal share
    // drops to 0, while the vertical one keeps the 20 of the row before.
    const struct {
        size_t group;
        size_t item;
        double horizontal;
        double vertical;
    } kCases[] = {
        {1, 0, 21, 0},  {1, 2, 21, 0}, {3, 0, 21, 21}, {3, 3, 21, 21},
        {3, 2, 21, 20}, {1, 1, 0, 20}, {3, 1, 0, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " item " << c.item);
        ASSERT_TRUE(app.ToolModeEvent(c.group, c.item));
        EXPECT_DOUBLE_EQ(Sink().GetHorizontalAlignmentOffset(), c.horizontal);
        EXPECT_DOUBLE_EQ(Sink().GetVerticalAlignmentOffset(), c.vertical);
        // Nothing has been typed into the offset fields, so the totals must equal the shares
        // alone.
        EXPECT_DOUBLE_EQ(Sink().GetHorizontalTotalOffset(), c.horizontal);
        EXPECT_DOUBLE_EQ(Sink().GetVerticalTotalOffset(), c.vertical);
        EXPECT_EQ(Group(2).enabled, Sink().GetHorizontalAlignment() != Ext::kHAlignCenter);
        EXPECT_EQ(Group(4).enabled, Sink().GetVerticalAlignment() != Ext::kVAlignCenter);
    }
    EXPECT_TRUE(app.ReleaseTool());
}

TEST_F(PolygonRoutingToolTest, TypedOffsetsAndSlopeAddToTheShares) {
    ASSERT_TRUE(app.ChooseTool(kRunTool));
    ASSERT_TRUE(app.ToolModeEvent(1, 0));
    ASSERT_TRUE(app.ToolSetModeText(2, "50"));
    // The share of 21 for left plus the typed 50.
    EXPECT_DOUBLE_EQ(Sink().GetHorizontalTotalOffset(), 71);
    ASSERT_TRUE(app.ToolSetModeText(2, "fifty"));
    EXPECT_DOUBLE_EQ(Sink().GetHorizontalTotalOffset(), 71) << "a text that is no number changes nothing";
    // Choosing centre takes away the share of 21 but leaves the typed 50 standing, although its
    // field is disabled by then.
    ASSERT_TRUE(app.ToolModeEvent(1, 1));
    EXPECT_DOUBLE_EQ(Sink().GetHorizontalTotalOffset(), 50) << "centre keeps the typed offset alone";
    ASSERT_TRUE(app.ToolModeEvent(3, 3));
    ASSERT_TRUE(app.ToolSetModeText(4, "-5"));
    // Bottom has a share of 21, and the typed offset is added with its sign: 21 - 5 = 16.
    EXPECT_DOUBLE_EQ(Sink().GetVerticalTotalOffset(), 16);
    ASSERT_TRUE(app.ToolSetModeText(5, "2.5"));
    EXPECT_DOUBLE_EQ(Sink().GetSlope(), 2.5);
    EXPECT_TRUE(app.ReleaseTool());
}

TEST_F(PolygonRoutingToolTest, OffsetsAreTypedAndShownAsLengthsOfTheDrawing) {
    ExpectOffsetsTypedAsLengths<VWToolDefault3DPolygon_EventSink>(app, kRunTool);
}

// The Options button shows the type's defaults in one undo event; what the user chose there gives the
// shares, and the Slope field shows the tool's slope.
TEST_F(PolygonRoutingToolTest, OptionsButtonReloadsTheSharesFromTheChangedDefaults) {
    ASSERT_TRUE(app.ChooseTool(kRunTool));
    ASSERT_TRUE(app.ToolModeEvent(1, 2));
    // A slope that differs from the record's "1", so the text checked at the end can't have come
    // from the reloaded defaults.
    ASSERT_TRUE(app.ToolSetModeText(5, "1.5"));
    // The dialog numbers its controls by parameter, so the control is found from the parameter's
    // index. Adding parameters to kRunParams doesn't disturb this.
    const TControlID widthControl = Standin::DefaultParameterDialog::kFirstParameterControl +
                                    VWRecordFormatObj(kRunType).GetParamIndex("MaxWidth");
    // The answer is set up before the Options button is pressed, because the dialog opens and
    // closes within that one event.
    app.Dialogs().Respond([&](Standin::DialogUser& user) {
        user.SetValue(widthControl, "28");
        user.OK();
    });
    ASSERT_TRUE(app.ToolModeEvent(6, 0));
    EXPECT_TRUE(Logged("NameUndoEvent(MEP Placeholder Properties)"));
    // 28 / 2 + 10 = 24, where the old width gave 21. Only "MaxWidth" was changed and
    // "CustomDiameter" still holds 22, so the share follows the width.
    EXPECT_DOUBLE_EQ(Sink().GetHorizontalAlignmentOffset(), 28.0 / 2 + 10);
    EXPECT_EQ(Group(5).text, "1.5");
    EXPECT_TRUE(app.ReleaseTool());
}

// The drainage look-up's design flow from the default record: the device's discharge (or "Device_CustomFlow"
// for "---") as continuous flow for flow type 1, else as discharge, weighted by the intensity factor.
TEST_F(PolygonRoutingToolTest, DrainageDesignFlowFollowsDeviceFlowTypeAndIntensity) {
    // The discharge as a double. The row with flow type 1 expects it unrounded: 0.4 as a float is
    // off by about 6e-9, more than the tolerance of 1e-9.
    const double shower = 0.4; // "Devices.txt" as shipped
    // Flow type 1 returns the flow as it is. Otherwise the root of the discharge is weighted: 0.25
    // at intensity 3 gives 0.5 * 1.2 = 0.6, and intensities 7 and -1 count as factor 1, giving
    // 0.5. In the third row the weighted root of 4 would be 2 * 0.5 = 1, yet the discharge of 4
    // itself is expected. The roots are taken in float to match within the tolerance. An unknown
    // device gives 0 and one alert, and its custom flow of 3 is not used.
    const struct {
        const char* device;
        const char* flowType;
        const char* customFlow;
        const char* intensity;
        double designFlow;
        size_t alerts;
    } kCases[] = {
        {"---", "1", "2", "1", 2, 0},         {"---", "0", "0.25", "3", double(std::sqrt(0.25f)) * 1.2, 0},
        {"---", "0", "4", "0", 4, 0},         {"---", "0", "0.25", "7", 0.5, 0},
        {"---", "0", "0.25", "-1", 0.5, 0},   {"Shower", "0", "0", "2", double(std::sqrt(float(shower))), 0},
        {"Shower", "1", "0", "2", shower, 0}, {"Garden hose", "0", "3", "2", 0, 1},
    };
    // The devices' worksheet, without rows of its own, so that only the look-up of a device alerts.
    ASSERT_NE(app.SDK().CreateWorksheet("[WS] Sanitair_Toestellen", 2, 6), nullptr);
    ASSERT_TRUE(app.ChooseTool(kRunTool));
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << c.device << " type " << c.flowType << " intensity " << c.intensity);
        // All four fields are set in each row, so no value carries over from the row before.
        SetDefaults({{"Device", c.device},
                     {"FlowType", c.flowType},
                     {"Device_CustomFlow", c.customFlow},
                     {"Intensity", c.intensity}});
        // Cleared after the defaults are set, so the count below belongs to the look-up alone.
        app.ClearAlerts();
        // The function is static and reads everything from the record passed in, so it is called
        // directly with the type's current defaults and doesn't depend on the state of the sink.
        EXPECT_NEAR(VWToolDefault3DPolygon_EventSink::DrainageDesignFlow(VWRecordFormatObj(kRunType)),
                    c.designFlow, 1e-9);
        EXPECT_EQ(app.Alerts().size(), c.alerts);
    }
    EXPECT_TRUE(app.ReleaseTool());
}

TEST_F(PolygonRoutingToolTest, IntensityFactorsOutsideTheTableAreOne) {
    // Only 0 to 3 have a factor of their own. The values 4, 7 and -1 cover just past the end, far
    // past it and below the start, and each gets the neutral 1.0.
    const struct {
        int32_t intensity;
        double factor;
    } kCases[] = {{0, 0.5}, {1, 0.7}, {2, 1.0}, {3, 1.2}, {4, 1.0}, {7, 1.0}, {-1, 1.0}};
    for (const auto& c : kCases)
        EXPECT_DOUBLE_EQ(VWToolDefault3DPolygon_EventSink::IntensityFactor(c.intensity), c.factor)
            << c.intensity;
}

// Centre alignments without slope make the object along the clicked points; any alignment or a slope moves
// the path as the offset polygon of the totals does; fewer than two points make nothing.
TEST_F(PolygonRoutingToolTest, CompletionMakesOneObjectAlongTheRun) {
    // A run with one corner, so an offset has to be carried around a bend and not merely shifted.
    const std::vector<WorldPt3> points{{0, 0, 0}, {2000, 0, 0}, {2000, 1500, 0}};
    // The expected paths come from the same offset function the rest of the routing uses. What the
    // rows check is the arguments: left must pass the full share of 21, and a slope must move the
    // path even though both alignments are centred.
    const struct {
        const char* what;
        size_t group;
        size_t item;
        const char* slope;
        VWPolygon3D path;
    } kCases[] = {
        {"centre", 1, 1, "0", Polygon(points)},
        {"left", 1, 0, "0",
         Ext::GenerateOffsetPolygon(Polygon(points), Ext::kHAlignLeft, 21, Ext::kVAlignCenter, 0, 0)},
        {"slope", 1, 1, "2",
         Ext::GenerateOffsetPolygon(Polygon(points), Ext::kHAlignCenter, 0, Ext::kVAlignCenter, 0, 2)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Each case chooses and releases the tool anew, so no clicked points remain from the one
        // before.
        ASSERT_TRUE(app.ChooseTool(kRunTool));
        ASSERT_TRUE(app.ToolModeEvent(c.group, c.item));
        // Typed in each case, even when it is 0, so the result doesn't depend on the slope the
        // tool starts with.
        ASSERT_TRUE(app.ToolSetModeText(5, c.slope));
        const size_t before = Runs().size();
        PlayToolRun(app, points);
        const std::vector<MCObjectHandle> runs = Runs();
        // Exactly one more object for three clicked points: the run becomes a single object, not
        // one per leg. It also guards the call to back() on the next line.
        ASSERT_EQ(runs.size(), before + 1);
        EXPECT_EQ(PathOf(runs.back()).GetVertices(), c.path.GetVertices());
        EXPECT_TRUE(Logged("NameUndoEvent(Create MEP Component)"));
        EXPECT_TRUE(app.ReleaseTool());
    }
    ASSERT_TRUE(app.ChooseTool(kRunTool));
    const size_t before = Runs().size();
    // One click and the end of the run give a path with a single vertex, which has no direction to
    // build along.
    PlayToolRun(app, {{0, 0, 0}});
    EXPECT_EQ(Runs().size(), before);
    EXPECT_TRUE(app.ReleaseTool());
}

// Objects of the tool's type are outlined under the cursor, raised by their layer's elevation; other objects
// are not.
TEST_F(PolygonRoutingToolTest, ObjectsOfTheTypeAreOutlinedUnderTheCursor) {
    // Set before the objects are made and the tool is chosen. An elevation other than 0 is needed
    // to tell layer heights from drawing heights in the outline.
    sdk.SetLayerElevation(sdk.GetActiveLayer(), 300, 0);
    const std::vector<WorldPt3> path{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 50}};
    app.Doc().OpenUndoEvent();
    ASSERT_NE(
        sdk.CreateCustomObjectPath(kRunType, VWFC::VWObjects::VWPolygon3DObj(Polygon(path)).GetThisObject()),
        nullptr);
    // A plain polygon at y 3000, well away from the run, so that the second cursor position meets
    // this object and not the first one.
    VWFC::VWObjects::VWPolygon3DObj(Polygon({{0, 3000, 0}, {1000, 3000, 0}}));
    app.Doc().EndUndoEvent();
    ASSERT_TRUE(app.ChooseTool(kRunTool));

    ASSERT_TRUE(app.ToolMoveCursor({500, 0, 0}));
    const auto& lines = app.Tools().Feedback();
    // Three vertices make two legs, and the outline isn't closed.
    ASSERT_EQ(lines.size(), 2u);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The path's own heights are kept and the 300 is added on top, so the last end point, at
        // 50 in the path, is expected at 350.
        EXPECT_EQ(VWPoint3D(lines[i].start), VWPoint3D(path[i]) + VWPoint3D(0, 0, 300));
        EXPECT_EQ(VWPoint3D(lines[i].end), VWPoint3D(path[i + 1]) + VWPoint3D(0, 0, 300));
    }
    // Moving on to the plain polygon must also remove the outline left from the previous position.
    ASSERT_TRUE(app.ToolMoveCursor({500, 3000, 0}));
    EXPECT_TRUE(app.Tools().Feedback().empty());
    EXPECT_TRUE(app.ReleaseTool());
}

// The preview: the clicked outline to the cursor in the thin dashed pen, then the run's two sides in the
// solid pen.
TEST_F(PolygonRoutingToolTest, PreviewDrawsTheOutlineAndBothSidesOfTheRun) {
    ASSERT_TRUE(app.ChooseTool(kRunTool));
    // Left alignment puts one side of the run on the clicked line itself, which makes the two
    // sides easy to tell apart.
    ASSERT_TRUE(app.ToolModeEvent(1, 0));
    ASSERT_TRUE(app.ToolMoveCursor({0, 0, 0}));
    EXPECT_TRUE(app.Tools().Drawn().empty()) << "nothing before the first click";
    ASSERT_TRUE(app.ToolClick({0, 0, 0}));
    ASSERT_TRUE(app.ToolClick({1000, 0, 0}));
    // The third corner is only the cursor position. It is never clicked, yet the preview has to
    // include it.
    ASSERT_TRUE(app.ToolMoveCursor({1000, 1000, 0}));

    const VWPolygon3D outline = Polygon({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
    std::vector<Standin::DrawnLine> expected;
    // Turns a polygon into the lines between neighbouring vertices, one fewer than it has
    // vertices. The three-point outline gives two, so the three calls below expect six lines in
    // total.
    const auto add = [&](const VWPolygon3D& polygon, int16_t pattern, int16_t size) {
        for (size_t i = 1; i < polygon.GetVertexCount(); ++i)
            expected.push_back({polygon.GetVertexAt(i - 1).AsWorldPt3(),
                                polygon.GetVertexAt(i).AsWorldPt3(),
                                pattern,
                                size,
                                {}});
    };
    add(outline, -10, 0);
    // The sides lie at 0 and 42 from the clicked line. 42 is the full outer width, 22 + 2 * 10, or
    // twice the share of 21 that left alignment takes.
    add(Ext::GenerateOffsetPolygon(outline, Ext::kHAlignLeft, 0, Ext::kVAlignCenter, 0, 0), 2, 1);
    add(Ext::GenerateOffsetPolygon(outline, Ext::kHAlignLeft, 42, Ext::kVAlignCenter, 0, 0), 2, 1);
    const auto& drawn = app.Tools().Drawn();
    // Has to stop the test on a mismatch, because the loop indexes both lists with the same
    // counter. The lines are compared in drawing order, outline first.
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t i = 0; i < drawn.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(VWPoint3D(drawn[i].start), VWPoint3D(expected[i].start));
        EXPECT_EQ(VWPoint3D(drawn[i].end), VWPoint3D(expected[i].end));
        EXPECT_EQ(drawn[i].penPattern, expected[i].penPattern);
        EXPECT_EQ(drawn[i].penSize, expected[i].penSize);
    }
    EXPECT_TRUE(app.ReleaseTool());
}

} // namespace
