// The floor-heating tables: correction factors read and renumbered on writing, and the capacity tables of
// the floor-heating materials, from a small fixture copied into the plug-in's content folder.

#include "definitions/FHCorrectionFactor.h"
#include "definitions/FloorHeatingCapacity.h"
#include "services/FilingFixture.h"

#include <limits>

namespace {

using namespace VWFC::Definitions;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Joined to Content() for direct file system calls, but passed as it stands to ReadFile and
// WriteFile.
const std::filesystem::path kFloorHeatingFolder = "Zeruzid/Piping/FloorHeating";

// Tests of prepared tables call InstallFixture first. The tests that write create the bare folder
// instead, so the only table in it is the one they make themselves.
class FloorHeatingTest : public FilingFixture {
protected:
    void InstallFixture() {
        // A recursive copy creates the last folder of its target but not the parents, so the whole
        // path has to exist before it.
        std::filesystem::create_directories(Content() / kFloorHeatingFolder);
        std::filesystem::copy(std::filesystem::path(ZERUZID_TEST_DATA) / "floor-heating",
                              Content() / kFloorHeatingFolder, std::filesystem::copy_options::recursive);
    }
};

// The arguments follow the member order of sFHCorrectionFactor. An index of -1 marks a factor that
// has no number yet and gets one from Set.
sFHCorrectionFactor Factor(int32_t index, const char* name, const char* description, double factor) {
    return {index, name, description, factor};
}

// The indexes 1, 4 and 7 have gaps, so Get has to keep the numbers written in the file and not
// count the lines.
TEST_F(FloorHeatingTest, CorrectionFactorsKeepOnlyNumberedNamedPositiveLines) {
    InstallFixture();
    const std::vector<sFHCorrectionFactor> factors = sFHCorrectionFactor::Get();
    // The loop runs to the size of factors but also indexes expected, which holds three entries. A
    // longer result has to end the test here, before the loop reads past the array.
    ASSERT_EQ(factors.size(), 3u);
    const sFHCorrectionFactor expected[] = {Factor(1, "Screed 45 mm", "Wet screed", 1.1),
                                            Factor(4, "Extra fields", "Kept", 0.9),
                                            Factor(7, "Edge zone", "", 1.15)};
    for (std::size_t i = 0; i < factors.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(factors[i].index, expected[i].index);
        EXPECT_EQ(factors[i].name, expected[i].name);
        EXPECT_EQ(factors[i].description, expected[i].description);
        EXPECT_EQ(factors[i].factor, expected[i].factor);
    }
}

TEST_F(FloorHeatingTest, WithoutTheFileThereAreNoCorrectionFactors) {
    EXPECT_THAT(sFHCorrectionFactor::Get(), IsEmpty());
}

// Set counts on from the highest index in the list. With 1 and 3 present, the two factors at -1
// become 4 and 5, and the gap at 2 stays open. The numbers are also written back into the caller's
// vector.
TEST_F(FloorHeatingTest, NewCorrectionFactorsAreNumberedWhenWritten) {
    std::filesystem::create_directories(Content() / kFloorHeatingFolder);
    std::vector<sFHCorrectionFactor> factors{Factor(1, "A", "first", 1), Factor(3, "B", "", 0.95),
                                             Factor(-1, "C", "new", 1.2), Factor(-1, "D", "newer", 0.8)};
    ASSERT_TRUE(sFHCorrectionFactor::Set(factors));

    EXPECT_EQ(factors[2].index, 4);
    EXPECT_EQ(factors[3].index, 5);
    // Factors are written in their shortest form, 1 and not 1.0, and an empty description leaves
    // two separators side by side.
    EXPECT_EQ(ReadFile(kFloorHeatingFolder / "CorrectionFactors.csv"),
              "Index;Name;Description;Factor\n1;A;first;1\n3;B;;0.95\n4;C;new;1.2\n5;D;newer;0.8\n");

    const std::vector<sFHCorrectionFactor> read = sFHCorrectionFactor::Get();
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[2].name, "C");
    EXPECT_EQ(read[2].index, 4);
}

// The comparison is exact, so the text needs enough digits for each double. 0.1 + 0.2 is
// 0.30000000000000004 and would come back as 0.3 if fewer were written; 5e-324 is the smallest
// positive double.
TEST_F(FloorHeatingTest, CorrectionFactorsReadBackExactly) {
    std::filesystem::create_directories(Content() / kFloorHeatingFolder);
    // From the least factor above 0 to the greatest a floor takes.
    const double values[] = {1e-7, 0.1 + 0.2, 1.0 / 3, 9.999999999999998, 5e-324, 10};
    std::vector<sFHCorrectionFactor> factors;
    for (double value : values)
        factors.push_back(Factor(-1, "F", "", value));
    ASSERT_TRUE(sFHCorrectionFactor::Set(factors));
    const std::vector<sFHCorrectionFactor> read = sFHCorrectionFactor::Get();
    ASSERT_EQ(read.size(), factors.size());
    for (std::size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i].factor, factors[i].factor) << i;
}

