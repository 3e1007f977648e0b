// The duct component report recalculated over a drawing of N duct segments (`ReportRecalculate`): the
// criterion lists every segment as a sub-row, and each sub-row works out its cells: the key column runs the
// internal-index script through the module's script library, and the number fields go through the
// object-update supports' unit translation. Each sub-row's work is its own object's, so the cost per row
// must stay flat (within 1.5x) as the drawing grows.

#include "DuctReport.h"
#include "DuctSegments.h"
#include "LoadedHost.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void ReportRecalculate(benchmark::State& state) {
    LoadedHost host;
    const std::vector<MCObjectHandle> segments = DrawSegments(host.app, int(state.range(0)));
    const MCObjectHandle report = DuctComponentReport(host.app);
    constexpr int16_t kDatabaseRow = cWorkSheetManager::kDatabaseRow;
    for (auto _ : state)
        host.app.SDK().RecalculateWorksheet(report);

    const int32_t rows = host.app.SDK().GetWorksheetSubrowCount(report, kDatabaseRow);
    WorksheetCellValue key;
    const bool keyShown = rows > 0 &&
                          host.app.SDK().GetWorksheetSubrowCellValue(report, {kDatabaseRow, 1}, rows, key) &&
                          key.kind == WorksheetCellValue::kNumber && key.number > 0;
    if (size_t(rows) != segments.size() || !keyShown)
        state.SkipWithError(("the report lists " + std::to_string(rows) +
                             " rows, or its last row shows no internal index, for " +
                             std::to_string(segments.size()) + " segments")
                                .c_str());
    state.SetItemsProcessed(state.iterations() * int64_t(segments.size()));
}
BENCHMARK(ReportRecalculate)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
