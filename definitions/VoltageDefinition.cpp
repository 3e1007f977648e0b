#include "definitions/VoltageDefinition.h"

#include "definitions/ContentFolder.h"
#include "definitions/TableFile.h"
#include "definitions/TableIndexes.h"

namespace MEP::Electrical {

namespace {

namespace TableFile = VWFC::Definitions::TableFile;
using VWFC::Definitions::ContentFolder::kElectricalTables;

std::optional<sVoltageDefinition> ReadDefinition(const TXStringArray& line) {
    TableFile::Fields fields(line);
    sVoltageDefinition definition;
    definition.index = fields.Integer(0);
    definition.name = fields.Text(1);
    definition.value = fields.Real(2);
    definition.min = fields.Real(3);
    definition.max = fields.Real(4);
    if (fields.AllNumbers() && definition.index != -1 && !definition.name.IsEmpty())
        return definition;
    return std::nullopt;
}

TableFile::Record WriteDefinition(const sVoltageDefinition& definition) {
    return TableFile::Record()
        .Integer(definition.index)
        .Text(definition.name)
        .Real(definition.value)
        .Real(definition.min)
        .Real(definition.max);
}

const TableFile::Table<sVoltageDefinition> kVoltageTable{kElectricalTables,
                                                         sVoltageDefinition::kFileName,
                                                         "Index;Name;Value;Min;Max",
                                                         5,
                                                         TableFile::FieldCount::AtLeast,
                                                         ReadDefinition,
                                                         WriteDefinition};

} // namespace

std::vector<sVoltageDefinition> sVoltageDefinition::Get() {
    return TableFile::Read(kVoltageTable);
}

bool sVoltageDefinition::Set(std::vector<sVoltageDefinition>& definitions) {
    VWFC::Definitions::NumberNewIndexes(definitions);
    return TableFile::Write(kVoltageTable, definitions);
}

sVoltageDefinition sVoltageDefinition::GetDefinition(unsigned long index,
                                                     const std::vector<sVoltageDefinition>& definitions) {
    return VWFC::Definitions::FindByIndex(index, definitions);
}

} // namespace MEP::Electrical
