#pragma once
// The frame in which a generated void is measured and turned: its host's. In a wall, x runs along the
// wall's line, y across its thickness and z up: the void is as wide as its span along the wall, as high as
// its span up and as long as its span across. In a slab, x and y are the slab's own plan axes: the void is
// as wide and as high as its spans along them and as long as the slab is thick. Any other host (and a wall
// without length) is measured along the drawing's axes: width along x, height along z, length along y.

#include "host/VWPoint3D.h"
#include "host/VWTransformMatrix.h"

namespace VWFC::VWObjects {

struct VoidHostFrame {
    // The host's axes in the drawing, without offset.
    VWFC::Math::VWTransformMatrix turn;
    // Width and height in plan (a slab) rather than along the line and up.
    bool inPlan = false;
};

VoidHostFrame VoidHostFrameOf(MCObjectHandle host);

struct VoidMeasure {
    double width = 0;
    double height = 0;
    double length = 0;
};

// The void's sizes from the extents of the intersection's box in the host's frame.
VoidMeasure VoidMeasureIn(const VoidHostFrame& frame, const VWFC::Math::VWPoint3D& extents);

// Gives the void, as seen in the drawing, the turn of `turn` (whose offset is left out), about the void's own
// origin, which stays where it stands in its container: a layer, or the wall that holds it as a break.
// Nothing for a null handle.
void TurnVoidInPlace(MCObjectHandle voidObject, const VWFC::Math::VWTransformMatrix& turn);

} // namespace VWFC::VWObjects
