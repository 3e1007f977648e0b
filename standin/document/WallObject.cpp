#include "standin/document/WallObject.h"

#include "standin/document/Document.h"

#include <cmath>

namespace Standin::WallObject {

namespace {

// The centre line's length in plan; 0 for a wall without two points or with ends that are not finite.
double Length(const HostObject& wall) {
    if (wall.kind != ObjectKinds::Wall || wall.points.size() != 2)
        return 0;
    const double length =
        std::hypot(wall.points[1].x - wall.points[0].x, wall.points[1].y - wall.points[0].y);
    return std::isfinite(length) ? length : 0;
}

} // namespace

std::vector<WorldPt3> PlanCorners(const HostObject& wall) {
    const double thickness = wall.wall.thickness;
    const double length = Length(wall);
    if (length == 0 || !std::isfinite(thickness) || thickness <= 0)
        return {};
    const WorldPt3& start = wall.points[0];
    const WorldPt3& end = wall.points[1];
    // Half the thickness along the left-hand normal of the centre line; the outline starts on the right.
    const double nx = -(end.y - start.y) / length * thickness / 2;
    const double ny = (end.x - start.x) / length * thickness / 2;
    return {{start.x - nx, start.y - ny, 0},
            {end.x - nx, end.y - ny, 0},
            {end.x + nx, end.y + ny, 0},
            {start.x + nx, start.y + ny, 0}};
}

std::optional<WorldPt3> BreakPoint(const HostObject& wall, double offset, double height) {
    const double length = Length(wall);
    if (length == 0 || !(offset >= 0 && offset <= length) || !std::isfinite(height))
        return std::nullopt;
    const WorldPt3& start = wall.points[0];
    const WorldPt3& end = wall.points[1];
    const double along = offset / length;
    return WorldPt3{start.x + (end.x - start.x) * along, start.y + (end.y - start.y) * along, height};
}

std::vector<HeldObject> HeldObjects(const HostObject& wall) {
    std::vector<HeldObject> held;
    for (const HostObject* member : Document::WallBreaks(&wall))
        held.push_back({member, Document::RoleMember(member, MemberRole::WallHoleGeometry)});
    return held;
}

} // namespace Standin::WallObject
