/*
 * Converts quantities between the internal value and the display unit chosen in the settings, and
 * supplies the unit's mark, its precision and the finished text. Each function is a switch over
 * the same kinds, so a new kind has to be added to each one where the default does not suit it.
 * DisplayText joins the others: it converts, cuts to the precision, turns the number into text and
 * may append the mark. The functions keep no state, and the caller picks the settings of the right
 * discipline.
 */
#include "definitions/CustomUnit.h"

#include "host/ISDK.h"

namespace VWFC::Definitions {

// Converts without rounding so that DisplayText cuts the number just once, and so that
// FromDisplayUnit can lead back to the same value. Mind the argument order: some of the Units
// functions take the value first, others the unit.
double ToDisplayUnit(const MEPSettings& settings, eCustomUnit kind, double value) {
    constexpr eUnitPrecision kExact = eUnitPrecision_NoRounding;
    switch (kind) {
    case eCustomUnit_Flow:
        return Units::WorldFlowToDouble(value, settings.Unit_Flow_Volume, settings.Unit_Flow_Time, kExact);
    case eCustomUnit_Temperature:
        return Units::WorldTemperatureToDouble(settings.Unit_Temperature, value, kExact);
    case eCustomUnit_Velocity:
        return Units::WorldVelocityToDouble(value, settings.Unit_Velocity_Length, settings.Unit_Velocity_Time,
                                            kExact);
    case eCustomUnit_ApparentPower:
        return Units::WorldApparentPowerToDouble(eUnit_ApparentPower_VoltAmpere, value, kExact);
    case eCustomUnit_Pressure:
        return Units::WorldPressureToDouble(settings.Unit_Pressure, value, kExact);
    case eCustomUnit_Percentage:
        return Units::WorldPercentageToDouble(eUnit_Percentage_Percent, value, kExact);
    case eCustomUnit_PressureLoss:
        return Units::WorldPressureLossToDouble(value, settings.Unit_Pressure,
                                                settings.Unit_PressureDrop_Length, kExact);
    default:
        return value;
    }
}

// Must mirror ToDisplayUnit case by case, or a number shown and entered again would change. With a
// slope, 0.02 is shown as 2 and 2 comes back as 0.02. Pressure loss takes its value last here but
// first in the other direction.
double FromDisplayUnit(const MEPSettings& settings, eCustomUnit kind, double value) {
    switch (kind) {
    case eCustomUnit_Flow:
        return Units::DoubleToWorldFlow(value, settings.Unit_Flow_Volume, settings.Unit_Flow_Time);
    case eCustomUnit_Temperature:
        return Units::DoubleToWorldTemperature(settings.Unit_Temperature, value);
    case eCustomUnit_Velocity:
        return Units::DoubleToWorldVelocity(value, settings.Unit_Velocity_Length,
                                            settings.Unit_Velocity_Time);
    case eCustomUnit_ApparentPower:
        return Units::DoubleToWorldApparentPower(eUnit_ApparentPower_VoltAmpere, value);
    case eCustomUnit_Pressure:
        return Units::DoubleToWorldPressure(settings.Unit_Pressure, value);
    case eCustomUnit_Percentage:
        return Units::DoubleToWorldPercentage(eUnit_Percentage_Percent, value);
    case eCustomUnit_PressureLoss:
        return Units::DoubleToWorldPressureLoss(settings.Unit_Pressure, settings.Unit_PressureDrop_Length,
                                                value);
    default:
        return value;
    }
}

// Real power and tension have a mark here although ToDisplayUnit does not convert them: a tension
// of 230 stays 230 and gets the volt mark. Such values must therefore already be in watts or
// volts.
TXString DisplayUnitMark(const MEPSettings& settings, eCustomUnit kind) {
    switch (kind) {
    case eCustomUnit_Flow:
        return Units::GetFlowMark(settings.Unit_Flow_Volume, settings.Unit_Flow_Time);
    case eCustomUnit_Temperature:
        return Units::GetUnitMark(settings.Unit_Temperature);
    case eCustomUnit_Velocity:
        return Units::GetVelocityMark(settings.Unit_Velocity_Length, settings.Unit_Velocity_Time);
    case eCustomUnit_ApparentPower:
        return Units::GetUnitMark(eUnit_ApparentPower_VoltAmpere);
    case eCustomUnit_RealPower:
        return Units::GetUnitMark(eUnit_RealPower_Watt);
    case eCustomUnit_ElectricalTension:
        return Units::GetUnitMark(eUnit_ElectricalTension_Volt);
    case eCustomUnit_Pressure:
        return Units::GetUnitMark(settings.Unit_Pressure);
    case eCustomUnit_Percentage:
        return Units::GetUnitMark(eUnit_Percentage_Percent);
    case eCustomUnit_PressureLoss:
        return Units::GetPressureLossMark(settings.Unit_Pressure, settings.Unit_PressureDrop_Length);
    default:
        return {};
    }
}

// Pressure loss has no precision of its own and shares that of pressure. Kinds in the default
// branch, such as percentages and apparent power, are shown uncut.
eUnitPrecision DisplayPrecision(const MEPSettings& settings, eCustomUnit kind) {
    switch (kind) {
    case eCustomUnit_Flow:
        return settings.UnitPrecision_Flow;
    case eCustomUnit_Temperature:
        return settings.UnitPrecision_Temperature;
    case eCustomUnit_Velocity:
        return settings.UnitPrecision_Velocity;
    case eCustomUnit_Pressure:
    case eCustomUnit_PressureLoss:
        return settings.UnitPrecision_Pressure;
    default:
        return eUnitPrecision_NoRounding;
    }
}

// The cut comes after the conversion, because the precision counts decimals of the display unit:
// with two decimals, a converted 12.349 is shown as 12.34.
TXString DisplayText(const MEPSettings& settings, eCustomUnit kind, double value, bool withMark) {
    TXString text = gSDK->NumberToText(
        Units::Truncate(ToDisplayUnit(settings, kind, value), DisplayPrecision(settings, kind)));
    if (withMark)
        text += " " + DisplayUnitMark(settings, kind);
    return text;
}

} // namespace VWFC::Definitions
