/*
 * Wraps a plug-in object so that plain geometry can be moved into its profile group. The
 * constructor reads the name and sees to it that a group exists; AddObjects then sorts the objects
 * it is given by kind, moves the accepted ones and tells whether any went in. A profile group that
 * is already there is kept and added to.
 */
#include "symbols/VWGeometryGroupObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "services/Alerts.h"

#include <algorithm>

namespace VWFC::VWObjects {

bool VWGeometryGroupObj::CanJoinGroup(ObjectKind kind) {
    constexpr ObjectKind kJoining[] = {ObjectKinds::Rectangle,        kPlainShapeKind,
                                       ObjectKinds::Polygon,          ObjectKinds::Oval,
                                       ObjectKinds::RoundedRectangle, ObjectKinds::Polyline,
                                       ObjectKinds::Polygon3D,        ObjectKinds::NurbsCurve};
    return std::ranges::find(kJoining, kind) != std::end(kJoining);
}

bool VWGeometryGroupObj::IsPassedOver(ObjectKind kind) {
    return kind == 0 || kind == kPassedOverKind;
}

VWGeometryGroupObj::VWGeometryGroupObj(MCObjectHandle object) : VWParametricObj(object) {
    if (!IsParametricObject(object))
        return;
    fName = GetParamString("Name");
    if (gSDK->GetCustomObjectProfileGroup(object))
        return;
    // The new group holds a temporary rectangle when it becomes the profile group, and is emptied again.
    MCObjectHandle group = gSDK->CreateGroup();
    gSDK->AddObjectToContainer(gSDK->CreateRectangle({10, -10}, {-10, 10}), group);
    gSDK->SetCustomObjectProfileGroup(object, group);
    // The group was made just above, so its first member is the temporary rectangle.
    gSDK->DeleteObject(gSDK->FirstMemberObj(group));
}

bool VWGeometryGroupObj::IsGeometryGroupObj(MCObjectHandle object) {
    return IsParametricObject(object) && VWObject(object).FindRecordObject(kFormatName) != nullptr;
}

bool VWGeometryGroupObj::AddObjects(const std::vector<MCObjectHandle>& objects) {
    if (objects.empty())
        return false;
    MCObjectHandle profileGroup = gSDK->GetCustomObjectProfileGroup(fObject);
    MCObjectHandle target = profileGroup ? profileGroup : gSDK->CreateGroup();
    bool moved = false;
    bool rejected = false;
    for (MCObjectHandle object : objects) {
        const ObjectKind kind = gSDK->GetObjectType(object);
        // This test comes before CanJoinGroup, which would refuse these kinds too and so count
        // them as rejected and raise the alert.
        if (IsPassedOver(kind))
            continue;
        if (!CanJoinGroup(kind)) {
            gSDK->SetSelected(object, false);
            rejected = true;
            continue;
        }
        gSDK->AddObjectToContainer(object, target);
        gSDK->SetObjectVariable(object, kObjectVariable_1160, TVariableBlock(false));
        moved = true;
    }
    if (rejected)
        VWFC::Definitions::Alerts::InvalidObjectsSelected();
    // A group made here is attached once the loop is over, even when every object was turned away,
    // so it is not left without an owner.
    if (!profileGroup)
        gSDK->SetCustomObjectProfileGroup(fObject, target);
    return moved;
}

} // namespace VWFC::VWObjects
