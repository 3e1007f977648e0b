// Radiator sub-model files of any bytes: the grid read has a row per line with cells after the header, no
// row longer than the header, and every cell reads as a number without fault.

#include "FuzzHost.h"
#include "equipment/RadiatorCatalogue.h"

namespace {

using namespace Zeruzid::RadiatorCatalogue;
constexpr auto kContent = VazavaZerev::Filing::eFolderSpecifier_PluginContent;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::Run run;
    run.Host().Put(kContent, "Zeruzid/Radiator - Products/Panel/B1/T22/Fuzz.csv", Fuzz::Bytes(data, size));
    const TXStringArray lines = ReadSubModel("Panel", "B1", "T22", "Fuzz");
    size_t withCells = 0;
    for (const TXString& line : lines)
        withCells += SplitCells(line).empty() ? 0 : 1;
    const std::optional<Grid> grid = ReadGrid(lines);
    Fuzz::Check(grid.has_value() == (withCells > 0), "a grid exactly when a line holds a cell");
    if (!grid)
        return 0;
    Fuzz::Check(grid->rows.size() + 1 == withCells, "a row per line with cells after the header");
    for (const Grid::Row& row : grid->rows) {
        Fuzz::Check(row.powers.size() <= grid->heights.size(), "no row longer than the header");
        CellNumber(row.length);
        for (const TXString& power : row.powers)
            CellNumber(power);
    }
    return 0;
}
