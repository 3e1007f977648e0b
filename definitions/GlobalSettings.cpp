/*
 * Keeps the profile as the decimal text of its enumerator, so renumbering the enumerators would
 * change the meaning of settings already saved.
 */
#include "definitions/GlobalSettings.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::Definitions {

namespace {
constexpr const char* kCategory = "Zeruzid";
constexpr const char* kProfileKey = "DefaultProfile";
} // namespace

bool GlobalSettings::GetProfile(eInstallationProfile& profile) {
    TXString value;
    // An empty value counts as none saved, so it isn't parsed into a profile.
    if (!gSDK->GetSavedSetting(kCategory, kProfileKey, value) || value.IsEmpty())
        return false;
    profile = eInstallationProfile(value.atoi());
    return true;
}

void GlobalSettings::SetProfile(eInstallationProfile profile) {
    gSDK->SetSavedSetting(kCategory, kProfileKey, TXString::ToStringInt(profile));
}

} // namespace VWFC::Definitions
