#pragma once
// The piping settings, kept in the hidden record format "PipingSettings": round pipe size texts,
// performance switches, display units and precisions of flow, velocity, temperature and pressure,
// rise-drop symbols, angle and fitting-line options.

#include "definitions/RecordedSettings.h"

namespace VWFC::Definitions {

class PipingSettings : public RecordedSettings {
public:
    // Reads the record; a drawing without one reads what a new record would hold, and is left without one.
    PipingSettings();
    ~PipingSettings() override = default;

    // Verify adds the five flow, velocity and temperature unit fields only when "Unit_Flow_Volume" is
    // missing, and a missing "DoResponsiveDragging" with the value this object holds.

    // The object named "PipingSettings", or a new hidden format of that name.
    MCObjectHandle GetCreateRF_PipingSettings();
};

} // namespace VWFC::Definitions
