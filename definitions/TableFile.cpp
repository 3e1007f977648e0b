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

TXStringArray HeaderNames(const Layout& layout) {
    return TXString(layout.header).Split(u';');
}

// Whether the cell holds a number written with a decimal comma.
bool HasDecimalComma(const TXString& cell) {
    return cell.Find(u',') != TXString::npos && TableLines::NumberText(cell).IsNumber();
}

TXString Join(const TXStringArray& cells, char16_t separator) {
    TXString line;
    for (std::size_t index = 0; index < cells.GetSize(); ++index) {
        if (index > 0)
            line += separator;
        line += cells[index];
    }
    return line;
}

// The record's lines as the file holds them.
TXStringArray LinesOf(const Contents& contents, const TableLines::Record& record) {
    TXStringArray lines;
    for (std::size_t line = record.line;
         line < record.line + record.lineCount && line < contents.lines.GetSize(); ++line)
        lines.Append(contents.lines[line]);
    return lines;
}

int32_t IndexOf(const Contents& contents, const TableLines::Record& record) {
    const std::size_t cell = contents.columns.empty() ? 0 : contents.columns[0];
    return cell < record.cells.GetSize() ? TableLines::NumberText(record.cells[cell]).atoi() : 0;
}

// Whether the host has the file, read or not.
bool Exists(const Layout& layout) {
    VCOMPtr<VazavaZerev::Filing::IFileIdentifier> file(IID_FileIdentifier);
    bool exists = false;
    return file &&
           file->Set(ContentFolder::kSpecifier, ContentFolder::kUserFolder,
                     TXString(layout.folder) + layout.fileName) == kVCOMError_NoError &&
           file->Exists(exists) == kVCOMError_NoError && exists;
}

// The text of the key with "^0" and "^1" filled in.
TXString Filled(const char* key, const TXString& first, const TXString& second) {
    TXString text = FillResourceText(GlobalText(key), first);
    text.Replace("^1", second);
    return text;
}

} // namespace

Fields::Fields(const TXStringArray& cells) : fCells(cells) {
    for (std::size_t column = 0; column < cells.GetSize(); ++column)
        fColumns.push_back(column);
}

Fields::Fields(const TXStringArray& cells, const std::vector<std::size_t>& columns,
               const TXStringArray& names)
    : fCells(cells), fColumns(columns), fNames(names) {}

TXString Fields::Name(std::size_t column) const {
    return column < fNames.GetSize() ? fNames[column] : TXString::ToStringInt(int64_t(column + 1));
}

TXString Fields::Text(std::size_t column) const {
    return column < fColumns.size() ? fCells[fColumns[column]] : TXString();
}

int32_t Fields::Integer(std::size_t column) {
    const TXString text = TableLines::NumberText(Text(column));
    if (!text.IsInteger()) {
        fAllNumbers = false;
        Refuse(Filled("Table_NotAWholeNumber", Name(column), Text(column)));
    }
    return text.atoi();
}

double Fields::Real(std::size_t column) {
    const TXString text = TableLines::NumberText(Text(column));
    if (!text.IsNumber()) {
        fAllNumbers = false;
        Refuse(Filled("Table_NotANumber", Name(column), Text(column)));
    }
    return text.atof();
}

void Fields::Within(std::size_t column, double value, double least, double greatest, bool aboveLeast) {
    if ((aboveLeast ? value > least : value >= least) && value <= greatest)
        return;
    const TXString range =
        aboveLeast ? FillResourceText(GlobalText("Limits_Above"), gSDK->NumberToText(least)) + ", " +
                         FillResourceText(GlobalText("Limits_AtMost"), gSDK->NumberToText(greatest))
                   : PluginSupport::LimitsText(least, greatest);
    Refuse(Found(column, range));
}

void Fields::NoteOutside(std::size_t column, double value, double least, double greatest) {
    if (value >= least && value <= greatest)
        return;
    if (fNote.IsEmpty())
        fNote = Found(column, PluginSupport::LimitsText(least, greatest)) + ": " +
                GlobalText("Table_ValueUnused");
}

TXString Fields::Found(std::size_t column, const TXString& range) const {
    return Name(column) + " " +
           FillResourceText(GlobalText("Limits_Found"), TableLines::NumberText(Text(column))) + ", " + range;
}

void Fields::Refuse(const TXString& reason) {
    if (fReason.IsEmpty())
        fReason = reason;
}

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

Record& Record::Integer(int32_t value) {
    fFields.Append(TXString::ToStringInt(value));
    fNumbers.push_back(true);
    return *this;
}

Record& Record::Real(double value) {
    fFits = fFits && std::isfinite(value);
    fFields.Append(TableText::Number(value));
    fNumbers.push_back(true);
    return *this;
}

// A cell holding the separator or a quote is written in quotes; a line end would split the record.
Record& Record::Text(const TXString& text) {
    fFits = fFits && text.GetU16().find_first_of(u"\r\n") == std::u16string::npos;
    fFields.Append(text);
    fNumbers.push_back(false);
    return *this;
}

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
    return Fields(record.cells, columns, HeaderNames(layout));
}

std::optional<Fault> Contents::Refusal() const {
    if (!records.undecodedLine)
        return std::nullopt;
    return Fault{*records.undecodedLine + 1, GlobalText("Table_NotUTF8")};
}

