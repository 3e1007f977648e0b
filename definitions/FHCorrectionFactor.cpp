/*
 * Keeps the list of correction factors in a text table by giving TableFile a layout, a row reader
 * and a row writer. Get, Set and the index search are thin calls on that one constant table, and
 * no list is held between calls. Set numbers the new rows before it writes.
 */
#include "definitions/FHCorrectionFactor.h"

#include "definitions/ContentFolder.h"
#include "definitions/TableFile.h"
#include "definitions/TableIndexes.h"
#include "frame/ParameterLimits.h"

namespace VWFC::Definitions {

namespace {

// The columns 0 to 3 read here must stay in step with the header text in kTable and with the order
// in WriteFactor.
std::optional<sFHCorrectionFactor> ReadFactor(TableFile::Fields& fields) {
    using PluginSupport::FieldLimits::kCorrectionFactor;
    sFHCorrectionFactor factor;
    factor.index = TableFile::ReadIndex(fields);
    factor.name = TableFile::ReadName(fields, 1);
    factor.description = fields.Text(2);
    factor.factor = fields.Real(3);
    fields.Within(3, factor.factor, kCorrectionFactor.least, kCorrectionFactor.greatest, true);
    return factor;
}

TableFile::Record WriteFactor(const sFHCorrectionFactor& factor) {
    return TableFile::Record()
        .Integer(factor.index)
        .Text(factor.name)
        .Text(factor.description)
        .Real(factor.factor);
}

const TableFile::Table<sFHCorrectionFactor> kTable{
    {ContentFolder::kFloorHeating, sFHCorrectionFactor::kFileName, "Index;Name;Description;Factor", 4,
     TableFile::FieldCount::AtLeast},
    ReadFactor,
    WriteFactor};

} // namespace

std::vector<sFHCorrectionFactor> sFHCorrectionFactor::Get() {
    return TableFile::Read(kTable);
}

VWFC::Definitions::TableFile::Saved sFHCorrectionFactor::Set(std::vector<sFHCorrectionFactor>& factors) {
    // The highest index is taken while the old file still exists, and it counts lines that Get
    // skips. The list is changed in place, so the caller sees the new indexes.
    NumberNewIndexes(factors, HighestIndexInFile());
    return TableFile::Write(kTable, factors);
}

sFHCorrectionFactor sFHCorrectionFactor::GetDefinition(unsigned long index,
                                                       const std::vector<sFHCorrectionFactor>& factors) {
    return FindByIndex(index, factors);
}

int32_t sFHCorrectionFactor::HighestIndexInFile() {
    return TableFile::HighestIndex(kTable.layout);
}

} // namespace VWFC::Definitions
