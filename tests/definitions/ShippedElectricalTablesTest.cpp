// The electrical tables as shipped in the plug-in's content folder: every line loads, and the tables agree
// with one another.

#include "definitions/CircuitBreakerSize.h"
#include "definitions/DemandFactor.h"
#include "definitions/DistributionSystem.h"
#include "definitions/LoadClassification.h"
#include "definitions/VoltageDefinition.h"
#include "support/HostFixture.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

namespace {

using namespace MEP::Electrical;

class ShippedElectricalTables : public HostFixture {};

// The data lines of the shipped file, the header left out.
std::size_t ShippedRecordCount(const std::string& fileName) {
    // A file that cannot be opened gives no lines, and the count is then 0.
    std::ifstream in(std::string(ZERUZID_SOURCE_DIR) + "/content/Zeruzid/Electrical/" + fileName);
    std::size_t lines = 0;
    for (std::string line; std::getline(in, line);)
        ++lines;
    // Without the test for 0, the unsigned subtraction would wrap round to a huge count. The
    // breaker file needs 14 lines, header included, to match its 13 ratings. Blank lines count as
    // records too.
    return lines == 0 ? 0 : lines - 1;
}

// Works for any record with an index member. A repeated index is reported as a failure without
// ending the test, and the set returned serves to look up references from other tables.
template <class Record> std::set<int32_t> UniqueIndexes(const std::vector<Record>& records) {
    std::set<int32_t> indexes;
    for (const Record& record : records)
        EXPECT_TRUE(indexes.insert(record.index).second) << "index " << record.index << " twice";
    return indexes;
}

TEST_F(ShippedElectricalTables, EveryLineLoads) {
    EXPECT_EQ(sCircuitBreakerSize::Get().size(), ShippedRecordCount("Circuit breakers.csv"));
    EXPECT_EQ(sDemandFactor::GetFactors().size(), ShippedRecordCount("Demand factors.csv"));
    EXPECT_EQ(sLoadClassification::GetLoadClassifications().size(),
              ShippedRecordCount("Load classifications.csv"));
    EXPECT_EQ(sVoltageDefinition::Get().size(), ShippedRecordCount("Voltage definitions.csv"));
    EXPECT_EQ(sDistributionSystem::Get().size(), ShippedRecordCount("Distribution systems.csv"));
}

TEST_F(ShippedElectricalTables, BreakerSizesAreTheUsualRatings) {
    std::vector<double> values;
    for (const sCircuitBreakerSize& size : sCircuitBreakerSize::Get())
        values.push_back(size.value);
    // The order is checked as well as the values, so the ratings must be loaded in ascending
    // order.
    EXPECT_THAT(values, ::testing::ElementsAre(6, 10, 13, 16, 20, 25, 32, 40, 50, 63, 80, 100, 125));
    // Called for its duplicate check alone; the set is not needed here.
    UniqueIndexes(sCircuitBreakerSize::Get());
}

TEST_F(ShippedElectricalTables, ReferencesBetweenTablesResolve) {
    const std::set<int32_t> factors = UniqueIndexes(sDemandFactor::GetFactors());
    for (const sLoadClassification& classification : sLoadClassification::GetLoadClassifications()) {
        SCOPED_TRACE(classification.name.GetStdString());
        // An index of -1 stands for no reference; other values must be the index of a loaded
        // demand factor.
        EXPECT_TRUE(classification.demandFactor == -1 || factors.contains(classification.demandFactor));
        // The two bounds rely on the numeric order of the load types, with kLoadPower lowest and
        // kLoadOther highest.
        EXPECT_GE(classification.type, kLoadPower);
        EXPECT_LE(classification.type, kLoadOther);
    }
    UniqueIndexes(sLoadClassification::GetLoadClassifications());

    const std::vector<sVoltageDefinition> definitions = sVoltageDefinition::Get();
    const std::set<int32_t> voltages = UniqueIndexes(definitions);
    for (const sVoltageDefinition& definition : definitions) {
        SCOPED_TRACE(definition.name.GetStdString());
        // Both bounds are inclusive, so a definition whose minimum, value and maximum are equal
        // passes.
        EXPECT_LE(definition.min, definition.value);
        EXPECT_LE(definition.value, definition.max);
    }
    for (const sDistributionSystem& system : sDistributionSystem::Get()) {
        SCOPED_TRACE(system.name.GetStdString());
        // Either voltage of a system may be -1 on its own; nothing here demands that at least one
        // is set.
        EXPECT_TRUE(system.lineToLine == -1 || voltages.contains(system.lineToLine));
        EXPECT_TRUE(system.lineToGround == -1 || voltages.contains(system.lineToGround));
        EXPECT_TRUE(system.phase == kPhaseSingle || system.phase == kPhaseThree);
        // Line and neutral conductors: 2 or 3 for single phase, 3 or 4 for three phase.
        EXPECT_GE(system.numWires, system.phase == kPhaseSingle ? 2 : 3);
        EXPECT_LE(system.numWires, system.phase == kPhaseSingle ? 3 : 4);
    }
    UniqueIndexes(sDistributionSystem::Get());

    std::vector<sVoltageDefinition> lineToGround;
    std::vector<sVoltageDefinition> lineToLine;
    // Both lists are filled through reference parameters, the line to ground voltages first.
    // Swapped arguments would compile, as the types are the same.
    sDistributionSystem::GetVoltages(lineToGround, lineToLine);
    EXPECT_FALSE(lineToGround.empty());
    EXPECT_FALSE(lineToLine.empty());
}

} // namespace
