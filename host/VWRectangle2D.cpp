/*
 * Keeps a plan rectangle's sides in order and grows it by points or other rectangles. A point
 * joins as a rectangle of zero size, which is not empty because its opposite sides are equal.
 */
#include "host/VWRectangle2D.h"

#include <algorithm>

namespace VWFC::Math {

VWRectangle2D::VWRectangle2D(const VWPoint2D& corner, const VWPoint2D& oppositeCorner) {
    fRect.left = std::min(corner.x, oppositeCorner.x);
    fRect.right = std::max(corner.x, oppositeCorner.x);
    fRect.bottom = std::min(corner.y, oppositeCorner.y);
    fRect.top = std::max(corner.y, oppositeCorner.y);
}

void VWRectangle2D::Unite(const VWPoint2D& pt) {
    Unite(VWRectangle2D(pt, pt));
}

void VWRectangle2D::Unite(const VWRectangle2D& other) {
    if (other.IsEmpty())
        return;
    // The sides of an empty rectangle bound nothing, so they must not enter the min and max below.
    if (IsEmpty()) {
        *this = other;
        return;
    }
    fRect.left = std::min(fRect.left, other.fRect.left);
    fRect.right = std::max(fRect.right, other.fRect.right);
    fRect.bottom = std::min(fRect.bottom, other.fRect.bottom);
    fRect.top = std::max(fRect.top, other.fRect.top);
}

bool VWRectangle2D::IsPtInside(const VWPoint2D& pt) const {
    return !IsEmpty() && pt.x >= fRect.left && pt.x <= fRect.right && pt.y >= fRect.bottom &&
           pt.y <= fRect.top;
}

} // namespace VWFC::Math
