#pragma once
// Units of the MEP quantities: every value is held in one internal unit per quantity (millimetres, cubic
// millimetres, cubic millimetres per second, millimetres per second, degrees Celsius, Pa, Pa per
// millimetre, watts, fractions for percentages) and shown in the display unit of the discipline
// settings, rounded down to the settings' number of decimals.

#include "host/TXString.h"

#include <cstdint>

namespace VWFC::Definitions {

// The numbers are stored in the settings records and never change.
enum eUnit_Length : int32_t {
    eUnit_Length_FeetInches = 0,
    eUnit_Length_Inches = 1,
    eUnit_Length_Feet = 2,
    eUnit_Length_Yards = 3,
    eUnit_Length_Miles = 4,
    eUnit_Length_Microns = 5,
    eUnit_Length_Millimeters = 6,
    eUnit_Length_Centimeters = 7,
    eUnit_Length_Meters = 8,
    eUnit_Length_Kilometers = 9,
};
enum eUnit_Volume : int32_t {
    eUnit_Volume_CubicInches = 0,
    eUnit_Volume_CubicFeet = 1,
    eUnit_Volume_CubicYards = 2,
    eUnit_Volume_Gallons = 3,
    eUnit_Volume_CubicMillimeters = 4,
    eUnit_Volume_CubicCentimeters = 5,
    eUnit_Volume_Liters = 6,
    eUnit_Volume_CubicMeters = 7,
};
enum eUnit_Area : int32_t {
    eUnit_Area_SquareInches = 0,
    eUnit_Area_SquareFeet = 1,
    eUnit_Area_SquareYards = 2,
    eUnit_Area_SquareMiles = 3,
    eUnit_Area_Acres = 4,
    eUnit_Area_SquareMicrons = 5,
    eUnit_Area_SquareMillimeters = 6,
    eUnit_Area_SquareCentimeters = 7,
    eUnit_Area_SquareMeters = 8,
    eUnit_Area_SquareKilometers = 9,
    eUnit_Area_Hectares = 10,
};
enum eUnit_Time : int32_t { eUnit_Time_Second = 0, eUnit_Time_Minute = 1, eUnit_Time_Hour = 2 };
enum eUnit_Temperature : int32_t { eUnit_Temperature_Celsius = 0, eUnit_Temperature_Fahrenheit = 1 };
enum eUnit_Pressure : int32_t {
    eUnit_Pressure_Pa = 0,
    eUnit_Pressure_Atm = 1,
    eUnit_Pressure_Bar = 2,
    eUnit_Pressure_Psi = 3
};
enum eUnit_Energy : int32_t {
    eUnit_Energy_Joule = 0,
    eUnit_Energy_Calorie = 1,
    eUnit_Energy_KiloCalorie = 2,
    eUnit_Energy_FootPoundForce = 3,
};
enum eUnit_Weight : int32_t { eUnit_Weight_Kilogram = 0 };
enum eUnit_ElectricalTension : int32_t { eUnit_ElectricalTension_Volt = 0 };
enum eUnit_ApparentPower : int32_t { eUnit_ApparentPower_VoltAmpere = 0 };
enum eUnit_RealPower : int32_t { eUnit_RealPower_Watt = 0 };
enum eUnit_Current : int32_t { eUnit_Current_Ampere = 0 };
enum eUnit_Percentage : int32_t { eUnit_Percentage_Percent = 0 };
// Number of decimals shown, 0 to 10; -1 shows the value unrounded.
enum eUnitPrecision : int32_t { eUnitPrecision_NoRounding = -1 };

class Units {
public:
    // Names and marks (short symbols) of the units; an out-of-range value gives an empty text.
    static TXString GetUnitName(eUnit_Length unit);
    static TXString GetUnitName(eUnit_Volume unit);
    static TXString GetUnitName(eUnit_Area unit);
    static TXString GetUnitName(eUnit_Time unit);
    static TXString GetUnitName(eUnit_Energy unit);
    static TXString GetUnitName(eUnit_Temperature unit);
    static TXString GetUnitName(eUnit_ElectricalTension unit);
    static TXString GetUnitName(eUnit_ApparentPower unit);
    static TXString GetUnitName(eUnit_RealPower unit);
    static TXString GetUnitName(eUnit_Current unit);
    static TXString GetUnitName(eUnit_Percentage unit);
    static TXString GetUnitMark(eUnit_Length unit);
    static TXString GetUnitMark(eUnit_Volume unit);
    static TXString GetUnitMark(eUnit_Area unit);
    static TXString GetUnitMark(eUnit_Time unit);
    static TXString GetUnitMark(eUnit_Energy unit);
    static TXString GetUnitMark(eUnit_Temperature unit);
    static TXString GetUnitMark(eUnit_ElectricalTension unit);
    static TXString GetUnitMark(eUnit_ApparentPower unit);
    static TXString GetUnitMark(eUnit_RealPower unit);
    static TXString GetUnitMark(eUnit_Current unit);
    static TXString GetUnitMark(eUnit_Percentage unit);
    static TXString GetUnitMark(eUnit_Weight unit);
    static TXString GetUnitMark(eUnit_Pressure unit);
    static TXString GetUnitMark(eUnitPrecision precision); // the host's text for that number of decimals
    static TXString GetUnit(eUnit_Temperature unit);       // the mark without surrounding spaces and tabs

