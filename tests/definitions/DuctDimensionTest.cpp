// Duct sizes for a flow at a velocity. The drawing's metric settings give flows in m³/h and velocities in
// m/s; 720 m³/h (0.2 m³/s) at 5 m/s needs 0.04 m²: a round duct of 225.7 mm, a square one of 200 mm.

#include "DimensioningFixture.h"

#include "definitions/DuctDimension.h"
#include "definitions/Units.h"

#include <cmath>
#include <numbers>

namespace {

using VWFC::Definitions::DuctSettings;

// Checks DuctDimension::GetDimension, which turns a flow and a velocity into the area a duct needs
// and picks sizes from a list to reach it. A table of cases runs round, oval and rectangular ducts
// under the drawing's metric settings; the later tests vary the size list, the settings or a saved
// alert choice. The picked width, the height and the velocity in that duct come back through the
// last three arguments, while sides too unequal show up as an alert in the app. The sizes here are
// in mm and ascend, since the cases expect the first one that is large enough.
const std::vector<sMEPSize> kDuctSizes = {
    MakeSize(100), MakeSize(160), MakeSize(200), MakeSize(250), MakeSize(300), MakeSize(400), MakeSize(500),
};

struct DuctCase {
    const char* what;
    // 0 is round, 1 rectangular and 2 oval.
    int32_t shape;
    double flow;
    // A name fixes that side if the list has such a size; an empty one leaves the side to be
    // worked out.
    const char* widthName;
    const char* heightName;
    double velocity;
    double width;
    double height;
    // The flow over the area of the picked sizes, not the velocity asked for: 0.2 m³/s in a round
    // 250 mm duct gives about 4.07 m/s, not 5.
    double resultVelocity;
    bool ratioAlert;
};

// The ratio of 2.99 can raise a computed side. With width 400 the area leaves 0.04 / 0.4 = 100 mm,
// but 400 / 2.99 = 133.8 mm is the least height within the ratio, so 160 is picked. With width 100
// the rest is already 400 mm, four times the width, so the sizes stand and the alert comes. Two
// named sides stay as named: 300 by 100 is a ratio of 3, just over the limit.
const DuctCase kDuctCases[] = {
    {"round: the first size reaching 225.7 mm", 0, 720, "", "", 5, 250, 250,
     0.2 / (std::numbers::pi / 4 * 0.0625), false},
    {"oval counts as round", 2, 720, "", "", 5, 250, 250, 0.2 / (std::numbers::pi / 4 * 0.0625), false},
    {"round: too much flow takes the last size", 0, 36000, "", "", 5, 500, 500,
     10 / (std::numbers::pi / 4 * 0.25), false},
    {"square: the first size reaching 200 mm", 1, 720, "", "", 5, 200, 200, 5, false},
    {"named width 400: the rest 100 mm, the ratio 133.8 mm", 1, 720, "400", "", 5, 400, 160,
     0.2 / (0.4 * 0.16), false},
    {"named width 100: the rest 400 mm, beyond the ratio", 1, 720, "100", "", 5, 100, 400, 5, true},
    {"named height 200: the rest 200 mm", 1, 720, "", "200", 5, 200, 200, 5, false},
    {"both named are both kept", 1, 720, "300", "100", 5, 300, 100, 0.2 / 0.03, true},
    {"a name of no size counts as none", 1, 720, "315", "", 5, 200, 200, 5, false},
    {"named height 200 at 2.5 m/s: the rest 400 mm", 1, 720, "", "200", 2.5, 400, 200, 2.5, false},
    {"velocity 0: the largest sizes", 1, 720, "", "", 0, 500, 500, 0.2 / 0.25, false},
    {"no flow: the smallest sizes", 0, 0, "", "", 5, 100, 100, 0, false},
};

class DuctDimensionTest : public DimensioningFixture {};

TEST_F(DuctDimensionTest, PicksSizesByAreaNamedSideAndRatio) {
    for (const DuctCase& c : kDuctCases) {
        SCOPED_TRACE(c.what);
        // The app lives through the whole loop, so an alert of an earlier case would otherwise
        // count for this one.
        app.ClearAlerts();
        sMEPSize width, height;
        // No case expects -1, so a velocity left unwritten fails, even in the case without flow
        // that expects 0.
        double velocity = -1;
        ASSERT_TRUE(DuctDimension::GetDimension(kDuctSizes, c.shape, c.flow, c.widthName, c.heightName,
                                                c.velocity, width, height, velocity));
        EXPECT_EQ(width.inner, c.width);
        EXPECT_EQ(height.inner, c.height);
        EXPECT_NEAR(velocity, c.resultVelocity, 1e-9);
        // Asserted rather than expected, because the lines below read the first alert.
        ASSERT_EQ(app.Alerts().size(), c.ratioAlert ? 1u : 0u);
        if (c.ratioAlert) {
            EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Inform);
            EXPECT_EQ(
                app.Alerts()[0].text,
                "The sides of the chosen duct differ by more than the maximum dimension ratio of 2.99.");
        }
    }
}

