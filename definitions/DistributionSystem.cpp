/*
 * Maps distribution systems to the rows of a semicolon-separated table and gathers the voltages
 * they refer to. One table description joins the layout, ReadSystem and WriteSystem, and reading,
 * writing and the index search go through it. A new column therefore has to be added in the header
 * line, the field count and both functions at the same position.
 */
#include "definitions/DistributionSystem.h"

#include "definitions/ContentFolder.h"
#include "definitions/TableFile.h"
#include "definitions/TableIndexes.h"

#include <algorithm>
#include <set>

namespace MEP::Electrical {

namespace {

namespace TableFile = VWFC::Definitions::TableFile;
using VWFC::Definitions::ContentFolder::kElectricalTables;

// Fields are taken by position, in the order of the header line and not of the struct, which
// declares numWires last.
std::optional<sDistributionSystem> ReadSystem(TableFile::Fields& fields) {
    sDistributionSystem system;
    system.index = TableFile::ReadIndex(fields);
    system.name = TableFile::ReadName(fields, 1);
    system.phase = ePhase(fields.Integer(2));
    system.phaseConfiguration = ePhaseConfiguration(fields.Integer(3));
    system.numWires = fields.Integer(4);
    system.lineToLine = fields.Integer(5);
    system.lineToGround = fields.Integer(6);
    return system;
}

TableFile::Record WriteSystem(const sDistributionSystem& system) {
    return TableFile::Record()
        .Integer(system.index)
        .Text(system.name)
        .Integer(system.phase)
        .Integer(system.phaseConfiguration)
        .Integer(system.numWires)
        .Integer(system.lineToLine)
        .Integer(system.lineToGround);
}

const TableFile::Table<sDistributionSystem> kDistributionSystemTable{
    {kElectricalTables, sDistributionSystem::kFileName,
     "Index;Name;Phase;PhaseConfiguration;NumWires;LToL;LToG", 7, TableFile::FieldCount::AtLeast},
    ReadSystem,
    WriteSystem};

} // namespace

std::vector<sDistributionSystem> sDistributionSystem::Get() {
    return TableFile::Read(kDistributionSystemTable);
}

VWFC::Definitions::TableFile::Saved sDistributionSystem::Set(std::vector<sDistributionSystem>& systems) {
    // Numbering comes before the write so that new rows reach the file with their index. It starts
    // from the file and not from the list, because a line that could not be read still occupies
    // its index.
    VWFC::Definitions::NumberNewIndexes(systems, HighestIndexInFile());
    return TableFile::Write(kDistributionSystemTable, systems);
}

void sDistributionSystem::GetVoltages(std::vector<sVoltageDefinition>& lineToGround,
                                      std::vector<sVoltageDefinition>& lineToLine) {
    const std::vector<sDistributionSystem> systems = Get();
    if (systems.empty())
        return;
    // Sets, so that a voltage shared by several systems is added once: two systems with lineToLine
    // 3 give one entry.
    std::set<int32_t> groundIndexes;
    std::set<int32_t> lineIndexes;
    for (const sDistributionSystem& system : systems) {
        if (system.lineToGround != -1)
            groundIndexes.insert(system.lineToGround);
        if (system.lineToLine != -1)
            lineIndexes.insert(system.lineToLine);
    }
    // Walking the definitions instead of the indexes drops an index that no definition has. A
    // definition used both ways goes into both lists.
    for (const sVoltageDefinition& definition : sVoltageDefinition::Get()) {
        if (groundIndexes.contains(definition.index))
            lineToGround.push_back(definition);
        if (lineIndexes.contains(definition.index))
            lineToLine.push_back(definition);
    }
    // The sort covers entries the caller had already put in the lists; those of equal value keep
    // their order.
    std::stable_sort(lineToGround.begin(), lineToGround.end(), sVoltageDefinition::compareByValue);
    std::stable_sort(lineToLine.begin(), lineToLine.end(), sVoltageDefinition::compareByValue);
}

int32_t sDistributionSystem::HighestIndexInFile() {
    return TableFile::HighestIndex(kDistributionSystemTable.layout);
}

} // namespace MEP::Electrical
