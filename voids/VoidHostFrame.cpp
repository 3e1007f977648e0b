#include "voids/VoidHostFrame.h"

#include "host/ISDK.h"
#include "host/VWLine2D.h"
#include "host/VWParametricObj.h"
#include "host/VWWallObj.h"

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;
using VWFC::Math::VWTransformMatrix;

namespace {

constexpr const char* kSlab = "Slab";

// Along the wall's line, across it to its left and up; the drawing's axes for a wall without length.
VWTransformMatrix WallTurn(MCObjectHandle wall) {
    const VWFC::Math::VWLine2D line = VWWallObj(wall).GetWall();
    const VWPoint3D along(line.GetEnd().x - line.GetStart().x, line.GetEnd().y - line.GetStart().y, 0);
    if (along.Magnitude() == 0)
        return {};
    const VWPoint3D up(0, 0, 1);
    return VWTransformMatrix(along, up.CrossProduct(along), up, true);
}

// The slab's own axes, without its place.
VWTransformMatrix SlabTurn(MCObjectHandle slab) {
    TransformMatrix matrix;
    if (!gSDK->GetEntityMatrix(slab, matrix))
        return {};
    matrix.offset = {};
    return matrix;
}

} // namespace

VoidHostFrame VoidHostFrameOf(MCObjectHandle host) {
    if (VWWallObj::IsWallObject(host)) {
        const VWTransformMatrix turn = WallTurn(host);
        const VWFC::Math::VWPoint2D start = VWWallObj(host).GetWall().GetStart();
        return {turn, false, turn.GetInverse().PointTransform(VWPoint3D(start.x, start.y, 0)).y};
    }
    if (VWParametricObj::IsParametricObject(host, kSlab))
        return {SlabTurn(host), true, std::nullopt};
    return {};
}

VoidMeasure VoidMeasureIn(const VoidHostFrame& frame, const VWPoint3D& extents) {
    if (frame.inPlan)
        return {extents.x, extents.y, extents.z};
    return {extents.x, extents.z, extents.y};
}

VoidBreakPlace VoidBreakPlaceOf(MCObjectHandle wall, const VWPoint3D& point) {
    TransformMatrix wallMatrix;
    gSDK->GetEntityMatrix(wall, wallMatrix);
    const VWFC::Math::VWLine2D line = VWWallObj(wall).GetWall();
    const VWFC::Math::VWPoint2D foot = line.PtPerpLine(VWFC::Math::VWPoint2D(point.x, point.y));
    return {foot.DistanceTo(line.GetStart()), point.z - wallMatrix.offset.z};
}

VWTransformMatrix VoidPlacementInLayer(MCObjectHandle voidObject) {
    TransformMatrix own;
    if (!gSDK->GetEntityMatrix(voidObject, own))
        return {};
    const MCObjectHandle parent = gSDK->ParentObject(voidObject);
    TransformMatrix wall;
    if (!VWWallObj::IsWallObject(parent) || !gSDK->GetEntityMatrix(parent, wall))
        return own;
    return VWTransformMatrix(own) * VWTransformMatrix(wall);
}

void TurnVoidInPlace(MCObjectHandle voidObject, const VWTransformMatrix& turn) {
    TransformMatrix own, model;
    if (!gSDK->GetEntityMatrix(voidObject, own) || !gSDK->GetObjectModelMatrix(voidObject, model))
        return;
    VWTransformMatrix ownTurn(own), modelTurn(model), frameTurn(turn);
    ownTurn.SetOffset({});
    modelTurn.SetOffset({});
    frameTurn.SetOffset({});
    // In the drawing the void is turned by its own turn, then by its container's: the container's turn is
    // own⁻¹ · model, and the own turn that gives the frame's in the drawing is frame · container⁻¹.
    VWTransformMatrix turned = frameTurn * modelTurn.GetInverse() * ownTurn;
    turned.SetOffset(VWPoint3D(own.offset));
    gSDK->SetEntityMatrix(voidObject, turned);
}

} // namespace VWFC::VWObjects
