/*
 * Converts numbers between display units and the internal ones. The DoubleToWorld functions go
 * inward at full precision; their WorldToDouble counterparts go outward and cut the result with
 * Truncate. Composite units such as a flow or a thermal power are built from the factors of their
 * parts, which GetConversionFactor looks up in one table per kind. The enumeration value is the
 * index into its table, so the order of a table must follow its enumeration.
 */
#include "definitions/Units.h"

#include "host/HostTypes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VWFC::Definitions {

namespace {

// An inch is 25.4 mm, so this fits the metric entries below only while kWorldCoordsPerMM is 1.
constexpr double kWorldCoordsPerInch = 25.4;

// Reference units per display unit, or 1 for a value outside the table.
template <size_t N> double Lookup(const double (&factors)[N], int32_t unit) {
    // The sign is tested before the cast, which would turn -1 into a huge index. The fallback of 1
    // leaves the number unscaled.
    return unit >= 0 && size_t(unit) < N ? factors[unit] : 1.0;
}

// A table holds one direction only; the other is its reciprocal, so the two cannot drift apart.
double Factor(double forward, bool toInternal) {
    return toInternal ? forward : 1.0 / forward;
}

double Cube(double side) {
    return side * side * side;
}

} // namespace

double Units::GetConversionFactor(eUnit_Length unit, bool toInternal) {
    // The first and the third entry are both 12 inches. Dropping one as a duplicate would move the
    // units behind it to wrong factors.
    static const double factors[] = {12 * kWorldCoordsPerInch,    kWorldCoordsPerInch,
                                     12 * kWorldCoordsPerInch,    36 * kWorldCoordsPerInch,
                                     63360 * kWorldCoordsPerInch, 0.001 * kWorldCoordsPerMM,
                                     kWorldCoordsPerMM,           10 * kWorldCoordsPerMM,
                                     1000 * kWorldCoordsPerMM,    1000000 * kWorldCoordsPerMM};
    return Factor(Lookup(factors, unit), toInternal);
}

double Units::GetConversionFactor(eUnit_Volume unit, bool toInternal) {
    // 0.004329004329004329 is 1/231, which makes the fourth entry 231 cubic inches, the US gallon.
    static const double factors[] = {Cube(kWorldCoordsPerInch),
                                     Cube(12 * kWorldCoordsPerInch),
                                     Cube(36 * kWorldCoordsPerInch),
                                     Cube(kWorldCoordsPerInch) / 0.004329004329004329,
                                     1,
                                     Cube(10 * kWorldCoordsPerMM),
                                     1000000,
                                     Cube(1000 * kWorldCoordsPerMM)};
    return Factor(Lookup(factors, unit), toInternal);
}

double Units::GetConversionFactor(eUnit_Time unit, bool toInternal) {
    // Time keeps a table for each direction instead of going through Factor; OutOfSeconds relies
    // on the second one.
    if (toInternal) {
        static const double factors[] = {1, 60, 3600};
        return Lookup(factors, unit);
    }
    static const double reciprocals[] = {1, 0.016666666666666666, 0.0002777777777777778};
    return Lookup(reciprocals, unit);
}

double Units::GetConversionFactor(eUnit_Area unit, bool toInternal) {
    // Display units per square inch.
    static const double factors[] = {
        1,      0.00694444444444444, 1.0 / 1296, 2.4909766861e-10, 1.5942250790736e-07, 645160000, 645.16,
        6.4516, 0.00064516,          6.4516e-10, 6.4516e-08};
    return Factor(Lookup(factors, unit), toInternal);
}

double Units::GetConversionFactor(eUnit_Pressure unit, bool toInternal) {
    // Pascals per unit: the standard atmosphere, the bar and the psi, the last rounded to five
    // digits. A finer psi value would change what pressures already stored are shown as.
    static const double factors[] = {1, 101325, 100000, 6894.8};
    return Factor(Lookup(factors, unit), toInternal);
}

