#pragma once
// The table files of the user's copy of the plug-in's content folder (the electrical tables, the
// floor-heating correction factors): a header line naming the columns, then one record per line. They are
// read as spreadsheet programs save them (TableLines): cells in quotes, blanks around values, a decimal
// comma, ";", a tab or "," as the separator the header shows, and the header's columns in any order, found
// by their names; a header that does not name them all is read by position. They are shared by all
// documents.
//
// A row the table cannot take is a fault: its line and the reason, told in one alert for the file, and the
// row stays in the file as it is. A file whose text is not UTF-8 is refused whole and never written.

#include "definitions/TableLines.h"
#include "host/TXString.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace VWFC::Definitions::TableFile {

enum class FieldCount { Exactly, AtLeast };

// A row of the file that the table does not take: its line (from 1; 0 for no line of it), why, and the
// index its line holds when that cell is a whole number, so that a user of the table can tell the row it
// names as not read rather than missing. `whole`: the file is refused whole (Contents::Refusal).
struct Fault {
    std::size_t line = 0;
    TXString reason;
    std::optional<int32_t> index;
    bool whole = false;

    bool operator==(const Fault&) const = default;
};

// The cells of one record being read, by the table's columns. An integer cell is read like C's atoi and a
// real cell like atof, after a decimal comma became a point; one that is not a whole number of 32 bits
// (integer cells) or a decimal number (real cells), blanks around it aside, refuses the row, as does a
// value outside its limits or any other reason given to Refuse. In a file of decimal commas a number with a
// point ("1.500", a thousands separator or a point typed by mistake) is no number either. The first reason
// is the row's; a reason quotes a cell to TableText::kQuotedLength characters at most.
class Fields {
public:
    // Cells in table order, the columns unnamed.
    explicit Fields(const TXStringArray& cells);
    // The record's cells; `columns` gives the cell of each table column, `names` the column's name.
    Fields(const TXStringArray& cells, const std::vector<std::size_t>& columns, const TXStringArray& names,
           bool decimalComma = false);

    TXString Text(std::size_t column) const;
    int32_t Integer(std::size_t column);
    double Real(std::size_t column);
    // Refuses the row when the column's value lies outside from least to greatest (or is not above the least
    // when aboveLeast); a NaN lies outside.
    void Within(std::size_t column, double value, double least, double greatest, bool aboveLeast = false);
    void Refuse(const TXString& reason);
    // Names a value outside its column's limits in a row that is taken all the same, its value unused.
    void NoteOutside(std::size_t column, double value, double least, double greatest);

    bool AllNumbers() const { return fAllNumbers; }
    const TXString& Note() const { return fNote; }
    bool Taken() const { return fReason.IsEmpty(); }
    const TXString& Reason() const { return fReason; }

private:
    TXString Name(std::size_t column) const;
    // "Value 0 found, " and the range.
    TXString Found(std::size_t column, const TXString& range) const;
    // The column's text as a number is read, whole or decimal; a text that is none refuses the row.
    TXString NumberText(std::size_t column, bool whole);

    TXStringArray fCells;
    std::vector<std::size_t> fColumns;
    TXStringArray fNames;
    bool fDecimalComma = false;
    bool fAllNumbers = true;
    TXString fReason;
    TXString fNote;
};

// The row's index, in the first column: -1 marks a row not numbered yet, which the table does not take.
int32_t ReadIndex(Fields& fields);
// The text of the column, which must not be empty.
TXString ReadName(Fields& fields, std::size_t column);

// The fields of one record being written, in column order. Reals are written so that they read back
// exactly; a text holding the separator or a line end is written in quotes, as a spreadsheet writes it. A
// record fits the file unless a real is not finite.
class Record {
public:
    Record& Integer(int32_t value);
    Record& Real(double value);
    Record& Text(const TXString& text);

