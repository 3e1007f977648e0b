#include "annotation/ClassLegendLayout.h"

#include <cmath>

namespace VWFC::VWObjects {

namespace {

// A first row closer to the origin line than nothing gets this height.
constexpr double kDefaultFirstRowY = -150;
// Point 2 within this of point 1's height counts as level with it.
constexpr double kLevelTolerance = 0.1;
// The bar length given when point 2 stands at or right of point 1.
constexpr double kDefaultBarLength = 250 * kWorldCoordsPerMM;

} // namespace

ClassLegendPoints NormalisedLegendPoints(ClassLegendPoints points) {
    WorldPt& first = points.first;
    WorldPt& second = points.second;
    if (first.y >= 0)
        first.y = kDefaultFirstRowY;
    if (std::abs(second.y - first.y) > kLevelTolerance)
        second.y = first.y;
    if (first.x > 0)
        first.x = 0;
    if (second.x >= first.x)
        first.x = second.x + kDefaultBarLength;
    if (first.x > 0) {
        second.x -= first.x;
        first.x = 0;
    }
    return points;
}

ClassLegendSizes LegendSizesOf(const ClassLegendPoints& points) {
    return {-points.first.x, -points.first.y, std::abs(points.first.x - points.second.x)};
}

} // namespace VWFC::VWObjects
