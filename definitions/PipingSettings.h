#pragma once
// The piping settings, kept in the hidden record format "PipingSettings": round pipe size texts,
// performance switches, display units and precisions of flow, velocity, temperature and pressure,
// rise-drop symbols, angle and fitting-line options.

#include "definitions/MEPSettings.h"
#include "host/HostTypes.h"

namespace VWFC::Definitions {

class PipingSettings : public MEPSettings {
public:
    // Reads the record, creating it when the drawing has none.
    PipingSettings();
    ~PipingSettings() override = default;

    void Update() override;
    // The five flow, velocity and temperature unit fields are added only when "Unit_Flow_Volume" is missing.
    // A missing "DoResponsiveDragging" is added with the value this object holds.
    void Verify(eInstallationProfile profile) override;
    virtual void Reload();

    // The object named "PipingSettings", or a new hidden format of that name.
    MCObjectHandle GetCreateRF_PipingSettings();
};

} // namespace VWFC::Definitions
