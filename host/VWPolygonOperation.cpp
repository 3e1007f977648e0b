/*
 * Combines, intersects, subtracts and clips plan polygons with the Clipper library. Areas are
 * prepared by Area, run through Execute and scaled back by ToPolygons. Open polylines take their
 * own path in ClipPolygon, since Clipper gives open results only through a PolyTree. An empty list
 * can mean either that no area is left or that the input was unusable.
 */
#include "host/VWPolygonOperation.h"

#include <polyclipping/clipper.hpp>

#include <cmath>

namespace VWFC::Math::VWPolygonOperation {

namespace {

// The polygon library works on integer coordinates: document units scaled by this factor, kept far
// inside the library's range.
constexpr double kScale = 1e4;
// At this limit a scaled coordinate is 1e16, while Clipper's 64-bit range reaches about 4.6e18.
constexpr double kLargestCoordinate = 1e12;

bool InRange(const VWPolygon2D& polygon) {
    // The comparison is written as a negated "within limits" so that NaN, which fails every
    // comparison, is rejected before it reaches llround.
    for (const VWPoint2D& vertex : polygon.GetVertices())
        if (!(std::abs(vertex.x) <= kLargestCoordinate && std::abs(vertex.y) <= kLargestCoordinate))
            return false;
    return true;
}

ClipperLib::Path ToPath(const VWPolygon2D& polygon) {
    ClipperLib::Path path;
    // Rounding to the grid keeps four decimals: 1.23456 becomes 12346 and comes back as 1.2346.
    for (const VWPoint2D& vertex : polygon.GetVertices())
        path.emplace_back(std::llround(vertex.x * kScale), std::llround(vertex.y * kScale));
    return path;
}

// The outline of the polygon's area, counter-clockwise.
ClipperLib::Paths Area(const VWPolygon2D& polygon) {
    // An unusable polygon gives no path and simply takes no part, so subtracting one leaves the
    // other polygon's area whole.
    if (polygon.GetVertexCount() < 3 || !InRange(polygon))
        return {};
    ClipperLib::Path path = ToPath(polygon);
    // One common direction matters under the non-zero rule: two overlapping outlines running
    // opposite ways would add up to a winding of 0 and leave a gap in their union.
    if (!ClipperLib::Orientation(path))
        ClipperLib::ReversePath(path);
    return {path};
}

ClipperLib::Paths Areas(const std::vector<VWPolygon2D>& polygons) {
    ClipperLib::Paths paths;
    for (const VWPolygon2D& polygon : polygons)
        for (ClipperLib::Path& path : Area(polygon))
            paths.push_back(std::move(path));
    return paths;
}

std::vector<VWPolygon2D> ToPolygons(const ClipperLib::Paths& paths, bool bClosed) {
    std::vector<VWPolygon2D> polygons;
    for (const ClipperLib::Path& path : paths) {
        VWPolygon2D polygon;
        for (const ClipperLib::IntPoint& pt : path)
            polygon.AddVertex({double(pt.X) / kScale, double(pt.Y) / kScale});
        polygon.SetClosed(bClosed);
        polygons.push_back(std::move(polygon));
    }
    return polygons;
}

std::vector<VWPolygon2D> Execute(ClipperLib::ClipType operation, const ClipperLib::Paths& subjects,
                                 const ClipperLib::Paths& clips) {
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subjects, ClipperLib::ptSubject, true);
    clipper.AddPaths(clips, ClipperLib::ptClip, true);
    ClipperLib::Paths solution;
    // A hole in the result comes back as a separate closed polygon running clockwise, so its
    // GetArea is negative.
    clipper.Execute(operation, solution, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    return ToPolygons(solution, true);
}

} // namespace

std::vector<VWPolygon2D> CombinePolygons(const VWPolygon2D& a, const VWPolygon2D& b) {
    return Execute(ClipperLib::ctUnion, Area(a), Area(b));
}

std::vector<VWPolygon2D> CombinePolygons(const std::vector<VWPolygon2D>& polygons) {
    // All polygons are subjects here; the union merges them with each other even though there is
    // nothing to clip against.
    return Execute(ClipperLib::ctUnion, Areas(polygons), {});
}

std::vector<VWPolygon2D> IntersectPolygons(const VWPolygon2D& a, const VWPolygon2D& b) {
    return Execute(ClipperLib::ctIntersection, Area(a), Area(b));
}

std::vector<VWPolygon2D> SubtractPolygon(const VWPolygon2D& from, const VWPolygon2D& cut) {
    return Execute(ClipperLib::ctDifference, Area(from), Area(cut));
}

std::vector<VWPolygon2D> ClipPolygon(const VWPolygon2D& subject, const VWPolygon2D& clip) {
    if (subject.IsClosed())
        return IntersectPolygons(subject, clip);
    if (subject.GetVertexCount() < 2 || !InRange(subject))
        return {};
    ClipperLib::Clipper clipper;
    // The false marks the path as open, which Clipper accepts only for subjects, so the polyline
    // is cut to the pieces inside the clip area and gets no closing segment.
    clipper.AddPath(ToPath(subject), ClipperLib::ptSubject, false);
    clipper.AddPaths(Area(clip), ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    clipper.Execute(ClipperLib::ctIntersection, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    ClipperLib::Paths pieces;
    ClipperLib::OpenPathsFromPolyTree(tree, pieces);
    return ToPolygons(pieces, false);
}

} // namespace VWFC::Math::VWPolygonOperation