Contents Load(const Layout& layout) {
    Contents contents;
    contents.found = Explorer::GetFileContent(ContentFolder::kSpecifier, ContentFolder::kUserFolder,
                                              layout.folder, layout.fileName, contents.lines);
    contents.records = TableLines::Read(contents.lines);
    const TXStringArray names = HeaderNames(layout);
    if (const TableLines::Record* first = contents.Header()) {
        const TXStringArray& header = first->cells;
        for (const TXString& name : names)
            if (const std::optional<std::size_t> cell = TableLines::CellNamed(header, name))
                contents.columns.push_back(*cell);
        contents.byName = contents.columns.size() == names.GetSize();
    }
    if (!contents.byName) {
        contents.columns.clear();
        for (std::size_t column = 0; column < layout.fieldCount; ++column)
            contents.columns.push_back(column);
    }
    for (std::size_t i = contents.FirstData(); i < contents.records.records.size() && !contents.decimalComma;
         ++i)
        contents.decimalComma = std::ranges::any_of(contents.records.records[i].cells, HasDecimalComma);
    return contents;
}

Fault Contents::CountFault(const TableLines::Record& record, const Layout& layout) const {
    if (!record.closed)
        return {record.line + 1, GlobalText("Table_QuoteOpen")};
    const std::size_t cells = byName ? records.records.front().cells.GetSize() : layout.fieldCount;
    return {record.line + 1,
            Filled(layout.rule == FieldCount::Exactly ? "Table_CellCount" : "Table_CellsAtLeast",
                   TXString::ToStringInt(int64_t(record.cells.GetSize())),
                   TXString::ToStringInt(int64_t(cells)))};
}

int32_t HighestIndex(const Layout& layout) {
    const Contents contents = Load(layout);
    int32_t highest = 0;
    for (std::size_t i = contents.FirstData(); i < contents.records.records.size(); ++i)
        highest = std::max(highest, IndexOf(contents, contents.records.records[i]));
    return highest;
}

void Tell(const char* fileName, const std::vector<Fault>& faults) {
    TXString told;
    for (const Fault& fault : faults)
        told += (told.IsEmpty() ? TXString() : TXString("\n")) +
                FillResourceText(GlobalText("Table_Line"), TXString::ToStringInt(int64_t(fault.line))) +
                ": " + fault.reason;
    if (!told.IsEmpty())
        gSDK->AlertInform(FillResourceText(GlobalText("Alert_TableRowsNotRead"), fileName), told, false);
}

void TellOnce(const Layout& layout, const Contents& contents, const std::vector<Fault>& faults) {
    if (faults.empty())
        return;
    // The lines of each file, by its folder and name, when its faults were last told.
    static std::map<std::pair<std::string, std::string>, TXStringArray> told;
    TXString folder;
    Explorer::GetFolderPath(ContentFolder::kSpecifier, ContentFolder::kUserFolder, layout.folder, folder);
    TXStringArray& lines = told[{folder.GetStdString(), layout.fileName}];
    if (lines == contents.lines && !lines.IsEmpty())
        return;
    lines = contents.lines;
    Tell(layout.fileName, faults);
}

bool Write(const Layout& layout, const std::vector<Record>& records,
           const std::function<bool(Fields& fields)>& readable) {
    if (!std::ranges::all_of(records, &Record::Fits))
        return false;
    const Contents contents = Load(layout);
    if (contents.Refusal() || (!contents.found && Exists(layout)))
        return false;
    const char16_t separator = contents.found ? contents.records.separator : u';';
    const std::size_t width =
        contents.byName ? contents.records.records.front().cells.GetSize() : layout.fieldCount;

    TXStringArray unreadable;
    std::map<int32_t, const TableLines::Record*> readRecords;
    for (std::size_t i = contents.FirstData(); i < contents.records.records.size(); ++i) {
        const TableLines::Record& record = contents.records.records[i];
        Fields fields = contents.FieldsOf(record, layout);
        if (!contents.Fits(record, layout) || !readable(fields))
            for (const TXString& line : LinesOf(contents, record))
                unreadable.Append(line);
        else
            readRecords[IndexOf(contents, record)] = &record;
    }

    TXStringArray lines;
    if (contents.byName) {
        for (const TXString& line : LinesOf(contents, contents.records.records.front()))
            lines.Append(line);
    } else {
        lines.Append(Join(HeaderNames(layout), separator));
        // A first line that is a row (a file saved without its header) is kept, as a line not read.
        if (const TableLines::Record* first = contents.Header()) {
            Fields fields = contents.FieldsOf(*first, layout);
            if (contents.Fits(*first, layout) && readable(fields))
                for (const TXString& line : LinesOf(contents, *first))
                    unreadable.Append(line);
        }
    }
    for (const Record& record : records) {
        const TXStringArray& fields = record.Fields();
        // The cells of the record read with the same index, in the file's order, its own values put in.
        TXStringArray cells;
        const auto read = readRecords.find(fields[0].atoi());
        if (read != readRecords.end())
            cells = read->second->cells;
        while (cells.GetSize() < std::max(width, *std::ranges::max_element(contents.columns) + 1))
            cells.Append(TXString());
        for (std::size_t column = 0; column < fields.GetSize() && column < contents.columns.size();
             ++column) {
            TXString cell = fields[column];
            if (record.Numbers()[column] && contents.decimalComma)
                cell.Replace(".", ",");
            cells[contents.columns[column]] = cell;
        }
        for (std::size_t cell = 0; cell < cells.GetSize(); ++cell)
            cells[cell] = TableLines::Cell(cells[cell], separator);
        lines.Append(Join(cells, separator));
    }
    const std::size_t written = lines.GetSize();
    for (const TXString& line : unreadable)
        if (std::find(lines.begin() + 1, lines.begin() + written, line) == lines.begin() + written)
            lines.Append(line);
    return Explorer::SetFileContent(ContentFolder::kSpecifier, ContentFolder::kUserFolder, layout.folder,
                                    layout.fileName, lines);
}

} // namespace VWFC::Definitions::TableFile
