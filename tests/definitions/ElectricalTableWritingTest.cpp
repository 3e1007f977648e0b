// Writing the electrical table files: the lines written, the numbering of new rows, and reading back what
// was written.

#include "ElectricalTablesFixture.h"

#include <functional>

namespace {

using namespace MEP::Electrical;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests pass record lists to the table classes' write functions, then compare the whole file
// text or the records that the matching read functions return. The fixture starts each test with
// the table folder in place but without the shipped tables, so what a test reads is what it wrote.
// Voltage definitions, load classifications and distribution systems write new indexes back into
// the caller's list, while breakers and demand factors are stored as given. The Rows helper turns
// records into text, so whole lists can be compared at once.
class ElectricalTableWriting : public ElectricalTablesFixture {};

TEST_F(ElectricalTableWriting, FilesHoldTheHeaderAndOneLinePerRecordInColumnOrder) {
    struct Case {
        const char* file;
        const char* oldRow; // a row the table reads, which the new content replaces
        std::function<void()> write;
        const char* content;
    };
    const Case cases[] = {
        {"Circuit breakers.csv", "7;32",
         [] {
             // The rows keep the order of the list, 3 before 1, and 16.0 is written as 16.
             sCircuitBreakerSize::Set({{3, 16.0}, {1, 6.0}});
         },
         "Index;Value\n3;16\n1;6\n"},
        {"Demand factors.csv", "7;Old;50;0",
         [] {
             sDemandFactor::SetFactors({{2, "Kitchen", 62.5, 1500.0}});
         },
         "Index;Name;Demand factor;Additional load\n2;Kitchen;62.5;1500\n"},
        {"Load classifications.csv", "7;Old;1;0",
         [] {
             // This list is a named variable because the call can change it: rows carrying -1 get
             // their new index there. The columns also differ from the record's order, as the type
             // comes second in the record but last in the file, giving 4;Lighting;2;1.
             std::vector<sLoadClassification> classifications{{4, kLoadLighting, "Lighting", 2}};
             sLoadClassification::SetLoadClassifications(classifications);
         },
         "Index;Name;Demand factor;Type\n4;Lighting;2;1\n"},
        {"Voltage definitions.csv", "7;Old;1;1;1",
         [] {
             std::vector<sVoltageDefinition> definitions{{1, "208 V", 208.0, 187.2, 228.8}};
             sVoltageDefinition::Set(definitions);
         },
         "Index;Name;Value;Min;Max\n1;208 V;208;187.2;228.8\n"},
        {"Distribution systems.csv", "7;Old;0;0;2;1;1",
         [] {
             std::vector<sDistributionSystem> systems{
                 {5, "230/400 V TN-S", kPhaseThree, kPhaseConfigurationWye, 2, 1, 4}};
             sDistributionSystem::Set(systems);
         },
         "Index;Name;Phase;PhaseConfiguration;NumWires;LToL;LToG\n5;230/400 V TN-S;1;0;4;2;1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The old header and row must both disappear; comparing the complete text catches an
        // append or a kept line.
        WriteTable(c.file, std::string("old header\n") + c.oldRow + "\n");
        c.write();
        EXPECT_EQ(ReadTable(c.file), c.content);
    }
}

TEST_F(ElectricalTableWriting, NumberedTablesGiveNewRowsIndexesAboveEveryIndex) {
    std::vector<sVoltageDefinition> definitions{{1, "230 V", 230, 207, 253},
                                                {-1, "400 V", 400, 360, 440},
                                                {3, "120 V", 120, 108, 132},
                                                {-1, "208 V", 208, 187, 229}};
    sVoltageDefinition::Set(definitions);
    std::vector<int32_t> indexes;
    for (const sVoltageDefinition& definition : definitions)
        indexes.push_back(definition.index);
    // The highest index given is 3, so the two rows with -1 become 4 and 5 in list order, and 1
    // and 3 stay.
    EXPECT_THAT(indexes, ElementsAre(1, 4, 3, 5));
    EXPECT_EQ(Rows(sVoltageDefinition::Get()), Rows(definitions));

    // The new row stands before the one that holds index 1, yet it gets 2, so the whole list has
    // to be searched before any number is given.
    std::vector<sLoadClassification> classifications{{-1, kLoadPower, "Sockets", 1},
                                                     {1, kLoadLighting, "Lighting", 2}};
    sLoadClassification::SetLoadClassifications(classifications);
    EXPECT_THAT(Rows(classifications), ElementsAre("2|0|Sockets|1", "1|1|Lighting|2"));
    EXPECT_EQ(Rows(sLoadClassification::GetLoadClassifications()), Rows(classifications));

    std::vector<sDistributionSystem> systems{{-1, "TN-S", kPhaseThree, kPhaseConfigurationWye, 2, 1, 4},
                                             {-1, "TN-C", kPhaseThree, kPhaseConfigurationWye, 2, 1, 4}};
    sDistributionSystem::Set(systems);
    // With no index in the list, numbering starts at 1.
    EXPECT_THAT(Rows(systems), ElementsAre("1|TN-S|1|0|2|1|4", "2|TN-C|1|0|2|1|4"));
    EXPECT_EQ(Rows(sDistributionSystem::Get()), Rows(systems));
}

TEST_F(ElectricalTableWriting, BreakersAndDemandFactorsKeepTheIndexesTheyCarry) {
    sCircuitBreakerSize::Set({{-1, 16.0}, {2, 10.0}});
    EXPECT_EQ(ReadTable("Circuit breakers.csv"), "Index;Value\n-1;16\n2;10\n");
    // The row with -1 is in the file, but reading leaves it out.
    EXPECT_THAT(Rows(sCircuitBreakerSize::Get()), ElementsAre("2|10"));

    sDemandFactor::SetFactors({{-1, "New", 100.0, 0.0}, {4, "Kitchen", 65.0, 0.0}});
    EXPECT_EQ(ReadTable("Demand factors.csv"),
              "Index;Name;Demand factor;Additional load\n-1;New;100;0\n4;Kitchen;65;0\n");
    EXPECT_THAT(Rows(sDemandFactor::GetFactors()), ElementsAre("4|Kitchen|65|0"));
}

TEST_F(ElectricalTableWriting, WhatIsWrittenReadsBackUnchanged) {
    const std::vector<sCircuitBreakerSize> sizes{{1, 6}, {2, 0.5}, {10, 125}, {11, 1600}};
    sCircuitBreakerSize::Set(sizes);
    EXPECT_EQ(Rows(sCircuitBreakerSize::Get()), Rows(sizes));

    // The values cover fractions, a zero factor and a name with letters outside ASCII.
    const std::vector<sDemandFactor> factors{
        {1, "Lighting", 100, 0}, {2, "Küche Ø", 62.25, 1500.5}, {3, "Zero", 0, 20}};
    sDemandFactor::SetFactors(factors);
    EXPECT_EQ(Rows(sDemandFactor::GetFactors()), Rows(factors));

    // The spaces around a name must survive, as must -1 as the demand factor.
    std::vector<sLoadClassification> classifications{
        {1, kLoadPower, "Power", 1}, {2, kLoadLighting, " spaced name ", -1}, {3, kLoadOther, "Other", 3}};
    sLoadClassification::SetLoadClassifications(classifications);
    EXPECT_EQ(Rows(sLoadClassification::GetLoadClassifications()), Rows(classifications));

    std::vector<sVoltageDefinition> definitions{{1, "230 V", 230, 207, 253}, {2, "Low", 0.125, 0.1, 24.75}};
    sVoltageDefinition::Set(definitions);
    EXPECT_EQ(Rows(sVoltageDefinition::Get()), Rows(definitions));

    std::vector<sDistributionSystem> systems{
        {1, "230 V", kPhaseSingle, ePhaseConfiguration(-1), -1, 1, 2},
        {2, "400 V delta", kPhaseThree, kPhaseConfigurationDelta, 2, -1, 3}};
    sDistributionSystem::Set(systems);
    EXPECT_EQ(Rows(sDistributionSystem::Get()), Rows(systems));
}

TEST_F(ElectricalTableWriting, AnEmptyListLeavesOnlyTheHeader) {
    // The file starts with a row, so the test shows that an empty list clears it.
    WriteTable("Circuit breakers.csv", "Index;Value\n1;6\n");
    sCircuitBreakerSize::Set({});
    EXPECT_EQ(ReadTable("Circuit breakers.csv"), "Index;Value\n");
    EXPECT_THAT(sCircuitBreakerSize::Get(), IsEmpty());
}

TEST_F(ElectricalTableWriting, WithoutTheFolderNothingIsWritten) {
    // SetUp made this folder, so it has to be removed here; the write must not bring it back.
    std::filesystem::remove_all(Folder());
    std::vector<sVoltageDefinition> definitions{{-1, "230 V", 230, 207, 253}};
    sVoltageDefinition::Set(definitions);
    EXPECT_FALSE(std::filesystem::exists(Folder()));
    EXPECT_THAT(sVoltageDefinition::Get(), IsEmpty());
}

} // namespace
