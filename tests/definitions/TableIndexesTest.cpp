// The index a new row takes, numbering new rows of a definition table and finding rows by index.

#include "definitions/TableIndexes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace {

using VWFC::Definitions::FindByIndex;
using VWFC::Definitions::NewIndex;
using VWFC::Definitions::NumberNewIndexes;

struct IndexedRow {
    int32_t index = -1;
    int tag = 0;
};

std::vector<int32_t> Numbered(const std::vector<int32_t>& indexes, int32_t highestInFile) {
    std::vector<IndexedRow> rows;
    for (int32_t index : indexes)
        rows.push_back({index, 0});
    NumberNewIndexes(rows, highestInFile);
    std::vector<int32_t> result;
    for (const IndexedRow& row : rows)
        result.push_back(row.index);
    return result;
}

// A new row never takes an index that a row removed from the list or a line of the file left unread still
// holds: a load classification naming a removed demand factor would otherwise come to name the new one.
TEST(TableIndexes, NewRowsTakeIndexesAboveEveryIndexOfTheListAndItsFile) {
    constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
    struct Case {
        std::vector<int32_t> before;
        int32_t highestInFile;
        std::vector<int32_t> after;
    };
    const Case cases[] = {
        {{1, -1, 3, -1}, 0, {1, 4, 3, 5}},
        {{-1, -1, -1}, 0, {1, 2, 3}},
        {{-1, 1}, 0, {2, 1}},
        {{1, 2, -1}, 7, {1, 2, 8}}, // an unread line or a removed row holds 7
        {{9, -1}, 7, {9, 10}},
        {{0, -1, -5}, 0, {0, 1, -5}}, // 0 and negative indexes are never given
        {{}, 0, {}},
        {{4, 7}, 12, {4, 7}},
        {{kLargest, -1, 2}, 0, {kLargest, 1, 2}}, // no index above: the smallest free one
    };
    for (const Case& c : cases)
        EXPECT_EQ(Numbered(c.before, c.highestInFile), c.after) << ::testing::PrintToString(c.before);
}

TEST(TableIndexes, ANewRowsIndexLiesAboveTheListAndTheFile) {
    struct Case {
        std::vector<int32_t> held;
        int32_t highestInFile;
        int32_t index;
    };
    const Case cases[] = {
        {{}, 0, 1},
        {{1, 2, 4}, 0, 5},
        {{4, 2, 1}, 0, 5}, // whatever the order
        {{1, 2, 4}, 9, 10},
        {{0, -1, -5}, 0, 1},   // 0 and negative indexes are never given
        {{1, 1, -1, 2}, 0, 3}, // a row still at -1 takes nothing
    };
    for (const Case& c : cases) {
        std::vector<IndexedRow> rows;
        for (int32_t index : c.held)
            rows.push_back({index, 0});
        EXPECT_EQ(NewIndex(rows, c.highestInFile), c.index) << ::testing::PrintToString(c.held);
    }
}

TEST(TableIndexes, FindingARowByIndex) {
    const std::vector<IndexedRow> rows{{3, 1}, {0, 2}, {3, 3}, {-1, 4}};
    EXPECT_EQ(FindByIndex(3ul, rows).tag, 1); // the first of two
    EXPECT_EQ(FindByIndex(0ul, rows).tag, 2);
    EXPECT_EQ(FindByIndex(static_cast<unsigned long>(-1), rows).tag, 4);
    const IndexedRow missing = FindByIndex(7ul, rows);
    EXPECT_EQ(missing.index, -1);
    EXPECT_EQ(missing.tag, 0);
}

} // namespace
