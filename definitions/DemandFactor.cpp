#include "definitions/DemandFactor.h"

#include "definitions/ContentFolder.h"
#include "definitions/TableFile.h"
#include "definitions/TableIndexes.h"

namespace MEP::Electrical {

namespace {

namespace TableFile = VWFC::Definitions::TableFile;
using VWFC::Definitions::ContentFolder::kElectricalTables;

std::optional<sDemandFactor> ReadFactor(const TXStringArray& line) {
    TableFile::Fields fields(line);
    sDemandFactor factor;
    factor.index = fields.Integer(0);
    factor.name = fields.Text(1);
    factor.factor = fields.Real(2);
    factor.additionalLoad = fields.Real(3);
    if (fields.AllNumbers() && factor.index != -1 && !factor.name.IsEmpty() &&
        sDemandFactor::InRange(factor.factor))
        return factor;
    return std::nullopt;
}

TableFile::Record WriteFactor(const sDemandFactor& factor) {
    return TableFile::Record()
        .Integer(factor.index)
        .Text(factor.name)
        .Real(factor.factor)
        .Real(factor.additionalLoad);
}

const TableFile::Table<sDemandFactor> kDemandFactorTable{kElectricalTables,
                                                         sDemandFactor::kFileName,
                                                         "Index;Name;Demand factor;Additional load",
                                                         4,
                                                         TableFile::FieldCount::Exactly,
                                                         ReadFactor,
                                                         WriteFactor};

} // namespace

bool sDemandFactor::InRange(double factor) {
    return factor >= kLowestFactor && factor <= kHighestFactor;
}

std::vector<sDemandFactor> sDemandFactor::GetFactors() {
    return TableFile::Read(kDemandFactorTable);
}

bool sDemandFactor::SetFactors(const std::vector<sDemandFactor>& factors) {
    return TableFile::Write(kDemandFactorTable, factors);
}

sDemandFactor sDemandFactor::GetFactor(const unsigned long& index,
                                       const std::vector<sDemandFactor>& factors) {
    if (factors.empty())
        return VWFC::Definitions::FindByIndex(index, GetFactors());
    return VWFC::Definitions::FindByIndex(index, factors);
}

} // namespace MEP::Electrical
