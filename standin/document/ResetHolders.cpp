/*
 * Keeps the holders sorted in a set, with a map from each to its place there. A change only marks
 * the list behind At as out of date; the next At rebuilds it.
 */
#include "standin/document/ResetHolders.h"

namespace Standin {

void ResetHolders::File(HostObject* holder) {
    if (fPlaces.count(holder))
        return;
    const Place place{holder->referenceNumber, fNextFiling++, holder};
    fFiled.insert(place);
    fPlaces.emplace(holder, place);
    fListedCurrent = false;
}

void ResetHolders::TakeOut(HostObject* holder) {
    const auto found = fPlaces.find(holder);
    if (found == fPlaces.end())
        return;
    // The stored place is the key, so a reference number changed since filing does no harm.
    fFiled.erase(found->second);
    fPlaces.erase(found);
    fListedCurrent = false;
}

HostObject* ResetHolders::At(size_t index) const {
    if (!fListedCurrent) {
        fListed.clear();
        fListed.reserve(fFiled.size());
        for (const Place& place : fFiled)
            fListed.push_back(std::get<HostObject*>(place));
        fListedCurrent = true;
    }
    return fListed[index];
}

} // namespace Standin
