/*
 * Maps the numeric values of the electrical enumerations to display texts and to resource
 * sub-folders. The switch functions name the known values and leave anything else to the return
 * after the switch, because a number cast from a file or record need not be an enumerator. Phases,
 * phase configurations and circuit types go through TXResStr, so their wording follows the string
 * tables, while the load classes and folder names are literals in the code. No function changes
 * any state, so they can be called in any order.
 */
#include "definitions/ElectricalNames.h"

#include "host/TXResStr.h"

#include <iterator>

namespace MEP::Electrical {

namespace {

constexpr const char* kSettingsTable = "MEPSettings";

TXString NoneText() {
    return TXResStr("Global", "choice_None");
}

} // namespace

TXString GetLoadClassifcationTypeName(eLoadClassType type) {
    switch (type) {
    case kLoadPower:
        return "Power";
    case kLoadLighting:
        return "Lighting";
    case kLoadOther:
        return "Other";
    }
    return {};
}

TXString GetPhaseName(const ePhase& phase) {
    switch (phase) {
    case kPhaseSingle:
        return TXResStr(kSettingsTable, "PhaseSingle");
    case kPhaseThree:
        return TXResStr(kSettingsTable, "PhaseThree");
    }
    return {};
}

TXString GetPhaseConfigurationName(const ePhaseConfiguration& configuration) {
    switch (configuration) {
    case kPhaseConfigurationWye:
        return TXResStr(kSettingsTable, "PhaseConfiguration_Wye");
    case kPhaseConfigurationDelta:
        return TXResStr(kSettingsTable, "PhaseConfiguration_Delta");
    case kPhaseConfigurationNone:
        break;
    }
    // Reached by the enumerator for none and by unlisted numbers alike, such as the -1 stored for
    // single-phase systems.
    return NoneText();
}

TXString GetCircuitTypeName(const eCircuitType& type) {
    switch (type) {
    case kCircuitHidden:
        return TXResStr(kSettingsTable, "CircuitType_Hidden");
    case kCircuitStraight:
        return TXResStr(kSettingsTable, "CircuitType_Straight");
    case kCircuitSquared:
        return TXResStr(kSettingsTable, "CircuitType_Squared");
    case kCircuitCurved:
        return TXResStr(kSettingsTable, "CircuitType_Curved");
    }
    return NoneText();
}

TXString GetDeviceResourceFolderName(eDeviceType type) {
    // Indexed by the device kind; kind 0 has no folder.
    static const char* const folders[] = {
        "",
        "/ElectricalFixture",
        "/LightingFixture",
        "/ElectricalSwitch",
        "/CircuitBreaker",
        "/Communication",
        "/Data",
        "/FireAlarm",
        "/NurseCall",
        "/Security",
        "/Telephone",
        "/Other",
        "/BranchPanel",
        "/SwitchBoard",
        "/DataPanel",
        "/JunctionBox",
        "/DataSwitch",
        "/ElectricalDevice",
    };
    // The bound follows the array, so a new kind needs only an entry at its own position: kind 17
    // reads the last of the 18 entries, 18 gives empty text.
    if (type < 0 || type >= int32_t(std::size(folders)))
        return {};
    return folders[type];
}

} // namespace MEP::Electrical
