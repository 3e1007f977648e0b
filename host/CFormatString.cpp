/*
 * Collects the parameters in call order and expands the pattern in one pass from left to right, so
 * a "%1" inside a parameter's text is never expanded itself.
 */
#include "host/CFormatString.h"

CFormatString& CFormatString::operator<<(const TXString& value) {
    fParameters.push_back(value);
    return *this;
}

TXString CFormatString::Get() const {
    const std::u16string& pattern = fPattern.GetU16();
    std::u16string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // The zero past the end is neither a percent sign nor a digit, so a final "%" falls
        // through and is copied.
        const char16_t next = i + 1 < pattern.size() ? pattern[i + 1] : u'\0';
        if (pattern[i] == u'%' && next == u'%') {
            text += u'%';
            ++i;
            continue;
        }
        const size_t number = next >= u'1' && next <= u'9' ? size_t(next - u'0') : 0;
        if (pattern[i] == u'%' && number != 0 && number <= fParameters.size()) {
            text += fParameters[number - 1].GetU16();
            ++i;
            continue;
        }
        text += pattern[i];
    }
    return TXString(text);
}
