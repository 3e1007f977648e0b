/*
 * Works out an object's plan lines in world coordinates once and tests picks against them. A hit
 * test asks for the object's lines, which first drops the entries of objects marked since the last
 * call and then fills a missing entry by walking the object and what it holds. The walk passes a
 * placement down through mutual recursion, appending to one flat list, and the distance test needs
 * only x and y.
 */
#include "standin/plan/PickOutlines.h"

#include "standin/document/Placement.h"
#include "standin/document/SymbolScale.h"
#include "standin/document/SymbolWalk.h"
#include "standin/document/TextExtent.h"
#include "standin/geometry/PointLines.h"

#include <algorithm>

namespace Standin {

namespace {

WorldPt PickPlan(const WorldPt3& point) {
    return {point.x, point.y};
}

bool NearOutline(const PlanOutline& outline, const WorldPt3& point, double distance) {
    const std::vector<WorldPt3>& points = outline.points;
    // A closed outline has as many segments as points, the last one wrapping back to the first:
    // four points give 4 closed, 3 open. A lone point counts as one segment from itself to itself,
    // and an empty outline gives none.
    const size_t segments = points.size() < 2 ? points.size() : points.size() - (outline.closed ? 0 : 1);
    for (size_t i = 0; i < segments; ++i)
        if (PlanDistanceToSegment(PickPlan(point), PickPlan(points[i]),
                                  PickPlan(points[(i + 1) % points.size()])) <= distance)
            return true;
    return false;
}

void CollectPickOutlines(const HostObject& object, const TransformMatrix& placement, SymbolWalk& walk,
                         std::vector<PlanOutline>& lines);

void CollectMemberOutlines(const HostObject* holder, const TransformMatrix& placement, SymbolWalk& walk,
                           std::vector<PlanOutline>& lines) {
    for (const HostObject* member = holder ? holder->firstMember : nullptr; member; member = member->next)
        CollectPickOutlines(*member, placement, walk, lines);
}

// The object's own outlines placed by its matrix after the placement, then those of what it holds.
void CollectPickOutlines(const HostObject& object, const TransformMatrix& placement, SymbolWalk& walk,
                         std::vector<PlanOutline>& lines) {
    const TransformMatrix matrix = Compose(placement, object.matrix);
    for (PlanOutline& outline : PlanOutlines(object)) {
        for (WorldPt3& point : outline.points)
            point = Apply(matrix, point);
        lines.push_back(std::move(outline));
    }
    switch (object.kind) {
    case ObjectKinds::SymbolInstance: {
        // Composed with the outer placement, not with `matrix`: what the walk answers for the
        // instance takes the place of its own matrix here.
        const TransformMatrix contents = Compose(placement, walk.Placement(object));
        // What Enter answers lives to the end of the if, so it spans the whole descent into the
        // definition; when it tests false, the contents add no lines.
        if (const auto inside = walk.Enter(object))
            CollectMemberOutlines(object.symbolDefinition, contents, walk, lines);
        return;
    }
    case ObjectKinds::Parametric:
        CollectMemberOutlines(&object, matrix, walk, lines);
        return;
    default:
        // Members of other holders get the outer placement unchanged, so the holder's matrix moves
        // its own outlines only, unlike a parametric object's, which also moves its contents.
        CollectMemberOutlines(&object, placement, walk, lines);
    }
}

} // namespace

bool PickOutlines::Hit(const HostObject& object, const WorldPt3& point, double distance) {
    return std::ranges::any_of(
        Of(object), [&](const PlanOutline& outline) { return NearOutline(outline, point, distance); });
}

const std::vector<PlanOutline>& PickOutlines::Of(const HostObject& object) {
    if (fMarked.AllMarked())
        fKept.clear();
    // The marked pointer serves only as a key here; the object behind it is not read.
    for (HostObject* marked : fMarked.Take([] { return std::vector<HostObject*>(); }))
        fKept.erase(marked);
    // An object without lines keeps its empty entry, so it is not walked again at each pick. The
    // map's references survive rehashing, so the result holds until the entry is erased.
    const auto [kept, made] = fKept.try_emplace(&object);
    if (made) {
        SymbolWalk walk(LayerScaleOf(object));
        CollectPickOutlines(object, TransformMatrix{}, walk, kept->second);
    }
    return kept->second;
}

} // namespace Standin
