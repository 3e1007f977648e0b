// Saving a drawing as vzhost saves it after a run (VzHost::SaveDrawing: drawing.json, names.json, plan.svg
// and model.svg) for N components laid out side by side as WriteModelSvg's, 6 m long and 1 m apart,
// regenerated with their bodies: rectangular 400 × 200 ducts, round ducts 250 across, DN50 pipes. The model
// picture shows each body's faces turned to the viewer, so a round body costs more than a rectangular one by
// what its round sides add, and the cost per component must stay flat from 50 to 500. Each reports the size
// of model.svg and of drawing.json per component.

#include "DuctSegments.h"
#include "LoadedHost.h"
#include "PipeNetwork.h"
#include "apps/vzhost/SavedDrawing.h"
#include "definitions/PipingSettings.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

using DrawComponents = std::function<void(Standin::Application& app, int count)>;

void TimeSave(benchmark::State& state, const char* name, const DrawComponents& draw) {
    LoadedHost host;
    const int count = int(state.range(0));
    draw(host.app, count);
    std::ostringstream console;
    VzHost::ScenarioPlayer player(host.app, console);
    const fs::path folder =
        fs::temp_directory_path() / ("zeruzid-bench-" + std::string(name) + "-" + std::to_string(getpid()));
    fs::create_directories(folder);
    nlohmann::json report;
    for (auto _ : state) {
        report = nlohmann::json::object();
        VzHost::SaveDrawing(host.app, player, report, folder, console);
    }
    if (!report.contains("model") || !report.contains("plan"))
        state.SkipWithError("the pictures were not saved");
    state.counters["model_bytes"] = double(fs::file_size(folder / "model.svg")) / count;
    state.counters["drawing_bytes"] = double(fs::file_size(folder / "drawing.json")) / count;
    fs::remove_all(folder);
    state.SetItemsProcessed(state.iterations() * count);
}

void RegeneratedDucts(Standin::Application& app, int count, bool round) {
    for (const MCObjectHandle segment : DrawSegments(app, count, SideBySide, round))
        app.SDK().ResetObject(segment);
}

void SaveDucts(benchmark::State& state) {
    TimeSave(state, "ducts",
             [](Standin::Application& app, int count) { RegeneratedDucts(app, count, false); });
}
BENCHMARK(SaveDucts)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void SaveRoundDucts(benchmark::State& state) {
    TimeSave(state, "round",
             [](Standin::Application& app, int count) { RegeneratedDucts(app, count, true); });
}
BENCHMARK(SaveRoundDucts)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void SavePipes(benchmark::State& state) {
    TimeSave(state, "pipes", [](Standin::Application& app, int count) {
        VWFC::Definitions::PipingSettings().Verify(VWFC::Definitions::eInstallationProfile_Metric);
        for (int k = 0; k < count; ++k) {
            const auto [from, to] = SideBySide(k);
            DN50Pipe(app, from, to);
        }
    });
}
BENCHMARK(SavePipes)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

} // namespace
