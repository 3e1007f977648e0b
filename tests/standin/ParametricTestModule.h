#pragma once
// A small module of the tests' own with one parametric object type on a 3D path, "QV_TestRun", registered
// through the module entry as any module registers its types. What its event sink does on a regenerate
// event is set by the test; every event is logged by the object's name.

#include "frame/ExtensionRegistration.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWExtensionParametric.h"
#include "support/HostFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace ParametricTesting {

using namespace VWFC::PluginSupport;

inline const VWIID kTestRunIID = MakeVWIID("5C0FFEE1-2B3C-4D5E-8F90-A1B2C3D4E5F6");

inline const SParametricDef kTestRunDef{{"Global", "choice_Round"}, {kParametricObjectType_3DPath}};

struct SinkScript {
    std::function<void(MCObjectHandle)> onRecalculate;
    std::vector<std::string> log;              // "recalculate A", "end A", "state 13 A", "drag A", "menu 2 A"
    std::vector<ParametricObjectState> states; // every state the sinks got, in order
    std::vector<const void*> sinks;            // the sink of every event, in order
    std::vector<WorldPt3> dragPoints;          // start and current point the host answered, per drag message
    std::vector<ParametricMessageKind> dragKinds;              // the kind of every drag message
    std::function<void(MCObjectHandle)> onDrag;                // what the sink does besides, per drag message
    std::function<void(const ParametricObjectState&)> onState; // what the sink does besides, per state
    int editID = 0; // the id the sink sets when the object is to be edited
    // What the type declares, read when the type is first needed.
    SParametricDef definition = kTestRunDef;
};
inline SinkScript gSinkScript;

inline std::string NameOf(MCObjectHandle object) {
    return Standin::Document::Label(object);
}

inline const SParametricParamDef kTestRunParams[] = {
    {"Width", {"Global", "param_NominalWidth"}, "2", "50", 7, 0},
    {"Shape", {"Global", "param_Rectangular"}, "1", "1", 8, 128},
    {"RoundElbow", {"Global", "choice_Round"}, "true", "true", 2, 0},
    {"__Version", {"Global", "choice_None"}, "2023.04.01", "2023.04.01", 14, 0},
    {},
};

inline const SParametricParamChcsDef kTestRunChoices[] = {
    {128, "0", {"Global", "choice_Round"}},
    {129, "9", {"Global", "choice_None"}},
    {128, "1", {"Global", "param_Rectangular"}},
    {128, "2", {"Global", "choice_Oval"}},
    {},
};

class TestRunSink : public VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;
    EventResult Recalculate() override {
        gSinkScript.sinks.push_back(this);
        gSinkScript.log.push_back("recalculate " + NameOf(GetParametricHandle()));
        if (gSinkScript.onRecalculate)
            gSinkScript.onRecalculate(GetParametricHandle());
        gSinkScript.log.push_back("end " + NameOf(GetParametricHandle()));
        return kParametricEventResult_Done;
    }
    EventResult OnAddState(const ParametricObjectState& state) override {
        gSinkScript.log.push_back("state " + std::to_string(state.type) + " " +
                                  NameOf(GetParametricHandle()));
        gSinkScript.states.push_back(state);
        gSinkScript.sinks.push_back(this);
        if (gSinkScript.onState)
            gSinkScript.onState(state);
        return kParametricEventResult_Done;
    }
    // Asks for the drag's points and draws a line between them.
    EventResult OnDrag(const ParametricMessage& message) override {
        gSinkScript.log.push_back("drag " + NameOf(GetParametricHandle()));
        gSinkScript.dragKinds.push_back(message.kind);
        WorldPt3 start{-1, -1, -1}, current{-1, -1, -1};
        gSDK->GetDragStartPoint(start);
        gSDK->GetDragCurrentPoint(current);
        gSinkScript.dragPoints.push_back(start);
        gSinkScript.dragPoints.push_back(current);
        gSDK->DrawFeedbackLine3D(start, current);
        if (gSinkScript.onDrag)
            gSinkScript.onDrag(GetParametricHandle());
        return message.result;
    }
    EventResult OnSpecialEditID(int& editID) override {
        gSinkScript.log.push_back("edit " + NameOf(GetParametricHandle()));
        editID = gSinkScript.editID;
        return kParametricEventResult_Done;
    }
    // Two items around a separator; the first renames the object.
    void OnContextMenuInit(VazavaZerev::Extension::IContextMenuProvider* provider) override {
        fRename = provider->AddItem("Rename");
        provider->AddSeparator();
        provider->AddItem("Nothing");
    }
    EventResult OnContextMenuEvent(const VazavaZerev::Extension::ObjectContextMenuEvent& event) override {
        gSinkScript.log.push_back("menu " + std::to_string(event.itemID) + " " +
                                  NameOf(GetParametricHandle()));
        if (event.itemID == fRename)
            gSDK->SetObjectName(GetParametricHandle(), "Renamed");
        return 40 + event.itemID;
    }
    TXString OnGetToolName() const override { return "Test Run Tool"; }
    bool AllowWorksheetEdit(const TXString& name) override { return name != "Width"; }

private:
    int32_t fRename = -1;
};

class TestRun : public VWExtensionParametric {
public:
    explicit TestRun(CallBackBlock* block)
        : VWExtensionParametric(block, gSinkScript.definition, kTestRunParams, kTestRunChoices) {}
    static const VWIID& _GetIID() { return kTestRunIID; }
    TXString GetUniversalName() override { return "QV_TestRun"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new TestRunSink(parent);
    }
};

inline VCOMError TestModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                                CallBackBlock* block) {
    VCOMError reply = kVCOMError_NoError;
    Zeruzid::Registration::ExtensionEntry<TestRun>(GROUPID_ExtensionParametric, action, moduleInfo, iid,
                                                   inOut, block, reply);
    return reply;
}
inline int32_t TestModuleVersion() {
    return 1;
}
inline void TestModuleDeinit() {}

// The host with the module and the test module registered; the test's objects are named "A", "B", ...
class ParametricFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        gSinkScript = {};
        app.Register(
            app.LoadLinked("ParametricTests", &TestModuleMain, &TestModuleVersion, &TestModuleDeinit));
    }

    MCObjectHandle Create(const char* name, const WorldPt3& location = {}) {
        MCObjectHandle object = sdk.CreateCustomObject("QV_TestRun", location, 0);
        if (object)
            sdk.SetObjectName(object, name);
        return object;
    }
    TXString Parameter(MCObjectHandle object, const char* name) {
        const MCObjectHandle record = sdk.GetParametricRecord(object);
        return Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, name))
            .value_or(TXString("<none>"));
    }

    Standin::HostSDK& sdk = app.SDK();
};

} // namespace ParametricTesting
