#pragma once
// An entry of the record mapping as the file or the dialog gives it: every object type unresolved (-1).

#include "organisation/IRecordAttachSupport.h"

#include <vector>

inline VazavaZerev::Objects::sRecordMap MappingEntry(const char* name,
                                                     const std::vector<const char*>& objects) {
    VazavaZerev::Objects::sRecordMap entry{name, {}};
    for (const char* object : objects)
        entry.objects.push_back(VazavaZerev::Objects::sObjectMap{-1, object});
    return entry;
}
