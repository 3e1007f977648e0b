// Drawing a straight segment: plan graphics, snap loci and the model body with insulation and lining.

#include "components/VWMEPSegmentObj.h"

#include "components/MEPComponentDrawing.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

using VWFC::Math::VWPoint3D;

// The result tells ReDrawObject whether to go on to the model: true at once when no plan is
// wanted, otherwise whether the model is wanted as well.
bool VWMEPSegmentObj::DrawPlanGraphics(double tolerance) {
    if (!fSettings.DrawsPlan())
        return true;
    // A vertical run has a plan path of almost no length, so it gets no line or arrow here; its
    // symbol below does not depend on this test.
    if (!VWFC::Math::MathUtils::Equalish(f2DPath.GetPerim(), 0, tolerance)) {
        const MCObjectHandle plan = AddPlanPolygon(fObject, f2DPath, fDrawingClass.GetClassIndex());
        if (fSettings.showDirection)
            UseClassArrow(plan);
    }
    if (fDisciplineSettings && f2DPath.GetVertexCount() > 0)
        PlaceRiseDropSymbol(fObject, *fDisciplineSettings, f3DPath, f2DPath.GetVertexAt(0),
                            fSettings.startDimension);
    return fSettings.DrawsModel();
}

void VWMEPSegmentObj::SetLength(double length) {
    SetRunLength(length, MEP::kSegment);
}

bool VWMEPSegmentObj::IsPipeSegmentObj(MCObjectHandle object) {
    return IsOfKind(object, MEP::kSegment);
}

int32_t VWMEPSegmentObj::ReDrawObject() {
    // The plan call stands first so that it runs even when the 3D path is empty.
    if (!DrawPlanGraphics(0.1) || f3DPath.GetVertexCount() == 0)
        return 0;
    AddEndSnapLoci(fObject, f3DPath);
    // The polygon serves two ends: it is the path handed to DrawBody, and it stays as the drawn
    // model when bodies are switched off.
    const MCObjectHandle path = AddPathPolygon(fObject, f3DPath, fDrawingClass.GetClassIndex());
    if (fDisciplineSettings && fDisciplineSettings->Performance_ExtrudeContent)
        DrawBody(path, fSettings.insulation, fSettings.lining);
    return 0;
}

} // namespace VWFC::VWObjects
