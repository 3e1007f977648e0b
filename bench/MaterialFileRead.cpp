// Reading a piping folder that holds one material file of N sizes, as the material service loads it: the
// host's lines read, each split into its cells, each size read and checked, and its nominal compared with
// the nominals before it (letter case ignored) through a hashed set. Every step is one pass over the rows,
// so the cost per size must stay flat as the file grows.

#include "LoadedHost.h"
#include "definitions/PipeData.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace {

constexpr const char* kFolder = "Zeruzid/Bench - Materials/";

// A file of N sizes as a spreadsheet saves it: nominals in quotes and a decimal comma in the wall.
void WriteMaterial(LoadedHost& host, int sizes) {
    const std::filesystem::path folder = std::filesystem::path(host.app.Filing().FolderPath(
                                             VazavaZerev::Filing::eFolderSpecifier_PluginContent, true)) /
                                         kFolder;
    std::filesystem::create_directories(folder);
    std::ofstream file(folder / "Steel.csv", std::ios::binary | std::ios::trunc);
    file << "Roughness;0,045\r\n"
            "Article;Nominal;Outer;Inner;Thickness;MaxLength;UseAsWidth;UseAsHeight;UseInLists;"
            "UseForSizing\r\n";
    for (int size = 0; size < sizes; ++size)
        file << "A" << size << ";\"DN" << size << "\";" << 20 + size
             << ";0;2,5;6000;TRUE;FALSE;TRUE;TRUE\r\n";
}

void MaterialFileRead(benchmark::State& state) {
    LoadedHost host;
    const int sizes = int(state.range(0));
    WriteMaterial(host, sizes);
    PipeData data(kFolder, MEP::kPiping);
    std::size_t read = 0;
    for (auto _ : state) {
        const std::vector<sMEPMaterial> materials = data.Import();
        read = materials.size() == 2 ? materials[1].sizes.size() : 0;
        benchmark::DoNotOptimize(read);
    }
    if (read != std::size_t(sizes) || !host.app.Alerts().empty())
        state.SkipWithError("the file's sizes were not all read");
    state.SetItemsProcessed(state.iterations() * sizes);
}
BENCHMARK(MaterialFileRead)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
