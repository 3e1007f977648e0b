// The import of a duct report workbook of N rows (`ImportWorkbook`): the duct component report of a drawing
// of N duct segments, laid out as the export writes it, is read from its file, every row is compared with
// its segment's records, and the database is accepted with one cell changed, the shape of one segment,
// which is written and the segment regenerated. Each row's work is its own object's, so the cost per row
// must stay flat (within 1.5x) as the workbook grows. Each import is undone, so that every iteration finds
// the same change.

#include "DuctReport.h"
#include "DuctSegments.h"
#include "LoadedHost.h"
#include "annotation/WorksheetImport.h"
#include "frame/UndoSupport.h"
#include "host/VWParametricObj.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace VazavaZerev::Filing;
using Zeruzid::cWorksheetManager;
namespace Import = Zeruzid::WorksheetImport;

constexpr int16_t kDatabaseRow = cWorkSheetManager::kDatabaseRow;

void WriteValue(IExcelFileSheet& sheet, int16_t row, int16_t column, const WorksheetCellValue& value) {
    if (value.kind == WorksheetCellValue::kNumber)
        sheet.SetCellNumber(row, column, value.number);
    else if (value.kind == WorksheetCellValue::kText)
        sheet.SetCellString(row, column, value.text);
}

// The recalculated report in the export's layout: its name, its title row, the two header rows and one row
// per object, whose first object's shape shows the text. The internal index of that object.
int32_t WriteReportSheet(Standin::Application& app, MCObjectHandle report, IExcelFileSheet& sheet,
                         const TXString& shape) {
    auto& sdk = app.SDK();
    int16_t rows = 0;
    int16_t columns = 0;
    sdk.GetWorksheetRowColumnCount(report, rows, columns);
    sheet.SetCellString(0, 0, sdk.GetObjectName(report));
    const int32_t objects = sdk.GetWorksheetSubrowCount(report, kDatabaseRow);
    int16_t shapeColumn = -1;
    for (int16_t column = 1; column <= columns; ++column) {
        WorksheetCellValue title;
        sdk.GetWorksheetCellValue(report, {cWorkSheetManager::kTitleRow, column}, title);
        WriteValue(sheet, 1, column - 1, title);
        cWorksheetManager::cVirtualHeader header;
        sdk.GetWorksheetCellFormula(report, {kDatabaseRow, column}, header.formula);
        sheet.SetCellString(2, column - 1, header.formula);
        cWorksheetManager::cVirtualDatabase::GetRecordFieldInfo(header);
        TXString styleName;
        if (cWorksheetManager::FieldStyleToString(header.fieldStyle, styleName))
            sheet.SetCellString(3, column - 1, styleName);
        if (header.fieldName == "Shape")
            shapeColumn = column - 1;
        for (int32_t subrow = 1; subrow <= objects; ++subrow) {
            WorksheetCellValue value;
            sdk.GetWorksheetSubrowCellValue(report, {kDatabaseRow, column}, subrow, value);
            WriteValue(sheet, int16_t(3 + subrow), column - 1, value);
        }
    }
    sheet.SetCellString(4, shapeColumn, shape);
    double key = 0;
    sheet.GetCellNumber(4, 0, key);
    return int32_t(key);
}

void ImportWorkbook(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> segments = DrawSegments(host.app, int(state.range(0)));
    const MCObjectHandle report = DuctComponentReport(host.app);
    host.app.SDK().RecalculateWorksheet(report);
    const TXString round =
        VWFC::VWObjects::VWParametricObj(segments.front()).GetParamLocalizedChoiceFromString("Shape", "0");

    VCOMPtr<IFileIdentifier> file(IID_FileIdentifier);
    file->Set(eFolderSpecifier_Settings, true, "Ducts.xlsx");
    int32_t editedIndex = 0;
    {
        VCOMPtr<IExcelFile> workbook(IID_ExcelFile);
        workbook->CreateWorkbook(file.Get());
        VCOMPtr<IExcelFileSheet> sheet;
        workbook->AddSheet("Ducts", sheet.Put());
        editedIndex = WriteReportSheet(host.app, report, *sheet.Get(), round);
        workbook->SaveWorkbook(file.Get());
    }
    const MCObjectHandle edited = VWFC::VWObjects::VWObject::InternalIndex2Handle(editedIndex);

    size_t rowsRead = 0;
    int changedCells = 0;
    TXString writtenShape;
    for (auto _ : state) {
        CUndoSupport undo(21, "Import");
        undo.SetState(false);
        std::optional<Import::WorkbookContent> content = Import::ReadWorkbook(*file.Get());
        if (!content || content->databases.size() != 1) {
            state.SkipWithError("the workbook holds no database");
            break;
        }
        Import::Database& database = content->databases.front();
        Import::CompareDatabase(database);
        Import::WriteDatabase(database);
        rowsRead = database.objectRows.size();
        changedCells = 0;
        for (const Import::ObjectRow& row : database.objectRows)
            for (const auto& [index, cell] : row)
                changedCells += cell.changed ? 1 : 0;
        writtenShape = VWFC::VWObjects::VWParametricObj(edited).GetParamString("Shape");
    }
    if (rowsRead != segments.size() || changedCells != 1 || writtenShape != "0")
        state.SkipWithError(("read " + std::to_string(rowsRead) + " rows with " +
                             std::to_string(changedCells) + " changed cells for " +
                             std::to_string(segments.size()) + " segments, and wrote the shape " +
                             writtenShape.GetStdString())
                                .c_str());
    state.SetItemsProcessed(state.iterations() * int64_t(segments.size()));
}
BENCHMARK(ImportWorkbook)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
