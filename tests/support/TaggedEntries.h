#pragma once
// An object's tagged data as the host keeps it: whether anything is stored under a tag, and the ids of the
// entries under it.

#include "standin/document/HostObject.h"

#include <cstdint>
#include <vector>

// Whether anything at all is stored under the tag: tagged data or an entry of any id.
inline bool HasTag(const HostObject* object, int32_t tag) {
    if (object->tagged.count(OSType(tag)))
        return true;
    for (const auto& [key, entry] : object->taggedEntries)
        if (key.first == OSType(tag))
            return true;
    return false;
}

// The ids of the entries stored under the tag, in the order the host keeps them.
inline std::vector<int32_t> TaggedEntryIDs(const HostObject* object, int32_t tag) {
    std::vector<int32_t> ids;
    for (const auto& [key, entry] : object->taggedEntries)
        if (key.first == OSType(tag))
            ids.push_back(key.second);
    return ids;
}
