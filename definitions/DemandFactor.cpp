#include "definitions/DemandFactor.h"

#include "definitions/ElectricalTableFile.h"
#include "definitions/TableIndexes.h"

namespace MEP::Electrical {

namespace {
constexpr const char* kFileName = "Demand factors.csv";
}

std::vector<sDemandFactor> sDemandFactor::GetFactors() {
    std::vector<sDemandFactor> factors;
    for (const TXStringArray& line : TableFile::Read(kFileName, 4, TableFile::FieldCount::Exactly)) {
        TableFile::Fields fields(line);
        sDemandFactor factor;
        factor.index = fields.Integer(0);
        factor.name = fields.Text(1);
        factor.factor = fields.Real(2);
        factor.additionalLoad = fields.Real(3);
        if (fields.AllNumbers() && factor.index != -1 && !factor.name.IsEmpty())
            factors.push_back(factor);
    }
    return factors;
}

void sDemandFactor::SetFactors(const std::vector<sDemandFactor>& factors) {
    std::vector<TXStringArray> records;
    for (const sDemandFactor& factor : factors)
        records.push_back({TableFile::IntegerText(factor.index), factor.name,
                           TableFile::RealText(factor.factor), TableFile::RealText(factor.additionalLoad)});
    TableFile::Write(kFileName, "Index;Name;Demand factor;Additional load", records);
}

sDemandFactor sDemandFactor::GetFactor(const unsigned long& index,
                                       const std::vector<sDemandFactor>& factors) {
    if (factors.empty())
        return VWFC::Definitions::FindByIndex(index, GetFactors());
    return VWFC::Definitions::FindByIndex(index, factors);
}

} // namespace MEP::Electrical
