#pragma once
// The electrical settings (devices, panels, circuits and cable carriers), kept in the hidden record format
// "ElectricalSettings": cable-carrier size texts, performance switches, angle options, rise-drop symbols,
// phase names, circuit numbering range, tick marks on circuit lines and fitting-line options. The record
// has no display units, and its defaults do not depend on the installation profile.

#include "definitions/RecordedSettings.h"

namespace VWFC::Definitions {

class ElectricalSettings : public RecordedSettings {
public:
    // Reads the record; a drawing without one reads what a new record would hold, and is left without one.
    ElectricalSettings();
    ~ElectricalSettings() override = default;

    // Verify does not look at the profile.

    // The object named "ElectricalSettings", or a new hidden format of that name.
    MCObjectHandle GetCreateRF_ElectricalSettings();
};

} // namespace VWFC::Definitions
