/*
 * Settles which record to use once, at construction, and hands it to the base class. The object is
 * kept beside it, so GetObject answers the given handle even when no record was found.
 */
#include "host/CGenericParamProvider.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"

namespace VWFC::Tools {

namespace {

MCObjectHandle RecordOf(MCObjectHandle object, const TXString& formatName) {
    if (!object)
        return nullptr;
    if (gSDK->GetObjectType(object) == ObjectKinds::RecordFormat)
        return formatName.IsEmpty() || formatName == gSDK->GetObjectName(object) ? object : nullptr;
    if (gSDK->GetObjectType(object) == ObjectKinds::Record)
        return formatName.IsEmpty() ? object : nullptr;
    // An attached record is looked up only when the name differs from the object's parametric
    // name.
    if (formatName.IsEmpty() || formatName == gSDK->GetParametricName(object))
        return gSDK->GetParametricRecord(object);
    return gSDK->GetRecordByName(object, formatName);
}

} // namespace

CGenericParamProvider::CGenericParamProvider(MCObjectHandle object)
    : CGenericParamProvider(object, TXString()) {}

CGenericParamProvider::CGenericParamProvider(MCObjectHandle object, const TXString& formatName)
    : VWParamAccess(RecordOf(object, formatName)), fObject(object) {}

} // namespace VWFC::Tools
