#pragma once
// The ducting settings, kept in the hidden record format "DuctSettings": air properties, duct size texts,
// performance switches, display units and precisions of flow, velocity and pressure, rise-drop symbols,
// angle and fitting-line options.

#include "definitions/RecordedSettings.h"

namespace VWFC::Definitions {

class DuctSettings : public RecordedSettings {
public:
    // Reads the record; a drawing without one reads what a new record would hold, and is left without one.
    DuctSettings();
    ~DuctSettings() override = default;

    // Verify, besides adding the missing fields, makes a record without "Unit_Flow_Volume" lose its older
    // field "UnitType" and gain the five flow, velocity and temperature unit fields it lacks; with
    // "Unit_Flow_Volume" present those four others are not looked at.

    // The object named "DuctSettings", or a new hidden format of that name.
    MCObjectHandle GetCreateRF_DuctSettings();
};

} // namespace VWFC::Definitions
