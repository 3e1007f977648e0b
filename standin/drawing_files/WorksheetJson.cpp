/*
 * Converts a worksheet's size, cell formulas and column operators to JSON and back. Reading takes
 * the size first, because it bounds each row and column that follows. Repeated places are caught
 * by inserting into keyed containers, which keep the first entry and report the second.
 */
#include "standin/drawing_files/WorksheetJson.h"

namespace Standin {

namespace {

nlohmann::json ColumnsToJson(const std::array<int16_t, 3>& columns) {
    return nlohmann::json::array({columns[0], columns[1], columns[2]});
}

std::array<int16_t, 3> ColumnsFromJson(const JsonPlace& place, int16_t columnCount) {
    if (place.Size() != 3)
        place.Fail("expected three columns");
    std::array<int16_t, 3> columns{};
    for (size_t i = 0; i < 3; ++i) {
        // The range runs from -1, so it lets 0 through, which the next test refuses. In a
        // worksheet of 5 columns, -1 and 1 to 5 pass.
        columns[i] = int16_t(place.At(i).Integer(-1, columnCount));
        if (columns[i] == 0)
            place.At(i).Fail("expected a column from 1, or -1 for none");
    }
    return columns;
}

} // namespace

nlohmann::json WorksheetToJson(const WorksheetContent& content) {
    nlohmann::json cells = nlohmann::json::array();
    // A cell's key is the pair of row and column, in that order.
    for (const auto& [cell, formula] : content.cells)
        cells.push_back({{"row", cell.first}, {"column", cell.second}, {"formula", formula.GetStdString()}});
    nlohmann::json operators = nlohmann::json::array();
    for (const auto& [row, kept] : content.operators)
        operators.push_back(
            {{"row", row}, {"sort", ColumnsToJson(kept.sort)}, {"summarize", ColumnsToJson(kept.summarize)}});
    nlohmann::json saved = {
        {"rows", content.rows}, {"columns", content.columns}, {"cells", cells}, {"operators", operators}};
    // Written only when true, so a missing member and false mean the same to the reader.
    if (content.shown)
        saved["shown"] = true;
    return saved;
}

WorksheetContent WorksheetFromJson(const JsonPlace& place) {
    WorksheetContent content;
    // The upper limits here also keep the casts to int16_t from cutting off digits.
    content.rows = int16_t(place["rows"].Integer(1, kMaxWorksheetRows));
    content.columns = int16_t(place["columns"].Integer(1, kMaxWorksheetColumns));
    const JsonPlace cells = place["cells"];
    for (size_t i = 0; i < cells.Size(); ++i) {
        const JsonPlace cell = cells.At(i);
        const auto row = int16_t(cell["row"].Integer(1, content.rows));
        // Cells may lie in column 0, unlike the columns operators name, which start at 1. Rows
        // start at 1 for both.
        const auto column = int16_t(cell["column"].Integer(0, content.columns));
        const std::string formula = cell["formula"].Text();
        if (formula.empty())
            cell["formula"].Fail("an empty cell is not listed");
        // emplace leaves an existing entry alone and returns false in `second`, so a repeated cell
        // is refused and never replaces the first.
        if (!content.cells.emplace(std::make_pair(row, column), TXString(formula)).second)
            cell.Fail("the cell is listed twice");
    }
    const JsonPlace operators = place["operators"];
    for (size_t i = 0; i < operators.Size(); ++i) {
        const JsonPlace entry = operators.At(i);
        const auto row = int16_t(entry["row"].Integer(1, content.rows));
        // Sort columns come first, then summarize columns. Both lists are required, and a row
        // without such an operator holds -1 in its places.
        const WorksheetColumnOperators read{ColumnsFromJson(entry["sort"], content.columns),
                                            ColumnsFromJson(entry["summarize"], content.columns)};
        if (!content.operators.emplace(row, read).second)
            entry.Fail("the row is listed twice");
    }
    if (const auto shown = place.Optional("shown"))
        content.shown = shown->Boolean();
    return content;
}

} // namespace Standin
