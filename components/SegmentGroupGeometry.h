#pragma once
// The geometry of a segment group's run: how a run is split into member lengths, the pieces of a path
// measured along it, and the path cut or extended to a length. Lengths are millimetres.

#include "host/VWPolygon3D.h"

#include <cstddef>
#include <vector>

namespace SegmentGroupGeometry {

// A group holds at most this many members: a maximum length that would need more (a user's material file
// with a tiny maximum length) is raised to the run's length divided by it, so the run gets this many
// equal members.
inline constexpr size_t kMaxMembers = 200;

// The member lengths of a run of `length` split into pieces no longer than `maxLength`: count =
// ceil((length - 0.1 mm) / maxLength), so a run within 0.1 mm of a whole multiple gets that multiple;
// every member but the last two is maxLength long and the last two share the rest equally. One member of
// the whole length when maxLength is not above 0.1 mm, when the count is 1 or when the length is not a
// finite number.
std::vector<double> SplitGroupLength(double length, double maxLength);

// The path without vertices that repeat the vertex before them within 0.1 mm.
VWFC::Math::VWPolygon3D WithoutRepeats(const VWFC::Math::VWPolygon3D& path);

// The pieces of an open path of at least two vertices, one per length, measured along the path from its
// first vertex; each piece holds the path's vertices that lie inside it, and the last piece ends at the
// path's last vertex whatever the lengths add up to. The whole path for fewer than two lengths.
std::vector<VWFC::Math::VWPolygon3D> SplitPath(const VWFC::Math::VWPolygon3D& path,
                                               const std::vector<double>& lengths);

// The path given the length along it from its first vertex: cut where that length is reached, or with its
// last piece extended beyond its last vertex. Needs a path without repeats of at least two vertices.
VWFC::Math::VWPolygon3D PathOfLength(const VWFC::Math::VWPolygon3D& path, double length);

} // namespace SegmentGroupGeometry
