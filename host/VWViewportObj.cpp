/*
 * Answers viewport questions through the host's SDK, with null handles rejected before any call.
 */
#include "host/VWViewportObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

bool VWViewportObj::IsViewportObject(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Viewport;
}

bool VWViewportObj::IsViewportGroupContainedObject(MCObjectHandle object, int16_t groupType) {
    return object && gSDK->IsInViewportGroup(object, groupType);
}

MCObjectHandle VWViewportObj::GetGroup(int16_t groupType) const {
    // The kind is checked first, so the host is asked for a group only on a real viewport.
    return IsViewportObject(GetThisObject()) ? gSDK->GetViewportGroup(GetThisObject(), groupType) : nullptr;
}

} // namespace VWFC::VWObjects
