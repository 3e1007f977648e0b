#include "standin/solids/SweepRings.h"

#include "host/SDKGeometry.h"
#include "standin/geometry/NurbsMath.h"
#include "standin/geometry/PointLines.h"
#include "standin/plan/ModelFaces.h"

#include <cmath>

namespace Standin {

namespace {

using Points = std::vector<WorldPt3>;

WorldPt3 Direction(const SweepPiece& piece) {
    const double length = Distance(piece.from, piece.to);
    return {(piece.to.x - piece.from.x) / length, (piece.to.y - piece.from.y) / length,
            (piece.to.z - piece.from.z) / length};
}

// Whether the second piece runs on in the direction of the first.
bool StraightOn(const SweepPiece& first, const SweepPiece& second) {
    constexpr double kParallel = 1e-12; // of the cross product of the two directions
    const WorldPt3 a = Direction(first), b = Direction(second);
    const WorldPt3 cross = Cross(a, b);
    const double crossLength = std::hypot(cross.x, cross.y, cross.z);
    return Dot(a, b) > 0 && crossLength <= kParallel;
}

// The profile where two pieces meet: as it stands along the first, carried along it into the plane that
// halves the angle between the two (the mitre); as it stands along the first where the path turns back.
Points Mitred(const Points& outline, const SweepPiece& before, const SweepPiece& after) {
    const WorldPt3 in = Direction(before);
    const WorldPt3 out = Direction(after);
    const WorldPt3 normal{in.x + out.x, in.y + out.y, in.z + out.z};
    const double along = Dot(in, normal);
    Points ring;
    for (const WorldPt3& vertex : outline) {
        const WorldPt3 placed = before.frame.Place(before.to, vertex);
        const double t =
            along > kNearlyEqualEpsilonForWorldCoords
                ? Dot({before.to.x - placed.x, before.to.y - placed.y, before.to.z - placed.z}, normal) /
                      along
                : 0;
        ring.push_back({placed.x + in.x * t, placed.y + in.y * t, placed.z + in.z * t});
    }
    return ring;
}

Points Square(const Points& outline, const SweepFrame& frame, const WorldPt3& at) {
    Points ring;
    for (const WorldPt3& vertex : outline)
        ring.push_back(frame.Place(at, vertex));
    return ring;
}

} // namespace

std::vector<SweepPiece> SweepPieces(const HostObject& sweep) {
    const HostObject* path = sweep.firstMember;
    const HostObject* profile = path ? path->next : nullptr;
    if (!path || path->kind != ObjectKinds::NurbsCurve || !profile)
        return {};
    const Points points =
        WithoutRepeats(Placed(path->matrix, Nurbs::Sampled(path->nurbs, kModelSamplesPerSpan)), false);
    std::vector<SweepPiece> pieces;
    for (size_t i = 1; i < points.size(); ++i) {
        SweepPiece piece{points[i - 1], points[i], {}};
        if (!SweepFrameAlong(piece.from, piece.to, piece.frame))
            continue;
        // A straight path is taken in steps like any curve: its pieces make one, and its body one prism.
        if (!pieces.empty() && StraightOn(pieces.back(), piece))
            pieces.back().to = piece.to;
        else
            pieces.push_back(piece);
    }
    return pieces;
}

std::vector<Points> SweepRings(const std::vector<SweepPiece>& pieces, const Points& outline) {
    if (pieces.empty())
        return {};
    std::vector<Points> rings{Square(outline, pieces.front().frame, pieces.front().from)};
    for (size_t k = 1; k < pieces.size(); ++k)
        rings.push_back(Mitred(outline, pieces[k - 1], pieces[k]));
    rings.push_back(Square(outline, pieces.back().frame, pieces.back().to));
    return rings;
}

} // namespace Standin
