/*
 * Loads extra extensions into the equipment tests' application and gives tests the helpers to use
 * them. ModuleMain receives each request made to the module and hands it to one entry after
 * another, which share the reply and the returned object. PeripheryFixture::SetUp registers that
 * function once the base fixture is ready. ProbeTransfer writes to gTransfers, a list shared by
 * the whole test program, which SetUp empties so that a test reads only its own calls.
 * Irrigation() depends on the module being registered, since it creates its objects by the name
 * IrrigationType gives.
 */
#pragma once
// A small module of the tests' own that registers what the plug-in defines but never registers, as a second
// module would: the connection line and spot with their tools, the network and connection update supports
// and the show-disconnects and connector-association commands. Beside them a type standing for the host's
// own irrigation objects (its internal kind in object variable 1165 set by the fixture) and a probe
// flow-transfer member that records every call it gets.

#include "connectors/CMenu_ManageConnectorAssociations.h"
#include "connectors/CMenu_ShowDisconnects.h"
#include "connectors/ConnectionObjects.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IObjUpdateSupport_Connection.h"
#include "connectors/IObjUpdateSupport_MEPNetwork.h"
#include "definitions/MEPTransferSupport.h"
#include "equipment/EquipmentFixture.h"
#include "frame/ExtensionRegistration.h"
#include "host/SDKObjects.h"
#include "support/SingleExtensionModule.h"

#include <string>
#include <vector>

namespace PeripheryTesting {

using namespace VWFC::PluginSupport;
using VWFC::VWObjects::VWMEPComponentObj;
using VWFC::VWObjects::VWMEPConnectorObj;

// Every call of the probe transfer member: "A -> B 1", "- -> A 4294967295" (names of the objects, "-" for
// none).
inline std::vector<std::string> gTransfers;

inline std::string NameOf(const VWFC::VWObjects::VWParametricObj* wrapper) {
    return wrapper ? wrapper->GetObjectName().GetStdString() : "-";
}

// Holds no state of its own: its results go to gTransfers, so a test can read them without getting
// hold of the instance that was called.
class ProbeTransfer : public VCOMImmediateImpl<VazavaZerev::Math::IMEPTransferSupport_Abstract> {
public:
    std::vector<int64_t> OnDisciplines() override { return {}; }
    void OnTransfer(VWMEPComponentObj* fromComponent, VWMEPConnectorObj* fromConnector,
                    VWMEPComponentObj* toComponent, VWMEPConnectorObj* toConnector, uint64_t leg) override {
        // Each end is given as a component or a connector; the component wins when both are set,
        // and two nulls end up as "-". The cast to the common base is needed because the two
        // branches of the conditional have unrelated pointer types. A connector named "C1", a
        // component named "Fan" and leg 2 are recorded as "C1 -> Fan 2".
        const VWFC::VWObjects::VWParametricObj* from =
            fromComponent ? static_cast<VWFC::VWObjects::VWParametricObj*>(fromComponent) : fromConnector;
        const VWFC::VWObjects::VWParametricObj* to =
            toComponent ? static_cast<VWFC::VWObjects::VWParametricObj*>(toComponent) : toConnector;
        gTransfers.push_back(NameOf(from) + " -> " + NameOf(to) + " " + std::to_string(leg));
    }
};
// Each extension needs an id of its own. The two defined here differ only in their last digit, so
// a further one must change it too.
inline constexpr VWIID kProbeTransferIID = MakeVWIID("7A1B2C3D-4E5F-4061-8273-94A5B6C7D801");

// The host's irrigation objects: a point type whose parameters the kind tests and GetPoint read.
inline constexpr char kIrrigation[] = "QV_TestIrrigation";
inline constexpr VWIID kIrrigationIID = MakeVWIID("7A1B2C3D-4E5F-4061-8273-94A5B6C7D802");
// Declared as a path type, because Irrigation() creates its objects from a path polygon.
inline const SParametricDef kIrrigationDef{{"Global", "param_Class"}, {kParametricObjectType_2DPath}};
// The empty entry at the end closes the table; a new parameter goes in front of it.
inline const SParametricParamDef kIrrigationParams[] = {
    {"Type", {"Global", "param_Class"}, "", "", 4, 0},
    {"Starting Elevation", {"Global", "param_Class"}, "0", "0", 7, 0},
    {"Ending Elevation", {"Global", "param_Class"}, "0", "0", 7, 0},
    {"__IsFlowDirectionReversed", {"Global", "param_Class"}, "False", "False", 2, 0},
    {},
};
// The type offers no choices, so its table consists of the closing entry alone.
inline const SParametricParamChcsDef kNoChoices[] = {{}};

class IrrigationType : public VWExtensionParametric {
public:
    explicit IrrigationType(CallBackBlock* block)
        : VWExtensionParametric(block, kIrrigationDef, kIrrigationParams, kNoChoices) {}
    // ModuleMain passes no id when it registers this type, unlike for the group members, so the
    // type has to supply it.
    static const VWIID& _GetIID() { return kIrrigationIID; }
    // Must stay the same constant that Irrigation() passes when it creates an object.
    TXString GetUniversalName() override { return kIrrigation; }
    int16_t GetVersion() override { return 1; }

protected:
    // The base sink is used as it is, so the type adds no behaviour of its own when its objects
    // receive events.
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new VWParametric_EventSink(parent);
    }
};

