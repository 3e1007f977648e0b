#include "host/VWViewportObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

bool VWViewportObj::IsViewportGroupContainedObject(MCObjectHandle object, int16_t groupType) {
    return object && groupType == kViewportGroupType_Annotations && gSDK->IsInViewportGroup(object);
}

} // namespace VWFC::VWObjects
