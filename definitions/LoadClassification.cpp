/*
 * Describes one text table, by its layout, a reader for a line and a writer for a row, and sends
 * the reading and writing of the file through the TableFile functions with that description. The
 * plain read gives the rows alone; GetTable also keeps the faults, from which its table explains
 * why an index has no row. Saving first numbers the new rows and then replaces the whole file, so
 * the caller must pass the full list.
 */
#include "definitions/LoadClassification.h"

#include "definitions/ContentFolder.h"
#include "definitions/TableFile.h"
#include "definitions/TableIndexes.h"

namespace MEP::Electrical {

namespace {

namespace TableFile = VWFC::Definitions::TableFile;
using VWFC::Definitions::ContentFolder::kElectricalTables;

std::optional<sLoadClassification> ReadClassification(TableFile::Fields& fields) {
    sLoadClassification classification;
    classification.index = TableFile::ReadIndex(fields);
    classification.name = TableFile::ReadName(fields, 1);
    classification.demandFactor = fields.Integer(2);
    classification.type = eLoadClassType(fields.Integer(3));
    return classification;
}

// The order of these calls makes the columns and must match the positions in ReadClassification.
// The demand factor comes before the type here, unlike in the struct.
TableFile::Record WriteClassification(const sLoadClassification& classification) {
    return TableFile::Record()
        .Integer(classification.index)
        .Text(classification.name)
        .Integer(classification.demandFactor)
        .Integer(classification.type);
}

// A new column needs a change in the title line, the count of 4, the reader and the writer
// together.
const TableFile::Table<sLoadClassification> kLoadClassificationTable{
    {kElectricalTables, sLoadClassification::kFileName, "Index;Name;Demand factor;Type", 4,
     TableFile::FieldCount::Exactly},
    ReadClassification,
    WriteClassification};

} // namespace

std::vector<sLoadClassification> sLoadClassification::GetLoadClassifications() {
    return TableFile::Read(kLoadClassificationTable);
}

sLoadClassification::sTable sLoadClassification::GetTable() {
    sTable table;
    table.classifications = TableFile::Read(kLoadClassificationTable, &table.faults, false);
    return table;
}

bool sLoadClassification::sTable::Unread(int32_t index) const {
    return TableFile::FaultOfIndex(faults, index) != nullptr;
}

TXString sLoadClassification::sTable::Missing(int32_t index) const {
    return TableFile::WhyNoRow(kFileName, faults, index);
}

TXStringArray sLoadClassification::FileLines() {
    return TableFile::Load(kLoadClassificationTable.layout).lines;
}

VWFC::Definitions::TableFile::Saved
sLoadClassification::SetLoadClassifications(std::vector<sLoadClassification>& classifications) {
    // Must come before the write, or new rows would be stored with -1. The highest index is taken
    // from the file and not from the list: with 7 in a line that could not be read and 5 the
    // highest in the list, a new row still gets an index above 7. A failed write leaves the new
    // numbers in the caller's list.
    VWFC::Definitions::NumberNewIndexes(classifications, HighestIndexInFile());
    return TableFile::Write(kLoadClassificationTable, classifications);
}

sLoadClassification
sLoadClassification::GetLoadClassification(const unsigned long& index,
                                           const std::vector<sLoadClassification>& classifications) {
    // An empty list stands for the file, which is then read anew on each call; pass a loaded list
    // when looking up many.
    if (classifications.empty())
        return VWFC::Definitions::FindByIndex(index, GetLoadClassifications());
    return VWFC::Definitions::FindByIndex(index, classifications);
}

// Takes the first factor whose index matches.
sDemandFactor sLoadClassification::GetFactor(const std::vector<sDemandFactor>& factors) const {
    for (const sDemandFactor& factor : factors)
        if (factor.index == demandFactor)
            return factor;
    return {};
}

int32_t sLoadClassification::HighestIndexInFile() {
    return TableFile::HighestIndex(kLoadClassificationTable.layout);
}

} // namespace MEP::Electrical
