#include "standin/solids/ObjectBodies.h"

#include "host/SDKGeometry.h"
#include "host/SDKSolids.h"
#include "standin/document/Document.h"
#include "standin/document/Placement.h"
#include "standin/document/SymbolScale.h"
#include "standin/document/SymbolWalk.h"
#include "standin/document/TextExtent.h"
#include "standin/document/WallObject.h"
#include "standin/geometry/ConvexMeshes.h"
#include "standin/geometry/HollowTubes.h"
#include "standin/geometry/NurbsMath.h"
#include "standin/geometry/PointLines.h"
#include "standin/geometry/SolidMeshes.h"
#include "standin/plan/ModelFaces.h"
#include "standin/plan/PlanOutlines.h"
#include "standin/solids/SweepRings.h"

#include <algorithm>
#include <cmath>

namespace Standin::ObjectBodies {

namespace {

using Points = std::vector<WorldPt3>;
using Body = std::optional<TriangleMesh>;

// How far the body of a hole passes beyond each end of the body it is cut from.
constexpr double kHoleOverrun = 1;

// The faces of the body that runs through the rings in order, all of one count of corners that correspond:
// the first and the last ring close its ends, and two triangles an edge join each ring to the next.
std::vector<SolidMeshes::Face> TubeFaces(const std::vector<Points>& rings) {
    std::vector<SolidMeshes::Face> faces{rings.front(), rings.back()};
    for (size_t k = 1; k < rings.size(); ++k) {
        const Points& from = rings[k - 1];
        const Points& to = rings[k];
        for (size_t i = 0; i < from.size(); ++i) {
            const size_t j = (i + 1) % from.size();
            faces.push_back({from[i], from[j], to[j]});
            faces.push_back({from[i], to[j], to[i]});
        }
    }
    return faces;
}

Body Tube(const std::vector<Points>& rings) {
    if (rings.size() < 2 || rings.front().size() < 3)
        return std::nullopt;
    return SolidMeshes::FromFaces(TubeFaces(rings));
}

// The tube, a straight piece of a convex outline (a duct, a pipe, a wall) made without exact constructions.
Body SolidTube(const std::vector<Points>& rings) {
    if (rings.size() == 2)
        if (Body prism = ConvexMeshes::Prism(rings.front(), rings.back()))
            return prism;
    return Tube(rings);
}

// The straight body of the outline (the first) with its closed holes run through two rings each, made
// directly; none for a body of more rings, whose sides could pass through each other, or holes that do not
// lie apart inside the outline.
template <class Rings> Body StraightHollow(const std::vector<PlanOutline>& outlines, Rings rings) {
    const std::vector<Points> outline = rings(outlines.front().points);
    if (outline.size() != 2)
        return std::nullopt;
    std::vector<std::vector<Points>> holes;
    for (size_t i = 1; i < outlines.size(); ++i)
        if (outlines[i].closed)
            holes.push_back(rings(outlines[i].points));
    return HollowTubes::Tube(outline, holes);
}

// The body of the outline (the first) less those of its holes, each run through the rings that `rings` and
// `holeRings` make of one outline; with the holes filled, the body of the outline alone. A straight body is
// made directly where it can be; otherwise a hole's body passes beyond the outline's ends, so that no face of
// the hole lies on an end of the body: faces that meet there only nearly, their corners rounded apart, would
// leave slivers. An outline with holes then keeps the exact faces, whose triangles the booleans cut cleanly.
template <class Rings, class HoleRings>
Body LessHoles(const std::vector<PlanOutline>& outlines, Holes holes, Rings rings, HoleRings holeRings) {
    if (outlines.empty() || !outlines.front().closed)
        return std::nullopt;
    if (holes == Holes::Filled)
        return SolidTube(rings(outlines.front().points));
    const bool holed = std::any_of(outlines.begin() + 1, outlines.end(),
                                   [](const PlanOutline& hole) { return hole.closed; });
    if (holed)
        if (Body hollow = StraightHollow(outlines, rings))
            return hollow;
    Body body = holed ? Tube(rings(outlines.front().points)) : SolidTube(rings(outlines.front().points));
    for (size_t i = 1; body && i < outlines.size(); ++i)
        if (Body hole = Tube(holeRings(outlines[i].points)); hole && outlines[i].closed)
            body = SolidMeshes::Difference(*body, *hole);
    return body;
}

// The union, keeping apart what does not meet: bodies whose boxes are apart are joined as they are.
Body United(Body first, Body second) {
    if (!first || first->IsEmpty())
        return second;
    if (!second || second->IsEmpty())
        return first;
    if (!CubesMeet(*first, *second))
        return Joined(std::move(*first), *second);
    return SolidMeshes::Union(*first, *second);
}

Points Lifted(const Points& outline, const TransformMatrix& matrix, double height) {
    Points lifted;
    for (const WorldPt3& vertex : outline)
        lifted.push_back(Apply(matrix, {vertex.x, vertex.y, height}));
    return lifted;
}

std::vector<Points> PrismRings(const Points& outline, const TransformMatrix& matrix, double bottom,
                               double top) {
    return {Lifted(outline, matrix, bottom), Lifted(outline, matrix, top)};
}

Body ExtrudeBody(const HostObject& extrude, Holes holes) {
    Body body;
    for (const HostObject* member = extrude.firstMember; member; member = member->next) {
        const double bottom = extrude.extrusion.bottom, top = extrude.extrusion.top;
        Body part = LessHoles(
            PlacedOutlines(*member), holes,
            [&](const Points& outline) { return PrismRings(outline, extrude.matrix, bottom, top); },
            [&](const Points& hole) {
                return PrismRings(hole, extrude.matrix, bottom - kHoleOverrun, top + kHoleOverrun);
            });
        if (!part)
            return std::nullopt;
        body = United(std::move(body), std::move(part));
    }
    return body;
}

// The profile's outline where the sweep places it along the pieces (SweepRings.h), in the sweep's container.
std::vector<Points> PlacedSweepRings(const HostObject& sweep, const std::vector<SweepPiece>& pieces,
                                     const Points& outline) {
    std::vector<Points> rings = SweepRings(pieces, outline);
    for (Points& ring : rings)
        ring = Placed(sweep.matrix, ring);
    return rings;
}

// The rings through which the sweep's profile outline (the first, closed) runs; none for a sweep without a
// body.
std::vector<Points> SweepOutlineRings(const HostObject& sweep) {
    const std::vector<SweepPiece> pieces = SweepPieces(sweep);
    if (pieces.empty())
        return {};
    const std::vector<PlanOutline> outlines = PlacedOutlines(*sweep.firstMember->next);
    if (outlines.empty() || !outlines.front().closed)
        return {};
    return PlacedSweepRings(sweep, pieces, outlines.front().points);
}

// The rings with the first and the last moved on beyond the ends, along the pieces they close.
std::vector<Points> Overrun(std::vector<Points> rings, const std::vector<SweepPiece>& pieces,
                            const HostObject& sweep) {
    const auto shift = [&sweep](Points& ring, const SweepPiece& piece, double distance) {
        const WorldPt3 from = Apply(sweep.matrix, piece.from), to = Apply(sweep.matrix, piece.to);
        const double length = Distance(from, to);
        const WorldPt3 step{(to.x - from.x) / length * distance, (to.y - from.y) / length * distance,
                            (to.z - from.z) / length * distance};
        for (WorldPt3& corner : ring)
            corner = {corner.x + step.x, corner.y + step.y, corner.z + step.z};
    };
    shift(rings.front(), pieces.front(), -kHoleOverrun);
    shift(rings.back(), pieces.back(), kHoleOverrun);
    return rings;
}

Body SweepBody(const HostObject& sweep, Holes holes) {
    const std::vector<SweepPiece> pieces = SweepPieces(sweep);
    if (pieces.empty())
        return std::nullopt;
    return LessHoles(
        PlacedOutlines(*sweep.firstMember->next), holes,
        [&](const Points& outline) { return PlacedSweepRings(sweep, pieces, outline); },
        [&](const Points& hole) { return Overrun(PlacedSweepRings(sweep, pieces, hole), pieces, sweep); });
}

// The sections of a solid loft as rings of one count of corners; none for another loft or a section that
// is not closed.
std::vector<Points> LoftRings(const HostObject& loft) {
    if (!loft.loft.solid)
        return {};
    std::vector<Points> rings;
    size_t count = 0;
    for (const std::vector<NurbsPiece>& section : loft.loft.sections) {
        Points points = Placed(loft.matrix, Nurbs::Sampled(section, kModelSamplesPerSpan));
        if (!IsClosedLine(points))
            return {};
        count = std::max(count, points.size());
        rings.push_back(std::move(points));
    }
    for (Points& ring : rings) { // sections of different make: taken at even steps of length
        if (ring.size() != count)
            ring = EvenlyAlong(ring, count);
        ring.pop_back(); // the repeat of its start
    }
    return rings;
}

// The box of the rings' corners; none when there are no rings.
std::optional<WorldCube> RingsCube(const std::vector<Points>& rings) {
    if (rings.empty())
        return std::nullopt;
    WorldCube cube;
    for (const Points& ring : rings)
        for (const WorldPt3& corner : ring)
            Grow(cube, corner);
    return cube;
}

// How a body is taken: the symbols entered so far, and whether the holes of sections are filled.
struct BodyWalk {
    SymbolWalk symbols;
    Holes holes = Holes::Kept;
};

Body ContentsBody(const HostObject* container, const TransformMatrix& placement, BodyWalk& walk);

Body BodyIn(const HostObject& object, BodyWalk& walk) {
    switch (object.kind) {
    case ObjectKinds::Extrude:
        return ExtrudeBody(object, walk.holes);
    case ObjectKinds::ExtrudeAlongPath:
        return SweepBody(object, walk.holes);
    case ObjectKinds::LoftSurface:
        return Tube(LoftRings(object));
    case ObjectKinds::Solid:
    case ObjectKinds::GenericSolid:
        if (object.mesh.IsEmpty())
            return std::nullopt;
        return Placed(object.matrix, object.mesh);
    case ObjectKinds::Wall: {
        const std::vector<WorldPt3> corners = WallObject::PlanCorners(object);
        if (corners.empty() || !(object.wall.height > 0))
            return std::nullopt;
        Body body = SolidTube(PrismRings(corners, object.matrix, 0, object.wall.height));
        for (const WallObject::HeldObject& held : WallObject::HeldObjects(object))
            if (Body cut = held.holeGeometry ? BodyIn(*held.holeGeometry, walk) : std::nullopt; body && cut)
                body = SolidMeshes::Difference(
                    *body, Placed(Compose(object.matrix, held.object->matrix), std::move(*cut)));
        return body;
    }
    case ObjectKinds::Group:
        return ContentsBody(&object, TransformMatrix{}, walk);
    case ObjectKinds::Parametric:
        return ContentsBody(&object, object.matrix, walk);
    case ObjectKinds::SymbolInstance:
        if (const TransformMatrix placement = walk.symbols.Placement(object);
            const auto inside = walk.symbols.Enter(object))
            return ContentsBody(object.symbolDefinition, placement, walk);
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

Body ContentsBody(const HostObject* container, const TransformMatrix& placement, BodyWalk& walk) {
    Body body;
    for (const HostObject* member = container ? container->firstMember : nullptr; member;
         member = member->next)
        if (member->role == MemberRole::None)
            if (Body part = BodyIn(*member, walk))
                body = United(std::move(body), Placed(placement, std::move(*part)));
    return body;
}

} // namespace

std::optional<TriangleMesh> Body(const HostObject& object, Holes holes) {
    BodyWalk walk{SymbolWalk(LayerScaleOf(object)), holes};
    return BodyIn(object, walk);
}

std::optional<WorldCube> BodyCube(const HostObject& object) {
    switch (object.kind) {
    case ObjectKinds::ExtrudeAlongPath:
        return RingsCube(SweepOutlineRings(object));
    case ObjectKinds::LoftSurface:
        return RingsCube(LoftRings(object));
    case ObjectKinds::Solid:
    case ObjectKinds::GenericSolid:
        if (object.mesh.IsEmpty() || !IndexesFit(object.mesh))
            return std::nullopt;
        return PlacedCubeOf(object.matrix, object.mesh);
    default:
        return std::nullopt;
    }
}

} // namespace Standin::ObjectBodies
