#pragma once
// How large an array's grid may grow. An array makes a copy of each reference object in every cell and a
// control point on each, so its counts are limited where they are typed (each count from 1 to the most
// cells, and their product at most the most cells) and bounded where a drawing is read.

#include "frame/ParameterLimits.h"

#include <array>
#include <cstdint>

namespace Zeruzid::ArrayObjectLimits {

inline constexpr int32_t kMostCells = 100000;

// "Iterations_X", "Iterations_Y" and "Iterations_Z", each from 1 to kMostCells.
extern const std::array<VWFC::PluginSupport::ParameterLimit, 3> kCountLimits;
// Their product, at most kMostCells.
extern const VWFC::PluginSupport::ParameterProduct kCellLimit;

// The counts along X, Y and Z as an array reads them, and the most each may be.
struct BoundedCounts {
    std::array<int32_t, 3> counts{};
    std::array<int32_t, 3> greatest{};
};

// Each count at most what the grid takes after the axes before it: X at most kMostCells, Y at most
// kMostCells / X, Z at most kMostCells / (X · Y). Counts below 1 stay (a regeneration raises them to 1) and
// count as 1 here.
BoundedCounts Bounded(const std::array<int32_t, 3>& counts);

} // namespace Zeruzid::ArrayObjectLimits
