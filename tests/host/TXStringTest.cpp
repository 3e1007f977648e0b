/*
 * Exercises the host's UTF-16 string class, its array companion and the free helpers for comparing
 * and hashing without regard to case. Most tests walk a table of inputs and expected results, so a
 * new case is usually one more row. Text enters as UTF-8 or UTF-16 and is checked as UTF-16 units,
 * as UTF-8, or through the string's own equality, which is why the conversion tests come first and
 * the later ones lean on them. Positions and lengths count UTF-16 units throughout, and npos
 * stands for "not found" or "to the end".
 */
#include "host/TXString.h"
#include "host/TXStringArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

// Shows TXString values as UTF-8 in failure messages.
static void PrintTo(const TXString& text, std::ostream* os) {
    *os << '"' << text.GetStdString() << '"';
}

namespace {

constexpr std::size_t npos = TXString::npos;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// The replacement character as a single UTF-16 unit, which decoding puts in place of malformed
// bytes.
const std::u16string kFFFD = u"\uFFFD";

// Reduces a comparison result to -1, 0 or 1, since the tests rely on its sign and not on its size.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

// ---------------------------------------------------------------------------------------------------------
// UTF-8 conversion

struct Utf8Case {
    // The two sides are not interchangeable in all tables: malformed bytes are checked only from
    // UTF-8 to UTF-16 and lone surrogates only the other way, because a replacement character
    // cannot be turned back into what it replaced.
    std::string utf8;
    std::u16string utf16;
};

TEST(TXStringUtf8, ValidTextRoundTrips) {
    // The rows sit on the edges of the encoded lengths: U+0080 and U+07FF take two bytes, U+0800
    // and U+FFFF three, and the surrogate pairs D800 DC00 and DBFF DFFF are U+10000 and U+10FFFF
    // in four. The last row passes an explicit length of 3, because a plain literal would end at
    // the embedded zero.
    const Utf8Case cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\xC2\x80", u"\u0080"},
        {"\xC3\xA9", u"\u00E9"},
        {"\xDF\xBF", u"\u07FF"},
        {"\xE0\xA0\x80", u"\u0800"},
        {"\xE2\x82\xAC", u"\u20AC"},
        {"\xEF\xBF\xBF", u"\uFFFF"},
        {"\xF0\x90\x80\x80", {0xD800, 0xDC00}},
        {"\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},
        {"\xF4\x8F\xBF\xBF", {0xDBFF, 0xDFFF}},
        {"x\xC3\xA9\xF0\x9F\x98\x80y", {u'x', 0x00E9, 0xD83D, 0xDE00, u'y'}},
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(TXString(c.utf8).GetU16(), c.utf16);
        EXPECT_EQ(TXString(std::string_view(c.utf8)).GetU16(), c.utf16);
        EXPECT_EQ(TXString(c.utf16).GetStdString(), c.utf8);
    }
    // One character outside the basic plane takes a surrogate pair, so its length is 2.
    EXPECT_EQ(TXString("\xF0\x9F\x98\x80").GetLength(), 2u);
}

TEST(TXStringUtf8, MalformedInputBecomesReplacementCharacters) {
    const std::u16string r = kFFFD;
    // A sequence cut short after a valid start gives one replacement, so E2 82 gives one, while
    // bytes that can never belong to a valid sequence give one each, so C0 AF gives two and the
    // encoded surrogate ED A0 80 three. The byte that breaks a sequence is decoded afresh: C3 C3
    // A9 becomes a replacement and then U+00E9. Some literals are split because a hex escape would
    // otherwise swallow a following letter such as "b" or "A".
    const Utf8Case cases[] = {
        {"\x80", r},
        {"a\x80"
         "b",
         u"a" + r + u"b"},
        {"\xC3", r},
        {"\xE2\x82", r},
        {"\xF0\x9F\x98", r},
        {"\xE2\x82"
         "A",
         r + u"A"},
        {"\xF0\x9F"
         "a",
         r + u"a"},
        {"\xC3\xC3\xA9", r + u"\u00E9"},
        {"\xC0\xAF", r + r},
        {"\xC1\xBF", r + r},
        {"\xE0\x80\xAF", r + r + r},
        {"\xF0\x80\x80\xAF", r + r + r + r},
        {"\xED\xA0\x80", r + r + r},
        {"\xF4\x90\x80\x80", r + r + r + r},
        {"\xF5\x80", r + r},
        {"\xFE\xFF", r + r},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.utf8));
        // No row holds a zero byte, so the pointer and the std::string constructors see the same
        // bytes and must agree.
        EXPECT_EQ(TXString(c.utf8.c_str()).GetU16(), c.utf16);
        EXPECT_EQ(TXString(c.utf8).GetU16(), c.utf16);
    }
}

TEST(TXStringUtf8, DecodingStopsAtTheEndOfAView) {
    const char euro[] = "\xE2\x82\xAC";
    // The byte completing the euro sign lies in the array just behind the view. Reading past the
    // two bytes would give U+20AC instead of one replacement.
    EXPECT_EQ(TXString(std::string_view(euro, 2)).GetU16(), kFFFD);
    EXPECT_EQ(TXString(std::string_view(euro, 0)).GetU16(), u"");
}

