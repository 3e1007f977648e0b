// Names and marks of the units: from the host's unit files and the plug-in's string tables.

#include "definitions/Units.h"
#include "support/HostFixture.h"

namespace {

using namespace VWFC::Definitions;

// Compares unit texts with tables of expected strings, one table for single units and one for
// marks built from two or three units. Both tests share the fixture's start-up and end by
// requiring the host's list of missing strings to be empty, so a row has to give the right text
// without adding to that list.
class UnitNames : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        IVWUnknown* none = nullptr;
        Call(0, VWIID{}, none);
    }
};

// Numbers cast to a unit type, such as eUnit_Length(10) or eUnit_Time(3), must give an empty text
// and not that of a neighbouring unit.
TEST_F(UnitNames, NamesAndMarks) {
    struct Case {
        TXString text;
        const char* expected;
    };
    // The texts are fetched while the array is built, so all lookups are done before the loop
    // compares the first row.
    const Case cases[] = {
        {Units::GetUnitMark(eUnit_Length_Millimeters), " mm"},
        {Units::GetUnitName(eUnit_Length_FeetInches), "Feet and Inches"},
        {Units::GetUnitMark(eUnit_Length_Inches), "\""},
        {Units::GetUnitName(eUnit_Length(10)), ""},
        {Units::GetUnitName(eUnit_Volume_Liters), "Liters"},
        {Units::GetUnitMark(eUnit_Volume_CubicMeters), " m³"},
        {Units::GetUnitMark(eUnit_Volume_Gallons), " gal"},
        {Units::GetUnitMark(eUnit_Volume(8)), ""},
        {Units::GetUnitMark(eUnit_Area_Hectares), " ha"},
        {Units::GetUnitName(eUnit_Area_SquareMeters), "Square Meters"},
        {Units::GetUnitName(eUnit_Time_Hour), "Hour"},
        {Units::GetUnitMark(eUnit_Time(3)), ""},
        {Units::GetUnitName(eUnit_Energy_KiloCalorie), "Kilocalorie"},
        {Units::GetUnitName(eUnit_Temperature_Fahrenheit), "Degrees Fahrenheit"},
        {Units::GetUnit(eUnit_Temperature_Celsius), "°C"},
        {Units::GetUnitMark(eUnit_Pressure_Psi), "psi"},
        {Units::GetUnitMark(eUnit_Pressure(4)), ""},
        {Units::GetUnitMark(eUnit_Weight_Kilogram), "kg"},
        {Units::GetUnitName(eUnit_ElectricalTension_Volt), "Volt"},
        {Units::GetUnitMark(eUnit_ApparentPower(1)), ""},
        {Units::GetUnitMark(eUnitPrecision(0)), "0"},
        {Units::GetUnitMark(eUnitPrecision(2)), "0.00"},
        {Units::GetUnitMark(eUnitPrecision_NoRounding), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

TEST_F(UnitNames, CompositeMarksJoinTrimmedParts) {
    struct Case {
        TXString text;
        const char* expected;
    };
    // The parts lose the space they carry alone: " m³" in the first test becomes "m³/h" here.
    // Joules per second turn into "W", also inside "W/m²", while kilocalories per hour stay
    // "kcal/h". Viscosity joins with a dot, not a slash.
    const Case cases[] = {
        {Units::GetFlowMark(eUnit_Volume_Liters, eUnit_Time_Second), "l/s"},
        {Units::GetFlowMark(eUnit_Volume_CubicMeters, eUnit_Time_Hour), "m³/h"},
        {Units::GetVelocityMark(eUnit_Length_Meters, eUnit_Time_Second), "m/s"},
        {Units::GetDensityMark(eUnit_Weight_Kilogram, eUnit_Volume_CubicMeters), "kg/m³"},
        {Units::GetViscosityMark(eUnit_Pressure_Pa, eUnit_Time_Second), "Pa.s"},
        {Units::GetPressureLossMark(eUnit_Pressure_Pa, eUnit_Length_Meters), "Pa/m"},
        {Units::GetThermalPowerMark(eUnit_Energy_Joule, eUnit_Time_Second), "W"},
        {Units::GetThermalPowerMark(eUnit_Energy_KiloCalorie, eUnit_Time_Hour), "kcal/h"},
        {Units::GetPowerFluxMark(eUnit_Energy_Joule, eUnit_Time_Second, eUnit_Area_SquareMeters), "W/m²"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, c.expected);
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

} // namespace
