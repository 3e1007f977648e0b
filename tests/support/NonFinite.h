#pragma once
// The values no measurement gives, for what formulas and methods make of them.

#include <limits>

inline constexpr double kInf = std::numeric_limits<double>::infinity();
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
