#pragma once
// Where world points go in a picture of the drawing: a world point p is drawn at (p - origin) × scale. The
// identity for an ordinary drawing, so that the picture's coordinates are the world's; a drawing reaching
// farther than kSaneCoordinate from the origin is moved so that the centre of what was drawn becomes the
// picture's origin, and one larger than that range is scaled down by a power of ten, so that every number in
// the picture stays finite and within what viewers draw in single precision.

#include "host/HostTypes.h"
#include "host/WorldCube.h"

namespace Standin {

// Picture coordinates beyond this lose their precision or are refused in SVG viewers (which draw in single
// precision).
inline constexpr double kSaneCoordinate = 1e7;

struct PictureFrame {
    WorldPt3 origin;
    double scale = 1;

    bool IsIdentity() const { return scale == 1 && origin == WorldPt3{}; }
    // Scaled before the difference, which then stays finite however far apart the point and the origin are.
    WorldPt3 Place(const WorldPt3& world) const {
        return {world.x * scale - origin.x * scale, world.y * scale - origin.y * scale,
                world.z * scale - origin.z * scale};
    }
};

// The frame for a drawing whose finite points lie in `extent` (empty: the identity).
PictureFrame FrameFor(const WorldCube& extent);

} // namespace Standin
