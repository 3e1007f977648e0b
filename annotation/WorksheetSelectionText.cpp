/*
 * Turns a list of names into one text and back, one character at a time; both directions share
 * IsEscaped, so that Split takes off exactly the escapes Join puts in.
 */
#include "annotation/WorksheetSelectionText.h"

namespace VWFC::VWUI::WorksheetSelectionText {

namespace {

constexpr char16_t kSeparator = u';';
constexpr char16_t kEscape = u'\\';

bool IsEscaped(char16_t ch) {
    return ch == kSeparator || ch == kEscape;
}

} // namespace

TXString Join(const std::vector<TXString>& names) {
    TXString text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += kSeparator;
        for (size_t at = 0; at < names[i].GetLength(); ++at) {
            // Without escaping the escape itself, a name ending in "\" would swallow the separator
            // after it and merge with the next name.
            if (IsEscaped(names[i][at]))
                text += kEscape;
            text += names[i][at];
        }
    }
    return text;
}

std::vector<TXString> Split(const TXString& text) {
    std::vector<TXString> names;
    if (text.IsEmpty())
        return names;
    TXString name;
    for (size_t at = 0; at < text.GetLength(); ++at) {
        const char16_t ch = text[at];
        if (ch == kEscape && IsEscaped(text[at + 1])) {
            name += text[++at];
            continue;
        }
        if (ch == kSeparator) {
            names.push_back(name);
            name.Clear();
            continue;
        }
        name += ch;
    }
    // The last name has no separator after it, so it is added here.
    names.push_back(name);
    return names;
}

} // namespace VWFC::VWUI::WorksheetSelectionText
