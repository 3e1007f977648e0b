/*
 * Works on what a plug-in object contains: its path, its profile group and its nested objects.
 * Most functions first check that the handle is a plug-in object and otherwise do nothing or
 * return an empty answer. Code that changes a container works from the list made by Members, not
 * from a live walk. Clearing and profile listing share IsKept, so members it recognises are
 * neither deleted nor reported.
 */
#include "services/UtilityContents.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWLayerObj.h"
#include "host/VWParametricObj.h"
#include "host/VWTransformMatrix.h"

#include <algorithm>

using VWFC::Math::VWTransformMatrix;
using VWFC::VWObjects::VWParametricObj;

namespace Utility {

namespace {

constexpr int16_t kEnterGroupVariable = 9743;
constexpr ObjectKind kKeptKinds[] = {0, 90};

bool IsKept(MCObjectHandle member) {
    return std::ranges::find(kKeptKinds, gSDK->GetObjectType(member)) != std::end(kKeptKinds);
}

// Copies the handles before the caller acts. Deleting or moving a member during a NextObject walk
// could break the chain that the walk follows.
std::vector<MCObjectHandle> Members(MCObjectHandle container) {
    std::vector<MCObjectHandle> members;
    for (MCObjectHandle member = container ? gSDK->FirstMemberObj(container) : nullptr; member;
         member = gSDK->NextObject(member))
        members.push_back(member);
    return members;
}

MCObjectHandle ProfileGroup(MCObjectHandle object) {
    return VWParametricObj::IsParametricObject(object) ? gSDK->GetCustomObjectProfileGroup(object) : nullptr;
}

} // namespace

void ClearParametricObjectContents(MCObjectHandle object, bool clearPath, bool clearProfile) {
    if (!VWParametricObj::IsParametricObject(object))
        return;
    const MCObjectHandle path = gSDK->GetCustomObjectPath(object);
    // The path is protected through its parent, because the members compared below are the
    // object's direct ones and the path may lie inside one of them. Without a path the owner is
    // null and protects nothing.
    const MCObjectHandle pathOwner = path ? gSDK->ParentObject(path) : nullptr;
    const MCObjectHandle profile = gSDK->GetCustomObjectProfileGroup(object);
    std::vector<MCObjectHandle> doomed;
    // With clearPath false and clearProfile true, the path's owner stays while the profile group
    // and the other members go, apart from the kept kinds.
    for (MCObjectHandle member : Members(object))
        if (!IsKept(member) && (clearPath || member != pathOwner) && (clearProfile || member != profile))
            doomed.push_back(member);
    for (MCObjectHandle member : doomed)
        gSDK->DeleteObject(member);
}

void CreateProfileGroup(MCObjectHandle object) {
    if (!VWParametricObj::IsParametricObject(object) || gSDK->GetCustomObjectProfileGroup(object))
        return;
    const MCObjectHandle group = gSDK->CreateGroup();
    // The square is in the group while the object takes it as its profile and is deleted
    // afterwards, so it does not remain as profile content.
    const MCObjectHandle square = gSDK->CreateRectangle({10, -10}, {-10, 10});
    gSDK->AddObjectToContainer(square, group);
    gSDK->SetCustomObjectProfileGroup(object, group);
    gSDK->DeleteObject(square);
}

bool GetProfileGroupObjects(MCObjectHandle object, std::vector<MCObjectHandle>& members) {
    // Tracks this call alone: entries already in the caller's list stay and do not make the answer
    // true.
    bool appended = false;
    for (MCObjectHandle member : Members(ProfileGroup(object)))
        if (!IsKept(member)) {
            members.push_back(member);
            appended = true;
        }
    return appended;
}

MCObjectHandle AddClipObject(MCObjectHandle object, MCObjectHandle clipObject) {
    const MCObjectHandle profile = ProfileGroup(object);
    if (!profile || !clipObject)
        return nullptr;
    // Remembered so that the member added by the menu command can be told from the older ones.
    const std::vector<MCObjectHandle> before = Members(profile);
    CUndoSupport().AddBothSwapObject(object);
    // The menu command takes its operands from the selection, so anything selected earlier must be
    // dropped before these two are selected.
    gSDK->DeselectAll();
    gSDK->SetSelected(object, true);
    gSDK->SetSelected(clipObject, true);
    gSDK->DoMenuName("Clip Surface");
    gSDK->SetSelected(object, false);
    gSDK->ResetObject(object);
    // The profile group is asked for again, so the comparison uses the group the object has after
    // the command and the reset. Null is returned when no new member turned up.
    for (MCObjectHandle member : Members(gSDK->GetCustomObjectProfileGroup(object)))
        if (std::ranges::find(before, member) == before.end())
            return member;
    return nullptr;
}

void DecomposeObject(MCObjectHandle object) {
    if (!VWParametricObj::IsParametricObject(object))
        return;
    const MCObjectHandle layer = gSDK->ParentObject(object);
    if (!VWFC::VWObjects::VWLayerObj::IsLayerObject(layer))
        return;
    const double elevation = VWFC::VWObjects::VWLayerObj(layer).GetLayerElevation();
    TransformMatrix objectMatrix;
    gSDK->GetEntityMatrix(object, objectMatrix);
    bool moved = false;
    for (MCObjectHandle member : Members(object)) {
        if (!VWParametricObj::IsParametricObject(member))
            continue;
        TransformMatrix memberMatrix;
        gSDK->GetEntityMatrix(member, memberMatrix);
        // The member's matrix is relative to the object, so it is combined with the object's
        // before the member changes container. The layer's elevation is then added to the height:
        // a combined offset of 200 on a layer at 3000 becomes 3200.
        VWTransformMatrix placed = VWTransformMatrix(memberMatrix) * VWTransformMatrix(objectMatrix);
        placed.SetOffset(placed.GetOffset() + VWFC::Math::VWPoint3D(0, 0, elevation));
        gSDK->AddObjectToContainer(member, layer);
        gSDK->SetEntityMatrix(member, placed);
        gSDK->ResetObject(member);
        moved = true;
    }
    // An object without nested plug-in objects is left as it was. Otherwise it is deleted, and
    // members that are not plug-in objects are not carried over to the layer.
    if (moved)
        gSDK->DeleteObject(object);
}

MCObjectHandle GetEnclosingParametric(MCObjectHandle object) {
    // The climb begins at the parent, so a plug-in object is not returned as its own encloser; the
    // nearest one wins.
    for (MCObjectHandle parent = gSDK->ParentObject(object); parent; parent = gSDK->ParentObject(parent))
        if (VWParametricObj::IsParametricObject(parent))
            return parent;
    return nullptr;
}

void EnterObjectGroup(MCObjectHandle object) {
    if (object)
        gSDK->SetObjectVariable(object, kEnterGroupVariable, TVariableBlock(int16_t{0}));
}

bool OpenPreferenceDialog(MCObjectHandle object) {
    // The answer is a test of the kind alone: true for a plug-in object, false for null or another
    // kind.
    return object && gSDK->GetObjectType(object) == ObjectKinds::Parametric;
}

} // namespace Utility
