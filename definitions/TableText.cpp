#include "definitions/TableText.h"

#include <charconv>
#include <cmath>

namespace VWFC::Definitions::TableText {

TXString Number(double value) {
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
    // Plain decimals of numbers below 1e15 and above 1e-5, or digits with an exponent, fit easily.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return TXString(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)));
}

bool FitsField(const TXString& text) {
    return text.GetU16().find_first_of(u";\r\n") == std::u16string::npos;
}

} // namespace VWFC::Definitions::TableText
