#pragma once
// An axis-aligned rectangle of the plan with the host's sides: left and right in x, bottom and top in y.
// It is empty when left > right or bottom > top; a new rectangle is empty.

#include "host/VWPoint2D.h"

namespace VWFC::Math {

class VWRectangle2D {
public:
    VWRectangle2D() = default;
    // The rectangle spanned by two opposite corners, in any order.
    VWRectangle2D(const VWPoint2D& corner, const VWPoint2D& oppositeCorner);
    VWRectangle2D(const WorldRect& rect) : fRect(rect) {}

    const WorldRect& AsWorldRect() const { return fRect; }

    bool IsEmpty() const { return fRect.IsEmpty(); }
    double GetLeft() const { return fRect.left; }
    double GetRight() const { return fRect.right; }
    double GetBottom() const { return fRect.bottom; }
    double GetTop() const { return fRect.top; }
    // Width and height of a non-empty rectangle.
    double GetWidth() const { return fRect.right - fRect.left; }
    double GetHeight() const { return fRect.top - fRect.bottom; }
    VWPoint2D GetCenter() const { return {(fRect.left + fRect.right) / 2, (fRect.bottom + fRect.top) / 2}; }

    // Grows the rectangle to hold the point; an empty rectangle becomes that point.
    void Unite(const VWPoint2D& pt);
    // Grows the rectangle to hold the other one; an empty rectangle adds nothing.
    void Unite(const VWRectangle2D& other);
    // The point lies inside or on the border; never in an empty rectangle.
    bool IsPtInside(const VWPoint2D& pt) const;

    friend bool operator==(const VWRectangle2D&, const VWRectangle2D&) = default;

private:
    WorldRect fRect;
};

} // namespace VWFC::Math
