/*
 * Keeps a spreadsheet in memory and gives access to it by sheet and cell. OpenWorkbook or
 * CreateWorkbook must succeed first; edits then change only the memory until SaveWorkbook writes
 * the file. Sheet objects share the workbook and its sheet data with the file object, so changes
 * through one are seen by the others. Sheet calls first check that their sheet is still in its
 * workbook, and the cell calls then check row and column, both counted from 0.
 */
#include "standin/files/ExcelFile.h"

#include "standin/document/ColorTable.h"
#include "standin/files/HostPaths.h"
#include "standin/files/WholeFile.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Standin {

using namespace VazavaZerev::Filing;

namespace {

// Counts are returned as int16_t, so they are capped here. It is held as int32_t to match the
// wider sums it is compared with.
constexpr int32_t kLastPlace = std::numeric_limits<int16_t>::max();

// The number the whole text reads as, blanks around it aside; 0 when it reads as none or not a finite one.
double NumberOfText(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return 0;
    const size_t last = text.find_last_not_of(" \t");
    const char* begin = text.data() + first;
    // One past the last character that isn't blank. For " 12 " the range covers positions 1 and 2.
    const char* end = text.data() + last + 1;
    double number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // Reading must use up the whole range, so "12 mm" gives 0, not 12. from_chars takes no leading
    // plus sign, so "+5" gives 0 too. It does accept "inf" and "nan", which the last test turns
    // into 0.
    return error == std::errc() && stop == end && std::isfinite(number) ? number : 0;
}

// The shortest text that reads back as the same number.
std::string TextOfNumber(double number) {
    char text[32];
    // The shortest form of a double takes at most 24 characters, so the buffer can't run out. No
    // closing zero is written, so the end comes from `ptr`. 0.1 gives "0.1" and 3.0 gives "3".
    const auto result = std::to_chars(text, text + sizeof text, number);
    return std::string(text, result.ptr);
}

} // namespace

// --- sheets

bool ExcelFileSheet::InWorkbook() const {
    // Compares the shared pointers, not the names. A sheet object whose sheet was deleted doesn't
    // come back to life when a new sheet takes the same name.
    return std::find(fWorkbook->sheets.begin(), fWorkbook->sheets.end(), fSheet) != fWorkbook->sheets.end();
}

// A lost sheet is reported before a bad place. There is no upper test, as int16_t already bounds
// both values.
VCOMError ExcelFileSheet::Refusal(int16_t row, int16_t column) const {
    if (!InWorkbook())
        return kVCOMError_NotInitialized;
    return row < 0 || column < 0 ? kVCOMError_InvalidArg : kVCOMError_NoError;
}

// Uses find and not the index operator, which would add an empty cell on every read and so raise
// the row and column counts.
const WorkbookCell* ExcelFileSheet::Find(int16_t row, int16_t column) const {
    const auto found = fSheet->cells.find({row, column});
    return found == fSheet->cells.end() ? nullptr : &found->second;
}

VCOMError ExcelFileSheet::GetSheetName(TXString& name) {
    if (!InWorkbook())
        return kVCOMError_NotInitialized;
    name = TXString(fSheet->name);
    return kVCOMError_NoError;
}

VCOMError ExcelFileSheet::GetRowCount(int16_t& rows) {
    if (!InWorkbook())
        return kVCOMError_NotInitialized;
    // Cells are ordered by row first, so the last one has the highest row. If it is in row 4, the
    // count is 5. A cell that holds only a fill counts as well.
    const int32_t used = fSheet->cells.empty() ? 0 : fSheet->cells.rbegin()->first.first + 1;
    rows = int16_t(std::min(used, kLastPlace));
    return kVCOMError_NoError;
}

