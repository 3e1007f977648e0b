#pragma once
// The electrical settings (devices, panels, circuits and cable carriers), kept in the hidden record format
// "ElectricalSettings": cable-carrier size texts, performance switches, angle options, rise-drop symbols,
// phase names, circuit numbering range, tick marks on circuit lines and fitting-line options. The record
// has no display units, and its defaults do not depend on the installation profile.

#include "definitions/MEPSettings.h"
#include "host/HostTypes.h"

namespace VWFC::Definitions {

class ElectricalSettings : public MEPSettings {
public:
    // Reads the record, creating it when the drawing has none.
    ElectricalSettings();
    ~ElectricalSettings() override = default;

    void Update() override;
    // The profile is not looked at.
    void Verify(eInstallationProfile profile) override;
    virtual void Reload();

    // The object named "ElectricalSettings", or a new hidden format of that name.
    MCObjectHandle GetCreateRF_ElectricalSettings();
};

} // namespace VWFC::Definitions