    // Composite marks, each part without surrounding spaces and tabs.
    static TXString GetFlowMark(eUnit_Volume volume, eUnit_Time time);
    static TXString GetVelocityMark(eUnit_Length length, eUnit_Time time);
    static TXString GetDensityMark(eUnit_Weight weight, eUnit_Volume volume);
    static TXString GetViscosityMark(eUnit_Pressure pressure, eUnit_Time time);
    static TXString GetPressureLossMark(eUnit_Pressure pressure, eUnit_Length length);
    static TXString GetThermalPowerMark(eUnit_Energy energy, eUnit_Time time);
    static TXString GetPowerFluxMark(eUnit_Energy energy, eUnit_Time time, eUnit_Area area);

    // Display units per reference unit: value in the unit × factor = value in the reference unit
    // (toInternal true), or the reciprocal (false).
    static double GetConversionFactor(eUnit_Length unit, bool toInternal);
    static double GetConversionFactor(eUnit_Volume unit, bool toInternal);
    static double GetConversionFactor(eUnit_Time unit, bool toInternal);
    static double GetConversionFactor(eUnit_Area unit, bool toInternal);
    static double GetConversionFactor(eUnit_Pressure unit, bool toInternal);
    static double GetConversionFactor(eUnit_Energy unit, bool toInternal);

    // Rounds toward minus infinity to the given number of decimals (-1: unchanged). Values that are exact
    // in decimal stay exact: 0.29 at 2 decimals is 0.29, not 0.28.
    static double Truncate(double value, eUnitPrecision precision);

    static double DoubleToWorldFlow(double value, eUnit_Volume volume, eUnit_Time time);
    static double WorldFlowToDouble(double value, eUnit_Volume volume, eUnit_Time time,
                                    eUnitPrecision precision);
    static double DoubleToWorldVelocity(double value, eUnit_Length length, eUnit_Time time);
    static double WorldVelocityToDouble(double value, eUnit_Length length, eUnit_Time time,
                                        eUnitPrecision precision);
    static double DoubleToWorldTemperature(eUnit_Temperature unit, double value);
    static double WorldTemperatureToDouble(eUnit_Temperature unit, double value, eUnitPrecision precision);
    static double DoubleToWorldPressure(eUnit_Pressure unit, double value);
    static double WorldPressureToDouble(eUnit_Pressure unit, double value, eUnitPrecision precision);
    static double DoubleToWorldPressureLoss(eUnit_Pressure pressure, eUnit_Length length, double value);
    static double WorldPressureLossToDouble(double value, eUnit_Pressure pressure, eUnit_Length length,
                                            eUnitPrecision precision);
    static double DoubleToWorldPercentage(eUnit_Percentage unit, double value);
    static double WorldPercentageToDouble(eUnit_Percentage unit, double value, eUnitPrecision precision);
    static double DoubleToWorldElectricalTension(eUnit_ElectricalTension unit, double value);
    static double WorldElectricalTensionToDouble(eUnit_ElectricalTension unit, double value,
                                                 eUnitPrecision precision);
    static double DoubleToWorldApparentPower(eUnit_ApparentPower unit, double value);
    static double WorldApparentPowerToDouble(eUnit_ApparentPower unit, double value,
                                             eUnitPrecision precision);
    static double DoubleToWorldRealPower(eUnit_RealPower unit, double value);
    static double WorldRealPowerToDouble(eUnit_RealPower unit, double value, eUnitPrecision precision);
    static double DoubleToWorldCurrent(eUnit_Current unit, double value);
    static double WorldCurrentToDouble(eUnit_Current unit, double value, eUnitPrecision precision);
    static double DoubleToWorldThermalPower(eUnit_Energy energy, eUnit_Time time, double value);
    static double WorldThermalPowerToDouble(double value, eUnit_Energy energy, eUnit_Time time,
                                            eUnitPrecision precision);
    static double DoubleToWorldHeatFlux(eUnit_Energy energy, eUnit_Time time, eUnit_Area area, double value);
    static double WorldHeatFluxToDouble(double value, eUnit_Energy energy, eUnit_Time time, eUnit_Area area,
                                        eUnitPrecision precision);
};

} // namespace VWFC::Definitions
