// The kinds of electrical devices: kind from an object, names and default connector family from a kind,
// the devices that fill a circuit, and the plug-in style map of the device objects.

#include "electrical/VWDeviceObj.h"

#include "host/ISDK.h"
#include "host/VWParametricObj.h"

#include <algorithm>
#include <array>
#include <vector>

namespace VWFC::VWObjects {

namespace {

using MEP::Electrical::eDeviceType;

constexpr int32_t kUndefinedFamily = 9;
constexpr int32_t kPowerFamily = 0;

struct DeviceKind {
    const char* objectName;
    const char* toolName;
    int32_t defaultFamily; // the electrical family of the connector a symbol without connectors gets
};

// Kinds 1 to 17, in order. No object of the circuit-breaker kind (4) is placed, but the name is its own.
constexpr std::array<DeviceKind, 17> kKinds{{
    {"QV_ElectricalFixture", "qf_ElectricalFixture Tool", 0},
    {"QV_LightingFixture", "qf_LightingFixture Tool", 0},
    {"QV_ElectricalSwitch", "qf_ElectricalSwitch Tool", 0},
    {"QV_CircuitBreaker", "qf_CircuitBreaker Tool", 9},
    {"QV_CommunicationDevice", "qf_CommunicationDevice Tool", 7},
    {"QV_DataDevice", "qf_DataDevice Tool", 1},
    {"QV_FireAlarmDevice", "qf_FireAlarmDevice Tool", 4},
    {"QV_NurseCallDevice", "qf_NurseCallDevice Tool", 5},
    {"QV_SecurityDevice", "qf_SecurityDevice Tool", 3},
    {"QV_TelephoneDevice", "qf_TelephoneDevice Tool", 2},
    {"QV_OtherElectricalDevice", "qf_OtherElectricalDevice Tool", 8},
    {"QV_BranchPanel", "qf_BranchPanel Tool", 0},
    {"QV_SwitchBoard", "qf_SwitchBoard Tool", 0},
    {"QV_DataPanel", "qf_DataPanel Tool", 9},
    {"QV_Junctionbox", "qf_Junctionbox Tool", 9},
    {"QV_DataSwitch", "qf_DataSwitch Tool", 9},
    {"QV_ElectricalDevice", "qf_ElectricalDevice Tool", 0},
}};

// The row of a kind 1 to 17; null for any other value.
const DeviceKind* Row(int32_t deviceType) {
    if (deviceType < 1 || deviceType > int32_t(kKinds.size()))
        return nullptr;
    return &kKinds[size_t(deviceType - 1)];
}

// How a plug-in style governs a parameter, in the host's codes: every object keeps its own value, the
// parameter takes the style's value, or the host's per-object setting.
constexpr int16_t kOwnValue = 0;
constexpr int16_t kFromStyle = 1;
constexpr int16_t kPerObject = 2;

struct StyleGroup {
    std::vector<const char*> parameters;
    int16_t kind;
};

// The groups in the order the host is told them.
const StyleGroup kStyleGroups[] = {
    {{"Rotation"}, kOwnValue},
    {{"ShowOperatingareas", "__ManageOperatingAreas", "Class", "Name", "Description", "Symbol_VAlign", "Type",
      "CustomType", "Length", "Width", "Height", "Symbol", "SecondarySymbol", "DistributionSystem"},
     kFromStyle},
    {{"UID", "ReferenceLevel", "__ShowConnectors", "__ReloadConnectors", "ControlPoint01X", "ControlPoint01Y",
      "NumUnassignedConnectors", "__Version", "SwitchID", "PanelID", "PanelName", "NumCircuits"},
     kPerObject},
    {{"LimitCircuits", "MaxCircuits"}, kOwnValue},
};

} // namespace

eDeviceType VWDeviceObj::GetDeviceType(MCObjectHandle object) {
    if (!VWParametricObj::IsParametricObject(object))
        return MEP::Electrical::kDeviceNone;
    // Compared with each kind's name as written, without making a string of it: a traversal asks this of
    // every object of the drawing.
    const TXString name = gSDK->GetParametricName(object);
    const auto found =
        std::ranges::find_if(kKinds, [&name](const DeviceKind& kind) { return name == kind.objectName; });
    if (found == kKinds.end())
        return MEP::Electrical::kDeviceNone;
    return eDeviceType(found - kKinds.begin() + 1);
}

TXString VWDeviceObj::GetToolName(int32_t deviceType) {
    const DeviceKind* row = Row(deviceType);
    return row ? TXString(row->toolName) : TXString();
}

TXString VWDeviceObj::GetDeviceParametricName(int32_t deviceType) {
    const DeviceKind* row = Row(deviceType);
    return row ? TXString(row->objectName) : TXString();
}

size_t VWDeviceObj::GetDeviceCount(const std::vector<MCObjectHandle>& objects, int32_t family) {
    using namespace MEP::Electrical;
    const auto uncounted = [family](eDeviceType type) {
        return family == kPowerFamily ? type == kElectricalSwitch || type == kJunctionBox
                                      : type == kDataSwitch;
    };
    return size_t(std::count_if(objects.begin(), objects.end(),
                                [&](MCObjectHandle object) { return !uncounted(GetDeviceType(object)); }));
}

int32_t VWDeviceObj::DefaultElectricalFamily(int32_t deviceType) {
    const DeviceKind* row = Row(deviceType);
    return row ? row->defaultFamily : kUndefinedFamily;
}

std::vector<VWFC::PluginSupport::sStyleParameter> VWDeviceObj::GetStyleMap() {
    std::vector<VWFC::PluginSupport::sStyleParameter> map;
    for (const StyleGroup& group : kStyleGroups)
        for (const char* parameter : group.parameters)
            map.push_back({parameter, group.kind});
    return map;
}

} // namespace VWFC::VWObjects
