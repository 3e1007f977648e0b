#include "equipment/RadiatorCatalogue.h"

#include "definitions/TableLines.h"
#include "host/Filing.h"
#include "services/ReadFiles.h"

namespace Zeruzid::RadiatorCatalogue {

namespace {

constexpr const char* kSubModelExtension = ".csv";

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
    if (at == TXString::npos || at == 0)
        return false;
    subModel = fileName;
    subModel.Replace(kSubModelExtension, "");
    return true;
}

bool SplitTypeBrandModel(const TXString& typeBrandModel, TXString& type, TXString& brand, TXString& model) {
    const TXStringArray parts = typeBrandModel.Split(u'-');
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
    reader.ReadFile(subModel + kSubModelExtension);
    return reader.lines;
}

std::vector<std::vector<TXString>> CellLines(const TXStringArray& lines) {
    std::vector<std::vector<TXString>> cellLines;
    for (const VWFC::Definitions::TableLines::Record& record :
         VWFC::Definitions::TableLines::Read(lines).records) {
        std::vector<TXString> cells(record.cells.begin(), record.cells.end());
        if (!cells.empty() && cells.back().IsEmpty())
            cells.pop_back();
        if (!cells.empty())
            cellLines.push_back(std::move(cells));
    }
    return cellLines;
}

std::vector<TXString> SplitCells(const TXString& line) {
    TXStringArray lines;
    lines.Append(line);
    std::vector<std::vector<TXString>> cellLines = CellLines(lines);
    return cellLines.empty() ? std::vector<TXString>() : std::move(cellLines.front());
}

std::optional<Grid> ReadGrid(const TXStringArray& lines) {
    std::optional<Grid> grid;
    for (std::vector<TXString>& cells : CellLines(lines)) {
        if (!grid) {
            grid.emplace();
            grid->width = cells.front();
            grid->heights.assign(cells.begin() + 1, cells.end());
            continue;
        }
        if (cells.size() > grid->heights.size() + 1)
            cells.resize(grid->heights.size() + 1);
        grid->rows.push_back({cells.front(), {cells.begin() + 1, cells.end()}});
    }
    return grid;
}

double CellNumber(const TXString& cell) {
    return VWFC::Definitions::TableLines::NumberText(cell).atof();
}

bool IsUsableCell(const TXString& cell) {
    return VWFC::Definitions::TableLines::NumberText(cell).IsNumber() && CellNumber(cell) >= 0;
}

bool IsUsableSize(const TXString& cell) {
    return IsUsableCell(cell) && CellNumber(cell) > 0;
}

} // namespace Zeruzid::RadiatorCatalogue
