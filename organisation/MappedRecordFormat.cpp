/*
 * Sorts a record name into one of four states by looking up the object that bears it, then testing
 * its kind, and only then its visibility and whether it is parametric.
 */
#include "organisation/MappedRecordFormat.h"

#include "host/ISDK.h"
#include "host/VWRecordFormatObj.h"

namespace VazavaZerev::Objects {

using VWFC::VWObjects::VWRecordFormatObj;

EMappedFormat MappedFormatOf(const TXString& recordName) {
    // An empty name is not looked up and counts as Missing.
    const MCObjectHandle named = recordName.IsEmpty() ? nullptr : gSDK->GetNamedObject(recordName);
    if (!named)
        return EMappedFormat::Missing;
    if (!VWRecordFormatObj::IsRecordFormatObject(named))
        return EMappedFormat::OtherObject;
    const VWRecordFormatObj format(named);
    return format.GetFormatVisibility() && !format.IsParametric() ? EMappedFormat::Attachable
                                                                  : EMappedFormat::Refused;
}

} // namespace VazavaZerev::Objects
