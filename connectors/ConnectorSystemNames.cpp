#include "connectors/ConnectorSystemNames.h"

#include "connectors/VWMEPConnectorObj.h"
#include "definitions/FamilyTypes.h"

namespace VWFC::VWObjects {

TXString ConnectorSystemName(MEP::eDiscipline discipline, int32_t systemIndex) {
    Definitions::sSystem system;
    return VWMEPConnectorObj::FindSystem(discipline, systemIndex, system) ? system.name : TXString();
}

TXString ConnectorSystemFamilyTypeName(MEP::eDiscipline discipline, int32_t systemIndex) {
    Definitions::sSystem system;
    if (!VWMEPConnectorObj::FindSystem(discipline, systemIndex, system))
        return {};
    return Definitions::FamilyTypes::Get(discipline, system.family, system.familyType).name;
}

} // namespace VWFC::VWObjects
