// The host's point tool: a tool whose sink is the framework's one-point sink places one object of its type
// per click, with the type's defaults, on the active layer, in an undo event of the host's own; the object
// gets its states 13 and 0 and is then regenerated.

#include "standin/ParametricTestModule.h"

#include "host/VWExtensionTool.h"
#include "host/VWToolDefaultPoint_EventSink.h"
#include "support/TestToolDefinition.h"

#include <gmock/gmock.h>

namespace {

using namespace VWFC::PluginSupport;
using namespace ParametricTesting;
using ::testing::ElementsAre;

// Runs a point tool from the moment it is chosen to the finished object. The tool is registered
// through a module of its own; its extension hands the host a sink, and that sink names the type
// to place. A click then goes through the app, and the results are read from the active layer, the
// undo journal and the log that the object's own sink writes. The second test ends the tool
// without a click and expects layer and journal unchanged.
const VWIID kPointToolIID = MakeVWIID("2B9D7E41-6C3A-4F85-B0D2-9E1A7C5F3B68");

class PointToolSink : public VWToolDefaultPoint_EventSink {
public:
    // The string is the universal name of the type to place; the placed object is expected to
    // carry it.
    explicit PointToolSink(IVWUnknown* parent) : VWToolDefaultPoint_EventSink(parent, "QV_TestRun") {}
};

class PointTool : public VWExtensionTool {
public:
    explicit PointTool(CallBackBlock* block) : VWExtensionTool(block, TestToolDefinition()) {}
    static const VWIID& _GetIID() { return kPointToolIID; }
    TXString GetUniversalName() override { return "qf_Test Point Tool"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWTool_EventSink* CreateToolEventSink(IVWUnknown* parent) override { return new PointToolSink(parent); }
};

VCOMError PointToolModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                              CallBackBlock* block) {
    VCOMError reply = kVCOMError_NoError;
    Zeruzid::Registration::ExtensionEntry<PointTool>(GROUPID_ExtensionTool, action, moduleInfo, iid, inOut,
                                                     block, reply);
    return reply;
}

class PointToolTest : public ParametricFixture {
protected:
    void SetUp() override {
        ParametricFixture::SetUp();
        app.Register(
            app.LoadLinked("PointTools", &PointToolModuleMain, &TestModuleVersion, &TestModuleDeinit));
    }

    size_t LayerObjects() { return Standin::Document::Members(app.Doc().ActiveLayer()).size(); }
};

TEST_F(PointToolTest, AClickPlacesOneObjectInTheHostsOwnUndoEvent) {
    ASSERT_TRUE(app.ChooseTool("qf_Test Point Tool"));
    ASSERT_EQ(app.Tools().DefaultToolStarts().size(), 1u);
    EXPECT_EQ(app.Tools().DefaultToolStarts()[0].kind, kDefaultToolKindPoint);
    // Counted before the click, so the comparison below holds whatever events the setup has left
    // in the journal.
    const size_t events = app.Doc().Journal().Events().size();
    ASSERT_TRUE(app.ToolClick({300, 400, 0}));

    const std::vector<HostObject*> placed = Standin::Document::Members(app.Doc().ActiveLayer());
    ASSERT_EQ(placed.size(), 1u);
    HostObject* object = placed.front();
    EXPECT_EQ(object->universalName, "QV_TestRun");
    EXPECT_EQ(object->matrix.offset, (WorldPt3{300, 400, 0}));
    EXPECT_EQ(Parameter(object, "Width"), "50");
    EXPECT_EQ(object->regenerations, 1);
    const std::string label = NameOf(object);
    // The whole log is compared in order: a second regeneration, a further state or a state after
    // the recalculation would fail here.
    EXPECT_THAT(gSinkScript.log,
                ElementsAre("state 13 " + label, "state 0 " + label, "recalculate " + label, "end " + label));
    ASSERT_EQ(app.Doc().Journal().Events().size(), events + 1);
    EXPECT_TRUE(app.Doc().Journal().Events().back().name.BeginsWith("Create "));
    EXPECT_TRUE(app.Tools().Points().empty()) << "the click completed the run";
}

TEST_F(PointToolTest, CompletingWithoutAClickPlacesNothing) {
    ASSERT_TRUE(app.ChooseTool("qf_Test Point Tool"));
    const size_t events = app.Doc().Journal().Events().size();
    EXPECT_TRUE(app.ToolComplete());
    EXPECT_EQ(LayerObjects(), 0u);
    EXPECT_EQ(app.Doc().Journal().Events().size(), events);
    // Completing is tried twice, before and after the tool is released, and neither call may leave
    // an object on the layer.
    sdk.CompleteDefaultTool(); // and nothing without a tool either
    app.ReleaseTool();
    sdk.CompleteDefaultTool();
    EXPECT_EQ(LayerObjects(), 0u);
}

} // namespace
