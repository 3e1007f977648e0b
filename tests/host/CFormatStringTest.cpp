// Texts with numbered parameters: "%1" to "%9" take the parameters streamed in, in any order and as often
// as they occur; "%%" is one "%"; anything else stays as written.

#include "host/CFormatString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Each row streams its values into a new format and compares the whole text. SCOPED_TRACE puts the
// row's name into a failure message, since all rows share one EXPECT_EQ.
TEST(CFormatString, NumberedParametersTakeTheValuesInTheOrderGiven) {
    struct Case {
        const char* what;
        const char* pattern;
        std::vector<const char*> parameters;
        const char* text;
    };
    // A placeholder is one digit long, so "%10" with "a" gives "a0". A value put in is not
    // searched again: "%1" with "%2" and "x" gives "%2", not "x". A number without a value keeps
    // its placeholder, as "%3" does when two values are given.
    const Case cases[] = {
        {"in order", "%1 created, %2 updated", {"3", "0"}, "3 created, 0 updated"},
        {"the second first", "%2 of %1", {"A", "B"}, "B of A"},
        {"one twice", "%1-%1", {"x"}, "x-x"},
        {"at the start and end", "%1%2", {"a", "b"}, "ab"},
        {"the ninth", "%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
        {"a doubled percent sign", "100%% of %1", {"all"}, "100% of all"},
        {"a parameter not given", "%1 and %3", {"a", "b"}, "a and %3"},
        {"no parameters", "%1 left", {}, "%1 left"},
        {"%10 is the first and a 0", "%10", {"a"}, "a0"},
        {"%0 is no parameter", "%0", {"a"}, "%0"},
        {"a percent sign before a letter", "%d %s", {"a"}, "%d %s"},
        {"a percent sign at the end", "50%", {"a"}, "50%"},
        {"a parameter's own %2 stays", "%1", {"%2", "x"}, "%2"},
        {"an empty pattern", "", {"a"}, ""},
        {"letters beyond ASCII", "Ø %1 mm²", {"200"}, "Ø 200 mm²"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFormatString format{TXString(c.pattern)};
        for (const char* parameter : c.parameters)
            format << parameter;
        EXPECT_EQ(format.Get(), TXString(c.text));
    }
}

TEST(CFormatString, NumbersAreShownInTheirShortestText) {
    CFormatString format{TXString("%1 %2 %3 %4 %5")};
    // Integers, doubles and text go through one chain of <<. 2.5 gets no padding zeros, and 1e20
    // comes out in exponent form as "1e+20".
    format << int64_t{-3} << size_t{12} << 2.5 << 1e20 << TXString("text");
    EXPECT_EQ(format.Get(), TXString("-3 12 2.5 1e+20 text"));
}

} // namespace
