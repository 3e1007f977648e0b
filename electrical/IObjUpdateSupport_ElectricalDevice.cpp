#include "electrical/IObjUpdateSupport_ElectricalDevice.h"

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "connectors/MEPSystemConnected.h"
#include "connectors/VWElectricalConnectorObj.h"
#include "definitions/FamilyTypes.h"
#include "electrical/PanelCircuitLimit.h"
#include "electrical/VWCircuitObj.h"
#include "electrical/VWElectricalSwitchObj.h"
#include "electrical/VWPanelObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/Alerts.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace VazavaZerev::Extension {

namespace {

using MEP::Electrical::sConnectorData;
using VazavaZerev::Objects::IMEPSystemSupport;
using VWFC::Definitions::sSystem;
using VWFC::VWObjects::VWCircuitObj;
using VWFC::VWObjects::VWDeviceObj;
using VWFC::VWObjects::VWMEPConnectorObj;
using VWFC::VWObjects::VWParametricObj;

constexpr const char* kDeviceTypes[] = {
    "QV_ElectricalFixture",
    "QV_CircuitBreaker",
    "QV_CommunicationDevice",
    "QV_DataDevice",
    "QV_ElectricalDevice",
    "QV_FireAlarmDevice",
    "QV_OtherElectricalDevice",
    "QV_LightingFixture",
    "QV_ElectricalSwitch",
    "QV_NurseCallDevice",
    "QV_SecurityDevice",
    "QV_TelephoneDevice",
    "QV_BranchPanel",
    "QV_SwitchBoard",
    "QV_DataPanel",
    "QV_Junctionbox",
    "QV_DataSwitch",
};

// The parameters of an electrical connector that the panels' sums read.
constexpr const char* kConnectorLoadParameters[] = {"ApparentLoad_Phase1", "ApparentLoad_Phase2",
                                                    "ApparentLoad_Phase3", "ApparentLoad_Balance",
                                                    "__LoadCategory"};

constexpr int32_t kUnnumbered = -1;

// The stored circuit the id names; an empty system when there is none.
sSystem StoredCircuit(int32_t systemId) {
    sSystem circuit;
    if (!VWMEPConnectorObj::FindSystem(MEP::kElectrical, systemId, circuit))
        return sSystem{};
    return circuit;
}

// The connector leaves its system on both sides, and the circuit it leaves (an electrical connector's,
// given by the family type and system id its record held) is drawn again without it.
void LeaveCircuit(VWMEPConnectorObj& wrapper, int32_t familyType, int32_t systemIndex) {
    const MCObjectHandle circuit = VWCircuitObj::GetCircuitObject(familyType, systemIndex);
    wrapper.RemoveFromSystem();
    if (!circuit)
        return;
    CUndoSupport().AddBothSwapObject(circuit);
    gSDK->ResetObject(circuit);
}

// A new device starts outside every system, whatever its connectors carried: each leaves its system, and
// the circuit an electrical connector leaves is drawn again without it.
void LeaveEverySystem(MCObjectHandle device) {
    for (const MCObjectHandle connector : VWDeviceObj(device).GetConnectors(MEP::kDisciplineNone)) {
        if (!VWMEPConnectorObj::IsAssignedToSystem(connector))
            continue;
        const std::unique_ptr<VWMEPConnectorObj> wrapper(VWMEPConnectorObj::GetConnectorPointer(connector));
        if (!wrapper)
            continue;
        const auto* electrical =
            dynamic_cast<const VWFC::VWObjects::VWElectricalConnectorObj*>(wrapper.get());
        if (!electrical) {
            wrapper->RemoveFromSystem();
            continue;
        }
        const sConnectorData& record = electrical->GetConnectorData();
        LeaveCircuit(*wrapper, record.familyType, record.systemIndex);
    }
}

// The panel is numbered again when a panel wrapper is next built on it, the switch at its next
// regeneration.
void ClearNumber(MCObjectHandle device) {
    const MEP::Electrical::eDeviceType kind = VWDeviceObj::GetDeviceType(device);
    if (MEP::Electrical::IsPanel(kind))
        VWFC::VWObjects::VWParametricObj(device).SetParamLong("PanelID", kUnnumbered);
    else if (kind == MEP::Electrical::kElectricalSwitch)
        VWFC::VWObjects::VWElectricalSwitchObj(device).RemoveSwitchID();
}

// A connector copied with its device still lists the circuit it was copied from; the list is emptied so
// that the assignment links the copy afresh.
void ForgetCopiedLinks(const std::vector<sConnectorData>& records) {
    for (const sConnectorData& record : records) {
        if (!StoredCircuit(record.systemIndex).IsValid())
            continue;
        CUndoSupport().AddBothSwapObject(record.base.object);
        VWFC::PluginSupport::CMEPSystemConnected links(record.base.object);
        links.Clear();
        links.Save();
    }
}

// Whether the circuit holds as many equipment objects as its family type allows.
bool IsFull(IMEPSystemSupport& service, const sSystem& circuit, int32_t familyType) {
    VWFC::Definitions::sFTSettings_Electrical settings;
    VWFC::Definitions::FamilyTypes::GetSettings(familyType, settings);
    return settings.maxComponents > 0 &&
           service.GetSystemEquipment(MEP::kElectrical, circuit).size() >= size_t(settings.maxComponents);
}

// Puts each connector back on its circuit, until one meets a full circuit: that one is taken out and made
// primary, and the connectors after it are taken out too, so that none keeps naming a circuit that no
// longer lists it. Every circuit a connector leaves is drawn again. True when a circuit was full.
bool Reassign(IMEPSystemSupport& service, const std::vector<sConnectorData>& records) {
    bool full = false;
    for (const sConnectorData& record : records) {
        const std::unique_ptr<VWMEPConnectorObj> wrapper(
            VWMEPConnectorObj::GetConnectorPointer(record.base.object));
        if (!wrapper)
            continue;
        if (full) {
            LeaveCircuit(*wrapper, record.familyType, record.systemIndex);
            continue;
        }
        const sSystem circuit = StoredCircuit(record.systemIndex);
        if (!circuit.IsValid() || !IsFull(service, circuit, record.familyType)) {
            wrapper->AssignToSystem(circuit);
            continue;
        }
        full = true;
        CUndoSupport().AddBothSwapObject(record.base.object);
        wrapper->SetPrimary(true);
        LeaveCircuit(*wrapper, record.familyType, record.systemIndex);
        gSDK->ResetObject(record.base.object);
    }
    return full;
}

// The connectors go back on their circuits; the alert tells of a full one.
void PutBackOnCircuits(MCObjectHandle device) {
    VCOMPtr<IMEPSystemSupport> service(Zeruzid::IID_IMEPSystemSupport);
    if (!service)
        return;
    std::vector<sConnectorData> records;
    VWDeviceObj(device).GetConnectorsData(records, sSystem{});
    if (records.empty())
        return;
    ForgetCopiedLinks(records);
    if (Reassign(*service, records))
        VWFC::Definitions::Alerts::CircuitIsFull();
}

// The number is cleared before the host's first regeneration of a placed device, which numbers it anew.
void SettleAdded(MCObjectHandle device) {
    ClearNumber(device);
    PutBackOnCircuits(device);
}

// Whether the connector's parameter at the one-based index is one the panels' sums read.
bool ChangesLoads(MCObjectHandle connector, int32_t parameterIndex) {
    const VWParametricObj parameters(connector);
    return std::ranges::any_of(kConnectorLoadParameters, [&](const char* name) {
        return parameters.IsParamAtOneBasedIndex(name, parameterIndex);
    });
}

} // namespace

