/*
 * Describes the piping settings as one table of record fields and hands it to RecordedSettings,
 * which reads, writes and verifies by it. Each entry ties a field name to a settings member and
 * two starting values, such as cubic feet and litres for the flow volume. The table is built once
 * and shared, while the values live in each PipingSettings object.
 */
#include "definitions/PipingSettings.h"

#include "definitions/SettingsFieldGroups.h"

namespace VWFC::Definitions {

namespace {

using S = MEPSettings;

// The fields in the order of verification; every one is read and written.
const SettingsRecordLayout& PipingLayout() {
    // Static because RecordedSettings keeps only the layout's address: a plain local would be gone
    // when Reload or Update reads it. The five unit entries ending in true are those that Verify
    // adds together, judged by "Unit_Flow_Volume" alone.
    static const SettingsRecordLayout layout{
        "PipingSettings",
        Concat({{
                    {"RoundPipeSizePrefix", &MemberOf<&S::RoundPipeSizePrefix>, "", ""},
                    {"RoundPipeSizeSuffix", &MemberOf<&S::RoundPipeSizeSuffix>, "", ""},
                    {"Performance_ExtrudeContent", &MemberOf<&S::Performance_ExtrudeContent>, true, true},
                    {"Performance_IFCSupport", &MemberOf<&S::Performance_IFCSupport>, true, true},
                    {"ShowDiameterSymbol", &MemberOf<&S::ShowDiameterSymbol>, true, true},
                    {"Segmentise", &MemberOf<&S::Segmentise>, false, false},
                    {"AttachedRecord", &MemberOf<&S::AttachedRecord>, "", ""},
                    {"PerformanceMode", &MemberOf<&S::PerformanceMode>, false, false},
                    {"Unit_Flow_Volume", &MemberOf<&S::Unit_Flow_Volume>, int32_t{eUnit_Volume_CubicFeet},
                     int32_t{eUnit_Volume_Liters}, true},
                    {"Unit_Flow_Time", &MemberOf<&S::Unit_Flow_Time>, int32_t{eUnit_Time_Minute},
                     int32_t{eUnit_Time_Second}, true},
                    {"Unit_Velocity_Length", &MemberOf<&S::Unit_Velocity_Length>, int32_t{eUnit_Length_Feet},
                     int32_t{eUnit_Length_Meters}, true},
                    {"Unit_Velocity_Time", &MemberOf<&S::Unit_Velocity_Time>, int32_t{eUnit_Time_Minute},
                     int32_t{eUnit_Time_Second}, true},
                    {"Unit_Temperature", &MemberOf<&S::Unit_Temperature>,
                     int32_t{eUnit_Temperature_Fahrenheit}, int32_t{eUnit_Temperature_Celsius}, true},
                    {"Unit_Pressure", &MemberOf<&S::Unit_Pressure>, int32_t{eUnit_Pressure_Psi},
                     int32_t{eUnit_Pressure_Pa}},
                    {"Unit_PressureDrop_Length", &MemberOf<&S::Unit_PressureDrop_Length>,
                     int32_t{eUnit_Length_Feet}, int32_t{eUnit_Length_Meters}},
                },
                RiseDropSymbolFields(),
                AngleFields(),
                FittingLineFields(),
                UnitDisplayFields(),
                {{"DoResponsiveDragging", &MemberOf<&S::DoResponsiveDragging>, HeldValue{}, HeldValue{}}}}),
        nullptr,
        "Could not create the Piping settings format.",
        "Could not reload the Piping settings format.",
        "Could not update the Piping settings format.",
        "Could not verify the Piping settings format.",
    };
    return layout;
}

} // namespace

// The base must hold the layout before Reload looks up its format name. An override of Reload in a
// class derived from this one would not be reached from here, since the call is made during
// construction.
PipingSettings::PipingSettings() : RecordedSettings(PipingLayout()) {
    Reload();
}

// Opens the protected base call to outside code. Unlike construction, it can add the format to the
// drawing.
MCObjectHandle PipingSettings::GetCreateRF_PipingSettings() {
    return GetCreateRF();
}

} // namespace VWFC::Definitions