double Units::GetConversionFactor(eUnit_Energy unit, bool toInternal) {
    // Joules per unit: 4.184 is the thermochemical calorie, 4184 the kilocalorie and 1.35581794833
    // the foot-pound.
    static const double factors[] = {1, 4.184, 4184, 1.35581794833};
    return Factor(Lookup(factors, unit), toInternal);
}

double Units::Truncate(double value, eUnitPrecision precision) {
    // A negative precision means that nothing is cut.
    if (precision < 0)
        return value;
    double multiplier = 1;
    // More than ten decimals count as ten, so the multiplier stays at or below 1e10.
    for (int32_t i = 0; i < std::min<int32_t>(precision, 10); ++i)
        multiplier *= 10;
    double scaled = value * multiplier;
    // A product that misses a whole number by a few units in the last place stands for that number.
    const double nearest = std::round(scaled);
    // 0.29 * 100 comes out as 28.999999999999996, which floor alone would cut to 0.28; here it
    // becomes 29 and gives 0.29 again. A real fraction is far outside the tolerance: 0.299 scales
    // to 29.9 and is still cut to 0.29.
    if (std::abs(scaled - nearest) <= 4 * std::numeric_limits<double>::epsilon() * std::abs(scaled))
        scaled = nearest;
    // The cut goes down, not toward zero: -1.25 at one decimal gives -1.3.
    return std::floor(scaled) / multiplier;
}

// Leaving the internal unit, the time enters through its stored reciprocal.
static double OutOfSeconds(double value, eUnit_Time time) {
    // The factor for an hour is 1/3600 here, so dividing by it multiplies by 3600: an amount per
    // second becomes one per hour.
    return value / Units::GetConversionFactor(time, false);
}

double Units::DoubleToWorldFlow(double value, eUnit_Volume volume, eUnit_Time time) {
    // With a volume factor of 1000000 and minutes, 6 becomes 6 * 1000000 / 60 = 100000 per second.
    return value * GetConversionFactor(volume, true) / GetConversionFactor(time, true);
}

double Units::WorldFlowToDouble(double value, eUnit_Volume volume, eUnit_Time time,
                                eUnitPrecision precision) {
    // The cut comes last: made before the scaling, it would lose decimals that the factors still
    // bring in front of the point.
    return Truncate(OutOfSeconds(value, time) / GetConversionFactor(volume, true), precision);
}

double Units::DoubleToWorldVelocity(double value, eUnit_Length length, eUnit_Time time) {
    return value * GetConversionFactor(length, true) / GetConversionFactor(time, true);
}

double Units::WorldVelocityToDouble(double value, eUnit_Length length, eUnit_Time time,
                                    eUnitPrecision precision) {
    return Truncate(OutOfSeconds(value, time) / GetConversionFactor(length, true), precision);
}

double Units::DoubleToWorldTemperature(eUnit_Temperature unit, double value) {
    switch (unit) {
    case eUnit_Temperature_Celsius:
        return value;
    case eUnit_Temperature_Fahrenheit:
        // 86 gives (86 - 32) / 1.8 = 30. The offset must go before the division, and on the way
        // out it is added after the multiplication.
        return (value - 32) / 1.8;
    }
    // A value that names neither unit gives 0, unlike Lookup, whose fallback keeps the number.
    return 0;
}

double Units::WorldTemperatureToDouble(eUnit_Temperature unit, double value, eUnitPrecision precision) {
    switch (unit) {
    case eUnit_Temperature_Celsius:
        return Truncate(value, precision);
    case eUnit_Temperature_Fahrenheit:
        return Truncate(value * 1.8 + 32, precision);
    }
    return 0;
}

double Units::DoubleToWorldPressure(eUnit_Pressure unit, double value) {
    return value * GetConversionFactor(unit, true);
}

double Units::WorldPressureToDouble(eUnit_Pressure unit, double value, eUnitPrecision precision) {
    return Truncate(value / GetConversionFactor(unit, true), precision);
}

double Units::DoubleToWorldPressureLoss(eUnit_Pressure pressure, eUnit_Length length, double value) {
    // With kWorldCoordsPerMM at 1, a loss of 200 pascals per metre becomes 200 * 1 / 1000 = 0.2.
    return value * GetConversionFactor(pressure, true) / GetConversionFactor(length, true);
}

