#include "definitions/RecordedSettings.h"

namespace VWFC::Definitions {

MCObjectHandle RecordedSettings::GetCreateRF() {
    return SettingsRecord::GetCreate(*fLayout, *this);
}

void RecordedSettings::Reload() {
    SettingsRecord::Reload(*fLayout, GetCreateRF(), *this);
}

void RecordedSettings::Update() {
    SettingsRecord::Update(*fLayout, GetCreateRF(), *this);
}

void RecordedSettings::Verify(eInstallationProfile profile) {
    SettingsRecord::Verify(*fLayout, GetCreateRF(), *this, profile);
}

} // namespace VWFC::Definitions
