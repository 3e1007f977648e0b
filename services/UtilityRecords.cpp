/*
 * Attaches records to plug-in objects, copies values between records, and finds, creates, lists
 * and unhides record formats. Formats are looked up by name among all named objects, so callers
 * that need a real record format must check the kind of what they get, as UnhideAllRecords does.
 * That function works from the names LoadRecordList gathers and looks each object up again before
 * changing it.
 */
#include "services/UtilityRecords.h"

#include "frame/UndoSupport.h"
#include "host/FieldStyles.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"
#include "host/VWRecordObj.h"

using VWFC::VWObjects::VWParametricObj;
using VWFC::VWObjects::VWRecordFormatObj;
using VWFC::VWObjects::VWRecordObj;

namespace Utility {

namespace {

// The object variable through which UnhideAllRecords reads and sets the visibility of a format.
constexpr int16_t kVisibilityVariable = 900;

} // namespace

void ForceRecord(MCObjectHandle object, const TXString& formatName) {
    if (formatName.IsEmpty() || !VWParametricObj::IsParametricObject(object))
        return;
    // The temporary is made only for the effect of its constructor, which attaches the record.
    VWRecordObj(object, formatName, true);
}

int16_t TransferRecordData(MCObjectHandle sourceRecord, MCObjectHandle targetRecord) {
    const VWRecordObj source(sourceRecord);
    VWRecordObj target(targetRecord);
    const int16_t count = source.GetParamCount();
    for (int16_t field = 0; field < count; ++field) {
        // Fields are matched by name, so the two formats may order them differently: source field
        // 0 may land in target field 3. A negative index means the target has no such field.
        const int16_t to = target.GetParamIndex(source.GetParamName(field));
        if (to < 0)
            continue;
        // The source field's style alone picks the getter and the setter; the style of the target
        // field is not consulted.
        switch (FieldStyle::ValueKindOf(source.GetParamStyle(field))) {
        case FieldStyle::ValueKind::Integer:
            target.SetParamLong(to, source.GetParamLong(field));
            break;
        case FieldStyle::ValueKind::Boolean:
            target.SetParamBool(to, source.GetParamBool(field));
            break;
        case FieldStyle::ValueKind::Number:
            target.SetParamReal(to, source.GetParamReal(field));
            break;
        case FieldStyle::ValueKind::Text:
            target.SetParamString(to, source.GetParamString(field));
            break;
        case FieldStyle::ValueKind::None:
            break;
        }
    }
    // Counts the source's fields, including those skipped above, so it does not tell how many
    // values were copied.
    return count;
}

MCObjectHandle GetFormat(bool& created, const TXString& name, bool visible) {
    if (name.IsEmpty())
        return nullptr;
    // The flag created is not written on this path or on the failures, so the caller has to set it
    // to false beforehand, as the shorter overload does.
    if (MCObjectHandle existing = gSDK->GetNamedObject(name))
        return existing;
    VWRecordFormatObj format(name, VWRecordFormatObj::kPlainFormat);
    if (!format.GetThisObject())
        return nullptr;
    // Recorded as made, so that undoing the event removes the new format again.
    CUndoSupport().AddAfterSwapObject(format);
    format.SetFormatVisibility(visible);
    created = true;
    return format;
}

MCObjectHandle GetFormat(const TXString& name, bool visible) {
    bool created = false;
    return GetFormat(created, name, visible);
}

MCObjectHandle ExistingFormat(const TXString& name) {
    return name.IsEmpty() ? nullptr : gSDK->GetNamedObject(name);
}

RecordList LoadRecordList(bool nonParametric, bool parametric, bool hidden) {
    RecordList list;
    for (MCObjectHandle member = gSDK->FirstDefinition(); member; member = gSDK->NextObject(member)) {
        // The definitions of a document are of several kinds; only record formats are looked at.
        if (!VWRecordFormatObj::IsRecordFormatObject(member))
            continue;
        const VWRecordFormatObj format(member);
        const bool isParametric = format.IsParametric();
        const TXString name = format.GetFormatName();
        const bool kindWanted = isParametric ? parametric : nonParametric;
        const bool shownWanted = format.GetFormatVisibility() || parametric || hidden;
        // The first name is the one to look the format up by; the second is for display and
        // differs only for formats of plug-in objects.
        if (kindWanted && shownWanted && !name.IsEmpty())
            list.emplace_back(name, isParametric ? gSDK->GetFormatLocalizedName(member) : name);
    }
    return list;
}

void UnhideAllRecords() {
    for (const auto& [name, displayName] : LoadRecordList(true, true, true)) {
        MCObjectHandle format = gSDK->GetNamedObject(name);
        const ObjectKind kind = format ? gSDK->GetObjectType(format) : ObjectKind{0};
        if (kind != ObjectKinds::RecordFormat && kind != ObjectKinds::Record)
            continue;
        TVariableBlock visibility;
        // Starts as true so that a format whose visibility cannot be read is passed over like a
        // visible one.
        bool visible = true;
        if (!gSDK->GetObjectVariable(format, kVisibilityVariable, visibility) ||
            !visibility.GetBoolean(visible) || visible)
            continue;
        gSDK->SetObjectVariable(format, kVisibilityVariable, TVariableBlock(true));
        gSDK->AlertCritical(name, TXString());
        gSDK->ResetObject(format);
    }
}

} // namespace Utility
