#include "standin/solids/SweepRings.h"

#include "host/SDKGeometry.h"
#include "standin/geometry/NurbsMath.h"
#include "standin/geometry/PointLines.h"
#include "standin/plan/ModelFaces.h"

#include <algorithm>
#include <cmath>
#include <iterator>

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

// Whether the profile stands along the piece in its plan directions (SweepFrame.h): a piece straight up or
// down, along which no direction is up.
bool StandsInPlan(const SweepPiece& piece) {
    return !(piece.frame.up.z > 0);
}

// The frame turned as the path turns from the direction `from` to `to`, about the axis square to both; as it
// is where the path turns back, about no one axis.
SweepFrame Turned(const SweepFrame& frame, const WorldPt3& from, const WorldPt3& to) {
    const WorldPt3 axis = Cross(from, to);
    const double sine = std::hypot(axis.x, axis.y, axis.z), cosine = Dot(from, to);
    if (!(sine > kNearlyEqualEpsilonForWorldCoords))
        return frame;
    const WorldPt3 k{axis.x / sine, axis.y / sine, axis.z / sine};
    const auto turn = [&](const WorldPt3& v) { // Rodrigues' rotation
        const WorldPt3 across = Cross(k, v);
        const double along = Dot(k, v) * (1 - cosine);
        return WorldPt3{v.x * cosine + across.x * sine + k.x * along,
                        v.y * cosine + across.y * sine + k.y * along,
                        v.z * cosine + across.z * sine + k.z * along};
    };
    return {turn(frame.side), turn(frame.up)};
}

// A piece straight up or down stands the profile as the piece before it does, turned with the path; before
// the first piece that is not, as the piece after it does. The plan directions that SweepFrame.h keeps along
// it would otherwise twist the piece between them and its neighbour's (a quarter turn where the path bends
// down, the profile mirrored where it bends up, the body's sides then crossing one another). A path straight
// up or down alone keeps them.
void CarriedIntoVerticals(std::vector<SweepPiece>& pieces) {
    const auto first =
        std::ranges::find_if(pieces, [](const SweepPiece& piece) { return !StandsInPlan(piece); });
    if (first == pieces.end())
        return;
    for (auto piece = first; piece != pieces.begin(); --piece)
        std::prev(piece)->frame = Turned(piece->frame, Direction(*piece), Direction(*std::prev(piece)));
    for (auto piece = std::next(first); piece != pieces.end(); ++piece)
        if (StandsInPlan(*piece))
            piece->frame = Turned(std::prev(piece)->frame, Direction(*std::prev(piece)), Direction(*piece));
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
    CarriedIntoVerticals(pieces);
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