double Units::WorldPressureLossToDouble(double value, eUnit_Pressure pressure, eUnit_Length length,
                                        eUnitPrecision precision) {
    // The length divides on the way in, so it multiplies here: 0.2 * 1000 / 1 gives 200 again.
    return Truncate(value * GetConversionFactor(length, true) / GetConversionFactor(pressure, true),
                    precision);
}

double Units::DoubleToWorldPercentage(eUnit_Percentage unit, double value) {
    // Percentages are kept as fractions: 25 becomes 0.25.
    return unit == eUnit_Percentage_Percent ? value / 100 : 0;
}

double Units::WorldPercentageToDouble(eUnit_Percentage unit, double value, eUnitPrecision precision) {
    // Scaling before the cut makes the precision count decimals of the percentage: 0.12345 at one
    // decimal gives 12.3.
    return unit == eUnit_Percentage_Percent ? Truncate(value * 100, precision) : 0;
}

double Units::DoubleToWorldElectricalTension(eUnit_ElectricalTension unit, double value) {
    // The volt is the internal unit, so nothing is scaled; another unit value gives 0. Apparent
    // power, real power and current below follow the same pattern.
    return unit == eUnit_ElectricalTension_Volt ? value : 0;
}

double Units::WorldElectricalTensionToDouble(eUnit_ElectricalTension unit, double value,
                                             eUnitPrecision precision) {
    return unit == eUnit_ElectricalTension_Volt ? Truncate(value, precision) : 0;
}

double Units::DoubleToWorldApparentPower(eUnit_ApparentPower unit, double value) {
    return unit == eUnit_ApparentPower_VoltAmpere ? value : 0;
}

double Units::WorldApparentPowerToDouble(eUnit_ApparentPower unit, double value, eUnitPrecision precision) {
    return unit == eUnit_ApparentPower_VoltAmpere ? Truncate(value, precision) : 0;
}

double Units::DoubleToWorldRealPower(eUnit_RealPower unit, double value) {
    return unit == eUnit_RealPower_Watt ? value : 0;
}

double Units::WorldRealPowerToDouble(eUnit_RealPower unit, double value, eUnitPrecision precision) {
    return unit == eUnit_RealPower_Watt ? Truncate(value, precision) : 0;
}

double Units::DoubleToWorldCurrent(eUnit_Current unit, double value) {
    return unit == eUnit_Current_Ampere ? value : 0;
}

double Units::WorldCurrentToDouble(eUnit_Current unit, double value, eUnitPrecision precision) {
    return unit == eUnit_Current_Ampere ? Truncate(value, precision) : 0;
}

double Units::DoubleToWorldThermalPower(eUnit_Energy energy, eUnit_Time time, double value) {
    // One kilocalorie per hour becomes 4184 / 3600, about 1.162 joules per second, which are
    // watts.
    return value * GetConversionFactor(energy, true) / GetConversionFactor(time, true);
}

double Units::WorldThermalPowerToDouble(double value, eUnit_Energy energy, eUnit_Time time,
                                        eUnitPrecision precision) {
    // Time and energy are undone one after the other: 1.162 watts times 3600, divided by 4184, is
    // about one kilocalorie per hour.
    return Truncate(OutOfSeconds(value, time) / GetConversionFactor(energy, true), precision);
}

double Units::DoubleToWorldHeatFlux(eUnit_Energy energy, eUnit_Time time, eUnit_Area area, double value) {
    return value * GetConversionFactor(energy, true) / GetConversionFactor(time, true) /
           GetConversionFactor(area, true);
}

double Units::WorldHeatFluxToDouble(double value, eUnit_Energy energy, eUnit_Time time, eUnit_Area area,
                                    eUnitPrecision precision) {
    return Truncate(OutOfSeconds(value, time) / GetConversionFactor(energy, true) *
                        GetConversionFactor(area, true),
                    precision);
}

} // namespace VWFC::Definitions
