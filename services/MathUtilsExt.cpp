#include "services/MathUtilsExt.h"

#include "services/OffsetPoints.h"
#include "services/UtilityGeometry.h"

namespace VWFC::Math::MathUtilsExt {

namespace {

constexpr double kBendTolerance = 0.1;
constexpr double kVerticalTolerance = 0.01;
constexpr double kLevelTolerance = 0.01;
constexpr double kParallelTolerance = 1e-4;

bool IsVerticalUnit(const VWPoint3D& unit) {
    return unit.Equal({0, 0, 1}, kVerticalTolerance) || unit.Equal({0, 0, -1}, kVerticalTolerance);
}

// The legs into and out of an inner vertex bend in plan: they neither go on in the same direction nor
// turn straight back, and neither is vertical.
bool IsPlanBend(const VWPoint3D& in, const VWPoint3D& out) {
    const VWPoint3D inUnit = in.GetNormalized(), outUnit = out.GetNormalized();
    return !inUnit.Equal(outUnit, kBendTolerance) && !inUnit.Equal(-outUnit, kBendTolerance) &&
           !in.AsVWPoint2D().Equal({}, kBendTolerance) && !out.AsVWPoint2D().Equal({}, kBendTolerance);
}

// The point moved to the side of the direction where the alignment puts the run.
VWPoint3D Beside(const VWPoint3D& pt, const VWPoint3D& direction, eHAlign hAlign, double distance) {
    switch (hAlign) {
    case kHAlignLeft:
        return OffsetPointRight(pt, direction, distance);
    case kHAlignRight:
        return OffsetPointLeft(pt, direction, distance);
    default:
        return pt;
    }
}

// The vertex moved along the bisector of the bend so that both legs lie the distance away: towards the
// inside of the bend when centred, otherwise towards the run's side. Only for real bends: as the path
// turns back on itself the bisector's length grows without bound.
VWPoint3D Mitre(const VWPoint3D& cur, const VWPoint3D& in, const VWPoint3D& out, eHAlign hAlign,
                double distance) {
    VWPoint3D towardsInside = (out.GetNormalized() - in.GetNormalized()).GetNormalized();
    const double turn = in.y * out.x - in.x * out.y;
    if ((turn > 0 && hAlign == kHAlignRight) || (turn < 0 && hAlign == kHAlignLeft))
        towardsInside = -towardsInside;
    const double corner = Utility::GetAngleBetweenVectors(-in, out);
    return cur + towardsInside * (distance / std::sin(MathUtils::Deg2Rad(corner / 2)));
}

} // namespace

double CalcAngleBetweenVectors(const VWPoint3D& a, const VWPoint3D& b) {
    return a.CalcAngleBetween(b);
}

double CalcAngleBetweenVectors(const VWPoint2D& a, const VWPoint2D& b) {
    return a.CalcAngleBetween(b, false);
}

double CalcAngleBetweenAxis(const VWPoint3D& vector, eAxis axis) {
    const VWPoint3D unit = axis == kAxisX   ? VWPoint3D(1, 0, 0)
                           : axis == kAxisY ? VWPoint3D(0, 1, 0)
                                            : VWPoint3D(0, 0, 1);
    return vector.CalcAngleBetween(unit);
}

bool VectorIsRightFrom(const VWPoint2D& a, const VWPoint2D& b) {
    return a.CrossProduct(b) < 0;
}

bool DirectionIsVertical(const VWPoint3D& direction, bool& outUp, bool& outDown, double toleranceDegrees) {
    const double degrees = MathUtils::Rad2Deg(direction.CalcAngleBetween({0, 0, 1}));
    if (std::abs(degrees) < toleranceDegrees)
        outUp = true;
    if (std::abs(degrees - 180) < toleranceDegrees)
        outDown = true;
    return !(std::abs(degrees - 90) < toleranceDegrees);
}

bool DirectionIsParrallel(const WorldPt3& a, const WorldPt3& b) {
    const VWPoint3D first(a), second(b);
    return first.Equal(second, kParallelTolerance) || first.Equal(-second, kParallelTolerance);
}

bool IsInnerElbow(const VWPoint3D& a, const VWPoint3D& b, const VWPoint3D& c) {
    return (a.z + c.z) / 2 > b.z;
}

double GetRectDistance(const VWPoint3D& a, const VWPoint3D& b) {
    return std::abs(b.x - a.x) + std::abs(b.y - a.y) + std::abs(b.z - a.z);
}

double GetVolume(const WorldCube& cube) {
    if (cube.IsEmpty())
        return 0;
    return (cube.upper.x - cube.lower.x) * (cube.upper.y - cube.lower.y) * (cube.upper.z - cube.lower.z);
}

bool GetPerpPointOnLineToPoint(const VWLine3D& line, const VWPoint3D& pt, VWPoint3D& outFoot, double) {
    outFoot = line.PtPerpLine(pt);
    return line.PtOnLine(outFoot, 0.1);
}

VWPolygon3D GenerateOffsetPolygon(const VWPolygon3D& polygon, eHAlign hAlign, double hDistance,
                                  eVAlign vAlign, double vDistance, double slope) {
    const auto& vertices = polygon.GetVertices();
    const size_t count = vertices.size();
    VWPolygon3D result;
    if (count < 2)
        return result;
    result.SetClosed(polygon.IsClosed());

    // The plan direction that stands in for a vertical segment at either end of the run: +x, or the
    // first segment's direction once a run left of the line has taken it.
    VWPoint3D fallback(1, 0, 0);
    double drop = 0;
    for (size_t i = 0; i < count; ++i) {
        const bool first = i == 0, last = i + 1 == count;
        const VWPoint3D& cur = vertices[i];
        const VWPoint3D prev = first ? VWPoint3D() : vertices[i - 1];
        const VWPoint3D next = last ? VWPoint3D() : vertices[i + 1];
        const VWPoint3D in = cur - prev, out = next - cur;
        const VWPoint3D inUnit = in.GetNormalized(), outUnit = out.GetNormalized();

        VWPoint3D pt;
        if (first) {
            const bool besideFallback = hAlign == kHAlignRight && IsVerticalUnit(outUnit);
            pt = Beside(cur, besideFallback ? fallback : out, hAlign, hDistance);
            if (hAlign == kHAlignRight && !besideFallback)
                fallback = out;
        } else if (!last && IsPlanBend(in, out)) {
            pt = Mitre(cur, in, out, hAlign, hDistance);
        } else {
            // Straight on, a vertical leg before or after, or a leg going straight back: beside the
            // incoming leg.
            const VWPoint3D& alongVertical = last ? fallback : out;
            pt = Beside(cur, IsVerticalUnit(inUnit) ? alongVertical : in, hAlign, hDistance);
        }

        if (vAlign == kVAlignBottom)
            pt.z -= vDistance;
        else if (vAlign == kVAlignTop || vAlign == kVAlignInvert)
            pt.z += vDistance;

        if (slope > 0 && !first) {
            if (MathUtils::Equalish(prev.z, cur.z, kLevelTolerance)) {
                drop += cur.DistanceTo(prev) * slope / 100;
                pt.z -= drop;
            } else {
                drop = 0;
            }
        }
        result.AddVertex(pt);
    }
    return result;
}

} // namespace VWFC::Math::MathUtilsExt
