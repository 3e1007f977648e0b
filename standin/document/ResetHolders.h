#pragma once
// The objects of the drawing that hold a reset association with one object, listed in the order of their
// reference numbers (those of one number in the order they were filed), as the host answers them by index.
// Filing and taking out cost a search each, whatever the number of holders, so that an object reset by
// thousands (an array by its copies) gains or loses them one by one at a steady cost; the list by index is
// put together again at the first question after a change.

#include "standin/document/HostObject.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace Standin {

class ResetHolders {
public:
    // Files the holder under its reference number; nothing when it is filed already.
    void File(HostObject* holder);
    // Takes the holder out; nothing when it is not filed.
    void TakeOut(HostObject* holder);
    bool Empty() const { return fFiled.empty(); }
    size_t Size() const { return fFiled.size(); }
    // The holder at the index of the list (below Size()).
    HostObject* At(size_t index) const;

private:
    // A holder's place: its reference number when filed, then the order of filing.
    using Place = std::tuple<int32_t, uint64_t, HostObject*>;

    std::set<Place> fFiled;
    std::unordered_map<const HostObject*, Place> fPlaces;
    uint64_t fNextFiling = 0;
    mutable std::vector<HostObject*> fListed;
    mutable bool fListedCurrent = true;
};

} // namespace Standin
