/*
 * Finds the stored system first, then returns its own name or derives the family-type name from
 * its family and type numbers; a failed lookup gives an empty text.
 */
#include "connectors/ConnectorSystemNames.h"

#include "connectors/VWMEPConnectorObj.h"
#include "definitions/FamilyTypes.h"

namespace VWFC::VWObjects {

TXString ConnectorSystemText(MEP::eDiscipline discipline, int32_t systemIndex, bool familyType) {
    Definitions::sSystem system;
    if (!VWMEPConnectorObj::FindSystem(discipline, systemIndex, system))
        return {};
    return familyType ? Definitions::FamilyTypes::GetName(discipline, system.family, system.familyType)
                      : system.name;
}

} // namespace VWFC::VWObjects
