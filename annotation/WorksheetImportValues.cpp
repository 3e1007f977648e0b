// One cell of an import by the value class of its column: read from the sheet, compared with the
// object's record field in worksheet units, and written back in drawing units.

#include "annotation/WorksheetImport.h"

#include "host/VWRecordObj.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Zeruzid::WorksheetImport {

namespace {

using VazavaZerev::Filing::IExcelFileSheet;
using VWFC::VWObjects::VWObject;
using VWFC::VWObjects::VWRecordObj;
using ValueClass = cWorksheetManager::ValueClass;

// Reals the worksheet shows and the workbook gives back come through decimal texts and a unit factor, so
// an untouched value may differ in its last bits.
constexpr double kRealTolerance = 1e-9;

int32_t Truncated(double value) {
    if (!std::isfinite(value))
        return 0;
    return int32_t(std::clamp(std::trunc(value), double(std::numeric_limits<int32_t>::min()),
                              double(std::numeric_limits<int32_t>::max())));
}

double CellNumber(IExcelFileSheet& sheet, int16_t row, int16_t column) {
    double value = 0;
    sheet.GetCellNumber(row, column, value);
    return value;
}

int32_t ImportedInteger(const Cell& cell) {
    int32_t value = 0;
    cell.importedValue.GetInt32(value);
    return value;
}

bool ImportedBoolean(const Cell& cell) {
    bool value = false;
    cell.importedValue.GetBoolean(value);
    return value;
}

double ImportedReal(const Cell& cell) {
    double value = 0;
    cell.importedValue.GetReal(value);
    return value;
}

bool SameReal(double a, double b) {
    return std::abs(a - b) <= kRealTolerance * std::max(std::abs(a), std::abs(b));
}

// The field's number converted between drawing units and worksheet units.
double Translated(double value, const Column& column, bool toInternal) {
    TXString recordName = column.recordName;
    TXString fieldName = column.fieldName;
    return cWorksheetManager::TranslateUnit(value, recordName, fieldName, toInternal);
}

} // namespace

TVariableBlock ImportedValue(IExcelFileSheet& sheet, int16_t row, int16_t column, EFieldStyle style,
                             const TXString& trueText) {
    switch (cWorksheetManager::ValueClassOf(style)) {
    case ValueClass::Integer:
        return Truncated(CellNumber(sheet, row, column));
    case ValueClass::Boolean:
        return (!trueText.IsEmpty() && CellText(sheet, row, column) == trueText) ||
               CellNumber(sheet, row, column) == 1;
    case ValueClass::Real:
        return CellNumber(sheet, row, column);
    case ValueClass::ChoiceText:
    case ValueClass::Text:
        break;
    }
    return CellText(sheet, row, column);
}

void CompareCell(MCObjectHandle object, Column& column, Cell& cell) {
    const VWRecordObj record(
        column.recordName.IsEmpty() ? nullptr : VWObject(object).FindRecordObject(column.recordName));
    if (!record.HasParams()) {
        cell.changed = true;
        cell.missingRecord = true;
        column.changed = true;
        return;
    }
    const TXString& field = column.fieldName;
    switch (cWorksheetManager::ValueClassOf(column.fieldStyle)) {
    case ValueClass::Integer: {
        const int32_t current = Truncated(Translated(record.GetParamLong(field), column, false));
        cell.currentValue = current;
        cell.changed = current != ImportedInteger(cell);
        break;
    }
    case ValueClass::Boolean: {
        const bool current = record.GetParamBool(field);
        cell.currentValue = current;
        cell.changed = current != ImportedBoolean(cell);
        break;
    }
    case ValueClass::Real: {
        const double current = Translated(record.GetParamReal(field), column, false);
        cell.currentValue = current;
        cell.changed = !SameReal(current, ImportedReal(cell));
        break;
    }
    case ValueClass::ChoiceText: {
        const TXString current = record.GetParamString(field);
        cell.currentValue = current;
        cell.changed =
            cWorksheetManager::ShownChoice(column.choices, current) != cell.importedValue.GetTXString();
        break;
    }
    case ValueClass::Text: {
        const TXString current = record.GetParamString(field);
        cell.currentValue = current;
        cell.changed = current != cell.importedValue.GetTXString();
        break;
    }
    }
    if (cell.changed)
        column.changed = true;
}

void WriteCell(MCObjectHandle recordHandle, const Column& column, const Cell& cell) {
    VWRecordObj record(recordHandle);
    const TXString& field = column.fieldName;
    switch (cWorksheetManager::ValueClassOf(column.fieldStyle)) {
    case ValueClass::Integer:
        record.SetParamLong(field, Truncated(Translated(ImportedInteger(cell), column, true)));
        break;
    case ValueClass::Boolean:
        record.SetParamBool(field, ImportedBoolean(cell));
        break;
    case ValueClass::Real:
        record.SetParamReal(field, Translated(ImportedReal(cell), column, true));
        break;
    case ValueClass::ChoiceText:
        record.SetParamString(field,
                              cWorksheetManager::ChoiceKey(column.choices, cell.importedValue.GetTXString()));
        break;
    case ValueClass::Text:
        record.SetParamString(field, cell.importedValue.GetTXString());
        break;
    }
}

} // namespace Zeruzid::WorksheetImport
