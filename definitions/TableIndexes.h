#pragma once
// Indexes of the rows of the definition tables: numbering the new rows of a list before it is written, and
// finding a row by index.

#include <cstdint>
#include <set>
#include <vector>

namespace VWFC::Definitions {

// A row whose index is -1 takes the smallest positive index that no row of the list holds at that moment, in
// list order.
template <class Row> void NumberNewIndexes(std::vector<Row>& rows) {
    std::set<int32_t> taken;
    for (const Row& row : rows)
        taken.insert(row.index);
    int32_t candidate = 1;
    for (Row& row : rows) {
        if (row.index != -1)
            continue;
        // Indexes only ever get taken, so no index below the last one given is free again.
        while (taken.contains(candidate))
            ++candidate;
        row.index = candidate;
        taken.insert(candidate);
    }
}

// The first row with that index, or a default row. The index is compared the way an unsigned long meets a
// signed one: an index of -1 is the largest unsigned long.
template <class Row> Row FindByIndex(unsigned long index, const std::vector<Row>& rows) {
    for (const Row& row : rows)
        if (static_cast<unsigned long>(row.index) == index)
            return row;
    return {};
}

} // namespace VWFC::Definitions
