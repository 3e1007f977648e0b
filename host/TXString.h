#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class TXStringArray;

#if defined(__GNUC__) || defined(__clang__)
#define TXSTRING_PRINTF_FORMAT(formatIndex, firstArgIndex)                                                   \
    __attribute__((format(printf, formatIndex, firstArgIndex)))
#else
#define TXSTRING_PRINTF_FORMAT(formatIndex, firstArgIndex)
#endif

// The host's text type. Characters are UTF-16 code units; all narrow text going in or out is UTF-8.
// Positions and lengths are counted in code units.
class TXString {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    TXString() = default;
    TXString(const char* utf8);
    TXString(const std::string& utf8);
    TXString(std::string_view utf8);
    TXString(const char16_t* text);
    TXString(std::u16string text);
    TXString(char16_t ch);
    explicit TXString(std::size_t count, char16_t ch);

    std::size_t GetLength() const { return m_text.size(); }
    bool IsEmpty() const { return m_text.empty(); }
    void Clear() { m_text.clear(); }

    // Reading past the end gives 0.
    char16_t GetAt(std::size_t index) const { return index < m_text.size() ? m_text[index] : char16_t{0}; }
    char16_t operator[](std::size_t index) const { return GetAt(index); }
    // Writable access; throws std::out_of_range past the end.
    char16_t& operator[](std::size_t index) { return m_text.at(index); }
    // Does nothing past the end.
    void SetAt(std::size_t index, char16_t ch);

    std::string GetStdString() const;
    const std::u16string& GetU16() const { return m_text; }
    const char16_t* GetData() const { return m_text.c_str(); }

    TXString& operator+=(const TXString& text);
    TXString& operator+=(const char* utf8);
    TXString& operator+=(char16_t ch);

    friend TXString operator+(TXString lhs, const TXString& rhs) {
        lhs += rhs;
        return lhs;
    }
    friend TXString operator+(TXString lhs, const char* rhs) {
        lhs += rhs;
        return lhs;
    }
    friend TXString operator+(TXString lhs, char16_t rhs) {
        lhs += rhs;
        return lhs;
    }
    friend TXString operator+(const char* lhs, const TXString& rhs) { return TXString(lhs) + rhs; }
    friend TXString operator+(char16_t lhs, const TXString& rhs) { return TXString(lhs) + rhs; }

    // Exact comparisons in code-unit order.
    friend bool operator==(const TXString& a, const TXString& b) { return a.m_text == b.m_text; }
    // The same as a == TXString(utf8), without making a string of an ASCII text.
    friend bool operator==(const TXString& a, const char* utf8);
    friend std::strong_ordering operator<=>(const TXString& a, const TXString& b) {
        return a.m_text <=> b.m_text;
    }

    // Same as CompareNoCase(*this, text) == 0.
    bool EqualNoCase(const TXString& text) const;
    TXString& MakeUpper();
    TXString& MakeLower();

    std::size_t Find(const TXString& text, std::size_t start = 0) const;
    std::size_t Find(char16_t ch, std::size_t start = 0) const;
    std::size_t ReverseFind(char16_t ch) const;
    std::size_t FindNoCase(const TXString& text, std::size_t start = 0) const;

    // Ranges reaching past the end are cut at the end.
    TXString Mid(std::size_t start, std::size_t count = npos) const;
    TXString Left(std::size_t count) const;
    TXString Right(std::size_t count) const;

    // A position past the end inserts at the end.
    TXString& Insert(std::size_t pos, const TXString& text);
    TXString& Delete(std::size_t pos, std::size_t count = 1);
    // Replaces every occurrence, scanning left to right without rescanning inserted text.
    // Returns the number of replacements; an empty 'find' replaces nothing.
    std::size_t Replace(const TXString& find, const TXString& with);

    // Blanks are spaces, tabs, carriage returns and line feeds.
    TXString& Trim();
    TXString& TrimLeft();
    TXString& TrimRight();

    bool BeginsWith(const TXString& prefix) const;
    bool EndsWith(const TXString& suffix) const;
    bool BeginsWithNoCase(const TXString& prefix) const;
    bool EndsWithNoCase(const TXString& suffix) const;

    // Keeps empty fields; always gives at least one field.
    TXStringArray Split(char16_t separator) const;

    static TXString ToStringInt(std::int64_t value);
    // Fixed notation with '.' as decimal point whatever the locale. A result that rounds to zero
    // carries no minus sign.
    static TXString ToStringReal(double value, int decimals);
    // The shortest text that reads back as the value: plain decimals from 1e-5 up to 1e15, digits with an
    // exponent ("1e+20", "2.5e-07") outside, so that no value needs hundreds of digits. Empty for a value
    // that is not finite.
    static TXString ToStringShortest(double value);

    // The readers skip leading blanks and convert the longest leading number, giving 0 when there is
    // none. Only decimal notation is read: no hexadecimal, "inf" or "nan". Integers beyond the range
    // are clamped; reals beyond the range of double give an infinity or zero.
    std::int64_t atoi64() const;
    int atoi() const;
    double atof() const;
    // True when the text between blanks is a whole integer that fits in std::int64_t.
    bool IsInteger() const;
    // True when the text between blanks is a whole decimal number with a finite double value.
    bool IsNumber() const;
    // The number such a text holds, as atof reads it, read once; false, the value left as it was, for any
    // other text.
    bool ToNumber(double& value) const;

    // printf-style formatting; the format and any %s arguments are UTF-8.
    static TXString Format(const char* format, ...) TXSTRING_PRINTF_FORMAT(1, 2);

private:
    std::u16string m_text;
};

#undef TXSTRING_PRINTF_FORMAT

// Compares ignoring letter case: negative, zero or positive as a sorts before, with or after b.
// Zero only when both have the same length and the same characters after case folding.
// Every case-insensitive operation on TXString folds characters the same way.
int CompareNoCase(const TXString& a, const TXString& b);

// Hashes and compares ignoring letter case, for containers keyed by names that differ only in case.
struct HashNoCase {
    std::size_t operator()(const TXString& text) const noexcept;
};
struct EqualToNoCase {
    bool operator()(const TXString& a, const TXString& b) const { return a.EqualNoCase(b); }
};

namespace std {
template <> struct hash<TXString> {
    size_t operator()(const TXString& text) const noexcept { return hash<u16string>{}(text.GetU16()); }
};
} // namespace std

// Split() returns TXStringArray by value, so users of TXString get the complete type.
#include "host/TXStringArray.h"