TEST(TXStringUtf8, UnpairedSurrogatesEncodeAsReplacement) {
    const std::string r = "\xEF\xBF\xBD";
    // A high surrogate counts as paired only if a low one follows directly. In D83D D83D DE00 the
    // first unit is replaced and the other two form U+1F600; DE00 D83D is in the wrong order, so
    // both units are replaced.
    const Utf8Case cases[] = {
        {r, {0xD83D}},
        {r, {0xDE00}},
        {r + "A", {0xD83D, u'A'}},
        {"a" + r, {u'a', 0xDBFF}},
        {r + r, {0xDE00, 0xD83D}},
        {r + "\xF0\x9F\x98\x80", {0xD83D, 0xD83D, 0xDE00}},
    };
    for (const Utf8Case& c : cases)
        EXPECT_EQ(TXString(c.utf16).GetStdString(), c.utf8);
}

// ---------------------------------------------------------------------------------------------------------
// Construction, access and concatenation

TEST(TXStringBasics, Construction) {
    // The casts choose between the two pointer constructors. A null pointer of either type gives
    // an empty string.
    EXPECT_TRUE(TXString(static_cast<const char*>(nullptr)).IsEmpty());
    EXPECT_TRUE(TXString(static_cast<const char16_t*>(nullptr)).IsEmpty());
    EXPECT_EQ(TXString(u"\u03A9x").GetU16(), u"\u03A9x");
    EXPECT_EQ(TXString(u'\u03A9').GetU16(), u"\u03A9");
    EXPECT_EQ(TXString(3, u'z').GetU16(), u"zzz");
    EXPECT_TRUE(TXString(0, u'z').IsEmpty());
    EXPECT_EQ(std::u16string(TXString("ab").GetData()), u"ab");

    TXString text("abc");
    text.Clear();
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(text.GetLength(), 0u);
}

TEST(TXStringBasics, CharacterAccess) {
    TXString text("abc");
    // Indexing through the const reference picks the reading overload, which gives 0 past the end.
    // The non-const overload hands out a writable character and throws there instead, as the last
    // check shows.
    const TXString& view = text;
    EXPECT_EQ(view.GetAt(2), u'c');
    EXPECT_EQ(view.GetAt(3), 0);
    EXPECT_EQ(view[0], u'a');
    EXPECT_EQ(view[100], 0);

    text.SetAt(1, u'X');
    // Index 3 equals the length, so this write is ignored; the string neither grows nor throws.
    text.SetAt(3, u'Y');
    EXPECT_EQ(text, "aXc");

    text[0] = u'\u00E9';
    EXPECT_EQ(text, "\xC3\xA9Xc");
    EXPECT_THROW(text[3], std::out_of_range);
}

