// Record formats, their fields and the records attached to objects.

#include "host/FieldStyles.h"
#include "standin/application/Application.h"

#include <cmath>
#include <utility>

namespace Standin {

namespace {

const HostObject* AsFormat(MCObjectHandle object) {
    return object && object->kind == ObjectKinds::RecordFormat ? object : nullptr;
}

// A whole number as a field of whole numbers keeps it, in the digits its readers take: "1e3" or "1000.0"
// would read as 1 and 1000 with a reader that stops at the first character that is no digit. A number
// beyond the digits a double holds exactly stays as typed.
TXString WholeNumberText(const TXString& value) {
    constexpr double kExactWhole = 9007199254740992.0; // 2^53
    const double number = value.atof();
    if (value.IsEmpty() || !(std::abs(number) < kExactWhole))
        return value;
    return TXString::Format("%.0f", number + 0.0); // + 0.0 turns -0 into 0
}

} // namespace

MCObjectHandle HostSDK::CreateRecordFormat(const TXString& name, int16_t wrapMode) {
    return Doc().CreateRecordFormat(name, wrapMode);
}

// The flag is the host's own business; the stand-in keeps name, style and default. The default is held as
// a value (HeldText): a field whose style cannot hold it is not made.
int16_t HostSDK::AddField(MCObjectHandle format, const TXString& name, EFieldStyle style,
                          const TXString& defaultValue, bool) {
    const std::optional<TXString> held = HeldText(style, defaultValue);
    if (!held)
        return -1;
    return Doc().AddField(format, FieldDefinition{name, style, *held, {}, {}, {}});
}

bool HostSDK::DeleteField(MCObjectHandle format, int16_t index) {
    return Doc().DeleteField(format, index);
}

int16_t HostSDK::GetNumFields(MCObjectHandle formatOrRecord) {
    const HostObject* format = Document::FormatOf(formatOrRecord);
    return format ? static_cast<int16_t>(format->format.fields.size()) : int16_t{0};
}

int16_t HostSDK::GetFieldIndex(MCObjectHandle formatOrRecord, const TXString& name) {
    return Document::FieldIndex(formatOrRecord, name);
}

TXString HostSDK::GetFieldName(MCObjectHandle formatOrRecord, int16_t index) {
    const FieldDefinition* field = Document::Field(formatOrRecord, index);
    return field ? field->name : TXString();
}

EFieldStyle HostSDK::GetFieldStyle(MCObjectHandle formatOrRecord, int16_t index) {
    const FieldDefinition* field = Document::Field(formatOrRecord, index);
    return field ? field->style : EFieldStyle{-1};
}

bool HostSDK::GetFieldValue(MCObjectHandle formatOrRecord, int16_t index, TXString& value) {
    auto found = Document::FieldValue(formatOrRecord, index);
    if (!found)
        return false;
    value = std::move(*found);
    return true;
}

// A field takes a value that fits its style; any other text is refused and the field keeps its value.
bool HostSDK::SetFieldValue(MCObjectHandle formatOrRecord, int16_t index, const TXString& value) {
    const FieldDefinition* field = Document::Field(formatOrRecord, index);
    if (!field)
        return false;
    const std::optional<TXString> held = HeldText(field->style, value);
    if (!held)
        return false;
    // A format's default, such as a counter the module keeps there, is given back by undo.
    if (formatOrRecord->kind == ObjectKinds::RecordFormat)
        Doc().KeepBeforeChange(formatOrRecord);
    return Doc().SetValue(formatOrRecord, index, *held);
}

uint64_t HostSDK::GetFormatVersion(MCObjectHandle format) {
    return format && format->kind == ObjectKinds::RecordFormat ? format->formatVersion : 0;
}

std::optional<TXString> HostSDK::HeldText(EFieldStyle style, const TXString& value) {
    if (Document::FitsStyle(style, value))
        return FieldStyle::ValueKindOf(style) == FieldStyle::ValueKind::Integer ? WholeNumberText(value)
                                                                                : value;
    const std::optional<EMeasureKind> measure = FieldStyle::MeasureOf(style);
    double number = 0;
    if (!measure || !TextToMeasure(value, *measure, number))
        return std::nullopt;
    return TVariableBlock(number).GetTXString();
}

// A field without localized choices shows its choices as they are.
TXStringArray HostSDK::GetFieldChoices(MCObjectHandle formatOrRecord, int16_t index, bool localized) {
    const FieldDefinition* field = Document::Field(formatOrRecord, index);
    if (!field)
        return {};
    return localized && !field->localizedChoices.IsEmpty() ? field->localizedChoices : field->choices;
}

TXString HostSDK::GetFieldLocalizedName(MCObjectHandle formatOrRecord, int16_t index) {
    const FieldDefinition* field = Document::Field(formatOrRecord, index);
    return field ? field->localizedLabel : TXString();
}

bool HostSDK::IsParametricFormat(MCObjectHandle format) {
    return AsFormat(format) && format->format.parametric;
}

// The name shown for a format: its localized name, or its name when it has none.
TXString HostSDK::GetFormatLocalizedName(MCObjectHandle format) {
    if (!AsFormat(format))
        return {};
    return format->format.localizedName.IsEmpty() ? format->name : format->format.localizedName;
}

MCObjectHandle HostSDK::AttachRecord(MCObjectHandle object, MCObjectHandle format) {
    return Doc().AttachRecord(object, format);
}

void HostSDK::DetachRecord(MCObjectHandle object, MCObjectHandle record) {
    Doc().DetachRecord(object, record);
}

int16_t HostSDK::GetNumRecords(MCObjectHandle object) {
    return object ? static_cast<int16_t>(object->records.size()) : int16_t{0};
}

MCObjectHandle HostSDK::GetRecord(MCObjectHandle object, int16_t index) {
    if (!object || index < 0 || static_cast<size_t>(index) >= object->records.size())
        return nullptr;
    return object->records[static_cast<size_t>(index)];
}

MCObjectHandle HostSDK::GetRecordByName(MCObjectHandle object, const TXString& formatName) {
    return Document::RecordByName(object, formatName);
}

MCObjectHandle HostSDK::GetRecordFormat(MCObjectHandle record) {
    return record && record->kind == ObjectKinds::Record ? record->recordFormat : nullptr;
}

MCObjectHandle HostSDK::AttachRecordCopy(MCObjectHandle object, MCObjectHandle record) {
    return Doc().AttachRecordCopy(object, record);
}

} // namespace Standin
