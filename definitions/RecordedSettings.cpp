#include "definitions/RecordedSettings.h"

#include "host/ISDK.h"

namespace VWFC::Definitions {

MCObjectHandle RecordedSettings::GetCreateRF() {
    return SettingsRecord::GetCreate(*fLayout, *this);
}

// A read makes nothing: a drawing without the record reads what a new one would hold, and the record is made
// by the first write, inside the undo event of the action that writes.
void RecordedSettings::Reload() {
    if (MCObjectHandle format = gSDK->GetNamedObject(fLayout->formatName))
        SettingsRecord::Reload(*fLayout, format, *this);
    else
        SettingsRecord::ReloadNew(*fLayout, *this);
}

void RecordedSettings::Update() {
    SettingsRecord::Update(*fLayout, GetCreateRF(), *this);
}

void RecordedSettings::Verify(eInstallationProfile profile) {
    SettingsRecord::Verify(*fLayout, GetCreateRF(), *this, profile);
}

} // namespace VWFC::Definitions
