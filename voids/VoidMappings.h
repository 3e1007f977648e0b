#pragma once
// The document's void mappings, kept as tagged data 'QVVM' on the hidden record "VoidSettings". A mapping
// pairs host definitions with collider definitions, both by definition identifier. The store has one row a
// list entry (value ids 0xFFFF0000 + n): 1 the mapping's name, 3 true for a host entry and false for a
// collider entry, 2 the definition's identifier; rows run on over all mappings, each mapping's host entries
// before its collider entries. A mapping without entries has no row, and mappings of one name read back as
// one. Setting records nothing for undo: the caller has the record in the undo event it has open.

#include "host/TXString.h"

#include <vector>

namespace VWFC::Definitions {

struct sVoidMap {
    TXString name;
    std::vector<TXString> hostDefinitions;     // identifiers of the definitions whose objects get voids
    std::vector<TXString> colliderDefinitions; // identifiers of the definitions whose objects cut them

    friend bool operator==(const sVoidMap&, const sVoidMap&) = default;
};

class CVoidMappings {
public:
    // Reads the rows up to the first that cannot be read completely into the list: an entry joins the first
    // mapping of its name, or a new one appended at the end. Nothing without a record. True when the list is
    // not empty afterwards.
    static bool Get(std::vector<sVoidMap>& mappings);
    // Rewrites the store with the mappings' entries; nothing when the record cannot be made.
    static void Set(const std::vector<sVoidMap>& mappings);
};

} // namespace VWFC::Definitions
