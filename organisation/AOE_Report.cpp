// The worksheet has a header row and one database row: "#", "Layer" and "Class" with the host's object
// functions, then one column per visible field with the field's value by record and field name. Names are
// written into the formulas as they stand, blanks included.

#include "organisation/AOE_Report.h"

#include "host/CStandardEditTextBoxDlg.h"
#include "host/ISDK.h"
#include "services/UtilityIdentity.h"

#include <algorithm>

namespace Zeruzid {

namespace {

constexpr int16_t kHeaderRow = 1;
constexpr int16_t kDatabaseRow = 2;
constexpr const char* kDefaultName = "MyNewReport";

struct ReportColumn {
    TXString header;
    TXString formula;
};

// The three columns of every report, then one per visible field, in record and field order.
std::vector<ReportColumn> ReportColumns(const std::vector<fRecord>& records,
                                        const std::vector<fFieldList>& fields) {
    std::vector<ReportColumn> columns{{"#", "=Count"}, {"Layer", "=Layer"}, {"Class", "=Class"}};
    for (size_t r = 0; r < std::min(records.size(), fields.size()); ++r)
        for (const fField& field : fields[r])
            if (field.visible)
                columns.push_back({field.name, "='" + records[r].name + "'.'" + field.name + "'"});
    return columns;
}

TXString Criterion(const TXString& symbolName, const TXString& objectTypeName) {
    if (!symbolName.IsEmpty())
        return "=DATABASE(INOBJECT & (S = '" + symbolName + "'))";
    return "=DATABASE(INOBJECT & (R IN ['" + objectTypeName + "']))";
}

// The name the user gives; the default name when the user cancels or confirms an empty one. A name that
// another object bears gets the first free number appended, as the host makes no worksheet under it.
TXString AskedName() {
    VWFC::VWUI::CStandardEditTextBoxDlg dialog("Title", "SheetName", kDefaultName, "Ok", "", "");
    TXString name = kDefaultName;
    if (dialog.RunDialogLayout() == kDialogResult_OK && !dialog.GetValue().IsEmpty())
        name = dialog.GetValue();
    Utility::MakeUniqueObjectName(name);
    return name;
}

void SetCell(MCObjectHandle worksheet, int16_t row, int16_t column, const TXString& text) {
    const WorksheetCell cell{row, column};
    gSDK->SetWorksheetCellFormula(worksheet, cell, cell, text);
}

} // namespace

void CreateReportWorksheet(const TXString& symbolName, const TXString& objectTypeName,
                           const std::vector<fRecord>& records, const std::vector<fFieldList>& fields,
                           int16_t columnCount, CUndoSupport& undo) {
    if (symbolName.IsEmpty() && objectTypeName.IsEmpty())
        return;
    const std::vector<ReportColumn> columns = ReportColumns(records, fields);
    // The objects list's columns, but at least those written and at most as many as a worksheet holds: the
    // fields beyond its last column get none.
    const int16_t written = int16_t(std::min<size_t>(columns.size(), kMaxWorksheetColumns));
    const int16_t width = std::clamp<int16_t>(columnCount, written, kMaxWorksheetColumns);

    MCObjectHandle worksheet = gSDK->CreateWorksheet(AskedName(), kDatabaseRow, width);
    if (!worksheet)
        return;
    undo.AddAfterSwapObject(worksheet);
    SetCell(worksheet, kDatabaseRow, 0, Criterion(symbolName, objectTypeName));
    for (int16_t column = 1; column <= written; ++column) {
        SetCell(worksheet, kHeaderRow, column, columns[size_t(column) - 1].header);
        SetCell(worksheet, kDatabaseRow, column, columns[size_t(column) - 1].formula);
    }
    gSDK->ShowWorksheet(worksheet, true);
}

} // namespace Zeruzid
