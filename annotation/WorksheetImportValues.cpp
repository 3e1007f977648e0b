// One cell of an import by the value class of its column: read from the sheet, compared with the
// object's record field in worksheet units, and written back in drawing units.

#include "annotation/WorksheetImport.h"

#include "host/TXResStr.h"
#include "host/VWRecordObj.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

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

// A whole number of the sheet as a 32-bit integer; none when it is beyond the integers' range.
std::optional<int32_t> WholeNumber(double value) {
    if (value < double(std::numeric_limits<int32_t>::min()) ||
        value > double(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return int32_t(value);
}

// What a cell of the sheet holds as the import reads it: its kind, its text, and the number that text
// reads as in full (blanks around it aside), not finite for one beyond the range of doubles ("1e999",
// "inf", "nan").
struct SheetValue {
    VazavaZerev::Filing::ExcelCellKind kind = VazavaZerev::Filing::kExcelCell_Empty;
    TXString text;
    std::optional<double> number;
};

std::optional<double> NumberOfText(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    const char* begin = text.data() + first;
    const char* end = text.data() + text.find_last_not_of(" \t") + 1;
    double number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (stop != end)
        return std::nullopt;
    if (error ==
        std::errc::result_out_of_range) // beyond the doubles, or too small for one: as strtod reads it
        return std::strtod(std::string(begin, end).c_str(), nullptr);
    return error == std::errc() ? std::optional(number) : std::nullopt;
}

SheetValue ReadSheetValue(IExcelFileSheet& sheet, int16_t row, int16_t column) {
    SheetValue value{VazavaZerev::Filing::kExcelCell_Empty, CellText(sheet, row, column), std::nullopt};
    sheet.GetCellKind(row, column, value.kind);
    value.number = NumberOfText(value.text.GetStdString());
    return value;
}

TXString Refusal(const char* key) {
    return TXResStr("WorksheetManager", key);
}

// Why a value the host read but no cell takes is refused; empty for a number, text or boolean. Its text
// is kept as the imported value, so that the review shows what the cell holds.
TXString UntakenRefusal(VazavaZerev::Filing::ExcelCellKind kind) {
    using namespace VazavaZerev::Filing;
    switch (kind) {
    case kExcelCell_Error:
        return Refusal("Refused_Error");
    case kExcelCell_Uncalculated:
        return Refusal("Refused_Uncalculated");
    case kExcelCell_Date:
        return Refusal("Refused_Date");
    case kExcelCell_TooLong:
        return Refusal("Refused_TooLong");
    case kExcelCell_Unreadable:
        return Refusal("Refused_Unreadable");
    default:
        return {};
    }
}

// The cell as a number column takes it; refused, with the sheet's text kept, unless the sheet holds a
// finite number there.
Cell NumberCell(const SheetValue& value, ValueClass valueClass) {
    Cell cell;
    cell.importedValue = value.text;
    if (!value.number) {
        cell.refusal = Refusal("Refused_NotNumber");
        return cell;
    }
    if (!std::isfinite(*value.number)) {
        cell.refusal = Refusal("Refused_NotFinite");
        return cell;
    }
    if (valueClass == ValueClass::Real) {
        cell.importedValue = *value.number;
        return cell;
    }
    if (std::trunc(*value.number) != *value.number) // "0,5" in a whole-number field is no 0
        cell.refusal = Refusal("Refused_NotWhole");
    else if (const std::optional<int32_t> whole = WholeNumber(*value.number))
        cell.importedValue = *whole;
    else
        cell.refusal = Refusal("Refused_OutOfRange");
    return cell;
}

// A boolean cell holds the texts the export writes for true and false, a spreadsheet's own booleans, or
// the numbers 1 and 0; any other text is refused and kept.
Cell BooleanCell(const SheetValue& value, const TXString& trueText) {
    Cell cell;
    cell.importedValue = value.text;
    if ((!trueText.IsEmpty() && value.text == trueText) || value.text == "TRUE" || value.number == 1.0)
        cell.importedValue = true;
    else if (value.text == Refusal("ValueFalse") || value.text == "FALSE" || value.number == 0.0)
        cell.importedValue = false;
    else
        cell.refusal = Refusal("Refused_NotBoolean");
    return cell;
}

// A pop-up cell holds one of the field's choices, by its shown text or its key.
Cell ChoiceCell(const SheetValue& value, const Column& column) {
    Cell cell;
    cell.importedValue = value.text;
    const bool isChoice = std::ranges::any_of(column.choices, [&](const auto& choice) {
        return choice.first == value.text || choice.second == value.text;
    });
    if (!isChoice)
        cell.refusal = Refusal("Refused_NotChoice");
    return cell;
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

Cell ImportedCell(IExcelFileSheet& sheet, int16_t row, int16_t columnIndex, const Column& column,
                  const TXString& trueText) {
    const SheetValue value = ReadSheetValue(sheet, row, columnIndex);
    if (TXString refusal = UntakenRefusal(value.kind); !refusal.IsEmpty()) {
        Cell cell;
        cell.importedValue = value.text;
        cell.refusal = std::move(refusal);
        return cell;
    }
    const ValueClass valueClass = cWorksheetManager::ValueClassOf(column.fieldStyle);
    const bool holdsText =
        valueClass == ValueClass::Text || (valueClass == ValueClass::ChoiceText && column.choices.empty());
    if (holdsText) {
        Cell cell;
        cell.importedValue = value.text;
        return cell;
    }
    if (value.text.IsEmpty()) {
        Cell cell;
        cell.blank = true;
        return cell;
    }
    switch (valueClass) {
    case ValueClass::Integer:
    case ValueClass::Real:
        return NumberCell(value, valueClass);
    case ValueClass::Boolean:
        return BooleanCell(value, trueText);
    default:
        return ChoiceCell(value, column);
    }
}

void CompareCell(MCObjectHandle object, Column& column, Cell& cell) {
    const bool importable = !cell.Refused() && !cell.blank;
    column.hasRefusals = column.hasRefusals || cell.Refused();
    const VWRecordObj record(
        column.recordName.IsEmpty() ? nullptr : VWObject(object).FindRecordObject(column.recordName));
    if (!record.HasParams()) {
        cell.changed = importable;
        cell.missingRecord = true;
        column.changed = column.changed || importable;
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
    if (!importable) {
        cell.changed = false;
        if (cell.blank)
            cell.importedValue = cell.currentValue;
    }
    // A field worksheets may not change: an edit is refused and not written; a cell left as exported, which
    // the drawing changed since, is no edit.
    if (cell.changed && column.readOnly) {
        cell.changed = false;
        if (!cell.asExported) {
            cell.refusal = TXResStr("WorksheetManager", "Refused_ReadOnly");
            column.hasRefusals = true;
        }
    }
    if (cell.changed)
        column.changed = true;
}

TXString ValueToWrite(const Column& column, const Cell& cell) {
    switch (cWorksheetManager::ValueClassOf(column.fieldStyle)) {
    case ValueClass::Integer:
        return TXString::ToStringInt(ImportedInteger(cell));
    case ValueClass::Boolean:
        return ImportedBoolean(cell) ? "1" : "0";
    case ValueClass::Real: {
        char text[32];
        const auto written = std::to_chars(text, text + sizeof text, ImportedReal(cell));
        return TXString(std::string(text, written.ptr));
    }
    case ValueClass::ChoiceText:
        return cWorksheetManager::ChoiceKey(column.choices, cell.importedValue.GetTXString());
    case ValueClass::Text:
        break;
    }
    return cell.importedValue.GetTXString();
}

std::optional<double> NumberToWrite(const Column& column, const Cell& cell) {
    switch (cWorksheetManager::ValueClassOf(column.fieldStyle)) {
    case ValueClass::Integer:
        return Truncated(Translated(ImportedInteger(cell), column, true));
    case ValueClass::Real:
        return Translated(ImportedReal(cell), column, true);
    default:
        return std::nullopt;
    }
}

void WriteCell(MCObjectHandle recordHandle, const Column& column, const Cell& cell) {
    VWRecordObj record(recordHandle);
    const TXString& field = column.fieldName;
    switch (cWorksheetManager::ValueClassOf(column.fieldStyle)) {
    case ValueClass::Integer:
        record.SetParamLong(field, int32_t(*NumberToWrite(column, cell)));
        break;
    case ValueClass::Boolean:
        record.SetParamBool(field, ImportedBoolean(cell));
        break;
    case ValueClass::Real:
        record.SetParamReal(field, *NumberToWrite(column, cell));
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
