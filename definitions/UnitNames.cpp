/*
 * Looks up the display texts of units and builds composite marks, such as those for flow or
 * density, from them. Length, area and the volume units except litres take their texts from the
 * host's numbered unit files; the other quantities use keys into the plug-in's own string tables.
 * The enum value picks the file or the key, and a number outside the known range gives an empty
 * text instead of a lookup. The composite marks call the single-mark methods, trim both parts and
 * set a separator between them, so a changed single mark shows up in them too.
 */
#include "definitions/Units.h"

#include "host/TXResStr.h"

namespace VWFC::Definitions {

namespace {

// The host's unit file of a quantity's unit: "Vazavazerev/Units/<folder>/<number> *", numbered from 129.
TXString HostUnitText(const char* folder, int32_t unit, int32_t count, const char* key) {
    // The unit enums have int32_t as their type and can hold any number found in a settings
    // record, so both ends are checked before the number goes into a path.
    if (unit < 0 || unit >= count)
        return {};
    // Unit 0 is file 129, so millimetres, length unit 6, are read from "1-Length/135 *".
    return TXResource(TXString::Format("Vazavazerev/Units/%s/%d *", folder, int(129 + unit)), key);
}

// N is deduced from the key table, so the range check follows the table when an entry is added.
// The order of the keys has to match the numbers of the enum.
template <size_t N> TXString PluginText(const char* table, const char* const (&keys)[N], int32_t unit) {
    if (unit < 0 || size_t(unit) >= N)
        return {};
    return TXResStr(table, keys[unit]);
}

// Shortens its own parameter from both ends; a text of nothing but spaces and tabs ends up empty.
TXString Trimmed(TXString text) {
    // Spaces and tabs only: a mark never holds line ends.
    while (!text.IsEmpty() && (text.GetAt(0) == u' ' || text.GetAt(0) == u'\t'))
        text.Delete(0);
    // IsEmpty is tested again because the first loop may have removed everything, and GetLength()
    // - 1 would then lie before the first character.
    while (!text.IsEmpty() &&
           (text.GetAt(text.GetLength() - 1) == u' ' || text.GetAt(text.GetLength() - 1) == u'\t'))
        text.Delete(text.GetLength() - 1);
    return text;
}

// The parts are trimmed before joining, so " m" and "s " with "/" give "m/s".
TXString Joined(const TXString& first, const char* separator, const TXString& second) {
    return Trimmed(first) + separator + Trimmed(second);
}

constexpr const char* kLengthFolder = "1-Length";
constexpr const char* kAreaFolder = "2-Area";
constexpr const char* kVolumeFolder = "3-Volume";

// This and the following key tables are indexed by the enum value: entry 2 of the energy tables is
// the kilocalorie because eUnit_Energy_KiloCalorie is 2. A new unit has to go in at the place of
// its number.
const char* const kTimeNames[] = {"Second", "Minute", "Hour"};
const char* const kTimeMarks[] = {"Second_UnitMark", "Minute_UnitMark", "Hour_UnitMark"};
const char* const kEnergyNames[] = {"Energy_Joule_Name", "Energy_Calorie_Name", "Energy_KCalorie_Name",
                                    "Energy_FootPoundForce_Name"};
const char* const kEnergyMarks[] = {"Energy_Joule_UnitMark", "Energy_Calorie_UnitMark",
                                    "Energy_KCalorie_UnitMark", "Energy_FootPoundForce_UnitMark"};
const char* const kTemperatureNames[] = {"Degrees_name", "Fahrenheit_name"};
const char* const kTemperatureMarks[] = {"Degrees_unitMark", "Fahrenheit_unitMark"};
const char* const kPressureMarks[] = {"Pa_unitMark", "Atm_unitMark", "Bar_unitMark", "Psi_unitMark"};

// Volume units 0 to 5 and 7 are the host's; litres are the plug-in's own.
TXString VolumeText(eUnit_Volume unit, const char* hostKey, const char* litresKey) {
    if (unit == eUnit_Volume_Liters)
        return TXResStr("Units", litresKey);
    // The host's files leave no gap for litres: cubic centimetres, 5, are file 134 and cubic
    // metres, 7, are file 135, whereas 129 + 7 would ask for 136.
    if (unit == eUnit_Volume_CubicMeters)
        return TXResource("Vazavazerev/Units/3-Volume/135 *", hostKey);
    // The litres value, 6, serves as the count, so 0 to 5 pass; 6 and 7 are handled above and any
    // other number gives an empty text.
    return HostUnitText(kVolumeFolder, unit, eUnit_Volume_Liters, hostKey);
}

} // namespace

// The count 10 covers units 0 to 9, feet and inches to kilometres, and has to grow with the enum.
TXString Units::GetUnitName(eUnit_Length unit) {
    return HostUnitText(kLengthFolder, unit, 10, "name");
}
TXString Units::GetUnitMark(eUnit_Length unit) {
    return HostUnitText(kLengthFolder, unit, 10, "unitMark");
}
TXString Units::GetUnitName(eUnit_Volume unit) {
    return VolumeText(unit, "name", "Liters_name");
}
TXString Units::GetUnitMark(eUnit_Volume unit) {
    return VolumeText(unit, "unitMark", "Liters_unitMark");
}
TXString Units::GetUnitName(eUnit_Area unit) {
    return HostUnitText(kAreaFolder, unit, 11, "name");
}
TXString Units::GetUnitMark(eUnit_Area unit) {
    return HostUnitText(kAreaFolder, unit, 11, "unitMark");
}
TXString Units::GetUnitName(eUnit_Time unit) {
    return PluginText("Time", kTimeNames, unit);
}
TXString Units::GetUnitMark(eUnit_Time unit) {
    return PluginText("Time", kTimeMarks, unit);
}
TXString Units::GetUnitName(eUnit_Energy unit) {
    return PluginText("Units", kEnergyNames, unit);
}
TXString Units::GetUnitMark(eUnit_Energy unit) {
    return PluginText("Units", kEnergyMarks, unit);
}
TXString Units::GetUnitName(eUnit_Temperature unit) {
    return PluginText("Units", kTemperatureNames, unit);
}
TXString Units::GetUnitMark(eUnit_Temperature unit) {
    return PluginText("Units", kTemperatureMarks, unit);
}

// A quantity with a single unit needs no key table: the comparison with that unit is the range
// check as well. The conversion to TXString gives both branches of the conditional the same type.
TXString Units::GetUnitName(eUnit_ElectricalTension unit) {
    return unit == eUnit_ElectricalTension_Volt ? TXString(TXResStr("Units", "Volt_name")) : TXString();
}
TXString Units::GetUnitMark(eUnit_ElectricalTension unit) {
    return unit == eUnit_ElectricalTension_Volt ? TXString(TXResStr("Units", "Volt_unitMark")) : TXString();
}
TXString Units::GetUnitName(eUnit_ApparentPower unit) {
    return unit == eUnit_ApparentPower_VoltAmpere ? TXString(TXResStr("Units", "VoltAmpere_name"))
                                                  : TXString();
}
TXString Units::GetUnitMark(eUnit_ApparentPower unit) {
    return unit == eUnit_ApparentPower_VoltAmpere ? TXString(TXResStr("Units", "VoltAmpere_unitMark"))
                                                  : TXString();
}
TXString Units::GetUnitName(eUnit_RealPower unit) {
    return unit == eUnit_RealPower_Watt ? TXString(TXResStr("Units", "Watt_name")) : TXString();
}
TXString Units::GetUnitMark(eUnit_RealPower unit) {
    return unit == eUnit_RealPower_Watt ? TXString(TXResStr("Units", "Watt_unitMark")) : TXString();
}
TXString Units::GetUnitName(eUnit_Current unit) {
    return unit == eUnit_Current_Ampere ? TXString(TXResStr("Units", "Ampere_name")) : TXString();
}
TXString Units::GetUnitMark(eUnit_Current unit) {
    return unit == eUnit_Current_Ampere ? TXString(TXResStr("Units", "Ampere_unitMark")) : TXString();
}
TXString Units::GetUnitName(eUnit_Percentage unit) {
    return unit == eUnit_Percentage_Percent ? TXString(TXResStr("Units", "Percent_name")) : TXString();
}
TXString Units::GetUnitMark(eUnit_Percentage unit) {
    return unit == eUnit_Percentage_Percent ? TXString(TXResStr("Units", "Percent_unitMark")) : TXString();
}
TXString Units::GetUnitMark(eUnit_Weight unit) {
    return unit == eUnit_Weight_Kilogram ? TXString(TXResStr("Units", "Kg_unitMark")) : TXString();
}
TXString Units::GetUnitMark(eUnit_Pressure unit) {
    return PluginText("Units", kPressureMarks, unit);
}

TXString Units::GetUnitMark(eUnitPrecision precision) {
    // eUnitPrecision_NoRounding, -1, ends here too, so there is no text for unrounded values.
    if (precision < 0 || precision > 10)
        return {};
    // The keys count from 1: 0 decimals is key 1 and 10 decimals is key 11.
    return TXResource("Vazavazerev/Strings/Popups/402 Decimal Round (Units twice).vwstrings",
                      TXString::ToStringInt(precision + 1));
}

TXString Units::GetUnit(eUnit_Temperature unit) {
    return Trimmed(GetUnitMark(unit));
}

TXString Units::GetFlowMark(eUnit_Volume volume, eUnit_Time time) {
    return Joined(GetUnitMark(volume), "/", GetUnitMark(time));
}

TXString Units::GetVelocityMark(eUnit_Length length, eUnit_Time time) {
    return Joined(GetUnitMark(length), "/", GetUnitMark(time));
}

TXString Units::GetDensityMark(eUnit_Weight weight, eUnit_Volume volume) {
    return Joined(GetUnitMark(weight), "/", GetUnitMark(volume));
}

// A point instead of a slash, as viscosity is pressure times time, for instance pascal seconds.
TXString Units::GetViscosityMark(eUnit_Pressure pressure, eUnit_Time time) {
    return Joined(GetUnitMark(pressure), ".", GetUnitMark(time));
}

TXString Units::GetPressureLossMark(eUnit_Pressure pressure, eUnit_Length length) {
    return Joined(GetUnitMark(pressure), "/", GetUnitMark(length));
}

// One joule per second is one watt, so this pair has a mark of its own; other pairs, joules per
// minute included, are joined from their parts.
TXString Units::GetThermalPowerMark(eUnit_Energy energy, eUnit_Time time) {
    if (energy == eUnit_Energy_Joule && time == eUnit_Time_Second)
        return Trimmed(TXResStr("Units", "ThermalPower_Watt_UnitMark"));
    return Joined(GetUnitMark(energy), "/", GetUnitMark(time));
}

// Builds on GetThermalPowerMark, so joules, seconds and an area give the watt mark over the area
// mark, while calories per hour give a mark with two slashes.
TXString Units::GetPowerFluxMark(eUnit_Energy energy, eUnit_Time time, eUnit_Area area) {
    return Joined(GetThermalPowerMark(energy, time), "/", GetUnitMark(area));
}

} // namespace VWFC::Definitions
