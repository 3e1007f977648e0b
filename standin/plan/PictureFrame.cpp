#include "standin/plan/PictureFrame.h"

#include <algorithm>
#include <cmath>

namespace Standin {

PictureFrame FrameFor(const WorldCube& extent) {
    if (extent.IsEmpty())
        return {};
    const WorldPt3& low = extent.lower;
    const WorldPt3& high = extent.upper;
    const double farthest = std::max({std::abs(low.x), std::abs(low.y), std::abs(low.z), std::abs(high.x),
                                      std::abs(high.y), std::abs(high.z)});
    if (farthest <= kSaneCoordinate)
        return {};
    // Halves first: the span of a drawing reaching both ends of the double range is no double.
    const WorldPt3 centre{low.x / 2 + high.x / 2, low.y / 2 + high.y / 2, low.z / 2 + high.z / 2};
    const double half = std::max({high.x / 2 - low.x / 2, high.y / 2 - low.y / 2, high.z / 2 - low.z / 2});
    const double fit = kSaneCoordinate / 2;
    return {centre, half > fit ? std::pow(10.0, -std::ceil(std::log10(half / fit))) : 1.0};
}

} // namespace Standin
