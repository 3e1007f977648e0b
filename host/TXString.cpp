#include "host/TXString.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <system_error>
#include <utility>

namespace {

constexpr char16_t kReplacementChar = 0xFFFD;

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

std::string_view ViewOf(const char* utf8) {
    return utf8 ? std::string_view(utf8) : std::string_view();
}

// Malformed input becomes U+FFFD: one for each byte that cannot start a sequence, and one for each
// started sequence that breaks off, covering the bytes read so far.
std::u16string DecodeUtf8(std::string_view in) {
    // The ASCII start of the text, all of most texts, widened at once.
    const auto ascii = std::ranges::find_if(in, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    std::u16string out(in.begin(), ascii);
    if (ascii == in.end())
        return out;
    out.reserve(in.size());
    std::size_t i = static_cast<std::size_t>(ascii - in.begin());
    while (i < in.size()) {
        const unsigned char lead = static_cast<unsigned char>(in[i++]);
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            continue;
        }
        int trailing = 0;
        char32_t code = 0;
        // Bounds for the first continuation byte reject overlong forms, surrogates and values above
        // U+10FFFF; later continuation bytes take the full range.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            trailing = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            trailing = 2;
            code = lead & 0x0F;
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            trailing = 3;
            code = lead & 0x07;
            if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        } else {
            out += kReplacementChar;
            continue;
        }
        int read = 0;
        for (; read < trailing && i < in.size(); ++read, ++i) {
            const unsigned char next = static_cast<unsigned char>(in[i]);
            if (next < low || next > high)
                break;
            code = (code << 6) | (next & 0x3F);
            low = 0x80;
            high = 0xBF;
        }
        if (read < trailing) {
            out += kReplacementChar;
        } else if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (code >> 10));
            out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Surrogate pairs become one 4-byte sequence; a surrogate without its partner becomes U+FFFD. The ASCII
// characters before the first other one (most texts hold no other) are copied through plain pointers, a
// byte each, rather than appended one by one.
std::string EncodeUtf8(const std::u16string& in) {
    const char16_t* const text = in.data();
    const std::size_t size = in.size();
    std::size_t ascii = 0;
    while (ascii < size && text[ascii] < 0x80)
        ++ascii;
    std::string out;
    out.reserve(size);
    out.resize(ascii);
    char* const bytes = out.data();
    for (std::size_t i = 0; i < ascii; ++i)
        bytes[i] = static_cast<char>(text[i]);
    for (std::size_t i = ascii; i < in.size(); ++i) {
        char32_t code = in[i];
        if (IsHighSurrogate(code) && i + 1 < in.size() && IsLowSurrogate(in[i + 1])) {
            code = 0x10000 + ((code - 0xD800) << 10) + (in[i + 1] - 0xDC00);
            ++i;
        } else if (IsHighSurrogate(code) || IsLowSurrogate(code)) {
            code = kReplacementChar;
        }
        AppendUtf8(out, code);
    }
    return out;
}

// A run of capital letters whose small letters lie at a fixed distance.
struct CaseRun {
    int firstUpper;
    int lastUpper;
    int stride;  // 1: every code in the run is a capital; 2: capitals and small letters alternate
    int toLower; // small letter minus capital

    bool HasUpper(int c) const { return c >= firstUpper && c <= lastUpper && (c - firstUpper) % stride == 0; }
};

// The letters with case: ASCII, Latin-1, Latin Extended-A, Greek and basic Cyrillic. Dotted capital I,
// dotless small i, long s and final sigma have no partner here, so every mapping is one-to-one.
constexpr CaseRun kCaseRuns[] = {
    {0x0041, 0x005A, 1, 0x20},  // A-Z
    {0x00C0, 0x00D6, 1, 0x20},  // À-Ö
    {0x00D8, 0x00DE, 1, 0x20},  // Ø-Þ
    {0x0100, 0x012E, 2, 1},     // Ā-Į
    {0x0132, 0x0136, 2, 1},     // Ĳ-Ķ
    {0x0139, 0x0147, 2, 1},     // Ĺ-Ň
    {0x014A, 0x0176, 2, 1},     // Ŋ-Ŷ
    {0x0178, 0x0178, 1, -0x79}, // Ÿ-ÿ
    {0x0179, 0x017D, 2, 1},     // Ź-Ž
    {0x0391, 0x03A1, 1, 0x20},  // Α-Ρ
    {0x03A3, 0x03A9, 1, 0x20},  // Σ-Ω
    {0x0400, 0x040F, 1, 0x50},  // Ѐ-Џ
    {0x0410, 0x042F, 1, 0x20},  // А-Я
};

char16_t ToLowerBeyondAscii(char16_t c) {
    for (const CaseRun& run : kCaseRuns)
        if (run.HasUpper(c))
            return static_cast<char16_t>(c + run.toLower);
    return c;
}

// ASCII, where names and keys mostly stay, has the first run alone. Inlined into every folding loop.
[[gnu::always_inline]] inline char16_t ToLowerChar(char16_t c) {
    if (c < 0x80)
        return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 0x20) : c;
    return ToLowerBeyondAscii(c);
}

