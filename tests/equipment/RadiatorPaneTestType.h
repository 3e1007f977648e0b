/*
 * Registers a plug-in type that pairs the real radiator pane with an object that never draws or
 * calculates. The module entry hands requests to the registration template, which serves the
 * extension class; that class supplies the parameter table, an event sink whose reset does
 * nothing, and the pane as a further sink. A parameter therefore changes only when a test or the
 * pane writes it. The names in the table have to match those the pane looks up, and the type name
 * has to match the one the tests create objects with.
 */
#pragma once
// A test module with one plug-in object type, "QV_RadiatorPaneTest", that carries the radiator's pane
// parameters and installs the radiator's Object-Info pane, so that the pane's rows and buttons can be
// driven apart from the radiator's own regeneration.

#include "equipment/CProviderShapePane_Radiator.h"
#include "frame/ExtensionRegistration.h"
#include "host/VWExtensionParametric.h"

namespace RadiatorPaneTesting {

using namespace VWFC::PluginSupport;

// Identifies the type at registration and is returned by _GetIID; it must differ from the id of
// every other registered extension, the real radiator's included.
inline const VWIID kRadiatorPaneTestIID = MakeVWIID("6A41C0D2-7B3E-4E95-8F16-C2D95B0A7E31");

// A point object is placed by one position and a rotation, which is how the tests create it.
inline const SParametricDef kRadiatorPaneTestDef{{"Global", "param_Type"}, {kParametricObjectType_Point}};

// Every parameter the pane shows, labelled with one text; numbers as reals, the rest as texts.
inline const SParametricParamDef kRadiatorPaneTestParams[] = {
    {"UID", {"Global", "param_Name"}, "", "", 4, 0},
    {"Class", {"Global", "param_Name"}, "None", "None", 4, 0},
    {"Type", {"Global", "param_Name"}, "", "", 4, 0},
    {"Brand", {"Global", "param_Name"}, "", "", 4, 0},
    {"Model", {"Global", "param_Name"}, "", "", 4, 0},
    {"SubModel", {"Global", "param_Name"}, "", "", 4, 0},
    {"Number", {"Global", "param_Name"}, "0", "0", 1, 0},
    {"ModelShape", {"Global", "param_Name"}, "0", "0", 4, 0},
    {"RectangleRadius", {"Global", "param_Name"}, "0", "0", 3, 0},
    {"ThermalPower_Request", {"Global", "param_Name"}, "0", "0", 3, 0},
    {"ModelThermalPower", {"Global", "param_Name"}, "0", "0", 3, 0},
    {"ThermalPower_Balance", {"Global", "param_Name"}, "0", "0", 3, 0},
    {"ModelLength", {"Global", "param_Name"}, "0", "0", 3, 0},
    {"ModelWidth", {"Global", "param_Name"}, "0", "0", 3, 0},
    {"ModelHeight", {"Global", "param_Name"}, "0", "0", 3, 0},
    {"Thermostat_Position", {"Global", "param_Name"}, "3", "3", 4, 0},
    {"RelativePosition", {"Global", "param_Name"}, "1", "1", 4, 0},
    {"ControlPoint01X", {"Global", "param_Name"}, "0", "0", 3, 0},
    {"ControlPoint01Y", {"Global", "param_Name"}, "0", "0", 3, 0},
    {"ControlPoint01Z", {"Global", "param_Name"}, "0", "0", 3, 0},
    {"InSpace_Building", {"Global", "param_Name"}, "", "", 4, 0},
    {"InSpace_RoomName", {"Global", "param_Name"}, "", "", 4, 0},
    {"InSpace_RoomNumber", {"Global", "param_Name"}, "", "", 4, 0},
    {"Label_SymbolName", {"Global", "param_Name"}, "", "", 4, 0},
    {"Label_ApproachAngle", {"Global", "param_Name"}, "0", "0", 3, 0},
    {"Label_ShoulderAngle", {"Global", "param_Name"}, "0", "0", 3, 0},
    {"Label_Orientation", {"Global", "param_Name"}, "Right", "Right", 4, 0},
    {"__Version", {"Global", "param_Name"}, "2023.04.01", "2023.04.01", 4, 0},
    {},
};

// Holds only the empty closing entry, so no parameter has a choice list and values such as "Right"
// are plain texts.
inline const SParametricParamChcsDef kRadiatorPaneTestChoices[] = {{}};

class RadiatorPaneTestSink : public VWParametric_EventSink {
public:
    using VWParametric_EventSink::VWParametric_EventSink;
    // Reports success without touching the object. This is what lets a test write a balance of -5
    // and find it unchanged after a product was chosen.
    EventResult Recalculate() override { return kParametricEventResult_Done; }
};

class RadiatorPaneTest : public VWExtensionParametric {
public:
    explicit RadiatorPaneTest(CallBackBlock* block)
        : VWExtensionParametric(block, kRadiatorPaneTestDef, kRadiatorPaneTestParams,
                                kRadiatorPaneTestChoices) {}
    static const VWIID& _GetIID() { return kRadiatorPaneTestIID; }
    // The tests use this text to create objects, to show the defaults and to fetch the parameter
    // format, so a change here has to be made there too.
    TXString GetUniversalName() override { return "QV_RadiatorPaneTest"; }
    int16_t GetVersion() override { return 1; }

protected:
    VWParametric_EventSink* CreateParametricEventSink(IVWUnknown* parent) override {
        return new RadiatorPaneTestSink(parent);
    }
    void DefineSinks() override {
        // Offers the same pane class the radiator uses, under the interface by which the host asks
        // for a pane, so the tests exercise the real rows and buttons.
        OfferSink<Zeruzid::CProviderShapePane_Radiator>(VazavaZerev::Extension::IID_ProviderShapePane);
    }
};

inline VCOMError RadiatorPaneTestModuleMain(int32_t action, void* moduleInfo, const VWIID& iid,
                                            IVWUnknown*& inOut, CallBackBlock* block) {
    // The reply starts as success and is passed along, so an action the entry leaves unanswered is
    // not reported as an error.
    VCOMError reply = kVCOMError_NoError;
    Zeruzid::Registration::ExtensionEntry<RadiatorPaneTest>(GROUPID_ExtensionParametric, action, moduleInfo,
                                                            iid, inOut, block, reply);
    return reply;
}
inline int32_t RadiatorPaneTestModuleVersion() {
    return 1;
}
// There is nothing to release, but loading the module takes an entry, a version and a closing
// function, so this one has to exist.
inline void RadiatorPaneTestModuleDeinit() {}

} // namespace RadiatorPaneTesting
