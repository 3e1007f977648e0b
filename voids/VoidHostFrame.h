#pragma once
// The frame in which a generated void is measured and turned: its host's. In a wall, x runs along the
// wall's line, y across its thickness and z up: the void is as wide as its span along the wall, as high as
// its span up and as long as its span across. In a slab, x and y are the slab's own plan axes: the void is
// as wide and as high as its spans along them and as long as the slab is thick. Any other host (and a wall
// without length) is measured along the drawing's axes: width along x, height along z, length along y.

#include "host/VWPoint3D.h"
#include "host/VWTransformMatrix.h"

#include <optional>

namespace VWFC::VWObjects {

struct VoidHostFrame {
    // The host's axes in the drawing, without offset.
    VWFC::Math::VWTransformMatrix turn;
    // Width and height in plan (a slab) rather than along the line and up.
    bool inPlan = false;
    // Where a wall's line runs across the frame (its y in the frame): the wall holds its voids on its line,
    // so a void in a wall stands there, its body where the crossing is. None for another host.
    std::optional<double> lineAcross;
};

VoidHostFrame VoidHostFrameOf(MCObjectHandle host);

struct VoidMeasure {
    double width = 0;
    double height = 0;
    double length = 0;
};

// The void's sizes from the extents of the intersection's box in the host's frame.
VoidMeasure VoidMeasureIn(const VoidHostFrame& frame, const VWFC::Math::VWPoint3D& extents);

// A break's place on a wall: along the wall's line from its start, and above its base.
struct VoidBreakPlace {
    double offset = 0;
    double height = 0;
};

// The place of the break that holds a void standing at the point of the wall's layer: the foot of the point
// on the wall's line, at the point's height above the wall's base.
VoidBreakPlace VoidBreakPlaceOf(MCObjectHandle wall, const VWFC::Math::VWPoint3D& point);

// Where the void stands and how it is turned in its layer: its own placement, within that of the wall that
// holds it. A void in a group is placed as on its layer: a group adds no placement of its own.
VWFC::Math::VWTransformMatrix VoidPlacementInLayer(MCObjectHandle voidObject);

// Gives the void, as seen in the drawing, the turn of `turn` (whose offset is left out), about the void's own
// origin, which stays where it stands in its container: a layer, or the wall that holds it as a break.
// Nothing for a null handle.
void TurnVoidInPlace(MCObjectHandle voidObject, const VWFC::Math::VWTransformMatrix& turn);

} // namespace VWFC::VWObjects
