#pragma once
// What a worksheet (kind 18) holds: its size, the formulas and typed values of its cells, the column
// operators of its database rows, the sub-rows its last recalculation listed, and whether its window is
// open to the user. A copy of the object (undo snapshot, duplicate, import) copies all of it.

#include "host/SDKWorksheets.h"

#include <map>
#include <utility>
#include <vector>

namespace Standin {

struct WorksheetContent {
    int16_t rows = 0;
    int16_t columns = 0;
    // The cells that are not empty, by (row, column).
    std::map<std::pair<int16_t, int16_t>, TXString> cells;
    // The operators set on database rows, by row; a database row without an entry has none.
    std::map<int16_t, WorksheetColumnOperators> operators;
    // The last recalculation's sub-rows of each database row: per sub-row, the values of columns 1 and up.
    std::map<int16_t, std::vector<std::vector<WorksheetCellValue>>> subrows;
    // Shown to the user (ShowWorksheet).
    bool shown = false;

    bool HasCell(const WorksheetCell& cell) const {
        return cell.row >= 1 && cell.row <= rows && cell.column >= 0 && cell.column <= columns;
    }
    TXString Formula(const WorksheetCell& cell) const {
        const auto found = cells.find({cell.row, cell.column});
        return found == cells.end() ? TXString() : found->second;
    }
    friend bool operator==(const WorksheetContent&, const WorksheetContent&) = default;
};

} // namespace Standin
