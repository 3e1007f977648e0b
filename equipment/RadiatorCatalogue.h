#pragma once
// The radiator product catalogue: folders of types, brands and models under "Zeruzid/Radiator - Products"
// in the plug-in's content folder, each model folder holding one ";"-separated file per sub-model. A
// sub-model file's first line holds the sub-model's width and the column keys (heights); every further line
// a row key (a length) and the thermal powers for that length at each height.

#include "definitions/TableFile.h"
#include "host/TXString.h"
#include "host/TXStringArray.h"

#include <optional>
#include <vector>

namespace Zeruzid::RadiatorCatalogue {

// One sub-model found in the catalogue: its name and its folders joined as type + "-" + brand + "-" + model.
struct Entry {
    TXString subModel;
    TXString typeBrandModel;

    // The text of its row in the chooser's tree: type-brand-model + "-" + sub-model.
    TXString FullName() const { return typeBrandModel + "-" + subModel; }
};

// The catalogue folder below the plug-in's content folder.
TXString RootFolder();

// Every sub-model, type folders in the order the host lists them, then their brands, models and files. A
// folder that cannot be listed adds nothing.
std::vector<Entry> Scan();

// Whether a file is a sub-model: its name holds ".csv" (case as written) after its first character. The
// sub-model's name is the file name without every ".csv".
bool SubModelOfFile(const TXString& fileName, TXString& subModel);

// Type, brand and model from a type-brand-model text; false unless it splits at "-" into exactly three
// parts.
bool SplitTypeBrandModel(const TXString& typeBrandModel, TXString& type, TXString& brand, TXString& model);

// The lines of a sub-model's file; none when it cannot be read.
TXStringArray ReadSubModel(const TXString& type, const TXString& brand, const TXString& model,
                           const TXString& subModel);

// The cells of each record of the lines, as spreadsheet programs save them (TableLines: quotes, a decimal
// comma, the separator the first line shows): two separators in a row give an empty cell, a separator at
// the end of a record adds none, and a record without cells is left out.
std::vector<std::vector<TXString>> CellLines(const TXStringArray& lines);
// The cells of one line, as CellLines reads it.
std::vector<TXString> SplitCells(const TXString& line);

// A sub-model's table: its width, the heights of its columns, and per length the powers at those heights.
struct Grid {
    struct Row {
        TXString length;
        std::vector<TXString> powers; // at most one per height, in the heights' order
    };
    TXString width;
    std::vector<TXString> heights;
    std::vector<Row> rows;
};

// The table of a sub-model file's lines: the first line that holds cells is the header, every later one a
// row; lines without cells are skipped and cells past the header's heights left out. None when no line
// holds a cell. The faults, as the table files' reader names them (TableFile::Fault), go to `faults`: text
// that is not UTF-8, a width, height or length that is no size (a number above 0, at most
// kLargestSize), a power that is no number from 0 to kLargestPower (an empty power cell is a product not
// made), and a row of fewer or more cells than the header. The grid keeps such cells as they are; the
// chooser takes none of them.
std::optional<Grid> ReadGrid(const TXStringArray& lines,
                             std::vector<VWFC::Definitions::TableFile::Fault>* faults = nullptr);

// The largest size (mm) and power (W) of a radiator a catalogue holds: longer than any wall, more than any
// room needs.
inline constexpr double kLargestSize = 10000;
inline constexpr double kLargestPower = 1e6;

// Reads the sub-model's grid and tells its faults in one alert naming the file, once while the file holds
// the lines it held when told.
std::optional<Grid> ReadGridTold(const TXString& type, const TXString& brand, const TXString& model,
                                 const TXString& subModel);

// A cell's number as the C library reads it: the leading number after blanks, 0 when there is none.
double CellNumber(const TXString& cell);

// Whether a cell can describe a product's power: the whole cell is a number from 0 to kLargestPower. An
// empty cell, a text, "1e999", "1e308" or "-5" cannot.
bool IsUsableCell(const TXString& cell);
// Whether a cell can describe a product's width, length or height: a number above 0, as a radiator of no
// size is none, at most kLargestSize.
bool IsUsableSize(const TXString& cell);

} // namespace Zeruzid::RadiatorCatalogue
