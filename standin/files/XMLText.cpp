#include "standin/files/XMLText.h"

#include "host/TXString.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace Standin::XMLText {

namespace {

constexpr std::string_view kUTF8Mark = "\xEF\xBB\xBF";

// Windows-1252 gives 0x80 to 0x9F printable characters; the five it leaves undefined read as the C1
// controls of the same number, as Windows reads them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

enum class EightBit { UTF8, Latin1, Windows1252, Unknown };

// UTF-16 and UTF-32 files, with or without their byte-order mark, start with a zero byte among the first
// four ("<" then zeros, or zeros then "<"), or with the marks FE FF or FF FE; pugixml tells them apart.
bool IsWide(std::string_view bytes) {
    if (bytes.starts_with("\xFE\xFF") || bytes.starts_with("\xFF\xFE"))
        return true;
    return std::find(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 4), '\0') !=
           bytes.begin() + std::min<std::size_t>(bytes.size(), 4);
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return lower;
}

// The encoding the XML declaration names; UTF-8 without a declaration or without an encoding in it.
EightBit DeclaredEncoding(std::string_view text) {
    if (!text.starts_with("<?xml"))
        return EightBit::UTF8;
    const std::string declaration = Lower(text.substr(0, text.find("?>")));
    const std::size_t attribute = declaration.find("encoding");
    if (attribute == std::string::npos)
        return EightBit::UTF8;
    const std::size_t open = declaration.find_first_of("\"'", attribute);
    if (open == std::string::npos)
        return EightBit::UTF8;
    const std::size_t close = declaration.find(declaration[open], open + 1);
    const std::string name =
        declaration.substr(open + 1, close == std::string::npos ? close : close - open - 1);
    if (name == "utf-8" || name == "utf8" || name == "us-ascii" || name == "ascii")
        return EightBit::UTF8;
    if (name == "iso-8859-1" || name == "iso8859-1" || name == "latin1" || name == "latin-1")
        return EightBit::Latin1;
    if (name == "windows-1252" || name == "cp1252")
        return EightBit::Windows1252;
    return EightBit::Unknown;
}

// The text in UTF-8: every character of both encodings lies in the 16-bit range.
std::string FromEightBit(std::string_view bytes, EightBit encoding) {
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        const bool windows = encoding == EightBit::Windows1252 && code >= 0x80 && code < 0xA0;
        text += windows ? kWindows1252High[code - 0x80] : char16_t(code);
    }
    return TXString(std::move(text)).GetStdString();
}

bool IsUTF8(std::string_view text) {
    return TXString(text).GetStdString() == text;
}

} // namespace

std::optional<Decoded> Decode(std::string bytes) {
    if (IsWide(bytes))
        return Decoded{std::move(bytes), pugi::encoding_auto};
    std::string_view text = bytes;
    // A UTF-8 byte-order mark outweighs what the declaration says.
    const bool marked = text.starts_with(kUTF8Mark);
    if (marked)
        text.remove_prefix(kUTF8Mark.size());
    const EightBit encoding = marked ? EightBit::UTF8 : DeclaredEncoding(text);
    switch (encoding) {
    case EightBit::UTF8:
        if (!IsUTF8(text))
            return std::nullopt;
        return Decoded{std::string(text), pugi::encoding_utf8};
    case EightBit::Latin1:
    case EightBit::Windows1252:
        return Decoded{FromEightBit(text, encoding), pugi::encoding_utf8};
    case EightBit::Unknown:
        break;
    }
    return std::nullopt;
}

Fault Undecodable(std::string_view bytes) {
    std::string_view text = bytes;
    const bool marked = text.starts_with(kUTF8Mark);
    if (marked)
        text.remove_prefix(kUTF8Mark.size());
    if (!marked && DeclaredEncoding(text) == EightBit::Unknown)
        return {1, "the XML declaration names an encoding the host does not read"};
    std::size_t line = 1;
    for (std::size_t start = 0; start < text.size(); ++line) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (!IsUTF8(text.substr(start, end - start)))
            return {line, "the file is not UTF-8 text and declares no other encoding (it may be Latin-1 or "
                          "Windows-1252)"};
        start = end + 1;
    }
    return {0, "the file is not UTF-8 text"};
}

std::size_t LineAt(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    return std::size_t(std::ranges::count(before, '\n')) + 1;
}

} // namespace Standin::XMLText
