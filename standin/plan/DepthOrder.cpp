#include "standin/plan/DepthOrder.h"

#include "standin/plan/FramedOutline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <queue>
#include <unordered_map>
#include <utility>

namespace Standin {

namespace {

// Depths and page distances closer than this share of the faces' extent count as equal.
constexpr double kRelativeTolerance = 1e-9;
// A plane seen this close to edge-on has no depth to compare.
constexpr double kEdgeOn = 1e-9;
// Faces passing through others are cut in at most this many rounds, into at most this many pieces a face on
// the whole.
constexpr int kCutRounds = 3;
constexpr size_t kMostPiecesAFace = 4;
// A face of more corners than this is filed in its body's frame to be compared (FramedOutline.h).
constexpr size_t kFramedCorners = 12;

// A piece of a face, with what the comparisons need.
struct Face {
    size_t source = 0; // the face it is part of
    size_t body = 0;
    bool whole = true;
    bool mayBeCut = true;
    bool ofSolid = false; // ViewedFace::ofSolid
    ViewedOutline outline;
    WorldRect bounds; // on the page
    double meanDepth = 0;
    WorldPt3 centre;
    WorldPt3 normal; // zero for a face without a plane
};

Face Measured(size_t source, size_t body, ViewedOutline outline, bool mayBeCut) {
    Face face;
    face.source = source;
    face.body = body;
    face.mayBeCut = mayBeCut;
    face.outline = std::move(outline);
    const ViewedOutline& points = face.outline;
    WorldPt3 sum;
    WorldPt3 newell;
    for (size_t i = 0; i < points.size(); ++i) {
        const WorldPt3& a = points[i];
        const WorldPt3& b = points[(i + 1) % points.size()];
        sum = {sum.x + a.x, sum.y + a.y, sum.z + a.z};
        newell = {newell.x + (a.y - b.y) * (a.z + b.z), newell.y + (a.z - b.z) * (a.x + b.x),
                  newell.z + (a.x - b.x) * (a.y + b.y)};
        if (i == 0)
            face.bounds = {a.x, a.y, a.x, a.y};
        face.bounds = {std::min(face.bounds.left, a.x), std::max(face.bounds.top, a.y),
                       std::max(face.bounds.right, a.x), std::min(face.bounds.bottom, a.y)};
    }
    const double count = double(std::max<size_t>(points.size(), 1));
    face.centre = {sum.x / count, sum.y / count, sum.z / count};
    face.meanDepth = face.centre.z;
    const double length = std::hypot(newell.x, newell.y, newell.z);
    if (points.size() >= 3 && length > 0 && std::abs(newell.z) > kEdgeOn * length)
        face.normal = {newell.x / length, newell.y / length, newell.z / length};
    return face;
}

// The depth of the face's plane at the page point; none for a face without a plane.
std::optional<double> DepthAt(const Face& face, double x, double y) {
    if (face.normal.z == 0)
        return std::nullopt;
    return face.centre.z -
           (face.normal.x * (x - face.centre.x) + face.normal.y * (y - face.centre.y)) / face.normal.z;
}

// Whether the page point lies inside the outline (even-odd); a point on its edge may count either way, and
// is then a point the two faces share, of no depth difference.
bool Inside(const ViewedOutline& outline, double x, double y) {
    bool inside = false;
    for (size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const WorldPt3& a = outline[i];
        const WorldPt3& b = outline[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

// Adds the page point where the edge from p to p2 crosses the edge from q to q2, if they cross inside both.
void AddCrossing(const WorldPt3& p, const WorldPt3& p2, const WorldPt3& q, const WorldPt3& q2,
                 double tolerance, std::vector<WorldPt>& points) {
    const double rx = p2.x - p.x, ry = p2.y - p.y, sx = q2.x - q.x, sy = q2.y - q.y;
    const double cross = rx * sy - ry * sx;
    if (std::abs(cross) <= tolerance * tolerance)
        return; // parallel edges meet in no single point
    const double t = ((q.x - p.x) * sy - (q.y - p.y) * sx) / cross;
    const double u = ((q.x - p.x) * ry - (q.y - p.y) * rx) / cross;
    if (t > 0 && t < 1 && u > 0 && u < 1)
        points.push_back({p.x + t * rx, p.y + t * ry});
}

// The page points where the two outlines overlap that the comparison looks at: the corners of each inside
// the other and the points where their edges cross; `points` is emptied first.
void OverlapPoints(const ViewedOutline& a, const ViewedOutline& b, double tolerance,
                   std::vector<WorldPt>& points) {
    points.clear();
    for (const auto& [one, other] : {std::pair{&a, &b}, std::pair{&b, &a}})
        for (const WorldPt3& corner : *one)
            if (Inside(*other, corner.x, corner.y))
                points.push_back({corner.x, corner.y});
    for (size_t i = 0; i < a.size(); ++i)
        for (size_t j = 0; j < b.size(); ++j)
            AddCrossing(a[i], a[(i + 1) % a.size()], b[j], b[(j + 1) % b.size()], tolerance, points);
}

// The same points of a large outline filed in its frame and a small one: only the large one's edges across
// the frame from the small one are looked at.
void OverlapPoints(const ViewedOutline& large, const FramedOutline& framed, const ViewedOutline& small,
                   double tolerance, std::vector<WorldPt>& points) {
    points.clear();
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const WorldPt3& corner : small) {
        const double across = framed.InFrame(corner.x, corner.y).y;
        low = std::min(low, across);
        high = std::max(high, across);
        if (framed.Inside(corner.x, corner.y))
            points.push_back({corner.x, corner.y});
    }
    framed.ForEachEdgeAcross(low, high, [&](size_t k) {
        const WorldPt3& p = large[k];
        const WorldPt3& p2 = large[(k + 1) % large.size()];
        if (Inside(small, p.x, p.y))
            points.push_back({p.x, p.y});
        for (size_t j = 0; j < small.size(); ++j)
            AddCrossing(p, p2, small[j], small[(j + 1) % small.size()], tolerance, points);
    });
}

bool Overlap(const WorldRect& a, const WorldRect& b, double tolerance) {
    return a.left < b.right - tolerance && b.left < a.right - tolerance && a.bottom < b.top - tolerance &&
           b.bottom < a.top - tolerance;
}

// How much farther `a` lies than `b` where they overlap: the largest and the smallest difference among the
// points compared, each 0 when no point gives one beyond the tolerance. Both set: the faces pass through one
// another there.
struct DepthDifference {
    double farthest = 0;
    double nearest = 0;
};
DepthDifference FartherBy(const Face& a, const Face& b, double tolerance,
                          const std::vector<WorldPt>& points) {
    DepthDifference difference;
    for (const WorldPt& point : points) {
        const std::optional<double> depthA = DepthAt(a, point.x, point.y);
        const std::optional<double> depthB = DepthAt(b, point.x, point.y);
        if (!depthA || !depthB)
            continue;
        const double farther = *depthA - *depthB;
        if (farther > tolerance)
            difference.farthest = std::max(difference.farthest, farther);
        if (farther < -tolerance)
            difference.nearest = std::min(difference.nearest, farther);
    }
    return difference;
}

// The outline cut along the plane of `by` into its parts on either side; none when it lies on one side.
std::optional<std::pair<ViewedOutline, ViewedOutline>> Cut(const ViewedOutline& outline, const Face& by,
                                                           double tolerance) {
    const auto side = [&by](const WorldPt3& p) {
        return by.normal.x * (p.x - by.centre.x) + by.normal.y * (p.y - by.centre.y) +
               by.normal.z * (p.z - by.centre.z);
    };
    std::pair<ViewedOutline, ViewedOutline> parts;
    double above = 0, below = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const WorldPt3& p = outline[i];
        const WorldPt3& q = outline[(i + 1) % outline.size()];
        const double sp = side(p), sq = side(q);
        above = std::max(above, sp);
        below = std::min(below, sp);
        (sp >= 0 ? parts.first : parts.second).push_back(p);
        if ((sp > 0 && sq < 0) || (sp < 0 && sq > 0)) {
            const double t = sp / (sp - sq);
            const WorldPt3 crossing{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y), p.z + t * (q.z - p.z)};
            parts.first.push_back(crossing);
            parts.second.push_back(crossing);
        }
    }
    if (above <= tolerance || below >= -tolerance || parts.first.size() < 3 || parts.second.size() < 3)
        return std::nullopt;
    return parts;
}

double Area(const WorldRect& bounds) {
    return (bounds.right - bounds.left) * (bounds.top - bounds.bottom);
}

// A box in a page frame: `axis` one way and across it the other.
struct FrameBox {
    double alongLow = std::numeric_limits<double>::infinity();
    double alongHigh = -std::numeric_limits<double>::infinity();
    double acrossLow = std::numeric_limits<double>::infinity();
    double acrossHigh = -std::numeric_limits<double>::infinity();

