#include "definitions/VoltageDefinition.h"

#include "definitions/ElectricalTableFile.h"
#include "definitions/TableIndexes.h"

namespace MEP::Electrical {

namespace {
constexpr const char* kFileName = "Voltage definitions.csv";
}

std::vector<sVoltageDefinition> sVoltageDefinition::Get() {
    std::vector<sVoltageDefinition> definitions;
    for (const TXStringArray& line : TableFile::Read(kFileName, 5, TableFile::FieldCount::AtLeast)) {
        TableFile::Fields fields(line);
        sVoltageDefinition definition;
        definition.index = fields.Integer(0);
        definition.name = fields.Text(1);
        definition.value = fields.Real(2);
        definition.min = fields.Real(3);
        definition.max = fields.Real(4);
        if (fields.AllNumbers() && definition.index != -1 && !definition.name.IsEmpty())
            definitions.push_back(definition);
    }
    return definitions;
}

void sVoltageDefinition::Set(std::vector<sVoltageDefinition>& definitions) {
    VWFC::Definitions::NumberNewIndexes(definitions);
    std::vector<TXStringArray> records;
    for (const sVoltageDefinition& definition : definitions)
        records.push_back({TableFile::IntegerText(definition.index), definition.name,
                           TableFile::RealText(definition.value), TableFile::RealText(definition.min),
                           TableFile::RealText(definition.max)});
    TableFile::Write(kFileName, "Index;Name;Value;Min;Max", records);
}

sVoltageDefinition sVoltageDefinition::GetDefinition(unsigned long index,
                                                     const std::vector<sVoltageDefinition>& definitions) {
    return VWFC::Definitions::FindByIndex(index, definitions);
}

} // namespace MEP::Electrical
