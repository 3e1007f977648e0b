// Radiator sub-model files of any bytes: the grid read has a row per line with cells after the header, no
// row longer than the header, and every cell reads as a number without fault. In the product chooser a user
// clicks every cell of the sub-model's grid: whenever OK is enabled, the chosen product's sizes are positive
// finite numbers and its power a finite number not below 0, and OK hands them back.

#include "FuzzHost.h"
#include "equipment/CMyDialog.h"
#include "equipment/RadiatorCatalogue.h"
#include "standin/dialogs/DialogUser.h"

#include <cmath>

namespace {

using namespace Zeruzid::RadiatorCatalogue;
constexpr auto kContent = VazavaZerev::Filing::eFolderSpecifier_PluginContent;
constexpr TControlID kTree = 27;
constexpr TControlID kGrid = 8;
// Enough cells to meet every kind of cell a short file holds, few enough to keep an input fast.
constexpr int32_t kMostClickedRows = 8;
constexpr int32_t kMostClickedColumns = 8;

bool ChosenSize(double value) {
    return std::isfinite(value) && value > 0;
}

// The user opens the fuzzed sub-model and clicks each cell; OK, when a click enables it, ends the dialog.
void ChooseEveryCell(Standin::Application& app) {
    Zeruzid::CMyDialog chooser;
    bool okEnabled = false;
    app.Dialogs().Respond([&](Standin::DialogUser& user) {
        for (const char* node : {"Panel", "Panel-B1", "Panel-B1-T22", "Panel-B1-T22-Fuzz"})
            user.ClickCell(kTree, user.RowNamed(kTree, node), 0);
        const int32_t rows = std::min(user.Browser(kGrid)->GetRowCount(), kMostClickedRows);
        const int32_t columns = std::min(user.Browser(kGrid)->GetColumnCount(), kMostClickedColumns);
        for (int32_t row = 0; row < rows && !okEnabled; ++row)
            for (int32_t column = 0; column < columns && !okEnabled; ++column) {
                user.ClickCell(kGrid, row, column);
                okEnabled = user.Control(kDefaultButtonID)->enabled;
            }
        if (okEnabled)
            user.OK();
        else
            user.Cancel();
    });
    const bool ok = chooser.RunDialogLayout("") == kDialogResult_OK;
    Fuzz::Check(ok == okEnabled, "OK ends the chooser exactly when it was enabled");
    if (!ok)
        return;
    const Zeruzid::HeatingDevice device = chooser.GetDevice();
    Fuzz::Check(ChosenSize(device.width) && ChosenSize(device.length) && ChosenSize(device.height),
                "a chosen product has positive finite sizes");
    Fuzz::Check(std::isfinite(device.modelThermalPower) && device.modelThermalPower >= 0,
                "a chosen product has a finite power not below 0");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // A host of its own: the chooser leaves the records of the dialogs it showed.
    Fuzz::Host host;
    host.Put(kContent, "Zeruzid/Radiator - Products/Panel/B1/T22/Fuzz.csv", Fuzz::Bytes(data, size));
    const TXStringArray lines = ReadSubModel("Panel", "B1", "T22", "Fuzz");
    const size_t withCells = CellLines(lines).size();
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
    ChooseEveryCell(host.App());
    return 0;
}
