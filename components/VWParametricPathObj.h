#pragma once
// The framework of plug-in objects whose geometry is a path. What the rest of the module uses of it: the
// 3D polygon of a NURBS path and the names of control-point parameters.

#include "host/VWParametricObj.h"
#include "host/VWPolygon3DObj.h"

namespace VWFC::VWObjects {

class VWParametricPathObj : public VWParametricObj {
public:
    // A new 3D polygon (the caller owns it) of the curve's points, piece by piece: every point of a piece
    // but its last, which repeats the first point of the next piece; after the last piece its last point,
    // unless that lies within 0.01 of the vertex before in every coordinate. A curve without pieces gives
    // an empty polygon.
    static VWPolygon3DObj ConvertNurbsTo3DPath(MCObjectHandle curve);

    // "ControlPoint" and the number in at least two digits: 1 gives "ControlPoint01". The control point's
    // parameters are this name followed by "X" and "Y".
    static TXString ControlPointParamName(int number);
};

} // namespace VWFC::VWObjects
