/*
 * Reads and extends record formats whose fields form groups of a fixed size. AppendGroup takes its
 * number from NextId and lets the caller add the fields between the two undo snapshots. The
 * reading functions check the position first and answer with the fallback when it does not exist.
 * The two limit-checking ones share WithinLimitAt, which may also change the format.
 */
#include "definitions/DefinitionFields.h"

#include "frame/RecordFieldLimits.h"
#include "frame/UndoSupport.h"
#include "host/VWRecordFormatObj.h"

namespace VWFC::Definitions::DefinitionFields {

namespace {

bool Exists(const VWObjects::VWRecordFormatObj& format, int16_t index) {
    return index >= 0 && index < format.GetParamCount();
}

} // namespace

// Both refusals come before the undo object is made, so a failed call leaves neither fields nor
// undo entries. The callback must add exactly groupSize fields, the first named with the bare id,
// or the next NextId fails or misreads.
int32_t AppendGroup(VWObjects::VWRecordFormatObj& format, int16_t groupSize,
                    const std::function<void(VWObjects::VWRecordFormatObj&, const TXString&)>& addFields) {
    if (!format.GetThisObject())
        return -1;
    const int32_t id = NextId(format, groupSize);
    if (id == -1)
        return -1;
    CUndoSupport undo;
    undo.AddBeforeSwapObject(format);
    addFields(format, TXString::ToStringInt(id));
    undo.AddAfterSwapObject(format);
    return id;
}

// With pairs and six fields, the last group starts at 4; if that field is named "3", the new id is
// 4, provided no field is named "4" yet.
int32_t NextId(const VWObjects::VWRecordFormatObj& format, int16_t groupSize) {
    const int16_t count = format.GetParamCount();
    if (count % groupSize != 0)
        return -1;
    const int32_t id = format.GetParamName(int16_t(count - groupSize)).atoi() + 1;
    return format.GetParamIndex(TXString::ToStringInt(id)) < 0 ? id : -1;
}

int32_t LongAt(const VWObjects::VWRecordFormatObj& format, int16_t index, int32_t fallback) {
    return Exists(format, index) ? format.GetParamLong(index) : fallback;
}

double RealAt(const VWObjects::VWRecordFormatObj& format, int16_t index, double fallback) {
    return Exists(format, index) ? format.GetParamReal(index) : fallback;
}

namespace {

// The number of the field within its row, written back when it was taken within it: as a whole number into a
// field of whole numbers.
double WithinLimitAt(VWObjects::VWRecordFormatObj& format, int16_t index, double fallback, const char* suffix,
                     bool whole) {
    if (!Exists(format, index))
        return fallback;
    const TXString record = format.GetFormatName();
    const VWFC::PluginSupport::ParameterLimit* limit =
        VWFC::PluginSupport::RecordFieldLimit(record.GetStdString(), suffix);
    // A format or suffix without a limit row is read plainly and nothing is written.
    if (!limit)
        return whole ? format.GetParamLong(index) : format.GetParamReal(index);
    double value = 0;
    // False means that the value can be returned as it is; only a value that was changed to fit
    // goes on to be recorded for undo and written back.
    if (!VWFC::PluginSupport::TakeFieldWithinLimit(record, format.GetParamName(index), *limit,
                                                   format.GetParamString(index), value, fallback))
        return value;
    CUndoSupport().AddBothSwapObject(format);
    if (whole)
        format.SetParamLong(index, int32_t(value));
    else
        format.SetParamReal(index, value);
    return value;
}

} // namespace

double RealWithinLimitAt(VWObjects::VWRecordFormatObj& format, int16_t index, double fallback,
                         const char* suffix) {
    return WithinLimitAt(format, index, fallback, suffix, false);
}

int32_t LongWithinLimitAt(VWObjects::VWRecordFormatObj& format, int16_t index, int32_t fallback,
                          const char* suffix) {
    // The detour through double loses nothing, since a double holds every 32-bit whole number
    // exactly.
    return int32_t(WithinLimitAt(format, index, fallback, suffix, true));
}

} // namespace VWFC::Definitions::DefinitionFields
