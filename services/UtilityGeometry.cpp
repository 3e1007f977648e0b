/*
 * Does plain arithmetic on vectors, polygons, lines and rectangles; no drawing object is read or
 * changed. The plane and space overloads of GetSegmentInfo both pass through one template, so a
 * change to the segment rule reaches both. The other functions stand alone and can be called in
 * any order.
 */
#include "services/UtilityGeometry.h"

#include "host/VWTransformMatrix.h"

using namespace VWFC::Math;

namespace Utility {

namespace {

template <class Point>
bool SegmentInfo(const VWPolygon<Point>& polygon, size_t index, Point& outVector, double& outLength) {
    // Adding to the index instead of subtracting from the count keeps an empty polygon from
    // wrapping around. On false both outputs stay as the caller left them.
    if (index + 1 >= polygon.GetVertexCount())
        return false;
    outVector = polygon.GetVertexAt(index + 1) - polygon.GetVertexAt(index);
    outLength = outVector.Magnitude();
    return true;
}

// Compared with coordinates of unit vectors, so it is not a length.
constexpr double kDirectionTolerance = 0.01;

} // namespace

double GetAngleBetweenVectors(const VWPoint3D& a, const VWPoint3D& b) {
    return MathUtils::Rad2Deg(a.CalcAngleBetween(b));
}

bool GetSegmentInfo(const VWPolygon2D& polygon, size_t index, VWPoint2D& outVector, double& outLength) {
    return SegmentInfo(polygon, index, outVector, outLength);
}

bool GetSegmentInfo(const VWPolygon3D& polygon, size_t index, VWPoint3D& outVector, double& outLength) {
    return SegmentInfo(polygon, index, outVector, outLength);
}

std::vector<VWLine3D> LinesFromPolygon(const VWPolygon3D& polygon) {
    std::vector<VWLine3D> lines;
    // Starting at 1 pairs each vertex with the one before: four vertices give three lines, none or
    // one gives no line.
    for (size_t i = 1; i < polygon.GetVertexCount(); ++i)
        lines.emplace_back(polygon.GetVertexAt(i - 1), polygon.GetVertexAt(i));
    return lines;
}

bool PtOnLine(const VWLine3D& line, const VWPoint3D& pt) {
    // At an end one of the two differences below would be a zero vector, which has no direction.
    if (pt == line.GetStart() || pt == line.GetEnd())
        return false;
    const VWPoint3D fromStart = (pt - line.GetStart()).GetNormalized();
    const VWPoint3D toEnd = (line.GetEnd() - pt).GetNormalized();
    return fromStart.Equal(toEnd, kDirectionTolerance);
}

VWPoint2D RotateVector(const VWPoint2D& vector, double radians) {
    const double cosine = std::cos(radians), sine = std::sin(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

WorldRect ResizeWorldRect(const WorldRect& rect, double margin) {
    WorldRect resized = rect.IsEmpty() ? WorldRect{0, 0, 0, 0} : rect;
    resized.top += margin;
    resized.left -= margin;
    resized.bottom -= margin;
    resized.right += margin;
    return resized;
}

WorldRect RotateWorldRect(const WorldRect& rect, double degrees) {
    const VWRectangle2D rectangle(rect);
    const VWPoint3D center(rectangle.IsEmpty() ? VWPoint2D() : rectangle.GetCenter(), 0);
    VWTransformMatrix matrix;
    matrix.SetOffset(center);
    matrix.RotateRoundPoint(0, 0, degrees, center);
    const VWPoint3D topLeft = matrix.PointTransform({rect.left, rect.top, 0});
    const VWPoint3D bottomRight = matrix.PointTransform({rect.right, rect.bottom, 0});
    return VWRectangle2D(topLeft.AsVWPoint2D(), bottomRight.AsVWPoint2D()).AsWorldRect();
}

} // namespace Utility
