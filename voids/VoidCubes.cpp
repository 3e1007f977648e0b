#include "voids/VoidCubes.h"

#include "host/MathUtils.h"

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;
using VWFC::Math::MathUtils::WorldCoordsEqual;

namespace {

// The span from `low` to `high` does not end before `start`, touching within the tolerance included.
bool ReachesTo(double high, double start) {
    return high >= start || WorldCoordsEqual(high, start);
}

bool SpansMeet(double lowA, double highA, double lowB, double highB) {
    return ReachesTo(highA, lowB) && ReachesTo(highB, lowA);
}

} // namespace

bool VoidCubesOverlap(const WorldCube& a, const WorldCube& b) {
    if (a.IsEmpty() || b.IsEmpty())
        return false;
    return SpansMeet(a.lower.x, a.upper.x, b.lower.x, b.upper.x) &&
           SpansMeet(a.lower.y, a.upper.y, b.lower.y, b.upper.y) &&
           SpansMeet(a.lower.z, a.upper.z, b.lower.z, b.upper.z);
}

VWPoint3D VoidCubeExtents(const WorldCube& cube) {
    if (cube.IsEmpty())
        return {};
    return VWPoint3D(cube.upper) - VWPoint3D(cube.lower);
}

VWPoint3D VoidCubeLow(const WorldCube& cube) {
    return cube.IsEmpty() ? VWPoint3D() : VWPoint3D(cube.lower);
}

} // namespace VWFC::VWObjects
