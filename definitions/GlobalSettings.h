#pragma once
// The installation profile, the user's choice between imperial and metric defaults, kept in the host's saved
// settings (category "Zeruzid", key "DefaultProfile") and shared by all documents.

#include <cstdint>

namespace VWFC::Definitions {

enum eInstallationProfile : int32_t {
    eInstallationProfile_Metric = 0,
    eInstallationProfile_Imperial = 1,
};

class GlobalSettings {
public:
    // True and the profile set when one is saved; false and the profile untouched otherwise.
    static bool GetProfile(eInstallationProfile& profile);
    static void SetProfile(eInstallationProfile profile);
};

} // namespace VWFC::Definitions