    const TXStringArray& Fields() const { return fFields; }
    // Which fields are numbers, written with the file's decimal sign.
    const std::vector<bool>& Numbers() const { return fNumbers; }
    bool Fits() const { return fFits; }

private:
    TXStringArray fFields;
    std::vector<bool> fNumbers;
    bool fFits = true;
};

// How a table's file is laid out: its sub-folder and name, the header written (the columns' names, separated
// by ";"; the first column is the row's index) and how many cells a record has.
struct Layout {
    const char* folder;
    const char* fileName;
    const char* header;
    std::size_t fieldCount;
    FieldCount rule;
};

// A table file as read.
struct Contents {
    bool found = false; // the file was read
    // Something other than a file the host reads stands under its name (a folder).
    bool unreadable = false;
    // The first line is a row: its index cell holds a whole number, which no header does.
    bool headerless = false;
    TXStringArray lines;
    TableLines::Records records;
    // The cell of each of the table's columns; by name when the header names them all, else by position.
    std::vector<std::size_t> columns;
    bool byName = false;
    // A number cell of the file has a decimal comma: numbers are written back so.
    bool decimalComma = false;

    // The record of the first line, unless it is a row; none when the first line is blank.
    const TableLines::Record* Header() const {
        return !headerless && !records.records.empty() && records.records.front().line == 0
                   ? &records.records.front()
                   : nullptr;
    }
    // The data records (the header's left out).
    std::size_t FirstData() const { return Header() ? 1 : 0; }
    // Whether the record has the cells the table takes.
    bool Fits(const TableLines::Record& record, const Layout& layout) const;
    // The record's cells for Fields.
    Fields FieldsOf(const TableLines::Record& record, const Layout& layout) const;
    // The reason for a record that does not fit: a quote left open or the wrong number of cells.
    Fault CountFault(const TableLines::Record& record, const Layout& layout) const;
    // The index the record's index cell holds; none when it holds no whole number of 32 bits.
    std::optional<int32_t> IndexOf(const TableLines::Record& record) const;
    // The reason the file is refused whole, with its line: text that is not UTF-8, a header whose quote is
    // never closed (every line below it would be read as one cell), or a folder under the file's name. None
    // when it is read. A file so refused is neither read nor written.
    std::optional<Fault> Refusal() const;
};

Contents Load(const Layout& layout);

// Why the file in the folder of the user's content cannot be written back as the table it holds (see
// Contents::Refusal), for a dialog that refuses a row before the user edits a table it could not save; none
// when it can, a missing file included.
std::optional<Fault> WriteRefusal(const char* folder, const char* fileName);

// The greatest index that a record of the file holds in its index column, read or not; 0 for none.
int32_t HighestIndex(const Layout& layout);

// "Line 3: " and the reason; the reason alone for the file as a whole.
TXString LineText(const Fault& fault);
// The fault that keeps the row of the index out of a table read: the file refused whole, or the line that
// holds the index and was not read; none when no fault names it.
const Fault* FaultOfIndex(const std::vector<Fault>& faults, int32_t index);
// Why a table read holds no row of the index, for a user of the table that goes on without it: the file
// and the line that holds it with why it was not read, the file refused whole and why, or that no line
// holds it: "Demand factors.csv, line 3: Demand factor "4O" is not a number".
TXString WhyNoRow(const TXString& fileName, const std::vector<Fault>& faults, int32_t index);
// One alert naming the file and each fault (line and reason); nothing for none. `message` (its "^0" the file
// name) says what follows from the faults; by default that the lines stay in the file as they are.
void Tell(const TXString& fileName, const std::vector<Fault>& faults, const TXString& message = TXString());
// As Tell, once while the file holds the lines it held when told: a file read again as it was is told
// once, a changed one anew. Remembered while the module is loaded.
void TellOnce(const Layout& layout, const Contents& contents, const std::vector<Fault>& faults);
// As TellOnce, for the file of that path (which tells files apart) and name, as read into the lines.
void TellOnce(const TXString& path, const TXString& fileName, const TXStringArray& lines,
              const std::vector<Fault>& faults, const TXString& message = TXString());

