/*
 * Wraps numbered host requests in typed functions. The add and remove functions for associations
 * all go through Associate and differ only in operation and kind. Reading goes the other way in
 * steps: AssociatedObjects filters by kind, ResetAssociatedObjects narrows that to one plug-in
 * type, and DeleteResetAssociatedObjects deletes what is left.
 */
#include "services/UtilityRequests.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"

namespace Utility {

namespace {

// The position of the arguments is fixed: first object, kind, second object. Swapping the two
// objects would reverse which one acts on the other.
void Associate(int16_t operation, MCObjectHandle first, int16_t kind, MCObjectHandle second) {
    SVariantRequest request;
    request.operation = operation;
    request.arguments[0] = first;
    request.arguments[1] = kind;
    request.arguments[2] = second;
    GS_Kludge(gCBP, kHostRequest_Association, &request, nullptr);
}

} // namespace

void AddResetAssocation(MCObjectHandle first, MCObjectHandle second) {
    Associate(kAssociationOperation_Add, first, kAssociationKind_Reset, second);
}

void RemoveResetAssocation(MCObjectHandle first, MCObjectHandle second) {
    Associate(kAssociationOperation_Remove, first, kAssociationKind_Reset, second);
}

std::vector<MCObjectHandle> AssociatedObjects(MCObjectHandle object, int16_t kind) {
    std::vector<MCObjectHandle> others;
    // A null object gets a count of 0, so the host is not asked about it and the answer is empty.
    const int32_t count = object ? gSDK->GetNumAssociations(object) : 0;
    for (int32_t index = 0; index < count; ++index) {
        int16_t listed = 0;
        MCObjectHandle other = nullptr;
        // An entry counts only if the host can read it, it names an object and its kind matches;
        // entries of other kinds are skipped without ending the walk.
        if (gSDK->GetAssociation(object, index, listed, other) && other && listed == kind)
            others.push_back(other);
    }
    return others;
}

std::vector<MCObjectHandle> ResetAssociatedObjects(MCObjectHandle object, const TXString& universalName) {
    std::vector<MCObjectHandle> objects = AssociatedObjects(object, kAssociationKind_Reset);
    std::erase_if(objects, [&](MCObjectHandle other) {
        return !VWFC::VWObjects::VWParametricObj::IsParametricObject(other, universalName);
    });
    return objects;
}

// The objects are collected before the first one goes: the host stops listing an association once its
// object is deleted, so walking the indexes while deleting would pass over every second one.
void DeleteResetAssociatedObjects(MCObjectHandle object, const TXString& universalName) {
    CUndoSupport undo;
    for (const MCObjectHandle other : ResetAssociatedObjects(object, universalName)) {
        // The object has to be recorded while it still exists, so that undo can bring it back.
        undo.AddBeforeSwapObject(other);
        gSDK->DeleteObject(other);
    }
}

void AddDeleteAssociation(MCObjectHandle first, MCObjectHandle second) {
    Associate(kAssociationOperation_Add, first, kAssociationKind_Delete, second);
}

void RemoveDeleteAssociation(MCObjectHandle first, MCObjectHandle second) {
    Associate(kAssociationOperation_Remove, first, kAssociationKind_Delete, second);
}

void DrawDashed3DLine(const SDashedSegment3D& segment) {
    // The host gets a copy, so nothing it may write into the block reaches the caller's segment.
    SDashedSegment3D block = segment;
    GS_Kludge(gCBP, kHostRequest_DashedSegment3D, &block, nullptr);
}

void Notify(OSType code, int64_t data) {
    SNotification notification{code, data};
    GS_Kludge(gCBP, kHostRequest_Notify, &notification, nullptr);
}

} // namespace Utility