TEST(TXStringBasics, Concatenation) {
    TXString self("ab");
    // The argument is the string being extended, so its old content has to be appended once in
    // full: "ab" becomes "abab".
    self += self;
    TXString appended("a");
    appended += "\xC3\xA9";
    appended += u'\u03A9';
    appended += TXString("z");
    // A null pointer appends nothing.
    appended += static_cast<const char*>(nullptr);

    const struct {
        TXString actual;
        std::u16string expected;
    } cases[] = {
        {TXString("ab") + TXString("cd"), u"abcd"},
        {TXString("ab") + "\xC3\xA9", u"ab\u00E9"},
        {"\xC3\xA9" + TXString("ab"), u"\u00E9ab"},
        {TXString("a") + u'\u03A9', u"a\u03A9"},
        {u'\u03A9' + TXString("a"), u"\u03A9a"},
        {TXString() + TXString(), u""},
        {self, u"abab"},
        {appended, u"a\u00E9\u03A9z"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual.GetU16(), c.expected);
}

// ---------------------------------------------------------------------------------------------------------
// Exact comparison and hashing

TEST(TXStringComparison, EqualityWithUtf8) {
    // The char pointer is compared as decoded text. A null pointer equals the empty string, and
    // the stray byte FF equals U+FFFD because it decodes to that. The rows "ab" and "abc" differ
    // only in length, in both directions, so neither a prefix nor an extension counts as equal.
    const struct {
        TXString text;
        const char* utf8;
        bool equal;
    } cases[] = {
        {"abc", "abc", true},
        {"abc", "ABC", false},
        {u"\u00E9", "\xC3\xA9", true},
        {"", "", true},
        {"a", "a ", false},
        {"", nullptr, true},
        {u"\u00E9", "e", false},
        {"ab", "abc", false},
        {"abc", "ab", false},
        {u"ab\u00E9", "ab\xC3\xA9", true},
        {u"ab\u00E9", "ab\xC3\xA8", false},
        {u"ab\uFFFD", "ab\xFF", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8 ? c.utf8 : "(null)");
        EXPECT_EQ(c.text == c.utf8, c.equal);
        EXPECT_EQ(c.utf8 == c.text, c.equal);
        EXPECT_EQ(c.text != c.utf8, !c.equal);
        // Comparing with a char pointer must give the same answer as building a string from it
        // first.
        EXPECT_EQ(c.text == TXString(c.utf8), c.equal);
    }
}

TEST(TXStringComparison, OrderingIsByCodeUnit) {
    // Units are compared by value, so "B" (0x42) comes before "a" (0x61), and U+1F600 before
    // U+FFFD because its first unit is D83D. An embedded zero is an ordinary unit: "a\0" is less
    // than "a\x01".
    const struct {
        TXString lower;
        TXString higher;
    } cases[] = {
        {"", "a"},
        {"a", "ab"},
        {"B", "a"},
        {"z", u"\u00E9"},
        {std::u16string{0xD83D, 0xDE00}, u"\uFFFD"},
        {std::u16string(u"a\0", 2), "a\x01"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lower.GetStdString() + " < " + c.higher.GetStdString());
        EXPECT_TRUE(c.lower < c.higher);
        EXPECT_FALSE(c.higher < c.lower);
        // A value must not be less than itself, or ordered containers such as the map below would
        // break.
        EXPECT_FALSE(c.lower < c.lower);
        EXPECT_TRUE(c.higher > c.lower);
    }

    std::map<TXString, int> byName{{"b", 1}, {"a", 2}, {"B", 3}};
    std::vector<TXString> keys;
    for (const auto& entry : byName)
        keys.push_back(entry.first);
    EXPECT_EQ(keys, (std::vector<TXString>{"B", "a", "b"}));
}

TEST(TXStringComparison, HashAgreesWithEquality) {
    // The first two names are the same text built from UTF-8 and from UTF-16. They must hash alike
    // to collapse into one entry, which leaves two names in the set.
    std::unordered_set<TXString> names{"\xC3\xA9t\xC3\xA9", TXString(u"\u00E9t\u00E9"), "ETE"};
    EXPECT_EQ(names.size(), 2u);
    EXPECT_EQ(names.count(TXString(u"\u00E9t\u00E9")), 1u);
    EXPECT_EQ(names.count("ete"), 0u);
}

// ---------------------------------------------------------------------------------------------------------
// Letter case

TEST(TXStringCase, LetterPairs) {
    // The pairs mark the ends of the cased ranges. The distance between the cases varies: 32 for
    // 0x0410 and 0x0430, 80 for 0x0400 and 0x0450, 1 within Latin Extended-A. There the capital is
    // even in some stretches (0x0136) and odd in others (0x0139), and 0x00FF has its capital far
    // away at 0x0178.
    const struct {
        char16_t upper;
        char16_t lower;
    } pairs[] = {
        {u'A', u'a'},     {u'Z', u'z'},     {0x00C0, 0x00E0}, {0x00D6, 0x00F6}, {0x00D8, 0x00F8},
        {0x00DE, 0x00FE}, {0x0178, 0x00FF}, {0x0100, 0x0101}, {0x012E, 0x012F}, {0x0132, 0x0133},
        {0x0136, 0x0137}, {0x0139, 0x013A}, {0x0147, 0x0148}, {0x014A, 0x014B}, {0x0152, 0x0153},
        {0x0176, 0x0177}, {0x0179, 0x017A}, {0x017D, 0x017E}, {0x0391, 0x03B1}, {0x03A1, 0x03C1},
        {0x03A3, 0x03C3}, {0x03A9, 0x03C9}, {0x0400, 0x0450}, {0x040F, 0x045F}, {0x0410, 0x0430},
        {0x042F, 0x044F},
    };
    for (const auto& p : pairs) {
        const TXString upper(p.upper);
        const TXString lower(p.lower);
        SCOPED_TRACE(upper.GetStdString() + "/" + lower.GetStdString());
        EXPECT_EQ(TXString(upper).MakeLower(), lower);
        EXPECT_EQ(TXString(upper).MakeUpper(), upper);
        EXPECT_EQ(TXString(lower).MakeUpper(), upper);
        EXPECT_EQ(TXString(lower).MakeLower(), lower);
        EXPECT_EQ(CompareNoCase(upper, lower), 0);
        EXPECT_TRUE(lower.EqualNoCase(upper));
    }
}

TEST(TXStringCase, CharactersWithoutCaseStayAndStayDistinct) {
    // Each first character has no case; the second is one a faulty table would pair it with.
    const struct {
        // Many neighbours differ by exactly 32, such as "@" and "`" or the signs 0x00D7 and
        // 0x00F7, and would match if a range were one too wide. Others are relations Unicode knows
        // but this class does not apply, such as 0x017F with "s" or the final sigma 0x03C2 with
        // 0x03C3.
        char16_t ch;
        char16_t neighbour;
    } cases[] = {
        {u'@', u'`'},     {u'[', u'{'},     {u'0', u'P'},     {0x00D7, 0x00F7},
        {0x00DF, 0x00FF}, {0x00B5, 0x03BC}, {0x0130, u'i'},   {0x0131, u'I'},
        {0x0138, 0x0137}, {0x0149, 0x0148}, {0x017F, u's'},   {0x03A2, 0x03C2},
        {0x03C2, 0x03C3}, {0x4E2D, 0x4E2C}, {0xD83D, 0xD85D}, {0xFFFD, 0xFFDD},
    };
    for (const auto& c : cases) {
        const TXString ch(c.ch);
        // The unit is traced as a number because a lone surrogate such as 0xD83D has no readable
        // form.
        SCOPED_TRACE(static_cast<int>(c.ch));
        EXPECT_EQ(TXString(ch).MakeUpper(), ch);
        EXPECT_EQ(TXString(ch).MakeLower(), ch);
        EXPECT_NE(CompareNoCase(ch, TXString(c.neighbour)), 0);
    }
}

TEST(TXStringCase, WholeBasicPlaneIsConsistent) {
    std::vector<int> inconsistent;
    // A case table without a single pair would pass the consistency checks in the loop, so the
    // number of letters is counted as well.
    int capitals = 0;
    int smallLetters = 0;
    // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would
    // never end.
    for (int code = 0; code <= 0xFFFF; ++code) {
        const TXString ch(static_cast<char16_t>(code));
        const TXString upper = TXString(ch).MakeUpper();
        const TXString lower = TXString(ch).MakeLower();
        bool ok = CompareNoCase(ch, upper) == 0 && CompareNoCase(ch, lower) == 0;
        // A unit that changes when lowered is a capital. It must be its own upper form, and its
        // small letter must lead back to it, as "A" to "a" to "A".
        if (lower != ch) {
            ++capitals;
            ok = ok && upper == ch && TXString(lower).MakeUpper() == ch;
        }
        // The same rule in the other direction, so no small letter may share its capital with
        // another.
        if (upper != ch) {
            ++smallLetters;
            ok = ok && lower == ch && TXString(upper).MakeLower() == ch;
        }
        // Failing codes are gathered and compared once at the end, so a single failure lists them
        // all.
        if (!ok)
            inconsistent.push_back(code);
    }
    EXPECT_EQ(inconsistent, std::vector<int>{});
    // ASCII 26, Latin-1 30, Latin Extended-A 62, Greek 24, Cyrillic 48.
    EXPECT_EQ(capitals, 190);
    // Each pair adds one capital and one small letter, so both totals must be equal.
    EXPECT_EQ(smallLetters, 190);
}

TEST(TXStringCase, MakeUpperAndLowerOnText) {
    // Conversion keeps the number of units: the sharp s is not expanded to "SS", and the final
    // sigma (CF 82) and the multiplication sign stay as they are, while alpha is raised.
    EXPECT_EQ(TXString("Stra\xC3\x9F"
                       "e 1/2 \xC3\x97 \xCE\xB1\xCF\x82")
                  .MakeUpper(),
              TXString("STRA\xC3\x9F"
                       "E 1/2 \xC3\x97 \xCE\x91\xCF\x82"));
    // The two Cyrillic letters lie in different ranges: U+0401 moves by 80 to U+0451, U+0416 by 32
    // to U+0436.
    EXPECT_EQ(TXString("\xD0\x81\xD0\x96 Hello").MakeLower(), TXString("\xD1\x91\xD0\xB6 hello"));
}

TEST(TXStringCase, CompareNoCaseOrdering) {
    // The "_" row shows that ordering uses the small letters: 0x5F is less than "a" (0x61) but
    // would be greater than "A" (0x41). Likewise U+0138 follows U+0136, which is compared as
    // U+0137. If one text is a prefix of the other, the longer one is greater, even when the extra
    // unit is a zero.
    const struct {
        TXString a;
        TXString b;
        int sign;
    } cases[] = {
        {"abc", "ABC", 0},
        {"", "", 0},
        {"abc", "abd", -1},
        {"ABD", "abc", 1},
        {"ab", "ABC", -1},
        {"", "a", -1},
        {"\xC3\x89"
         "COLE",
         "\xC3\xA9"
         "cole",
         0},
        {"\xCE\xA9mega", "\xCF\x89MEGA", 0},
        {"\xD0\x9F\xD0\xA0\xD0\x98", "\xD0\xBF\xD1\x80\xD0\xB8", 0},
        {"Stra\xC3\x9F"
         "e",
         "STRASSE", 1},
        {"_", "A", -1},
        {std::u16string(u"a\0", 2), "A", 1},
        {"\xC4\xB8", "\xC4\xB6", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.a.GetStdString() + " vs " + c.b.GetStdString());
        EXPECT_EQ(Sign(CompareNoCase(c.a, c.b)), c.sign);
        // Swapping the operands must flip the sign, and an equal pair stays at 0.
        EXPECT_EQ(Sign(CompareNoCase(c.b, c.a)), -c.sign);
        EXPECT_EQ(c.a.EqualNoCase(c.b), c.sign == 0);
        // Texts that are equal without regard to case must hash alike, or a hash container using
        // both would miss them.
        if (c.sign == 0)
            EXPECT_EQ(HashNoCase{}(c.a), HashNoCase{}(c.b));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Searching

TEST(TXStringSearch, FindText) {
    // The result is counted from the beginning of the text, not from the start position: "abc"
    // sought in "abcabc" from 1 is found at 3. An empty search text matches at the start position
    // itself, up to and including the length, so start 3 in "abc" gives 3 and start 4 gives npos.
    const struct {
        TXString text;
        TXString find;
        std::size_t start;
        std::size_t expected;
    } cases[] = {
        {"abcabc", "abc", 0, 0}, {"abcabc", "abc", 1, 3}, {"abcabc", "bc", 5, npos}, {"abcabc", "c", 5, 5},
        {"abc", "", 0, 0},       {"abc", "", 3, 3},       {"abc", "", 4, npos},      {"abc", "abcd", 0, npos},
        {"", "a", 0, npos},      {"", "", 0, 0},          {"abc", "c", 100, npos},   {"abc", "C", 0, npos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.GetStdString() + " / " + c.find.GetStdString());
        EXPECT_EQ(c.text.Find(c.find, c.start), c.expected);
    }
}

TEST(TXStringSearch, FindCharacter) {
    const struct {
        TXString text;
        char16_t ch;
        std::size_t start;
        // Expected result of the forward search, which includes the start position: for "abc" and
        // "c" from 2 it is 2.
        std::size_t first;
        // Expected result of the backward search, which takes no start position. That is why
        // "a;b;c" gives 3 in all three of its rows, even where the forward search finds nothing.
        std::size_t last;
    } cases[] = {
        {"a;b;c", u';', 0, 1, 3},  {"a;b;c", u';', 2, 3, 3},     {"a;b;c", u';', 4, npos, 3},
        {"", u';', 0, npos, npos}, {";", u';', 0, 0, 0},         {"abc", u'c', 2, 2, 2},
        {"abc", u'a', 9, npos, 0}, {"abc", u'x', 0, npos, npos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.GetStdString());
        EXPECT_EQ(c.text.Find(c.ch, c.start), c.first);
        EXPECT_EQ(c.text.ReverseFind(c.ch), c.last);
    }
}

TEST(TXStringSearch, FindNoCase) {
    // From 5 the "o" of "Hello" at index 4 is skipped and the one in "World" at 7 is found. In the
    // last row "x" is at 2 because the character before it takes two units. The sharp s does not
    // match "SS", in line with the case conversion.
    const struct {
        TXString text;
        TXString find;
        std::size_t start;
        std::size_t expected;
    } cases[] = {
        {"Hello World", "WORLD", 0, 6},
        {"Hello World", "O", 5, 7},
        {"\xC3\x80\xC3\x89\xC3\x8E", "\xC3\xA9\xC3\xAE", 0, 1},
        {"\xCE\x91\xCE\x92\xCE\x93", "\xCE\xB3", 0, 2},
        {"abc", "B", 2, npos},
        {"abc", "", 1, 1},
        {"abc", "ABCD", 0, npos},
        {"\xC3\x9F", "SS", 0, npos},
        {"\xF0\x9F\x98\x80x", "X", 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.GetStdString() + " / " + c.find.GetStdString());
        EXPECT_EQ(c.text.FindNoCase(c.find, c.start), c.expected);
    }
}

TEST(TXStringSearch, BeginsAndEndsWith) {
    // An empty affix matches any text, also an empty one. An affix longer than the text never
    // matches, even if the text is part of it, as "abc" is the end of "xabc".
    const struct {
        TXString text;
        TXString affix;
        bool begins;
        bool ends;
        bool beginsNoCase;
        bool endsNoCase;
    } cases[] = {
        {"Hello", "He", true, false, true, false},
        {"Hello", "he", false, false, true, false},
        {"Hello", "LO", false, false, false, true},
        {"Hello", "Hello", true, true, true, true},
        {"Hello", "", true, true, true, true},
        {"", "", true, true, true, true},
        {"", "a", false, false, false, false},
        {"abc", "abcd", false, false, false, false},
        {"abc", "xabc", false, false, false, false},
        {"\xC3\x84\xC3\x96\xC3\x9C", "\xC3\xA4\xC3\xB6", false, false, true, false},
        {"\xC3\x84\xC3\x96\xC3\x9C", "\xC3\xB6\xC3\xBC", false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.GetStdString() + " / " + c.affix.GetStdString());
        EXPECT_EQ(c.text.BeginsWith(c.affix), c.begins);
        EXPECT_EQ(c.text.EndsWith(c.affix), c.ends);
        EXPECT_EQ(c.text.BeginsWithNoCase(c.affix), c.beginsNoCase);
        EXPECT_EQ(c.text.EndsWithNoCase(c.affix), c.endsNoCase);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Substrings and editing

TEST(TXStringEditing, Mid) {
    // The count is limited to what remains after the start. With npos, start plus count would wrap
    // around in size_t, so the limit cannot be found by adding them. A start at or past the end
    // gives an empty string.
    const struct {
        TXString text;
        std::size_t start;
        std::size_t count;
        TXString expected;
    } cases[] = {
        {"hello", 1, 3, "ell"}, {"hello", 3, npos, "lo"}, {"hello", 0, npos, "hello"}, {"hello", 5, npos, ""},
        {"hello", 10, 2, ""},   {"hello", 2, 100, "llo"}, {"hello", 2, 0, ""},         {"", 0, npos, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text.Mid(c.start, c.count), c.expected) << c.start << "," << c.count;
    EXPECT_EQ(TXString("hello").Mid(3), "lo");
}

TEST(TXStringEditing, LeftAndRight) {
    // A count above the length gives the whole text on both sides, not an error.
    const struct {
        TXString text;
        std::size_t count;
        TXString left;
        TXString right;
    } cases[] = {
        {"hello", 0, "", ""},
        {"hello", 2, "he", "lo"},
        {"hello", 5, "hello", "hello"},
        {"hello", 99, "hello", "hello"},
        {"", 3, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text.Left(c.count), c.left) << c.count;
        EXPECT_EQ(c.text.Right(c.count), c.right) << c.count;
    }
}

TEST(TXStringEditing, Insert) {
    // A position past the end appends, so inserting "x" at 99 in "abc" gives "abcx".
    const struct {
        TXString text;
        std::size_t pos;
        TXString insert;
        TXString expected;
    } cases[] = {
        {"abc", 0, "x", "xabc"},  {"abc", 1, "xy", "axybc"}, {"abc", 3, "x", "abcx"},
        {"abc", 99, "x", "abcx"}, {"", 0, "x", "x"},         {"abc", 1, "", "abc"},
    };
    for (const auto& c : cases) {
        // The table rows are const and Insert changes the string it is called on, so each row
        // works on a copy.
        TXString text = c.text;
        EXPECT_EQ(text.Insert(c.pos, c.insert), c.expected) << c.pos;
    }
    TXString self("ab");
    // The inserted text is the string being changed and must be taken as it was before the call:
    // "a", then "ab", then "b".
    EXPECT_EQ(self.Insert(1, self), "aabb");
}

TEST(TXStringEditing, Delete) {
    // The count is limited to the remaining units, and a position at or past the end removes
    // nothing.
    const struct {
        TXString text;
        std::size_t pos;
        std::size_t count;
        TXString expected;
    } cases[] = {
        {"abcde", 0, 1, "bcde"},   {"abcde", 1, 3, "ae"},    {"abcde", 3, 99, "abc"},
        {"abcde", 2, npos, "ab"},  {"abcde", 4, 1, "abcd"},  {"abcde", 5, 1, "abcde"},
        {"abcde", 99, 1, "abcde"}, {"abcde", 2, 0, "abcde"}, {"", 0, 1, ""},
    };
    for (const auto& c : cases) {
        TXString text = c.text;
        EXPECT_EQ(text.Delete(c.pos, c.count), c.expected) << c.pos << "," << c.count;
    }
    TXString text("abc");
    // Without a count, one unit is removed.
    EXPECT_EQ(text.Delete(1), "ac");
}

TEST(TXStringEditing, Replace) {
    // Matches are taken from left to right without overlap, and the inserted text is not searched
    // again. "aaaa" with "aa" replaced by "a" therefore gives "aa" after two replacements and not
    // "a", and replacing "." by ".." comes to an end. An empty search text matches nothing here,
    // unlike in Find.
    const struct {
        TXString text;
        TXString find;
        TXString with;
        TXString expected;
        std::size_t count;
    } cases[] = {
        {"aaa", "a", "b", "bbb", 3},
        {"aaaa", "aa", "a", "aa", 2},
        {"aaa", "aa", "b", "ba", 1},
        {"a.b.c", ".", "..", "a..b..c", 2},
        {"xabx", "x", "yy", "yyabyy", 2},
        {"abab", "ab", "", "", 2},
        {"abc", "", "x", "abc", 0},
        {"abc", "x", "y", "abc", 0},
        {"abc", "abcd", "y", "abc", 0},
        {"", "a", "b", "", 0},
        {"", "", "b", "", 0},
        {"Abc", "a", "x", "Abc", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.GetStdString() + " / " + c.find.GetStdString() + " / " + c.with.GetStdString());
        TXString text = c.text;
        EXPECT_EQ(text.Replace(c.find, c.with), c.count);
        EXPECT_EQ(text, c.expected);
    }
    TXString self("abc");
    // The string is its own search text, so it has to stay intact until the search is done. The
    // whole text matches once and is doubled.
    EXPECT_EQ(self.Replace(self, self + self), 1u);
    EXPECT_EQ(self, "abcabc");
}

TEST(TXStringEditing, Trim) {
    // Space, tab, carriage return and line feed are removed at the ends, never between words.
    // Vertical tab, form feed and the no-break space U+00A0 count as text and stay.
    const struct {
        TXString text;
        TXString both;
        TXString left;
        TXString right;
    } cases[] = {
        {"  a b  ", "a b", "a b  ", "  a b"},
        {"\t\r\n x\n", "x", "x\n", "\t\r\n x"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"x", "x", "x", "x"},
        {"\vx\f", "\vx\f", "\vx\f", "\vx\f"},
        {u"\u00A0x", u"\u00A0x", u"\u00A0x", u"\u00A0x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.GetStdString());
        EXPECT_EQ(TXString(c.text).Trim(), c.both);
        EXPECT_EQ(TXString(c.text).TrimLeft(), c.left);
        EXPECT_EQ(TXString(c.text).TrimRight(), c.right);
    }
}

TEST(TXStringEditing, Split) {
    // There is always one part more than there are separators, with empty parts kept: ";a;" gives
    // three parts, and an empty text gives one empty part, not an empty array.
    const struct {
        TXString text;
        char16_t separator;
        TXStringArray expected;
    } cases[] = {
        {"a;;b", u';', {"a", "", "b"}},
        {"", u';', {""}},
        {";", u';', {"", ""}},
        {";a;", u';', {"", "a", ""}},
        {"a", u';', {"a"}},
        {"a;b", u',', {"a;b"}},
        {"\xC3\xA9|\xF0\x9F\x98\x80|", u'|', {"\xC3\xA9", "\xF0\x9F\x98\x80", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.GetStdString());
        EXPECT_EQ(c.text.Split(c.separator), c.expected);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Numbers

TEST(TXStringNumbers, IntegerToString) {
    // The smallest value has no positive counterpart in 64 bits, so its digits cannot be made by
    // negating it first.
    const struct {
        std::int64_t value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {-1, "-1"},
        {123, "123"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036854775807"},
        {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TXString::ToStringInt(c.value), c.expected);
}

TEST(TXStringNumbers, RealToString) {
    // Rounding can carry into the whole part, as 0.96 with one decimal gives "1.0". A result that
    // rounds to zero loses its minus sign, so -0.004 gives "0.00", while -0.6 gives "-1". A
    // negative number of decimals acts as zero, and 20 decimals show the binary value actually
    // stored for 0.1.
    const struct {
        double value;
        int decimals;
        const char* expected;
    } cases[] = {
        {1.5, 2, "1.50"},
        {0.0, 0, "0"},
        {1234.5678, 2, "1234.57"},
        {-1234.5678, 1, "-1234.6"},
        {0.96, 1, "1.0"},
        {-0.004, 2, "0.00"},
        {-0.0, 0, "0"},
        {-0.6, 0, "-1"},
        {3.14159, -1, "3"},
        {1e20, 1, "100000000000000000000.0"},
        {0.1, 20, "0.10000000000000000555"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TXString::ToStringReal(c.value, c.decimals), c.expected) << c.value << " " << c.decimals;

    const TXString largest = TXString::ToStringReal(-std::numeric_limits<double>::max(), 3);
    // The largest double has 309 digits before the point. With the minus sign, the point and three
    // decimals that makes 314 units, so a small fixed buffer would not do.
    EXPECT_EQ(largest.GetLength(), 1u + 309u + 1u + 3u);
    EXPECT_TRUE(largest.BeginsWith("-17976931348623157"));
    EXPECT_TRUE(largest.EndsWith("858368.000"));
}

TEST(TXStringNumbers, ParsingText) {
    // Long enough to push a number far outside the range of a double, unless an exponent brings it
    // back: 1 with 400 zeros and "e-100" is 1e300.
    const std::string zeros(400, '0');
    const struct {
        TXString text;
        // Expected from atoi64, which skips leading blanks and reads a sign and digits up to the
        // first other character: "3.75" gives 3 and "1e3" gives 1. Values beyond 64 bits stop at
        // the nearest limit.
        std::int64_t integer;
        // Expected from atof, which reads the longest leading part that forms a decimal number:
        // "12abc" gives 12 and "1e" gives 1. Words such as "inf" and "nan" and the hexadecimal
        // "0x1A" give 0, and too large a number gives infinity.
        double real;
        // True if the text, apart from blanks around it, is nothing but an optional sign and
        // digits and fits into 64 bits. One above the maximum is no longer an integer but still a
        // number.
        bool isInteger;
        // True if the whole trimmed text is a decimal number with a finite value. Overflow as in
        // "1e400" is refused, but a number too small for a double, as "1e-400", is accepted and
        // read as 0.
        bool isNumber;
    } cases[] = {
        {"42", 42, 42.0, true, true},
        {"  -17  ", -17, -17.0, true, true},
        {"\t7\r\n", 7, 7.0, true, true},
        {"+8", 8, 8.0, true, true},
        {"-0", 0, 0.0, true, true},
        {"007", 7, 7.0, true, true},
        {"3.75", 3, 3.75, false, true},
        {".5", 0, 0.5, false, true},
        {"5.", 5, 5.0, false, true},
        {"-.5e1", 0, -5.0, false, true},
        {"+2.5E+2", 2, 250.0, false, true},
        {"1e3", 1, 1000.0, false, true},
        {"12abc", 12, 12.0, false, false},
        {"1e", 1, 1.0, false, false},
        {"1 2", 1, 1.0, false, false},
        {"1,5", 1, 1.0, false, false},
        {"12\xE2\x82\xAC", 12, 12.0, false, false},
        {"", 0, 0.0, false, false},
        {"   ", 0, 0.0, false, false},
        {"abc", 0, 0.0, false, false},
        {"-", 0, 0.0, false, false},
        {"+", 0, 0.0, false, false},
        {".", 0, 0.0, false, false},
        {"+-3", 0, 0.0, false, false},
        {"- 3", 0, 0.0, false, false},
        {"inf", 0, 0.0, false, false},
        {"-infinity", 0, 0.0, false, false},
        {"nan", 0, 0.0, false, false},
        {"0x1A", 0, 0.0, false, false},
        {"\xD9\xA1\xD9\xA2", 0, 0.0, false, false},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), 9223372036854775807.0, true, true},
        {"9223372036854775808", std::numeric_limits<std::int64_t>::max(), 9223372036854775808.0, false, true},
        {"-9223372036854775809", std::numeric_limits<std::int64_t>::min(), -9223372036854775809.0, false,
         true},
        {"1e400", 1, kInfinity, false, false},
        {"-1e400", -1, -kInfinity, false, false},
        {"0.1e310", 0, kInfinity, false, false},
        {"1" + zeros, std::numeric_limits<std::int64_t>::max(), kInfinity, false, false},
        {"1" + zeros + "e-100", std::numeric_limits<std::int64_t>::max(), 1e300, false, true},
        {"1e99999999999999999999", 1, kInfinity, false, false},
        {"1e-400", 1, 0.0, false, true},
        {"100e-326", 100, 0.0, false, true},
        {"0." + zeros + "1", 0, 0.0, false, true},
        {"0." + zeros + "1e500", 0, 1e99, false, true},
        {"1e-99999999999999999999", 1, 0.0, false, true},
        {"4.9e-324", 4, 4.9e-324, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.GetStdString());
        EXPECT_EQ(c.text.atoi64(), c.integer);
        EXPECT_DOUBLE_EQ(c.text.atof(), c.real);
        EXPECT_EQ(c.text.IsInteger(), c.isInteger);
        EXPECT_EQ(c.text.IsNumber(), c.isNumber);
        // No row has the value -7, so finding it afterwards proves that a refused text left the
        // variable untouched.
        double number = -7;
        EXPECT_EQ(c.text.ToNumber(number), c.isNumber);
        EXPECT_DOUBLE_EQ(number, c.isNumber ? c.real : -7) << "read as atof reads it, or left as it was";
    }
}

TEST(TXStringNumbers, IntClampsToItsRange) {
    // 3000000000 fits into 64 bits but not into an int. It must stop at the largest int and not be
    // cut down to its low bits, which would give a negative number.
    const struct {
        TXString text;
        int expected;
    } cases[] = {
        {"42", 42},
        {"-42", -42},
        {"2147483647", std::numeric_limits<int>::max()},
        {"3000000000", std::numeric_limits<int>::max()},
        {"-3000000000", std::numeric_limits<int>::min()},
        {"x", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text.atoi(), c.expected) << c.text.GetStdString();
}

TEST(TXStringNumbers, NumbersRoundTripThroughText) {
    for (const std::int64_t value :
         {std::int64_t{0}, std::int64_t{-987654321}, std::numeric_limits<std::int64_t>::min()})
        EXPECT_EQ(TXString::ToStringInt(value).atoi64(), value);
    // These values are exact in binary and need at most four decimals (12345.0625 uses all four),
    // so the text loses nothing and an exact comparison is right.
    for (const double value : {0.125, -2.5, 12345.0625})
        EXPECT_EQ(TXString::ToStringReal(value, 4).atof(), value);
}

// ---------------------------------------------------------------------------------------------------------
// Formatting

TEST(TXStringFormat, Formatting) {
    // The two-byte letter at the very end shows that a long result is neither cut short nor split
    // within a character: 100002 bytes become 100001 units. The row with "%0*d" takes its width
    // from the arguments and gives 4999 zeros and a 7.
    const std::string longText = std::string(100000, 'x') + "\xC3\xA9";
    const struct {
        TXString actual;
        TXString expected;
    } cases[] = {
        {TXString::Format("%d-%s", 42, "x"), "42-x"},
        {TXString::Format("%s \xE2\x82\xAC", "\xC3\xA4"), u"\u00E4 \u20AC"},
        {TXString::Format("%5s|%-3d|", "ab", 7), "   ab|7  |"},
        {TXString::Format("%.1f", 2.5), "2.5"},
        {TXString::Format("%s", ""), ""},
        {TXString::Format("%s", longText.c_str()), std::u16string(100000, u'x') + u"\u00E9"},
        {TXString::Format("%0*d", 5000, 7), std::u16string(4999, u'0') + u"7"},
        {TXString::Format("%s%s", longText.c_str(), longText.c_str()), TXString(longText + longText)},
    };
    for (const auto& c : cases) {
        // The lengths are compared as well, so a cut-off long text shows up as two short numbers
        // beside the long strings.
        EXPECT_EQ(c.actual.GetLength(), c.expected.GetLength());
        EXPECT_EQ(c.actual, c.expected);
    }
}

// ---------------------------------------------------------------------------------------------------------
// TXStringArray

TEST(TXStringArrayTest, BuildingAndAccess) {
    TXStringArray items;
    EXPECT_TRUE(items.IsEmpty());
    items.Append("one");
    items.Append("two");
    items.Append("three");
    EXPECT_EQ(items.GetSize(), 3u);
    EXPECT_EQ(items.GetAt(1), "two");
    EXPECT_EQ(items[2], "three");
    // Unlike reading a character of a const string, which gives 0 past the end, reading an item
    // past the end throws, also through the const index operator below.
    EXPECT_THROW(items.GetAt(3), std::out_of_range);
    EXPECT_THROW(std::as_const(items)[3], std::out_of_range);

    // The index operator gives access to the stored item, so the assignment changes the array, as
    // the loop then shows.
    items[0] = "first";
    std::vector<TXString> seen;
    for (const TXString& item : items)
        seen.push_back(item);
    EXPECT_EQ(seen, (std::vector<TXString>{"first", "two", "three"}));

    items.Clear();
    EXPECT_TRUE(items.IsEmpty());
}

TEST(TXStringArrayTest, Erase) {
    // Later items move down to close the gap. An index at or past the end, up to npos, leaves the
    // array unchanged.
    const struct {
        std::size_t index;
        TXStringArray expected;
    } cases[] = {
        {0, {"b", "c"}}, {1, {"a", "c"}}, {2, {"a", "b"}}, {3, {"a", "b", "c"}}, {npos, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        TXStringArray items{"a", "b", "c"};
        items.Erase(c.index);
        EXPECT_EQ(items, c.expected) << c.index;
    }
}

TEST(TXStringArrayTest, FindItems) {
    // "beta" and "BETA" differ only in case, so the search without case returns the first of them,
    // 1, where the exact search for "BETA" returns 2.
    const TXStringArray items{"Alpha", "beta", "BETA", "\xCE\xA9mega"};
    const struct {
        TXString item;
        std::size_t exact;
        std::size_t noCase;
    } cases[] = {
        {"Alpha", 0, 0},
        {"alpha", TXStringArray::npos, 0},
        {"BETA", 2, 1},
        {"\xCF\x89MEGA", TXStringArray::npos, 3},
        {"gamma", TXStringArray::npos, TXStringArray::npos},
        {"", TXStringArray::npos, TXStringArray::npos},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.GetStdString());
        EXPECT_EQ(items.Find(c.item), c.exact);
        EXPECT_EQ(items.FindNoCase(c.item), c.noCase);
    }
    EXPECT_EQ(TXStringArray().Find("a"), TXStringArray::npos);
}

TEST(TXStringArrayTest, Equality) {
    EXPECT_EQ(TXStringArray({"a", "b"}), TXStringArray({"a", "b"}));
    EXPECT_NE(TXStringArray({"a", "b"}), TXStringArray({"b", "a"}));
    // An empty item still counts as an item, so the arrays differ in size.
    EXPECT_NE(TXStringArray({"a"}), TXStringArray({"a", ""}));
    EXPECT_NE(TXStringArray({"a"}), TXStringArray({"A"}));
    EXPECT_EQ(TXStringArray(), TXStringArray());
}

} // namespace
