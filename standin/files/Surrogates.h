#pragma once
// The halves of a UTF-16 surrogate pair, which the text files and the workbook's escapes both check.

namespace Standin {

constexpr bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

} // namespace Standin
