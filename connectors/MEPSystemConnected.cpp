/*
 * Loads, edits and looks up the single list of numbers that ties a connector and a system's record
 * together. The public constructors end in the private one, which loads at once. Attach and Detach
 * change only the list in memory, so Save must follow.
 */
#include "connectors/MEPSystemConnected.h"

#include "connectors/SystemMembersBatch.h"
#include "host/VWObject.h"
#include "services/UtilityReferenceNumbers.h"

namespace VWFC::PluginSupport {

CMEPSystemConnected::CMEPSystemConnected(MCObjectHandle object)
    : CMEPSystemConnected(object, Utility::AssignOrGetRefNumber(object)) {}

CMEPSystemConnected::CMEPSystemConnected(int32_t internalIndex)
    : CMEPSystemConnected(VWObjects::VWObject::InternalIndex2Handle(internalIndex), internalIndex) {}

CMEPSystemConnected::CMEPSystemConnected(MCObjectHandle object, int32_t ownNumber)
    : fOwnNumber(ownNumber), fList(object, OSType(kTag), {0}) {
    // Must precede Load: it has an open batch write out the list it keeps for this number, or Load
    // would read the older stored one.
    SystemMembersBatch::WriteKept(fOwnNumber);
    Load();
}

CMEPSystemConnected::~CMEPSystemConnected() = default;

void CMEPSystemConnected::Attach(MCObjectHandle object) {
    Attach(Utility::AssignOrGetRefNumber(object));
}

void CMEPSystemConnected::Attach(int32_t internalIndex) {
    fList.GetList(0).push_back(internalIndex);
}

bool CMEPSystemConnected::Detach(MCObjectHandle object) {
    return Detach(Utility::AssignOrGetRefNumber(object));
}

void CMEPSystemConnected::GetAttached(std::vector<MCObjectHandle>& handles) const {
    handles.clear();
    fList.GetHandles(0, handles);
}

bool CMEPSystemConnected::FindAttached(int32_t internalIndex, bool& found) const {
    if (fList.FindList(internalIndex) < 0)
        return false;
    found = true;
    return true;
}

} // namespace VWFC::PluginSupport
