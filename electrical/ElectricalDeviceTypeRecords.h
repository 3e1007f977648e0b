#pragma once
// What tells the sixteen electrical device and panel object types apart: the kind of device, the names
// the host knows the type and its tool by, the string table of the type's texts, the tool's image and the
// identifiers of the two definitions. Listed in registration order (the generic device first, each tool
// registered just before its object); the circuit-breaker kind (4) has no object type and no tool.

#include "definitions/ElectricalTypes.h"
#include "electrical/ElectricalIdentifiers.h"

#include <span>

namespace Zeruzid {

// The host version the electrical device tools came with; the diagram tools share their record.
inline constexpr int16_t kElectricalToolsVersion = 22;

struct sDeviceTypeRecord {
    MEP::Electrical::eDeviceType kind = MEP::Electrical::kDeviceNone;
    const char* universalName = "";
    const char* toolName = "";
    const char* stringTable = "";
    const char* toolImage = "";
    const VWIID* objectIID = nullptr;
    const VWIID* toolIID = nullptr;
};

namespace DeviceTypeRecords {

using namespace MEP::Electrical;

constexpr const char* kPanelImage = "Zeruzid/Images/Tools/ElectricalDevices/Tool_Panel.png";

inline constexpr sDeviceTypeRecord kAll[] = {
    {kGenericElectricalDevice, "QV_ElectricalDevice", "qf_ElectricalDevice Tool",
     "ElectricalDevices/ElectricalDevice", "Zeruzid/Images/Tools/ElectricalDevices/Tool_ElectricalDevice.png",
     &IID_ElectricalDevice, &IID_ElectricalDevice_ToolDef},
    {kElectricalFixture, "QV_ElectricalFixture", "qf_ElectricalFixture Tool",
     "ElectricalDevices/ElectricalFixture",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_ElectricalFixture.png", &IID_ElectricalFixture,
     &IID_ElectricalFixture_ToolDef},
    {kElectricalSwitch, "QV_ElectricalSwitch", "qf_ElectricalSwitch Tool",
     "ElectricalDevices/ElectricalSwitch", "Zeruzid/Images/Tools/ElectricalDevices/Tool_ElectricalSwitch.png",
     &IID_ElectricalSwitch, &IID_ElectricalSwitch_ToolDef},
    {kLightingFixture, "QV_LightingFixture", "qf_LightingFixture Tool", "ElectricalDevices/LightingFixture",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_LightingFixture.png", &IID_LightingFixture,
     &IID_LightingFixture_ToolDef},
    {kCommunicationDevice, "QV_CommunicationDevice", "qf_CommunicationDevice Tool",
     "ElectricalDevices/CommunicationDevice", "Zeruzid/Images/Tools/ElectricalDevices/Tool_Communication.png",
     &IID_CommunicationDevice, &IID_CommunicationDevice_ToolDef},
    {kDataDevice, "QV_DataDevice", "qf_DataDevice Tool", "ElectricalDevices/DataDevice",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_DataSocket.png", &IID_DataDevice, &IID_DataDevice_ToolDef},
    {kFireAlarmDevice, "QV_FireAlarmDevice", "qf_FireAlarmDevice Tool", "ElectricalDevices/FireAlarmDevice",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_FireAlarm.png", &IID_FireAlarmDevice,
     &IID_FireAlarmDevice_ToolDef},
    {kNurseCallDevice, "QV_NurseCallDevice", "qf_NurseCallDevice Tool", "ElectricalDevices/NurseCallDevice",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_NurseCall.png", &IID_NurseCallDevice,
     &IID_NurseCallDevice_ToolDef},
    {kSecurityDevice, "QV_SecurityDevice", "qf_SecurityDevice Tool", "ElectricalDevices/SecurityDevice",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_SecurityDevice.png", &IID_SecurityDevice,
     &IID_SecurityDevice_ToolDef},
    {kTelephoneDevice, "QV_TelephoneDevice", "qf_TelephoneDevice Tool", "ElectricalDevices/TelephoneDevice",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_Telephone.png", &IID_TelephoneDevice,
     &IID_TelephoneDevice_ToolDef},
    // The other electrical device borrows the air terminal's image.
    {kOtherElectricalDevice, "QV_OtherElectricalDevice", "qf_OtherElectricalDevice Tool",
     "ElectricalDevices/OtherElectricalDevice", "Zeruzid/Images/Tools/AirTerminal.png",
     &IID_OtherElectricalDevice, &IID_OtherElectricalDevice_ToolDef},
    {kBranchPanel, "QV_BranchPanel", "qf_BranchPanel Tool", "ElectricalDevices/BranchPanel", kPanelImage,
     &IID_BranchPanel, &IID_BranchPanel_ToolDef},
    {kSwitchBoard, "QV_SwitchBoard", "qf_SwitchBoard Tool", "ElectricalDevices/SwitchBoard", kPanelImage,
     &IID_SwitchBoard, &IID_SwitchBoard_ToolDef},
    {kDataPanel, "QV_DataPanel", "qf_DataPanel Tool", "ElectricalDevices/DataPanel", kPanelImage,
     &IID_DataPanel, &IID_DataPanel_ToolDef},
    // Drawings know the junction box by its names with a lower-case b.
    {kJunctionBox, "QV_Junctionbox", "qf_Junctionbox Tool", "ElectricalDevices/JunctionBox",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_JunctionBox.png", &IID_JunctionBox,
     &IID_JunctionBox_ToolDef},
    {kDataSwitch, "QV_DataSwitch", "qf_DataSwitch Tool", "ElectricalDevices/DataSwitch",
     "Zeruzid/Images/Tools/ElectricalDevices/Tool_DataSwitch.png", &IID_DataSwitch, &IID_DataSwitch_ToolDef},
};

} // namespace DeviceTypeRecords

// The record of a kind; nullptr for a kind without an object type.
constexpr const sDeviceTypeRecord* FindDeviceTypeRecord(MEP::Electrical::eDeviceType kind) {
    for (const sDeviceTypeRecord& record : DeviceTypeRecords::kAll)
        if (record.kind == kind)
            return &record;
    return nullptr;
}

constexpr std::span<const sDeviceTypeRecord> AllDeviceTypeRecords() {
    return DeviceTypeRecords::kAll;
}

} // namespace Zeruzid
