/*
 * Turns a delimited text file into rows a table can take, and rows back into the file without
 * losing lines it could not read. Load reads the lines, splits them into records and works out
 * header, column order and decimal sign; Contents then judges a record by its cell count and hands
 * its cells to Fields, which converts them and keeps the first reason against the row. Write
 * starts with a fresh Load, so what it keeps comes from the file as it stands at that moment, and
 * a refused file is left alone. The alerts share one piece of state, the lines remembered per path
 * in TellOnce.
 */
#include "definitions/TableFile.h"

#include "definitions/ContentFolder.h"
#include "definitions/TableText.h"
#include "frame/ParameterLimits.h"
#include "host/Filing.h"
#include "host/HostIdentifiers.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VCOMImpl.h"
#include "services/Explorer.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace VWFC::Definitions::TableFile {

namespace {

// The layout's header is split at ";" whatever separator the file itself uses; Write joins the
// names again with the file's own.
TXStringArray HeaderNames(const Layout& layout) {
    return TXString(layout.header).Split(u';');
}

// Whether the cell holds a number written with a decimal comma.
bool HasDecimalComma(const TXString& cell) {
    return cell.Find(u',') != TXString::npos && TableLines::NumberText(cell).IsNumber();
}

// Puts the cells together as they are, without quoting; a caller whose cells may hold the
// separator runs them through TableLines::Cell first.
TXString Join(const TXStringArray& cells, char16_t separator) {
    TXString line;
    for (std::size_t index = 0; index < cells.GetSize(); ++index) {
        if (index > 0)
            line += separator;
        line += cells[index];
    }
    return line;
}

void AppendAll(TXStringArray& lines, const TXStringArray& more) {
    for (const TXString& line : more)
        lines.Append(line);
}

// The record's lines as the file holds them.
TXStringArray LinesOf(const Contents& contents, const TableLines::Record& record) {
    TXStringArray lines;
    // A record spans several lines when a quoted cell holds a line end. The second test keeps the
    // walk inside the file whatever count the record gives.
    for (std::size_t line = record.line;
         line < record.line + record.lineCount && line < contents.lines.GetSize(); ++line)
        lines.Append(contents.lines[line]);
    return lines;
}

// The whole number of 32 bits the text holds; none for any other text.
std::optional<int32_t> WholeNumber(const TXString& text) {
    const TXString number = TableLines::NumberText(text);
    if (!number.IsInteger())
        return std::nullopt;
    // Read with 64 bits first so that the range can be tested: 3000000000 is an integer but
    // exceeds 2147483647, so it gives none instead of a wrapped value.
    const int64_t value = number.atoi64();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return int32_t(value);
}

// Whether the host has a file or a folder under the file's name, read or not.
bool Exists(const char* folder, const char* fileName) {
    // Nothing is put between the two parts, so the folder text has to end with its own separator.
    const TXString path = TXString(folder) + fileName;
    bool exists = false;
    if (VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file(IID_FileIdentifier);
        file &&
        file->Set(ContentFolder::kSpecifier, ContentFolder::kUserFolder, path) == kVCOMError_NoError &&
        file->Exists(exists) == kVCOMError_NoError && exists)
        return true;
    // A failure in any step above ends up here as well, so a name that is not an existing file is
    // still tried as a folder.
    VCOMPtr<VazavaZerev::Filing::IFolderIdentifier> asFolder(IID_FolderIdentifier);
    return asFolder &&
           asFolder->Set(ContentFolder::kSpecifier, ContentFolder::kUserFolder, path) == kVCOMError_NoError &&
           asFolder->Exists(exists) == kVCOMError_NoError && exists;
}

// The lines of the file, read whole, and its records.
struct Lines {
    bool found = false;
    bool unreadable = false;
    TXStringArray lines;
    TableLines::Records records;
};

Lines LoadLines(const char* folder, const char* fileName) {
    Lines read;
    read.found = Explorer::GetFileContent(ContentFolder::kSpecifier, ContentFolder::kUserFolder, folder,
                                          fileName, read.lines);
    // A missing file is neither found nor unreadable. That difference lets Write create a new file
    // but refuse a name that something else occupies.
    read.unreadable = !read.found && Exists(folder, fileName);
    read.records = TableLines::Read(read.lines);
    return read;
}

std::optional<Fault> RefusalOf(const Lines& read) {
    if (read.unreadable)
        return Fault{0, GlobalText("Table_NotAFile"), std::nullopt, true};
    if (read.records.undecodedLine)
        return Fault{*read.records.undecodedLine + 1, GlobalText("Table_NotUTF8"), std::nullopt, true};
    // A quote the first line opens and never closes makes every line below one cell of it.
    if (!read.records.records.empty() && read.records.records.front().line == 0 &&
        !read.records.records.front().closed)
        return Fault{1, GlobalText("Table_HeaderQuoteOpen"), std::nullopt, true};
    return std::nullopt;
}

// The lines a record's text makes: a quoted line end inside a cell begins a line of its own, as a
// spreadsheet saves it.
TXStringArray SplitAtLineEnds(const TXString& text) {
    TXString joined = text;
    // The pair has to go first: with the single "\r" replaced before it, "a\r\nb" would become
    // "a\n\nb" and gain an empty line.
    joined.Replace("\r\n", "\n");
    joined.Replace("\r", "\n");
    return joined.Split(u'\n');
}

// The text of the key with "^0" and "^1" filled in.
TXString Filled(const char* key, const TXString& first, const TXString& second) {
    TXString text = FillResourceText(GlobalText(key), first);
    text.Replace("^1", second);
    return text;
}

} // namespace

