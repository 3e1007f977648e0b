#include "services/UtilityNumbers.h"

#include <algorithm>
#include <cmath>

namespace Utility {

namespace {

// Products closer than this (relative) to a whole number are that number: 4.35 × 100 gives
// 434.99999999999994 in binary arithmetic, which must not cut down to 434.
constexpr double kRelativeWholeTolerance = 1e-9;

} // namespace

void SetPrecision(double& value, unsigned decimals) {
    const double factor = std::pow(10.0, double(decimals));
    const double scaled = value * factor;
    const double whole = std::round(scaled);
    const bool isWhole =
        std::abs(scaled - whole) <= kRelativeWholeTolerance * std::max(1.0, std::abs(scaled));
    value = (isWhole ? whole : std::floor(scaled)) / factor;
}

} // namespace Utility
