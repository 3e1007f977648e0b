#include "voids/VoidCubes.h"

#include "host/MathUtils.h"

#include <algorithm>
#include <cmath>

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;
using VWFC::Math::MathUtils::WorldCoordsEqual;

namespace {

// The span from `low` to `high` does not end before `start`, touching within the tolerance included. The
// coordinates are compared as measured from `near`, a point near both spans, so that the world tolerance,
// relative to the larger magnitude, is one of the spans' size wherever the drawing stands.
bool ReachesTo(double high, double start, double near) {
    return high >= start || WorldCoordsEqual(high - near, start - near);
}

constexpr double kStepsPerMM = 1e6 * kWorldCoordsPerMM;
constexpr double kMostSteps = 1e15;

bool SpansMeet(double lowA, double highA, double lowB, double highB) {
    const double near = std::min(lowA, lowB);
    return ReachesTo(highA, lowB, near) && ReachesTo(highB, lowA, near);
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

double VoidMeasured(double value) {
    const double steps = std::round(value * kStepsPerMM);
    // Adding 0 makes -0 plain 0.
    return std::abs(steps) < kMostSteps ? steps / kStepsPerMM + 0.0 : value;
}

VWPoint3D VoidMeasured(const VWPoint3D& point) {
    return {VoidMeasured(point.x), VoidMeasured(point.y), VoidMeasured(point.z)};
}

} // namespace VWFC::VWObjects
