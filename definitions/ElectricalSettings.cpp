/*
 * Describes one settings record as a table and leaves the work on it to RecordedSettings. Each
 * entry ties a field name to the MEPSettings member that holds its value, followed by one default
 * for each profile. The constructor hands the table to the base class and then loads the values,
 * so a new object is filled as soon as it exists.
 */
#include "definitions/ElectricalSettings.h"

#include "definitions/SettingsFieldGroups.h"

namespace VWFC::Definitions {

namespace {

constexpr double kTickMarkSpacing = 10.0; // 10 mm in world units

using S = MEPSettings;

// The fields in the order of verification; every one is read and written. Both profiles have the same
// defaults.
const SettingsRecordLayout& ElectricalLayout() {
    // Built on the first call and then shared by the objects of this class; being static, it
    // outlives them, so the returned reference stays valid. Concat joins field groups defined
    // elsewhere with the entries listed here, and moving an entry or group changes the order of
    // verification. A changed default has to be entered in both columns, or the profiles would
    // begin to differ.
    static const SettingsRecordLayout layout{
        "ElectricalSettings",
        Concat({DuctSizeTextFields(),
                {
                    {"Performance_ExtrudeContent", &MemberOf<&S::Performance_ExtrudeContent>, true, true},
                    {"Performance_IFCSupport", &MemberOf<&S::Performance_IFCSupport>, true, true},
                    {"Segmentise", &MemberOf<&S::Segmentise>, false, false},
                    {"AttachedRecord", &MemberOf<&S::AttachedRecord>, "", ""},
                    {"PerformanceMode", &MemberOf<&S::PerformanceMode>, false, false},
                },
                AngleFields(),
                RiseDropSymbolFields(),
                {
                    {"PhaseLabel_L1", &MemberOf<&S::PhaseLabel_L1>, "L1", "L1"},
                    {"PhaseLabel_L2", &MemberOf<&S::PhaseLabel_L2>, "L2", "L2"},
                    {"PhaseLabel_L3", &MemberOf<&S::PhaseLabel_L3>, "L3", "L3"},
                    {"CircuitRange", &MemberOf<&S::CircuitRange>, 1, 1},
                    {"TickMark_HotWire", &MemberOf<&S::TickMark_HotWire>, "", ""},
                    {"TickMark_NeutralWire", &MemberOf<&S::TickMark_NeutralWire>, "", ""},
                    {"TickMark_GroundWire", &MemberOf<&S::TickMark_GroundWire>, "", ""},
                    {"SlantedLineAcrossTickMarks", &MemberOf<&S::SlantedLineAcrossTickMarks>, true, true},
                    {"TickMarkOrder", &MemberOf<&S::TickMarkOrder>, "123", "123"},
                    {"ShowTickmarks", &MemberOf<&S::ShowTickmarks>, true, true},
                    {"TickMark_Spacing", &MemberOf<&S::TickMark_Spacing>, kTickMarkSpacing, kTickMarkSpacing},
                },
                FittingLineFields(),
                {{"DoResponsiveDragging", &MemberOf<&S::DoResponsiveDragging>, true, true}}}),
        nullptr,
        "Could not create the electrical settings format.",
        "Could not reload the electrical settings format.",
        "Could not update the electrical settings format.",
        "Could not verify the electrical settings format.",
    };
    return layout;
}

} // namespace

// The base class is constructed before the body runs, so the layout is already in place when
// Reload needs it.
ElectricalSettings::ElectricalSettings() : RecordedSettings(ElectricalLayout()) {
    Reload();
}

// Unlike the constructor, this call can add a format to the drawing.
MCObjectHandle ElectricalSettings::GetCreateRF_ElectricalSettings() {
    return GetCreateRF();
}

} // namespace VWFC::Definitions
