// Gravity drains and gas pipes sized from their formulas, checked against values worked out by hand.
//
// A drain of 100 mm inner diameter, half filled, at 1 % with 1 mm roughness: r = 0.05 m, θ = 2·acos(0) = π,
// A = r²·(θ − sin θ)/2 = 0.0039270 m², R = A/(r·θ) = 0.025 m, √(78.48·R·S) = √0.01962 = 0.140071;
// log10(3.4136e-06/(4·0.025·0.140071) + 0.001/(14.84·0.025)) = log10(2.43706e-4 + 2.69542e-3) = −2.531782;
// v = −2·0.140071·(−2.531782) = 0.70926 m/s and the capacity v·A·1000 = 2.7853 l/s. Full, A and the
// capacity double and R stays D/4, so v stays.

#include "DimensioningFixture.h"

#include "definitions/DrainageDimension.h"
#include "definitions/LeidingDimensionering.h"

#include <limits>

namespace {

// Checks the flow formula for part-filled drains and the choice of a size built on it. PartFilled
// is tested first, on its own; the tests of GetDimension and Afvoerleiding then compare their
// capacity and velocity with PartFilled for the expected size. GetDimension chooses among a
// material's sizes and gives the velocity in the drawing's units, so its tests run in the metric
// fixture. The pipe table is loaded from text columns and serves both drains and gas pipes, the
// latter chosen by the velocity allowed.
constexpr double kHalfFullVelocity = 0.70926;
constexpr double kHalfFullCapacity = 2.7853;

TEST(DrainageFormula, APartFilledDrainCarriesWhatTheHandCalculationGives) {
    // The arguments are the inner diameter in mm, the filled part of it from 0 to 1, the slope in
    // % and the roughness in mm.
    const auto half = DrainageDimension::PartFilled(100, 0.5, 1, 1);
    EXPECT_NEAR(half.velocity, kHalfFullVelocity, 1e-5);
    EXPECT_NEAR(half.capacity, kHalfFullCapacity, 1e-4);
    const auto full = DrainageDimension::PartFilled(100, 1, 1, 1);
    EXPECT_NEAR(full.velocity, kHalfFullVelocity, 1e-5);
    // The tolerance is doubled along with the constant, since the rounding of its last digit
    // doubles too.
    EXPECT_NEAR(full.capacity, 2 * kHalfFullCapacity, 2e-4);
    EXPECT_GT(DrainageDimension::PartFilled(100, 0.5, 2, 1).capacity, half.capacity)
        << "steeper carries more";
    EXPECT_GT(DrainageDimension::PartFilled(100, 0.5, 1, 0.1).capacity, half.capacity)
        << "smoother carries more";
}

TEST(DrainageFormula, ValuesThatAllowNoFlowCarryNothing) {
    struct Case {
        const char* what;
        double diameter, filling, slope, roughness;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Put into the formula as they are, these values would divide by zero, take the root of a
    // negative number or give a senseless result. For the rough pipe R = 0.0025 m, so the term
    // 1/(14.84·0.0025) is about 27, its logarithm is positive and the velocity would come out
    // negative.
    for (const Case& c :
         {Case{"empty", 100, 0, 1, 1}, Case{"overfilled", 100, 1.5, 1, 1},
          Case{"negative filling", 100, -0.5, 1, 1}, Case{"level", 100, 0.5, 0, 1},
          Case{"rising", 100, 0.5, -1, 1}, Case{"no diameter", 0, 0.5, 1, 1},
          Case{"rougher than the pipe is wide", 10, 0.5, 1, 1000}, Case{"no number", nan, 0.5, 1, 1}}) {
        SCOPED_TRACE(c.what);
        const auto carried = DrainageDimension::PartFilled(c.diameter, c.filling, c.slope, c.roughness);
        // The comparison with 0 is exact and also fails for a value that is not a number.
        EXPECT_EQ(carried.velocity, 0);
        EXPECT_EQ(carried.capacity, 0);
    }
}

class DrainageDimensionTest : public DimensioningFixture {
protected:
    sMEPMaterial Material() {
        sMEPMaterial material;
        material.name = "PVC";
        // MakeSize adds a wall of 1 mm, so the outer diameters are 77, 102 and 152; the minimum in
        // the cases below is compared with these.
        material.sizes = {MakeSize(75), MakeSize(100), MakeSize(150)};
        return material;
    }
};

TEST_F(DrainageDimensionTest, TakesTheFirstSizeThatCarriesTheFlowFromTheMinimumOn) {
    struct Case {
        const char* what;
        double flow;
        // An outer diameter equal to the minimum is accepted: with 102 the 75 mm pipe is passed
        // over, though its 1.287 l/s would carry 1.2, and the 100 mm pipe is taken.
        double minimumOuter;
        double inner;
    };
    // Half full at 1 % with 1 mm: 75 mm carries 1.287 l/s, 100 mm 2.785 l/s, 150 mm 8.229 l/s.
    for (const Case& c :
         {Case{"the smallest carries it", 1.2, 0, 75}, Case{"the next one", 2.0, 0, 100},
          Case{"exactly the capacity of 100 mm", 2.7852, 0, 100}, Case{"from the minimum on", 1.2, 102, 100},
          Case{"too much flow: the last size", 20, 0, 150},
          Case{"a minimum beyond every size: the last size", 1.2, 500, 150}}) {
        SCOPED_TRACE(c.what);
        sMEPSize minimum;
        minimum.outer = c.minimumOuter;
        sMEPSize size;
        // Starting at -1, a value the formula does not give here, so an output left unwritten
        // would show.
        double velocity = -1, capacity = -1;
        ASSERT_TRUE(DrainageDimension::GetDimension(Material(), c.flow, 0.5, 1, 1, velocity, capacity,
                                                    minimum, size));
        EXPECT_EQ(size.inner, c.inner);
        // The capacity belongs to the size returned, even where that is below the flow asked for:
        // 20 l/s still gives the 8.229 l/s of 150 mm.
        EXPECT_NEAR(capacity, DrainageDimension::PartFilled(c.inner, 0.5, 1, 1).capacity, 1e-12);
        EXPECT_NEAR(velocity, DrainageDimension::PartFilled(c.inner, 0.5, 1, 1).velocity, 1e-12) << "m/s";
    }
}

// Only a diameter may be chosen: a row flagged as a height only or a nominal listed again (old files hold
// such rows) is neither tried nor taken when nothing carries the flow; then the largest diameter is taken,
// whatever the order of the list, and a material without diameters gives no size.
TEST_F(DrainageDimensionTest, OnlyADiameterIsTriedOrTakenWhenNothingCarriesTheFlow) {
    const auto renamed = [](sMEPSize size, const char* nominal) {
        size.nominal = nominal;
        return size;
    };
    // The 200 mm row would carry 10 l/s but serves as height alone, so the result stays at 150 mm,
    // whose 8.229 l/s is too little.
    const std::vector<sMEPSize> heightLast = {MakeSize(75), MakeSize(100), MakeSize(150),
                                              MakeSize(200, false, true)};
    // The last row repeats the nominal "75" with an inner size of 200, so just the first row of
    // that nominal counts.
    const std::vector<sMEPSize> repeatLast = {MakeSize(75), MakeSize(100), MakeSize(150),
                                              renamed(MakeSize(200), "75")};
    // For 1.2 l/s the list's order decides: 100 mm comes first and is taken, though 75 mm would
    // do. For 50 l/s nothing carries the flow, and the largest, 150 mm, is taken and not the last
    // row.
    const std::vector<sMEPSize> unordered = {MakeSize(100), MakeSize(150), MakeSize(75)};
    const std::vector<sMEPSize> heightsOnly = {MakeSize(150, false, true)};
    struct Case {
        const char* what;
        // A reference to one of the lists above, which have to outlive the loop over the cases.
        const std::vector<sMEPSize>& sizes;
        double flow;
        double inner; // 0 for no size
    };
    // Half full at 1 % with 1 mm: 75 mm carries 1.287 l/s, 100 mm 2.785 l/s, 150 mm 8.229 l/s, 200 mm
    // 17.7 l/s.
    for (const Case& c : {Case{"a height row carries it", heightLast, 10, 150},
                          Case{"a nominal listed again carries it", repeatLast, 10, 150},
                          Case{"too much flow, the last row a height", heightLast, 50, 150},
                          Case{"too much flow, the last row a repeat", repeatLast, 50, 150},
                          Case{"too much flow for a list in no order", unordered, 50, 150},
                          Case{"a list in no order, the first that carries it", unordered, 1.2, 100},
                          Case{"no diameter", heightsOnly, 1.2, 0}}) {
        SCOPED_TRACE(c.what);
        sMEPMaterial material;
        material.sizes = c.sizes;
        // Filled beforehand, so the case without a diameter shows that the size is emptied and not
        // just left alone.
        sMEPSize size = MakeSize(75);
        double velocity = -1, capacity = -1;
        EXPECT_EQ(DrainageDimension::GetDimension(material, c.flow, 0.5, 1, 1, velocity, capacity, {}, size),
                  c.inner > 0);
        EXPECT_EQ(size.inner, c.inner);
        // Covers the case without a size too: PartFilled gives 0 for a diameter of 0, so the
        // capacity has to be 0.
        EXPECT_NEAR(capacity, DrainageDimension::PartFilled(c.inner, 0.5, 1, 1).capacity, 1e-12);
    }
}

TEST_F(DrainageDimensionTest, TheVelocityIsInThePipingSettingsUnits) {
    Change([] {
        VWFC::Definitions::PipingSettings settings;
        // Changes the unit in which the velocity is returned; the size is still chosen by
        // capacity, here 100 mm for 2 l/s.
        settings.Unit_Velocity_Length = VWFC::Definitions::eUnit_Length_Millimeters;
        settings.Update();
    });
    sMEPSize size;
    double velocity = 0, capacity = 0;
    ASSERT_TRUE(DrainageDimension::GetDimension(Material(), 2, 0.5, 1, 1, velocity, capacity, {}, size));
    // 0.70926 m/s is 709.26 mm/s. The constant is rounded to five decimals, which after the factor
    // 1000 can be off by 0.005, hence the wide tolerance.
    EXPECT_NEAR(velocity, kHalfFullVelocity * 1000, 1e-2);
}

TEST_F(DrainageDimensionTest, AMaterialWithoutSizesGivesAnEmptySize) {
    sMEPSize size = MakeSize(75);
    // Values other than 0, so the checks below show that a failed call clears its outputs.
    double velocity = 3, capacity = 4;
    EXPECT_FALSE(DrainageDimension::GetDimension({}, 2, 0.5, 1, 1, velocity, capacity, {}, size));
    EXPECT_EQ(size.inner, 0);
    EXPECT_EQ(velocity, 0);
    EXPECT_EQ(capacity, 0);
}

TEST_F(DrainageDimensionTest, ALevelDrainTakesTheLastSizeWithoutFlow) {
    sMEPSize size;
    double velocity = -1, capacity = -1;
    // Without a slope every size carries 0, so none reaches 2 l/s. The call still succeeds, and
    // the velocity and capacity of 0 tell that nothing flows.
    ASSERT_TRUE(DrainageDimension::GetDimension(Material(), 2, 0.5, 0, 1, velocity, capacity, {}, size));
    EXPECT_EQ(size.inner, 150);
    EXPECT_EQ(velocity, 0);
    EXPECT_EQ(capacity, 0);
}

TXStringArray Column(std::initializer_list<const char*> texts) {
    TXStringArray column;
    for (const char* text : texts)
        column.Append(text);
    return column;
}

// Nominals 20 to 50 with outer diameters and walls; "-" and 0 outer diameters make no row.
LeidingDimensionering PipeTable() {
    LeidingDimensionering table;
    // The columns are matched by position. The third row has no readable outer diameter and the
    // fifth has 0, so neither is kept; the wall column is one text shorter, which gives the 65 row
    // a wall of 0.
    table.Inladen(Column({"20", "25", "x", "32", "40", "50", "65"}),
                  Column({"22", "28", "-", "35", "0", "54", "76.1"}),
                  Column({"1", "1.5", "1", "1.5", "1", "2"}));
    return table;
}

TEST(PipeTable, RowsComeFromOuterDiametersAboveZero) {
    const LeidingDimensionering table = PipeTable();
    std::vector<std::tuple<double, double, double, double>> rows;
    for (const auto& row : table.Rows())
        rows.emplace_back(row.nominal, row.outer, row.wall, row.inner);
    // The inner size is the outer one less two walls: 28 − 2·1.5 = 25, and 76.1 for the row
    // without a wall.
    EXPECT_THAT(rows, ::testing::ElementsAre(std::tuple{20, 22, 1, 20}, std::tuple{25, 28, 1.5, 25},
                                             std::tuple{32, 35, 1.5, 32}, std::tuple{50, 54, 2, 50},
                                             std::tuple{65, 76.1, 0, 76.1}));
    EXPECT_EQ(table.LoadPipeData(32).outer, 35);
    EXPECT_EQ(table.LoadPipeData(32).name, "32");
    EXPECT_EQ(table.LoadPipeData(33).outer, 0) << "only an exact nominal";

    LeidingDimensionering shortColumns;
    // The outer diameters set the number of rows. The second has no nominal and no wall, so both
    // read 0 and the inner size equals the outer, 28.
    shortColumns.Inladen(Column({"20"}), Column({"22", "28"}), Column({}));
    ASSERT_EQ(shortColumns.Rows().size(), 2u);
    EXPECT_EQ(shortColumns.Rows()[1].nominal, 0);
    EXPECT_EQ(shortColumns.Rows()[1].inner, 28);
}

TEST(PipeTable, ADrainTakesTheFirstRowThatCarriesTheFlow) {
    const LeidingDimensionering table = PipeTable();
    double velocity = -1, capacity = -1, nominal = -1;
    // Half full at 1 % with 1 mm: 25 mm carries 0.065 l/s, 32 mm 0.128 l/s.
    ASSERT_TRUE(table.Afvoerleiding(0.1, 0.5, 1, 1, velocity, capacity, 0, nominal));
    EXPECT_EQ(nominal, 32);
    EXPECT_NEAR(capacity, DrainageDimension::PartFilled(32, 0.5, 1, 1).capacity, 1e-12);
    EXPECT_NEAR(velocity, DrainageDimension::PartFilled(32, 0.5, 1, 1).velocity, 1e-12);
    // 54 is the outer diameter of the 50 row, which is still accepted; the rows before it are
    // thinner and are passed over although 32 mm carries the flow.
    ASSERT_TRUE(table.Afvoerleiding(0.1, 0.5, 1, 1, velocity, capacity, 54, nominal));
    EXPECT_EQ(nominal, 50) << "from the minimum outer diameter on";
    ASSERT_TRUE(table.Afvoerleiding(50, 0.5, 1, 1, velocity, capacity, 0, nominal));
    EXPECT_EQ(nominal, 65) << "nothing carries it: the last row's nominal";

    // An empty table has no last row to fall back on, so the call fails and clears the outputs
    // that the previous call filled.
    EXPECT_FALSE(LeidingDimensionering().Afvoerleiding(0.3, 0.5, 1, 1, velocity, capacity, 0, nominal));
    EXPECT_EQ(nominal, 0);
    EXPECT_EQ(velocity, 0);
}

// q = 1 l/s · 3.6 = 3.6 m³/h; in 25 mm v = 353.7 · 3.6 / 625 = 2.0373 m/s; 3.6^1.8 = 10.0310 and
// 25^4.8 = 5.13858e6, so type 0 over 10 m rising 2 m loses 1.2 · 10 · 22800 · 0.644 · 10.0310 / 5.13858e6 −
// 0.046 · 2 = 0.25254 and type 1 1.2 · 10 · 22800 · 0.625 · 10.0310 / 5.13858e6 − 0.048 · 2 = 0.23837.
TEST_F(DrainageDimensionTest, AGasPipeTakesTheFirstRowWithinTheAllowedVelocity) {
    const LeidingDimensionering table = PipeTable();
    double velocity = -1, nominal = -1, loss = -1;
    // The 25 leaves out the 20 mm row, which would otherwise be taken: its velocity of 353.7 · 3.6
    // / 400 = 3.18 m/s is within the limit.
    ASSERT_TRUE(table.Gasleiding(0, 0, 1, 10, 2, 25, velocity, nominal, loss));
    EXPECT_EQ(nominal, 25);
    EXPECT_NEAR(velocity, 2.037312, 1e-6);
    EXPECT_NEAR(loss, 0.25254, 1e-5);
    ASSERT_TRUE(table.Gasleiding(1, 1, 1, 10, 2, 25, velocity, nominal, loss));
    EXPECT_NEAR(loss, 0.23837, 1e-5);

    // 30 l/s = 108 m³/h: 95.5 m/s in 20 mm, 61.1 in 25, 37.3 in 32, 15.3 in 50, 6.6 in 76.1.
    ASSERT_TRUE(table.Gasleiding(0, 0, 30, 10, 0, 0, velocity, nominal, loss));
    EXPECT_EQ(nominal, 65) << "15.3 m/s is above the 15 allowed";
    ASSERT_TRUE(table.Gasleiding(0, 1, 30, 10, 0, 0, velocity, nominal, loss));
    EXPECT_EQ(nominal, 50) << "20 m/s allowed";
    EXPECT_NEAR(velocity, 353.7 * 108 / 2500, 1e-9);

    // At 1080 m³/h even the last row has about 66 m/s, so the call fails. Unlike a drain, a gas
    // pipe does not fall back on the last row: nominal and loss become 0, and the velocity alone
    // tells how far off it was.
    EXPECT_FALSE(table.Gasleiding(0, 0, 300, 10, 0, 0, velocity, nominal, loss));
    EXPECT_NEAR(velocity, 353.7 * 1080 / (76.1 * 76.1), 1e-9) << "the velocity of the last row tried";
    EXPECT_EQ(nominal, 0);
    EXPECT_EQ(loss, 0);
    EXPECT_FALSE(table.Gasleiding(0, 0, -1, 10, 0, 0, velocity, nominal, loss));
    EXPECT_EQ(velocity, 0);
    // A flow that fits no row and a negative flow are told by the return value alone, without an
    // alert.
    EXPECT_TRUE(app.Alerts().empty());
}

TEST_F(DrainageDimensionTest, AnUnknownGasTypeOrApplicationIsReported) {
    const LeidingDimensionering table = PipeTable();
    double velocity = -1, nominal = -1, loss = -1;
    // An unknown gas type does not stop the choice of a size, which depends on the velocity. Just
    // the loss is affected: it is 0 in spite of the length of 10 m and the rise of 2 m.
    ASSERT_TRUE(table.Gasleiding(2, 0, 1, 10, 2, 25, velocity, nominal, loss));
    EXPECT_EQ(loss, 0) << "both factors 0";
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Inform);
    EXPECT_EQ(app.Alerts()[0].text, "Gasleiding");
    EXPECT_EQ(app.Alerts()[0].advice, "Onherkenbaar gastype");

    // Cleared so that the count below belongs to the unknown application alone.
    app.ClearAlerts();
    EXPECT_FALSE(table.Gasleiding(0, 5, 1, 10, 2, 25, velocity, nominal, loss)) << "no velocity is allowed";
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].advice, "Onherkenbare toepassing");
    // The velocity must remain an ordinary number even though no row was accepted.
    EXPECT_TRUE(std::isfinite(velocity));
}

} // namespace