char16_t ToUpperChar(char16_t c) {
    if (c < 0x80)
        return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 0x20) : c;
    for (const CaseRun& run : kCaseRuns)
        if (run.HasUpper(c - run.toLower))
            return static_cast<char16_t>(c - run.toLower);
    return c;
}

// The one folding used by every case-insensitive comparison and search.
char16_t FoldCase(char16_t c) {
    return ToLowerChar(c);
}

std::u16string Folded(std::u16string text) {
    for (char16_t& c : text)
        c = FoldCase(c);
    return text;
}

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text between leading and trailing blanks as ASCII for the number parsers; other characters
// become '?', which no number contains. A short text, as numbers are, is held without taking memory.
class NumberText {
public:
    explicit NumberText(const std::u16string& text) {
        const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
        const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), IsBlank).base();
        const auto size = static_cast<std::size_t>(last - first);
        char* out = fShort.data();
        if (size > fShort.size()) {
            fLong.resize(size);
            out = fLong.data();
        }
        std::transform(first, last, out, [](char16_t c) { return c < 0x80 ? static_cast<char>(c) : '?'; });
        fText = std::string_view(out, size);
    }
    NumberText(const NumberText&) = delete;
    NumberText& operator=(const NumberText&) = delete;

    operator std::string_view() const { return fText; }
    std::size_t size() const { return fText.size(); }

private:
    std::array<char, 64> fShort;
    std::string fLong;
    std::string_view fText;
};

// Length of a leading '+', which std::from_chars does not accept but strtod does.
std::size_t PlusSignLength(std::string_view text) {
    return text.size() > 1 && text[0] == '+' && text[1] != '+' && text[1] != '-' ? 1 : 0;
}

struct ParsedInteger {
    std::int64_t value = 0;
    std::size_t length = 0; // characters read; 0 when there is no number
    bool inRange = true;
};

ParsedInteger ParseInteger(std::string_view text) {
    const char* const first = text.data() + PlusSignLength(text);
    ParsedInteger result;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), result.value);
    if (error == std::errc::invalid_argument)
        return {};
    result.length = static_cast<std::size_t>(end - text.data());
    if (error == std::errc::result_out_of_range) {
        result.inRange = false;
        result.value = *first == '-' ? std::numeric_limits<std::int64_t>::min()
                                     : std::numeric_limits<std::int64_t>::max();
    }
    return result;
}

// For unsigned decimal text that does not fit a double: true when it is too large, false when too
// small, judged by the power of ten of its leading significant digit.
bool IsTooLarge(std::string_view number) {
    std::int64_t leadPower = 0;
    bool seenPoint = false;
    bool seenSignificant = false;
    std::size_t i = 0;
    for (; i < number.size() && (IsDigit(number[i]) || number[i] == '.'); ++i) {
        if (number[i] == '.') {
            seenPoint = true;
        } else if (!seenPoint) {
            if (seenSignificant)
                ++leadPower;
            else
                seenSignificant = number[i] != '0';
        } else if (!seenSignificant) {
            --leadPower;
            seenSignificant = number[i] != '0';
        }
    }
    // Anything left is the exponent part: 'e' or 'E' and a signed integer.
    const std::int64_t exponent = i < number.size() ? ParseInteger(number.substr(i + 1)).value : 0;
    return exponent > -leadPower;
}

struct ParsedReal {
    double value = 0.0;
    std::size_t length = 0; // characters read; 0 when there is no number
};

ParsedReal ParseReal(std::string_view text) {
    const std::string_view signedText = text.substr(PlusSignLength(text));
    const bool negative = !signedText.empty() && signedText[0] == '-';
    const std::string_view number = signedText.substr(negative ? 1 : 0);
    // Keeps std::from_chars from reading "inf", "nan" and their variants.
    if (number.empty() || !(IsDigit(number[0]) || number[0] == '.'))
        return {};
    ParsedReal result;
    const auto [end, error] = std::from_chars(signedText.data(), signedText.data() + signedText.size(),
                                              result.value, std::chars_format::general);
    if (error == std::errc::invalid_argument)
        return {};
    result.length = static_cast<std::size_t>(end - text.data());
    if (error == std::errc::result_out_of_range) {
        const double magnitude =
            IsTooLarge(std::string_view(number.data(), static_cast<std::size_t>(end - number.data())))
                ? std::numeric_limits<double>::infinity()
                : 0.0;
        result.value = negative ? -magnitude : magnitude;
    }
    return result;
}

} // namespace

