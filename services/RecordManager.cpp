/*
 * Looks a record format up by name and builds it from the field map when the name is free.
 * GetCreateFormatHandle creates the format and passes each map entry to CreateField, which picks
 * the matching add call by style and converts the default value for it.
 */
#include "services/RecordManager.h"

#include "frame/UndoSupport.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWRecordFormatObj.h"

using VWFC::VWObjects::VWPattern;
using VWFC::VWObjects::VWRecordFormatObj;

namespace {

// Reads through the given getter and returns the fallback when it fails, even if the getter has
// changed the value by then. T is deduced from getter and fallback alike, so their types must
// agree exactly, hence forms such as uint8_t{255}.
template <class T> T Take(const TVariableBlock& block, bool (TVariableBlock::*get)(T&) const, T fallback) {
    T value = fallback;
    return (block.*get)(value) ? value : fallback;
}

int32_t Integer(const TVariableBlock& block, int32_t fallback) {
    return Take(block, &TVariableBlock::GetInt32, fallback);
}

double Real(const TVariableBlock& block) {
    return Take(block, &TVariableBlock::GetReal, 0.0);
}

// Zero gives VWPattern(false); another number, or a block without an integer, gives
// VWPattern(true).
VWPattern Pattern(const TVariableBlock& block) {
    int32_t value = 0;
    return block.GetInt32(value) ? VWPattern(value != 0) : VWPattern(true);
}

} // namespace

bool cRecordManager::GetCreateFormatHandle(const TXString& name, bool visible, MCObjectHandle& format,
                                           const TFieldMap& fields) {
    if (name.IsEmpty())
        return false;
    if (MCObjectHandle existing = gSDK->GetNamedObject(name)) {
        const bool isFormat = VWRecordFormatObj::IsRecordFormatObject(existing, name);
        format = isFormat ? existing : nullptr;
        return isFormat;
    }
    CUndoSupport undo;
    VWRecordFormatObj created(name, VWRecordFormatObj::kPlainFormat);
    format = created;
    if (!format)
        return false;
    // There is no object to record until the format has been created.
    undo.AddAfterSwapObject(format);
    created.SetFormatVisibility(visible);
    // The result is not looked at: a style that is not served leaves its field out, and the format
    // still counts as created.
    for (const auto& field : fields)
        CreateField(format, field);
    return true;
}

int16_t cRecordManager::CreateField(MCObjectHandle format, const TFieldMap::value_type& field) {
    VWRecordFormatObj record(format);
    if (!record.GetThisObject())
        return -1;
    const TXString& name = field.first;
    const auto& [style, value] = field.second;
    constexpr bool kFlag = true;
    switch (style) {
    case 1:
        return record.AddParamLong(name, Integer(value, 0), kFlag);
    case 2:
        return record.AddParamBool(name, Take(value, &TVariableBlock::GetBoolean, false), kFlag);
    case 4:
        return record.AddParamString(name, value.GetTXString(), kFlag);
    case 7:
        return record.AddParamCoord(name, Real(value), kFlag);
    case 8:
        return record.AddParamPopup(name, value.GetTXString(), kFlag);
    case 18:
        return record.AddParamClassesPopUp(name, value.GetTXString(), kFlag);
    case 20:
        return record.AddParamAngle(name, Real(value), kFlag);
    case 21:
        return record.AddParamArea(name, Real(value), kFlag);
    case 22:
        return record.AddParamVolume(name, Real(value), kFlag);
    case 23:
        // Class, material, texture and symbol fields fall back to -1, whereas a plain number falls
        // back to 0.
        return record.AddParamClass(name, Integer(value, -1), kFlag);
    case 24:
        return record.AddParamBuildingMaterial(name, Integer(value, -1), kFlag);
    case 25:
        return record.AddParamFill(name, Pattern(value), kFlag);
    case 26:
        return record.AddParamPenStyle(name, Pattern(value), kFlag);
    case 27:
        return record.AddParamPenWeight(name, Take(value, &TVariableBlock::GetUInt8, uint8_t{255}), kFlag);
    case 28:
        return record.AddParamColor(name, Take(value, &TVariableBlock::GetUInt16, uint16_t{65535}), kFlag);
    case 29:
        return record.AddParamTexture(name, Integer(value, -1), kFlag);
    case 30:
        return record.AddParamSymDef(name, Integer(value, -1), kFlag);
    default:
        return -1;
    }
}
