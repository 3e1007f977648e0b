/*
 * Ties the fields of the ducting settings record to the members of the settings object. DuctLayout
 * describes the record once as a table, and the constructor hands that table to RecordedSettings
 * and then loads the values. A setting is added or given another default in the table alone,
 * provided its member exists.
 */
#include "definitions/DuctSettings.h"

#include "definitions/SettingsFieldGroups.h"

namespace VWFC::Definitions {

namespace {

using S = MEPSettings;

// The fields in the order of verification. Those without a member ("MaxFlexWidth", "Segmentise",
// "DuctFlowPrefix", "DuctFlowSuffix", "Unit_Temperature") live in the record with their defaults only.
const SettingsRecordLayout& DuctLayout() {
    // Built on the first call and kept until the program ends, so every DuctSettings shares one
    // layout and the reference handed to the base stays valid. A row gives the field name, the
    // access to its member (null for none) and two defaults. Where the two differ, the first is in
    // imperial and the second in metric units: flow is cubic feet per minute or cubic metres per
    // hour, velocity feet per minute or metres per second. Concat joins the groups in the order
    // written, so moving a row or group changes the order of verification.
    static const SettingsRecordLayout layout{
        "DuctSettings",
        Concat({{
                    {"AirDensity", &MemberOf<&S::AirDensity>, 1.2026, 1.2026},
                    {"AirViscosity", &MemberOf<&S::AirViscosity>, 2e-05, 2e-05},
                },
                DuctSizeTextFields(),
                {
                    {"MaxFlexWidth", nullptr, 0.0, 0.0},
                    {"Performance_ExtrudeContent", &MemberOf<&S::Performance_ExtrudeContent>, true, true},
                    {"Performance_IFCSupport", &MemberOf<&S::Performance_IFCSupport>, true, true},
                    {"Segmentise", nullptr, false, false},
                    {"MaxDimensionRatio", &MemberOf<&S::MaxDimensionRatio>, 2.99, 2.99},
                    {"ShowDiameterSymbol", &MemberOf<&S::ShowDiameterSymbol>, true, true},
                    {"AttachedRecord", &MemberOf<&S::AttachedRecord>, "", ""},
                    {"DuctFlowPrefix", nullptr, "", ""},
                    {"DuctFlowSuffix", nullptr, "", ""},
                    {"PerformanceMode", &MemberOf<&S::PerformanceMode>, false, false},
                    {"Unit_Flow_Volume", &MemberOf<&S::Unit_Flow_Volume>, int32_t{eUnit_Volume_CubicFeet},
                     int32_t{eUnit_Volume_CubicMeters}, true},
                    {"Unit_Flow_Time", &MemberOf<&S::Unit_Flow_Time>, int32_t{eUnit_Time_Minute},
                     int32_t{eUnit_Time_Hour}, true},
                    {"Unit_Velocity_Length", &MemberOf<&S::Unit_Velocity_Length>, int32_t{eUnit_Length_Feet},
                     int32_t{eUnit_Length_Meters}, true},
                    {"Unit_Velocity_Time", &MemberOf<&S::Unit_Velocity_Time>, int32_t{eUnit_Time_Minute},
                     int32_t{eUnit_Time_Second}, true},
                    {"Unit_Temperature", nullptr, int32_t{eUnit_Temperature_Fahrenheit},
                     int32_t{eUnit_Temperature_Celsius}, true},
                    {"Unit_Pressure", &MemberOf<&S::Unit_Pressure>, int32_t{eUnit_Pressure_Psi},
                     int32_t{eUnit_Pressure_Pa}},
                    {"Unit_PressureDrop_Length", &MemberOf<&S::Unit_PressureDrop_Length>,
                     int32_t{eUnit_Length_Feet}, int32_t{eUnit_Length_Meters}},
                },
                RiseDropSymbolFields(),
                AngleFields(),
                FittingLineFields(),
                UnitDisplayFields(),
                {{"DoResponsiveDragging", &MemberOf<&S::DoResponsiveDragging>, true, true}}}),
        "UnitType",
        "Could not create the Ducting settings format.",
        "Could not reload the ducting settings format.",
        "Could not update the Ducting settings format.",
        "Could not verify the Ducting settings format.",
    };
    return layout;
}

} // namespace

// Reload runs in the body, once the base has its layout and the members are constructed; run
// earlier, their initialisation could overwrite what it loads. Each new object loads the settings
// again, so code that needs consistent units through one calculation should keep using a single
// object.
DuctSettings::DuctSettings() : RecordedSettings(DuctLayout()) {
    Reload();
}

// Only forwards, so a change in how the record format is found or created belongs in GetCreateRF.
MCObjectHandle DuctSettings::GetCreateRF_DuctSettings() {
    return GetCreateRF();
}

} // namespace VWFC::Definitions
