#pragma once
// The order and merging of a database row's sub-rows by its column operators, as a spreadsheet's sort and
// summary do it. A sub-row holds the values of columns 1 and up, column k at index k - 1.

#include "host/SDKWorksheets.h"

#include <vector>

namespace Standin {

using WorksheetSubrow = std::vector<WorksheetCellValue>;

// Orders the sub-rows by the sort columns, the first deciding first: empty cells before numbers, numbers by
// value, before texts, texts without regard to letter case. Sub-rows that compare equal keep their order.
// Columns of -1 or outside the sub-rows are skipped.
void SortWorksheetSubrows(std::vector<WorksheetSubrow>& subrows, const WorksheetColumnOperators& operators);
// Merges the sub-rows that agree on every summarize column into the first of them, in the order of their
// first sub-row: a column keeps the value all its merged cells share, shows the sum of differing numbers,
// and is empty otherwise. A counting column (counting[k] true for column k + 1: one that counts the objects
// of its sub-row) shows the sum of its numbers, equal ones too. Nothing changes without a summarize column
// inside the sub-rows.
void SummarizeWorksheetSubrows(std::vector<WorksheetSubrow>& subrows,
                               const WorksheetColumnOperators& operators,
                               const std::vector<bool>& counting = {});
// A number as a cell shows it: "3.6", "12", "-0.25".
TXString WorksheetNumberText(double number);

} // namespace Standin
