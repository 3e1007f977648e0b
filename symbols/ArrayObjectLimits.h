#pragma once
// How large an array's grid may grow. An array makes a copy of each reference object in every cell and a
// control point on each, so its counts are limited where they are typed (each count from 1 to the most
// cells, and their product at most the most cells) and bounded where a drawing is read. Its frame lies
// within the host's coordinates: the frame sizes typed, and the distances times the number of distances
// across the frame when the array is made by distance.

#include "frame/ParameterLimits.h"

#include <array>
#include <cstdint>

namespace Zeruzid::ArrayObjectLimits {

inline constexpr int32_t kMostCells = 100000;

// "Iterations_X", "Iterations_Y" and "Iterations_Z", each from 1 to kMostCells.
extern const std::array<VWFC::PluginSupport::ParameterLimit, 3> kCountLimits;
// Their product, at most kMostCells.
extern const VWFC::PluginSupport::ParameterProduct kCellLimit;
// "Length", "Width" and "Height" within the host's coordinates.
extern const std::array<VWFC::PluginSupport::ParameterLimit, 3> kFrameLimits;
// "IterationDistance_X", "_Y" and "_Z" spanning "Length", "Width" and "Height" by distance.
extern const std::array<VWFC::PluginSupport::ParameterSpan, 3> kDistanceSpans;

// The parameters whose change is checked against the limits above: the counts, the frame sizes, the
// distances, the boundary and the configuration.
extern const std::array<const char*, 11> kLimitedParameters;

// Whether the text typed for the named parameter (of an array, or of the type's default record as `params`
// reads it) leaves the limits: refused with an alert naming the parameter and its limits.
bool RefuseTyped(const VWFC::VWObjects::VWParamAccess& params, const TXString& name, const TXString& typed);
// Whether the array's parameter at the one-based index, changed from the former value by a script or
// another module, leaves the limits: given its former value back, with the alert.
bool RefuseChanged(MCObjectHandle array, int32_t parameterIndex, const TXString& former);

// The number of distances across the frame along an axis of `count` cells: with the inner boundary one
// more than the cells (a distance of clearance at each end), with the outer one fewer (the first and the
// last copy on the frame's faces) but one for a single cell.
double FrameSpans(int32_t count, int32_t boundary);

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
