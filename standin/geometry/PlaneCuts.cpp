/*
 * Measures points and boxes against a plane and turns the result into the geometry of a cut. A box
 * can settle a plane by its reach alone; otherwise a Cut gives each corner a sign once, in its
 * constructor, and the later steps go by these signs, so that two faces sharing a corner agree on
 * its side. Crossing then supplies the new points and Link the edges round the open cut.
 */
#include "standin/geometry/PlaneCuts.h"

#include "standin/geometry/PointLines.h"

namespace Standin::PlaneCuts {

TriangleMesh WithVolume(TriangleMesh mesh, double tolerance) {
    const WorldCube cube = CubeOf(mesh);
    const WorldPt3 extent = Minus(cube.upper, cube.lower);
    // Written as a negation so that a volume that is not a number also gives the empty mesh.
    if (std::min({extent.x, extent.y, extent.z}) <= tolerance || !(VolumeOf(mesh) > 0))
        return TriangleMesh{};
    return mesh;
}

// Grown from the first point, without asking at each point whether the box is still empty as Grow does.
WorldCube BoxOf(const std::vector<WorldPt3>& points) {
    if (points.empty())
        return {};
    WorldCube box{points.front(), points.front()};
    for (const WorldPt3& point : points) {
        box.lower = {std::min(box.lower.x, point.x), std::min(box.lower.y, point.y),
                     std::min(box.lower.z, point.z)};
        box.upper = {std::max(box.upper.x, point.x), std::max(box.upper.y, point.y),
                     std::max(box.upper.z, point.z)};
    }
    return box;
}

std::pair<double, double> Reach(const WorldCube& box, const ConvexMeshes::Plane& plane) {
    const WorldPt3& n = plane.normal;
    // The sign of each normal component picks the box side: for normal (0, 0, -1), offset 0 and z
    // from 2 to 5, the reach is -5 to -2, wholly behind.
    const auto near = [](double along, double lower, double upper) {
        return along * (along > 0 ? lower : upper);
    };
    const auto far = [](double along, double lower, double upper) {
        return along * (along > 0 ? upper : lower);
    };
    const WorldPt3 &lower = box.lower, &upper = box.upper;
    return {near(n.x, lower.x, upper.x) + near(n.y, lower.y, upper.y) + near(n.z, lower.z, upper.z) -
                plane.offset,
            far(n.x, lower.x, upper.x) + far(n.y, lower.y, upper.y) + far(n.z, lower.z, upper.z) -
                plane.offset};
}

Cut::Cut(const std::vector<WorldPt3>& points, const ConvexMeshes::Plane& plane, double tolerance)
    : plane_(plane), side_(points.size(), 0) {
    // Without a branch a corner, so that the compiler runs the sums on several corners at once.
    for (size_t i = 0; i < points.size(); ++i) {
        const double distance = plane.Distance(points[i]);
        side_[i] = int8_t(int8_t(distance > tolerance) - int8_t(distance < -tolerance));
    }
}

WorldPt3 Cut::Crossing(const WorldPt3& from, const WorldPt3& to) const {
    // Opposite signs keep the divisor from zero: distances 3 and -1 give t = 3 / 4. Apply passes
    // the lower index first, whichever way the face runs.
    const double t = plane_.Distance(from) / (plane_.Distance(from) - plane_.Distance(to));
    return {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t};
}

bool Cut::Link(const std::vector<std::pair<uint32_t, uint32_t>>& inPlane, size_t corners, Pieces& pieces) {
    EdgeMap placed(inPlane.size());
    for (const auto& [from, to] : inPlane)
        placed.Add(from, to, 0);
    pieces.next.assign(corners, kNone);
    for (const auto& [from, to] : inPlane) {
        // An edge also run the other way lies between two kept faces and needs no closing. An open
        // edge 4 to 7 gives next[7] = 4, against the face's direction.
        if (placed.Find(to, from))
            continue;
        if (pieces.next[to] != kNone)
            return false;
        pieces.next[to] = from;
        pieces.starts.push_back(to);
    }
    return true;
}

} // namespace Standin::PlaneCuts
