#pragma once
// Definitions kept as groups of fields of a hidden record format: the first field of a group is named with
// the decimal id of its entry and the others with the id and a suffix ("4", "4_CLASS"). The groups are read
// by position; a new entry takes the id after that of the last group.

#include "host/TXString.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace VWFC::VWObjects {
class VWRecordFormatObj;
}

namespace VWFC::Definitions::DefinitionFields {

// The id of a new entry: the integer value of the name of the first field of the last group, plus 1; 1 for
// an empty format. -1 when the format cannot take a new group: its fields do not come in whole groups (a
// group appended would be read out of step) or a field bears the new id's name already (the host keeps
// fields of one name, and lookups by name would find the older one).
int32_t NextId(const VWObjects::VWRecordFormatObj& format, int16_t groupSize);

// Appends the group of a new entry to the format inside the open undo event: `addFields` adds the group's
// fields given the new id's text. The new id, or -1 when the format is missing or cannot take a group.
int32_t AppendGroup(VWObjects::VWRecordFormatObj& format, int16_t groupSize,
                    const std::function<void(VWObjects::VWRecordFormatObj&, const TXString&)>& addFields);

// Field values by position; a field the format lacks reads as the fallback.
int32_t LongAt(const VWObjects::VWRecordFormatObj& format, int16_t index, int32_t fallback);
double RealAt(const VWObjects::VWRecordFormatObj& format, int16_t index, double fallback);

// The number of the field at the index within its row of the format's limits (RecordFieldLimits), the row
// named by the suffix of the entry's field ("_ROUGHNESS"): a number outside it, written by a foreign drawing
// or a script, is written back as the nearest limit and reported, inside the undo event open; a text that is
// no number reads as the fallback. LongWithinLimitAt reads and writes back a whole number so.
double RealWithinLimitAt(VWObjects::VWRecordFormatObj& format, int16_t index, double fallback,
                         const char* suffix);
int32_t LongWithinLimitAt(VWObjects::VWRecordFormatObj& format, int16_t index, int32_t fallback,
                          const char* suffix);

// An entry is listed when it has an id and a name.
inline bool IsListed(int32_t id, const TXString& name) {
    return id != -1 && !name.IsEmpty();
}

// Ascending by name in the host's text order (letter case ignored); entries of equal names keep their order.
template <class Entry> void SortByName(std::vector<Entry>& entries) {
    std::ranges::stable_sort(
        entries, [](const Entry& a, const Entry& b) { return CompareNoCase(a.name, b.name) < 0; });
}

} // namespace VWFC::Definitions::DefinitionFields
