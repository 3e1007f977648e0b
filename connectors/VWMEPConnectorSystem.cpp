// A connector's membership of a system, as the connector's parameters and record hold it.

#include "connectors/VWMEPConnectorObj.h"

namespace VWFC::VWObjects {

using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;

bool VWMEPConnectorObj::IsAssignedToSystem(MCObjectHandle object) {
    return GetAssignedSystemIndex(object) != -1;
}

// An object without the parameter (no connector) is in no system.
int32_t VWMEPConnectorObj::GetAssignedSystemIndex(MCObjectHandle object) {
    const VWParametricObj parametric(object);
    return IsParametricObject(object) && parametric.GetParamIndex("__SystemIndex") >= 0
               ? parametric.GetParamLong("__SystemIndex")
               : -1;
}

bool VWMEPConnectorObj::IsAssignedToSystem() const {
    return GetParamLong("__SystemIndex") != -1;
}

void VWMEPConnectorObj::AssignToSystem(const sSystem& system) {
    if (IsAssignedToSystem()) {
        sSystem former;
        if (Systems::Get(fDiscipline, fBaseData.systemIndex, former))
            DetachFromSystem(GetThisObject(), fDiscipline, former);
    }
    // A system that is not valid takes the connector out of its system; its family stays, so that it
    // does not fall back to the discipline's first family.
    const bool valid = system.IsValid();
    if (valid)
        SetFamily(system.family);
    SetParamLong("__SystemIndex", system.id);
    fBaseData.systemIndex = system.id;
    if (valid)
        AttachToSystem(GetThisObject(), fDiscipline, system);
}

void VWMEPConnectorObj::RemoveFromSystem() {
    sSystem former;
    if (Systems::Get(fDiscipline, fBaseData.systemIndex, former))
        DetachFromSystem(GetThisObject(), fDiscipline, former);
    SetParamLong("__SystemIndex", -1);
    SetParamString("System", "");
}

} // namespace VWFC::VWObjects
