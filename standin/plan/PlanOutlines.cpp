/*
 * Reduces an object to flat polylines by choosing a construction for its kind: stored points,
 * sampled curves, arcs stepped through their box, or the merged triangles of a mesh. PlanOutlines
 * works in the object's own coordinates and passes its results through Collected, which drops
 * outlines too short to draw. PlacedOutlines builds on it, applying the object's matrix and then
 * removing repeated points. An empty result means there is nothing to draw.
 */
#include "standin/plan/PlanOutlines.h"

#include "host/SDKGeometry.h"
#include "host/SDKMeasures.h"
#include "host/SDKSolids.h"
#include "standin/document/WallObject.h"
#include "standin/geometry/ArcVertexOutline.h"
#include "standin/geometry/ClipperPaths.h"
#include "standin/geometry/NurbsMath.h"
#include "standin/geometry/PointLines.h"
#include "standin/geometry/ShapeOutline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Standin {

namespace {

using Points = std::vector<WorldPt3>;

// The rectangle spanned by the object's first two points: rectangles, rounded rectangles, ovals and arcs.
WorldRect BoxOf(const HostObject& object) {
    // The two points may be any opposite corners: (4,1) and (0,3) give left 0, top 3, right 4,
    // bottom 1. Callers must have checked that there are two points.
    const WorldPt3& a = object.points[0];
    const WorldPt3& b = object.points[1];
    return {std::min(a.x, b.x), std::max(a.y, b.y), std::max(a.x, b.x), std::min(a.y, b.y)};
}

// Appends the points of the oval around the centre with the radii, from the start angle over the sweep
// (degrees, counter-clockwise), without the end point when the caller closes the outline itself.
void AddArc(Points& points, const WorldPt& centre, const WorldPt& radii, double start, double sweep,
            bool withEnd) {
    // Rounding up keeps a step within the limit: a sweep of 90 takes 18 steps of 5 degrees, one of
    // 92 takes 19 of about 4.84. At least one step keeps the division below valid.
    const int steps = std::max(1, int(std::ceil(std::abs(sweep) / kPlanArcStepDegrees)));
    for (int i = 0; i < steps + (withEnd ? 1 : 0); ++i) {
        const double angle = (start + sweep * i / steps) * std::numbers::pi / 180;
        points.push_back({centre.x + radii.x * std::cos(angle), centre.y + radii.y * std::sin(angle), 0});
    }
}

WorldPt Centre(const WorldRect& box) {
    return {(box.left + box.right) / 2, (box.bottom + box.top) / 2};
}

WorldPt Radii(const WorldRect& box) {
    return {(box.right - box.left) / 2, (box.top - box.bottom) / 2};
}

PlanOutline ArcOutline(const HostObject& object) {
    const WorldRect box = BoxOf(object);
    // A full turn in either direction becomes a closed oval, whose end point would only repeat its
    // start. A sweep of zero adds no points, so that Collected drops the arc.
    const bool whole = std::abs(object.arc.sweep) >= 360;
    PlanOutline outline{{}, whole};
    if (object.arc.sweep != 0)
        AddArc(outline.points, Centre(box), Radii(box), object.arc.start, whole ? 360 : object.arc.sweep,
               !whole);
    return outline;
}

// A mesh seen from above: the union of its triangles laid flat (those seen edge-on cover nothing), each
// outline and hole closed.
std::vector<PlanOutline> MeshOutlines(const TriangleMesh& mesh) {
    ClipperLib::Paths triangles;
    for (const std::array<uint32_t, 3>& triangle : mesh.triangles) {
        ClipperLib::Path flat =
            ToClipperPath({mesh.points[triangle[0]], mesh.points[triangle[1]], mesh.points[triangle[2]]});
        const double area = ClipperLib::Area(flat);
        // All triangles must wind the same way. Under the non-zero rule an upward and a downward
        // face lying over each other would otherwise count +1 and -1 and cancel to a gap.
        if (area < 0) // a triangle seen from below
            ClipperLib::ReversePath(flat);
        if (area != 0)
            triangles.push_back(std::move(flat));
    }
    ClipperLib::Clipper clipper;
    clipper.AddPaths(triangles, ClipperLib::ptSubject, true);
    ClipperLib::Paths united;
    clipper.Execute(ClipperLib::ctUnion, united, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
    std::vector<PlanOutline> outlines;
    // The union returns holes as paths of their own beside the outer outlines, so whoever fills
    // them must cut them out, as the even-odd rule does.
    for (const ClipperLib::Path& path : united)
        outlines.push_back({FromClipperPath(path), true});
    return outlines;
}

std::vector<PlanOutline> Collected(std::vector<PlanOutline> outlines) {
    std::erase_if(outlines, [](const PlanOutline& outline) { return outline.points.size() < 2; });
    return outlines;
}

} // namespace

std::vector<PlanOutline> PlanOutlines(const HostObject& object) {
    const bool spanned = object.points.size() >= 2;
    switch (object.kind) {
    case ObjectKinds::Line:
        return Collected({{object.points, false}});
    case ObjectKinds::Polygon:
    case ObjectKinds::Polyline:
    case ObjectKinds::Polygon3D: {
        std::vector<PlanOutline> outlines{
            {object.arcRadii.empty() && object.vertexTypes.empty()
                 ? *object.points
                 : RoundedOutline(object.points, object.arcRadii, object.closed, object.vertexTypes),
             object.closed}};
        for (const Points& hole : object.holes)
            outlines.push_back({hole, true});
        // Without a usable outline the holes go too; otherwise Collected would leave the first
        // hole in the outline's place.
        return object.points.size() >= 2 ? Collected(std::move(outlines)) : std::vector<PlanOutline>{};
    }
    case ObjectKinds::Rectangle:
    case ObjectKinds::RoundedRectangle:
    case ObjectKinds::Oval: {
        PlanOutline outline{{}, true};
        return ShapeOutline(&object, outline.points) ? Collected({outline}) : std::vector<PlanOutline>{};
    }
    case ObjectKinds::Arc:
        // BoxOf reads the first two points unchecked, hence the test.
        return spanned ? Collected({ArcOutline(object)}) : std::vector<PlanOutline>{};
    case ObjectKinds::NurbsCurve:
        return Collected({{Nurbs::Sampled(object.nurbs, kPlanSamplesPerSpan), false}});
    case ObjectKinds::LoftSurface: {
        std::vector<PlanOutline> outlines;
        for (const std::vector<NurbsPiece>& section : object.loft.sections)
            outlines.push_back({Nurbs::Sampled(section, kPlanSamplesPerSpan), false});
        return Collected(std::move(outlines));
    }
    case ObjectKinds::Wall:
        return Collected({{WallObject::PlanCorners(object), true}});
    case ObjectKinds::Roof: {
        std::vector<PlanOutline> outlines;
        for (const Points& face : object.roofFaces)
            outlines.push_back({face, true});
        return Collected(std::move(outlines));
    }
    case ObjectKinds::Solid:
    case ObjectKinds::GenericSolid:
        // MeshOutlines looks up points by the triangles' indexes without checking them, so the
        // mesh has to pass IndexesFit first.
        return IndexesFit(object.mesh) ? Collected(MeshOutlines(object.mesh)) : std::vector<PlanOutline>{};
    default:
        return {};
    }
}

std::vector<PlanOutline> PlacedOutlines(const HostObject& shape) {
    std::vector<PlanOutline> outlines = PlanOutlines(shape);
    for (PlanOutline& outline : outlines)
        outline.points = WithoutRepeats(Placed(shape.matrix, outline.points), outline.closed);
    // Removing repeats can shorten an outline that PlanOutlines let through: a line from (3,3) to
    // (3,3) has two points there and one here.
    std::erase_if(outlines, [](const PlanOutline& outline) { return outline.points.size() < 2; });
    return outlines;
}

} // namespace Standin
