/*
 * Turns an object's fill or outline off by giving it pattern 0 through the host, and reads the
 * same pattern back to tell whether it is off.
 */
#include "host/VWObjectAttr.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::VWObjects {

namespace {
constexpr int16_t kPatternNone = 0;
}

void VWObjectAttr::SetFillNone() {
    gSDK->SetFillPattern(fObject, kPatternNone);
}

void VWObjectAttr::SetPenNone() {
    gSDK->SetPenPattern(fObject, kPatternNone);
}

bool VWObjectAttr::IsFillNone() const {
    return gSDK->GetFillPattern(fObject) == kPatternNone;
}

bool VWObjectAttr::IsPenNone() const {
    return gSDK->GetPenPattern(fObject) == kPatternNone;
}

} // namespace VWFC::VWObjects
