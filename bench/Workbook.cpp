// The duct component report over a drawing of N duct segments written into a workbook and saved
// (`ExportWorksheet`): the worksheet's name row, its title row, the database's two header rows and one
// styled row per segment, then the whole workbook saved as one file. Each object row costs the same
// whatever the drawing holds, so the cost per row must stay flat (within 1.5x) as the drawing grows.

#include "DuctReport.h"
#include "DuctSegments.h"
#include "LoadedHost.h"
#include "annotation/WorkbookLayout.h"
#include "host/VCOMImpl.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace VazavaZerev::Filing;

void ExportWorksheet(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> segments = DrawSegments(host.app, int(state.range(0)));
    const MCObjectHandle report = DuctComponentReport(host.app);
    host.app.SDK().RecalculateWorksheet(report);
    const std::filesystem::path file = std::filesystem::path(host.app.Filing().Root()) / "report.xlsx";
    VCOMPtr<IFileIdentifier> identifier(IID_FileIdentifier);
    identifier->Set(TXString(file.string()));
    Zeruzid::cWorksheetManager manager;
    int16_t rows = 0;
    bool written = false;
    for (auto _ : state) {
        VCOMPtr<IExcelFile> workbook(IID_ExcelFile);
        IExcelFileSheet* added = nullptr;
        workbook->CreateWorkbook(identifier.Get());
        workbook->AddSheet("Ducts", &added);
        const VCOMPtr<IExcelFileSheet> sheet(added);
        written = manager.ExportWorksheet(report, "Ducts", sheet.Get(), true, true) &&
                  workbook->SaveWorkbook(identifier.Get()) == kVCOMError_NoError;
        sheet->GetRowCount(rows);
    }

    const size_t expected = 4 + segments.size(); // name, title and two header rows, then the objects
    if (!written || size_t(rows) != expected)
        state.SkipWithError(("the workbook holds " + std::to_string(rows) + " rows for " +
                             std::to_string(segments.size()) + " segments, or was not saved")
                                .c_str());
    state.SetItemsProcessed(state.iterations() * int64_t(segments.size()));
}
BENCHMARK(ExportWorksheet)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
