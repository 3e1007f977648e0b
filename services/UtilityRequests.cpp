#include "services/UtilityRequests.h"

#include "host/VCOMFunctions.h"

namespace Utility {

namespace {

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

void AddDeleteAssociation(MCObjectHandle first, MCObjectHandle second) {
    Associate(kAssociationOperation_Add, first, kAssociationKind_Delete, second);
}

void RemoveDeleteAssociation(MCObjectHandle first, MCObjectHandle second) {
    Associate(kAssociationOperation_Remove, first, kAssociationKind_Delete, second);
}

void DrawDashed3DLine(const SDashedSegment3D& segment) {
    SDashedSegment3D block = segment;
    GS_Kludge(gCBP, kHostRequest_DashedSegment3D, &block, nullptr);
}

void Notify(OSType code, int64_t data) {
    SNotification notification{code, data};
    GS_Kludge(gCBP, kHostRequest_Notify, &notification, nullptr);
}

} // namespace Utility
