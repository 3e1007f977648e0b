// How a void's clearances make its gross size and its section profile: by the column of its discipline, by
// its shape, with the settings that apply to it (its own when its custom-settings switch is on), and the
// rounding step raised to 1 without any size being rounded.

#include "VoidObjFixture.h"

namespace {

class VoidObjSizesTest : public VoidObjFixture {
protected:
    // The box of the void's profile as GetProfile makes it with the document's settings; the profile is
    // deleted again.
    WorldRect ProfileBox(MCObjectHandle opening) {
        WorldRect box;
        InEvent([&] {
            Settings settings = VWFC::Definitions::CVoidSettings::Get(nullptr);
            const MCObjectHandle profile = Void(opening).GetProfile(&settings);
            ASSERT_NE(profile, nullptr);
            box = sdk.GetObjectBounds(profile);
            sdk.DeleteObject(profile);
        });
        return box;
    }
};

// Mechanical clearances around 50, above 30 and circular 25 in the document; the other columns keep 50.
TEST_F(VoidObjSizesTest, GrossSizesFollowTheDisciplineColumnAndTheShape) {
    SetMechanicalClearances(50, 30, 25);
    const struct {
        const char* what;
        Overrides values;
        double grossWidth;
        double grossHeight;
    } cases[] = {
        {"rectangular mechanical",
         {{"Shape", "1"}, {"NetWidth", "200"}, {"NetHeight", "100"}, {"Discipline", "2"}},
         300,
         180},
        {"oval mechanical",
         {{"Shape", "2"}, {"NetWidth", "200"}, {"NetHeight", "100"}, {"Discipline", "2"}},
         300,
         180},
        {"rectangular plumbing",
         {{"Shape", "1"}, {"NetWidth", "200"}, {"NetHeight", "100"}, {"Discipline", "1"}},
         300,
         200},
        {"architectural has no clearances",
         {{"Shape", "1"}, {"NetWidth", "200"}, {"NetHeight", "100"}, {"Discipline", "4"}},
         200,
         100},
        {"structural has no clearances",
         {{"Shape", "1"}, {"NetWidth", "200"}, {"NetHeight", "100"}, {"Discipline", "5"}},
         200,
         100},
        {"round keeps its height",
         {{"Shape", "0"}, {"NetWidth", "150"}, {"NetHeight", "70"}, {"Discipline", "2"}},
         200,
         70},
        {"no shape",
         {{"Shape", "-1"}, {"NetWidth", "150"}, {"NetHeight", "70"}, {"Discipline", "2"}},
         150,
         70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle opening = PlaceVoid(c.values);
        EXPECT_DOUBLE_EQ(Real(opening, "GrossWidth"), c.grossWidth);
        EXPECT_DOUBLE_EQ(Real(opening, "GrossHeight"), c.grossHeight);
    }
}

TEST_F(VoidObjSizesTest, TheProfileReachesTheAroundClearanceBelowAndTheAboveClearanceOver) {
    SetMechanicalClearances(50, 30, 25);
    const MCObjectHandle rectangular =
        PlaceVoid({{"Shape", "1"}, {"NetWidth", "200"}, {"NetHeight", "100"}, {"Discipline", "2"}});
    EXPECT_EQ(ProfileBox(rectangular), (WorldRect{-150, 80, 150, -100}));
    const MCObjectHandle round = PlaceVoid({{"Shape", "0"}, {"NetWidth", "150"}, {"Discipline", "2"}});
    EXPECT_EQ(ProfileBox(round), (WorldRect{-100, 100, 100, -100}));
}

TEST_F(VoidObjSizesTest, NoProfileWithoutSettingsOrForAnUnknownShape) {
    const MCObjectHandle opening = PlaceVoid({{"Shape", "1"}, {"NetWidth", "200"}, {"NetHeight", "100"}});
    InEvent([&] { EXPECT_EQ(Void(opening).GetProfile(nullptr), nullptr); });
    const MCObjectHandle shapeless = PlaceVoid({{"Shape", "3"}, {"NetWidth", "200"}, {"NetHeight", "100"}});
    Settings settings;
    InEvent([&] { EXPECT_EQ(Void(shapeless).GetProfile(&settings), nullptr); });
}

// A step below 1 is raised in the caller's settings; 25 would have made 325 × 200 had it rounded up.
TEST_F(VoidObjSizesTest, TheRoundingStepIsRaisedToOneAndNoSizeIsRounded) {
    const MCObjectHandle opening =
        PlaceVoid({{"Shape", "1"}, {"NetWidth", "210"}, {"NetHeight", "110"}, {"Discipline", "2"}});
    EXPECT_DOUBLE_EQ(Real(opening, "GrossWidth"), 310);
    EXPECT_DOUBLE_EQ(Real(opening, "GrossHeight"), 210);
    Settings settings;
    settings.roundingStep = 0.5;
    InEvent([&] { sdk.DeleteObject(Void(opening).GetProfile(&settings)); });
    EXPECT_DOUBLE_EQ(settings.roundingStep, 1);
}

TEST_F(VoidObjSizesTest, CustomSettingsWithoutAStoreOfTheirOwnTakeTheDefaults) {
    SetMechanicalClearances(10, 10);
    const MCObjectHandle opening = PlaceVoid({{"Shape", "1"},
                                              {"NetWidth", "200"},
                                              {"NetHeight", "100"},
                                              {"Discipline", "2"},
                                              {"CustomSettings", "1"}});
    EXPECT_DOUBLE_EQ(Real(opening, "GrossWidth"), 300);
    EXPECT_DOUBLE_EQ(Real(opening, "GrossHeight"), 200);
}

} // namespace
