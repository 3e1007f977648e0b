#include "symbols/ArrayObjectLimits.h"

#include "symbols/ArrayObjectParameters.h"

#include <algorithm>

namespace Zeruzid::ArrayObjectLimits {

namespace P = ArrayObjectParameters;
using VWFC::PluginSupport::ParameterLimit;

const std::array<ParameterLimit, 3> kCountLimits = {{
    {P::kIterationsX, 1, kMostCells, ""},
    {P::kIterationsY, 1, kMostCells, ""},
    {P::kIterationsZ, 1, kMostCells, ""},
}};

namespace {

constexpr const char* kCountNames[] = {P::kIterationsX, P::kIterationsY, P::kIterationsZ};

} // namespace

const VWFC::PluginSupport::ParameterProduct kCellLimit = {kCountNames, kMostCells};

BoundedCounts Bounded(const std::array<int32_t, 3>& counts) {
    BoundedCounts bounded;
    int32_t cells = 1;
    for (size_t axis = 0; axis < counts.size(); ++axis) {
        bounded.greatest[axis] = kMostCells / cells;
        bounded.counts[axis] = std::min(counts[axis], bounded.greatest[axis]);
        cells *= std::max(bounded.counts[axis], 1);
    }
    return bounded;
}

} // namespace Zeruzid::ArrayObjectLimits
