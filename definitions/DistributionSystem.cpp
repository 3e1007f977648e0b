#include "definitions/DistributionSystem.h"

#include "definitions/ElectricalTableFile.h"
#include "definitions/TableIndexes.h"

#include <algorithm>
#include <set>

namespace MEP::Electrical {

namespace {
constexpr const char* kFileName = "Distribution systems.csv";
}

std::vector<sDistributionSystem> sDistributionSystem::Get() {
    std::vector<sDistributionSystem> systems;
    for (const TXStringArray& line : TableFile::Read(kFileName, 7, TableFile::FieldCount::AtLeast)) {
        TableFile::Fields fields(line);
        sDistributionSystem system;
        system.index = fields.Integer(0);
        system.name = fields.Text(1);
        system.phase = ePhase(fields.Integer(2));
        system.phaseConfiguration = ePhaseConfiguration(fields.Integer(3));
        system.numWires = fields.Integer(4);
        system.lineToLine = fields.Integer(5);
        system.lineToGround = fields.Integer(6);
        if (fields.AllNumbers() && system.index != -1 && !system.name.IsEmpty())
            systems.push_back(system);
    }
    return systems;
}

void sDistributionSystem::Set(std::vector<sDistributionSystem>& systems) {
    VWFC::Definitions::NumberNewIndexes(systems);
    std::vector<TXStringArray> records;
    for (const sDistributionSystem& system : systems)
        records.push_back(
            {TableFile::IntegerText(system.index), system.name, TableFile::IntegerText(system.phase),
             TableFile::IntegerText(system.phaseConfiguration), TableFile::IntegerText(system.numWires),
             TableFile::IntegerText(system.lineToLine), TableFile::IntegerText(system.lineToGround)});
    TableFile::Write(kFileName, "Index;Name;Phase;PhaseConfiguration;NumWires;LToL;LToG", records);
}

void sDistributionSystem::GetVoltages(std::vector<sVoltageDefinition>& lineToGround,
                                      std::vector<sVoltageDefinition>& lineToLine) {
    const std::vector<sDistributionSystem> systems = Get();
    if (systems.empty())
        return;
    std::set<int32_t> groundIndexes;
    std::set<int32_t> lineIndexes;
    for (const sDistributionSystem& system : systems) {
        if (system.lineToGround != -1)
            groundIndexes.insert(system.lineToGround);
        if (system.lineToLine != -1)
            lineIndexes.insert(system.lineToLine);
    }
    for (const sVoltageDefinition& definition : sVoltageDefinition::Get()) {
        if (groundIndexes.contains(definition.index))
            lineToGround.push_back(definition);
        if (lineIndexes.contains(definition.index))
            lineToLine.push_back(definition);
    }
    std::stable_sort(lineToGround.begin(), lineToGround.end(), sVoltageDefinition::compareByValue);
    std::stable_sort(lineToLine.begin(), lineToLine.end(), sVoltageDefinition::compareByValue);
}

} // namespace MEP::Electrical