// Maps column n to cell n. With no names given, reasons call a column by its number.
Fields::Fields(const TXStringArray& cells) : fCells(cells) {
    for (std::size_t column = 0; column < cells.GetSize(); ++column)
        fColumns.push_back(column);
}

Fields::Fields(const TXStringArray& cells, const std::vector<std::size_t>& columns,
               const TXStringArray& names, bool decimalComma)
    : fCells(cells), fColumns(columns), fNames(names), fDecimalComma(decimalComma) {}

// Unnamed columns are counted from 1 for the user: column 2 is called "3".
TXString Fields::Name(std::size_t column) const {
    return column < fNames.GetSize() ? fNames[column] : TXString::ToStringInt(int64_t(column + 1));
}

TXString Fields::Text(std::size_t column) const {
    // A column the table does not have gives an empty text, but the cell number it maps to is not
    // tested against the record. Contents::Fits has to have accepted the record first; Read and
    // Write both ask it before they build Fields.
    return column < fColumns.size() ? fCells[fColumns[column]] : TXString();
}

// Finds at most one reason, the more specific ones first: in a whole-number column "3000000000" is
// told as too large, not as no number. The text is returned even when the row is refused, so
// Integer and Real still give some value, which counts only while Taken() holds.
TXString Fields::NumberText(std::size_t column, bool whole) {
    const TXString text = Text(column);
    const TXString number = TableLines::NumberText(text);
    const char* reason = nullptr;
    // "1.500" in a file of decimal commas is a thousands separator or a slip, not one and a half.
    if (fDecimalComma && text.Find(u'.') != TXString::npos)
        reason = "Table_PointInDecimalComma";
    else if (whole && number.IsInteger() && !WholeNumber(text))
        reason = "Table_BeyondWholeNumbers";
    else if (whole ? !number.IsInteger() : !number.IsNumber())
        reason = whole ? "Table_NotAWholeNumber" : "Table_NotANumber";
    if (reason) {
        // Kept apart from the reason because Refuse is also called for limits and empty names;
        // this flag falls only for a cell that is not a usable number.
        fAllNumbers = false;
        Refuse(Filled(reason, Name(column), TableText::Quoted(text)));
    }
    return number;
}

int32_t Fields::Integer(std::size_t column) {
    return NumberText(column, true).atoi();
}

double Fields::Real(std::size_t column) {
    return NumberText(column, false).atof();
}

