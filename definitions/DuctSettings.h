#pragma once
// The ducting settings, kept in the hidden record format "DuctSettings": air properties, duct size texts,
// performance switches, display units and precisions of flow, velocity and pressure, rise-drop symbols,
// angle and fitting-line options.

#include "definitions/MEPSettings.h"
#include "host/HostTypes.h"

namespace VWFC::Definitions {

class DuctSettings : public MEPSettings {
public:
    // Reads the record, creating it when the drawing has none.
    DuctSettings();
    ~DuctSettings() override = default;

    void Update() override;
    // Besides the missing fields, a record without "Unit_Flow_Volume" loses its older field "UnitType" and
    // gains the five flow, velocity and temperature unit fields it lacks; with "Unit_Flow_Volume" present
    // those four others are not looked at.
    void Verify(eInstallationProfile profile) override;
    virtual void Reload();

    // The object named "DuctSettings", or a new hidden format of that name.
    MCObjectHandle GetCreateRF_DuctSettings();
};

} // namespace VWFC::Definitions