// What a save did: written, or not with the reason when one is known (the file refused whole, a record
// that does not fit); a save that the host failed has none.
struct Saved {
    bool written = false;
    TXString reason;

    // A save that answers whether it was written, as the table writers did before they told why.
    operator bool() const { return written; }
};

// Replaces the file with the records, written in the file's form (its header line when it names the
// columns, separator, column order and decimal sign; a new file takes the layout's header and ";", a file
// whose header names not every column, or which has none, the layout's header), then,
// unchanged and in file order, every line of the old file that held a record the table could not read
// (`readBack` none, or an index a line above it holds), unless the same line is written as a record. The
// cells beyond the table's columns that a record read carried follow the record of the same index, the
// first line that holds it; a record equal to the one read keeps that line's text as it was. Not written,
// the file unchanged, when a record does not fit the file, the file is refused whole or it cannot be
// written.
// A record of the file as the table reads it and writes it back; none for one it does not take.
using ReadBack = std::function<std::optional<Record>(Fields& fields)>;
Saved Write(const Layout& layout, const std::vector<Record>& records, const ReadBack& readBack);

// One table file: its layout, and how a record becomes a row and a row a record. `read` answers none for a
// record that the table does not take, giving the reason to the fields.
template <class Row> struct Table {
    Layout layout;
    std::optional<Row> (*read)(Fields& fields);
    Record (*write)(const Row& row);
};

// The reason for a row whose index a line above it holds: "Index 4 is held by line 2 already".
TXString RepeatedIndex(int32_t index, std::size_t firstLine);

// The rows of the records that the table takes, in file order; the others are faults, told once (TellOnce)
// unless `tell` is false, for a caller that names them itself. A row whose index a row above it holds is
// not taken: it stays in the file as it is, and a save never gives it another row's cells.
template <class Row>
std::vector<Row> Read(const Table<Row>& table, std::vector<Fault>* faults = nullptr, bool tell = true) {
    std::vector<Row> rows;
    std::vector<Fault> found;
    const Contents contents = Load(table.layout);
    if (const std::optional<Fault> refusal = contents.Refusal()) {
        found.push_back(*refusal);
    } else {
        std::map<int32_t, std::size_t> takenLines;
        for (std::size_t i = contents.FirstData(); i < contents.records.records.size(); ++i) {
            const TableLines::Record& record = contents.records.records[i];
            const std::optional<int32_t> index = contents.IndexOf(record);
            if (!contents.Fits(record, table.layout)) {
                found.push_back(contents.CountFault(record, table.layout));
                continue;
            }
            Fields fields = contents.FieldsOf(record, table.layout);
            std::optional<Row> row = table.read(fields);
            if (!row || !fields.Taken()) {
                found.push_back({record.line + 1, fields.Reason(), index, false});
                continue;
            }
            if (const auto [first, taken] = takenLines.try_emplace(row->index, record.line + 1); !taken) {
                found.push_back({record.line + 1, RepeatedIndex(row->index, first->second), index, false});
                continue;
            }
            rows.push_back(std::move(*row));
            if (!fields.Note().IsEmpty())
                found.push_back({record.line + 1, fields.Note(), index, false});
        }
    }
    if (tell)
        TellOnce(table.layout, contents, found);
    if (faults)
        *faults = std::move(found);
    return rows;
}

template <class Row> Saved Write(const Table<Row>& table, const std::vector<Row>& rows) {
    std::vector<Record> records;
    for (const Row& row : rows)
        records.push_back(table.write(row));
    return Write(table.layout, records, [&](Fields& fields) -> std::optional<Record> {
        const std::optional<Row> row = table.read(fields);
        if (!row || !fields.Taken())
            return std::nullopt;
        return table.write(*row);
    });
}

} // namespace VWFC::Definitions::TableFile