VCOMError ExcelFileSheet::GetColumnCount(int16_t& columns) {
    if (!InWorkbook())
        return kVCOMError_NotInitialized;
    // The order by row says nothing about the widest column, so all cells are looked at. With
    // cells at (0, 5) and (3, 1) the last has column 1, yet the count is 6.
    int32_t used = 0;
    for (const auto& [place, cell] : fSheet->cells)
        used = std::max(used, place.second + 1);
    columns = int16_t(std::min(used, kLastPlace));
    return kVCOMError_NoError;
}

VCOMError ExcelFileSheet::GetCellNumber(int16_t row, int16_t column, double& value) {
    if (const VCOMError refusal = Refusal(row, column); refusal != kVCOMError_NoError)
        return refusal;
    // Set only after the refusal test, so a refused call leaves the caller's value alone. Empty
    // cells and untaken values stay at 0.
    value = 0;
    if (const WorkbookCell* cell = Find(row, column)) {
        if (const auto* number = std::get_if<double>(&cell->value))
            value = *number;
        else if (const auto* text = std::get_if<std::string>(&cell->value))
            value = NumberOfText(*text);
        else if (const auto* flag = std::get_if<bool>(&cell->value))
            value = *flag ? 1 : 0;
    }
    return kVCOMError_NoError;
}

VCOMError ExcelFileSheet::GetCellString(int16_t row, int16_t column, TXString& text) {
    if (const VCOMError refusal = Refusal(row, column); refusal != kVCOMError_NoError)
        return refusal;
    // A missing cell gives empty text and no error. Unlike GetCellNumber, this also passes on the
    // text of an untaken value.
    text.Clear();
    if (const WorkbookCell* cell = Find(row, column)) {
        if (const auto* number = std::get_if<double>(&cell->value))
            text = TXString(TextOfNumber(*number));
        else if (const auto* written = std::get_if<std::string>(&cell->value))
            text = TXString(*written);
        else if (const auto* flag = std::get_if<bool>(&cell->value))
            text = *flag ? "TRUE" : "FALSE";
        else if (const auto* untaken = std::get_if<UntakenValue>(&cell->value))
            text = TXString(untaken->text);
    }
    return kVCOMError_NoError;
}

VCOMError ExcelFileSheet::GetCellKind(int16_t row, int16_t column, ExcelCellKind& kind) {
    if (const VCOMError refusal = Refusal(row, column); refusal != kVCOMError_NoError)
        return refusal;
    kind = kExcelCell_Empty;
    const WorkbookCell* cell = Find(row, column);
    if (!cell)
        return kVCOMError_NoError;
    // The untaken kinds come in the host's order, from kExcelCell_Error on.
    if (const auto* untaken = std::get_if<UntakenValue>(&cell->value)) {
        kind = ExcelCellKind(kExcelCell_Error + int(untaken->kind));
        return kVCOMError_NoError;
    }
    // Indexed by the position of the held type in the cell's variant: nothing, number, text, flag.
    // The table must follow that order if the variant changes. It has no entry for untaken values,
    // which is why they return above.
    constexpr ExcelCellKind kByIndex[] = {kExcelCell_Empty, kExcelCell_Number, kExcelCell_Text,
                                          kExcelCell_Boolean};
    kind = kByIndex[cell->value.index()];
    return kVCOMError_NoError;
}

VCOMError ExcelFileSheet::SetCellNumber(int16_t row, int16_t column, double value) {
    if (const VCOMError refusal = Refusal(row, column); refusal != kVCOMError_NoError)
        return refusal;
    // Tested before the cell is touched, so a refused NaN or infinity creates no cell.
    if (!std::isfinite(value))
        return kVCOMError_InvalidArg;
    // Creates the cell when it is missing. Only the value is replaced, so a fill already there
    // stays.
    fSheet->cells[{row, column}].value = value;
    return kVCOMError_NoError;
}

