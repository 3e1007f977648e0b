/*
 * Lets the user turn the second leg of an elbow by dragging, or change the elbow into a junction
 * with one press. A press on the rotate handle stores the elbow in fRotated and opens the data
 * bar. Moves and the release act only while fRotated is set; each reads the path afresh, a move
 * only draws, and the path is written at the release alone. EndRotation takes back what the press
 * put on screen. A conversion is finished within the press and leaves nothing for the later calls
 * to do.
 */
#include "components/MEPComponent_ProviderCursorHandles_Elbow.h"

#include "components/CursorHandleFeedback.h"
#include "components/FittingNeighbours.h"
#include "components/VWMEPElbowObj.h"
#include "components/VWMEPJunctionObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "services/OffsetPoints.h"
#include "services/UtilityGeometry.h"
#include "services/UtilityLayers.h"
#include "services/UtilityView.h"

#include <cmath>

using VazavaZerev::Extension::ICursorHandlesContext;
using VazavaZerev::Extension::ViewPt;
using VWFC::Math::VWPoint3D;
using VWFC::Math::VWPolygon3D;
using VWFC::Math::VWTransformMatrix;
using VWFC::VWObjects::VWMEPElbowObj;
using VWFC::VWObjects::VWMEPJunctionObj;

namespace Zeruzid {

namespace {

constexpr int32_t kRotateHandle = 2;
// Handles 0 and 1 show at right angles, allowing for the rounding of angles off the axes.
constexpr double kRightAngleTolerance = 1e-6;
// A rotation to within this distance of the first leg's start, or onto the corner, is refused.
constexpr double kRotationTolerance = 0.1;
// The pressed handle lies in the direction of the first leg when the unit vectors agree this closely.
constexpr double kDirectionTolerance = 0.01;

// The matrix travels with the vertices because the two users need different coordinates: a move
// draws in those of the drawing, while the release and the conversion work on the path in the
// elbow's own.
struct ElbowPath {
    VWPoint3D p0;
    VWPoint3D p1; // the corner
    VWPoint3D p2;
    VWTransformMatrix matrix;
};

// The elbow's three path vertices (own coordinates) and its matrix; false for another path.
bool ReadElbowPath(const VWMEPElbowObj& elbow, ElbowPath& path) {
    VWPolygon3D polygon;
    elbow.GetPolygon(polygon, false);
    // `path` is left unwritten here, so callers must not read it after a false.
    if (polygon.GetVertexCount() != 3)
        return false;
    path.p0 = polygon.GetVertexAt(0);
    path.p1 = polygon.GetVertexAt(1);
    path.p2 = polygon.GetVertexAt(2);
    path.matrix = elbow.GetTransformMatrix();
    return true;
}

// The cursor in 3D in drawing coordinates: its height above the active layer.
VWPoint3D Cursor3D(ICursorHandlesContext* context) {
    WorldPt3 cursor = kUnsetWorldPt3;
    context->GetCursor3DPoint(cursor);
    cursor.z -= Utility::GetLayerElevation(nullptr);
    return cursor;
}

// The index comes from the context and may be negative, so both ends of the range are checked
// before a press acts on it.
bool HasControlPoint(MCObjectHandle object, int32_t index) {
    return index >= 0 && index < gSDK->GetCustomControlPointCount(object);
}

} // namespace

int32_t MEPComponent_ProviderCursorHandles_Elbow::GetHandleType(ICursorHandlesContext*) {
    return 1;
}

TXString MEPComponent_ProviderCursorHandles_Elbow::GetHandleCueText(ICursorHandlesContext* context) {
    return TXResStr("MEPSettings", context->GetHandleIndex() == kRotateHandle ? "RotateLeg" : "AddLeg");
}

TXString MEPComponent_ProviderCursorHandles_Elbow::GetHandleCursorSpec(ICursorHandlesContext* context) {
    const int32_t index = context->GetHandleIndex();
    if (index < 0)
        return {};
    return index == kRotateHandle ? "Vazavazerev/Cursors/SpaceTwist.png"
                                  : "Vazavazerev/Cursors/2DReshape_AddVertex.png";
}

TXString MEPComponent_ProviderCursorHandles_Elbow::GetHandleImageSpec(ICursorHandlesContext* context,
                                                                      ViewPt& offset) {
    if (context->GetHandleIndex() == kRotateHandle) {
        offset = {10, 13};
        return "Zeruzid/Images/Controlpoints/Rotate.png";
    }
    offset = {4, 4};
    return CursorHandles::kPlusSignImage;
}

bool MEPComponent_ProviderCursorHandles_Elbow::GetHandleIsVisible(ICursorHandlesContext* context) {
    const int32_t index = context->GetHandleIndex();
    if (index < 0)
        return false;
    if (index > 1)
        return true;
    // The angle is computed and seldom exactly 90: 90.0000001 is off by 1e-7 and passes, 90.001
    // does not.
    return std::abs(VWMEPElbowObj(context->GetObject()).GetAngle() - 90) <= kRightAngleTolerance;
}

bool MEPComponent_ProviderCursorHandles_Elbow::OnCursorAction_MouseDown(ICursorHandlesContext* context) {
    const MCObjectHandle elbow = context->GetObject();
    const int32_t index = context->GetHandleIndex();
    if (!HasControlPoint(elbow, index))
        return false;
    return index == kRotateHandle ? StartRotation(elbow) : ConvertIntoJunction(elbow, index);
}

bool MEPComponent_ProviderCursorHandles_Elbow::StartRotation(MCObjectHandle elbow) {
    // From here on the moves, the release and the cancel take their object from fRotated, not from
    // their context.
    fRotated = elbow;
    fDataBar.Clear();
    // This is field 0, the one each move writes the angle into.
    fDataBar.AddField("A:");
    fDataBar.SetFieldLock(0, false);
    fDataBar.Create();
    fDataBar.SetUp();
    fDataBar.Install();
    gSDK->SetCustomControlPointVisible(elbow, 1, false);
    gSDK->SetCustomControlPointVisible(elbow, 2, false);
    return true;
}

bool MEPComponent_ProviderCursorHandles_Elbow::OnCursorAction_MouseMove(ICursorHandlesContext* context) {
    if (!fRotated)
        return true;
    ElbowPath path;
    if (!ReadElbowPath(VWMEPElbowObj(fRotated), path))
        return true;
    CDrawColorManagement colors;
    CursorHandles::UseFeedbackPen(colors);
    const double length = (path.p1 - path.p0).Magnitude();
    const VWPoint3D p0 = path.matrix.PointTransform(path.p0);
    const VWPoint3D corner = path.matrix.PointTransform(path.p1);
    const VWPoint3D toCursor = (Cursor3D(context) - corner).GetNormalized();
    // The end stays one first-leg length from the corner however far away the cursor is. With the
    // start at (0,0,0), the corner at (100,0,0) and the cursor at (100,30,0), the direction is
    // (0,1,0) and the end (100,100,0). The length was measured in the elbow's own coordinates, so
    // this relies on the matrix not scaling.
    const VWPoint3D end = corner + toCursor * length;

    gSDK->DrawCoordEllipse({corner.x - length, corner.y + length, corner.x + length, corner.y - length});
    gSDK->DrawCoordLine3D(p0.AsWorldPt3(), corner.AsWorldPt3());
    gSDK->DrawCoordLine3D(corner.AsWorldPt3(), end.AsWorldPt3());
    CursorHandles::DrawIndicatorBox(end);
    // The first vector points from the corner back to the start, so the field shows the angle
    // between the two legs, not the deflection: a second leg running straight on points exactly
    // opposite to it.
    fDataBar.SetFieldAngle(0, Utility::GetAngleBetweenVectors(-(corner - p0).GetNormalized(), toCursor));
    return true;
}

bool MEPComponent_ProviderCursorHandles_Elbow::OnCursorAction_Complete(ICursorHandlesContext* context) {
    if (!fRotated)
        return true;
    ElbowPath path;
    if (!ReadElbowPath(VWMEPElbowObj(fRotated), path)) {
        EndRotation();
        return true;
    }
    // The path is stored in the elbow's own coordinates, so the cursor is brought into them before
    // the new end is worked out.
    const VWPoint3D cursor = path.matrix.GetInverse().PointTransform(Cursor3D(context));
    const double length = (path.p1 - path.p0).Magnitude();
    const VWPoint3D towards = (cursor - path.p1).GetNormalized();
    const VWPoint3D end = path.p1 + towards * length;
    // With the start at (0,0,0) and the corner at (100,0,0), a cursor at (20,0,0) gives the
    // direction (-1,0,0) and an end on the start, which would fold the second leg onto the first.
    // The second test looks at an already normalised vector, so it catches only a direction that
    // came out as nothing, not a cursor merely close to the corner.
    if (end.DistanceTo(path.p0) < kRotationTolerance || towards.Magnitude() < kRotationTolerance) {
        EndRotation();
        return true;
    }
    CUndoSupport undo;
    undo.AddBothSwapObject(fRotated);
    // EndRotation needs fRotated to show the handles again, and it is cleared right after, so the
    // path is written through this copy.
    const MCObjectHandle elbow = fRotated;
    EndRotation();
    fRotated = nullptr;
    VWFC::VWObjects::WriteComponentPath(elbow, VWPolygon3D({path.p0, path.p1, end}), &undo);
    undo.AddAfterSwapObject(elbow);
    Utility::RefreshView();
    return true;
}

void MEPComponent_ProviderCursorHandles_Elbow::OnCursorAction_Cancel(ICursorHandlesContext*) {
    if (fRotated)
        EndRotation();
}

void MEPComponent_ProviderCursorHandles_Elbow::EndRotation() {
    fDataBar.Release();
    if (!fRotated)
        return;
    gSDK->SetCustomControlPointVisible(fRotated, 1, true);
    gSDK->SetCustomControlPointVisible(fRotated, 2, true);
}

bool MEPComponent_ProviderCursorHandles_Elbow::ConvertIntoJunction(MCObjectHandle object, int32_t index) {
    // A refused release leaves fRotated set. Dropping it here keeps the moves and the release
    // after this press from turning that elbow.
    fRotated = nullptr;
    VWMEPElbowObj elbow(object);
    ElbowPath path;
    VWPoint3D handle;
    if (!ReadElbowPath(elbow, path) || !CursorHandles::ReadControlPoint(object, index, handle))
        return false;
    CUndoSupport undo(21, "Convert into junction");
    undo.AddBothSwapObject(object);
    gSDK->SetSelected(object, false);

    const VWPoint3D firstLeg = path.p1 - path.p0;
    const VWPoint3D along = firstLeg.GetNormalized();
    const VWPoint3D secondLeg = (path.p2 - path.p1).GetNormalized();
    const VWPoint3D pressed = (handle - path.p0).GetNormalized();
    // The corner becomes the middle of the run: a start at (0,0,0) and a corner at (100,0,0) give
    // a run to (200,0,0).
    const MCObjectHandle run =
        VWFC::VWObjects::NewComponentPathObject(VWPolygon3D({path.p0, path.p1 + firstLeg}), &undo);

    // Read while the object is still an elbow; the new legs take their width, height and shape
    // from its start dimension.
    const sMEPComponentSettings settings = elbow.GetComponentSettings();
    elbow.SetComponentType(MEP::kJunction);
    gSDK->SetCustomObjectPath(object, run);

    VWMEPJunctionObj junction(object);
    std::vector<sUserData_JunctionLeg> legs;
    junction.GetLegs(legs);
    // Only the direction of the offset point from the corner is kept, as a unit vector square to
    // the first leg.
    const VWPoint3D left = (OffsetPointLeft(path.p1, along, firstLeg.Magnitude()) - path.p1).GetNormalized();
    // New legs take the junction radius as their length (-1).
    const auto addLeg = [&](const VWPoint3D& direction) {
        sUserData_JunctionLeg leg;
        leg.direction = direction;
        leg.widthText = settings.startDimension.width.nominal;
        leg.heightText = settings.startDimension.height.nominal;
        leg.shape = settings.startDimension.shape;
        legs.push_back(leg);
    };
    // The position of the handle decides, not its index. With the run along x from (0,0,0), a
    // handle at (150,0,0) gives (1,0,0), equal to `along`, and one leg is added; one at
    // (100,-50,0) gives about (0.89,-0.45,0), and a leg goes to each side.
    if (pressed.Equal(along, kDirectionTolerance)) {
        // The single leg replaces the old second leg: it goes left if that leg did, and to the
        // other side otherwise.
        addLeg(left.Equal(secondLeg, kDirectionTolerance) ? left : -left);
    } else {
        addLeg(left);
        addLeg(-left);
    }
    // The legs are saved before the reset, so that the object is rebuilt with them.
    junction.SaveLegs(legs);
    gSDK->SetSelected(object, true);
    gSDK->ResetObject(object);
    undo.AddAfterSwapObject(object);
    fDataBar.Release();
    return false;
}

} // namespace Zeruzid
