#pragma once
// The records the placeholder code hands around: what one placeholder meets when its connections are
// searched, and where two placeholders cross.

#include "host/HostTypes.h"
#include "host/VWPoint3D.h"
#include "host/VWPolygon3D.h"

#include <cstdint>

namespace VWFC::VWObjects {

// One object met by a placeholder's connection spots.
struct sPlaceholderAdjacency {
    MCObjectHandle other = nullptr; // the placeholder or connector met
    // The other placeholder's path in its own object coordinates; empty for a connector.
    VWFC::Math::VWPolygon3D polygon;
    // The sub-tag under which this placeholder is stored on the other: the other's spot (0 start, 1 end)
    // when spots meet, 2 when this placeholder's spot lies on the other's body, 0 for a connector.
    int32_t otherTag = -1;
    // This placeholder's spot (0 start, 1 end) that meets the other, and the sub-tag the other is stored
    // under here.
    int32_t thisTag = -1;
};

// A placeholder taking part in a crossing: its path in world coordinates and the crossing point.
struct sIntersection {
    VWFC::Math::VWPolygon3D polygon;
    VWFC::Math::VWPoint3D point;
    MCObjectHandle object = nullptr;
};

} // namespace VWFC::VWObjects
