// The step that shows a worksheet of the drawing as the host shows it after a recalculation, after typing
// cells and setting the column operators of database rows.
//
//   {"step": "worksheet", "name": "Duct report", "rows": 2, "columns": 3,
//    "cells": [{"row": 2, "column": 0, "formula": "=DATABASE(((R IN['QV_DuctComponent'])))"}],
//    "operators": [{"row": 2, "sort": [1], "summarize": [2]}]}
//
// "rows" and "columns" make the worksheet when the drawing has none of that name. Cells are typed in the
// order given, then the operators set, then the worksheet recalculated. Whether the worksheet is shown to
// the user is printed, then every row: a plain row with the values of its cells, a database row with its
// criterion and operators and then each sub-row. A cell outside the worksheet, operators on a row that is no
// database row or naming a column it lacks fail the step with the host's refusal.

#include "ScenarioPlayer.h"
#include "StepFields.h"

#include "standin/document/HostUndoEvent.h"

namespace VzHost {

namespace {

using Json = nlohmann::json;

std::array<int16_t, 3> ColumnsOf(const Json& entry, const std::string& field) {
    std::array<int16_t, 3> columns{-1, -1, -1};
    const Json& listed = ArrayOr(entry, field);
    if (listed.size() > columns.size())
        Refuse(field, "at most three columns", listed);
    for (size_t k = 0; k < listed.size(); ++k)
        columns[k] = IntegerOf<int16_t>(listed[k], field);
    return columns;
}

Json ColumnsReport(const std::array<int16_t, 3>& columns) {
    Json listed = Json::array();
    for (const int16_t column : columns)
        if (column != -1)
            listed.push_back(column);
    return listed;
}

std::string CellsJoined(const Json& values) {
    std::string line;
    for (size_t k = 0; k < values.size(); ++k)
        line += (k ? " | " : "") + values[k].get<std::string>();
    return line;
}

} // namespace

// Makes the worksheet when the step asks for one the drawing lacks, types the cells and sets the operators in
// one undo event, as the host's worksheet editor does (an event that changed nothing takes no undo level);
// answers the worksheet, with its size.
MCObjectHandle ScenarioPlayer::EditWorksheet(const Json& step, int16_t& rows, int16_t& columns) {
    ISDK& sdk = fApp.SDK();
    const std::string name = Text(step, "name");
    const Standin::HostUndoEvent event(fApp.Doc(), "Edit Worksheet");
    MCObjectHandle sheet = sdk.GetNamedObject(TXString(name));
    if (!sheet && Has(step, "rows")) {
        sheet = sdk.CreateWorksheet(TXString(name), Integer<int16_t>(step, "rows"),
                                    Integer<int16_t>(step, "columns"));
        if (!sheet)
            throw ScenarioError("the host made no worksheet " + Quoted(name) + " of that size");
    }
    if (!sdk.GetWorksheetRowColumnCount(sheet, rows, columns))
        throw ScenarioError("the drawing has no worksheet " + Quoted(name));

    for (const Json& cell : ArrayOr(step, "cells")) {
        const WorksheetCell at{Integer<int16_t>(cell, "row"), Integer<int16_t>(cell, "column")};
        if (!sdk.SetWorksheetCellFormula(sheet, at, at, TXString(Text(cell, "formula"))))
            throw ScenarioError("cell (" + std::to_string(at.row) + ", " + std::to_string(at.column) +
                                ") lies outside the worksheet of " + std::to_string(rows) + " rows and " +
                                std::to_string(columns) + " columns");
    }
    for (const Json& entry : ArrayOr(step, "operators")) {
        const int16_t row = Integer<int16_t>(entry, "row");
        const WorksheetColumnOperators operators{ColumnsOf(entry, "sort"), ColumnsOf(entry, "summarize")};
        if (!sdk.SetWorksheetColumnOperators(sheet, row, operators))
            throw ScenarioError("row " + std::to_string(row) +
                                " is no database row, or the operators name a column it lacks");
    }
    return sheet;
}

Json ScenarioPlayer::ShowWorksheet(const Json& step) {
    ISDK& sdk = fApp.SDK();
    const std::string name = Text(step, "name");
    int16_t rows = 0;
    int16_t columns = 0;
    MCObjectHandle sheet = EditWorksheet(step, rows, columns);
    sdk.RecalculateWorksheet(sheet);

    const bool shown = sheet->worksheet.shown;
    fConsole << "worksheet " << name << ": " << rows << " rows, " << columns << " columns"
             << (shown ? ", shown to the user" : "") << "\n";
    Json shownRows = Json::array();
    for (int16_t row = 1; row <= rows; ++row) {
        Json shown = {{"row", row}};
        if (sdk.IsWorksheetDatabaseRow(sheet, row)) {
            TXString criterion;
            sdk.GetWorksheetCellFormula(sheet, {row, 0}, criterion);
            WorksheetColumnOperators operators;
            sdk.GetWorksheetColumnOperators(sheet, row, operators);
            shown["criterion"] = criterion.GetStdString();
            shown["sort"] = ColumnsReport(operators.sort);
            shown["summarize"] = ColumnsReport(operators.summarize);
            fConsole << "  row " << row << " database " << criterion.GetStdString() << "\n";
            Json subrows = Json::array();
            for (int32_t subrow = 1; subrow <= sdk.GetWorksheetSubrowCount(sheet, row); ++subrow) {
                Json values = Json::array();
                for (int16_t column = 1; column <= columns; ++column) {
                    WorksheetCellValue value;
                    sdk.GetWorksheetSubrowCellValue(sheet, {row, column}, subrow, value);
                    values.push_back(value.text.GetStdString());
                }
                fConsole << "    " << row << "." << subrow << ": " << CellsJoined(values) << "\n";
                subrows.push_back(values);
            }
            shown["subrows"] = subrows;
        } else {
            Json values = Json::array();
            for (int16_t column = 1; column <= columns; ++column) {
                WorksheetCellValue value;
                sdk.GetWorksheetCellValue(sheet, {row, column}, value);
                values.push_back(value.text.GetStdString());
            }
            fConsole << "  row " << row << ": " << CellsJoined(values) << "\n";
            shown["cells"] = values;
        }
        shownRows.push_back(shown);
    }
    return {{"worksheet", name}, {"shown", shown}, {"rows", shownRows}};
}

} // namespace VzHost
