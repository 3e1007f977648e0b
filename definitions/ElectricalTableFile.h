#pragma once
// The files of the electrical tables: one record per line, fields separated by ";" without quoting, a header
// line first. They live in the sub-folder "Zeruzid/Electrical" of the user's copy of the plug-in's content
// folder and are shared by all documents.

#include "host/TXString.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MEP::Electrical::TableFile {

enum class FieldCount { Exactly, AtLeast };

// The fields of every line after the header whose number of fields fits, in file order. Empty when the file
// is missing, unreadable or empty.
std::vector<TXStringArray> Read(const TXString& fileName, std::size_t fieldCount, FieldCount rule);

// Replaces the file with the header followed by one line per record.
void Write(const TXString& fileName, const TXString& header, const std::vector<TXStringArray>& records);

// The fields of one line. An integer field is read like C's atoi and a real field like atof; one that is not
// a whole number (integer fields) or a decimal number (real fields), blanks around it aside, makes the line
// unusable: the table readers skip it like a line with the wrong number of fields.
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

TXString IntegerText(int32_t value);
// The host's text of the number.
TXString RealText(double value);

} // namespace MEP::Electrical::TableFile
