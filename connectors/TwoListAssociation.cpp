/*
 * Keeps two lists of partner objects on one parametric object, stored through CTaggedIndexLists
 * under the ids 0 and 1. The constructor loads both; attaching and detaching change memory only,
 * until a save writes them. UpdateConnections spreads links through a group, so that an object
 * joining one partner also becomes linked to that partner's other members.
 */
#include "connectors/TwoListAssociation.h"

#include "frame/UndoSupport.h"
#include "services/UtilityReferenceNumbers.h"

#include <algorithm>

namespace VWFC::PluginSupport {

CTwoListAssociation::CTwoListAssociation(MCObjectHandle object, int32_t ownNumber, OSType tag)
    : VWParametricObj(object), fOwnNumber(ownNumber), fLists(object, tag, {0, 1}) {
    Load();
    // An own number of -1 asks for the object's reference number to be looked up or assigned here.
    if (fOwnNumber == -1)
        fOwnNumber = Utility::AssignOrGetRefNumber(object);
}

CTwoListAssociation::~CTwoListAssociation() = default;

void CTwoListAssociation::Attach(MCObjectHandle object, bool listZero) {
    if (object)
        Attach(Utility::AssignOrGetRefNumber(object), listZero);
}

void CTwoListAssociation::Attach(int32_t internalIndex, bool listZero) {
    // No check for duplicates is made, so attaching a number twice lists it twice and takes two
    // detaches to undo.
    fLists.GetList(Position(listZero)).push_back(internalIndex);
}

bool CTwoListAssociation::Detach(MCObjectHandle object, bool listZero) {
    return Detach(Utility::AssignOrGetRefNumber(object), listZero);
}

bool CTwoListAssociation::Detach(int32_t internalIndex, bool listZero) {
    return fLists.Remove(Position(listZero), internalIndex);
}

bool CTwoListAssociation::FindAttached(int32_t internalIndex, bool& inListZero) const {
    const int32_t position = fLists.FindList(internalIndex);
    if (position < 0)
        return false;
    inListZero = position == 0;
    return true;
}

void CTwoListAssociation::GetAttached(std::vector<MCObjectHandle>& handles, bool listZero) const {
    handles.clear();
    fLists.GetHandles(Position(listZero), handles);
}

void CTwoListAssociation::SaveRecorded() {
    // The object is recorded before the write, so that undo brings back the earlier lists.
    CUndoSupport().AddBothSwapObject(GetThisObject());
    Save();
}

void CTwoListAssociation::UpdateConnections(const CTwoListAssociation& other) {
    bool ownListZero = true;
    bool partnerListZero = true;
    // Both objects must already list each other; the two flags tell which list each side uses for
    // the other.
    if (!FindAttached(other.fOwnNumber, ownListZero) || !other.FindAttached(fOwnNumber, partnerListZero))
        return;
    const std::vector<int32_t>& known = GetAttached(ownListZero);
    for (const int32_t member : other.GetAttached(partnerListZero)) {
        if (member == fOwnNumber || std::ranges::find(known, member) != known.end())
            continue;
        // Say this is 1, the partner is 2, and 2 lists 1 and 3. Then 3 joins the list of 1 that
        // holds 2, and if 3 lists 2, it gets 1 in that same list and is saved. The additions to
        // this object stay in memory for the caller to save.
        Attach(member, ownListZero);
        const std::unique_ptr<CTwoListAssociation> memberLists = Open(member);
        bool memberListZero = true;
        if (memberLists && memberLists->FindAttached(other.fOwnNumber, memberListZero)) {
            memberLists->Attach(fOwnNumber, memberListZero);
            memberLists->SaveRecorded();
        }
    }
}

} // namespace VWFC::PluginSupport
