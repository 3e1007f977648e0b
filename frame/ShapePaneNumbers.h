#pragma once
// Numbers typed into Object-Info rows, as the parameters store them.

#include <cmath>
#include <cstdint>
#include <limits>

namespace VWFC::PluginSupport {

// The value truncated toward zero, held within the 32-bit range; 0 for a value that is not a number.
inline int32_t TruncateToInt32(double value) {
    if (std::isnan(value))
        return 0;
    constexpr double kLowest = std::numeric_limits<int32_t>::lowest();
    constexpr double kHighest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::trunc(std::fmin(std::fmax(value, kLowest), kHighest)));
}

} // namespace VWFC::PluginSupport
