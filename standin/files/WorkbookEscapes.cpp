// The "_xHHHH_" escapes of a workbook's texts: a character XML cannot carry (a control character) is
// written as its UTF-16 code in four hexadecimal digits, and an underscore that would begin an escape as
// "_x005F_".

#include "standin/files/Surrogates.h"
#include "standin/files/Workbook.h"

#include <charconv>
#include <optional>

namespace Standin {

namespace {

constexpr size_t kEscapeLength = 7; // "_x" four digits "_"

// The UTF-16 unit of the escape at the position; none when none begins there.
std::optional<char16_t> EscapeAt(const std::string& text, size_t at) {
    if (text.size() - at < kEscapeLength || text[at] != '_' || text[at + 1] != 'x' ||
        text[at + kEscapeLength - 1] != '_')
        return std::nullopt;
    unsigned unit = 0;
    const char* digits = text.data() + at + 2;
    const auto [end, error] = std::from_chars(digits, digits + 4, unit, 16);
    if (error != std::errc() || end != digits + 4)
        return std::nullopt;
    return char16_t(unit);
}

void AppendUTF8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += char(code);
    } else if (code < 0x800) {
        text += char(0xC0 | (code >> 6));
        text += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += char(0xE0 | (code >> 12));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    } else {
        text += char(0xF0 | (code >> 18));
        text += char(0x80 | ((code >> 12) & 0x3F));
        text += char(0x80 | ((code >> 6) & 0x3F));
        text += char(0x80 | (code & 0x3F));
    }
}

} // namespace

std::string DecodeEscapes(const std::string& text) {
    if (text.find("_x") == std::string::npos)
        return text;
    std::string decoded;
    decoded.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        const std::optional<char16_t> unit = EscapeAt(text, at);
        if (!unit || *unit == 0 || IsLowSurrogate(*unit)) {
            decoded += text[at++];
            continue;
        }
        if (!IsHighSurrogate(*unit)) {
            AppendUTF8(decoded, *unit);
            at += kEscapeLength;
            continue;
        }
        const std::optional<char16_t> low = EscapeAt(text, at + kEscapeLength);
        if (!low || !IsLowSurrogate(*low)) {
            decoded += text[at++];
            continue;
        }
        AppendUTF8(decoded, 0x10000 + ((char32_t(*unit) - 0xD800) << 10) + (char32_t(*low) - 0xDC00));
        at += 2 * kEscapeLength;
    }
    return decoded;
}

std::string EscapeLiteralEscapes(const std::string& text) {
    if (text.find("_x") == std::string::npos)
        return text;
    std::string escaped;
    escaped.reserve(text.size() + 8);
    for (size_t at = 0; at < text.size(); ++at) {
        escaped += text[at];
        if (EscapeAt(text, at))
            escaped += "x005F_";
    }
    return escaped;
}

} // namespace Standin
