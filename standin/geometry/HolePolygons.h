#pragma once
// The triangles of a flat region bounded by loops of points: outlines counter-clockwise, holes clockwise,
// as the end of a hollow pipe or the face a cut leaves across one. An outline with one hole is walked round
// as a band between the two; otherwise each hole is joined to the outline round it by a bridge to a corner
// it sees, and the outline with its holes is clipped ear by ear. Either way the triangles use the loops'
// own corners and nothing else: every edge of a loop is an edge of one triangle, and a mesh closed round
// the loops stays closed.
//
// Nothing (nullopt) where the loops do not bound one such region: two loops, or two edges of one, that
// meet or come within the tolerance of each other, a loop of fewer than three corners or without area, a
// hole outside any outline or inside another hole, an outline directly inside another outline; and where
// no ear is left to clip. The caller then turns to an exact construction.

#include "host/HostTypes.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace Standin::HolePolygons {

// A loop: indexes of the points, in order round it.
using Loop = std::vector<uint32_t>;

// The region's triangles, counter-clockwise, as indexes of the points. `tolerance` is how near two edges,
// or a corner and a line, may come and still count as apart.
std::optional<std::vector<std::array<uint32_t, 3>>>
Triangulated(const std::vector<WorldPt>& points, const std::vector<Loop>& loops, double tolerance);

// The points as seen from in front of the plane whose normal (of unit length) is given, in coordinates
// along two directions across it: a loop counter-clockwise about the normal is counter-clockwise here.
std::vector<WorldPt> Flattened(const std::vector<WorldPt3>& points, const WorldPt3& normal);

} // namespace Standin::HolePolygons
