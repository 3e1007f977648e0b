/*
 * Collects rows of text cells under fixed column names and gives them out as aligned text or as
 * JSON. Both outputs index cells by column, relying on the row length that Add sets, and neither
 * changes the rows.
 */
#include "ConsoleTable.h"

#include <algorithm>

namespace VzHost {

namespace {

size_t DisplayWidth(const std::string& text) {
    size_t width = 0;
    // UTF-8 continuation bytes (10xxxxxx) are not counted: "m³/h" has 5 bytes but width 4.
    for (const unsigned char c : text)
        width += (c & 0xC0) != 0x80;
    return width;
}

} // namespace

ConsoleTable::ConsoleTable(std::vector<std::string> columns) : fColumns(std::move(columns)) {}

void ConsoleTable::Add(std::vector<std::string> row) {
    // Short rows gain empty cells and surplus cells are dropped, so row[k] and fColumns[k] stay in
    // range together.
    row.resize(fColumns.size());
    fRows.push_back(std::move(row));
}

void ConsoleTable::Print(std::ostream& console) const {
    std::vector<size_t> widths;
    for (const std::string& column : fColumns)
        widths.push_back(DisplayWidth(column));
    for (const auto& row : fRows)
        for (size_t k = 0; k < row.size(); ++k)
            widths[k] = std::max(widths[k], DisplayWidth(row[k]));
    // A row whose last cells are empty ends at its last text.
    const auto print = [&](const std::vector<std::string>& cells) {
        std::string line = " ";
        for (size_t k = 0; k < widths.size(); ++k)
            line += " " + cells[k] + std::string(widths[k] - DisplayWidth(cells[k]), ' ');
        // For an all-blank line npos + 1 wraps to 0, which erases the whole line.
        line.erase(line.find_last_not_of(' ') + 1);
        console << line << "\n";
    };
    print(fColumns);
    for (const auto& row : fRows)
        print(row);
}

nlohmann::json ConsoleTable::Report() const {
    // Starts as an array so that a table without rows reports [] and not null.
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : fRows) {
        nlohmann::json entry = nlohmann::json::object();
        for (size_t k = 0; k < row.size(); ++k)
            entry[fColumns[k]] = row[k];
        rows.push_back(std::move(entry));
    }
    return rows;
}

} // namespace VzHost
