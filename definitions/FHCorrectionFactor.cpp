#include "definitions/FHCorrectionFactor.h"

#include "definitions/ContentFolder.h"
#include "definitions/TableIndexes.h"
#include "definitions/TableText.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/Explorer.h"

#include <cmath>

namespace VWFC::Definitions {

namespace {
constexpr const char* kFileName = "CorrectionFactors.csv";
constexpr const char* kHeader = "Index;Name;Description;Factor";
} // namespace

std::vector<sFHCorrectionFactor> sFHCorrectionFactor::Get() {
    std::vector<sFHCorrectionFactor> factors;
    TXStringArray lines;
    Explorer::GetFileContent(ContentFolder::kSpecifier, ContentFolder::kUserFolder,
                             ContentFolder::kFloorHeating, kFileName, lines);
    for (std::size_t i = 1; i < lines.GetSize(); ++i) {
        const TXStringArray fields = lines[i].Split(u';');
        if (fields.GetSize() < 4 || !fields[0].IsInteger())
            continue;
        sFHCorrectionFactor factor;
        factor.index = fields[0].atoi();
        factor.name = fields[1];
        factor.description = fields[2];
        if (!gSDK->TextToNumber(fields[3], factor.factor))
            continue;
        if (factor.index != -1 && !factor.name.IsEmpty() && factor.factor > 0)
            factors.push_back(factor);
    }
    return factors;
}

bool sFHCorrectionFactor::Set(std::vector<sFHCorrectionFactor>& factors) {
    NumberNewIndexes(factors);
    TXStringArray lines{kHeader};
    for (const sFHCorrectionFactor& factor : factors) {
        if (!TableText::FitsField(factor.name) || !TableText::FitsField(factor.description) ||
            !std::isfinite(factor.factor))
            return false;
        lines.Append(TXString::ToStringInt(factor.index) + ";" + factor.name + ";" + factor.description +
                     ";" + TableText::Number(factor.factor));
    }
    return Explorer::SetFileContent(ContentFolder::kSpecifier, ContentFolder::kUserFolder,
                                    ContentFolder::kFloorHeating, kFileName, lines);
}

sFHCorrectionFactor sFHCorrectionFactor::GetDefinition(unsigned long index,
                                                       const std::vector<sFHCorrectionFactor>& factors) {
    return FindByIndex(index, factors);
}

} // namespace VWFC::Definitions
