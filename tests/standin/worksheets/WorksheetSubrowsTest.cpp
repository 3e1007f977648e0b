// Sorting and merging sub-rows whose cells mix empty cells, numbers and texts, and the texts numbers show.

#include "standin/worksheets/WorksheetSubrows.h"

#include <gtest/gtest.h>

namespace {

using Standin::WorksheetSubrow;

// The text comes from WorksheetNumberText itself, so a number expected in a whole-cell comparison
// carries the text the code under test would show for it.
WorksheetCellValue SubrowNumber(double number) {
    return {WorksheetCellValue::kNumber, number, Standin::WorksheetNumberText(number)};
}

WorksheetCellValue SubrowText(const char* text) {
    return {WorksheetCellValue::kText, 0, text};
}

TEST(WorksheetSubrows, EmptyCellsSortBeforeNumbersAndNumbersBeforeTexts) {
    std::vector<WorksheetSubrow> subrows = {
        {SubrowText("b"), SubrowNumber(1)}, {SubrowNumber(10), SubrowNumber(2)}, {{}, SubrowNumber(3)},
        {SubrowText("A"), SubrowNumber(4)}, {SubrowNumber(-2), SubrowNumber(5)}, {{}, SubrowNumber(6)},
    };
    // Columns count from 1 and -1 leaves a slot unused; the first triple sorts, the second merges.
    // The second cell numbers the given rows: the empties 3 and 6 keep their order, then come -2
    // (5), 10 (2), "A" (4) and "b" (1).
    Standin::SortWorksheetSubrows(subrows, {{1, -1, -1}, {-1, -1, -1}});
    std::vector<double> order;
    for (const WorksheetSubrow& subrow : subrows)
        order.push_back(subrow[1].number);
    EXPECT_EQ(order, (std::vector<double>{3, 6, 5, 2, 4, 1}));
}

TEST(WorksheetSubrows, MergedCellsKeepASharedValueSumNumbersAndEmptyTheRest) {
    std::vector<WorksheetSubrow> subrows = {
        {SubrowText("K"), SubrowNumber(0.1), SubrowText("x"), {}, SubrowNumber(1)},
        {SubrowText("K"), SubrowNumber(0.2), SubrowText("x"), {}, SubrowText("1")},
        {SubrowText("L"), SubrowNumber(5), SubrowText("y"), SubrowNumber(1), {}},
    };
    Standin::SummarizeWorksheetSubrows(subrows, {{-1, -1, -1}, {1, -1, -1}});
    ASSERT_EQ(subrows.size(), 2u);
    EXPECT_EQ(subrows[0][0], SubrowText("K"));
    EXPECT_EQ(subrows[0][1].kind, WorksheetCellValue::kNumber);
    // 0.1 + 0.2 is not exactly 0.3 in binary, so the sum is compared loosely while its text must
    // be exact.
    EXPECT_NEAR(subrows[0][1].number, 0.3, 1e-15);
    EXPECT_EQ(subrows[0][1].text, "0.3");
    EXPECT_EQ(subrows[0][2], SubrowText("x"));
    EXPECT_EQ(subrows[0][3], WorksheetCellValue{});
    EXPECT_EQ(subrows[0][4], WorksheetCellValue{}) << "a number and a text of the same characters differ";
    EXPECT_EQ(subrows[1][0].text, "L");
}

TEST(WorksheetSubrows, ACountingColumnSumsEqualNumbersToo) {
    std::vector<WorksheetSubrow> subrows = {
        {SubrowText("K"), SubrowNumber(1), SubrowNumber(1)},
        {SubrowText("K"), SubrowNumber(1), SubrowNumber(1)},
        {SubrowText("L"), SubrowNumber(1), SubrowNumber(1)},
        {SubrowText("K"), SubrowNumber(1), SubrowNumber(1)},
    };
    // The flags go by column, so only column 2 counts: 1 + 1 + 1 = 3. The last "K" is not next to
    // the others and still joins them, at the place of the first "K".
    Standin::SummarizeWorksheetSubrows(subrows, {{-1, -1, -1}, {1, -1, -1}}, {false, true, false});
    const std::vector<WorksheetSubrow> merged = {
        {SubrowText("K"), SubrowNumber(3), SubrowNumber(1)},
        {SubrowText("L"), SubrowNumber(1), SubrowNumber(1)},
    };
    EXPECT_EQ(subrows, merged) << "the counting column counts, the other one keeps its shared value";
}

TEST(WorksheetSubrows, OperatorsOutsideTheSubrowsChangeNothing) {
    const std::vector<WorksheetSubrow> given = {{SubrowText("b")}, {SubrowText("a")}, {SubrowText("a")}};
    std::vector<WorksheetSubrow> subrows = given;
    // With one column, 2 lies past the end and 0 and -5 before the start. Any of them taken as
    // column 1 would reorder "b" or join the two "a" rows.
    Standin::SortWorksheetSubrows(subrows, {{2, 0, -5}, {-1, -1, -1}});
    Standin::SummarizeWorksheetSubrows(subrows, {{-1, -1, -1}, {2, 0, -5}});
    EXPECT_EQ(subrows, given);
}

TEST(WorksheetSubrows, NumbersShowAsAUserReckonsThem) {
    // Rounding hides binary noise, minus zero loses its sign, and large whole numbers show without
    // an exponent.
    const std::pair<double, const char*> cases[] = {
        {0.1 * 36, "3.6"}, {12, "12"},         {-0.25, "-0.25"},
        {-0.0, "0"},       {0.1 + 0.2, "0.3"}, {1e12, "1000000000000"},
    };
    for (const auto& [number, shown] : cases)
        EXPECT_EQ(Standin::WorksheetNumberText(number), shown) << number;
}

} // namespace
