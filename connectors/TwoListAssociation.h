#pragma once
// Two lists of other objects kept on an object as tagged data (see CTaggedIndexLists): list 0 (entry 0)
// and list 1 (entry 1), chosen by a flag: true list 0, false list 1. The connector associations and the
// component connectivity data are kept this way. Changes stay in memory until Save, which records nothing
// for undo.

#include "connectors/TaggedIndexLists.h"
#include "host/VWParametricObj.h"

#include <memory>
#include <vector>

namespace VWFC::PluginSupport {

class CTwoListAssociation : public VWObjects::VWParametricObj {
public:
    virtual ~CTwoListAssociation();

    void Load() { fLists.Load(); }
    virtual void Save() { fLists.Save(fOwnNumber); }
    // Records the object as changed in the open undo event, then saves.
    void SaveRecorded();
    // Appends without looking for the number first; the object gets a reference number when it has none. A
    // null handle is not listed.
    void Attach(MCObjectHandle object, bool listZero);
    void Attach(int32_t internalIndex, bool listZero);
    // Removes the first occurrence from the chosen list; false when it is not there.
    bool Detach(MCObjectHandle object, bool listZero);
    bool Detach(int32_t internalIndex, bool listZero);
    // Looks in list 0, then in list 1; `inListZero` tells where, and is left alone when the number is not
    // listed.
    bool FindAttached(int32_t internalIndex, bool& inListZero) const;
    const std::vector<int32_t>& GetAttached(bool listZero) const {
        return fLists.GetList(Position(listZero));
    }
    // The listed objects that still resolve, in list order.
    void GetAttached(std::vector<MCObjectHandle>& handles, bool listZero) const;
    int32_t GetInternalIndex() const { return fOwnNumber; }

    // Spreads the association with `other` through it: when each lists the other, every member of the
    // list of `other` that holds this object joins the list of this one that holds `other`, and each such
    // member that lists `other` lists this object too, in the same list (recorded as changed in the open
    // undo event and saved). This association itself is not saved.
    void UpdateConnections(const CTwoListAssociation& other);

protected:
    // Loads the lists of the object under the tag; the own number is the given one, or the object's
    // reference number (assigned when missing) for -1.
    CTwoListAssociation(MCObjectHandle object, int32_t ownNumber, OSType tag);
    static size_t Position(bool listZero) { return listZero ? 0 : 1; }
    // The association of the same kind on the object of that internal index.
    virtual std::unique_ptr<CTwoListAssociation> Open(int32_t internalIndex) const = 0;

    int32_t fOwnNumber;
    CTaggedIndexLists fLists;
};

} // namespace VWFC::PluginSupport
