// The numbers of the table files: a real written into a field reads back as the very same number, whatever
// its size, from the least subnormal to the greatest double of either sign.

#include "definitions/TableText.h"
#include "definitions/TableFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using VWFC::Definitions::TableFile::Fields;
using VWFC::Definitions::TableText::Number;

TEST(TableTextNumbers, ARealWrittenReadsBackAsTheSameNumber) {
    using limits = std::numeric_limits<double>;
    const struct {
        double value;
        const char* text; // as written
    } cases[] = {
        {limits::max(), "1.7976931348623157e+308"},
        {-limits::max(), "-1.7976931348623157e+308"},
        {limits::denorm_min(), "5e-324"},
        {-limits::denorm_min(), "-5e-324"},
        {limits::min(), "2.2250738585072014e-308"},
        {1e-7, "1e-07"},
        {0.1 + 0.2, "0.30000000000000004"},
        {std::nextafter(1000.0, 0.0), "999.9999999999999"},
        {100.0 / 3, "33.333333333333336"},
        {1e15, "1e+15"},
        {999999999999999, "999999999999999"},
        {123456.789, "123456.789"},
        {0, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const TXString written = Number(c.value);
        EXPECT_EQ(written.GetStdString(), c.text);
        TXStringArray line;
        line.Append(written);
        Fields fields(line);
        EXPECT_EQ(fields.Real(0), c.value);
        EXPECT_TRUE(fields.AllNumbers());
    }
}

} // namespace
