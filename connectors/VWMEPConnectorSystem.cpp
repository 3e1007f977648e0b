// A connector's membership of a system, as the connector's parameters and record hold it; the lists of
// members are the system-membership store's.

#include "connectors/SystemMembership.h"
#include "connectors/VWMEPConnectorObj.h"
#include "definitions/Families.h"

namespace VWFC::VWObjects {

bool VWMEPConnectorObj::FindSystem(MEP::eDiscipline discipline, int32_t systemIndex,
                                   VWFC::Definitions::sSystem& system) {
    // The sign is tested before the cast because uint32_t(-1) would turn into 4294967295 and be
    // looked up as an ordinary id.
    return systemIndex >= 0 && VWFC::Definitions::Systems::Get(discipline, uint32_t(systemIndex), system);
}

bool VWMEPConnectorObj::SuitsSystemFamily(MEP::eDiscipline discipline, int32_t family,
                                          const VWFC::Definitions::sSystem& system) {
    // A connector still in the undefined family suits any system, since joining one gives it that
    // system's family in AssignToSystem.
    return family == system.family || family == VWFC::Definitions::Families::GetUndefined(discipline);
}

bool VWMEPConnectorObj::IsAssignedToSystem(MCObjectHandle object) {
    return SystemMembership::IsAssignedToSystem(object);
}

int32_t VWMEPConnectorObj::GetAssignedSystemIndex(MCObjectHandle object) {
    return SystemMembership::GetAssignedSystemIndex(object);
}

bool VWMEPConnectorObj::IsAssignedToSystem() const {
    // Asks the stored parameter rather than fBaseData, so the answer follows what the object holds
    // now.
    return GetParamLong("__SystemIndex") != -1;
}

void VWMEPConnectorObj::AssignToSystem(const VWFC::Definitions::sSystem& system) {
    // The store changes the object and the member lists; the record was read at construction and
    // has to be brought into line here. The family is touched only when the store reports a join.
    if (SystemMembership::AssignToSystem(GetThisObject(), fDiscipline, system)) {
        SetFamily(system.family);
        fBaseData.systemIndex = system.id;
    } else {
        fBaseData.systemIndex = -1;
    }
}

void VWMEPConnectorObj::RemoveFromSystem() {
    SystemMembership::RemoveFromSystem(GetThisObject(), fDiscipline);
    // Without this the record would go on naming the system just left.
    fBaseData.systemIndex = -1;
}

} // namespace VWFC::VWObjects
