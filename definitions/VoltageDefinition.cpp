/*
 * Ties the voltage definitions to the shared table code: one function makes a definition from a
 * line, its counterpart makes a line from a definition, and kVoltageTable joins both with the
 * file's place and column titles. Reading, writing and the search for the highest index all go
 * through that table, so a change of columns concerns the reader, the writer and the titles
 * together.
 */
#include "definitions/VoltageDefinition.h"

#include "definitions/ContentFolder.h"
#include "definitions/TableFile.h"
#include "definitions/TableIndexes.h"
#include "frame/ParameterLimits.h"

namespace MEP::Electrical {

namespace {

namespace TableFile = VWFC::Definitions::TableFile;
using VWFC::Definitions::ContentFolder::kElectricalTables;

// Every voltage above 0 and within what a connector takes, the minimum not above the value and the maximum
// not below it, as the editor takes them.
std::optional<sVoltageDefinition> ReadDefinition(TableFile::Fields& fields) {
    using VWFC::PluginSupport::FieldLimits::kVoltage;
    sVoltageDefinition definition;
    definition.index = TableFile::ReadIndex(fields);
    definition.name = TableFile::ReadName(fields, 1);
    definition.value = fields.Real(2);
    definition.min = fields.Real(3);
    definition.max = fields.Real(4);
    // The three voltages are first held to the same general limits; the two checks below then tie
    // the minimum and the maximum to the value.
    for (const std::size_t column : {2, 3, 4})
        fields.Within(column,
                      column == 2   ? definition.value
                      : column == 3 ? definition.min
                                    : definition.max,
                      kVoltage.least, kVoltage.greatest, true);
    // With a value of 230, a minimum of 240 is out of range, and so is a maximum of 220 in the
    // next check.
    fields.Within(3, definition.min, kVoltage.least, definition.value, true);
    fields.Within(4, definition.max, definition.value, kVoltage.greatest);
    return definition;
}

// The fields go out in the order of the column titles, because ReadDefinition finds the name at
// position 1 and the voltages at 2 to 4.
TableFile::Record WriteDefinition(const sVoltageDefinition& definition) {
    return TableFile::Record()
        .Integer(definition.index)
        .Text(definition.name)
        .Real(definition.value)
        .Real(definition.min)
        .Real(definition.max);
}

const TableFile::Table<sVoltageDefinition> kVoltageTable{{kElectricalTables, sVoltageDefinition::kFileName,
                                                          "Index;Name;Value;Min;Max", 5,
                                                          TableFile::FieldCount::AtLeast},
                                                         ReadDefinition,
                                                         WriteDefinition};

} // namespace

std::vector<sVoltageDefinition> sVoltageDefinition::Get() {
    return TableFile::Read(kVoltageTable);
}

VWFC::Definitions::TableFile::Saved sVoltageDefinition::Set(std::vector<sVoltageDefinition>& definitions) {
    // Numbering comes before the write, while the old file is still there to give its highest
    // index: if that is 7, new rows get numbers above 7. The caller's list keeps them even when
    // the write fails.
    VWFC::Definitions::NumberNewIndexes(definitions, HighestIndexInFile());
    return TableFile::Write(kVoltageTable, definitions);
}

sVoltageDefinition sVoltageDefinition::GetDefinition(unsigned long index,
                                                     const std::vector<sVoltageDefinition>& definitions) {
    return VWFC::Definitions::FindByIndex(index, definitions);
}

int32_t sVoltageDefinition::HighestIndexInFile() {
    return TableFile::HighestIndex(kVoltageTable.layout);
}

} // namespace MEP::Electrical
