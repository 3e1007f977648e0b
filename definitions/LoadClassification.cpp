#include "definitions/LoadClassification.h"

#include "definitions/ElectricalTableFile.h"
#include "definitions/TableIndexes.h"

namespace MEP::Electrical {

namespace {
constexpr const char* kFileName = "Load classifications.csv";
}

std::vector<sLoadClassification> sLoadClassification::GetLoadClassifications() {
    std::vector<sLoadClassification> classifications;
    for (const TXStringArray& line : TableFile::Read(kFileName, 4, TableFile::FieldCount::Exactly)) {
        TableFile::Fields fields(line);
        sLoadClassification classification;
        classification.index = fields.Integer(0);
        classification.name = fields.Text(1);
        classification.demandFactor = fields.Integer(2);
        classification.type = eLoadClassType(fields.Integer(3));
        if (fields.AllNumbers() && classification.index != -1 && !classification.name.IsEmpty())
            classifications.push_back(classification);
    }
    return classifications;
}

void sLoadClassification::SetLoadClassifications(std::vector<sLoadClassification>& classifications) {
    VWFC::Definitions::NumberNewIndexes(classifications);
    std::vector<TXStringArray> records;
    for (const sLoadClassification& classification : classifications)
        records.push_back({TableFile::IntegerText(classification.index), classification.name,
                           TableFile::IntegerText(classification.demandFactor),
                           TableFile::IntegerText(classification.type)});
    TableFile::Write(kFileName, "Index;Name;Demand factor;Type", records);
}

sLoadClassification
sLoadClassification::GetLoadClassification(const unsigned long& index,
                                           const std::vector<sLoadClassification>& classifications) {
    if (classifications.empty())
        return VWFC::Definitions::FindByIndex(index, GetLoadClassifications());
    return VWFC::Definitions::FindByIndex(index, classifications);
}

sDemandFactor sLoadClassification::GetFactor(const std::vector<sDemandFactor>& factors) const {
    for (const sDemandFactor& factor : factors)
        if (factor.index == demandFactor)
            return factor;
    return {};
}

} // namespace MEP::Electrical
