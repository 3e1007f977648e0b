// The duct component report over a drawing of N duct segments exchanged with a workbook.
// `ExportWorksheet`: the report written into a workbook (the worksheet's name row, its title row, the
// database's two header rows and one styled row per segment) and the whole workbook saved as one file.
// `ImportWorkbook`: that workbook, with the shape of one segment changed, read from its file, every row
// compared with its segment's records and with the other rows writing into the same object, and the
// database accepted: the one changed cell written and the segment regenerated; each import is undone, so
// that every iteration finds the same change.
// Each row's work is its own object's, so the cost per row must stay flat (within 1.5x) as the drawing grows.

#include "DuctReport.h"
#include "DuctSegments.h"
#include "LoadedHost.h"
#include "annotation/WorksheetImport.h"
#include "frame/UndoSupport.h"
#include "host/VCOMImpl.h"
#include "host/VWParametricObj.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace VazavaZerev::Filing;
using Zeruzid::cWorksheetManager;
namespace Import = Zeruzid::WorksheetImport;

// The report written into a new workbook's sheet "Ducts", the sheet edited, and the workbook saved into
// the file; false when the report's rows did not fit or the workbook was not saved.
bool WriteReport(MCObjectHandle report, IFileIdentifier* file,
                 const std::function<void(IExcelFileSheet&)>& edit = {}) {
    VCOMPtr<IExcelFile> workbook(IID_ExcelFile);
    VCOMPtr<IExcelFileSheet> sheet;
    workbook->CreateWorkbook(file);
    workbook->AddSheet("Ducts", sheet.Put());
    const bool written = cWorksheetManager().ExportWorksheet(report, "Ducts", sheet.Get(), true, true);
    if (edit)
        edit(*sheet);
    return written && workbook->SaveWorkbook(file) == kVCOMError_NoError;
}

void ExportWorksheet(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> segments = DrawSegments(host.app, int(state.range(0)));
    const MCObjectHandle report = DuctComponentReport(host.app);
    host.app.SDK().RecalculateWorksheet(report);
    const std::filesystem::path file = std::filesystem::path(host.app.Filing().Root()) / "report.xlsx";
    VCOMPtr<IFileIdentifier> identifier(IID_FileIdentifier);
    identifier->Set(TXString(file.string()));
    int16_t rows = 0;
    bool written = false;
    for (auto _ : state)
        written = WriteReport(report, identifier.Get(),
                              [&rows](IExcelFileSheet& sheet) { sheet.GetRowCount(rows); });

    const size_t expected = 4 + segments.size(); // name, title and two header rows, then the objects
    if (!written || size_t(rows) != expected)
        state.SkipWithError(("the workbook holds " + std::to_string(rows) + " rows for " +
                             std::to_string(segments.size()) + " segments, or was not saved")
                                .c_str());
    state.SetItemsProcessed(state.iterations() * int64_t(segments.size()));
}
BENCHMARK(ExportWorksheet)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The report exported into the workbook file, and the first object's shape changed into the text there.
// The internal index of that object.
int32_t ExportWithShape(MCObjectHandle report, IFileIdentifier* file, const TXString& shape) {
    // The worksheet's name and title rows, then the two header rows: the first object is on row 4.
    constexpr int16_t kHeaderRow = 2;
    constexpr int16_t kFirstObjectRow = 4;
    double key = 0;
    WriteReport(report, file, [&](IExcelFileSheet& sheet) {
        int16_t columns = 0;
        sheet.GetColumnCount(columns);
        for (int16_t column = 0; column < columns; ++column) {
            TXString formula;
            sheet.GetCellString(kHeaderRow, column, formula);
            if (formula == "='QV_DuctComponent'.'Shape'")
                sheet.SetCellString(kFirstObjectRow, column, shape);
        }
        sheet.GetCellNumber(kFirstObjectRow, 0, key);
    });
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
    const MCObjectHandle edited =
        VWFC::VWObjects::VWObject::InternalIndex2Handle(ExportWithShape(report, file.Get(), round));

    size_t rowsRead = 0;
    int changedCells = 0;
    TXString writtenShape;
    for (auto _ : state) {
        CUndoSupport undo(21, "Import");
        undo.SetState(false);
        TXString failure;
        std::optional<Import::WorkbookContent> content = Import::ReadWorkbook(*file.Get(), failure);
        if (!content || content->databases.size() != 1) {
            state.SkipWithError("the workbook holds no database");
            break;
        }
        Import::CompareDatabase(content->databases.front());
        Import::RefuseConflicts(content->databases);
        Import::Database& database = content->databases.front();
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
// Up to 30,000 rows: a sheet holds no more than 32,767.
BENCHMARK(ImportWorkbook)->Arg(3000)->Arg(30000)->Unit(benchmark::kMillisecond);

} // namespace
