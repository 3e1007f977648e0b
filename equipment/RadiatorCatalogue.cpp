/*
 * Finds radiator products in the catalogue folders and reads their tables. Scan walks the folders
 * and gives entries whose joined names SplitTypeBrandModel takes apart again; the parts lead
 * ReadSubModel to the file. ReadGrid turns its lines into a grid and collects faults without
 * dropping the cells concerned, so whoever uses a cell has to test it with IsUsableCell or
 * IsUsableSize first. ReadGridTold joins these steps and reports the faults to the user.
 */
#include "equipment/RadiatorCatalogue.h"

#include "definitions/TableLines.h"
#include "host/Filing.h"
#include "host/TXResStr.h"
#include "services/ReadFiles.h"

#include <algorithm>

namespace Zeruzid::RadiatorCatalogue {

namespace {

namespace TableFile = VWFC::Definitions::TableFile;

constexpr const char* kSubModelExtension = ".csv";

// Every folder access goes through this reader, so listing and reading start from the same place,
// the user's plug-in content folder.
ReadFiles FolderReader(const TXString& subFolder) {
    ReadFiles reader;
    reader.folderSpecifier = VazavaZerev::Filing::eFolderSpecifier_PluginContent;
    reader.userFolder = true;
    reader.subFolder = subFolder;
    return reader;
}

// The names of the folders inside the folder.
TXStringArray SubFolders(const TXString& folder) {
    ReadFiles reader = FolderReader(folder);
    reader.GetContent();
    return reader.folderNames;
}

// The record's cells; a separator at its end adds none.
std::vector<TXString> CellsOf(const VWFC::Definitions::TableLines::Record& record) {
    std::vector<TXString> cells(record.cells.begin(), record.cells.end());
    // Just one empty cell is taken off: "500;700;" gives two cells, while "500;700;;" gives three,
    // the last of them empty.
    if (!cells.empty() && cells.back().IsEmpty())
        cells.pop_back();
    return cells;
}

// A cell that is no number, or one outside its range, named as the table files name it.
void NoteNumber(std::vector<TableFile::Fault>& faults, std::size_t line, const char* name,
                const TXString& cell, double least, double greatest, bool aboveLeast) {
    // The cell is wrapped as a table line with a single field, so that the fault text comes from
    // the same checks as for the other table files.
    TableFile::Fields fields(TXStringArray{cell}, {0}, TXStringArray{TXString(name)});
    const double value = fields.Real(0);
    // The range is tested only once the text has been read as a number, so a cell yields at most
    // one fault.
    if (fields.Taken())
        fields.Within(0, value, least, greatest, aboveLeast);
    if (!fields.Taken())
        faults.push_back({line, fields.Reason(), std::nullopt, false});
}

void NoteSize(std::vector<TableFile::Fault>& faults, std::size_t line, const char* name,
              const TXString& cell) {
    // The lower limit itself is excluded, so a size of 0 is a fault, whereas a power of 0 is
    // accepted.
    NoteNumber(faults, line, name, cell, 0, kLargestSize, true);
}

// "3 cells, where the table takes 5".
TXString CellCount(std::size_t cells, std::size_t taken) {
    // The first number is filled in by FillResourceText, the second replaces the "^1" that is left
    // in the text.
    TXString text = FillResourceText(GlobalText("Table_CellCount"), TXString::ToStringInt(int64_t(cells)));
    text.Replace("^1", TXString::ToStringInt(int64_t(taken)));
    return text;
}

} // namespace

TXString RootFolder() {
    return TXString("Zeruzid") + "/Radiator - Products";
}

std::vector<Entry> Scan() {
    std::vector<Entry> entries;
    const TXString root = RootFolder();
    for (const TXString& type : SubFolders(root))
        for (const TXString& brand : SubFolders(root + "/" + type))
            for (const TXString& model : SubFolders(root + "/" + type + "/" + brand)) {
                // Files are listed at the third folder level only; a file lying directly in a type
                // or brand folder is not found.
                ReadFiles reader = FolderReader(root + "/" + type + "/" + brand + "/" + model);
                reader.GetContent();
                TXString subModel;
                for (const TXString& file : reader.fileNames)
                    if (SubModelOfFile(file, subModel))
                        entries.push_back({subModel, type + "-" + brand + "-" + model});
            }
    return entries;
}

bool SubModelOfFile(const TXString& fileName, TXString& subModel) {
    const size_t at = fileName.Find(kSubModelExtension);
    // A name that starts with the extension is refused, as nothing would be left to name the
    // sub-model.
    if (at == TXString::npos || at == 0)
        return false;
    subModel = fileName;
    subModel.Replace(kSubModelExtension, "");
    return true;
}

bool SplitTypeBrandModel(const TXString& typeBrandModel, TXString& type, TXString& brand, TXString& model) {
    const TXStringArray parts = typeBrandModel.Split(u'-');
    // A folder name that itself contains "-" gives more than three parts, so such a text is
    // refused and the outputs stay untouched: "A-B-C" splits, "A-B-C-D" does not.
    if (parts.GetSize() != 3)
        return false;
    type = parts.GetAt(0);
    brand = parts.GetAt(1);
    model = parts.GetAt(2);
    return true;
}

TXStringArray ReadSubModel(const TXString& type, const TXString& brand, const TXString& model,
                           const TXString& subModel) {
    ReadFiles reader = FolderReader(RootFolder() + "/" + type + "/" + brand + "/" + model);
    // Puts back the extension that SubModelOfFile removed, so callers pass the bare sub-model
    // name.
    reader.ReadFile(subModel + kSubModelExtension);
    return reader.lines;
}

std::vector<std::vector<TXString>> CellLines(const TXStringArray& lines) {
    std::vector<std::vector<TXString>> cellLines;
    for (const VWFC::Definitions::TableLines::Record& record :
         VWFC::Definitions::TableLines::Read(lines).records)
        if (std::vector<TXString> cells = CellsOf(record); !cells.empty())
            cellLines.push_back(std::move(cells));
    return cellLines;
}

std::vector<TXString> SplitCells(const TXString& line) {
    TXStringArray lines;
    lines.Append(line);
    // The line is read as a file of its own, so its separator is worked out from this line alone.
    std::vector<std::vector<TXString>> cellLines = CellLines(lines);
    return cellLines.empty() ? std::vector<TXString>() : std::move(cellLines.front());
}

std::optional<Grid> ReadGrid(const TXStringArray& lines, std::vector<TableFile::Fault>* faults) {
    std::vector<TableFile::Fault> found;
    const VWFC::Definitions::TableLines::Records records = VWFC::Definitions::TableLines::Read(lines);
    // The reader counts lines from 0 and the faults from 1, hence the added 1 here and for each
    // record below.
    if (records.undecodedLine)
        found.push_back({*records.undecodedLine + 1, GlobalText("Table_NotUTF8"), std::nullopt, false});
    std::optional<Grid> grid;
    for (const VWFC::Definitions::TableLines::Record& record : records.records) {
        std::vector<TXString> cells = CellsOf(record);
        if (cells.empty())
            continue;
        const std::size_t line = record.line + 1;
        // The first record with cells becomes the header and fixes the number of columns for all
        // later rows.
        if (!grid) {
            grid.emplace();
            grid->width = cells.front();
            grid->heights.assign(cells.begin() + 1, cells.end());
            NoteSize(found, line, "Width", grid->width);
            for (const TXString& height : grid->heights)
                NoteSize(found, line, "Height", height);
            continue;
        }
        // Counted before the row is cut, so the fault gives the number of cells in the file. With
        // a header of "600;300;400" a row takes 3 cells; a row of 5 is reported as such and then
        // cut to 3.
        if (cells.size() != grid->heights.size() + 1)
            found.push_back({line, CellCount(cells.size(), grid->heights.size() + 1), std::nullopt, false});
        // Only longer rows are adjusted. A shorter row stays short, so compare an index with the
        // size of powers, not of heights, before using it.
        if (cells.size() > grid->heights.size() + 1)
            cells.resize(grid->heights.size() + 1);
        NoteSize(found, line, "Length", cells.front());
        // An empty cell stands for a product that is not made and gives no fault, but it keeps its
        // place so that later powers stay under their heights.
        for (auto power = cells.begin() + 1; power != cells.end(); ++power)
            if (!power->IsEmpty())
                NoteNumber(found, line, "Power", *power, 0, kLargestPower, false);
        grid->rows.push_back({cells.front(), {cells.begin() + 1, cells.end()}});
    }
    // The fault for undecoded text was added first, whatever its line, so the list is put in line
    // order; the stable sort keeps faults of one line in the order they were found.
    std::ranges::stable_sort(found, {}, &TableFile::Fault::line);
    // Without a receiver the faults are dropped and the grid is the same.
    if (faults)
        *faults = std::move(found);
    return grid;
}

std::optional<Grid> ReadGridTold(const TXString& type, const TXString& brand, const TXString& model,
                                 const TXString& subModel) {
    const TXStringArray lines = ReadSubModel(type, brand, model, subModel);
    std::vector<TableFile::Fault> faults;
    std::optional<Grid> grid = ReadGrid(lines, &faults);
    const TXString file = subModel + kSubModelExtension;
    // The lines go along with the path because the alert is repeated only when the content has
    // changed.
    TableFile::TellOnce(RootFolder() + "/" + type + "/" + brand + "/" + model + "/" + file, file, lines,
                        faults);
    return grid;
}

double CellNumber(const TXString& cell) {
    // Text after the leading number is ignored, so "12x" gives 12 and a word gives 0; this alone
    // does not tell whether a cell is valid.
    return VWFC::Definitions::TableLines::NumberText(cell).atof();
}

bool IsUsableCell(const TXString& cell) {
    // The test of the whole text comes first, since CellNumber would accept "12x" as 12 and an
    // empty cell as 0.
    return VWFC::Definitions::TableLines::NumberText(cell).IsNumber() && CellNumber(cell) >= 0 &&
           CellNumber(cell) <= kLargestPower;
}

bool IsUsableSize(const TXString& cell) {
    // Unlike a power, a size must be above 0: "0" fails here but passes IsUsableCell, and "10000"
    // is the largest size accepted.
    return VWFC::Definitions::TableLines::NumberText(cell).IsNumber() && CellNumber(cell) > 0 &&
           CellNumber(cell) <= kLargestSize;
}

} // namespace Zeruzid::RadiatorCatalogue
