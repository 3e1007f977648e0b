#pragma once
// What the semicolon-separated table files can hold, and the text of their numbers: the shortest decimal
// text that reads back as the very same number, so that a table written and read again is unchanged.

#include "host/TXString.h"

#include <cstddef>

namespace VWFC::Definitions::TableText {

// The number in plain decimals from 1e-5 up to 1e15 (and 0), beyond that with an exponent ("1e-07",
// "1e+308"); empty for infinity and NaN, which no table file holds.
TXString Number(double value);

// A name or other one-line text of a table holds no line end; a ";" it holds is written in quotes.
bool FitsField(const TXString& text);
// The text typed in a one-line field made to fit a table's name: each line end (CR LF, CR or LF) becomes one
// blank; a ";" stays, written in quotes as a spreadsheet writes it.
TXString FittedField(const TXString& text);

// A cell as a message quotes it: cut to kQuotedLength characters, an ellipsis marking the cut, so that a
// cell of a hundred thousand digits makes no alert of a hundred kilobytes.
inline constexpr std::size_t kQuotedLength = 40;
TXString Quoted(const TXString& cell);

} // namespace VWFC::Definitions::TableText
