#pragma once
// Indexes of the rows of the definition tables: the index a new row takes, numbering the new rows of a list
// before it is written, and finding a row by index.

#include <cstdint>
#include <set>
#include <vector>

namespace VWFC::Definitions {

namespace TableIndexesDetail {

template <class Row> std::set<int32_t> HeldIndexes(const std::vector<Row>& rows) {
    std::set<int32_t> held;
    for (const Row& row : rows)
        held.insert(row.index);
    return held;
}

// The first index from the candidate on that is not held.
inline int32_t FreeIndexFrom(const std::set<int32_t>& held, int32_t candidate) {
    while (held.contains(candidate))
        ++candidate;
    return candidate;
}

} // namespace TableIndexesDetail

// The smallest positive index that no row of the list holds: 1 for an empty list, 3 beside 1, 2 and 4.
template <class Row> int32_t SmallestFreeIndex(const std::vector<Row>& rows) {
    return TableIndexesDetail::FreeIndexFrom(TableIndexesDetail::HeldIndexes(rows), 1);
}

// A row whose index is -1 takes the smallest positive index that no row of the list holds at that moment, in
// list order.
template <class Row> void NumberNewIndexes(std::vector<Row>& rows) {
    std::set<int32_t> held = TableIndexesDetail::HeldIndexes(rows);
    int32_t candidate = 1;
    for (Row& row : rows) {
        if (row.index != -1)
            continue;
        // Indexes only ever get taken, so no index below the last one given is free again.
        candidate = TableIndexesDetail::FreeIndexFrom(held, candidate);
        row.index = candidate;
        held.insert(candidate);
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
