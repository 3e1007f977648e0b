/*
 * Ties the array's parameter names to their limits and computes how far a grid may grow.
 * RefuseTyped and RefuseChanged hand the same static tables to the shared limit checks, so typed
 * values and later changes meet the same rules. Counts read from a drawing go through Bounded
 * instead, which lowers them without an alert. FrameSpans turns a count into the number of
 * distances that the span check uses.
 */
#include "symbols/ArrayObjectLimits.h"

#include "frame/ShapePaneNumbers.h"
#include "symbols/ArrayObjectParameters.h"

#include <algorithm>

namespace Zeruzid::ArrayObjectLimits {

namespace P = ArrayObjectParameters;
using VWFC::PluginSupport::CoordinateLimit;
using VWFC::PluginSupport::ParameterLimit;
using VWFC::PluginSupport::ParameterSpan;
using VWFC::PluginSupport::ParameterValues;

const std::array<ParameterLimit, 3> kCountLimits = {{
    {P::kIterationsX, 1, kMostCells, ""},
    {P::kIterationsY, 1, kMostCells, ""},
    {P::kIterationsZ, 1, kMostCells, ""},
}};

// kValueLimits copies the entries of this table and of kCountLimits when it is initialized, so
// both must stay defined above it.
const std::array<ParameterLimit, 3> kFrameLimits = {CoordinateLimit(P::kLength), CoordinateLimit(P::kWidth),
                                                    CoordinateLimit(P::kHeight)};

namespace {

// Indexed by the Axis argument of DistancesAcross, so the order must stay X, Y, Z as in
// kDistanceSpans.
constexpr const char* kCountNames[] = {P::kIterationsX, P::kIterationsY, P::kIterationsZ};

int32_t WholeValue(const ParameterValues& values, const char* name) {
    return VWFC::PluginSupport::TruncateToInt32(values(name));
}

// The distances across the frame that the distance along the axis spans while the array is made by
// distance with a boundary it knows (with another it keeps its frame). A count outside its limits reads as
// the nearest limit, so that the span is never smaller than the grid's.
template <size_t Axis> double DistancesAcross(const ParameterValues& values) {
    const int32_t boundary = WholeValue(values, P::kBoundary);
    if (WholeValue(values, P::kConfiguration) != P::kByDistance ||
        (boundary != P::kInnerBoundary && boundary != P::kOuterBoundary))
        return 0;
    // Clamping comes first because a count of 0 with the outer boundary would give -1 distances;
    // as 1 it gives 1.
    return FrameSpans(std::clamp(WholeValue(values, kCountNames[Axis]), 1, kMostCells), boundary);
}

// These lists name the parameters DistancesAcross reads for an axis; a parameter it newly reads
// belongs here and in kLimitedParameters too.
constexpr const char* kSpanInputsX[] = {P::kIterationsX, P::kBoundary, P::kConfiguration};
constexpr const char* kSpanInputsY[] = {P::kIterationsY, P::kBoundary, P::kConfiguration};
constexpr const char* kSpanInputsZ[] = {P::kIterationsZ, P::kBoundary, P::kConfiguration};

} // namespace

const VWFC::PluginSupport::ParameterProduct kCellLimit = {kCountNames, kMostCells};

const std::array<ParameterSpan, 3> kDistanceSpans = {{
    {P::kIterationDistanceX, P::kLength, kSpanInputsX, DistancesAcross<0>},
    {P::kIterationDistanceY, P::kWidth, kSpanInputsY, DistancesAcross<1>},
    {P::kIterationDistanceZ, P::kHeight, kSpanInputsZ, DistancesAcross<2>},
}};

const std::array<const char*, 11> kLimitedParameters = {P::kIterationsX,
                                                        P::kIterationsY,
                                                        P::kIterationsZ,
                                                        P::kLength,
                                                        P::kWidth,
                                                        P::kHeight,
                                                        P::kIterationDistanceX,
                                                        P::kIterationDistanceY,
                                                        P::kIterationDistanceZ,
                                                        P::kBoundary,
                                                        P::kConfiguration};

namespace {

// Every limit of a single value: the counts, then the frame sizes.
const std::array<ParameterLimit, 6> kValueLimits = {kCountLimits[0], kCountLimits[1], kCountLimits[2],
                                                    kFrameLimits[0], kFrameLimits[1], kFrameLimits[2]};

} // namespace

bool RefuseTyped(const VWFC::VWObjects::VWParamAccess& params, const TXString& name, const TXString& typed) {
    return VWFC::PluginSupport::RefuseTypedOutsideLimits(params, kValueLimits, name, typed, {&kCellLimit, 1},
                                                         kDistanceSpans);
}

bool RefuseChanged(MCObjectHandle array, int32_t parameterIndex, const TXString& former) {
    return VWFC::PluginSupport::RefuseOutsideLimits(array, kValueLimits, parameterIndex, former,
                                                    {&kCellLimit, 1}, kDistanceSpans);
}

double FrameSpans(int32_t count, int32_t boundary) {
    // Three cells give 4 distances with the inner boundary and 2 with any other value. A single
    // cell gives 1 there, not 0, so the frame keeps an extent.
    if (boundary == P::kInnerBoundary)
        return double(count) + 1.0;
    return count == 1 ? 1.0 : double(count) - 1.0;
}

BoundedCounts Bounded(const std::array<int32_t, 3>& counts) {
    BoundedCounts bounded;
    // The product of the counts so far, at least 1 and at most kMostCells, so the division is
    // valid and the multiplication cannot overflow. Counts of 500, 300 and 10 become 500, 200 and
    // 1: Y may be at most 100000 / 500 = 200, which leaves 100000 / 100000 = 1 for Z.
    int32_t cells = 1;
    for (size_t axis = 0; axis < counts.size(); ++axis) {
        bounded.greatest[axis] = kMostCells / cells;
        bounded.counts[axis] = std::min(counts[axis], bounded.greatest[axis]);
        // A zero or negative count is stored as it came but must not enter the product, or the
        // next axis would divide by zero or get a negative bound.
        cells *= std::max(bounded.counts[axis], 1);
    }
    return bounded;
}

} // namespace Zeruzid::ArrayObjectLimits