TEST_F(FloorHeatingTest, ASaveKeepsTheLinesTheFactorsCouldNotBeReadFrom) {
    std::filesystem::create_directories(Content() / kFloorHeatingFolder);
    // Lines end in a lone carriage return, and the header names two of the four columns. Only the
    // Screed line gives a factor: the others have a factor of 0, no fields at all, or the index
    // -1.
    WriteFile(kFloorHeatingFolder / "CorrectionFactors.csv",
              "Index;Name\r5;Zero;;0\r1;Screed;wet;0.9\rno factor\r-1;New;;1\r");
    std::vector<sFHCorrectionFactor> factors = sFHCorrectionFactor::Get();
    ASSERT_EQ(factors.size(), 1u);
    ASSERT_TRUE(sFHCorrectionFactor::Set(factors));
    // The save writes the full header and line feeds, then the factors, then the unread lines in
    // their old order. Screed therefore moves ahead of Zero, and the line at -1 is kept as text
    // without being numbered.
    EXPECT_EQ(ReadFile(kFloorHeatingFolder / "CorrectionFactors.csv"),
              "Index;Name;Description;Factor\n1;Screed;wet;0.9\n5;Zero;;0\nno factor\n-1;New;;1\n");
}

TEST_F(FloorHeatingTest, CorrectionFactorsTheFileCannotHoldWriteNothing) {
    // The folder exists, so a false result comes from the factor and not from a missing folder.
    std::filesystem::create_directories(Content() / kFloorHeatingFolder);
    // A text's line end is written in quotes (ElectricalTableRoundTrip.ANameWithALineEndIsWrittenInQuotes).
    const std::vector<sFHCorrectionFactor> cases[] = {
        {Factor(1, "A", "", std::numeric_limits<double>::infinity())},
        {Factor(1, "A", "", std::numeric_limits<double>::quiet_NaN())},
    };
    // Taken by value because Set needs a vector it can change, while the cases are const.
    for (std::vector<sFHCorrectionFactor> factors : cases) {
        EXPECT_FALSE(sFHCorrectionFactor::Set(factors));
        EXPECT_FALSE(std::filesystem::exists(Content() / kFloorHeatingFolder / "CorrectionFactors.csv"));
    }
}

// Set does not create the folder itself; it reports the failure to the caller.
TEST_F(FloorHeatingTest, WritingWithoutTheFolderFails) {
    std::vector<sFHCorrectionFactor> factors{Factor(-1, "A", "", 1)};
    EXPECT_FALSE(sFHCorrectionFactor::Set(factors));
}

TEST_F(FloorHeatingTest, ACorrectionFactorByIndex) {
    const std::vector<sFHCorrectionFactor> factors{Factor(2, "A", "", 0.9), Factor(5, "B", "", 1.1),
                                                   Factor(5, "C", "", 1.2)};
    // Two factors share index 5, and the first in the list is returned.
    EXPECT_EQ(sFHCorrectionFactor::GetDefinition(5, factors).name, "B");
    // An unknown index gives a record with factor 1, which changes nothing when multiplied in.
    const sFHCorrectionFactor missing = sFHCorrectionFactor::GetDefinition(3, factors);
    EXPECT_EQ(missing.index, -1);
    EXPECT_EQ(missing.factor, 1.0);
    EXPECT_TRUE(missing.name.IsEmpty());
}

TEST_F(FloorHeatingTest, CapacitiesByRowValuesAndColumn) {
    InstallFixture();
    // A key holds the two values of a row and the value of a column, so {100, 0.05, 5} leads to
    // 80. Row 100 has no entry for column 10: the grid can have gaps, and a lookup must allow for
    // them.
    const FHCapacities expected{
        {{100, 0.05, 5}, 80},  {{100, 0.05, 15}, 60},                       // the 0 is not stored
        {{150, 0.1, 5}, 40},   {{150, 0.1, 10}, 30},  {{150, 0.1, 15}, 20}, // a fourth capacity has no column
        {{200, 0.15, 10}, 12}, // empty and bad capacities are not
    };
    EXPECT_EQ(FloorHeatingCapacity::Get("Test screed.csv"), expected);
    EXPECT_THAT(FloorHeatingCapacity::Get("Missing.csv"), IsEmpty());
}

TEST_F(FloorHeatingTest, OneMaterialPerTableFile) {
    InstallFixture();
    std::vector<sFloorHeatingMaterial> materials = FloorHeatingCapacity::GetMaterials();
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ(materials[0].name, "Test screed.csv");
    EXPECT_EQ(materials[0].capacities.size(), 6u);

    // An empty name selects the first material, while any other name has to match in full,
    // extension included. The result points into the vector, so it is valid only while the vector
    // is neither resized nor destroyed.
    EXPECT_EQ(sFloorHeatingMaterial::GetMaterial(&materials, ""), &materials[0]);
    EXPECT_EQ(sFloorHeatingMaterial::GetMaterial(&materials, "Test screed.csv"), &materials[0]);
    EXPECT_EQ(sFloorHeatingMaterial::GetMaterial(&materials, "Test screed"), nullptr);
    EXPECT_EQ(sFloorHeatingMaterial::GetMaterial(nullptr, ""), nullptr);
}

} // namespace