TXString::TXString(const char* utf8) : m_text(DecodeUtf8(ViewOf(utf8))) {}

// The ASCII start is compared unit by unit, since it decodes to the same units; a text that goes on beyond
// it is decoded whole.
bool operator==(const TXString& a, const char* utf8) {
    const std::string_view in = ViewOf(utf8);
    const std::u16string& text = a.m_text;
    std::size_t i = 0;
    for (; i < in.size() && static_cast<unsigned char>(in[i]) < 0x80; ++i)
        if (i == text.size() || text[i] != char16_t(in[i]))
            return false;
    return i == in.size() ? i == text.size() : text == DecodeUtf8(in);
}

TXString::TXString(const std::string& utf8) : m_text(DecodeUtf8(utf8)) {}

TXString::TXString(std::string_view utf8) : m_text(DecodeUtf8(utf8)) {}

TXString::TXString(const char16_t* text) : m_text(text ? text : u"") {}

TXString::TXString(std::u16string text) : m_text(std::move(text)) {}

TXString::TXString(char16_t ch) : m_text(1, ch) {}

TXString::TXString(std::size_t count, char16_t ch) : m_text(count, ch) {}

void TXString::SetAt(std::size_t index, char16_t ch) {
    if (index < m_text.size())
        m_text[index] = ch;
}

std::string TXString::GetStdString() const {
    return EncodeUtf8(m_text);
}

TXString& TXString::operator+=(const TXString& text) {
    m_text += text.m_text;
    return *this;
}

TXString& TXString::operator+=(const char* utf8) {
    m_text += DecodeUtf8(ViewOf(utf8));
    return *this;
}

TXString& TXString::operator+=(char16_t ch) {
    m_text += ch;
    return *this;
}

int CompareNoCase(const TXString& a, const TXString& b) {
    const std::u16string& x = a.GetU16();
    const std::u16string& y = b.GetU16();
    const std::size_t common = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < common; ++i) {
        const char16_t fx = FoldCase(x[i]);
        const char16_t fy = FoldCase(y[i]);
        if (fx != fy)
            return fx < fy ? -1 : 1;
    }
    if (x.size() == y.size())
        return 0;
    return x.size() < y.size() ? -1 : 1;
}

bool TXString::EqualNoCase(const TXString& text) const {
    // Folding keeps the length, so texts of different lengths differ without a look at their characters.
    return m_text.size() == text.m_text.size() && CompareNoCase(*this, text) == 0;
}

std::size_t HashNoCase::operator()(const TXString& text) const noexcept {
    std::size_t hash = 14695981039346656037ull;
    for (const char16_t c : text.GetU16())
        hash = (hash ^ FoldCase(c)) * 1099511628211ull;
    return hash;
}

TXString& TXString::MakeUpper() {
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), ToUpperChar);
    return *this;
}

TXString& TXString::MakeLower() {
    std::transform(m_text.begin(), m_text.end(), m_text.begin(), ToLowerChar);
    return *this;
}

std::size_t TXString::Find(const TXString& text, std::size_t start) const {
    return m_text.find(text.m_text, start);
}

std::size_t TXString::Find(char16_t ch, std::size_t start) const {
    return m_text.find(ch, start);
}

std::size_t TXString::ReverseFind(char16_t ch) const {
    return m_text.rfind(ch);
}

std::size_t TXString::FindNoCase(const TXString& text, std::size_t start) const {
    return Folded(m_text).find(Folded(text.m_text), start);
}

TXString TXString::Mid(std::size_t start, std::size_t count) const {
    if (start >= m_text.size())
        return {};
    return TXString(m_text.substr(start, count));
}

TXString TXString::Left(std::size_t count) const {
    return TXString(m_text.substr(0, count));
}

TXString TXString::Right(std::size_t count) const {
    if (count >= m_text.size())
        return *this;
    return TXString(m_text.substr(m_text.size() - count));
}

TXString& TXString::Insert(std::size_t pos, const TXString& text) {
    m_text.insert(std::min(pos, m_text.size()), text.m_text);
    return *this;
}

