// Keeping the slaves of a path attached to its vertices when the path moves or changes.

#include "components/VWParametricPathObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

using namespace VWFC::Math;

namespace VWFC::VWObjects {

namespace {

constexpr double kFlatTolerance = 0.01;
constexpr double kLiftTolerance = 0.1;

VWPoint3D OffsetOf(MCObjectHandle object) {
    TransformMatrix matrix;
    gSDK->GetEntityMatrix(object, matrix);
    return matrix.offset;
}

// Where a slave's path hangs on its master: its last or first point and the one next to it, as a piece
// and point of a NURBS curve or as a vertex of a polygon.
struct SSlaveEnd {
    int32_t piece = 0;
    int32_t end = 0;
    int32_t neighbour = 0;
};

// The last end is the last point of the last piece: for two pieces of which the second has four
// points this gives piece 1, end 3 and neighbour 2. The neighbour exists only when the piece has
// two points.
SSlaveEnd NurbsEnd(MCObjectHandle curve, bool last) {
    if (!last)
        return {0, 0, 1};
    const int32_t piece = gSDK->NurbsCurveGetNumPieces(curve) - 1;
    const int32_t points = gSDK->NurbsGetNumPts(curve, piece);
    return {piece, points - 1, points - 2};
}

SSlaveEnd PolygonEnd(MCObjectHandle poly, bool last) {
    const int32_t count = gSDK->GetVertexCount(poly);
    return last ? SSlaveEnd{0, count - 1, count - 2} : SSlaveEnd{0, 0, 1};
}

void MoveNurbsPoint(MCObjectHandle curve, int32_t piece, int32_t index, const VWPoint3D& by) {
    WorldPt3 point;
    if (gSDK->NurbsGetPt3D(curve, piece, index, point))
        gSDK->NurbsSetPt3D(curve, piece, index, (VWPoint3D(point) + by).AsWorldPt3());
}

// The z is written as 0 because the vertex belongs to a flat polygon; callers handle height by
// moving the slave.
void MovePolygonVertex(MCObjectHandle poly, int32_t index, const VWPoint2D& by) {
    WorldPt3 vertex;
    if (gSDK->GetVertex(poly, index, vertex))
        gSDK->SetVertex(poly, index, {vertex.x + by.x, vertex.y + by.y, 0});
}

} // namespace

// Calls the action for the slaves at the path vertices, with the vertex converted to the slave's
// own coordinates. Selected slaves and handles that are no parametric objects are passed over.
template <class Action> void VWParametricPathObj::ForEachMovableSlave(Action action) {
    if (!f3DPath)
        return;
    const VWPoint3D own = fMatrix.GetOffset() + VWPoint3D(0, 0, fLayerElevation);
    for (size_t vertex = 0; vertex < fSlaves.size() && vertex < f3DPath->GetVertexCount(); ++vertex)
        for (const MCObjectHandle slave : fSlaves[vertex]) {
            if (!IsParametricObject(slave) || gSDK->IsSelected(slave))
                continue;
            // Both sides count their layer elevation, since the slave can lie on another layer.
            // With own (100,0,0), a vertex at (10,0,0) and placed (90,0,300) the action gets
            // (20,0,-300).
            const VWPoint3D placed = OffsetOf(slave) + VWPoint3D(0, 0, ParentLayerElevation(slave));
            action(slave, f3DPath->GetVertexAt(vertex) + own - placed);
        }
}

// Callers set this mark before they reset or move the slave, so its regeneration finds it set. A
// negative index means there is no such parameter.
void VWParametricPathObj::SetCorrected(MCObjectHandle slave) const {
    if (fSettings.correctedIndex >= 0)
        VWParametricObj(slave).SetParamBool(int16_t(fSettings.correctedIndex), true);
}

void VWParametricPathObj::CorrectSlaves() {
    if (!fConnectionEnabled)
        return;
    const double elevation = ParentLayerElevation(fObject);
    if (fSettings.elevationIndex >= 0) {
        const int16_t index = int16_t(fSettings.elevationIndex);
        // A changed layer elevation is stored and ends this run; the slaves are not corrected in
        // the same run.
        if (GetParamReal(index) != elevation) {
            SetParamReal(index, elevation);
            return;
        }
    }
    if (fState.Has(1) || fState.Has(6))
        _CorrectSlavesExt();
}

// Measures the slave's end on a converted copy of its path and leaves the slave alone when that
// end already meets the vertex. Otherwise the parameter at followModeIndex decides: 0 moves the
// whole slave, 1 moves just the joined end, 2 resets the slave and this object, and other values
// only set the mark.
void VWParametricPathObj::_CorrectSlavesExt() {
    ForEachMovableSlave([this](MCObjectHandle slave, const VWPoint3D& target) {
        const MCObjectHandle path = gSDK->GetCustomObjectPath(slave);
        const bool nurbs = gSDK->GetObjectType(path) == ObjectKinds::NurbsCurve;
        VWPolygon3DObj copy = nurbs ? ConvertNurbsTo3DPath(path) : Get3DPath(VWPolygon2DObj(path));
        const size_t count = copy.GetVertexCount();
        if (count == 0) {
            copy.DeleteObject();
            return;
        }
        const int32_t endIndex = fSettings.joinsByLast ? int32_t(count) - 1 : 0;
        const VWPoint3D end = copy.GetVertexAt(size_t(endIndex));
        if (IsEqual(end, target)) {
            copy.DeleteObject();
            return;
        }
        SetCorrected(slave);
        VWParametricObj wrapped(slave);
        switch (wrapped.GetParamString(int16_t(fSettings.followModeIndex)).atoi()) {
        case 0:
            gSDK->MoveObject(slave, (target - end).AsWorldPt3());
            break;
        case 1:
            gSDK->SetVertex(copy, endIndex, target.AsWorldPt3());
            if (nurbs) {
                gSDK->SetCustomObjectPath(slave, gSDK->ConvertToNurbs(copy, false));
                gSDK->ResetObject(slave);
                return;
            }
            gSDK->SetCustomObjectPath(slave, Get2DPath(copy));
            // The flat path just stored carries no height, so the slave itself is moved up or down
            // by the target's z. Without a height to bridge a reset is enough.
            if (MathUtils::Equalish(target.z, 0, kFlatTolerance))
                gSDK->ResetObject(slave);
            else
                gSDK->MoveObject(slave, {0, 0, target.z});
            break;
        case 2:
            gSDK->ResetObject(slave);
            gSDK->ResetObject(fObject);
            break;
        default:
            break;
        }
        copy.DeleteObject();
    });
}

// Edits the slave's path in place instead of a copy. With the follow parameter on, the
// neighbouring point gets the same shift as the end, so the end segment keeps its length and
// direction; with it off, that segment stretches or turns.
void VWParametricPathObj::_CorrectSlaves() {
    ForEachMovableSlave([this](MCObjectHandle slave, const VWPoint3D& target) {
        const MCObjectHandle path = gSDK->GetCustomObjectPath(slave);
        const bool follow = VWParametricObj(slave).GetParamBool(int16_t(fSettings.followModeIndex));
        if (gSDK->GetObjectType(path) == ObjectKinds::NurbsCurve) {
            const SSlaveEnd at = NurbsEnd(path, fSettings.joinsByLast);
            WorldPt3 end;
            if (!gSDK->NurbsGetPt3D(path, at.piece, at.end, end) || IsEqual(end, target))
                return;
            if (follow)
                MoveNurbsPoint(path, at.piece, at.neighbour, target - end);
            gSDK->NurbsSetPt3D(path, at.piece, at.end, target.AsWorldPt3());
            SetCorrected(slave);
            gSDK->ResetObject(slave);
            return;
        }
        const SSlaveEnd at = PolygonEnd(path, fSettings.joinsByLast);
        WorldPt3 end;
        // The flat end is compared as height 0 against the full target, so a difference in height
        // alone also leads to a correction. An end at (0,0) with target (0,0,20) keeps its place
        // in plan while the slave is lifted by 20.
        if (!gSDK->GetVertex(path, at.end, end) || IsEqual(VWPoint3D(end.x, end.y, 0), target))
            return;
        gSDK->SetVertex(path, at.end, {target.x, target.y, 0});
        if (follow)
            MovePolygonVertex(path, at.neighbour, {target.x - end.x, target.y - end.y});
        SetCorrected(slave);
        gSDK->MoveObject(slave, {0, 0, target.z});
    });
}

// Shifts the joined ends by the offset of the matrix. It takes just the choice of slaves from
// ForEachMovableSlave and ignores the target, so a slave that was not on its vertex keeps its
// distance.
void VWParametricPathObj::_TransformSlaves(const TransformMatrix& matrix) {
    const VWPoint3D move = matrix.offset;
    ForEachMovableSlave([this, &move](MCObjectHandle slave, const VWPoint3D&) {
        SetCorrected(slave);
        const MCObjectHandle path = gSDK->GetCustomObjectPath(slave);
        const bool follow = VWParametricObj(slave).GetParamBool(int16_t(fSettings.followModeIndex));
        if (gSDK->GetObjectType(path) == ObjectKinds::NurbsCurve) {
            const SSlaveEnd at = NurbsEnd(path, fSettings.joinsByLast);
            if (follow)
                MoveNurbsPoint(path, at.piece, at.neighbour, move);
            MoveNurbsPoint(path, at.piece, at.end, move);
            gSDK->ResetObject(slave);
            return;
        }
        const SSlaveEnd at = PolygonEnd(path, fSettings.joinsByLast);
        if (follow)
            MovePolygonVertex(path, at.neighbour, move.AsVWPoint2D());
        MovePolygonVertex(path, at.end, move.AsVWPoint2D());
        if (MathUtils::Equalish(move.z, 0, kLiftTolerance))
            gSDK->ResetObject(slave);
        else
            gSDK->MoveObject(slave, {0, 0, move.z});
    });
}

} // namespace VWFC::VWObjects
