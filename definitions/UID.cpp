/*
 * Hands out numbers from counters stored as record formats. Provide reads an object's parameter
 * and calls Get only when it holds -1; Get finds or creates the counter through GetCreateRF_UID,
 * raises its field by one and returns the new value. Since -1 means both "no number yet" and "none
 * to be had", an object whose counter fails stays unnumbered and asks again at the next call.
 */
#include "definitions/UID.h"

#include "definitions/DefinitionFields.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"

#include <limits>

using VWFC::VWObjects::VWRecordFormatObj;

namespace VWFC::Definitions {

namespace {

// The largest number the counter holds within its row ("UIDCounter"); the next would be past it.
constexpr int32_t kLastNumber = std::numeric_limits<int32_t>::max() - 1;

} // namespace

MCObjectHandle UID::GetCreateRF_UID(TXString name) {
    if (name.IsEmpty())
        return nullptr;
    if (MCObjectHandle existing = gSDK->GetNamedObject(name))
        return VWRecordFormatObj::IsRecordFormatObject(existing) ? existing : nullptr;
    VWRecordFormatObj format(name, VWRecordFormatObj::kPlainFormat);
    if (format.GetThisObject()) {
        format.AddParamLong("UIDCounter", 0, true);
        format.SetFormatVisibility(false);
    }
    return format;
}

int32_t UID::Get(TXString name) {
    VWRecordFormatObj format(GetCreateRF_UID(name));
    if (!format.GetThisObject())
        return -1;
    const int32_t last = DefinitionFields::LongWithinLimitAt(format, int16_t{0}, 0, "UIDCounter");
    // At 2147483645 one more number is given, 2147483646; the next call ends here, before the
    // addition below.
    if (last >= kLastNumber) {
        TXString told = FillResourceText(GlobalText("UID_NoNumberLeft"), name);
        told.Replace("^1", TXString::ToStringInt(last));
        gSDK->AlertCritical(GlobalText("Alert_NoNumberLeft_Title"), told);
        return -1;
    }
    // The field holds the last number given, not the next: a new counter at 0 gives 1, then 2.
    format.SetParamLong(int16_t{0}, last + 1);
    return last + 1;
}

int32_t UID::Provide(VWFC::VWObjects::VWParametricObj* object, TXString counter, TXString parameter) {
    if (!object)
        return -1;
    const int16_t index = object->GetParamIndex(parameter);
    if (index < 0)
        return -1;
    int32_t number = object->GetParamLong(index);
    // Any value but -1, even 0, counts as a number already given, so repeated calls use up no
    // further ones.
    if (number == -1) {
        number = Get(counter);
        object->SetParamLong(index, number);
    }
    return number;
}

} // namespace VWFC::Definitions
