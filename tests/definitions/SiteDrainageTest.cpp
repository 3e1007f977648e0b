// Rain on roofs and the capacities of gutters and rainwater pipes, checked against values worked out by
// hand, and the capacity factors of long gutters read from "Fl.csv".

#include "definitions/SiteDrainage.h"
#include "services/FilingFixture.h"

#include <cmath>

namespace {

TEST(SiteDrainageFormulas, RainFiguresFollowTheirFormulas) {
    EXPECT_THAT(SiteDrainage::GetIntensities(),
                ::testing::ElementsAre(0.01, 0.015, 0.02, 0.025, 0.03, 0.04, 0.05, 0.06));
    const std::vector<SiteDrainage::sRiskFactor> risks = SiteDrainage::GetRiskFactors();
    // The entries at 1 and 3 are read below, so a shorter list must end the test here.
    ASSERT_EQ(risks.size(), 4u);
    EXPECT_EQ(risks[1].factor, 1.5);
    EXPECT_EQ(risks[1].description,
              "Eaves gutters where water overflowing could cause particular inconvenience");
    EXPECT_EQ(risks[3].description,
              "For non-Eaves gutters in buildins where an exceptional degree of protection is necessary.");

    // A roof 10 m long and 5 m deep rising 2 m: 50 m² without wind, 10 · (5 + 2/2) = 60 m² on the slope,
    // 10 · 7 = 70 m² for a given depth of 7 m.
    EXPECT_EQ(SiteDrainage::A(0, 10, 5, 2, 7), 50);
    EXPECT_EQ(SiteDrainage::A(1, 10, 5, 2, 7), 60);
    EXPECT_EQ(SiteDrainage::A(2, 10, 5, 2, 7), 70);
    // The first argument selects the formula, 0 to 2; a value outside that range gives -1 instead
    // of an area.
    EXPECT_EQ(SiteDrainage::A(3, 10, 5, 2, 7), -1);
    // 0.03 l/(s·m²) at risk 1.5 gives 0.045; on 60 m² 2.7 l/s.
    EXPECT_DOUBLE_EQ(SiteDrainage::r(0.03, risks[1]), 0.045);
    // The last argument is a plain multiplier: 60 · 0.045 · 1 = 2.7 for Q, and with 2 it doubles
    // to 5.4 for Qn. The Qn with one argument below is a separate overload that works from an
    // area.
    EXPECT_DOUBLE_EQ(SiteDrainage::Q(60, 0.045, 1), 2.7);
    EXPECT_DOUBLE_EQ(SiteDrainage::Qn(60, 0.045, 2), 5.4);
    // 10000^1.25 = 10^5: 2.78, 3.48 and 3.89 l/s.
    EXPECT_NEAR(SiteDrainage::Qn(10000), 2.78, 1e-9);
    EXPECT_NEAR(SiteDrainage::Qse(10000), 3.48, 1e-9);
    EXPECT_NEAR(SiteDrainage::Qsv(10000), 3.89, 1e-9);
    // 100^2.667 = 10^5.334 = 215774: 2.5e-04 · 215774 = 53.944; with k = 2 and f = 0.5 times
    // 2^−0.167 · 0.5^1.667 = 0.89066 · 0.31484 = 0.28049: 15.130.
    EXPECT_NEAR(SiteDrainage::Qrwp(100, 1, 1), 53.944, 1e-3);
    EXPECT_NEAR(SiteDrainage::Qrwp(100, 2, 0.5), 15.130, 1e-3);
}

class SiteDrainageTableTest : public FilingFixture {
protected:
    // Writes to the same path on each call, so a second call replaces the table on disk. A
    // LoadData must follow before the test looks at the new content.
    void WriteTable(const std::string& content) {
        WriteFile("Zeruzid/Gutters - Dimensioning/Fl.csv", content);
    }
};

// A title line, then the column keys behind the "L/W" cell, then one line per row with its key
// first and a factor for each column.
constexpr const char* kTable = "Capacity factors\n"
                               "L/W;0;0.5;1\n"
                               "50;1;1;1\n"
                               "100;0.9;1.1;1.3\n"
                               "200;0.8;1.2;1.6\n";

struct QlCase {
    const char* what;
    double length, depth, fall;
    bool firstColumn, reduced;
    double expected; // a · e = 0.9 · 2 = 1.8 times the factor
};

// The row comes from length / depth and the column from fall, each taking the next key upwards.
// For 750 / 10 = 75 that is row 100, and fall 0.3 gives column 0.5, so the factor is 1.1 and the
// result 1.8 · 1.1 = 1.98. Past the last key the last one is used, and the 0.85 applies only where
// a table factor does.
const QlCase kQlCases[] = {
    {"short: no factor", 400, 10, 0.3, false, false, 1.8},
    {"short, reduced: still no factor", 400, 10, 0.3, false, true, 1.8},
    {"49.95 is not clearly below 50: row 50, reduced", 499.5, 10, 0.3, false, true, 1.8 * 0.85},
    {"ratio 75: row 100, fall 0.3: column 0.5", 750, 10, 0.3, false, false, 1.8 * 1.1},
    {"the first column", 750, 10, 0.3, true, false, 1.8 * 0.9},
    {"reduced", 750, 10, 0.3, false, true, 1.8 * 1.1 * 0.85},
    {"exactly on the keys", 1000, 10, 1, false, false, 1.8 * 1.3},
    {"beyond the keys: the last row and column", 3000, 10, 2, false, false, 1.8 * 1.6},
    {"no depth: the last row", 750, 0, 0, false, false, 1.8 * 0.8},
};

TEST_F(SiteDrainageTableTest, TheCapacityOfALongGutterTakesItsTableFactor) {
    WriteTable(kTable);
    SiteDrainage drainage;
    ASSERT_TRUE(drainage.LoadData());
    EXPECT_THAT(drainage.RowKeys(), ::testing::ElementsAre(50, 100, 200));
    EXPECT_THAT(drainage.ColumnKeys(), ::testing::ElementsAre(0, 0.5, 1));
    for (const QlCase& c : kQlCases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(drainage.Ql(0.9, c.length, c.depth, c.fall, 2, c.firstColumn, c.reduced), c.expected,
                    1e-12);
    }
}

TEST_F(SiteDrainageTableTest, LinesThatDoNotFitTheColumnsAreLeftOut) {
    // With two column keys a line needs a numeric key and exactly two factors. The lines for x,
    // 100, 150 and 200 fail that in different ways; 50 and 300 remain.
    WriteTable("title\nL/W;0;1\n50;1;1\nx;2;2\n100;0.9\n150;0.8;1.2;1.4\n200;0.7;;\n300;0.6;1.1\n");
    SiteDrainage drainage;
    ASSERT_TRUE(drainage.LoadData());
    EXPECT_THAT(drainage.RowKeys(), ::testing::ElementsAre(50, 300));
    // Factors run parallel to the row keys, so entry 1 belongs to row 300 and skipped lines leave
    // no gap.
    EXPECT_EQ(drainage.Factors()[1], (std::vector<double>{0.6, 1.1}));
}

TEST_F(SiteDrainageTableTest, WithoutATableALongGutterHasNoCapacity) {
    // One object goes through all the steps, so their order matters: no file, unusable keys, a
    // good table, an empty file.
    SiteDrainage drainage;
    EXPECT_FALSE(drainage.LoadData()) << "no Fl.csv";
    EXPECT_TRUE(drainage.RowKeys().empty());
    EXPECT_EQ(drainage.Ql(0.9, 750, 10, 0.3, 2, false, false), 0);
    EXPECT_EQ(drainage.Ql(0.9, 400, 10, 0.3, 2, false, false), 1.8) << "a short gutter needs no table";

    WriteTable("title\nL/W;zero;1\n50;1;1\n");
    // True does not promise a usable table: here the keys are rejected and a long gutter still
    // gets 0.
    EXPECT_TRUE(drainage.LoadData());
    EXPECT_TRUE(drainage.ColumnKeys().empty()) << "column keys that are no numbers";
    EXPECT_EQ(drainage.Ql(0.9, 750, 10, 0.3, 2, false, false), 0);

    WriteTable(kTable);
    // A good table is loaded first, so that the empty factors afterwards can only come from the
    // replacement.
    ASSERT_TRUE(drainage.LoadData());
    WriteTable("");
    EXPECT_TRUE(drainage.LoadData());
    EXPECT_TRUE(drainage.Factors().empty()) << "a new load replaces the table";
}

// The table as shipped: a factor for every row and column, 1 for the shortest long gutters.
class ShippedGutterTable : public HostFixture {};

TEST_F(ShippedGutterTable, EveryRowHoldsAFactorPerColumn) {
    SiteDrainage drainage;
    ASSERT_TRUE(drainage.LoadData());
    // Both checks must hold before front() is called on the keys and factors, which is undefined
    // on an empty vector.
    ASSERT_FALSE(drainage.ColumnKeys().empty());
    ASSERT_FALSE(drainage.RowKeys().empty());
    EXPECT_EQ(drainage.RowKeys().front(), 50);
    EXPECT_TRUE(std::ranges::is_sorted(drainage.RowKeys()));
    EXPECT_TRUE(std::ranges::is_sorted(drainage.ColumnKeys()));
    // The first row of factors belongs to the first row key, 50, where the table begins to apply.
    for (const double factor : drainage.Factors().front())
        EXPECT_EQ(factor, 1);
}

} // namespace