void IObjUpdateSupport_ElectricalDevice::Init(IObjUpdateSupportContext* context) {
    for (const char* name : kDeviceTypes)
        context->AcceptStateChanges(name);
    fConnectorType = context->AcceptStateChanges("QV_ElectricalConnector");
    context->AcceptNotification(kNotification_DeletionStarted);
    context->AcceptNotification(kNotification_DeletionEnded);
    context->AcceptNotification(kNotification_MoveStarted);
    context->AcceptNotification(kNotification_MoveEnded);
    context->AcceptNotification(kNotification_ResetStarted);
    context->AcceptNotification(kNotification_ResetEnded);
}

void IObjUpdateSupport_ElectricalDevice::OnNotification(IObjUpdateSupportContext* context) {
    const OSType code = context->GetNotificationCode();
    if (code == kNotification_DeletionStarted && !fDeletion)
        fDeletion.emplace();
    else if (code == kNotification_DeletionEnded)
        fDeletion.reset();
    else if (code == kNotification_MoveStarted && !fMove)
        fMove.emplace();
    else if (code == kNotification_MoveEnded)
        fMove.reset();
    else if (code == kNotification_ResetStarted && !fReset)
        fReset.emplace();
    else if (code == kNotification_ResetEnded)
        fReset.reset();
}

void IObjUpdateSupport_ElectricalDevice::OnState(IObjUpdateSupportContext* context,
                                                 const ObjectState& state) {
    if (!state.object)
        return;
    if (fConnectorType >= 0 && context->GetObjectTypeID(state.object) == fConnectorType) {
        if (state.kind == kObjectState_ParameterChanged && ChangesLoads(state.object, state.parameterIndex))
            VWFC::VWObjects::VWPanelObj::ConnectorEdited(state.object);
        return;
    }
    switch (state.kind) {
    case kObjectState_Created:
        LeaveEverySystem(state.object);
        SettleAdded(state.object);
        break;
    case kObjectState_AddedToDrawing:
        SettleAdded(state.object);
        break;
    case kObjectState_BeforeDelete:
        VWDeviceObj::OnObjectDeleteBefore(state.object);
        break;
    case kObjectState_ParameterChanged:
        if (!VWFC::PluginSupport::RefuseOutsideLimits(state.object,
                                                      {&VWFC::VWObjects::VWPanelObj::kMaxCircuitsLimit, 1},
                                                      state.parameterIndex, state.previousValue))
            VWFC::VWObjects::PanelCircuitLimit::HoldChanged(state.object, state.parameterIndex,
                                                            state.previousValue);
        break;
    default:
        break;
    }
}

} // namespace VazavaZerev::Extension
