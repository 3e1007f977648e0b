// Numbered requests of the callback block (GS_Kludge), as the stand-in host answers them. Each answers 0
// when it did what was asked, 15 for a block it cannot take and 4 for a number it does not know.
//
// 3463, associations (in: SVariantRequest). Operation 19 adds and 20 removes the association whose kind
// (argument 2, an int16: 17 reset, 5 delete) joins the first object (argument 1) to the second (argument
// 3). The document keeps it on the first object: a reset of the first object resets the second, a deletion
// of the first deletes the second. Both objects list it (ISDKAssociations): the first with its kind and
// the second object, the second, for a reset association, with kind 6 and the first object. Adding an
// association that exists, removing one that does not, a missing object and another kind answer 15.
//
// 18, dashed 3D segments (in: SDashedSegment3D): recorded in Application::Requests, nothing is drawn.
//
// 5573, notifications (in: SNotification): recorded in Application::Requests and sent to the
// object-update supports that subscribed the code.

#include "standin/application/Application.h"

namespace Standin {

namespace {

template <class T> const T* Slot(const SVariantRequest& request, size_t index) {
    return std::get_if<T>(&request.arguments[index]);
}

int32_t Associate(Document& document, const SVariantRequest& request) {
    const auto* first = Slot<MCObjectHandle>(request, 0);
    const auto* kind = Slot<int16_t>(request, 1);
    const auto* second = Slot<MCObjectHandle>(request, 2);
    if (!first || !kind || !second)
        return kVCOMError_InvalidArg;
    bool done = false;
    if (request.operation == kAssociationOperation_Add)
        done = document.AddAssociation(*first, *kind, *second);
    else if (request.operation == kAssociationOperation_Remove)
        done = document.RemoveAssociation(*first, *kind, *second);
    return done ? kVCOMError_NoError : kVCOMError_InvalidArg;
}

} // namespace

int32_t Application::NumberedRequest(int16_t selector, void* in, void*) {
    switch (selector) {
    case kHostRequest_Association:
        return in ? Associate(fDocument, *static_cast<const SVariantRequest*>(in)) : kVCOMError_InvalidArg;
    case kHostRequest_DashedSegment3D:
        if (!in)
            return kVCOMError_InvalidArg;
        fRequests.dashedSegments.push_back(*static_cast<const SDashedSegment3D*>(in));
        return kVCOMError_NoError;
    case kHostRequest_Notify: {
        if (!in)
            return kVCOMError_InvalidArg;
        const SNotification notification = *static_cast<const SNotification*>(in);
        fRequests.notifications.push_back(notification);
        fUpdateSupports.SendNotification(notification.code, notification.data);
        return kVCOMError_NoError;
    }
    default:
        return kVCOMError_NotInitialized;
    }
}

} // namespace Standin
