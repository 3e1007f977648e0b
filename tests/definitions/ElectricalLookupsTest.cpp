// Looking up entries of the electrical tables by index, and the voltages that the distribution systems use.

#include "ElectricalTablesFixture.h"

namespace {

using namespace MEP::Electrical;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Looks up demand factors, load classifications and voltages by the index stored in a record, not
// by position in a list. Demand factors and load classifications come from the list passed in or,
// if that is empty, from the table file. An index that is not found gives a default record with
// index -1. The last two tests follow the indices in the distribution systems to the voltage
// definitions and collect these into two lists owned by the caller.
class ElectricalLookups : public ElectricalTablesFixture {};

TEST_F(ElectricalLookups, DemandFactorsFromTheListOrElseFromTheFile) {
    WriteTable("Demand factors.csv", "header\n1;Lighting;100;0\n2;Sockets;40;0\n");
    // Index 2 is also in the file under another name and factor, so the result tells which source
    // was used.
    const std::vector<sDemandFactor> list{{2, "Kitchen", 65, 1500}};
    EXPECT_EQ(Row(sDemandFactor::GetFactor(2, list)), "2|Kitchen|65|1500");
    EXPECT_EQ(Row(sDemandFactor::GetFactor(1, list)), "-1||100|0"); // the file is not read for a list
    EXPECT_EQ(Row(sDemandFactor::GetFactor(2, {})), "2|Sockets|40|0");
    // The default record is a factor of 100 % with no additional load.
    EXPECT_EQ(Row(sDemandFactor::GetFactor(9, {})), "-1||100|0");
}

TEST_F(ElectricalLookups, LoadClassificationsFromTheListOrElseFromTheFile) {
    WriteTable("Load classifications.csv", "header\n1;Lighting;1;1\n");
    const std::vector<sLoadClassification> list{{3, kLoadPower, "Sockets", 2}};
    // A row of text here is index, type, name and demand factor, while the file puts the type
    // last.
    EXPECT_EQ(Row(sLoadClassification::GetLoadClassification(3, list)), "3|0|Sockets|2");
    EXPECT_EQ(Row(sLoadClassification::GetLoadClassification(1, list)), "-1|2||-1");
    EXPECT_EQ(Row(sLoadClassification::GetLoadClassification(1, {})), "1|1|Lighting|1");
    EXPECT_EQ(Row(sLoadClassification::GetLoadClassification(4, {})), "-1|2||-1");
}

// The classification's last field is the index of its factor. Its own index 1 would find Lighting,
// so getting Sockets proves the right field is used. Both -1 for no factor and 7, which the list
// lacks, give the default.
TEST_F(ElectricalLookups, TheDemandFactorOfALoadClassification) {
    const std::vector<sDemandFactor> factors{{1, "Lighting", 100, 0}, {2, "Sockets", 40, 250}};
    EXPECT_EQ(Row(sLoadClassification{1, kLoadPower, "Sockets", 2}.GetFactor(factors)), "2|Sockets|40|250");
    EXPECT_EQ(Row(sLoadClassification{2, kLoadOther, "None", -1}.GetFactor(factors)), "-1||100|0");
    EXPECT_EQ(Row(sLoadClassification{3, kLoadOther, "Gone", 7}.GetFactor(factors)), "-1||100|0");
}

TEST_F(ElectricalLookups, VoltageDefinitionsByIndex) {
    // Index 1 stands second, so a lookup by position would fail.
    const std::vector<sVoltageDefinition> list{{4, "208 V", 208, 187.2, 228.8}, {1, "230 V", 230, 207, 253}};
    EXPECT_EQ(Row(sVoltageDefinition::GetDefinition(1, list)), "1|230 V|230|207|253");
    EXPECT_EQ(Row(sVoltageDefinition::GetDefinition(2, list)), "-1||0|0|0");
}

TEST_F(ElectricalLookups, VoltagesOfTheDistributionSystemsSortedByValue) {
    WriteTable("Voltage definitions.csv", "header\n"
                                          "1;400 V;400;360;440\n"
                                          "2;230 V;230;207;253\n"
                                          "3;208 V;208;187;229\n"
                                          "4;120 V;120;108;132\n"
                                          "5;Unused;48;40;50\n");
    // The last two columns are the line to line and line to ground indices, with -1 for none.
    // System 1 thus adds 400 V to the first list and 230 V to the second; no system names index 5,
    // so 48 V appears in neither.
    WriteTable("Distribution systems.csv", "header\n"
                                           "1;230/400 V;1;0;4;1;2\n"
                                           "2;120/208 V;1;0;4;3;4\n"
                                           "3;400 V delta;1;1;3;1;-1\n"
                                           "4;230 V;0;-1;2;-1;2\n"
                                           "5;Both;0;-1;2;4;4\n");
    std::vector<sVoltageDefinition> lineToGround;
    // An entry already in the list is kept and sorted in with the new ones: 300 lands between 208
    // and 400.
    std::vector<sVoltageDefinition> lineToLine{{9, "Held", 300, 0, 0}};
    sDistributionSystem::GetVoltages(lineToGround, lineToLine);
    // 230 V is used twice line to ground but listed once; 120 V is used both ways and is in both lists.
    EXPECT_THAT(Rows(lineToGround), ElementsAre("4|120 V|120|108|132", "2|230 V|230|207|253"));
    EXPECT_THAT(Rows(lineToLine), ElementsAre("4|120 V|120|108|132", "3|208 V|208|187|229", "9|Held|300|0|0",
                                              "1|400 V|400|360|440"));
}

TEST_F(ElectricalLookups, WithoutDistributionSystemsTheVoltageListsStayAsTheyWere) {
    WriteTable("Voltage definitions.csv", "header\n1;230 V;230;207;253\n");
    // Descending on purpose: a sort would swap the two, so the unchanged order shows that the
    // lists are not touched.
    std::vector<sVoltageDefinition> lineToGround{{2, "400 V", 400, 0, 0}, {1, "230 V", 230, 0, 0}};
    std::vector<sVoltageDefinition> lineToLine;
    sDistributionSystem::GetVoltages(lineToGround, lineToLine);
    EXPECT_THAT(Rows(lineToGround), ElementsAre("2|400 V|400|0|0", "1|230 V|230|0|0"));
    EXPECT_THAT(lineToLine, IsEmpty());
}

} // namespace
