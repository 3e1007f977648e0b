// Drawing a straight segment: plan graphics, snap loci and the model body with insulation and lining.

#include "components/VWMEPSegmentObj.h"

#include "components/MEPComponentDrawing.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"
#include "host/VWObjectAttr.h"
#include "host/VWPolygon2DObj.h"
#include "services/MathUtilsExt.h"
#include "services/UtilitySnapLoci.h"

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;

namespace {

// Degrees within which the last path segment counts as vertical for the rise and drop symbols.
constexpr double kVerticalTolerance = 0.1;

} // namespace

bool VWMEPSegmentObj::DrawPlanGraphics(double tolerance) {
    if (!fSettings.DrawsPlan())
        return true;
    if (!VWFC::Math::MathUtils::Equalish(f2DPath.GetPerim(), 0, tolerance)) {
        const MCObjectHandle plan = VWPolygon2DObj(f2DPath).GetThisObject();
        gSDK->AddObjectToContainer(plan, fObject);
        gSDK->SetObjectClass(plan, fDrawingClass.GetClassIndex());
        VWObjectAttr(plan).SetFillNone();
        if (fSettings.showDirection)
            UseClassArrow(plan);
    }
    const size_t count = f3DPath.GetVertexCount();
    const VWPoint3D last =
        count >= 2 ? f3DPath.GetVertexAt(count - 1) - f3DPath.GetVertexAt(count - 2) : VWPoint3D();
    if (fDisciplineSettings && last.MagnitudeSquared() > 0) {
        bool up = false, down = false;
        VWFC::Math::MathUtilsExt::DirectionIsVertical(last, up, down, kVerticalTolerance);
        if (up || down)
            PlaceMEPSymbol(fObject, up ? fDisciplineSettings->Symbol_Rise : fDisciplineSettings->Symbol_Down,
                           {}, f2DPath.GetVertexAt(0), fSettings.startDimension);
    }
    return fSettings.DrawsModel();
}

void VWMEPSegmentObj::SetLength(double length) {
    SetRunLength(length, MEP::kSegment);
}

bool VWMEPSegmentObj::IsPipeSegmentObj(MCObjectHandle object) {
    return IsOfKind(object, MEP::kSegment);
}

int32_t VWMEPSegmentObj::ReDrawObject() {
    if (!DrawPlanGraphics(0.1) || f3DPath.GetVertexCount() == 0)
        return 0;
    for (const VWPoint3D& end : {f3DPath.GetVertexAt(0), f3DPath.GetVertexAt(f3DPath.GetVertexCount() - 1)})
        gSDK->AddObjectToContainer(Utility::CreateMasterSnapLocus(end.AsWorldPt3(), true), fObject);
    const MCObjectHandle path = AddPathPolygon(fObject, f3DPath, fDrawingClass.GetClassIndex());
    if (fDisciplineSettings && fDisciplineSettings->Performance_ExtrudeContent)
        DrawBody(path, fSettings.insulation, fSettings.lining);
    return 0;
}

} // namespace VWFC::VWObjects
