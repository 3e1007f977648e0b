/*
 * Turns a device kind, given as a template argument, into a complete object type and tool. Each
 * template looks up the kind's type record at compile time, so names, identifiers and images come
 * from one table row and no class repeats them. The object definition ties together the event
 * sink, parameter tables, pane and select-similar provider of its kind; the tool definition ties a
 * tool record to a sink that carries the object's universal name, which is what links the tool to
 * the object. The aliases at the end give each instantiation an ordinary class name.
 */
#pragma once
// The sixteen electrical device and panel object types and their tools, all of one pattern that differs
// only by the kind of device (the names, texts, image, identifiers and tables of the kind's type record).
// An object definition makes the event sink of its kind and offers, in this order, the Object-Info pane of
// its kind, the select-similar provider of its kind, the connector-group special groups, the equipment
// cursor handles and the tag-label data provider. A tool hands its click to the host's point tool, which
// places one object of the kind.
//
// The classes go by the names of their kinds below; the generic electrical device's object and tool live
// in MEP::Electrical and its objects are served by the shared device sink itself (kind 17).

#include "components/ComponentToolDefs.h"
#include "components/MEPComponentDefinition.h"
#include "electrical/CPSP_ElectricalDevice.h"
#include "electrical/CProviderSelectSimilar_Device.h"
#include "electrical/ElectricalDeviceTypeRecords.h"
#include "electrical/ElectricalDevice_EventSink.h"
#include "electrical/ElectricalParameterTables.h"
#include "equipment/EquipmentProviders.h"
#include "frame/DefaultRecordLimits.h"
#include "host/ProviderShapePane.h"
#include "host/VWToolDefaultPoint_EventSink.h"

#include <type_traits>

