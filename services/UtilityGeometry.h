#pragma once
// Shared geometric operations on vectors, polygon segments, lines and rectangles. Lengths are document
// lengths; angles are degrees unless a comment says radians.

#include "host/VWLine3D.h"
#include "host/VWPolygon2D.h"
#include "host/VWPolygon3D.h"

#include <vector>

namespace Utility {

// 0 to 180; 0 when either vector is zero.
double GetAngleBetweenVectors(const VWFC::Math::VWPoint3D& a, const VWFC::Math::VWPoint3D& b);

// The vector from vertex `index` to the next one and its length; false when no vertex follows.
bool GetSegmentInfo(const VWFC::Math::VWPolygon2D& polygon, size_t index, VWFC::Math::VWPoint2D& outVector,
                    double& outLength);
bool GetSegmentInfo(const VWFC::Math::VWPolygon3D& polygon, size_t index, VWFC::Math::VWPoint3D& outVector,
                    double& outLength);

// The lines from each vertex to the next, without a closing line.
std::vector<VWFC::Math::VWLine3D> LinesFromPolygon(const VWFC::Math::VWPolygon3D& polygon);

// The point lies strictly between the line's ends: the directions from the start to the point and from
// the point to the end agree within 0.01 in every coordinate. The ends themselves are not on the line.
bool PtOnLine(const VWFC::Math::VWLine3D& line, const VWFC::Math::VWPoint3D& pt);

// The vector turned counter-clockwise by the angle in radians.
VWFC::Math::VWPoint2D RotateVector(const VWFC::Math::VWPoint2D& vector, double radians);

// The rectangle grown by the margin on every side; an empty rectangle counts as the point (0, 0).
WorldRect ResizeWorldRect(const WorldRect& rect, double margin);
// The rectangle spanned by the top-left and bottom-right corners, each turned about the origin by the
// angle and then moved by the rectangle's centre (the origin for an empty rectangle).
WorldRect RotateWorldRect(const WorldRect& rect, double degrees);

} // namespace Utility
