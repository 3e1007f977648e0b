/*
 * Shifts named objects in plan and takes the plan rotation out of plug-in objects. Both functions
 * first rule out the cases with nothing to do, so that no undo record is made for them. They then
 * keep one order: record the object, change it, record it again, reset it.
 */
#include "services/UtilityPosition.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/MathUtils.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "host/VWTransformMatrix.h"

#include <cmath>

namespace Utility {

namespace {

// Rotations closer than this to 0 or 360 degrees are taken as none.
constexpr double kRotationTolerance = 1e-6;

// The rotation in plan of the matrix, counter-clockwise from the x axis: 0 up to 360 degrees.
double PlanRotation(const VWFC::Math::VWTransformMatrix& matrix) {
    // The angle is that of the matrix's u vector. atan2 answers -180 to 180 degrees, so negative
    // angles are shifted up: u = (0, -1) gives -90, which becomes 270.
    const VWFC::Math::VWPoint3D u = matrix.GetUVector();
    const double degrees = VWFC::Math::MathUtils::Rad2Deg(std::atan2(u.y, u.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

} // namespace

bool MoveObject2D(const TXString& objectName, const SObjectPositionChange& change, bool reset) {
    const MCObjectHandle object = gSDK->GetNamedObject(objectName);
    if (!object)
        return false;
    using VWFC::Math::MathUtils::Equalish;
    const WorldPt3& offset = change.offset;
    if (Equalish(offset.x, 0, kNearlyEqualEpsilonForWorldCoords) &&
        Equalish(offset.y, 0, kNearlyEqualEpsilonForWorldCoords))
        return false;
    CUndoSupport undo;
    undo.AddBeforeSwapObject(object);
    // Only the plan part of the offset is applied; a change in z is dropped, and a change in z
    // alone has already been answered with false.
    gSDK->MoveObject(object, {offset.x, offset.y, 0});
    undo.AddAfterSwapObject(object);
    if (reset)
        gSDK->ResetObject(object);
    return true;
}

bool ResetRotation(MCObjectHandle object, bool showAlert) {
    TransformMatrix matrix;
    if (!VWFC::VWObjects::VWParametricObj::IsParametricObject(object) ||
        !gSDK->GetEntityMatrix(object, matrix))
        return false;
    VWFC::Math::VWTransformMatrix straightened(matrix);
    const double rotation = PlanRotation(straightened);
    // Both ends of the range are tested because a tiny negative angle comes out of PlanRotation
    // just below 360: -1e-9 becomes 359.999999999 and still counts as unrotated.
    if (rotation < kRotationTolerance || rotation > 360 - kRotationTolerance)
        return false;
    // Turning about the matrix's own offset keeps the insertion point where it is; turning about
    // the drawing's origin would move the object as well.
    straightened.RotateRoundPoint(0, 0, -rotation, straightened.GetOffset());
    CUndoSupport undo;
    undo.AddBeforeSwapObject(object);
    gSDK->SetEntityMatrix(object, straightened);
    undo.AddAfterSwapObject(object);
    gSDK->ResetObject(object);
    if (showAlert)
        gSDK->AlertInformDontShowAgain(TXResStr("Global", "AlertNoRotation_Text"),
                                       TXResStr("Global", "AlertNoRotation_Advice"), false, "Alert",
                                       "NoRotation", "");
    return true;
}

} // namespace Utility