    void Add(const WorldPt& axis, double x, double y) {
        const double along = axis.x * x + axis.y * y, across = axis.x * y - axis.y * x;
        alongLow = std::min(alongLow, along);
        alongHigh = std::max(alongHigh, along);
        acrossLow = std::min(acrossLow, across);
        acrossHigh = std::max(acrossHigh, across);
    }
    bool ApartAlong(const FrameBox& other, double tolerance) const {
        return alongHigh <= other.alongLow + tolerance || other.alongHigh <= alongLow + tolerance;
    }
    bool Apart(const FrameBox& other, double tolerance) const {
        return ApartAlong(other, tolerance) || acrossHigh <= other.acrossLow + tolerance ||
               other.acrossHigh <= acrossLow + tolerance;
    }
};

// The faces of one body, and the page frame its faces are compared in: `along` the direction of its longest
// edge, and across it, so that the long thin faces of a round body lying side by side (on the page, all
// across one another's boxes) stand apart in the frame. Its box is in that frame.
struct Body {
    std::vector<size_t> faces;
    bool solid = true; // all its faces of a solid
    WorldPt along{1, 0};
    WorldRect bounds; // on the page
    FrameBox box;
};

std::vector<Body> Bodies(const std::vector<Face>& faces) {
    std::vector<Body> bodies;
    std::unordered_map<size_t, size_t> bodyAt;
    for (size_t i = 0; i < faces.size(); ++i) {
        const auto [at, added] = bodyAt.try_emplace(faces[i].body, bodies.size());
        if (added)
            bodies.emplace_back().bounds = faces[i].bounds;
        Body& body = bodies[at->second];
        body.faces.push_back(i);
        body.solid = body.solid && faces[i].ofSolid;
        const WorldRect& b = faces[i].bounds;
        body.bounds = {std::min(body.bounds.left, b.left), std::max(body.bounds.top, b.top),
                       std::max(body.bounds.right, b.right), std::min(body.bounds.bottom, b.bottom)};
    }
    for (Body& body : bodies) {
        double longest = 0;
        for (const size_t i : body.faces) {
            const ViewedOutline& outline = faces[i].outline;
            for (size_t k = 0; k < outline.size(); ++k) {
                const WorldPt3& a = outline[k];
                const WorldPt3& b = outline[(k + 1) % outline.size()];
                if (const double length = std::hypot(b.x - a.x, b.y - a.y); length > longest) {
                    longest = length;
                    body.along = {(b.x - a.x) / length, (b.y - a.y) / length};
                }
            }
        }
        for (const size_t i : body.faces)
            for (const WorldPt3& point : faces[i].outline)
                body.box.Add(body.along, point.x, point.y);
    }
    return bodies;
}

// Whether the box of `other` in its frame, seen in the frame of `body`, stays apart from the box of `body`.
bool ApartInFrameOf(const Body& body, const Body& other, double tolerance) {
    const WorldPt& u = other.along;
    FrameBox seen;
    for (const double a : {other.box.alongLow, other.box.alongHigh})
        for (const double c : {other.box.acrossLow, other.box.acrossHigh})
            seen.Add(body.along, a * u.x - c * u.y, a * u.y + c * u.x);
    return seen.Apart(body.box, tolerance);
}

// A face's box in a body's frame, for the sweep across it.
struct Extent {
    size_t face = 0;
    FrameBox box;
};

void AddExtents(const std::vector<Face>& faces, const Body& frame, const Body& body,
                std::vector<Extent>& extents) {
    for (const size_t i : body.faces) {
        Extent& extent = extents.emplace_back(Extent{i, {}});
        for (const WorldPt3& point : faces[i].outline)
            extent.box.Add(frame.along, point.x, point.y);
    }
}

// Calls `each` with every pair of faces whose boxes overlap on the page and in the frame of the first one's
// body, the lower index first, and the points where they overlap (OverlapPoints). Bodies are paired first,
// swept from left to right and kept apart where their boxes in their frames are; the faces of each pair of
// bodies (or of one body) are then swept across the frame, so that a face is compared only with those beside
// it, however long and thin the faces are. A face of many corners is filed in its body's frame, so that
// comparing it with a small face beside it looks only at its edges there. Without `withinSolids`, the faces
// of one solid body are not paired with one another.
template <typename Each>
void ForEachOverlap(const std::vector<Face>& faces, double tolerance, bool withinSolids, Each each) {
    const std::vector<Body> bodies = Bodies(faces);
    std::vector<std::optional<FramedOutline>> framed(faces.size());
    for (const Body& body : bodies)
        for (const size_t i : body.faces)
            if (faces[i].outline.size() > kFramedCorners)
                framed[i].emplace(faces[i].outline, body.along);
    std::vector<WorldPt> points;
    const auto overlapping = [&](size_t i, size_t j) -> const std::vector<WorldPt>& {
        if (framed[j] && (!framed[i] || faces[j].outline.size() > faces[i].outline.size()))
            std::swap(i, j);
        if (framed[i])
            OverlapPoints(faces[i].outline, *framed[i], faces[j].outline, tolerance, points);
        else
            OverlapPoints(faces[i].outline, faces[j].outline, tolerance, points);
        return points;
    };
    std::vector<size_t> byLeft(bodies.size());
    for (size_t i = 0; i < byLeft.size(); ++i)
        byLeft[i] = i;
    std::ranges::sort(byLeft, {}, [&bodies](size_t i) { return bodies[i].bounds.left; });
    std::vector<Extent> extents;
    const auto comparePair = [&](const Body& first, const Body* second) {
        extents.clear();
        AddExtents(faces, first, first, extents);
        const size_t firstCount = extents.size();
        if (second)
            AddExtents(faces, first, *second, extents);
        for (size_t k = 0; k < extents.size(); ++k)
            extents[k].face = extents[k].face * 2 + (k < firstCount ? 0 : 1); // which body, in the low bit
        std::ranges::sort(extents, {}, [](const Extent& extent) { return extent.box.acrossLow; });
        for (size_t k = 0; k < extents.size(); ++k)
            for (size_t m = k + 1;
                 m < extents.size() && extents[m].box.acrossLow < extents[k].box.acrossHigh - tolerance;
                 ++m) {
                const Extent& a = extents[k];
                const Extent& b = extents[m];
                if (second && (a.face & 1) == (b.face & 1))
                    continue;
                if (a.box.ApartAlong(b.box, tolerance))
                    continue;
                const size_t i = a.face / 2, j = b.face / 2;
                if (Overlap(faces[i].bounds, faces[j].bounds, tolerance))
                    each(std::min(i, j), std::max(i, j), overlapping(i, j));
            }
    };
    for (size_t k = 0; k < byLeft.size(); ++k) {
        const Body& body = bodies[byLeft[k]];
        if (withinSolids || !body.solid)
            comparePair(body, nullptr);
        for (size_t m = k + 1; m < byLeft.size() && bodies[byLeft[m]].bounds.left < body.bounds.right; ++m) {
            const Body& other = bodies[byLeft[m]];
            if (Overlap(body.bounds, other.bounds, tolerance) && !ApartInFrameOf(body, other, tolerance) &&
                !ApartInFrameOf(other, body, tolerance))
                comparePair(body, &other);
        }
    }
}

// Cuts each face that passes through another along the other's plane, the smaller of the two where both
// may be cut, a few rounds, as a piece may pass through a third face too; the pieces grow to a bounded
// number, beyond which faces are left whole. The faces of a solid body pass through no other of its faces.
void CutThrough(std::vector<Face>& faces, double tolerance) {
    const size_t most = faces.size() * kMostPiecesAFace;
    for (int round = 0; round < kCutRounds; ++round) {
        std::vector<std::pair<size_t, size_t>> cuts; // the face cut, the face it is cut by
        std::vector<bool> cut(faces.size(), false);
        ForEachOverlap(faces, tolerance, false, [&](size_t a, size_t b, const std::vector<WorldPt>& points) {
            const DepthDifference difference = FartherBy(faces[a], faces[b], tolerance, points);
            if (difference.farthest == 0 || difference.nearest == 0)
                return;
            const bool cutA =
                faces[a].mayBeCut && (!faces[b].mayBeCut || Area(faces[a].bounds) <= Area(faces[b].bounds));
            const size_t piece = cutA ? a : b, by = cutA ? b : a;
            if (!faces[piece].mayBeCut || cut[piece] || faces[by].normal.z == 0)
                return;
            cut[piece] = true;
            cuts.emplace_back(piece, by);
        });
        if (cuts.empty())
            return;
        for (const auto& [piece, by] : cuts) {
            if (faces.size() >= most)
                return;
            auto parts = Cut(faces[piece].outline, faces[by], tolerance);
            if (!parts)
                continue;
            const size_t source = faces[piece].source, body = faces[piece].body;
            const bool ofSolid = faces[piece].ofSolid;
            faces[piece] = Measured(source, body, std::move(parts->first), true);
            faces[piece].whole = false;
            faces[piece].ofSolid = ofSolid;
            faces.push_back(Measured(source, body, std::move(parts->second), true));
            faces.back().whole = false;
            faces.back().ofSolid = ofSolid;
        }
    }
}

double Tolerance(const std::vector<Face>& faces) {
    double extent = 1;
    for (const Face& face : faces)
        for (const WorldPt3& point : face.outline)
            extent = std::max({extent, std::abs(point.x), std::abs(point.y), std::abs(point.z)});
    return extent * kRelativeTolerance;
}

} // namespace

std::vector<PaintedPiece> PaintingOrder(const std::vector<ViewedFace>& viewed) {
    std::vector<Face> faces;
    faces.reserve(viewed.size());
    for (size_t i = 0; i < viewed.size(); ++i) {
        faces.push_back(Measured(i, viewed[i].body ? *viewed[i].body * 2 : i * 2 + 1, viewed[i].outline,
                                 viewed[i].mayBeCut)); // a face of no body is a body of its own
        faces.back().ofSolid = viewed[i].ofSolid && viewed[i].body;
    }
    const double tolerance = Tolerance(faces);
    CutThrough(faces, tolerance);

    // Which pieces must be painted before which.
    std::vector<std::vector<size_t>> paintedBefore(faces.size()); // the pieces each lies behind
    std::vector<size_t> behindCount(faces.size(), 0);             // the pieces still to be painted first
    ForEachOverlap(faces, tolerance, true, [&](size_t a, size_t b, const std::vector<WorldPt>& points) {
        const DepthDifference difference = FartherBy(faces[a], faces[b], tolerance, points);
        const double farther =
            difference.farthest >= -difference.nearest ? difference.farthest : difference.nearest;
        if (farther == 0)
            return;
        const auto [back, front] = farther > 0 ? std::pair{a, b} : std::pair{b, a};
        paintedBefore[back].push_back(front);
        ++behindCount[front];
    });

    // Farthest mean depth first among the pieces free to be painted; a cycle is broken at its farthest piece.
    const auto later = [&faces](size_t a, size_t b) {
        if (faces[a].meanDepth != faces[b].meanDepth)
            return faces[a].meanDepth < faces[b].meanDepth;
        return faces[a].source != faces[b].source ? faces[a].source > faces[b].source : a > b;
    };
    std::priority_queue<size_t, std::vector<size_t>, decltype(later)> free(later);
    for (size_t i = 0; i < faces.size(); ++i)
        if (behindCount[i] == 0)
            free.push(i);
    std::vector<size_t> remaining(faces.size());
    for (size_t i = 0; i < remaining.size(); ++i)
        remaining[i] = i;
    std::ranges::sort(remaining, [&later](size_t a, size_t b) { return later(b, a); });
    size_t nextRemaining = 0;
    std::vector<bool> painted(faces.size(), false);
    std::vector<PaintedPiece> order;
    order.reserve(faces.size());
    while (order.size() < faces.size()) {
        size_t piece = 0;
        if (!free.empty()) {
            piece = free.top();
            free.pop();
            if (painted[piece])
                continue;
        } else {
            while (painted[remaining[nextRemaining]])
                ++nextRemaining;
            piece = remaining[nextRemaining];
        }
        painted[piece] = true;
        order.push_back({faces[piece].source, faces[piece].whole, std::move(faces[piece].outline)});
        for (const size_t front : paintedBefore[piece])
            if (--behindCount[front] == 0 && !painted[front])
                free.push(front);
    }
    return order;
}

} // namespace Standin
