/*
 * Turns numbers, names and cells into the text that table files and messages hold.
 */
#include "definitions/TableText.h"

namespace VWFC::Definitions::TableText {

TXString Number(double value) {
    return TXString::ToStringShortest(value);
}

bool FitsField(const TXString& text) {
    return text.GetU16().find_first_of(u"\r\n") == std::u16string::npos;
}

TXString FittedField(const TXString& text) {
    TXString fitted = text;
    // CR LF goes first: replaced after the single characters, one line end would become two
    // blanks.
    fitted.Replace("\r\n", " ");
    fitted.Replace("\r", " ");
    fitted.Replace("\n", " ");
    return fitted;
}

TXString Quoted(const TXString& cell) {
    const std::u16string& text = cell.GetU16();
    if (text.size() <= kQuotedLength)
        return cell;
    return TXString(text.substr(0, kQuotedLength)) + TXString(u"\u2026");
}

} // namespace VWFC::Definitions::TableText
