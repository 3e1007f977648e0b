#pragma once
// The host's axis-aligned box in space, by its lowest and highest corner. It is inverted (empty) when
// its lower corner lies above its upper one on any axis; a new box is.

#include "host/HostTypes.h"

struct WorldCube {
    WorldPt3 lower{1, 1, 1};
    WorldPt3 upper{0, 0, 0};
    bool IsEmpty() const { return lower.x > upper.x || lower.y > upper.y || lower.z > upper.z; }
    friend bool operator==(const WorldCube&, const WorldCube&) = default;
};
