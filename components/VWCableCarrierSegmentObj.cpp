// Drawing a cable-carrier segment. Trays, trunking, baskets and conduits draw as every segment; a cable
// ladder draws two side rails along its path and round rungs across it at even steps from its start.

#include "components/MEPAdjacency.h"
#include "components/MEPComponentDrawing.h"
#include "components/VWMEPSegmentObj.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWObjectAttr.h"
#include "host/VWPolygon3DObj.h"
#include "host/VWTransformMatrix.h"
#include "services/MathUtilsExt.h"
#include "services/OffsetPoints.h"
#include "services/UtilityPaths.h"

#include <algorithm>
#include <array>

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;

namespace {

// Rungs lie this far apart at least, or half the ladder's outer width when that is more.
constexpr double kMinimumRungStep = 200;
// Degrees within which a run counts as vertical when the rungs' side direction is chosen.
constexpr double kRunVerticalTolerance = 1;

} // namespace

int32_t VWCableCarrierSegmentObj::ReDrawObject() {
    if (fCableCarrierSettings.type != MEP::Electrical::kCableLadder)
        return VWMEPSegmentObj::ReDrawObject();
    if (!DrawPlanGraphics(kConnectionTolerance))
        return 0;
    const size_t count = f3DPath.GetVertexCount();
    if (count == 0)
        return kObjectEventNoError;
    const MCObjectHandle line = AddPathPolygon(fObject, f3DPath, fDrawingClass.GetClassIndex());
    VWObjectAttr(line).SetPenNone();
    for (const VWPoint3D& end : {f3DPath.GetVertexAt(0), f3DPath.GetVertexAt(count - 1)})
        gSDK->AddObjectToContainer(gSDK->CreateLocus3D(end.AsWorldPt3()), fObject);
    if (fDisciplineSettings && fDisciplineSettings->Performance_ExtrudeContent) {
        DrawLadderRails();
        DrawLadderRungs();
        gSDK->DeleteObject(line);
    }
    const bool straight =
        count == 2 && !f3DPath.GetVertexAt(0).Equal(f3DPath.GetVertexAt(1), kConnectionTolerance);
    return straight ? 0 : kObjectEventNoError;
}

// Each rail is the wall beside the ladder's inner width, from the inner floor to the outer top, extruded
// along the path. Without an inner width and height there is nothing between the rails: the path polygon
// made for them stays as the ladder's model line.
void VWCableCarrierSegmentObj::DrawLadderRails() {
    const MCObjectHandle path = AddPathPolygon(fObject, f3DPath, fDrawingClass.GetClassIndex());
    const sMEPDimension dimension = fSettings.startDimension;
    const double wO = dimension.width.outer, wI = dimension.width.inner;
    const double hO = dimension.height.outer, hI = dimension.height.inner;
    if (!(wI > 0 && hI > 0))
        return;
    const std::array<MCObjectHandle, 2> rails = {
        gSDK->CreateRectangle({wI / 2, hO / 2}, {wO / 2, -hI / 2}),
        gSDK->CreateRectangle({-wO / 2, hO / 2}, {-wI / 2, -hI / 2})};
    for (const MCObjectHandle rail : rails) {
        if (!rail)
            continue;
        TurnAboutOrigin(rail, fSettings.profileRotation);
        if (rails[0]) {
            gSDK->SetObjectClass(rail, fDrawingClass.GetClassIndex());
            Utility::ExtrudeAlongPath(fObject, path, rail);
        }
        gSDK->DeleteObject(rail);
    }
    gSDK->DeleteObject(path);
}

// One rung is drawn at the start of the run as a template, copied to every step along the run and then
// removed, so that the first rung stands one step from the start and the last at most at the end.
void VWCableCarrierSegmentObj::DrawLadderRungs() {
    const sMEPDimension& dimension = fSettings.startDimension;
    const double wI = dimension.width.inner, hI = dimension.height.inner;
    if (!(wI > 0 && hI > 0))
        return;
    const VWPoint3D first = f3DPath.GetVertexAt(0);
    const VWPoint3D run = f3DPath.GetVertexAt(f3DPath.GetVertexCount() - 1) - first;
    const VWPoint3D dir = run.GetNormalized();
    // Only a run straight up or down has no plan direction to lay the rungs across; a sloped run keeps its
    // own.
    bool up = false, down = false;
    VWFC::Math::MathUtilsExt::DirectionIsVertical(run, up, down, kRunVerticalTolerance);
    const VWPoint3D side = up || down ? VWPoint3D(1, 0, 0) : run;

    // As every profile of the components, the circle is extruded as a polygon.
    const MCObjectHandle circle =
        gSDK->ConvertToPolygon(gSDK->CreateOval({-hI / 4, hI / 4}, {hI / 4, -hI / 4}));
    gSDK->MoveObject(circle, first.AsWorldPt3());
    VWFC::Math::VWPolygon3D across;
    across.AddVertex(OffsetPointLeft(first, side, wI / 2));
    across.AddVertex(OffsetPointRight(first, side, wI / 2));
    const MCObjectHandle rungPath = VWPolygon3DObj(across).GetThisObject();
    if (fSettings.profileRotation != 0) {
        VWFC::Math::VWTransformMatrix turn;
        turn.SetRotation(fSettings.profileRotation, dir);
        gSDK->SetEntityMatrix(rungPath, turn);
        gSDK->ResetObject(rungPath);
    }
    const MCObjectHandle rung = gSDK->CreateGroup();
    gSDK->AddObjectToContainer(rung, fObject);
    gSDK->SetObjectClass(circle, fDrawingClass.GetClassIndex());
    Utility::ExtrudeAlongPath(rung, rungPath, circle);
    gSDK->DeleteObject(rungPath);
    gSDK->DeleteObject(circle);

    const double step = std::max(kMinimumRungStep, dimension.width.outer / 2);
    const double length = run.Magnitude();
    for (int k = 1; k * step <= length; ++k) {
        const MCObjectHandle copy = gSDK->DuplicateObject(rung);
        gSDK->AddObjectToContainer(copy, fObject);
        gSDK->MoveObject(copy, (dir * (k * step)).AsWorldPt3());
    }
    gSDK->DeleteObject(rung);
}

} // namespace VWFC::VWObjects
