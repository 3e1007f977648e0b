#pragma once
// The radiator product catalogue: folders of types, brands and models under "Zeruzid/Radiator - Products"
// in the plug-in's content folder, each model folder holding one ";"-separated file per sub-model. A
// sub-model file's first line holds the sub-model's width and the column keys (heights); every further line
// a row key (a length) and the thermal powers for that length at each height.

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
// holds a cell.
std::optional<Grid> ReadGrid(const TXStringArray& lines);

// A cell's number as the C library reads it: the leading number after blanks, 0 when there is none.
double CellNumber(const TXString& cell);

// Whether a cell can describe a product's power: the whole cell is a finite number, not below 0. An empty
// cell, a text, "1e999" or "-5" cannot.
bool IsUsableCell(const TXString& cell);
// Whether a cell can describe a product's width, length or height: a usable cell above 0, as a radiator of
// no size is none.
bool IsUsableSize(const TXString& cell);

} // namespace Zeruzid::RadiatorCatalogue
