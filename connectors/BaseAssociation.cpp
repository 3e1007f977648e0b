/*
 * Keeps, for one drawing object, a list of attached index numbers per sub-tag, loaded when the
 * association is built and changed in memory until Save. The overloads taking a handle turn it
 * into a reference number and pass on to those taking a number. Sub-tags become list positions
 * through GetTagIndex, where a negative position marks a foreign sub-tag.
 */
#include "connectors/BaseAssociation.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityReferenceNumbers.h"

namespace VWFC::PluginSupport {

CBaseAssociation::CBaseAssociation(MCObjectHandle owner, int32_t tag, const std::vector<int32_t>& subTags)
    : CBaseAssociation(owner, tag, subTags, -1) {
    // The delegated constructor has already loaded the lists with -1 as own number; the real one
    // must be in place before Save, which passes it on.
    fOwnNumber = Utility::AssignOrGetRefNumber(owner);
}

CBaseAssociation::CBaseAssociation(int32_t internalIndex, int32_t tag, const std::vector<int32_t>& subTags)
    : CBaseAssociation(InternalIndex2Handle(internalIndex), tag, subTags, internalIndex) {}

CBaseAssociation::CBaseAssociation(MCObjectHandle owner, int32_t tag, const std::vector<int32_t>& subTags,
                                   int32_t ownNumber)
    : VWParametricObj(owner), fOwnNumber(ownNumber),
      fLists(std::make_unique<CTaggedIndexLists>(owner, OSType(tag), subTags)) {
    Load();
}

CBaseAssociation::~CBaseAssociation() = default;

void CBaseAssociation::Load() {
    fLists->Load();
}

void CBaseAssociation::Save() {
    // The owner goes into the undo event before the write, so that an undo brings back the former
    // lists.
    CUndoSupport().AddBothSwapObject(fObject);
    fLists->Save(fOwnNumber);
}

void CBaseAssociation::Attach(MCObjectHandle object, int32_t subTag) {
    Attach(Utility::AssignOrGetRefNumber(object), subTag);
}

void CBaseAssociation::Attach(int32_t internalIndex, int32_t subTag) {
    if (const int32_t position = GetTagIndex(subTag); position >= 0)
        fLists->GetList(position).push_back(internalIndex);
}

bool CBaseAssociation::Detach(MCObjectHandle object, int32_t subTag) {
    return Detach(Utility::AssignOrGetRefNumber(object), subTag);
}

bool CBaseAssociation::Detach(int32_t internalIndex, int32_t subTag) {
    const int32_t position = GetTagIndex(subTag);
    return position >= 0 && fLists->Remove(position, internalIndex);
}

void CBaseAssociation::Clear() {
    fLists->Clear();
}

bool CBaseAssociation::FindAttached(int32_t internalIndex, bool& inSubTag, int32_t& subTag) const {
    inSubTag = false;
    const int32_t position = fLists->FindList(internalIndex);
    if (position < 0)
        return false;
    // The position indexes the sub-tags and the lists alike. With sub-tags 10 and 20 and the
    // number in the second list, asking with 10 gives position 1, so subTag becomes 20 and
    // inSubTag stays false.
    const int32_t found = fLists->GetIDs()[position];
    if (found == subTag)
        inSubTag = true;
    else
        subTag = found;
    return true;
}

// Hands out the list itself, so changes through the reference go into the next Save; the reference
// must not outlive this object.
std::vector<int32_t>& CBaseAssociation::GetAttached(int32_t subTag) {
    const int32_t position = GetTagIndex(subTag);
    if (position >= 0)
        return fLists->GetList(position);
    gSDK->AlertCritical("Base association corrupt", "");
    return fLists->GetIDs().empty() ? fNoList : fLists->GetList(0);
}

std::vector<int32_t> CBaseAssociation::GetAttached_Copy(int32_t subTag) const {
    const int32_t position = GetTagIndex(subTag);
    return position >= 0 ? fLists->GetList(position) : std::vector<int32_t>();
}

void CBaseAssociation::GetAttached(std::vector<MCObjectHandle>& handles, int32_t subTag) const {
    handles.clear();
    if (const int32_t position = GetTagIndex(subTag); position >= 0)
        fLists->GetHandles(position, handles);
}

int32_t CBaseAssociation::GetTagIndex(int32_t subTag) const {
    return fLists->GetPosition(subTag);
}

} // namespace VWFC::PluginSupport