VCOMError ExcelFileSheet::SetCellString(int16_t row, int16_t column, const TXString& text) {
    if (const VCOMError refusal = Refusal(row, column); refusal != kVCOMError_NoError)
        return refusal;
    if (text.GetLength() > kLongestCellText)
        return kVCOMError_InvalidArg;
    WorkbookCell& cell = fSheet->cells[{row, column}];
    if (text.IsEmpty())
        cell.value = std::monostate();
    else
        cell.value = text.GetStdString();
    // Empty text clears the value, but a cell with a fill is kept. One left with nothing is
    // removed, so that it no longer counts as a used row or column.
    if (cell.Empty())
        fSheet->cells.erase({row, column});
    return kVCOMError_NoError;
}

VCOMError ExcelFileSheet::SetCellFill(int16_t row, int16_t column, uint16_t kind, uint16_t foreColor,
                                      uint16_t backColor, uint16_t pattern, bool keepExisting) {
    if (const VCOMError refusal = Refusal(row, column); refusal != kVCOMError_NoError)
        return refusal;
    if (kind != kExcelFillKind_Pattern ||
        (pattern != kExcelFillPattern_None && pattern != kExcelFillPattern_Solid))
        return kVCOMError_InvalidArg;
    // Colors matter only for a solid fill. With no pattern they are neither checked nor kept, but
    // stored as 0.
    if (pattern == kExcelFillPattern_Solid && (!ColorOfIndex(foreColor) || !ColorOfIndex(backColor)))
        return kVCOMError_InvalidArg;
    const WorkbookCell* existing = Find(row, column);
    // Leaving an existing fill alone counts as success. The arguments were checked before, so bad
    // ones are refused even when nothing would change. A cell without a fill is still filled.
    if (keepExisting && existing && existing->fillPattern != kExcelFillPattern_None)
        return kVCOMError_NoError;
    WorkbookCell& cell = fSheet->cells[{row, column}];
    cell.fillPattern = pattern;
    cell.fillForeColor = pattern == kExcelFillPattern_Solid ? foreColor : 0;
    cell.fillBackColor = pattern == kExcelFillPattern_Solid ? backColor : 0;
    // Taking the fill off a cell that has no value leaves nothing to keep.
    if (cell.Empty())
        fSheet->cells.erase({row, column});
    return kVCOMError_NoError;
}

// --- the spreadsheet file

VCOMError ExcelFile::OpenWorkbook(IFileIdentifier* file) {
    // The former workbook is let go before anything can fail, so after a failed open the file
    // object holds none. Sheet objects handed out earlier still keep the former one and go on
    // working with it.
    fWorkbook.reset();
    const std::optional<std::filesystem::path> path = PathOf(file);
    if (!path)
        return kVCOMError_InvalidArg;
    // Read into a separate workbook that becomes current only on success, so a half-read one is
    // never seen.
    auto read = std::make_shared<Workbook>();
    fLastFailure = ReadWorkbook(*path, *read);
    if (!fLastFailure.empty())
        return kVCOMError_Failed;
    fWorkbook = std::move(read);
    return kVCOMError_NoError;
}

VCOMError ExcelFile::CreateWorkbook(IFileIdentifier* file) {
    // The path is only checked; nothing is written to disk here. Unlike in OpenWorkbook, a refused
    // file leaves the current workbook in place.
    if (!PathOf(file))
        return kVCOMError_InvalidArg;
    fWorkbook = std::make_shared<Workbook>();
    fLastFailure.clear();
    return kVCOMError_NoError;
}

VCOMError ExcelFile::SaveWorkbook(IFileIdentifier* file) {
    if (!fWorkbook)
        return kVCOMError_NotInitialized;
    const std::optional<std::filesystem::path> path = PathOf(file);
    if (!path)
        return kVCOMError_InvalidArg;
    // The content is written to the temporary path that SaveWholeFileWith supplies. Both report
    // failure as text, and an empty text means success.
    fLastFailure = SaveWholeFileWith(*path, [this](const std::filesystem::path& temporary) {
        return WriteWorkbook(*fWorkbook, temporary);
    });
    if (!fLastFailure.empty())
        return kVCOMError_Failed;
    // Reached only after a successful save, so failed ones are not recorded.
    fService.RecordWrite(path->string());
    return kVCOMError_NoError;
}

