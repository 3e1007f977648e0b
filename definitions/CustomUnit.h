#pragma once
// Special units: a quantity of a plug-in object shown in the display unit that the discipline's settings
// choose. Both the custom-units service and the worksheet translation convert through here.

#include "definitions/MEPSettings.h"
#include "definitions/MEPTypes.h"

#include <cstdint>

namespace VWFC::Definitions {

// The quantity a value holds; other values name no unit.
enum eCustomUnit : int32_t {
    eCustomUnit_Flow = 2,
    eCustomUnit_Temperature = 3,
    eCustomUnit_Velocity = 4,
    eCustomUnit_ApparentPower = 5,
    eCustomUnit_RealPower = 6,
    eCustomUnit_ElectricalTension = 7,
    eCustomUnit_Pressure = 8,
    eCustomUnit_Percentage = 10, // slope
    eCustomUnit_PressureLoss = 11,
};

// One 64-bit value as the host passes it: the kind in the low 32 bits, the discipline in the high ones.
struct sSpecialUnit {
    eCustomUnit kind;
    MEP::eDiscipline discipline;
};
static_assert(sizeof(sSpecialUnit) == sizeof(uint64_t));

// The internal value in the settings' display unit of the kind, not rounded: flow, temperature, velocity,
// pressure and pressure loss in the chosen units, apparent power in volt-amperes, a percentage × 100.
// Real power, tension and other kinds keep the value.
double ToDisplayUnit(const MEPSettings& settings, eCustomUnit kind, double value);
// A number in the settings' display unit of the kind as the internal value: the inverse of ToDisplayUnit.
double FromDisplayUnit(const MEPSettings& settings, eCustomUnit kind, double value);
// The mark of the settings' display unit of the kind ("m³/h"); empty for a kind without a unit.
TXString DisplayUnitMark(const MEPSettings& settings, eCustomUnit kind);
// The number of decimals shown for the kind: the settings' precision of flow, temperature, velocity and
// pressure (also for pressure loss); no rounding for the other kinds.
eUnitPrecision DisplayPrecision(const MEPSettings& settings, eCustomUnit kind);
// The internal value in the settings' display unit of the kind, rounded down to DisplayPrecision, as the
// host's text of the number, followed by a space and DisplayUnitMark when withMark is set.
TXString DisplayText(const MEPSettings& settings, eCustomUnit kind, double value, bool withMark);

} // namespace VWFC::Definitions
