/*
 * Removes from the world's up direction its part along the piece and crosses the piece with the
 * rest, giving unit vectors square to each other.
 */
#include "standin/geometry/SweepFrame.h"

#include <cmath>

namespace Standin {

bool SweepFrameAlong(const WorldPt3& from, const WorldPt3& to, SweepFrame& frame) {
    const double length = std::hypot(to.x - from.x, to.y - from.y, to.z - from.z);
    // Negated so that a length that is not a number is refused too.
    if (!(length > kNearlyEqualEpsilonForWorldCoords))
        return false;
    const WorldPt3 run{(to.x - from.x) / length, (to.y - from.y) / length, (to.z - from.z) / length};
    const WorldPt3 up{-run.z * run.x, -run.z * run.y,
                      1 - run.z * run.z}; // world up without its part along run
    const double upLength = std::hypot(up.x, up.y, up.z);
    if (upLength <= kNearlyEqualEpsilonForWorldCoords) {
        frame = SweepFrame{};
        return true;
    }
    frame.up = {up.x / upLength, up.y / upLength, up.z / upLength};
    // A piece along (1, 0, 0) has up (0, 0, 1) and side (0, -1, 0), to the right looking along it.
    frame.side = {run.y * frame.up.z - run.z * frame.up.y, run.z * frame.up.x - run.x * frame.up.z,
                  run.x * frame.up.y - run.y * frame.up.x};
    return true;
}

} // namespace Standin
