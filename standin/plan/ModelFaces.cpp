#include "standin/plan/ModelFaces.h"

#include "host/SDKGeometry.h"
#include "host/SDKMeasures.h"
#include "host/SDKSolids.h"
#include "standin/document/Placement.h"
#include "standin/geometry/NurbsMath.h"
#include "standin/geometry/PointLines.h"
#include "standin/plan/CoarseOutlines.h"
#include "standin/plan/FacingOut.h"
#include "standin/plan/PlanOutlines.h"
#include "standin/solids/SweepRings.h"

#include <algorithm>
#include <cmath>

namespace Standin {

namespace {

using Points = std::vector<WorldPt3>;

// The four-sided faces between two placings of one outline, from each edge at `from` to the same edge at
// `to`, each facing out as `outward` says (ModelFace).
void AddSides(const Points& from, const Points& to, bool closed, int outward, std::vector<ModelFace>& faces) {
    const size_t count = from.size();
    for (size_t i = 0; i + (closed ? 0 : 1) < count; ++i) {
        const size_t j = (i + 1) % count;
        faces.push_back({{{from[i], from[j], to[j], to[i]}}, true, outward});
    }
}

// Each outline placed by `place`.
template <class Place>
std::vector<Points> PlacedRings(const std::vector<PlanOutline>& outlines, Place place) {
    std::vector<Points> rings;
    for (const PlanOutline& outline : outlines) {
        Points& ring = rings.emplace_back();
        for (const WorldPt3& vertex : outline.points)
            ring.push_back(place(vertex));
    }
    return rings;
}

// A face of the closed outlines among `outlines`, each as placed in `placed`, when the outline (the first) is
// closed.
void AddCap(const std::vector<PlanOutline>& outlines, const std::vector<Points>& placed, int outward,
            std::vector<ModelFace>& faces) {
    if (outlines.empty() || !outlines.front().closed || outlines.front().points.size() < 3)
        return;
    ModelFace cap;
    cap.outward = outward;
    for (size_t k = 0; k < outlines.size(); ++k)
        if (outlines[k].closed)
            cap.rings.push_back(placed[k]);
    faces.push_back(std::move(cap));
}

// Whether the outlines, extruded with a face at each end, enclose a body: each is closed and crosses itself
// nowhere, the first (the outline round its holes) of at least three points.
bool EnclosesBody(const std::vector<PlanOutline>& outlines) {
    return !outlines.empty() && outlines.front().points.size() >= 3 &&
           std::ranges::all_of(outlines, [](const PlanOutline& outline) {
               return outline.closed && IsSimpleRing(outline.points);
           });
}

// Which way the sides of each outline face out of the body, the outlines placed as `placed` and extruded
// along `run`: the sides of the outline (the first) wind counterclockwise seen from outside (+1) when it
// winds counterclockwise seen from where `run` points, those of a hole when it winds the other way; the
// others -1. All 0 (faces seen from both sides) when the outlines enclose no body or one of them lies along
// `run`.
std::vector<int> SidesOutward(bool encloses, const std::vector<Points>& placed, const WorldPt3& run) {
    std::vector<int> outward(placed.size(), 0);
    for (size_t k = 0; encloses && k < placed.size(); ++k) {
        const int turn = TurnAbout(placed[k], run);
        if (turn == 0)
            return std::vector<int>(placed.size(), 0);
        outward[k] = k == 0 ? turn : -turn;
    }
    return outward;
}

// The outward winding of the face at the start of a run (-1) or at its end (+1), from that of the outline's
// sides: the outline as placed there winds as the sides do.
int CapOutward(const std::vector<int>& sidesOutward, int end) {
    return sidesOutward.empty() ? 0 : end * sidesOutward.front();
}

// Marks the faces from `first` on as those of a solid (ModelFace::ofSolid), where they are.
void MarkSolid(std::vector<ModelFace>& faces, size_t first, bool solid) {
    for (size_t i = first; solid && i < faces.size(); ++i)
        faces[i].ofSolid = true;
}

// The faces of the outlines (in the coordinates `matrix` places) standing between the two heights: the
// bottom, the sides and the top.
void AddPrism(const std::vector<PlanOutline>& outlines, const TransformMatrix& matrix, double bottom,
              double top, std::vector<ModelFace>& faces) {
    const auto at = [&matrix](double height) {
        return [&matrix, height](const WorldPt3& vertex) {
            return Apply(matrix, {vertex.x, vertex.y, height});
        };
    };
    const std::vector<Points> low = PlacedRings(outlines, at(bottom));
    const std::vector<Points> high = PlacedRings(outlines, at(top));
    const std::vector<int> outward =
        SidesOutward(EnclosesBody(outlines), low, Minus(at(top)({}), at(bottom)({})));
    const size_t first = faces.size();
    AddCap(outlines, low, CapOutward(outward, -1), faces);
    for (size_t k = 0; k < outlines.size(); ++k)
        AddSides(low[k], high[k], outlines[k].closed, outward[k], faces);
    AddCap(outlines, high, CapOutward(outward, 1), faces);
    MarkSolid(faces, first, CapOutward(outward, 1) != 0);
}

void AddExtrude(const HostObject& object, const TransformMatrix& matrix, double detail,
                std::vector<ModelFace>& faces) {
    for (const HostObject* member = object.firstMember; member; member = member->next)
        AddPrism(CoarseOutlines(PlacedOutlines(*member), detail), matrix, object.extrusion.bottom,
                 object.extrusion.top, faces);
}

// The faces of the profile's outlines standing where the body stands them along the path (SweepRings.h).
void AddSweep(const HostObject& object, const TransformMatrix& matrix, double detail,
              std::vector<ModelFace>& faces) {
    const std::vector<SweepPiece> pieces = SweepPieces(object);
    if (pieces.empty())
        return;
    const std::vector<PlanOutline> outlines =
        CoarseOutlines(PlacedOutlines(*object.firstMember->next), detail);
    std::vector<std::vector<Points>> rings(pieces.size() + 1); // each outline where each ring stands
    for (const PlanOutline& outline : outlines) {
        const std::vector<Points> along = SweepRings(pieces, outline.points);
        for (size_t r = 0; r < along.size(); ++r)
            rings[r].push_back(Placed(matrix, along[r]));
    }
    const bool encloses = EnclosesBody(outlines);
    const size_t first = faces.size();
    std::vector<int> outward;
    for (size_t r = 0; r < pieces.size(); ++r) {
        const WorldPt3 run = Minus(Apply(matrix, pieces[r].to), Apply(matrix, pieces[r].from));
        outward = SidesOutward(encloses, rings[r], run);
        if (r == 0)
            AddCap(outlines, rings.front(), CapOutward(outward, -1), faces);
        for (size_t k = 0; k < outlines.size(); ++k)
            AddSides(rings[r][k], rings[r + 1][k], outlines[k].closed, outward[k], faces);
    }
    AddCap(outlines, rings.back(), CapOutward(outward, 1), faces);
    // Along a path that turns, the pieces may pass through one another (a sharp bend, a path crossing
    // itself).
    MarkSolid(faces, first, pieces.size() == 1 && CapOutward(outward, 1) != 0);
}

WorldPt3 MeanPoint(const Points& points) {
    WorldPt3 sum;
    for (const WorldPt3& point : points)
        sum = {sum.x + point.x, sum.y + point.y, sum.z + point.z};
    const double count = double(std::max<size_t>(points.size(), 1));
    return {sum.x / count, sum.y / count, sum.z / count};
}

// Which way the bands between each two neighbouring sections face out of a capped loft of closed sections,
// as SidesOutward's for the sections' rings running from one section's centre to the next; empty (faces seen
// from both sides) when the loft encloses no body or a section winds the other way round than its neighbour.
std::vector<int> BandsOutward(const std::vector<Points>& sections, bool capped) {
    const bool encloses =
        capped && sections.size() >= 2 &&
        std::ranges::all_of(sections, [](const Points& s) { return IsClosedLine(s) && IsSimpleRing(s); });
    std::vector<int> outward;
    for (size_t k = 1; encloses && k < sections.size(); ++k) {
        const WorldPt3 run = Minus(MeanPoint(sections[k]), MeanPoint(sections[k - 1]));
        const int turn = TurnAbout(sections[k - 1], run);
        if (turn == 0 || TurnAbout(sections[k], run) != turn)
            return {};
        outward.push_back(turn);
    }
    return outward;
}

void AddLoft(const HostObject& object, const TransformMatrix& matrix, std::vector<ModelFace>& faces) {
    std::vector<Points> sections;
    for (const std::vector<NurbsPiece>& section : object.loft.sections)
        if (Points points = Nurbs::Sampled(section, kModelSamplesPerSpan); points.size() >= 2)
            sections.push_back(Placed(matrix, points));
    const std::vector<int> outward = BandsOutward(sections, object.loft.capped);
    for (size_t k = 1; k < sections.size(); ++k) {
        Points from = sections[k - 1];
        Points to = sections[k];
        if (from.size() != to.size()) { // sections of different make: joined at even steps of length
            const size_t count = std::max(from.size(), to.size());
            from = EvenlyAlong(from, count);
            to = EvenlyAlong(to, count);
        }
        AddSides(from, to, false, outward.empty() ? 0 : outward[k - 1], faces);
    }
    if (!object.loft.capped || sections.size() < 2)
        return;
    for (const auto& [end, capOutward] :
         {std::pair{&sections.front(), outward.empty() ? 0 : -outward.front()},
          std::pair{&sections.back(), outward.empty() ? 0 : outward.back()}})
        if (IsClosedLine(*end))
            faces.push_back({{Points(end->begin(), end->end() - 1)}, true, capOutward});
}

void AddPolygon3D(const HostObject& object, const TransformMatrix& matrix, std::vector<ModelFace>& faces) {
    const std::vector<PlanOutline> outlines = PlacedOutlines(object);
    if (outlines.empty())
        return;
    if (outlines.front().closed && outlines.front().points.size() >= 3) {
        AddCap(outlines,
               PlacedRings(outlines, [&matrix](const WorldPt3& vertex) { return Apply(matrix, vertex); }), 0,
               faces);
        return;
    }
    faces.push_back({{Placed(matrix, outlines.front().points)}, false});
}

void AddMesh(const HostObject& object, const TransformMatrix& matrix, std::vector<ModelFace>& faces) {
    if (!IndexesFit(object.mesh))
        return;
    const TriangleMesh placed = Placed(matrix, object.mesh);
    const int outward = MeshOutward(placed);
    for (const std::array<uint32_t, 3>& triangle : placed.triangles)
        faces.push_back(
            {{{placed.points[triangle[0]], placed.points[triangle[1]], placed.points[triangle[2]]}},
             true,
             outward,
             outward != 0});
}

} // namespace

bool HasModelFaces(ObjectKind kind) {
    switch (kind) {
    case ObjectKinds::Extrude:
    case ObjectKinds::ExtrudeAlongPath:
    case ObjectKinds::LoftSurface:
    case ObjectKinds::Polygon3D:
    case ObjectKinds::Solid:
    case ObjectKinds::GenericSolid:
    case ObjectKinds::Roof:
    case ObjectKinds::Wall:
        return true;
    default:
        return false;
    }
}

std::vector<ModelFace> ModelFaces(const HostObject& object, const TransformMatrix& placement, double detail) {
    std::vector<ModelFace> faces;
    switch (object.kind) {
    case ObjectKinds::Extrude:
        AddExtrude(object, Compose(placement, object.matrix), detail, faces);
        break;
    case ObjectKinds::ExtrudeAlongPath:
        AddSweep(object, Compose(placement, object.matrix), detail, faces);
        break;
    case ObjectKinds::LoftSurface:
        AddLoft(object, Compose(placement, object.matrix), faces);
        break;
    case ObjectKinds::Polygon3D:
        AddPolygon3D(object, placement, faces);
        break;
    case ObjectKinds::Solid:
    case ObjectKinds::GenericSolid:
        AddMesh(object, Compose(placement, object.matrix), faces);
        break;
    case ObjectKinds::Roof:
        for (const std::vector<WorldPt3>& face : object.roofFaces)
            faces.push_back({{Placed(Compose(placement, object.matrix), face)}});
        break;
    case ObjectKinds::Wall: // its plan outline from its place up to its height
        AddPrism(PlanOutlines(object), Compose(placement, object.matrix), 0, object.wall.height, faces);
        break;
    default:
        break;
    }
    return faces;
}

} // namespace Standin
