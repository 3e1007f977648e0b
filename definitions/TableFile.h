#pragma once
// The table files of the user's copy of the plug-in's content folder (the electrical tables, the
// floor-heating correction factors): one record per line, fields separated by ";" without quoting, a header
// line first. They are shared by all documents.

#include "host/TXString.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace VWFC::Definitions::TableFile {

enum class FieldCount { Exactly, AtLeast };

// The fields of one line being read. An integer field is read like C's atoi and a real field like atof; one
// that is not a whole number (integer fields) or a decimal number (real fields), blanks around it aside,
// makes the line unusable: the table readers skip it like a line with the wrong number of fields.
class Fields {
public:
    explicit Fields(const TXStringArray& fields) : fFields(fields) {}

    const TXString& Text(std::size_t column) const { return fFields[column]; }
    int32_t Integer(std::size_t column);
    double Real(std::size_t column);
    bool AllNumbers() const { return fAllNumbers; }

private:
    const TXStringArray& fFields;
    bool fAllNumbers = true;
};

// The fields of one record being written, in column order. Reals are written so that they read back
// exactly. A record fits the file unless a text holds ";" or a line end or a real is not finite.
class Record {
public:
    Record& Integer(int32_t value);
    Record& Real(double value);
    Record& Text(const TXString& text);

    const TXStringArray& Fields() const { return fFields; }
    bool Fits() const { return fFits; }

private:
    TXStringArray fFields;
    bool fFits = true;
};

// One table file: its sub-folder and name, the header written, how many fields a line has, and how a line
// becomes a record and a record a line. `read` answers none for a line that the table does not take.
template <class Row> struct Table {
    const char* folder;
    const char* fileName;
    const char* header;
    std::size_t fieldCount;
    FieldCount rule;
    std::optional<Row> (*read)(const TXStringArray& fields);
    Record (*write)(const Row& row);
};

// The lines after the header split into fields, in file order; empty lines are left out. Empty when the
// file is missing, unreadable or empty.
std::vector<TXStringArray> DataLines(const TXString& folder, const TXString& fileName);

bool Fits(const TXStringArray& fields, std::size_t fieldCount, FieldCount rule);

// Replaces the file with the header, one line per record and then, unchanged and in file order, every line
// of the old file that the table could not read (`readable` false), unless the same line is written as a
// record. The fields beyond the table's `fieldCount` that a line read carried follow the record of the same
// index (its first field). False, the file unchanged, when a record does not fit the file or the file cannot
// be written.
bool Write(const TXString& folder, const TXString& fileName, const TXString& header,
           const std::vector<Record>& records, std::size_t fieldCount,
           const std::function<bool(const TXStringArray& fields)>& readable);

// The rows of the lines that the table takes, in file order.
template <class Row> std::vector<Row> Read(const Table<Row>& table) {
    std::vector<Row> rows;
    for (const TXStringArray& fields : DataLines(table.folder, table.fileName))
        if (Fits(fields, table.fieldCount, table.rule))
            if (std::optional<Row> row = table.read(fields))
                rows.push_back(std::move(*row));
    return rows;
}

template <class Row> bool Write(const Table<Row>& table, const std::vector<Row>& rows) {
    std::vector<Record> records;
    for (const Row& row : rows)
        records.push_back(table.write(row));
    return Write(table.folder, table.fileName, table.header, records, table.fieldCount,
                 [&](const TXStringArray& fields) {
                     return Fits(fields, table.fieldCount, table.rule) && table.read(fields).has_value();
                 });
}

} // namespace VWFC::Definitions::TableFile