// No entry returns early: each one sees every request, with the same iid, inOut and reply, and the
// function answers with what reply holds after the last. An added extension needs its own entry
// here, under the group it belongs to.
inline VCOMError ModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                            CallBackBlock* block) {
    using namespace Zeruzid::Registration;
    using namespace VazavaZerev::Extension;
    // Used for the group members, which are made without arguments; an extension such as
    // IrrigationType takes the callback block in its constructor.
    constexpr auto kDefault = MadeWith::DefaultConstructor;
    VCOMError reply = kVCOMError_NoError;
    ExtensionEntry<Zeruzid::CConnectionObj_DefTool>(GROUPID_ExtensionTool, action, moduleInfo, iid, inOut,
                                                    block, reply);
    ExtensionEntry<Zeruzid::CConnectionObj>(GROUPID_ExtensionParametric, action, moduleInfo, iid, inOut,
                                            block, reply);
    ExtensionEntry<Zeruzid::CConnectionSpotObj_DefTool>(GROUPID_ExtensionTool, action, moduleInfo, iid, inOut,
                                                        block, reply);
    ExtensionEntry<Zeruzid::CConnectionSpotObj>(GROUPID_ExtensionParametric, action, moduleInfo, iid, inOut,
                                                block, reply);
    GroupMemberEntry<IObjUpdateSupport_MEPNetwork, kDefault>(GROUPID_ObjUpdateSupport,
                                                             Zeruzid::IID_IObjUpdateSupport_MEPNetwork,
                                                             action, moduleInfo, iid, inOut, block, reply);
    GroupMemberEntry<IObjUpdateSupport_Connection, kDefault>(GROUPID_ObjUpdateSupport,
                                                             Zeruzid::IID_IObjUpdateSupport_Connection,
                                                             action, moduleInfo, iid, inOut, block, reply);
    ExtensionEntry<Zeruzid::CMenu_ShowDisconnects>(GROUPID_ExtensionMenu, action, moduleInfo, iid, inOut,
                                                   block, reply);
    ExtensionEntry<Zeruzid::CMenu_ManageConnectorAssociations>(GROUPID_ExtensionMenu, action, moduleInfo, iid,
                                                               inOut, block, reply);
    ExtensionEntry<IrrigationType>(GROUPID_ExtensionParametric, action, moduleInfo, iid, inOut, block, reply);
    // The probe joins the transfer support group under its own id, beside whatever members that
    // group has.
    GroupMemberEntry<ProbeTransfer, kDefault>(Zeruzid::GROUPID_TransferSupport, kProbeTransferIID, action,
                                              moduleInfo, iid, inOut, block, reply);
    return reply;
}

class PeripheryFixture : public EquipmentFixture {
protected:
    // The base runs first because it prepares the application the module is registered with.
    void SetUp() override {
        EquipmentFixture::SetUp();
        gTransfers.clear();
        app.Register(app.LoadLinked("PeripheryTests", &ModuleMain, &SingleExtensionModuleVersion,
                                    &SingleExtensionModuleDeinit));
    }

    // An irrigation object of the host's internal kind on the plan path (none: no path vertices), at `at`.
    MCObjectHandle Irrigation(int16_t kind, const std::vector<WorldPt>& path = {}, WorldPt3 at = {}) {
        // The polygon is made even when no vertices are given, since creating the object takes a
        // path. Vertices are plan points, so their height is set to 0.
        const MCObjectHandle pathObject = sdk.CreatePolygon();
        for (const WorldPt& vertex : path)
            sdk.AddVertex(pathObject, {vertex.x, vertex.y, 0});
        const MCObjectHandle object = sdk.CreateCustomObjectPath(kIrrigation, pathObject);
        // Creation can yield null; the kind and position are then skipped and the caller gets the
        // null.
        if (object) {
            sdk.SetObjectVariable(object, kObjectVariable_InternalKind, TVariableBlock(kind));
            TransformMatrix matrix;
            // The matrix is read back and only its offset replaced, so any rotation the object got
            // at creation is kept.
            sdk.GetEntityMatrix(object, matrix);
            matrix.offset = at;
            sdk.SetEntityMatrix(object, matrix);
        }
        return object;
    }
    // Hands the object back so that creating and naming fit in one expression.
    MCObjectHandle Named(MCObjectHandle object, const char* name) {
        sdk.SetObjectName(object, name);
        return object;
    }
};

} // namespace PeripheryTesting
