#pragma once
// How a profile stands along a straight piece of a path that it is extruded along: the profile's plan x goes
// sideways and its plan y upwards, in the plane square to the piece. Its y axis points to the world's up
// direction seen square to the piece; along a vertical piece x and y keep their plan directions.

#include "host/HostTypes.h"

namespace Standin {

struct SweepFrame {
    WorldPt3 side{1, 0, 0};
    WorldPt3 up{0, 1, 0};

    // The profile's vertex (its x and y) placed about the path point `at`.
    WorldPt3 Place(const WorldPt3& at, const WorldPt3& vertex) const {
        return {at.x + side.x * vertex.x + up.x * vertex.y, at.y + side.y * vertex.x + up.y * vertex.y,
                at.z + side.z * vertex.x + up.z * vertex.y};
    }
};

// The frame along the piece from `from` to `to`; false for a piece no longer than the tolerance of world
// coordinates, which has no direction.
bool SweepFrameAlong(const WorldPt3& from, const WorldPt3& to, SweepFrame& frame);

} // namespace Standin