void Fields::Within(std::size_t column, double value, double least, double greatest, bool aboveLeast) {
    // Written as the condition for acceptance, so a NaN, for which each comparison is false, falls
    // through and is refused. With least 0 and aboveLeast set, 0 is refused and 0.1 passes.
    if ((aboveLeast ? value > least : value >= least) && value <= greatest)
        return;
    const TXString range =
        aboveLeast ? FillResourceText(GlobalText("Limits_Above"), TableText::Number(least)) + ", " +
                         FillResourceText(GlobalText("Limits_AtMost"), TableText::Number(greatest))
                   : PluginSupport::LimitsText(least, greatest);
    Refuse(Found(column, range));
}

// Sets the note and leaves the reason alone, so Taken() stays true and the row is kept. The first
// note wins; Read lists it among the faults although the row is in its result.
void Fields::NoteOutside(std::size_t column, double value, double least, double greatest) {
    if (value >= least && value <= greatest)
        return;
    if (fNote.IsEmpty())
        fNote = Found(column, PluginSupport::LimitsText(least, greatest)) + ": " +
                GlobalText("Table_ValueUnused");
}

// Quotes the cell in the form it was read as a number, not the value passed to the check, so the
// user sees what the file holds.
TXString Fields::Found(std::size_t column, const TXString& range) const {
    return Name(column) + " " +
           FillResourceText(GlobalText("Limits_Found"),
                            TableText::Quoted(TableLines::NumberText(Text(column)))) +
           ", " + range;
}

void Fields::Refuse(const TXString& reason) {
    // Later checks often fail merely because an earlier one did, so the first reason stays.
    // Taken() tests this text for being empty, so an empty reason would refuse nothing.
    if (fReason.IsEmpty())
        fReason = reason;
}

// Refuses -1 alone; other negative numbers pass. The index is returned even when refused, so the
// caller has to look at Taken().
int32_t ReadIndex(Fields& fields) {
    const int32_t index = fields.Integer(0);
    if (index == -1)
        fields.Refuse(GlobalText("Table_IndexNone"));
    return index;
}

TXString ReadName(Fields& fields, std::size_t column) {
    const TXString name = fields.Text(column);
    if (name.IsEmpty())
        fields.Refuse(GlobalText("Table_NameEmpty"));
    return name;
}

// The field and its number flag are appended together here, in Real and in Text. Write looks up
// the flag by the field's position, so the two lists must stay the same length.
Record& Record::Integer(int32_t value) {
    fFields.Append(TXString::ToStringInt(value));
    fNumbers.push_back(true);
    return *this;
}

Record& Record::Real(double value) {
    // Once false it stays false: one infinite or NaN value marks the whole record, and Write then
    // refuses the save before it loads the file.
    fFits = fFits && std::isfinite(value);
    fFields.Append(TableText::Number(value));
    fNumbers.push_back(true);
    return *this;
}

// A cell holding the separator, a quote or a line end is written in quotes (TableLines::Cell).
Record& Record::Text(const TXString& text) {
    fFields.Append(text);
    // Not a number, so Write leaves a point in the text alone in a file of decimal commas: a name
    // "A 1.5" does not become "A 1,5".
    fNumbers.push_back(false);
    return *this;
}

// An open quote rules a record out at once, since the lines after it were taken into its last
// cell. In a file read by name the file's own header sets the width, because it may carry columns
// the table does not know: with 4 table columns in a header of 6 cells, Exactly asks for 6.
// AtLeast asks just for the furthest column used: cells 0, 2 and 5 need 6 cells or more.
bool Contents::Fits(const TableLines::Record& record, const Layout& layout) const {
    if (!record.closed)
        return false;
    if (byName) {
        const std::size_t header = records.records.front().cells.GetSize();
        return layout.rule == FieldCount::Exactly
                   ? record.cells.GetSize() == header
                   : record.cells.GetSize() > *std::ranges::max_element(columns);
    }
    return layout.rule == FieldCount::Exactly ? record.cells.GetSize() == layout.fieldCount
                                              : record.cells.GetSize() >= layout.fieldCount;
}

