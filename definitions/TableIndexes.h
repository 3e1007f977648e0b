#pragma once
// Indexes of the rows of the definition tables: the index a new row takes, numbering the new rows of a list
// before it is written, and finding a row by index.

#include <algorithm>
#include <cstdint>
#include <limits>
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

// The index a new row takes: above every index that a row of the list or a line of its file holds
// (`highestInFile`), so that a row removed or left unread keeps its index to itself and a reference to it
// never comes to name another row; 1 for an empty list and file. When the indexes reach the largest one,
// the smallest positive index that no row holds.
template <class Row> int32_t NewIndex(const std::vector<Row>& rows, int32_t highestInFile = 0) {
    const std::set<int32_t> held = TableIndexesDetail::HeldIndexes(rows);
    const int32_t highest = std::max(highestInFile, held.empty() ? 0 : *held.rbegin());
    if (highest < std::numeric_limits<int32_t>::max())
        return std::max(highest, 0) + 1;
    return TableIndexesDetail::FreeIndexFrom(held, 1);
}

// Each row whose index is -1 takes a new index (NewIndex), in list order.
template <class Row> void NumberNewIndexes(std::vector<Row>& rows, int32_t highestInFile = 0) {
    for (Row& row : rows)
        if (row.index == -1)
            row.index = NewIndex(rows, highestInFile);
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
