// A number in a picture is written rounded to 1e-6 in its shortest form, with an exponent only where that is
// shorter than the fixed form, never as "-0", and as 0 where it is no finite number.

#include "standin/plan/PicturePage.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(SvgNumber, IsTheShortestFormOfTheNumberRoundedToMillionths) {
    struct Case {
        double value;
        const char* written;
    };
    const Case cases[] = {
        {0, "0"},
        {-4e-7, "0"},
        {1234.5, "1234.5"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {0.001, "0.001"},
        {0.0001, "1e-04"},
        {0.00012, "0.00012"},
        {6000, "6000"},
        {120000, "120000"},
        {100000, "1e+05"},
        {123456789.1234567, "123456789.123457"},
        {999999999.9999996, "1e+09"},
        {1e9 + 0.5, "1000000000.5"},
        {1e15, "1e+15"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
        {-std::numeric_limits<double>::infinity(), "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Standin::SvgNumber(c.value), c.written) << c.value;
        std::string appended = "x";
        Standin::AppendSvgNumber(appended, c.value);
        EXPECT_EQ(appended, std::string("x") + c.written);
    }
}

} // namespace
