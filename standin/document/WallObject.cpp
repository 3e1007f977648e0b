#include "standin/document/WallObject.h"

#include <cmath>

namespace Standin::WallObject {

std::vector<WorldPt3> PlanCorners(const HostObject& wall) {
    const double thickness = wall.wall.thickness;
    if (wall.kind != ObjectKinds::Wall || wall.points.size() != 2 || !std::isfinite(thickness) ||
        thickness <= 0)
        return {};
    const WorldPt3& start = wall.points[0];
    const WorldPt3& end = wall.points[1];
    const double length = std::hypot(end.x - start.x, end.y - start.y);
    if (!std::isfinite(length) || length == 0)
        return {};
    // Half the thickness along the left-hand normal of the centre line; the outline starts on the right.
    const double nx = -(end.y - start.y) / length * thickness / 2;
    const double ny = (end.x - start.x) / length * thickness / 2;
    return {{start.x - nx, start.y - ny, 0},
            {end.x - nx, end.y - ny, 0},
            {end.x + nx, end.y + ny, 0},
            {start.x + nx, start.y + ny, 0}};
}

} // namespace Standin::WallObject
