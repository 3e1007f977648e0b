/*
 * Wraps a record attached to an object, found by handle or by format name. The lookup by name ends
 * in the handle constructor, so its result passes the same kind check and the wrapper holds a
 * record or null.
 */
#include "host/VWRecordObj.h"

#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWRecordFormatObj.h"

namespace VWFC::VWObjects {

namespace {

MCObjectHandle RecordOrNull(MCObjectHandle object) {
    return VWRecordObj::IsRecordObject(object) ? object : nullptr;
}

MCObjectHandle RecordOf(MCObjectHandle object, const TXString& formatName, bool create) {
    if (!object || formatName.IsEmpty())
        return nullptr;
    // An existing record is returned first, so the create flag does not attach another of the same
    // format.
    if (MCObjectHandle record = gSDK->GetRecordByName(object, formatName))
        return record;
    const VWRecordFormatObj format(formatName);
    // Attaching needs both the flag and an existing format; a missing format is not created.
    return create && format.GetThisObject() ? gSDK->AttachRecord(object, format.GetThisObject()) : nullptr;
}

} // namespace

VWRecordObj::VWRecordObj(MCObjectHandle record)
    : VWObject(RecordOrNull(record)), VWParamAccess(RecordOrNull(record)) {}

VWRecordObj::VWRecordObj(MCObjectHandle object, const TXString& formatName, bool create)
    : VWRecordObj(RecordOf(object, formatName, create)) {}

bool VWRecordObj::IsRecordObject(MCObjectHandle object) {
    return object && gSDK->GetObjectType(object) == ObjectKinds::Record;
}

MCObjectHandle VWRecordObj::GetRecordFormat() const {
    return fObject ? gSDK->GetRecordFormat(fObject) : nullptr;
}

} // namespace VWFC::VWObjects