VCOMError ExcelFile::GetSheetCount(int16_t& count) {
    if (!fWorkbook)
        return kVCOMError_NotInitialized;
    count = int16_t(std::min<size_t>(fWorkbook->sheets.size(), kLastPlace));
    return kVCOMError_NoError;
}

// Follows fWorkbook without a test, so callers check it first. Case is ignored: "Data" finds
// "DATA". The result is the end of the list when no name fits, and is valid only until the list
// changes.
std::vector<std::shared_ptr<WorkbookSheet>>::iterator ExcelFile::Named(const TXString& name) {
    return std::find_if(fWorkbook->sheets.begin(), fWorkbook->sheets.end(),
                        [&name](const auto& sheet) { return name.EqualNoCase(TXString(sheet->name)); });
}

// Each call makes a new object, even for a sheet handed out before. A null `out` is accepted,
// since AddSheet's caller may not want the sheet.
VCOMError ExcelFile::HandOut(const std::shared_ptr<WorkbookSheet>& sheet, IExcelFileSheet** out) {
    if (out)
        *out = new ExcelFileSheet(fService, fWorkbook, sheet);
    return kVCOMError_NoError;
}

VCOMError ExcelFile::GetSheet(int16_t index, IExcelFileSheet** sheet) {
    if (!sheet)
        return kVCOMError_InvalidArg;
    *sheet = nullptr;
    if (!fWorkbook)
        return kVCOMError_NotInitialized;
    if (index < 0 || size_t(index) >= fWorkbook->sheets.size())
        return kVCOMError_Failed;
    return HandOut(fWorkbook->sheets[size_t(index)], sheet);
}

VCOMError ExcelFile::GetSheetByName(const TXString& name, IExcelFileSheet** sheet) {
    if (!sheet)
        return kVCOMError_InvalidArg;
    *sheet = nullptr;
    if (!fWorkbook)
        return kVCOMError_NotInitialized;
    const auto found = Named(name);
    return found == fWorkbook->sheets.end() ? kVCOMError_Failed : HandOut(*found, sheet);
}

VCOMError ExcelFile::AddSheet(const TXString& name, IExcelFileSheet** sheet) {
    // Cleared before the tests so that every refusal leaves a null pointer behind. The two getters
    // do the same but insist on having a place for the result.
    if (sheet)
        *sheet = nullptr;
    if (!fWorkbook)
        return kVCOMError_NotInitialized;
    if (!IsValidSheetName(name.GetU16()))
        return kVCOMError_InvalidArg;
    // Names must differ by more than case, or Named could only ever reach the first of them.
    if (Named(name) != fWorkbook->sheets.end())
        return kVCOMError_Failed;
    auto added = std::make_shared<WorkbookSheet>();
    added->name = name.GetStdString();
    fWorkbook->sheets.push_back(added);
    return HandOut(added, sheet);
}

// Holds the reason of the last read or write, empty after a success. Calls refused for their
// arguments don't change it, so an older reason may still be here.
VCOMError ExcelFile::GetLastFailure(TXString& reason) {
    reason = TXString(fLastFailure);
    return kVCOMError_NoError;
}

VCOMError ExcelFile::DeleteSheet(const TXString& name) {
    if (!fWorkbook)
        return kVCOMError_NotInitialized;
    const auto found = Named(name);
    if (found == fWorkbook->sheets.end())
        return kVCOMError_Failed;
    // Sheet objects for the deleted sheet keep its data alive, but InWorkbook no longer finds it,
    // so their calls return kVCOMError_NotInitialized.
    fWorkbook->sheets.erase(found);
    return kVCOMError_NoError;
}

} // namespace Standin
