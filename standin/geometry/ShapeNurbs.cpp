#include "standin/geometry/ShapeNurbs.h"

#include "standin/geometry/ShapeOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Standin {

namespace {

// Spans longer than this would put their middle control point far away (at a half turn, at infinity).
constexpr double kMaxSpanDegrees = 90;

// Sides shorter than this are left out of a rounded rectangle.
constexpr double kShortestSide = 1e-9;

struct Ellipse {
    WorldPt centre;
    double rx = 0;
    double ry = 0;
    WorldPt3 At(double degrees, double scale = 1) const {
        const double angle = degrees * std::numbers::pi / 180;
        return {centre.x + rx * scale * std::cos(angle), centre.y + ry * scale * std::sin(angle), 0};
    }
};

// Control points and weights of a piece of degree 2 made of spans of three control points each, the last
// of one span the first of the next.
class SpanBuilder {
public:
    explicit SpanBuilder(const WorldPt3& start) { Add(start, 1); }

    void Straight(const WorldPt3& end) {
        const WorldPt3& start = fPiece.points.back();
        if (std::hypot(end.x - start.x, end.y - start.y) < kShortestSide)
            return;
        Add({(start.x + end.x) / 2, (start.y + end.y) / 2, 0}, 1);
        Add(end, 1);
    }

    // From the current end, which lies on the ellipse at `from`, over the sweep (degrees, negative
    // clockwise), split into spans of at most a quarter turn.
    void Arc(const Ellipse& ellipse, double from, double sweep) {
        const int spans = std::max(1, int(std::ceil(std::abs(sweep) / kMaxSpanDegrees - 1e-12)));
        const double step = sweep / spans;
        const double halfStep = step / 2 * std::numbers::pi / 180;
        for (int i = 0; i < spans; ++i) {
            const double start = from + step * i;
            // The tangents at the span's ends meet at its middle angle, 1 / cos(half the span) out.
            Add(ellipse.At(start + step / 2, 1 / std::cos(halfStep)), std::cos(halfStep));
            Add(ellipse.At(start + step), 1);
        }
    }

    // Knots 0, 0, 0, 1, 1, 2, 2 ... n, n, n for n spans: each span ends on a control point.
    NurbsPiece Finish() {
        fPiece.degree = 2;
        const size_t spans = (fPiece.points.size() - 1) / 2;
        fPiece.knots = {0, 0, 0};
        for (size_t span = 1; span < spans; ++span)
            fPiece.knots.insert(fPiece.knots.end(), {double(span), double(span)});
        fPiece.knots.insert(fPiece.knots.end(), 3, double(spans));
        return fPiece;
    }

private:
    void Add(const WorldPt3& point, double weight) {
        fPiece.points.push_back(point);
        fPiece.weights.push_back(weight);
    }
    NurbsPiece fPiece;
};

Ellipse EllipseOf(const ShapeBox& box) {
    return {{(box.left + box.right) / 2, (box.bottom + box.top) / 2},
            (box.right - box.left) / 2,
            (box.top - box.bottom) / 2};
}

// Corners as quarters of an ellipse of the radii joined by the straight sides; radii of 0 give the corners.
NurbsPiece RoundedRectangle(const ShapeBox& box, double rx, double ry) {
    const Ellipse corners[4] = {{{box.right - rx, box.top - ry}, rx, ry},
                                {{box.left + rx, box.top - ry}, rx, ry},
                                {{box.left + rx, box.bottom + ry}, rx, ry},
                                {{box.right - rx, box.bottom + ry}, rx, ry}};
    const WorldPt3 start = corners[0].At(0);
    SpanBuilder builder(start);
    for (int quarter = 0; quarter < 4; ++quarter) {
        if (rx > 0 && ry > 0)
            builder.Arc(corners[quarter], 90 * quarter, 90);
        builder.Straight(quarter < 3 ? corners[quarter + 1].At(90 * (quarter + 1)) : start);
    }
    return builder.Finish();
}

} // namespace

bool ShapeNurbs(const HostObject* shape, NurbsPiece& piece) {
    if (!shape || shape->points.size() != 2)
        return false;
    const ShapeBox box = ShapeBoxOf(shape);
    if (!(box.right > box.left && box.top > box.bottom))
        return false;
    const Ellipse ellipse = EllipseOf(box);
    switch (shape->kind) {
    case ObjectKinds::Oval: {
        SpanBuilder builder(ellipse.At(0));
        builder.Arc(ellipse, 0, 360);
        piece = builder.Finish();
        return true;
    }
    case ObjectKinds::Arc: {
        if (!std::isfinite(shape->arc.start) || !std::isfinite(shape->arc.sweep) || shape->arc.sweep == 0)
            return false;
        const double sweep = std::clamp(shape->arc.sweep, -360.0, 360.0);
        SpanBuilder builder(ellipse.At(shape->arc.start));
        builder.Arc(ellipse, shape->arc.start, sweep);
        piece = builder.Finish();
        return true;
    }
    case ObjectKinds::RoundedRectangle:
        piece = RoundedRectangle(box, std::clamp(shape->cornerDiameters.x, 0.0, box.right - box.left) / 2,
                                 std::clamp(shape->cornerDiameters.y, 0.0, box.top - box.bottom) / 2);
        return true;
    default:
        return false;
    }
}

} // namespace Standin