namespace Zeruzid {

// The type record of a kind that has an object type; a kind without one does not compile.
template <MEP::Electrical::eDeviceType Kind> constexpr const sDeviceTypeRecord& DeviceTypeRecord() {
    // The lookup is constexpr, so it runs in the compiler: for a kind missing from the table, such
    // as the circuit-breaker kind 4, it returns nullptr and the build stops with this message
    // rather than the program failing at run time.
    static_assert(FindDeviceTypeRecord(Kind) != nullptr, "no object type is registered for this kind");
    // The assertion above rules out nullptr. The result refers to the element inside the record
    // array, not to a copy, and ElectricalDeviceToolRecord depends on that when it derives an
    // index from the address.
    return *FindDeviceTypeRecord(Kind);
}

// The tool definition record of a type record of AllDeviceTypeRecords: a point tool on the plane.
const VWFC::PluginSupport::SToolDef& ElectricalDeviceToolRecord(const sDeviceTypeRecord& type);

// The object event sink of one kind: the shared device sink carrying that kind.
template <MEP::Electrical::eDeviceType Kind>
class ElectricalDeviceKind_EventSink : public MEP::Electrical::ElectricalDevice_EventSink {
public:
    explicit ElectricalDeviceKind_EventSink(IVWUnknown* parent) : ElectricalDevice_EventSink(parent) {
        // Set in the body because the member belongs to the base class, whose constructor takes
        // just the parent. Recalculate switches on this value to pick the wrapper that regenerates
        // the object: kBranchPanel, for example, leads to VWBranchPanelObj and a recount of the
        // panel's loads, while kDataPanel leads to VWDataPanelObj without one. OnGetToolName
        // passes the same value on.
        fDeviceType = Kind;
    }
};

// Picks the sink class for a kind at compile time. The generic device takes the shared sink as it
// is, so it relies on the kind that sink starts with; the other kinds take the derived sink that
// overwrites it. ElectricalDeviceKind_EventSink is merely named here for the generic kind, which
// does not instantiate it.
template <MEP::Electrical::eDeviceType Kind>
using ElectricalDeviceSinkOf =
    std::conditional_t<Kind == MEP::Electrical::kGenericElectricalDevice,
                       MEP::Electrical::ElectricalDevice_EventSink, ElectricalDeviceKind_EventSink<Kind>>;

// Binds the kind into the type, which gives the provider a constructor without arguments.
// DefineSinks can then hand it over as a template argument alone, with no place to pass a kind at
// run time.
template <MEP::Electrical::eDeviceType Kind>
class CProviderSelectSimilar_DeviceKind : public CProviderSelectSimilar_Device {
public:
    CProviderSelectSimilar_DeviceKind() : CProviderSelectSimilar_Device(Kind) {}
};

// Gives the host's point tool the universal name of the object to place, not the tool's own name.
// For the junction box that is "QV_Junctionbox", whereas "qf_Junctionbox Tool" goes to the tool
// definition below. Exchanging the two would make the tool ask for an object type by a tool's
// name.
template <MEP::Electrical::eDeviceType Kind>
class ElectricalDeviceToolDef_EventSink : public VWFC::PluginSupport::VWToolDefaultPoint_EventSink {
public:
    explicit ElectricalDeviceToolDef_EventSink(IVWUnknown* parent)
        : VWToolDefaultPoint_EventSink(parent, DeviceTypeRecord<Kind>().universalName) {}
};

template <MEP::Electrical::eDeviceType Kind>
class ElectricalDeviceToolDef : public ComponentToolDefWithSink<ElectricalDeviceToolDef_EventSink<Kind>> {
public:
    // The tool's settings come from two places. The prebuilt tool record was made from the
    // universal name, string table, image and version; the tool name was not among its inputs, so
    // it is passed separately here. Both lookups use the same Kind, which keeps the record and the
    // name on the same table row.
    explicit ElectricalDeviceToolDef(CallBackBlock* callbackBlock)
        : ComponentToolDefWithSink<ElectricalDeviceToolDef_EventSink<Kind>>(
              callbackBlock, ElectricalDeviceToolRecord(DeviceTypeRecord<Kind>()),
              DeviceTypeRecord<Kind>().toolName) {}
    // Reads the tool identifier, which differs from the object identifier returned by the
    // definition below. The record's pointer defaults to nullptr and is dereferenced here, so a
    // row added to the table must fill it in.
    static const VWIID& _GetIID() { return *DeviceTypeRecord<Kind>().toolIID; }
};

// The sink type is settled through ElectricalDeviceSinkOf, so the generic device needs no
// specialization of this class; it follows the same path as the other kinds.
template <MEP::Electrical::eDeviceType Kind>
class ElectricalDeviceDefinition : public MEPComponentDefinitionWithSink<ElectricalDeviceSinkOf<Kind>> {
public:
    // A kind needs an entry in the parameter tables as well as a type record, because the result
    // of this lookup is dereferenced at once. Adding a kind therefore means extending both.
    explicit ElectricalDeviceDefinition(CallBackBlock* callbackBlock)
        : MEPComponentDefinitionWithSink<ElectricalDeviceSinkOf<Kind>>(callbackBlock,
                                                                       *FindElectricalDeviceTables(Kind)) {}
    static const VWIID& _GetIID() { return *DeviceTypeRecord<Kind>().objectIID; }

protected:
    void DefineSinks() override {
        // The base class depends on Kind, so "this->" makes the compiler look OfferSink up at
        // instantiation and "template" tells it that the following angle bracket opens template
        // arguments. Without them the call does not parse. The pane is wrapped in
        // DefaultsLimitedPane before it is offered under the shape-pane identifier.
        this->template OfferSink<
            VWFC::PluginSupport::DefaultsLimitedPane<CProviderShapePane_ElectricalKind<Kind>>>(
            VazavaZerev::Extension::IID_ProviderShapePane);
        // Follows the pane, keeping the order of offers given at the top. The select-similar
        // provider is the one type argument that varies with the kind.
        OfferEquipmentProviders<CProviderSelectSimilar_DeviceKind<Kind>>(*this);
    }
};

using ElectricalFixture = ElectricalDeviceDefinition<MEP::Electrical::kElectricalFixture>;
using ElectricalSwitch = ElectricalDeviceDefinition<MEP::Electrical::kElectricalSwitch>;
using LightingFixture = ElectricalDeviceDefinition<MEP::Electrical::kLightingFixture>;
using CommunicationDevice = ElectricalDeviceDefinition<MEP::Electrical::kCommunicationDevice>;
using DataDevice = ElectricalDeviceDefinition<MEP::Electrical::kDataDevice>;
using FireAlarmDevice = ElectricalDeviceDefinition<MEP::Electrical::kFireAlarmDevice>;
using NurseCallDevice = ElectricalDeviceDefinition<MEP::Electrical::kNurseCallDevice>;
using SecurityDevice = ElectricalDeviceDefinition<MEP::Electrical::kSecurityDevice>;
using TelephoneDevice = ElectricalDeviceDefinition<MEP::Electrical::kTelephoneDevice>;
using OtherElectricalDevice = ElectricalDeviceDefinition<MEP::Electrical::kOtherElectricalDevice>;
using BranchPanel = ElectricalDeviceDefinition<MEP::Electrical::kBranchPanel>;
using SwitchBoard = ElectricalDeviceDefinition<MEP::Electrical::kSwitchBoard>;
using DataPanel = ElectricalDeviceDefinition<MEP::Electrical::kDataPanel>;
using JunctionBox = ElectricalDeviceDefinition<MEP::Electrical::kJunctionBox>;
using DataSwitch = ElectricalDeviceDefinition<MEP::Electrical::kDataSwitch>;

using ElectricalFixture_EventSink = ElectricalDeviceKind_EventSink<MEP::Electrical::kElectricalFixture>;
using ElectricalSwitch_EventSink = ElectricalDeviceKind_EventSink<MEP::Electrical::kElectricalSwitch>;
using LightingFixture_EventSink = ElectricalDeviceKind_EventSink<MEP::Electrical::kLightingFixture>;
using CommunicationDevice_EventSink = ElectricalDeviceKind_EventSink<MEP::Electrical::kCommunicationDevice>;
using DataDevice_EventSink = ElectricalDeviceKind_EventSink<MEP::Electrical::kDataDevice>;
using FireAlarmDevice_EventSink = ElectricalDeviceKind_EventSink<MEP::Electrical::kFireAlarmDevice>;
using NurseCallDevice_EventSink = ElectricalDeviceKind_EventSink<MEP::Electrical::kNurseCallDevice>;
using SecurityDevice_EventSink = ElectricalDeviceKind_EventSink<MEP::Electrical::kSecurityDevice>;
using TelephoneDevice_EventSink = ElectricalDeviceKind_EventSink<MEP::Electrical::kTelephoneDevice>;
using OtherElectricalDevice_EventSink =
    ElectricalDeviceKind_EventSink<MEP::Electrical::kOtherElectricalDevice>;
using BranchPanel_EventSink = ElectricalDeviceKind_EventSink<MEP::Electrical::kBranchPanel>;
using SwitchBoard_EventSink = ElectricalDeviceKind_EventSink<MEP::Electrical::kSwitchBoard>;
using DataPanel_EventSink = ElectricalDeviceKind_EventSink<MEP::Electrical::kDataPanel>;
using JunctionBox_EventSink = ElectricalDeviceKind_EventSink<MEP::Electrical::kJunctionBox>;
using DataSwitch_EventSink = ElectricalDeviceKind_EventSink<MEP::Electrical::kDataSwitch>;

using ElectricalFixture_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kElectricalFixture>;
using ElectricalSwitch_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kElectricalSwitch>;
using LightingFixture_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kLightingFixture>;
using CommunicationDevice_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kCommunicationDevice>;
using DataDevice_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kDataDevice>;
using FireAlarmDevice_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kFireAlarmDevice>;
using NurseCallDevice_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kNurseCallDevice>;
using SecurityDevice_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kSecurityDevice>;
using TelephoneDevice_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kTelephoneDevice>;
using OtherElectricalDevice_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kOtherElectricalDevice>;
using BranchPanel_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kBranchPanel>;
using SwitchBoard_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kSwitchBoard>;
using DataPanel_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kDataPanel>;
using JunctionBox_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kJunctionBox>;
using DataSwitch_ToolDef = ElectricalDeviceToolDef<MEP::Electrical::kDataSwitch>;

using ElectricalFixture_ToolDef_EventSink =
    ElectricalDeviceToolDef_EventSink<MEP::Electrical::kElectricalFixture>;
using ElectricalSwitch_ToolDef_EventSink =
    ElectricalDeviceToolDef_EventSink<MEP::Electrical::kElectricalSwitch>;
using LightingFixture_ToolDef_EventSink =
    ElectricalDeviceToolDef_EventSink<MEP::Electrical::kLightingFixture>;
using CommunicationDevice_ToolDef_EventSink =
    ElectricalDeviceToolDef_EventSink<MEP::Electrical::kCommunicationDevice>;
using DataDevice_ToolDef_EventSink = ElectricalDeviceToolDef_EventSink<MEP::Electrical::kDataDevice>;
using FireAlarmDevice_ToolDef_EventSink =
    ElectricalDeviceToolDef_EventSink<MEP::Electrical::kFireAlarmDevice>;
using NurseCallDevice_ToolDef_EventSink =
    ElectricalDeviceToolDef_EventSink<MEP::Electrical::kNurseCallDevice>;
using SecurityDevice_ToolDef_EventSink = ElectricalDeviceToolDef_EventSink<MEP::Electrical::kSecurityDevice>;
using TelephoneDevice_ToolDef_EventSink =
    ElectricalDeviceToolDef_EventSink<MEP::Electrical::kTelephoneDevice>;
using OtherElectricalDevice_ToolDef_EventSink =
    ElectricalDeviceToolDef_EventSink<MEP::Electrical::kOtherElectricalDevice>;
using BranchPanel_ToolDef_EventSink = ElectricalDeviceToolDef_EventSink<MEP::Electrical::kBranchPanel>;
using SwitchBoard_ToolDef_EventSink = ElectricalDeviceToolDef_EventSink<MEP::Electrical::kSwitchBoard>;
using DataPanel_ToolDef_EventSink = ElectricalDeviceToolDef_EventSink<MEP::Electrical::kDataPanel>;
using JunctionBox_ToolDef_EventSink = ElectricalDeviceToolDef_EventSink<MEP::Electrical::kJunctionBox>;
using DataSwitch_ToolDef_EventSink = ElectricalDeviceToolDef_EventSink<MEP::Electrical::kDataSwitch>;

using CProviderSelectSimilar_ElectricalDevice =
    CProviderSelectSimilar_DeviceKind<MEP::Electrical::kGenericElectricalDevice>;
using CProviderSelectSimilar_ElectricalFixture =
    CProviderSelectSimilar_DeviceKind<MEP::Electrical::kElectricalFixture>;
using CProviderSelectSimilar_ElectricalSwitch =
    CProviderSelectSimilar_DeviceKind<MEP::Electrical::kElectricalSwitch>;
using CProviderSelectSimilar_LightingFixture =
    CProviderSelectSimilar_DeviceKind<MEP::Electrical::kLightingFixture>;
using CProviderSelectSimilar_CommunicationDevice =
    CProviderSelectSimilar_DeviceKind<MEP::Electrical::kCommunicationDevice>;
using CProviderSelectSimilar_DataDevice = CProviderSelectSimilar_DeviceKind<MEP::Electrical::kDataDevice>;
using CProviderSelectSimilar_FireAlarmDevice =
    CProviderSelectSimilar_DeviceKind<MEP::Electrical::kFireAlarmDevice>;
using CProviderSelectSimilar_NurseCallDevice =
    CProviderSelectSimilar_DeviceKind<MEP::Electrical::kNurseCallDevice>;
using CProviderSelectSimilar_SecurityDevice =
    CProviderSelectSimilar_DeviceKind<MEP::Electrical::kSecurityDevice>;
using CProviderSelectSimilar_TelephoneDevice =
    CProviderSelectSimilar_DeviceKind<MEP::Electrical::kTelephoneDevice>;
using CProviderSelectSimilar_OtherDevice =
    CProviderSelectSimilar_DeviceKind<MEP::Electrical::kOtherElectricalDevice>;
using CProviderSelectSimilar_BranchPanel = CProviderSelectSimilar_DeviceKind<MEP::Electrical::kBranchPanel>;
using CProviderSelectSimilar_SwitchBoard = CProviderSelectSimilar_DeviceKind<MEP::Electrical::kSwitchBoard>;
using CProviderSelectSimilar_DataPanel = CProviderSelectSimilar_DeviceKind<MEP::Electrical::kDataPanel>;
using CProviderSelectSimilar_JunctionBox = CProviderSelectSimilar_DeviceKind<MEP::Electrical::kJunctionBox>;
using CProviderSelectSimilar_DataSwitch = CProviderSelectSimilar_DeviceKind<MEP::Electrical::kDataSwitch>;

} // namespace Zeruzid

namespace MEP::Electrical {

using ElectricalDevice = Zeruzid::ElectricalDeviceDefinition<kGenericElectricalDevice>;
using ElectricalDevice_ToolDef = Zeruzid::ElectricalDeviceToolDef<kGenericElectricalDevice>;
using ElectricalDevice_ToolDef_EventSink =
    Zeruzid::ElectricalDeviceToolDef_EventSink<kGenericElectricalDevice>;

} // namespace MEP::Electrical
