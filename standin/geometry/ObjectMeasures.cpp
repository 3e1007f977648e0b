#include "standin/geometry/ObjectMeasures.h"

#include "standin/geometry/ArcVertexOutline.h"
#include "standin/geometry/ShapeOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Standin::ObjectMeasures {

namespace {

using Points = std::vector<WorldPt3>;

// Simpson's rule steps over the curve of an ellipse: a length good to far below a micrometre for any shape
// of a drawing.
constexpr int kEllipseSteps = 1024;

double OutlineLength(const Points& points, bool closed) {
    double length = 0;
    for (size_t i = 1; i < points.size(); ++i)
        length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    if (closed && points.size() > 2)
        length += std::hypot(points.front().x - points.back().x, points.front().y - points.back().y);
    return length;
}

// The shoelace sum: positive for vertices running counter-clockwise.
double SignedArea(const Points& points) {
    double twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const WorldPt3& a = points[i];
        const WorldPt3& b = points[(i + 1) % points.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// The length of the ellipse with the radii from the angle `start` over `sweep` (radians, the angle of
// x = rx cos t, y = ry sin t); a circle's arc exactly.
double EllipseArcLength(double rx, double ry, double start, double sweep) {
    if (rx == ry)
        return rx * std::abs(sweep);
    const auto speed = [&](double t) { return std::hypot(rx * std::sin(t), ry * std::cos(t)); };
    const double step = sweep / kEllipseSteps;
    double sum = speed(start) + speed(start + sweep);
    for (int i = 1; i < kEllipseSteps; ++i)
        sum += (i % 2 ? 4 : 2) * speed(start + i * step);
    return std::abs(sum * step / 3);
}

// The outline of a polygon or polyline, its vertices rounded by their arcs.
Points VertexOutline(const HostObject& shape) {
    if (shape.arcRadii.empty() && shape.vertexTypes.empty())
        return shape.points;
    return RoundedOutline(shape.points, shape.arcRadii, shape.closed, shape.vertexTypes);
}

// The box of a spanned shape (rectangle, oval, arc, rounded rectangle) and its curve's radii: half the box
// for an oval or arc, the rounded rectangle's corners (none when either diameter is 0, as the host draws it).
struct Spanned {
    double width = 0;
    double height = 0;
    double rx = 0;
    double ry = 0;
};

Spanned SpannedOf(const HostObject& shape) {
    const ShapeBox box = ShapeBoxOf(&shape);
    Spanned spanned{box.right - box.left, box.top - box.bottom, 0, 0};
    if (shape.kind == ObjectKinds::Oval || shape.kind == ObjectKinds::Arc) {
        spanned.rx = spanned.width / 2;
        spanned.ry = spanned.height / 2;
    } else if (shape.kind == ObjectKinds::RoundedRectangle) {
        spanned.rx = std::min(shape.cornerDiameters.x, spanned.width) / 2;
        spanned.ry = std::min(shape.cornerDiameters.y, spanned.height) / 2;
        if (!(spanned.rx > 0) || !(spanned.ry > 0))
            spanned.rx = spanned.ry = 0;
    }
    return spanned;
}

bool IsSpanned(const HostObject& shape) {
    const ObjectKind kind = shape.kind;
    return (kind == ObjectKinds::Rectangle || kind == ObjectKinds::Oval || kind == ObjectKinds::Arc ||
            kind == ObjectKinds::RoundedRectangle) &&
           shape.points.size() >= 2;
}

bool IsVertexShape(const HostObject& shape) {
    return (shape.kind == ObjectKinds::Polygon || shape.kind == ObjectKinds::Polyline) &&
           shape.points.size() >= 2;
}

// The sweep of an arc in radians, a whole turn at most.
double ArcSweep(const HostObject& arc) {
    return std::clamp(arc.arc.sweep, -360.0, 360.0) * std::numbers::pi / 180;
}

} // namespace

double Perimeter(const HostObject& shape) {
    if (IsVertexShape(shape)) {
        double length = OutlineLength(VertexOutline(shape), shape.closed);
        for (const Points& hole : shape.holes)
            length += OutlineLength(hole, true);
        return length;
    }
    if (!IsSpanned(shape))
        return 0;
    const Spanned s = SpannedOf(shape);
    if (shape.kind == ObjectKinds::Arc)
        return EllipseArcLength(s.rx, s.ry, shape.arc.start * std::numbers::pi / 180, ArcSweep(shape));
    // The straight sides between the corners, and the four corners together one whole ellipse.
    return 2 * (s.width - 2 * s.rx) + 2 * (s.height - 2 * s.ry) +
           EllipseArcLength(s.rx, s.ry, 0, 2 * std::numbers::pi);
}

double PlanArea(const HostObject& shape) {
    if (IsVertexShape(shape)) {
        const double outline = SignedArea(VertexOutline(shape));
        double holes = 0;
        for (const Points& hole : shape.holes)
            holes += std::abs(SignedArea(hole));
        return outline - std::copysign(holes, outline);
    }
    if (!IsSpanned(shape))
        return 0;
    const Spanned s = SpannedOf(shape);
    if (shape.kind == ObjectKinds::Arc)
        return s.rx * s.ry * std::abs(ArcSweep(shape)) / 2;
    // The box less what the rounded corners cut off: a box of 2rx by 2ry less its ellipse.
    return s.width * s.height - (4 - std::numbers::pi) * s.rx * s.ry;
}

} // namespace Standin::ObjectMeasures
