#pragma once
// Plan outlines as the polygon-clipping library takes them: it works on integers, so world coordinates are
// scaled by kClipperScale and rounded, a ten-thousandth of a millimetre apart.

#include "host/HostTypes.h"

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <vector>

namespace Standin {

inline constexpr double kClipperScale = 1e4;

// The points' plan positions; their heights are dropped.
inline ClipperLib::Path ToClipperPath(const std::vector<WorldPt3>& points) {
    ClipperLib::Path path;
    for (const WorldPt3& point : points)
        path.emplace_back(std::llround(point.x * kClipperScale), std::llround(point.y * kClipperScale));
    return path;
}

// The path's points at height 0.
inline std::vector<WorldPt3> FromClipperPath(const ClipperLib::Path& path) {
    std::vector<WorldPt3> points;
    for (const ClipperLib::IntPoint& point : path)
        points.push_back({double(point.X) / kClipperScale, double(point.Y) / kClipperScale, 0});
    return points;
}

} // namespace Standin
