/*
 * Links the extension types into the test program as a module and gives the tests a fixture around
 * them. SetUp loads ModuleMain into the host, which then offers each request to five extension
 * types in turn. Two of those come from one template, whose sink empties its object and has a
 * wrapper draw it again. Tests place spaces, change and read their parameters by field name, and
 * call Regenerate when an object is to be worked out anew.
 */
#pragma once
// A small module of the tests' own that registers what the plug-in defines but never registers: the floor
// heating type and tool and the reinforcement tool; beside them two types whose sinks draw through the
// collector and the reinforcement wrappers. The spaces are the host's own.

#include "equipment/CWapeningToolDef.h"
#include "equipment/FloorHeating.h"
#include "equipment/FloorHeating_DefTool.h"
#include "equipment/VWCollectorObj.h"
#include "equipment/VWFloorHeatingObj.h"
#include "equipment/VWReinforcementObj.h"
#include "frame/ExtensionRegistration.h"
#include "services/UtilityContents.h"
#include "support/HostFixture.h"
#include "support/SingleExtensionModule.h"

namespace FloorHeatingTesting {

using namespace VWFC::PluginSupport;

// Used as a template argument by reference, so it needs one fixed address. Being inline gives it
// external linkage, so every source file that includes this names the same ProbeType instances.
inline const SParametricDef kPointDef{{"Global", "param_Class"}, {kParametricObjectType_Point}};
// Goes to the template as a bare pointer without a count, so the empty last entry has to stay: it
// marks the end. Both probe types take this list.
inline const SParametricParamDef kCollectorParams[] = {
    {"Width", {"Global", "param_Width"}, "0", "0", 7, 0},
    {"Height", {"Global", "param_Height"}, "0", "0", 7, 0},
    {"NumTappingPoints", {"Global", "param_Class"}, "0", "0", 1, 0},
    {"PointDistance", {"Global", "param_Class"}, "0", "0", 7, 0},
    {"Category", {"Global", "param_Class"}, "", "", 4, 0},
    {"SubCategory", {"Global", "param_Class"}, "", "", 4, 0},
    {},
};
// Holds nothing but the end mark, because no parameter above offers a list of choices.
inline const SParametricParamChcsDef kNoChoices[] = {{}};

// Draws anew through the wrapper.
template <class Wrapper> class DrawingSink : public VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;
    EventResult Recalculate() override {
        // Clearing comes first, as otherwise a second recalculation would add its drawing to that
        // of the first.
        Utility::ClearParametricObjectContents(GetParametricHandle(), false, false);
        Wrapper(GetParametricHandle()).DrawObject();
        return kParametricEventResult_Done;
    }
};

// A string literal cannot be a template argument, so the name arrives as an array with static
// storage, such as kCollector. The definition and the parameters are bound the same way, which
// leaves the constructor with just the block.
template <const char* name, const VWIID& iid, const SParametricDef& definition,
          const SParametricParamDef* params, class Wrapper>
class ProbeType : public VWExtensionParametric {
public:
    explicit ProbeType(CallBackBlock* block) : VWExtensionParametric(block, definition, params, kNoChoices) {}
    static const VWIID& _GetIID() { return iid; }
    TXString GetUniversalName() override { return name; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        // Nothing here keeps the pointer, so releasing the sink is up to the caller.
        return new DrawingSink<Wrapper>(parent);
    }
};

inline constexpr char kCollector[] = "QV_TestCollector";
inline constexpr char kReinforcement[] = "QV_TestReinforcement";
// The two identifiers differ only in their last digit. They must stay distinct, since an extension
// is asked for by its identifier.
inline constexpr VWIID kCollectorIID = MakeVWIID("6E2F4A10-5B3C-4D7E-9A81-0C2B3D4E5F02");
inline constexpr VWIID kReinforcementIID = MakeVWIID("6E2F4A10-5B3C-4D7E-9A81-0C2B3D4E5F03");

using CollectorType =
    ProbeType<kCollector, kCollectorIID, kPointDef, kCollectorParams, VWFC::VWObjects::VWCollectorObj>;
using ReinforcementType = ProbeType<kReinforcement, kReinforcementIID, kPointDef, kCollectorParams,
                                    VWFC::VWObjects::VWReinforcementObj>;

// All five calls get the same inOut and reply, and none ends the chain early, so each entry sees
// every request. A further type for the tests needs its own call here.
inline VCOMError ModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                            CallBackBlock* block) {
    using Zeruzid::Registration::ExtensionEntry;
    VCOMError reply = kVCOMError_NoError;
    ExtensionEntry<Zeruzid::FloorHeating>(GROUPID_ExtensionParametric, action, moduleInfo, iid, inOut, block,
                                          reply);
    ExtensionEntry<Zeruzid::FloorHeating_DefTool>(GROUPID_ExtensionTool, action, moduleInfo, iid, inOut,
                                                  block, reply);
    ExtensionEntry<Zeruzid::CWapeningToolDef>(GROUPID_ExtensionTool, action, moduleInfo, iid, inOut, block,
                                              reply);
    ExtensionEntry<CollectorType>(GROUPID_ExtensionParametric, action, moduleInfo, iid, inOut, block, reply);
    ExtensionEntry<ReinforcementType>(GROUPID_ExtensionParametric, action, moduleInfo, iid, inOut, block,
                                      reply);
    return reply;
}

class FloorHeatingFixture : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        app.Register(app.LoadLinked("FloorHeatingTests", &ModuleMain, &SingleExtensionModuleVersion,
                                    &SingleExtensionModuleDeinit));
    }

    // A space whose outline is the rectangle from (x0, y0) to (x1, y1), placed at `at`.
    MCObjectHandle Space(double x0, double y0, double x1, double y1, const WorldPt3& at = {}) {
        // Creation goes by the registered name. If it fails, the caller gets the null handle back
        // and can assert on it.
        const MCObjectHandle space =
            sdk.CreateCustomObject(VWFC::VWObjects::VWFloorHeatingObj::kSpaceName, at, 0);
        const MCObjectHandle path = space ? sdk.GetCustomObjectPath(space) : nullptr;
        // Runs counter-clockwise when x0 < x1 and y0 < y1: (0, 0) to (4, 3) gives (0, 0), (4, 0),
        // (4, 3), (0, 3). The first corner is not repeated at the end.
        for (const WorldPt& corner : {WorldPt{x0, y0}, WorldPt{x1, y0}, WorldPt{x1, y1}, WorldPt{x0, y1}})
            sdk.AddVertex(path, {corner.x, corner.y, 0});
        return space;
    }
    // Writes the field and asks for no recalculation; call Regenerate afterwards to have the
    // object follow the new value.
    void SetParameter(MCObjectHandle object, const char* name, const TXString& value) {
        const MCObjectHandle record = sdk.GetParametricRecord(object);
        sdk.SetFieldValue(record, sdk.GetFieldIndex(record, name), value);
    }
    TXString Parameter(MCObjectHandle object, const char* name) {
        const MCObjectHandle record = sdk.GetParametricRecord(object);
        return Standin::Document::FieldValue(record, Standin::Document::FieldIndex(record, name))
            .value_or(TXString("<none>"));
    }
    double Number(MCObjectHandle object, const char* name) {
        return std::stod(Parameter(object, name).GetStdString());
    }
    void Regenerate(MCObjectHandle object) { app.Regenerations().Reset(object); }

    // Bound while the fixture is constructed; app already exists then, because base classes are
    // initialised before members.
    Standin::HostSDK& sdk = app.SDK();
};

} // namespace FloorHeatingTesting
