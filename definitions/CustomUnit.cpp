#include "definitions/CustomUnit.h"

namespace VWFC::Definitions {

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

} // namespace VWFC::Definitions
