#include "connectors/ConnectorAssociation.h"

#include "services/UtilityReferenceNumbers.h"

namespace VWFC::PluginSupport {

CConnectorAssociation::CConnectorAssociation(MCObjectHandle connector)
    : CConnectorAssociation(connector, -1) {
    fOwnNumber = Utility::AssignOrGetRefNumber(connector);
}

CConnectorAssociation::CConnectorAssociation(int32_t internalIndex)
    : CConnectorAssociation(InternalIndex2Handle(internalIndex), internalIndex) {}

CConnectorAssociation::CConnectorAssociation(MCObjectHandle connector, int32_t ownNumber)
    : VWParametricObj(connector), fOwnNumber(ownNumber), fLists(connector, OSType(kTag), {0, 1}) {
    Load();
}

CConnectorAssociation::~CConnectorAssociation() = default;

void CConnectorAssociation::Attach(MCObjectHandle object, bool listZero) {
    Attach(Utility::AssignOrGetRefNumber(object), listZero);
}

void CConnectorAssociation::Attach(int32_t internalIndex, bool listZero) {
    fLists.GetList(Position(listZero)).push_back(internalIndex);
}

bool CConnectorAssociation::Detach(MCObjectHandle object, bool listZero) {
    return Detach(Utility::AssignOrGetRefNumber(object), listZero);
}

bool CConnectorAssociation::Detach(int32_t internalIndex, bool listZero) {
    return fLists.Remove(Position(listZero), internalIndex);
}

bool CConnectorAssociation::FindAttached(int32_t internalIndex, bool& inListZero) const {
    const int32_t position = fLists.FindList(internalIndex);
    if (position < 0)
        return false;
    inListZero = position == 0;
    return true;
}

void CConnectorAssociation::GetAttached(std::vector<MCObjectHandle>& handles, bool listZero) const {
    handles.clear();
    fLists.GetHandles(Position(listZero), handles);
}

} // namespace VWFC::PluginSupport
