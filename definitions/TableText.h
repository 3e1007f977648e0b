#pragma once
// What the semicolon-separated table files can hold, and the text of their numbers: the shortest decimal
// text that reads back as the very same number, so that a table written and read again is unchanged.

#include "host/TXString.h"

namespace VWFC::Definitions::TableText {

// The number in plain decimals from 1e-5 up to 1e15 (and 0), beyond that with an exponent ("1e-07",
// "1e+308"); empty for infinity and NaN, which no table file holds.
TXString Number(double value);

// A text field holds neither the field separator ";" nor a line end.
bool FitsField(const TXString& text);
// The text made to fit a field: each line end (CR LF, CR or LF) becomes one blank and each ";" a ",".
TXString FittedField(const TXString& text);

} // namespace VWFC::Definitions::TableText