Fields Contents::FieldsOf(const TableLines::Record& record, const Layout& layout) const {
    // The layout's names go along even when the columns were taken by position, so reasons can
    // still name a column.
    return Fields(record.cells, columns, HeaderNames(layout), decimalComma);
}

// Does not need a record that Fits: a row that is too short or has an open quote can still give
// its index, which is how its fault gets tied to a row.
std::optional<int32_t> Contents::IndexOf(const TableLines::Record& record) const {
    const std::size_t cell = columns.empty() ? 0 : columns[0];
    return cell < record.cells.GetSize() ? WholeNumber(record.cells[cell]) : std::nullopt;
}

std::optional<Fault> Contents::Refusal() const {
    return RefusalOf({found, unreadable, lines, records});
}

// Reads the file anew and needs no layout, because the grounds for refusing a file do not depend
// on the table's columns.
std::optional<Fault> WriteRefusal(const char* folder, const char* fileName) {
    return RefusalOf(LoadLines(folder, fileName));
}

// The order of the steps matters: Header() depends on headerless, the columns on Header(), and
// FirstData(), where the search for decimal commas starts, on Header() again.
Contents Load(const Layout& layout) {
    Contents contents;
    Lines read = LoadLines(layout.folder, layout.fileName);
    contents.found = read.found;
    contents.unreadable = read.unreadable;
    contents.lines = std::move(read.lines);
    contents.records = std::move(read.records);
    // A file saved without its header line begins with a row, its index a whole number.
    contents.headerless = !contents.records.records.empty() && contents.records.records.front().line == 0 &&
                          !contents.records.records.front().cells.IsEmpty() &&
                          WholeNumber(contents.records.records.front().cells[0]).has_value();
    const TXStringArray names = HeaderNames(layout);
    if (const TableLines::Record* first = contents.Header()) {
        const TXStringArray& header = first->cells;
        // A name the header lacks is skipped, which leaves the list short. For the names A;B;C and
        // a header C;A it becomes 1, 0: two entries for three names, so the file is not read by
        // name.
        for (const TXString& name : names)
            if (const std::optional<std::size_t> cell = TableLines::CellNamed(header, name))
                contents.columns.push_back(*cell);
        // True only when Header() gave a record, so code that sees byName set may use the first
        // record as the header without asking.
        contents.byName = contents.columns.size() == names.GetSize();
    }
    // Drops a partial match entirely, since its entries no longer line up with the table's
    // columns, and takes cells 0 to fieldCount - 1. A header that was there is still left out of
    // the data.
    if (!contents.byName) {
        contents.columns.clear();
        for (std::size_t column = 0; column < layout.fieldCount; ++column)
            contents.columns.push_back(column);
    }
    // One cell such as "12,5" in a data record settles it for the whole file and ends the search.
    // Cells beyond the table's columns count too. From then on Fields refuses a number with a
    // point.
    for (std::size_t i = contents.FirstData(); i < contents.records.records.size() && !contents.decimalComma;
         ++i)
        contents.decimalComma = std::ranges::any_of(contents.records.records[i].cells, HasDecimalComma);
    return contents;
}

Fault Contents::CountFault(const TableLines::Record& record, const Layout& layout) const {
    // Told before the cell count, which means little once a quote has swallowed the lines below.
    if (!record.closed)
        return {record.line + 1, GlobalText("Table_QuoteOpen"), IndexOf(record), false};
    const std::size_t cells = byName ? records.records.front().cells.GetSize() : layout.fieldCount;
    return {record.line + 1,
            Filled(layout.rule == FieldCount::Exactly ? "Table_CellCount" : "Table_CellsAtLeast",
                   TXString::ToStringInt(int64_t(record.cells.GetSize())),
                   TXString::ToStringInt(int64_t(cells))),
            IndexOf(record), false};
}

// Counts rows the table did not take as well, so an index above the result does not clash with a
// line that stays in the file. Starting from 0 means that negative indexes never show: -3 and 7
// give 7, -3 alone gives 0.
int32_t HighestIndex(const Layout& layout) {
    const Contents contents = Load(layout);
    int32_t highest = 0;
    for (std::size_t i = contents.FirstData(); i < contents.records.records.size(); ++i)
        highest = std::max(highest, contents.IndexOf(contents.records.records[i]).value_or(0));
    return highest;
}

