// The index a new row takes, numbering new rows of a definition table and finding rows by index.

#include "definitions/TableIndexes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using VWFC::Definitions::FindByIndex;
using VWFC::Definitions::NumberNewIndexes;
using VWFC::Definitions::SmallestFreeIndex;

struct IndexedRow {
    int32_t index = -1;
    int tag = 0;
};

std::vector<int32_t> Numbered(const std::vector<int32_t>& indexes) {
    std::vector<IndexedRow> rows;
    for (int32_t index : indexes)
        rows.push_back({index, 0});
    NumberNewIndexes(rows);
    std::vector<int32_t> result;
    for (const IndexedRow& row : rows)
        result.push_back(row.index);
    return result;
}

TEST(TableIndexes, NewRowsTakeTheSmallestPositiveIndexNotYetHeld) {
    struct Case {
        std::vector<int32_t> before;
        std::vector<int32_t> after;
    };
    const Case cases[] = {
        {{1, -1, 3, -1}, {1, 2, 3, 4}},
        {{-1, -1, -1}, {1, 2, 3}},
        {{-1, 1}, {2, 1}}, // a later row's index is taken already
        {{5, -1, 2, -1, 1, -1}, {5, 3, 2, 4, 1, 6}},
        {{0, -1, -5}, {0, 1, -5}}, // 0 and negative indexes are never given
        {{2, 2, -1, -1}, {2, 2, 1, 3}},
        {{}, {}},
        {{4, 7}, {4, 7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Numbered(c.before), c.after) << ::testing::PrintToString(c.before);
}

TEST(TableIndexes, ANewRowTakesTheSmallestPositiveIndexNoRowHolds) {
    struct Case {
        std::vector<int32_t> held;
        int32_t free;
    };
    const Case cases[] = {
        {{}, 1},
        {{1, 2, 4}, 3},
        {{4, 2, 1}, 3}, // whatever the order
        {{2, 3}, 1},
        {{1, 2, 3}, 4},
        {{0, -1, -5}, 1},   // 0 and negative indexes are never given
        {{1, 1, -1, 2}, 3}, // a row still at -1 takes nothing
    };
    for (const Case& c : cases) {
        std::vector<IndexedRow> rows;
        for (int32_t index : c.held)
            rows.push_back({index, 0});
        EXPECT_EQ(SmallestFreeIndex(rows), c.free) << ::testing::PrintToString(c.held);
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
