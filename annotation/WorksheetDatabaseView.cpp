/*
 * Builds the in-memory view of one worksheet database row. ReadFromWorksheet empties the view,
 * reads the criterion and the operators, then resolves the columns one by one through
 * GetRecordFieldInfo, which looks up quoted references as record fields and marks other formulas
 * read-only. The key column is found in that same loop, so CheckKeyColumn can only run after it.
 */
#include "annotation/WorkbookLayout.h"

#include "host/ExtensionParametric.h"
#include "host/FieldStyles.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWRecordFormatObj.h"

#include <algorithm>

namespace Zeruzid {

namespace {

using VWFC::VWObjects::VWRecordFormatObj;

// The record format of that name; null when the name is no record format's.
MCObjectHandle FindRecordFormat(const TXString& name) {
    MCObjectHandle object = gSDK->GetNamedObject(name);
    return object && gSDK->GetObjectType(object) == ObjectKinds::RecordFormat ? object : nullptr;
}

cWorksheetManager::ChoiceList PopupChoices(const VWRecordFormatObj& format, const TXString& field) {
    const TXStringArray keys = format.GetParamChoices(field);
    const TXStringArray shown = format.GetParamLocalizedChoices(field);
    cWorksheetManager::ChoiceList choices;
    // The keys set the length: a key without a localized counterpart gets an empty display text,
    // and surplus localized texts are dropped.
    for (size_t i = 0; i < keys.GetSize(); ++i)
        choices.emplace_back(keys.GetAt(i), i < shown.GetSize() ? shown.GetAt(i) : TXString());
    return choices;
}

bool FillFromRecordField(cWorksheetManager::cVirtualHeader& column) {
    TXString reference = column.formula;
    // The formula ='Pipe'.'Size' becomes Pipe.Size and splits into the record "Pipe" and the field
    // "Size". Anything that does not give exactly two pieces is not taken as a field reference.
    reference.Replace("=", "");
    reference.Replace("'", "");
    const TXStringArray pieces = reference.Split(u'.');
    if (pieces.GetSize() != 2)
        return false;
    MCObjectHandle formatHandle = FindRecordFormat(pieces.GetAt(0));
    if (!formatHandle)
        return false;
    const VWRecordFormatObj format(formatHandle);
    const int16_t index = format.GetParamIndex(pieces.GetAt(1));
    if (index < 0)
        return false;
    // Written only once both the format and the field are found, so a failed lookup leaves the
    // column's names alone and its style at -1.
    column.recordName = pieces.GetAt(0);
    column.fieldName = pieces.GetAt(1);
    column.fieldStyle = format.GetParamStyle(index);
    column.localizedFieldName = format.GetParamLocalizedName(index);
    if (format.IsParametric()) {
        IParametricEventSink* sink = gSDK->GetParametricEventSinkOfFormat(formatHandle);
        // The flag is only ever raised here: a format without a sink, or a field the sink allows,
        // keeps the value the column came with.
        if (sink && !sink->AllowWorksheetEdit(column.fieldName))
            column.readOnly = true;
    }
    if (column.fieldStyle == FieldStyle::kPopup)
        column.choices = PopupChoices(format, column.fieldName);
    return true;
}

} // namespace

// In the operator slots, as in databaseRow and keyColumn, -1 stands for "none".
void cWorksheetManager::cVirtualDatabase::Reset() {
    columns.clear();
    objectRows.clear();
    objectSheetRows.clear();
    criterion.Clear();
    std::fill(std::begin(summarizeColumns), std::end(summarizeColumns), int16_t(-1));
    std::fill(std::begin(sortColumns), std::end(sortColumns), int16_t(-1));
    worksheet = nullptr;
    databaseRow = -1;
    keyColumn = -1;
    titleRowAbove = false;
}

bool cWorksheetManager::cVirtualDatabase::GetRecordFieldInfo(cVirtualHeader& column) {
    column.fieldStyle = -1;
    if (column.formula.BeginsWith("='"))
        return FillFromRecordField(column);
    // The tests run from the narrowest prefix to the widest, because "='" and "=RUN" formulas also
    // begin with "=". Both branches here fill in the column yet answer false, since no record
    // field stands behind it. A text without "=" keeps style -1 and its read-only flag.
    if (column.formula.BeginsWith("=RUN")) {
        column.readOnly = true;
        column.fieldStyle = FieldStyle::kInteger;
    } else if (column.formula.BeginsWith("=")) {
        column.readOnly = true;
        column.fieldStyle = kFunction;
    }
    return false;
}

void cWorksheetManager::cVirtualDatabase::ReadFromWorksheet(MCObjectHandle worksheetHandle, int16_t row,
                                                            int16_t& columnCount) {
    Reset();
    // Set after Reset, which clears both members.
    worksheet = worksheetHandle;
    databaseRow = row;
    gSDK->GetWorksheetCellFormula(worksheet, {row, 0}, criterion);
    WorksheetColumnOperators operators;
    gSDK->GetWorksheetColumnOperators(worksheet, row, operators);
    std::copy(operators.sort.begin(), operators.sort.end(), std::begin(sortColumns));
    // The sheet is changed and recalculated only when a summarize slot is in use. The operators go
    // back as a whole, so the sort columns read with them are preserved.
    if (std::any_of(operators.summarize.begin(), operators.summarize.end(),
                    [](int16_t c) { return c != -1; })) {
        operators.summarize.fill(-1);
        gSDK->SetWorksheetColumnOperators(worksheet, row, operators);
        gSDK->RecalculateWorksheet(worksheet);
    }
    for (int16_t i = 0; i < columnCount; ++i) {
        cVirtualHeader column;
        gSDK->GetWorksheetCellFormula(worksheet, {row, int16_t(i + 1)}, column.formula);
        // The key column is counted from 1 and the map from 0: a key at i = 2 gives keyColumn 3
        // but is stored under 2. If several columns hold the key formula, the last one counts.
        if (column.formula == keyFormula)
            keyColumn = int16_t(i + 1);
        GetRecordFieldInfo(column);
        columns.emplace(i, std::move(column));
    }
    // The answer is not used: without a key the user is told, the view stays filled and keyColumn
    // remains -1.
    CheckKeyColumn();
}

bool cWorksheetManager::cVirtualDatabase::CheckKeyColumn() const {
    if (keyColumn != -1)
        return true;
    gSDK->AlertInform("Missing Reference Index",
                      "The following formula is required for export in a database column:\n" + keyFormula,
                      false);
    return false;
}

} // namespace Zeruzid