TXString RepeatedIndex(int32_t index, std::size_t firstLine) {
    return Filled("Table_IndexRepeated", TXString::ToStringInt(index),
                  TXString::ToStringInt(int64_t(firstLine)));
}

TXString LineText(const Fault& fault) {
    if (fault.line == 0)
        return fault.reason;
    return FillResourceText(GlobalText("Table_Line"), TXString::ToStringInt(int64_t(fault.line))) + ": " +
           fault.reason;
}

// The first match in file order wins, and a fault of the whole file matches any index. A match
// does not prove that the row is absent: a repeated index or a note also leaves a fault for a row
// that was taken, so look in the table first. The pointer goes into the caller's vector and lasts
// only as long as that stays unchanged.
const Fault* FaultOfIndex(const std::vector<Fault>& faults, int32_t index) {
    const auto fault = std::ranges::find_if(
        faults, [index](const Fault& each) { return each.whole || each.index == index; });
    return fault == faults.end() ? nullptr : &*fault;
}

TXString WhyNoRow(const TXString& fileName, const std::vector<Fault>& faults, int32_t index) {
    const Fault* fault = FaultOfIndex(faults, index);
    if (!fault)
        return fileName + ": " +
               FillResourceText(GlobalText("Table_IndexNotHeld"), TXString::ToStringInt(index));
    if (fault->line == 0)
        return fileName + ": " + fault->reason;
    TXString text = GlobalText("Table_FileLine");
    text.Replace("^0", fileName);
    text.Replace("^1", TXString::ToStringInt(int64_t(fault->line)));
    // Put in last, so a "^0" or "^1" in a cell the reason quotes is not replaced.
    text.Replace("^2", fault->reason);
    return text;
}

void Tell(const TXString& fileName, const std::vector<Fault>& faults, const TXString& message) {
    TXString told;
    for (const Fault& fault : faults)
        told += (told.IsEmpty() ? TXString() : TXString("\n")) + LineText(fault);
    if (!told.IsEmpty())
        gSDK->AlertInform(
            FillResourceText(message.IsEmpty() ? GlobalText("Alert_TableRowsNotRead") : message, fileName),
            told, false);
}

void TellOnce(const TXString& path, const TXString& fileName, const TXStringArray& lines,
              const std::vector<Fault>& faults, const TXString& message) {
    // A read without faults returns here and leaves the remembered lines as they were.
    if (faults.empty())
        return;
    // The lines of each file, by its path, when its faults were last told.
    static std::map<std::string, TXStringArray> told;
    // An empty file is told once too.
    const auto [toldLines, first] = told.try_emplace(path.GetStdString(), lines);
    // Only the lines are compared, not the faults or the message: the same lines told with another
    // message stay silent.
    if (!first && toldLines->second == lines)
        return;
    toldLines->second = lines;
    Tell(fileName, faults, message);
}

void TellOnce(const Layout& layout, const Contents& contents, const std::vector<Fault>& faults) {
    if (faults.empty())
        return;
    // The full path is the key, so files of the same name in different folders are remembered
    // apart.
    TXString folder;
    Explorer::GetFolderPath(ContentFolder::kSpecifier, ContentFolder::kUserFolder, layout.folder, folder);
    TellOnce(folder + layout.fileName, layout.fileName, contents.lines, faults);
}