TXString& TXString::Delete(std::size_t pos, std::size_t count) {
    if (pos < m_text.size())
        m_text.erase(pos, count);
    return *this;
}

std::size_t TXString::Replace(const TXString& find, const TXString& with) {
    if (find.IsEmpty())
        return 0;
    std::size_t count = 0;
    std::u16string out;
    std::size_t from = 0;
    for (std::size_t hit = m_text.find(find.m_text); hit != npos; hit = m_text.find(find.m_text, from)) {
        out.append(m_text, from, hit - from);
        out += with.m_text;
        from = hit + find.m_text.size();
        ++count;
    }
    if (count > 0) {
        out.append(m_text, from);
        m_text = std::move(out);
    }
    return count;
}

TXString& TXString::Trim() {
    TrimRight();
    return TrimLeft();
}

TXString& TXString::TrimLeft() {
    m_text.erase(m_text.begin(), std::find_if_not(m_text.begin(), m_text.end(), IsBlank));
    return *this;
}

TXString& TXString::TrimRight() {
    m_text.erase(std::find_if_not(m_text.rbegin(), m_text.rend(), IsBlank).base(), m_text.end());
    return *this;
}

bool TXString::BeginsWith(const TXString& prefix) const {
    return m_text.starts_with(prefix.m_text);
}

bool TXString::EndsWith(const TXString& suffix) const {
    return m_text.ends_with(suffix.m_text);
}

bool TXString::BeginsWithNoCase(const TXString& prefix) const {
    return prefix.GetLength() <= GetLength() && CompareNoCase(Left(prefix.GetLength()), prefix) == 0;
}

bool TXString::EndsWithNoCase(const TXString& suffix) const {
    return suffix.GetLength() <= GetLength() && CompareNoCase(Right(suffix.GetLength()), suffix) == 0;
}

TXStringArray TXString::Split(char16_t separator) const {
    TXStringArray fields;
    std::size_t start = 0;
    for (std::size_t hit = m_text.find(separator); hit != npos; hit = m_text.find(separator, start)) {
        fields.Append(Mid(start, hit - start));
        start = hit + 1;
    }
    fields.Append(Mid(start));
    return fields;
}

TXString TXString::ToStringInt(std::int64_t value) {
    char buffer[std::numeric_limits<std::int64_t>::digits10 + 3];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return TXString(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

TXString TXString::ToStringReal(double value, int decimals) {
    // Enough to show the leading digits of the smallest subnormal double.
    constexpr int kMaxDecimals = 340;
    const int places = std::clamp(decimals, 0, kMaxDecimals);
    // Sign, the integer digits of the largest double, point and decimals.
    std::string text(
        static_cast<std::size_t>(1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + places), '\0');
    const auto result =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, places);
    text.resize(static_cast<std::size_t>(result.ptr - text.data()));
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return TXString(text);
}

TXString TXString::ToStringShortest(double value) {
    if (!std::isfinite(value))
        return {};
    if (value == 0)
        return "0";
    constexpr double kSmallestPlain = 1e-5;
    constexpr double kLargestPlain = 1e15;
    const double magnitude = std::abs(value);
    const auto format = magnitude >= kSmallestPlain && magnitude < kLargestPlain
                            ? std::chars_format::fixed
                            : std::chars_format::scientific;
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return TXString(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

std::int64_t TXString::atoi64() const {
    return ParseInteger(NumberText(m_text)).value;
}

int TXString::atoi() const {
    return static_cast<int>(
        std::clamp<std::int64_t>(atoi64(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double TXString::atof() const {
    return ParseReal(NumberText(m_text)).value;
}

bool TXString::IsInteger() const {
    const NumberText text(m_text);
    const ParsedInteger parsed = ParseInteger(text);
    return parsed.length > 0 && parsed.length == text.size() && parsed.inRange;
}

bool TXString::IsNumber() const {
    double value = 0;
    return ToNumber(value);
}

bool TXString::ToNumber(double& value) const {
    const NumberText text(m_text);
    const ParsedReal parsed = ParseReal(text);
    if (parsed.length == 0 || parsed.length != text.size() || !std::isfinite(parsed.value))
        return false;
    value = parsed.value;
    return true;
}

TXString TXString::Format(const char* format, ...) {
    if (format == nullptr)
        return {};
    std::va_list args;
    va_start(args, format);
    std::va_list sizing;
    va_copy(sizing, args);
    const int length = std::vsnprintf(nullptr, 0, format, sizing);
    va_end(sizing);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    return TXString(text);
}
