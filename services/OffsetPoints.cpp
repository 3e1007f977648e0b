/*
 * Shifts a point sideways in plan, keeping its height.
 */
#include "services/OffsetPoints.h"

using VWFC::Math::VWPoint3D;

VWPoint3D OffsetPointRight(const VWPoint3D& pt, const VWPoint3D& direction, double distance) {
    // Direction (1, 0, 0) gives (0, -1, 0), a clockwise quarter turn.
    return pt + VWPoint3D(direction.y, -direction.x, 0).GetNormalized() * distance;
}

VWPoint3D OffsetPointLeft(const VWPoint3D& pt, const VWPoint3D& direction, double distance) {
    return OffsetPointRight(pt, direction, -distance);
}
