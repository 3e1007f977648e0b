// The texts the connector wrappers show: size texts and the parts the tooltips share.

#include "connectors/VWMEPConnectorObj.h"

#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

using VWFC::Definitions::Families;
using VWFC::Definitions::FamilyTypes;
using VWFC::Definitions::sFamilyType;
using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;

TXString VWMEPConnectorObj::GetSizeString(int32_t shape, double firstSize, double secondSize,
                                          MEP::eDiscipline discipline,
                                          const VWFC::Definitions::MEPSettings& settings) {
    const TXString first = gSDK->NumberToText(firstSize);
    // Shape decides before discipline, so a pipe end that is not round also takes the rectangular
    // duct texts. With an empty prefix, separator "x" and suffix " mm", sizes 400 and 200 read
    // "400x200 mm".
    if (shape != MEP::kRound)
        return settings.RectDuctSizePrefix + first + settings.RectDuctSizeSeparator +
               gSDK->NumberToText(secondSize) + settings.RectDuctSizeSuffix;
    if (discipline == MEP::kPiping)
        return settings.RoundPipeSizePrefix + first + settings.RoundPipeSizeSuffix;
    return settings.RoundDuctSizePrefix + first + settings.RoundDuctSizeSuffix;
}

TXString VWMEPConnectorObj::SystemText(int32_t family, int32_t familyType, int32_t systemIndex) const {
    TXString text = Families::GetName(fDiscipline, family);
    // Without a system the family name alone is the answer.
    if (systemIndex == -1)
        return text;
    const sFamilyType type = FamilyTypes::Get(fDiscipline, family, familyType);
    if (type.name.IsEmpty() || type.family == -1)
        return text;
    // The type name replaces the family name instead of following it. For family "Supply", type
    // "Low" and system "S1" the result is "Low-S1"; if the system cannot be found or is not valid,
    // it stays "Low".
    text = type.name;
    sSystem system;
    if (Systems::Get(fDiscipline, systemIndex, system) && system.IsValid()) {
        text += "-";
        text += system.name;
    }
    return text;
}

TXString VWMEPConnectorObj::TooltipStart() const {
    // The separator comes with the description, so a caller can append its own text without
    // testing for an empty one.
    return fBaseData.description.IsEmpty() ? TXString() : fBaseData.description + " | ";
}

} // namespace VWFC::VWObjects
