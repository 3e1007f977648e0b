/*
 * Hands the field access a record format or null, while GetObject still returns the handle as it
 * was given, whatever its type.
 */
#include "host/CFormatParamProvider.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::Tools {

namespace {

MCObjectHandle FormatOrNone(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::RecordFormat ? object : nullptr;
}

} // namespace

CFormatParamProvider::CFormatParamProvider(MCObjectHandle format)
    : VWParamAccess(FormatOrNone(format)), fObject(format) {}

} // namespace VWFC::Tools
