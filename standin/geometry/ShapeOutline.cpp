#include "standin/geometry/ShapeOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Standin {

namespace {

// The straight segments that stand for a quarter of an ellipse in a converted outline.
constexpr int kSegmentsPerQuarter = 16;

// Points of a converted outline closer than this are one point.
constexpr double kSamePointTolerance = 1e-9;

bool SamePoint(const WorldPt3& a, const WorldPt3& b) {
    return std::abs(a.x - b.x) < kSamePointTolerance && std::abs(a.y - b.y) < kSamePointTolerance;
}

// Appends the arc of the ellipse about the centre with the radii over one quarter turn counter-clockwise
// from the start of the quarter, both ends included; a point equal to the one before is not repeated.
void AppendQuarter(std::vector<WorldPt3>& outline, const WorldPt& centre, double rx, double ry, int quarter) {
    for (int i = 0; i <= kSegmentsPerQuarter; ++i) {
        const double angle = (quarter + double(i) / kSegmentsPerQuarter) * std::numbers::pi / 2;
        const WorldPt3 point{centre.x + rx * std::cos(angle), centre.y + ry * std::sin(angle), 0};
        if (outline.empty() || !SamePoint(outline.back(), point))
            outline.push_back(point);
    }
}

// The outline of a rectangle whose corners are quarters of an ellipse of the radii, counter-clockwise from
// the right end of its top-right corner; radii of 0 give the four corners. Radii of half the width and
// height give an ellipse.
std::vector<WorldPt3> RoundedOutline(const ShapeBox& box, double rx, double ry) {
    if (rx <= 0 || ry <= 0)
        return {{box.right, box.bottom, 0},
                {box.right, box.top, 0},
                {box.left, box.top, 0},
                {box.left, box.bottom, 0}};
    const WorldPt centres[4] = {{box.right - rx, box.top - ry},
                                {box.left + rx, box.top - ry},
                                {box.left + rx, box.bottom + ry},
                                {box.right - rx, box.bottom + ry}};
    std::vector<WorldPt3> outline;
    for (int quarter = 0; quarter < 4; ++quarter)
        AppendQuarter(outline, centres[quarter], rx, ry, quarter);
    if (outline.size() > 1 && SamePoint(outline.back(), outline.front()))
        outline.pop_back();
    return outline;
}

} // namespace

ShapeBox ShapeBoxOf(const HostObject* shape) {
    const WorldPt3& a = shape->points[0];
    const WorldPt3& b = shape->points[1];
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool ShapeOutline(const HostObject* shape, std::vector<WorldPt3>& outline) {
    if (shape->points.size() != 2)
        return false;
    const ShapeBox box = ShapeBoxOf(shape);
    const double width = box.right - box.left;
    const double height = box.top - box.bottom;
    switch (shape->kind) {
    case ObjectKinds::Rectangle:
        outline = RoundedOutline(box, 0, 0);
        return true;
    case ObjectKinds::Oval:
        outline = RoundedOutline(box, width / 2, height / 2);
        return true;
    case ObjectKinds::RoundedRectangle:
        outline = RoundedOutline(box, std::min(shape->cornerDiameters.x, width) / 2,
                                 std::min(shape->cornerDiameters.y, height) / 2);
        return true;
    default:
        return false;
    }
}

} // namespace Standin
