/*
 * Flattens mappings into one row per host or collider entry for storage and groups the rows by
 * mapping name again when reading. EntriesOf does the first for Set, MappingNamed the second for
 * Get, with SMappingEntry as the row between them.
 */
#include "voids/VoidMappings.h"

#include "voids/VoidSettings.h"
#include "voids/VoidStores.h"

#include <algorithm>

namespace VWFC::Definitions {

using VoidStores::Value;
using VWFC::Tools::VWDataSerializerSimple;

namespace {

constexpr OSType kMappingsTag = MakeOSType("QVVM");

// One stored row: an entry of a mapping's host or collider list.
struct SMappingEntry {
    // Repeated in every row of the mapping, as the only link between its entries.
    TXString mapping;
    bool host = false;
    TXString definition;
};

// Value ids, not the order of these calls, decide which value is read, so they must match those in
// WriteEntry.
bool ReadEntry(const VWDataSerializerSimple& store, uint32_t row, SMappingEntry& entry) {
    return store.GetValueOutTXString(Value(1), row, entry.mapping) &&
           store.GetValueOutBool(Value(3), row, entry.host) &&
           store.GetValueOutTXString(Value(2), row, entry.definition);
}

void WriteEntry(VWDataSerializerSimple& store, uint32_t row, const SMappingEntry& entry) {
    store.SetValueTXString(Value(1), row, entry.mapping);
    store.SetValueBool(Value(3), row, entry.host);
    store.SetValueTXString(Value(2), row, entry.definition);
}

// A mapping A with hosts h1 and h2 and collider c1 becomes (A, true, h1), (A, true, h2), (A,
// false, c1).
std::vector<SMappingEntry> EntriesOf(const std::vector<sVoidMap>& mappings) {
    std::vector<SMappingEntry> entries;
    for (const sVoidMap& mapping : mappings) {
        for (const TXString& definition : mapping.hostDefinitions)
            entries.push_back({mapping.name, true, definition});
        for (const TXString& definition : mapping.colliderDefinitions)
            entries.push_back({mapping.name, false, definition});
    }
    return entries;
}

// The reference points into the vector and holds only until the next mapping is appended, so Get
// asks for it anew for each entry.
sVoidMap& MappingNamed(std::vector<sVoidMap>& mappings, const TXString& name) {
    const auto found = std::ranges::find(mappings, name, &sVoidMap::name);
    if (found != mappings.end())
        return *found;
    mappings.push_back({name, {}, {}});
    return mappings.back();
}

} // namespace

bool CVoidMappings::Get(std::vector<sVoidMap>& mappings) {
    const MCObjectHandle record = CVoidSettings::GetCreateRF_VoidSettings();
    if (!record)
        return !mappings.empty();
    for (const SMappingEntry& entry : VoidStores::ReadRows<SMappingEntry>(record, kMappingsTag, ReadEntry)) {
        // Entries are added without a check for duplicates, so reading twice into one list repeats
        // every definition.
        sVoidMap& mapping = MappingNamed(mappings, entry.mapping);
        (entry.host ? mapping.hostDefinitions : mapping.colliderDefinitions).push_back(entry.definition);
    }
    return !mappings.empty();
}

void CVoidMappings::Set(const std::vector<sVoidMap>& mappings) {
    if (const MCObjectHandle record = CVoidSettings::GetCreateRF_VoidSettings())
        VoidStores::RewriteRows(record, kMappingsTag, EntriesOf(mappings), WriteEntry,
                                VoidStores::eUndoRecord::kByCaller);
}

} // namespace VWFC::Definitions
