#pragma once
// The drawing's ducting settings stored with flows shown in m³/h, as a metric drawing shows them.

#include "definitions/DuctSettings.h"

inline void StoreDuctFlowsPerHour() {
    using namespace VWFC::Definitions;
    DuctSettings settings;
    settings.Verify(eInstallationProfile_Metric);
    settings.Reload();
    settings.Unit_Flow_Volume = eUnit_Volume_CubicMeters;
    settings.Unit_Flow_Time = eUnit_Time_Hour;
    settings.Update();
}
