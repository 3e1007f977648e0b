// Bounds and boxes in space of objects in world coordinates. An object's matrix maps its own coordinates to
// those of its container: a point (x, y, z) goes to x * row 0 + y * row 1 + z * row 2 + offset. Groups,
// layers and symbol definitions hold their members in their own container's coordinates; parametric objects
// and symbol instances place their contents (their members, the definition's members) with their matrix, a
// symbol instance after its scale (SymbolScale.h). A text takes the room its shown characters take at the
// page scale where the walk reaches it (SymbolWalk.h), as the plan draws it.

#include "host/SDKMeasures.h"
#include "host/SDKSolids.h"
#include "standin/document/Document.h"
#include "standin/document/LinkedText.h"
#include "standin/document/Placement.h"
#include "standin/document/SymbolScale.h"
#include "standin/document/SymbolWalk.h"
#include "standin/document/TextExtent.h"
#include "standin/document/WallObject.h"
#include "standin/plan/PlanOutlines.h"
#include "standin/solids/ObjectBodies.h"
#include "standin/solids/SweepRings.h"

#include <algorithm>
#include <cmath>

namespace Standin {

namespace {

void Extend(WorldRect& rect, const WorldPt3& point) {
    if (rect.IsEmpty()) {
        rect = WorldRect{point.x, point.y, point.x, point.y};
        return;
    }
    rect.left = std::min(rect.left, point.x);
    rect.right = std::max(rect.right, point.x);
    rect.bottom = std::min(rect.bottom, point.y);
    rect.top = std::max(rect.top, point.y);
}

void ExtendByRect(WorldRect& rect, const WorldRect& other, const TransformMatrix& matrix) {
    if (other.IsEmpty())
        return;
    for (const WorldPt3& corner :
         {WorldPt3{other.left, other.bottom, 0}, WorldPt3{other.right, other.bottom, 0},
          WorldPt3{other.left, other.top, 0}, WorldPt3{other.right, other.top, 0}})
        Extend(rect, Apply(matrix, corner));
}

WorldRect BoundsIn(const HostObject* object, SymbolWalk& walk);

WorldRect MembersBounds(const HostObject* container, SymbolWalk& walk) {
    WorldRect rect;
    for (const HostObject* member = container ? container->firstMember : nullptr; member;
         member = member->next)
        ExtendByRect(rect, BoundsIn(member, walk), TransformMatrix{});
    return rect;
}

// The eight corners of the other box, placed by the matrix.
void ExtendByCube(WorldCube& cube, const WorldCube& other, const TransformMatrix& matrix) {
    if (other.IsEmpty())
        return;
    for (const double x : {other.lower.x, other.upper.x})
        for (const double y : {other.lower.y, other.upper.y})
            for (const double z : {other.lower.z, other.upper.z})
                Grow(cube, Apply(matrix, {x, y, z}));
}

WorldCube CubeIn(const HostObject* object, SymbolWalk& walk);

void ExtendByMembers(WorldCube& cube, const HostObject* container, const TransformMatrix& matrix,
                     SymbolWalk& walk) {
    for (const HostObject* member = container ? container->firstMember : nullptr; member;
         member = member->next)
        ExtendByCube(cube, CubeIn(member, walk), matrix);
}

// The box of an extrusion along a path (its first member, a curve) of a profile (its second member) in its
// container: the corners of the profile's outlines where its picture stands them along the path
// (SweepRings.h: square to the path at its two ends, mitred where two pieces meet), and the curve's control
// points, round which the curve lies. An extrusion with a body takes the box of its body.
void ExtendBySweep(WorldCube& cube, const HostObject& extrusion) {
    const HostObject* path = extrusion.firstMember;
    if (!path || path->kind != ObjectKinds::NurbsCurve || !path->next)
        return;
    for (const NurbsPiece& piece : path->nurbs)
        for (const WorldPt3& point : piece.points)
            Grow(cube, Apply(extrusion.matrix, Apply(path->matrix, point)));
    const std::vector<SweepPiece> pieces = SweepPieces(extrusion);
    for (const PlanOutline& outline : PlacedOutlines(*path->next))
        for (const std::vector<WorldPt3>& ring : SweepRings(pieces, outline.points))
            for (const WorldPt3& corner : ring)
                Grow(cube, Apply(extrusion.matrix, corner));
}

// Plan objects are drawn in the plan alone; they take up no room in space.
bool IsPlanObject(const HostObject* object) {
    switch (object->kind) {
    case ObjectKinds::Line:
    case ObjectKinds::Rectangle:
    case ObjectKinds::RoundedRectangle:
    case ObjectKinds::Polygon:
    case ObjectKinds::Oval:
    case ObjectKinds::Arc:
    case ObjectKinds::Polyline:
    case ObjectKinds::Locus2D:
    case ObjectKinds::Text:
        return true;
    default:
        return false;
    }
}

WorldRect BoundsIn(const HostObject* object, SymbolWalk& walk) {
    WorldRect rect;
    if (!object)
        return rect;
    for (const WorldPt3& point : object->points)
        Extend(rect, Apply(object->matrix, point));
    switch (object->kind) {
    case ObjectKinds::Group:
    case ObjectKinds::Layer:
    case ObjectKinds::SymbolDefinition:
    case ObjectKinds::ExtrudeAlongPath:
        ExtendByRect(rect, MembersBounds(object, walk), TransformMatrix{});
        break;
    case ObjectKinds::NurbsCurve: // a curve lies within the bounds of its control points
        for (const NurbsPiece& piece : object->nurbs)
            for (const WorldPt3& point : piece.points)
                Extend(rect, Apply(object->matrix, point));
        break;
    case ObjectKinds::LoftSurface: // a surface lies within the bounds of its sections' control points
        for (const std::vector<NurbsPiece>& section : object->loft.sections)
            for (const NurbsPiece& piece : section)
                for (const WorldPt3& point : piece.points)
                    Extend(rect, Apply(object->matrix, point));
        break;
    case ObjectKinds::Parametric:
    case ObjectKinds::Extrude:
        ExtendByRect(rect, MembersBounds(object, walk), object->matrix);
        break;
    case ObjectKinds::Text:
        ExtendByRect(rect, TextExtent(*object, ShownText(*object, walk.Instance()), walk.PageScale()),
                     object->matrix);
        break;
    case ObjectKinds::Wall:
        for (const WorldPt3& corner : WallObject::PlanCorners(*object))
            Extend(rect, Apply(object->matrix, corner));
        break;
    case ObjectKinds::Solid:
    case ObjectKinds::GenericSolid:
        for (const WorldPt3& corner : object->mesh.points)
            Extend(rect, Apply(object->matrix, corner));
        break;
    case ObjectKinds::Roof:
        for (const std::vector<WorldPt3>& face : object->roofFaces)
            for (const WorldPt3& corner : face)
                Extend(rect, Apply(object->matrix, corner));
        break;
    case ObjectKinds::SymbolInstance:
        if (const TransformMatrix placement = walk.Placement(*object);
            const auto inside = walk.Enter(*object))
            ExtendByRect(rect, MembersBounds(object->symbolDefinition, walk), placement);
        break;
    default:
        break;
    }
    const bool placed = object->kind == ObjectKinds::Parametric ||
                        object->kind == ObjectKinds::SymbolInstance || object->kind == ObjectKinds::Locus ||
                        object->kind == ObjectKinds::Locus2D || object->kind == ObjectKinds::Text;
    if (rect.IsEmpty() && placed)
        Extend(rect, object->matrix.offset);
    return rect;
}

WorldCube CubeIn(const HostObject* object, SymbolWalk& walk) {
    WorldCube cube;
    if (!object || IsPlanObject(object))
        return cube;
    if (const std::optional<WorldCube> body = ObjectBodies::BodyCube(*object))
        return *body;
    for (const WorldPt3& point : object->points)
        Grow(cube, Apply(object->matrix, point));
    switch (object->kind) {
    case ObjectKinds::Group:
    case ObjectKinds::Layer:
    case ObjectKinds::SymbolDefinition:
        ExtendByMembers(cube, object, TransformMatrix{}, walk);
        break;
    case ObjectKinds::ExtrudeAlongPath:
        ExtendBySweep(cube, *object);
        break;
    case ObjectKinds::NurbsCurve:
        for (const NurbsPiece& piece : object->nurbs)
            for (const WorldPt3& point : piece.points)
                Grow(cube, Apply(object->matrix, point));
        break;
    case ObjectKinds::Extrude: { // the outline's plan bounds between the two heights, the top maybe below
        const WorldRect outline = MembersBounds(object, walk);
        const auto [low, high] = std::minmax(object->extrusion.bottom, object->extrusion.top);
        if (!outline.IsEmpty())
            ExtendByCube(cube, {{outline.left, outline.bottom, low}, {outline.right, outline.top, high}},
                         object->matrix);
        break;
    }
    case ObjectKinds::Roof:
        for (const std::vector<WorldPt3>& face : object->roofFaces)
            for (const WorldPt3& corner : face)
                Grow(cube, Apply(object->matrix, corner));
        break;
    case ObjectKinds::Wall: // its plan outline from its place up to its height
        for (const WorldPt3& corner : WallObject::PlanCorners(*object))
            for (const double z : {0.0, object->wall.height})
                Grow(cube, Apply(object->matrix, {corner.x, corner.y, z}));
        break;
    case ObjectKinds::Parametric:
        ExtendByMembers(cube, object, object->matrix, walk);
        break;
    case ObjectKinds::SymbolInstance:
        if (const TransformMatrix placement = walk.Placement(*object);
            const auto inside = walk.Enter(*object))
            ExtendByMembers(cube, object->symbolDefinition, placement, walk);
        break;
    default:
        break;
    }
    return cube;
}

} // namespace

WorldRect Document::Bounds(const HostObject* object) const {
    SymbolWalk walk(object ? LayerScaleOf(*object) : 1);
    return BoundsIn(object, walk);
}

WorldCube Document::Cube(const HostObject* object) const {
    SymbolWalk walk(object ? LayerScaleOf(*object) : 1);
    return CubeIn(object, walk);
}

WorldRect Document::UnitedBounds(const std::vector<HostObject*>& objects) const {
    UpdatePlanIndex();
    WorldRect united;
    for (const HostObject* object : objects) {
        // A layer's object the index does not hold has empty bounds.
        const WorldRect bounds =
            OnLayer(object) ? fPlanIndex.BoundsOf(object).value_or(WorldRect{}) : Bounds(object);
        if (bounds.IsEmpty())
            continue;
        Extend(united, WorldPt3{bounds.left, bounds.bottom, 0});
        Extend(united, WorldPt3{bounds.right, bounds.top, 0});
    }
    return united;
}

} // namespace Standin