// The flags of MakeSize offer a size as a width and as a height: 150 is a width only, 250 a height
// only, 300 both. The round duct needs 225.7 mm and passes over 250 for that reason.
TEST_F(DuctDimensionTest, WidthsAndHeightsComeFromTheirOwnSizes) {
    const std::vector<sMEPSize> sizes = {MakeSize(150, true, false), MakeSize(250, false, true),
                                         MakeSize(300, true, true)};
    sMEPSize width, height;
    double velocity = 0;
    ASSERT_TRUE(DuctDimension::GetDimension(sizes, 0, 720, "", "", 5, width, height, velocity));
    EXPECT_EQ(width.inner, 300) << "a round duct takes width sizes only";
    ASSERT_TRUE(DuctDimension::GetDimension(sizes, 1, 720, "150", "", 5, width, height, velocity));
    EXPECT_EQ(width.inner, 150);
    EXPECT_EQ(height.inner, 300) << "the rest of 266.7 mm from the height sizes";
    ASSERT_TRUE(DuctDimension::GetDimension(sizes, 1, 720, "", "250", 5, width, height, velocity));
    EXPECT_EQ(width.inner, 300) << "the rest of 160 mm, at least 250 ÷ 2.99, from the width sizes";
    EXPECT_EQ(height.inner, 250);
}

// 200 l/s at 5000 mm/s is the same 0.2 m³/s at 5 m/s as in the table, so the same 250 mm must come
// out, with the velocity given back in mm/s.
TEST_F(DuctDimensionTest, FlowAndVelocityAreInTheSettingsUnits) {
    Change([] {
        DuctSettings settings;
        settings.Unit_Flow_Volume = VWFC::Definitions::eUnit_Volume_Liters;
        settings.Unit_Flow_Time = VWFC::Definitions::eUnit_Time_Second;
        settings.Unit_Velocity_Length = VWFC::Definitions::eUnit_Length_Millimeters;
        settings.Unit_Velocity_Time = VWFC::Definitions::eUnit_Time_Second;
        settings.Update();
    });
    sMEPSize width, height;
    double velocity = 0;
    ASSERT_TRUE(DuctDimension::GetDimension(kDuctSizes, 0, 200, "", "", 5000, width, height, velocity));
    EXPECT_EQ(width.inner, 250);
    EXPECT_NEAR(velocity, 200e-3 / (std::numbers::pi / 4 * 0.0625) * 1000, 1e-6) << "mm/s";
}

// A ratio of 0 switches off both effects: width 400 gets height 100 instead of 160, and 100 by 400
// raises no alert.
TEST_F(DuctDimensionTest, WithoutARatioNoSideIsHeldToOne) {
    Change([] {
        DuctSettings settings;
        settings.MaxDimensionRatio = 0;
        settings.Update();
    });
    sMEPSize width, height;
    double velocity = 0;
    ASSERT_TRUE(DuctDimension::GetDimension(kDuctSizes, 1, 720, "400", "", 5, width, height, velocity));
    EXPECT_EQ(height.inner, 100) << "the rest of 100 mm alone";
    ASSERT_TRUE(DuctDimension::GetDimension(kDuctSizes, 1, 720, "100", "", 5, width, height, velocity));
    EXPECT_TRUE(app.Alerts().empty());
}

TEST_F(DuctDimensionTest, TheRatioAlertCanBeSilenced) {
    app.SDK().SetSavedSetting("Duct", "DimensionError", "1");
    sMEPSize width, height;
    double velocity = 0;
    ASSERT_TRUE(DuctDimension::GetDimension(kDuctSizes, 1, 720, "100", "", 5, width, height, velocity));
    EXPECT_TRUE(app.Alerts().empty());
}

// In the last case the named height 200 is found but no width exists, and both sides are still
// emptied: there is no half result.
TEST_F(DuctDimensionTest, NoSizeToPickGivesEmptySizesAndNoVelocity) {
    const std::vector<sMEPSize> heightsOnly = {MakeSize(200, false, true)};
    // Deduction turns the literals into const char*, so the three tuples share one type despite
    // texts of different lengths, as a braced list in a range-for needs.
    for (const auto& [what, sizes, shape, widthName] :
         {std::tuple{"no sizes", std::vector<sMEPSize>{}, 1, ""},
          std::tuple{"no width sizes", heightsOnly, 0, ""},
          std::tuple{"a named height and no width sizes", heightsOnly, 1, ""}}) {
        SCOPED_TRACE(what);
        // Values other than 0 to start with, so the zeros below prove that a failing call clears
        // its results.
        sMEPSize width = MakeSize(1), height = MakeSize(1);
        double velocity = 7;
        EXPECT_FALSE(DuctDimension::GetDimension(sizes, shape, 720, widthName, shape == 1 ? "200" : "", 5,
                                                 width, height, velocity));
        EXPECT_EQ(width.inner, 0);
        EXPECT_EQ(height.inner, 0);
        EXPECT_EQ(velocity, 0);
    }
    EXPECT_TRUE(app.Alerts().empty());
}

} // namespace
