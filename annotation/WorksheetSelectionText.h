#pragma once
// The worksheet manager's previous selection kept as one saved text: the names joined with ";", and a ";"
// or "\" inside a name written with a "\" before it, so that a name holding ";" reads back whole. A text
// saved before names were escaped reads as it was written: a "\" followed by any other character stays,
// only a name that held "\;" or "\\" reads otherwise.

#include "host/TXString.h"

#include <vector>

namespace VWFC::VWUI::WorksheetSelectionText {

TXString Join(const std::vector<TXString>& names);
// The names of the text in their order; none for an empty text.
std::vector<TXString> Split(const TXString& text);

} // namespace VWFC::VWUI::WorksheetSelectionText
