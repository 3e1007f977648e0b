#include "definitions/FHCorrectionFactor.h"

#include "definitions/ContentFolder.h"
#include "definitions/TableFile.h"
#include "definitions/TableIndexes.h"

namespace VWFC::Definitions {

namespace {

std::optional<sFHCorrectionFactor> ReadFactor(const TXStringArray& line) {
    TableFile::Fields fields(line);
    sFHCorrectionFactor factor;
    factor.index = fields.Integer(0);
    factor.name = fields.Text(1);
    factor.description = fields.Text(2);
    factor.factor = fields.Real(3);
    if (fields.AllNumbers() && factor.index != -1 && !factor.name.IsEmpty() && factor.factor > 0)
        return factor;
    return std::nullopt;
}

TableFile::Record WriteFactor(const sFHCorrectionFactor& factor) {
    return TableFile::Record()
        .Integer(factor.index)
        .Text(factor.name)
        .Text(factor.description)
        .Real(factor.factor);
}

const TableFile::Table<sFHCorrectionFactor> kTable{ContentFolder::kFloorHeating,
                                                   sFHCorrectionFactor::kFileName,
                                                   "Index;Name;Description;Factor",
                                                   4,
                                                   TableFile::FieldCount::AtLeast,
                                                   ReadFactor,
                                                   WriteFactor};

} // namespace

std::vector<sFHCorrectionFactor> sFHCorrectionFactor::Get() {
    return TableFile::Read(kTable);
}

bool sFHCorrectionFactor::Set(std::vector<sFHCorrectionFactor>& factors) {
    NumberNewIndexes(factors);
    return TableFile::Write(kTable, factors);
}

sFHCorrectionFactor sFHCorrectionFactor::GetDefinition(unsigned long index,
                                                       const std::vector<sFHCorrectionFactor>& factors) {
    return FindByIndex(index, factors);
}

} // namespace VWFC::Definitions
