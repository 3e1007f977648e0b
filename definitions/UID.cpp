#include "definitions/UID.h"

#include "definitions/DefinitionFields.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"

using VWFC::VWObjects::VWRecordFormatObj;

namespace VWFC::Definitions {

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
    const int32_t next = DefinitionFields::LongWithinLimitAt(format, int16_t{0}, 0, "UIDCounter") + 1;
    format.SetParamLong(int16_t{0}, next);
    return next;
}

int32_t UID::Provide(VWFC::VWObjects::VWParametricObj* object, TXString counter, TXString parameter) {
    if (!object)
        return -1;
    const int16_t index = object->GetParamIndex(parameter);
    if (index < 0)
        return -1;
    int32_t number = object->GetParamLong(index);
    if (number == -1) {
        number = Get(counter);
        object->SetParamLong(index, number);
    }
    return number;
}

} // namespace VWFC::Definitions
