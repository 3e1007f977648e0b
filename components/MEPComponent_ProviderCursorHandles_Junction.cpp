/*
 * Shows and toggles junction legs through control-point handles. GetHandleImageSpec stores the
 * context's object in fImageObject and GetHandleCueText reads it from there, so the image has to
 * be asked for before the cue. The image, the cue and the press compare the transformed control
 * point with the junction's legs by the same test, so the cursor announces what
 * OnCursorAction_MouseDown will do. Complete and Cancel clear the stored object.
 */
#include "components/MEPComponent_ProviderCursorHandles_Junction.h"

#include "components/CursorHandleFeedback.h"
#include "components/VWMEPJunctionObj.h"
#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"

#include <algorithm>

using VazavaZerev::Extension::ICursorHandlesContext;
using VazavaZerev::Extension::ViewPt;
using VWFC::Math::VWPoint3D;
using VWFC::VWObjects::VWMEPJunctionObj;

namespace Zeruzid {

namespace {

// Two leg directions are the same when they agree this closely.
constexpr double kJunctionDirectionTolerance = 1e-7;

// The direction of the control point from the junction's centre; false when there is no such point.
bool HandleDirection(VWMEPJunctionObj& junction, MCObjectHandle object, int32_t index, VWPoint3D& direction) {
    VWPoint3D point;
    if (!CursorHandles::ReadControlPoint(object, index, point))
        return false;
    // The direction is written only on success, so callers may read it only after a true result.
    direction = junction.TransformPoint(point);
    return true;
}

auto SameDirection(const VWPoint3D& direction) {
    // The direction is captured by value, so the returned predicate does not depend on the
    // caller's variable.
    return [direction](const sUserData_JunctionLeg& leg) {
        return VWPoint3D(leg.direction).Equal(direction, kJunctionDirectionTolerance);
    };
}

} // namespace

bool MEPComponent_ProviderCursorHandles_Junction::IsOnExistingLeg(MCObjectHandle object, int32_t index) {
    VWMEPJunctionObj junction(object);
    std::vector<sUserData_JunctionLeg> legs;
    junction.GetLegs(legs);
    VWPoint3D direction;
    // HandleDirection has to run first: it fills the direction that SameDirection then copies, and
    // a missing control point ends the test before any leg is compared.
    return HandleDirection(junction, object, index, direction) &&
           std::ranges::any_of(legs, SameDirection(direction));
}

TXString MEPComponent_ProviderCursorHandles_Junction::GetHandleCueText(ICursorHandlesContext* context) {
    const int32_t index = context->GetHandleIndex();
    if (index < 0)
        return {};
    return TXResStr("MEPSettings", IsOnExistingLeg(fImageObject, index) ? "RemoveLeg" : "AddLeg");
}

TXString MEPComponent_ProviderCursorHandles_Junction::GetHandleImageSpec(ICursorHandlesContext* context,
                                                                         ViewPt& offset) {
    fImageObject = context->GetObject();
    const int32_t index = context->GetHandleIndex();
    if (index < 0) {
        offset = {0, 0};
        return {};
    }
    offset = {4, 4};
    return IsOnExistingLeg(fImageObject, index) ? CursorHandles::kMinusSignImage
                                                : CursorHandles::kPlusSignImage;
}

bool MEPComponent_ProviderCursorHandles_Junction::GetHandleIsVisible(ICursorHandlesContext* context) {
    return context->GetHandleIndex() >= 0;
}

bool MEPComponent_ProviderCursorHandles_Junction::OnCursorAction_MouseDown(ICursorHandlesContext* context) {
    const MCObjectHandle object = context->GetObject();
    const int32_t index = context->GetHandleIndex();
    if (index < 0)
        return false;
    CUndoSupport undo(21, "Modify junction leg");
    undo.AddBothSwapObject(object);
    VWMEPJunctionObj junction(object);
    VWPoint3D direction;
    if (!HandleDirection(junction, object, index, direction))
        return false;
    std::vector<sUserData_JunctionLeg> legs;
    junction.GetLegs(legs);
    // Only the first matching leg is erased. A new leg gets the same transformed direction that
    // this search compares with, so a second press on the handle can find it and take it away
    // again.
    const auto existing = std::ranges::find_if(legs, SameDirection(direction));
    if (existing != legs.end()) {
        legs.erase(existing);
    } else {
        sUserData_JunctionLeg leg;
        leg.direction = direction;
        legs.push_back(leg);
    }
    // The legs are saved before the reset so that the object is rebuilt with them, and the after
    // state is recorded last so that it holds the finished junction.
    junction.SaveLegs(legs);
    gSDK->ResetObject(object);
    undo.AddAfterSwapObject(object);
    return false;
}

bool MEPComponent_ProviderCursorHandles_Junction::OnCursorAction_Complete(ICursorHandlesContext*) {
    fImageObject = nullptr;
    return true;
}

void MEPComponent_ProviderCursorHandles_Junction::OnCursorAction_Cancel(ICursorHandlesContext*) {
    fImageObject = nullptr;
}

} // namespace Zeruzid
