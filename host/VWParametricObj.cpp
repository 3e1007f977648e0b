#include "host/VWParametricObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

VWParametricObj::VWParametricObj(MCObjectHandle object)
    : VWObject(object), VWParamAccess(object ? gSDK->GetParametricRecord(object) : nullptr) {}

bool VWParametricObj::IsParametricObject(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Parametric;
}

bool VWParametricObj::IsParametricObject(MCObjectHandle object, const TXString& universalName) {
    return IsParametricObject(object) && gSDK->GetParametricName(object) == universalName;
}

TXString VWParametricObj::GetParametricName() const {
    return fObject ? gSDK->GetParametricName(fObject) : TXString();
}

} // namespace VWFC::VWObjects
