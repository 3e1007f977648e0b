#pragma once
// The enumerations of the electrical definitions. Their numbers are stored in the electrical table files,
// in parameters and in records.

#include <cstdint>

namespace MEP::Electrical {

enum ePhase : int32_t { kPhaseSingle = 0, kPhaseThree = 1 };

// Single-phase distribution systems are stored with -1; every value other than wye and delta means none.
enum ePhaseConfiguration : int32_t {
    kPhaseConfigurationWye = 0,
    kPhaseConfigurationDelta = 1,
    kPhaseConfigurationNone = 2,
};

// How the circuit objects of a family type are drawn.
enum eCircuitType : int32_t {
    kCircuitHidden = 0,
    kCircuitStraight = 1,
    kCircuitSquared = 2,
    kCircuitCurved = 3,
};

// The cable-carrier parameter "Type".
enum eCableCarrierType : int32_t {
    kCableTray = 0,
    kCableLadder = 1,
    kCableTrunking = 2,
    kCableBasket = 3,
    kCableConduit = 4,
};

enum eLoadClassType : int32_t { kLoadPower = 0, kLoadLighting = 1, kLoadOther = 2 };

// The kinds of electrical devices and panels; no object of the circuit-breaker kind is placed.
enum eDeviceType : int32_t {
    kDeviceNone = 0,
    kElectricalFixture = 1,
    kLightingFixture = 2,
    kElectricalSwitch = 3,
    kCircuitBreaker = 4,
    kCommunicationDevice = 5,
    kDataDevice = 6,
    kFireAlarmDevice = 7,
    kNurseCallDevice = 8,
    kSecurityDevice = 9,
    kTelephoneDevice = 10,
    kOtherElectricalDevice = 11,
    kBranchPanel = 12,
    kSwitchBoard = 13,
    kDataPanel = 14,
    kJunctionBox = 15,
    kDataSwitch = 16,
    kGenericElectricalDevice = 17,
};

// Branch panels and switchboards hold power circuits; data panels hold the circuits of every other family.
constexpr bool IsPowerPanel(int32_t kind) {
    return kind == kBranchPanel || kind == kSwitchBoard;
}
constexpr bool IsPanel(int32_t kind) {
    return IsPowerPanel(kind) || kind == kDataPanel;
}

} // namespace MEP::Electrical