Saved Write(const Layout& layout, const std::vector<Record>& records, const ReadBack& readBack) {
    // Tested for all records before anything else, so one bad value stops the save as a whole and
    // no partial table is written.
    if (!std::ranges::all_of(records, &Record::Fits))
        return {false, GlobalText("Table_NotFinite")};
    const Contents contents = Load(layout);
    if (const std::optional<Fault> refusal = contents.Refusal())
        return {false, LineText(*refusal)};
    const char16_t separator = contents.found ? contents.records.separator : u';';
    const std::size_t width =
        contents.byName ? contents.records.records.front().cells.GetSize() : layout.fieldCount;

    // The records read, by index, each with its fields as the table writes them back; a row whose index a
    // line above it holds stays a line not read.
    TXStringArray unreadable;
    // Holds pointers into the records of `contents`, which is const and outlives the map. The key
    // is the first field as text turned back into a number, so `readBack` has to return records
    // whose first field is the index.
    std::map<int32_t, std::pair<const TableLines::Record*, Record>> readRecords;
    for (std::size_t i = contents.FirstData(); i < contents.records.records.size(); ++i) {
        const TableLines::Record& record = contents.records.records[i];
        Fields fields = contents.FieldsOf(record, layout);
        std::optional<Record> read =
            contents.Fits(record, layout) ? readBack(fields) : std::optional<Record>();
        // A record ends up among the kept lines when it does not fit, when `readBack` takes
        // nothing, or when try_emplace finds its index held already; the earlier line keeps the
        // index.
        if (!read || !readRecords.try_emplace(read->Fields()[0].atoi(), &record, *read).second)
            AppendAll(unreadable, LinesOf(contents, record));
    }

    TXStringArray lines;
    // A header that names the columns is copied line by line, with its order, extra columns and
    // quoting. Otherwise the layout's names replace it, which agrees with the columns having been
    // read by position.
    if (contents.byName)
        AppendAll(lines, LinesOf(contents, *contents.Header()));
    else
        lines.Append(Join(HeaderNames(layout), separator));
    // Only the records passed in are written from here on. A row that could be read but has no
    // record with its index is thereby deleted from the file.
    for (const Record& record : records) {
        const TXStringArray& fields = record.Fields();
        const auto read = readRecords.find(fields[0].atoi());
        // A row as it was read keeps its text; an edited one keeps the cells it carries beyond the table's
        // columns, in the file's order, its own values put in.
        if (read != readRecords.end() && read->second.second.Fields() == fields) {
            AppendAll(lines, LinesOf(contents, *read->second.first));
            continue;
        }
        // An edited row starts from its old cells, a new one from none, and both are padded with
        // empty cells. The larger of the two widths keeps the assignments below in range: a header
        // of 6 cells whose last used column is cell 4 gives max(6, 5) = 6.
        TXStringArray cells;
        if (read != readRecords.end())
            cells = read->second.first->cells;
        while (cells.GetSize() < std::max(width, *std::ranges::max_element(contents.columns) + 1))
            cells.Append(TXString());
        for (std::size_t column = 0; column < fields.GetSize() && column < contents.columns.size();
             ++column) {
            TXString cell = fields[column];
            // Record writes numbers with a point; in a file of decimal commas 1.5 goes out as
            // "1,5". Where "," is also the separator, the quoting below keeps that in one cell.
            if (record.Numbers()[column] && contents.decimalComma)
                cell.Replace(".", ",");
            cells[contents.columns[column]] = cell;
        }
        // Has to follow the assignments and precede Join: the cells carried over need their quotes
        // again as much as the new values do.
        for (std::size_t cell = 0; cell < cells.GetSize(); ++cell)
            cells[cell] = TableLines::Cell(cells[cell], separator);
        AppendAll(lines, SplitAtLineEnds(Join(cells, separator)));
    }
    // Fixed before the kept lines are added, so these are compared with the written rows and not
    // with one another: two equal unread lines both stay. The search starts at the second line,
    // past the header, and takes its iterators afresh in each round because Append may move the
    // array.
    const std::size_t written = lines.GetSize();
    for (const TXString& line : unreadable)
        if (std::find(lines.begin() + 1, lines.begin() + written, line) == lines.begin() + written)
            lines.Append(line);
    // The one place that changes the file. A failure of the host gives false with an empty reason.
    return {Explorer::SetFileContent(ContentFolder::kSpecifier, ContentFolder::kUserFolder, layout.folder,
                                     layout.fileName, lines),
            TXString()};
}

} // namespace VWFC::Definitions::TableFile
