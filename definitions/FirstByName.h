#pragma once
// The lookup by name that the material lists share.

#include "host/TXString.h"

#include <vector>

// The first entry of that name, or the first entry for an empty name; null for a null or empty list and
// when nothing matches.
template <class Entry> Entry* FirstByName(std::vector<Entry>* entries, const TXString& name) {
    if (!entries || entries->empty())
        return nullptr;
    if (name.IsEmpty())
        return &entries->front();
    for (Entry& entry : *entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}
