#include "components/VWParametricPathObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

using namespace VWFC::Math;

namespace VWFC::VWObjects {

namespace {

constexpr double kEndTolerance = 0.01;

} // namespace

VWPolygon3DObj VWParametricPathObj::ConvertNurbsTo3DPath(MCObjectHandle curve) {
    VWPolygon3DObj result{VWPolygon3D()};
    const int32_t pieces = gSDK->NurbsCurveGetNumPieces(curve);
    for (int32_t piece = 0; piece < pieces; ++piece) {
        VWPoint3D current(kMaxLegalWorldCoord, kMaxLegalWorldCoord, kMaxLegalWorldCoord);
        const int32_t points = gSDK->NurbsGetNumPts(curve, piece);
        if (points < 2)
            continue;
        WorldPt3 point;
        for (int32_t j = 0; j + 1 < points; ++j) {
            gSDK->NurbsGetPt3D(curve, piece, j, point);
            current = point;
            result.AddVertex(current);
        }
        if (piece == pieces - 1) {
            gSDK->NurbsGetPt3D(curve, piece, points - 1, point);
            const VWPoint3D last(point);
            if (!MathUtils::Equalish(last, current, kEndTolerance))
                result.AddVertex(last);
        }
    }
    return result;
}

TXString VWParametricPathObj::ControlPointParamName(int number) {
    return TXString::Format("ControlPoint%02d", number);
}

} // namespace VWFC::VWObjects
