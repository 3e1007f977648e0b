// The installation profile in the host's saved settings.

#include "definitions/GlobalSettings.h"
#include "support/HostFixture.h"

namespace {

using namespace VWFC::Definitions;

class GlobalSettingsTest : public HostFixture {};

// GetProfile returns false and leaves its argument alone, so a caller can set a default
// beforehand. An empty saved text counts as nothing saved.
TEST_F(GlobalSettingsTest, NothingSavedKeepsTheCallersValue) {
    eInstallationProfile profile = eInstallationProfile_Imperial;
    EXPECT_FALSE(GlobalSettings::GetProfile(profile));
    EXPECT_EQ(profile, eInstallationProfile_Imperial);

    app.SavedSettings()[{"Zeruzid", "DefaultProfile"}] = "";
    EXPECT_FALSE(GlobalSettings::GetProfile(profile));
    EXPECT_EQ(profile, eInstallationProfile_Imperial);
}

TEST_F(GlobalSettingsTest, SavedProfileIsReadBack) {
    GlobalSettings::SetProfile(eInstallationProfile_Imperial);
    // The profile is stored as its enum number in text. The extra parentheses keep the comma
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ((app.SavedSettings()[{"Zeruzid", "DefaultProfile"}]), "1");
    // Starts at the other profile, so a read that changes nothing would fail.
    eInstallationProfile profile = eInstallationProfile_Metric;
    EXPECT_TRUE(GlobalSettings::GetProfile(profile));
    EXPECT_EQ(profile, eInstallationProfile_Imperial);

    GlobalSettings::SetProfile(eInstallationProfile_Metric);
    EXPECT_TRUE(GlobalSettings::GetProfile(profile));
    EXPECT_EQ(profile, eInstallationProfile_Metric);
}

} // namespace
