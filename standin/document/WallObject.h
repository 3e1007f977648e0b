#pragma once
// The host's straight wall (kind 68): a centre line from its first point to its second, in the wall's own
// coordinates, widened by half its thickness to each side and rising by its height from its place.

#include "standin/document/HostObject.h"

#include <vector>

namespace Standin::WallObject {

// The four corners of the wall's plan outline in its own coordinates, counter-clockwise from the right
// side of its start as one walks from start to end; empty for a wall without two points, without length
// or without thickness.
std::vector<WorldPt3> PlanCorners(const HostObject& wall);

} // namespace Standin::WallObject
