#include "equipment/RadiatorCatalogue.h"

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

std::vector<TXString> SplitCells(const TXString& line) {
    std::vector<TXString> cells;
    if (line.IsEmpty())
        return cells;
    for (const TXString& cell : line.Split(u';'))
        cells.push_back(cell);
    if (line.EndsWith(";"))
        cells.pop_back();
    return cells;
}

std::optional<Grid> ReadGrid(const TXStringArray& lines) {
    std::optional<Grid> grid;
    for (const TXString& line : lines) {
        std::vector<TXString> cells = SplitCells(line);
        if (cells.empty())
            continue;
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
    return cell.atof();
}

bool IsUsableCell(const TXString& cell) {
    return cell.IsNumber() && cell.atof() >= 0;
}

bool IsUsableSize(const TXString& cell) {
    return IsUsableCell(cell) && cell.atof() > 0;
}

} // namespace Zeruzid::RadiatorCatalogue
