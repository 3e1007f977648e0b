/*
 * Splits a run into member lengths and cuts or extends paths by distance along them.
 * SplitGroupLength works on numbers alone; its result can be given to SplitPath, which cuts the
 * matching pieces. Both SplitPath and PathOfLength first turn the vertices into running distances
 * and then cut between two of them. Paths should have passed through WithoutRepeats before
 * PathOfLength, which divides by the length of the last piece.
 */
#include "components/SegmentGroupGeometry.h"

#include "components/MEPAdjacency.h"

#include <algorithm>
#include <cmath>

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;

namespace SegmentGroupGeometry {

namespace {

// The distance along the path to each vertex.
std::vector<double> Stations(const std::vector<VWPoint3D>& vertices) {
    std::vector<double> stations(vertices.size(), 0);
    for (size_t i = 1; i < vertices.size(); ++i)
        stations[i] = stations[i - 1] + vertices[i - 1].DistanceTo(vertices[i]);
    return stations;
}

// The point at `distance` along the path, on the first piece with length that reaches it; the last vertex
// beyond the path's end.
VWPoint3D PointAt(const std::vector<VWPoint3D>& vertices, const std::vector<double>& stations,
                  double distance) {
    // Pieces without length are skipped because the division below would be by zero.
    for (size_t i = 1; i < vertices.size(); ++i)
        if (distance <= stations[i] && stations[i] > stations[i - 1]) {
            const double t = (distance - stations[i - 1]) / (stations[i] - stations[i - 1]);
            // The clamp holds a distance below zero at the start of the piece instead of running
            // backwards past it.
            return vertices[i - 1] + (vertices[i] - vertices[i - 1]) * std::max(t, 0.0);
        }
    return vertices.back();
}

// The part of the path between two distances along it, with the inner vertices lying between them, each
// once.
VWPolygon3D Between(const std::vector<VWPoint3D>& vertices, const std::vector<double>& stations, double from,
                    double to, bool toEnd) {
    VWPolygon3D piece;
    piece.AddVertex(from <= 0 ? vertices.front() : PointAt(vertices, stations, from));
    double reached = from;
    // Inner vertices within the tolerance of a cut or of the vertex kept before them are left out,
    // so a cut close to a corner yields no tiny edge.
    for (size_t i = 1; i + 1 < vertices.size(); ++i)
        if (stations[i] > reached + kConnectionTolerance && stations[i] < to - kConnectionTolerance) {
            piece.AddVertex(vertices[i]);
            reached = stations[i];
        }
    piece.AddVertex(toEnd ? vertices.back() : PointAt(vertices, stations, to));
    return piece;
}

} // namespace

std::vector<double> SplitGroupLength(double length, double maxLength) {
    if (!std::isfinite(length) || !std::isfinite(maxLength) || maxLength <= kConnectionTolerance)
        return {length};
    // A length of 1000 with a maximum of 300 gives ceil(3.33) = 4 members: 300, 300, 200 and 200.
    // A length of 900.05 counts as 3, and its last two members are 300.025, slightly over the
    // maximum.
    const double count = std::ceil((length - kConnectionTolerance) / maxLength);
    if (count <= 1)
        return {length};
    // The limit is tested while the count is still a double, before a huge value could overflow
    // the conversion to size_t.
    if (count > double(kMaxMembers))
        return std::vector<double>(kMaxMembers, length / double(kMaxMembers));
    const size_t members = size_t(count);
    std::vector<double> lengths(members - 2, maxLength);
    const double rest = (length - double(members - 2) * maxLength) / 2;
    lengths.insert(lengths.end(), {rest, rest});
    return lengths;
}

VWPolygon3D WithoutRepeats(const VWPolygon3D& path) {
    VWPolygon3D result;
    result.SetClosed(path.IsClosed());
    // Comparison is with the last vertex kept, not the last one read: at 0, 0.06 and 0.12 mm the
    // middle one is dropped and the third stays.
    for (const VWPoint3D& vertex : path.GetVertices())
        if (result.GetVertexCount() == 0 ||
            !vertex.Equal(result.GetVertexAt(result.GetVertexCount() - 1), kConnectionTolerance))
            result.AddVertex(vertex);
    return result;
}

std::vector<VWPolygon3D> SplitPath(const VWPolygon3D& path, const std::vector<double>& lengths) {
    if (lengths.size() < 2)
        return {path};
    const std::vector<VWPoint3D>& vertices = path.GetVertices();
    const std::vector<double> stations = Stations(vertices);
    std::vector<VWPolygon3D> pieces;
    double from = 0;
    for (size_t i = 0; i < lengths.size(); ++i) {
        const bool last = i + 1 == lengths.size();
        // Ending the last piece at the full path length absorbs rounding in the sum of the
        // lengths.
        const double to = last ? stations.back() : from + lengths[i];
        pieces.push_back(Between(vertices, stations, from, to, last));
        from = to;
    }
    return pieces;
}

VWPolygon3D PathOfLength(const VWPolygon3D& path, double length) {
    const std::vector<VWPoint3D>& vertices = path.GetVertices();
    const std::vector<double> stations = Stations(vertices);
    if (length < stations.back())
        return Between(vertices, stations, 0, length, false);
    const VWPoint3D lastPiece = vertices.back() - vertices[vertices.size() - 2];
    VWPolygon3D extended = path;
    // A single piece of 100 asked for 150 moves its last vertex by 50/100 of that piece. A length
    // equal to the path's moves it by nothing.
    extended.SetVertexAt(vertices.size() - 1,
                         vertices.back() + lastPiece * ((length - stations.back()) / lastPiece.Magnitude()));
    return extended;
}

} // namespace SegmentGroupGeometry
