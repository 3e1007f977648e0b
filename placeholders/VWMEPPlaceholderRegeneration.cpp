// Regenerating a placeholder: the degenerate-path guard, the control points, the family names and the
// drawing class, the drawing of the plan and model parts, and the elevations and slope it writes.

#include "placeholders/VWMEPPlaceholderObj.h"

#include "components/MEPComponentDrawing.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/VCOMFunctions.h"
#include "services/UtilityClasses.h"
#include "services/UtilityContents.h"
#include "services/UtilityView.h"

#include <algorithm>
#include <cmath>

namespace VWFC::VWObjects {

namespace {

using VWFC::Math::VWPoint3D;

// Any other value of fDisplay, such as 2, draws both the plan and the model parts.
constexpr int32_t kDisplayModelOnly = 1;
constexpr int32_t kDisplayPlanOnly = 0;
constexpr int32_t kControlPointCount = 4;
// The handles beyond the ends keep this distance on screen, in millimetres at zoom 1.
constexpr double kHandleDistance = 25;
constexpr double kPlanLengthTolerance = 0.1;

bool SamePoint(const VWPoint3D& a, const VWPoint3D& b, double tolerance) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance &&
           std::abs(a.z - b.z) < tolerance;
}

} // namespace

int32_t VWMEPPlaceholderObj::RecalculateObject(bool redraw) {
    const size_t count = f3DPath.GetVertexCount();
    // A path whose first and last vertices coincide is also left alone when it has vertices
    // between them. Returning before anything is cleared keeps the contents drawn earlier.
    if (count < 2 || SamePoint(f3DPath.GetVertexAt(0), f3DPath.GetVertexAt(count - 1), kTolerance))
        return kObjectEventNoError;
    ManageControlPoints();

    fDrawingClass = fObjectClass;
    // fFamily holds a number up to this point and the family's name after the next statement, so
    // the type must be looked up first.
    const Definitions::sFamilyType familyType =
        Definitions::FamilyTypes::Get(fDiscipline, fFamily.atoi(), fFamilyType.atoi());
    fFamily = Definitions::Families::GetName(fDiscipline, fFamily.atoi());
    SetParamString("strFamily", fFamily);
    SetParamString("strFamilyType", familyType.name);
    // The object's own class set above remains the drawing class unless the type is in use and its
    // class is valid.
    if (familyType.IsInUse() && VWClass::IsValidClassIndex(familyType.classIndex))
        fDrawingClass = VWClass(familyType.classIndex);

    int32_t result = 0;
    // Without a redraw the old contents stay, while the control points and the parameters written
    // here are still brought up to date.
    if (redraw) {
        Utility::ClearParametricObjectContents(fObject, false, false);
        result = ReDrawObject();
    }
    WritePathConstraints(fLength);
    SetParamReal("Length", fLength);
    SetParamString("Size", fSizeText);
    return result;
}

int32_t VWMEPPlaceholderObj::ReDrawObject() {
    const InternalIndex classIndex = fDrawingClass.GetClassIndex();
    if (fDisplay != kDisplayModelOnly) {
        // A vertical run has next to no length in plan, so its polygon and arrow are left out; the
        // rise or drop symbol is still placed below.
        if (!VWFC::Math::MathUtils::Equalish(f2DPath.GetPerim(), 0, kPlanLengthTolerance)) {
            const MCObjectHandle plan = AddPlanPolygon(fObject, f2DPath, classIndex);
            if (fShowDirection)
                Utility::UseClassArrow(*this, plan, fReversed, !fReversed, fDimension.width.outer / 100);
        }
        if (fSettings && f2DPath.GetVertexCount() > 0)
            PlaceRiseDropSymbol(fObject, *fSettings, f3DPath, f2DPath.GetVertexAt(0), fDimension);
    }
    if (fDisplay == kDisplayPlanOnly)
        return 0;
    AddEndSnapLoci(fObject, f3DPath);
    AddPathPolygon(fObject, f3DPath, classIndex);
    return 0;
}

void VWMEPPlaceholderObj::ManageControlPoints() {
    const size_t count = f3DPath.GetVertexCount();
    if (count < 2)
        return;
    WorldPt3 existing;
    int32_t clientID = 0;
    // The last point stands for the whole set: they are created in ascending order, so when it
    // exists the others do too.
    bool placeable = gSDK->GetCustomControlPoint(fObject, kControlPointCount - 1, existing, clientID);
    if (!placeable) {
        placeable = true;
        for (int32_t i = 0; i < kControlPointCount && placeable; ++i)
            placeable = gSDK->CreateCustomControlPoint(fObject, i) >= 0;
    }
    const VWPoint3D first = f3DPath.GetVertexAt(0);
    const VWPoint3D last = f3DPath.GetVertexAt(count - 1);
    VWPoint3D direction = last - first;
    // A path without length keeps a zero direction, which avoids a division by zero and puts the
    // outer handles on the ends.
    if (direction.Magnitude() > 0)
        direction = direction / direction.Magnitude();
    const double zoom = Utility::GetZoomFactor();
    // Dividing by the zoom holds the distance steady on screen: 12.5 at zoom 2, 50 at zoom 0.5. A
    // zoom of zero or less falls back to 25.
    const double distance = zoom > 0 ? kHandleDistance / zoom : kHandleDistance;
    if (!placeable)
        return;
    // The order gives each control point its index: start, end, beyond the start, beyond the end.
    const VWPoint3D points[kControlPointCount] = {first, last, first - direction * distance,
                                                  last + direction * distance};
    for (int32_t i = 0; i < kControlPointCount; ++i)
        gSDK->SetCustomControlPoint(fObject, i, points[i].AsWorldPt3());
}

} // namespace VWFC::VWObjects
