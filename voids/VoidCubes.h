#pragma once
// The boxes in space through which the void generation decides which objects may meet. Two boxes overlap
// when neither is empty and on every axis neither ends below the other's start; coordinates equal by the
// host's world tolerance count as touching, and touching counts as overlap, so the solid intersection
// decides such cases. The coordinates are compared as measured from the lower start of the two, so that the
// tolerance, relative to the larger magnitude, follows the boxes' size and not their distance from the
// origin: boxes a few metres apart at national-grid coordinates do not touch. An empty box has no extent.

#include "host/VWPoint3D.h"
#include "host/WorldCube.h"

namespace VWFC::VWObjects {

bool VoidCubesOverlap(const WorldCube& a, const WorldCube& b);

// The box's extents along x, y and z; 0 on every axis for an empty box.
VWFC::Math::VWPoint3D VoidCubeExtents(const WorldCube& cube);
// The box's lowest corner; the origin for an empty box.
VWFC::Math::VWPoint3D VoidCubeLow(const WorldCube& cube);

// A length or coordinate measured off a body, to a millionth of a millimetre: what a boolean leaves below it
// is noise, which would take the number 17 digits where the void stores it. A coordinate beyond 1,000 km,
// whose own last bit is about that step, is left as it is.
double VoidMeasured(double value);
VWFC::Math::VWPoint3D VoidMeasured(const VWFC::Math::VWPoint3D& point);

} // namespace VWFC::VWObjects
