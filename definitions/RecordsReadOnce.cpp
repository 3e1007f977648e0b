/*
 * Keeps one read value per record name, stamped with the format's handle and version, for the
 * template Of to reuse. Of asks Kept first and calls Keep only after a fresh read.
 */
#include "definitions/RecordsReadOnce.h"

#include "host/ISDK.h"

#include <unordered_map>
#include <utility>

namespace VWFC::Definitions {

namespace {

struct KeptRead {
    MCObjectHandle format = nullptr;
    uint64_t version = 0; // the format's after the read
    std::any value;
};

std::unordered_map<std::string, KeptRead>& KeptReads() {
    static std::unordered_map<std::string, KeptRead> kept;
    return kept;
}

} // namespace

const std::any* RecordsReadOnce::Kept(const std::string& record, MCObjectHandle format) {
    const auto found = KeptReads().find(record);
    // A new handle under the same name counts as a change too, and a null format is never answered
    // from the store.
    if (!format || found == KeptReads().end() || found->second.format != format ||
        found->second.version != gSDK->GetFormatVersion(format))
        return nullptr;
    return &found->second.value;
}

void RecordsReadOnce::Keep(const std::string& record, MCObjectHandle format, std::any value) {
    if (format)
        KeptReads().insert_or_assign(record,
                                     KeptRead{format, gSDK->GetFormatVersion(format), std::move(value)});
}

} // namespace VWFC::Definitions
