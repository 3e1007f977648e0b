#pragma once
// The nearest-neighbour tree that joins a list of points: every point but the first is tied to the nearest
// of the points before it in the list (smallest squared 3D distance; on equal distances the lowest index).
// The search goes through a plan grid of the points, ring by ring around the point's cell, so that a list
// of evenly spread points is joined in about linear time.

#include "host/HostTypes.h"

#include <cstddef>
#include <vector>

namespace Zeruzid {

// The squared 3D distance between two points.
double SquaredDistance(const WorldPt3& a, const WorldPt3& b);

// The index of the first of the points nearest to the target (smallest squared 3D distance); the points
// must not be empty.
size_t NearestPointIndex(const std::vector<WorldPt3>& points, const WorldPt3& target);

// For each point from index 1 on, the index of the point it is tied to: element k - 1 belongs to point k.
// Empty for fewer than two points.
std::vector<size_t> NearestEarlierPoints(const std::vector<WorldPt3>& points);

} // namespace Zeruzid
