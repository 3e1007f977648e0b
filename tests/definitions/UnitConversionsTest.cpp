/*
 * Checks the conversions between internal values and display units in both directions, along with
 * the rounding applied on the way out. Two tables compare single conversions with known results, a
 * third tests the rounding alone, and the last test sends values into internal units and back for
 * whole ranges of units. Internally, lengths count in millimetres, flows in cubic millimetres per
 * second, pressures in pascals, temperatures in degrees Celsius and percentages as fractions.
 * Converting to a display unit takes a precision and rounds down to it, while converting to an
 * internal value takes none.
 */
#include "definitions/Units.h"

#include <gtest/gtest.h>

namespace {

using namespace VWFC::Definitions;

// One row of a conversion table. The member shown holds whatever the conversion returned, which in
// the reading test is an internal value, and the text identifies the row when it fails.
struct Conversion {
    const char* what;
    double shown;
    double expected;
};

TEST(UnitConversions, ShowInternalValuesInDisplayUnits) {
    // Rounding comes after the unit conversion: 0.02599 becomes 2.599 percent and then 2.5 at one
    // decimal, and 230.75 V becomes 230 at none. It goes towards the lower number, so -0.05 gives
    // -0.1 and not 0. The flow of 1e6 mm3/s is one litre per second, or 3.6 m3/h. A temperature or
    // voltage unit outside the known ones gives 0.
    const Conversion cases[] = {
        {"1e6 mm3/s in l/s, 0 decimals",
         Units::WorldFlowToDouble(1e6, eUnit_Volume_Liters, eUnit_Time_Second, eUnitPrecision(0)), 1},
        {"1e6 mm3/s in m3/h, 2 decimals",
         Units::WorldFlowToDouble(1e6, eUnit_Volume_CubicMeters, eUnit_Time_Hour, eUnitPrecision(2)), 3.6},
        {"1 gallon per minute",
         Units::WorldFlowToDouble(Units::GetConversionFactor(eUnit_Volume_Gallons, true) / 60,
                                  eUnit_Volume_Gallons, eUnit_Time_Minute, eUnitPrecision(3)),
         1},
        {"100000 Pa in bar", Units::WorldPressureToDouble(eUnit_Pressure_Bar, 100000, eUnitPrecision(3)), 1},
        {"101325 Pa in atm", Units::WorldPressureToDouble(eUnit_Pressure_Atm, 101325, eUnitPrecision(3)), 1},
        {"6894.8 Pa in psi", Units::WorldPressureToDouble(eUnit_Pressure_Psi, 6894.8, eUnitPrecision(3)), 1},
        {"0.02599 in percent, 1 decimal",
         Units::WorldPercentageToDouble(eUnit_Percentage_Percent, 0.02599, eUnitPrecision(1)), 2.5},
        {"0.02599 in percent, unrounded",
         Units::WorldPercentageToDouble(eUnit_Percentage_Percent, 0.02599, eUnitPrecision_NoRounding), 2.599},
        {"-0.05 C rounds down",
         Units::WorldTemperatureToDouble(eUnit_Temperature_Celsius, -0.05, eUnitPrecision(1)), -0.1},
        {"20 C in F", Units::WorldTemperatureToDouble(eUnit_Temperature_Fahrenheit, 20, eUnitPrecision(2)),
         68},
        {"1 Pa/mm in Pa/m",
         Units::WorldPressureLossToDouble(1, eUnit_Pressure_Pa, eUnit_Length_Meters, eUnitPrecision(3)),
         1000},
        {"1 Pa/mm in Pa/ft",
         Units::WorldPressureLossToDouble(1, eUnit_Pressure_Pa, eUnit_Length_Feet, eUnitPrecision(3)), 304.8},
        {"1000 mm/s in m/s",
         Units::WorldVelocityToDouble(1000, eUnit_Length_Meters, eUnit_Time_Second, eUnitPrecision(2)), 1},
        {"4184 W in kcal/s",
         Units::WorldThermalPowerToDouble(4184, eUnit_Energy_KiloCalorie, eUnit_Time_Second,
                                          eUnitPrecision(3)),
         1},
        {"unknown temperature unit out",
         Units::WorldTemperatureToDouble(eUnit_Temperature(7), 20, eUnitPrecision(2)), 0},
        {"unknown voltage unit out",
         Units::WorldElectricalTensionToDouble(eUnit_ElectricalTension(1), 230, eUnitPrecision(0)), 0},
        {"230 V",
         Units::WorldElectricalTensionToDouble(eUnit_ElectricalTension_Volt, 230.75, eUnitPrecision(0)), 230},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.shown, c.expected) << c.what;
}

TEST(UnitConversions, ReadDisplayValuesIntoInternalUnits) {
    // Unknown units are not treated alike: a volume unit of 42 leaves the 5 as it is, while an
    // unknown temperature unit gives 0. Compound units scale by both parts, so 1 kcal/h is 4184 J
    // spread over 3600 s, and 1000 Pa/m is 1 Pa/mm.
    const Conversion cases[] = {
        {"1 micron", Units::DoubleToWorldVelocity(1, eUnit_Length_Microns, eUnit_Time_Second), 0.001},
        {"1 mile", Units::DoubleToWorldVelocity(1, eUnit_Length_Miles, eUnit_Time_Second), 1609344},
        {"1 foot", Units::DoubleToWorldVelocity(1, eUnit_Length_FeetInches, eUnit_Time_Second), 304.8},
        {"1 l/s", Units::DoubleToWorldFlow(1, eUnit_Volume_Liters, eUnit_Time_Second), 1e6},
        {"3.6 m3/h", Units::DoubleToWorldFlow(3.6, eUnit_Volume_CubicMeters, eUnit_Time_Hour), 1e6},
        {"1 cubic foot", Units::DoubleToWorldFlow(1, eUnit_Volume_CubicFeet, eUnit_Time_Second),
         304.8 * 304.8 * 304.8},
        {"unknown volume unit", Units::DoubleToWorldFlow(5, eUnit_Volume(42), eUnit_Time_Second), 5},
        {"68 F", Units::DoubleToWorldTemperature(eUnit_Temperature_Fahrenheit, 68), 20},
        {"unknown temperature unit in", Units::DoubleToWorldTemperature(eUnit_Temperature(2), 68), 0},
        {"2 bar", Units::DoubleToWorldPressure(eUnit_Pressure_Bar, 2), 200000},
        {"2.5 percent", Units::DoubleToWorldPercentage(eUnit_Percentage_Percent, 2.5), 0.025},
        {"1000 Pa/m", Units::DoubleToWorldPressureLoss(eUnit_Pressure_Pa, eUnit_Length_Meters, 1000), 1},
        {"1 kcal/h", Units::DoubleToWorldThermalPower(eUnit_Energy_KiloCalorie, eUnit_Time_Hour, 1),
         4184.0 / 3600},
        {"1 W/sq in heat flux",
         Units::DoubleToWorldHeatFlux(eUnit_Energy_Joule, eUnit_Time_Second, eUnit_Area_SquareInches, 1), 1},
        {"1 W/m2 heat flux",
         Units::DoubleToWorldHeatFlux(eUnit_Energy_Joule, eUnit_Time_Second, eUnit_Area_SquareMeters, 1),
         1 / 0.00064516},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.shown, c.expected) << c.what;
}

TEST(UnitConversions, TruncationRoundsDownAndKeepsDecimalExactValues) {
    struct Case {
        double value;
        int32_t precision;
        double expected;
    };
    // In binary, 0.29 * 100 comes out just below 29, so a bare floor would give 0.28; the row
    // demands 0.29. The allowance for this must stay tiny, because -1e-9 at three decimals still
    // has to drop to -0.001. A precision of -1 leaves 5.5 unchanged.
    const Case cases[] = {
        {0.29, 2, 0.29},  {2.78, 0, 2},       {3.14159, 2, 3.14}, {-1.005, 2, -1.01},
        {-0.05, 1, -0.1}, {1.1, 1, 1.1},      {0.7, 1, 0.7},      {2.675, 2, 2.67},
        {1e-9, 3, 0},     {-1e-9, 3, -0.001}, {5.5, -1, 5.5},     {123.456, 10, 123.456},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Units::Truncate(c.value, eUnitPrecision(c.precision)), c.expected)
            << c.value << " at " << c.precision;
}

TEST(UnitConversions, EveryUnitConvertsBackToTheSameValue) {
    // The units are cast from plain integers, so these bounds must follow the enumerations: a unit
    // added beyond them would go untested. Each length unit is paired with each time unit, since a
    // velocity depends on both.
    for (int32_t unit = 0; unit <= 9; ++unit)
        for (int32_t time = 0; time <= 2; ++time) {
            const double internal = Units::DoubleToWorldVelocity(2.5, eUnit_Length(unit), eUnit_Time(time));
            EXPECT_NEAR(Units::WorldVelocityToDouble(internal, eUnit_Length(unit), eUnit_Time(time),
                                                     eUnitPrecision_NoRounding),
                        2.5, 1e-12)
                << unit << "/" << time;
        }
    for (int32_t unit = 0; unit <= 7; ++unit) {
        const double internal = Units::DoubleToWorldFlow(7.25, eUnit_Volume(unit), eUnit_Time_Minute);
        // Flow goes back through six decimals instead of unrounded. Should the round trip land
        // slightly under 7.25 and be cut to 7.249999, the error of 1e-6 would exceed the tolerance
        // of 1e-9 and fail.
        EXPECT_NEAR(
            Units::WorldFlowToDouble(internal, eUnit_Volume(unit), eUnit_Time_Minute, eUnitPrecision(6)),
            7.25, 1e-9)
            << unit;
    }
    for (int32_t unit = 0; unit <= 3; ++unit)
        EXPECT_NEAR(Units::WorldPressureToDouble(eUnit_Pressure(unit),
                                                 Units::DoubleToWorldPressure(eUnit_Pressure(unit), 3.5),
                                                 eUnitPrecision_NoRounding),
                    3.5, 1e-12);
}

} // namespace
