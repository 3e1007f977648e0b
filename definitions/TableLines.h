#pragma once
// The records of a table file as spreadsheet programs save it, read with libcsv: cells in quotes (a
// separator, a quote doubled or a line end inside them), blanks around unquoted cells, the separator the
// first line shows (";", else a tab, else ","). The host hands the file's lines with their line ends and
// a byte-order mark taken off; text that is not UTF-8 (a Latin-1 or Windows-1252 file) reaches us as
// U+FFFD, which no table holds, so a file holding it is refused whole rather than read and written back
// with its letters lost.

#include "host/TXString.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace VWFC::Definitions::TableLines {

// One record: its first line (from 0) and the number of lines it spans (more than one when a quoted cell
// holds a line end), and its cells without quotes and without the blanks around unquoted cells.
struct Record {
    std::size_t line = 0;
    std::size_t lineCount = 1;
    TXStringArray cells;
    // False for a record whose quote is still open at the end of the file (a line cut short).
    bool closed = true;
};

struct Records {
    char16_t separator = u';';
    // Every record in file order, the first line's included; blank lines are none.
    std::vector<Record> records;
    // The first line (from 0) that holds text that is not UTF-8; none when every line is.
    std::optional<std::size_t> undecodedLine;
};

// The separator the line shows outside quotes: ";" before a tab before ","; ";" when it shows none.
char16_t SeparatorOf(const TXString& line);

// The records of the lines, separated as the line at `headerLine` (from 0) shows: the first, or the one
// below a title line.
Records Read(const TXStringArray& lines, std::size_t headerLine = 0);

// The cell as the file holds it: in quotes when it holds the separator or a line end, starts with a quote,
// or starts or ends with a blank that reading would take off; a quote inside it reads as itself.
TXString Cell(const TXString& text, char16_t separator);

// The first cell of a header that holds the name, blanks and letter case aside; none when no cell does.
std::optional<std::size_t> CellNamed(const TXStringArray& cells, const TXString& name);

// A number's text as read: the blanks around it taken off and a decimal comma ("87,5", as a German
// spreadsheet saves it) made a decimal point. Any other text is returned trimmed.
TXString NumberText(const TXString& text);

} // namespace VWFC::Definitions::TableLines
