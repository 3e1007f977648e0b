// Record formats, their fields and the records attached to objects.

#include "standin/document/Document.h"

#include "host/FieldStyles.h"

#include <atomic>
#include <cmath>

namespace Standin {

namespace {

// Key in a format's variables under which CreateRecordFormat stores whether the wrap mode is 1.
constexpr int16_t kVisibilityVariable = 900;

} // namespace

HostObject* Document::CreateRecordFormat(const TXString& name, int16_t wrapMode) {
    // A name that Find already finds is refused before a node is made, so a failed call leaves the
    // document as it was.
    if (name.IsEmpty() || Find(name))
        return nullptr;
    HostObject* format = NewNode(ObjectKinds::RecordFormat);
    format->name = name;
    format->format.wrapMode = wrapMode;
    // Wrap mode 1 stores true; 0, 2 or another value stores false.
    format->variables[kVisibilityVariable] = TVariableBlock(wrapMode == 1);
    Insert(format, fHeader);
    NoteMadeInEvent(format);
    return format;
}

// Appends the field and returns its index, or -1 when refused: a format with three fields returns
// 3. The fields before it keep their indices, so the records need no change. The default must fit
// the style.
int16_t Document::AddField(HostObject* format, FieldDefinition field) {
    if (!format || format->kind != ObjectKinds::RecordFormat || field.name.IsEmpty() ||
        !FitsStyle(field.style, field.defaultValue))
        return -1;
    auto& fields = format->format.fields;
    fields.push_back(std::move(field));
    format->format.byName.Appended(fields);
    format->formatVersion = NewVersion();
    fTypeIndex.MarkValuesOf(format->name);
    return static_cast<int16_t>(fields.size() - 1);
}

// Removes a field and moves the values of the format's records down with the fields behind it. An
// index outside the list changes nothing.
bool Document::DeleteField(HostObject* format, int16_t index) {
    if (!format || format->kind != ObjectKinds::RecordFormat || !Field(format, index))
        return false;
    auto& fields = format->format.fields;
    fields.erase(fields.begin() + index);
    // The fields behind the erased one have moved, so indices remembered by name no longer hold.
    format->format.byName.Clear();
    format->formatVersion = NewVersion();
    fTypeIndex.MarkValuesOf(format->name);
    // The walk covers the whole store, so records taken out of the drawing but kept for undo are
    // renumbered too.
    for (const auto& [key, node] : fStore) {
        if (node->kind != ObjectKinds::Record || node->recordFormat != format)
            continue;
        // Values are keyed by field index. Deleting field 1 turns {0: a, 1: b, 2: c} into {0: a,
        // 1: c}. They are gathered in a new map, since the old one may be shared with an undo
        // snapshot.
        std::map<int16_t, TXString> values;
        for (const auto& [field, value] : *node->recordValues)
            if (field != index)
                values.emplace(field > index ? int16_t(field - 1) : field, value);
        node->recordValues = std::move(values);
    }
    return true;
}

// Lets the field methods take either a format or a record; for null or another kind it gives null.
HostObject* Document::FormatOf(const HostObject* formatOrRecord) {
    if (!formatOrRecord)
        return nullptr;
    if (formatOrRecord->kind == ObjectKinds::RecordFormat)
        return const_cast<HostObject*>(formatOrRecord);
    if (formatOrRecord->kind == ObjectKinds::Record)
        return formatOrRecord->recordFormat;
    return nullptr;
}

// The pointer leads into the format's field vector, so it must not be held across AddField or
// DeleteField.
const FieldDefinition* Document::Field(const HostObject* formatOrRecord, int16_t index) {
    const HostObject* format = FormatOf(formatOrRecord);
    if (!format || index < 0 || static_cast<size_t>(index) >= format->format.fields.size())
        return nullptr;
    return &format->format.fields[static_cast<size_t>(index)];
}

int16_t Document::FieldIndex(const HostObject* formatOrRecord, const TXString& name) {
    const HostObject* format = FormatOf(formatOrRecord);
    if (!format)
        return -1;
    return format->format.byName.Find(format->format.fields, name);
}

// A record holds only the values set on it. For other fields the format's default shows through,
// so changing a default changes what those records return. Only a missing field gives nullopt.
std::optional<TXString> Document::FieldValue(const HostObject* formatOrRecord, int16_t index) {
    const FieldDefinition* field = Field(formatOrRecord, index);
    if (!field)
        return std::nullopt;
    if (formatOrRecord->kind == ObjectKinds::Record) {
        const auto set = formatOrRecord->recordValues->find(index);
        if (set != formatOrRecord->recordValues->end())
            return set->second;
    }
    return field->defaultValue;
}

namespace {

// Values set through the static SetFieldValue, in any document, since the program started.
std::atomic<uint64_t> gValuesSetUntold{0};

// Writes to the record's own values or, given a format, to the field's default. It returns true
// when the field exists, even if the value was already there.
bool WriteFieldValue(HostObject* formatOrRecord, int16_t index, const TXString& value) {
    if (!Document::Field(formatOrRecord, index))
        return false;
    if (formatOrRecord->kind == ObjectKinds::Record) {
        // The values may be shared with an undo snapshot: writing the value they hold copies nothing.
        const auto set = formatOrRecord->recordValues->find(index);
        if (set == formatOrRecord->recordValues->end() || set->second != value)
            formatOrRecord->recordValues.Write()[index] = value;
    } else if (TXString& held = formatOrRecord->format.fields[static_cast<size_t>(index)].defaultValue;
               held != value) {
        held = value;
        // A default reaches the records without a value of their own, so the format gets a new
        // version, but only when the text differs.
        formatOrRecord->formatVersion = NewVersion();
    }
    return true;
}

} // namespace

// Having no document to notify, it counts the write instead; SetValue calls RecordValueSet for the
// same write.
bool Document::SetFieldValue(HostObject* formatOrRecord, int16_t index, const TXString& value) {
    if (!WriteFieldValue(formatOrRecord, index, value))
        return false;
    ++gValuesSetUntold;
    return true;
}

bool Document::SetValue(HostObject* formatOrRecord, int16_t index, const TXString& value) {
    if (!WriteFieldValue(formatOrRecord, index, value))
        return false;
    RecordValueSet(formatOrRecord);
    return true;
}

// Two readings that differ show that the static setter ran in between, though not in which
// document.
uint64_t Document::ValuesSetUntold() {
    return gValuesSetUntold;
}

// An empty value fits every style, so a field may have no default.
bool Document::FitsStyle(EFieldStyle style, const TXString& value) {
    if (value.IsEmpty())
        return true;
    switch (FieldStyle::ValueKindOf(style)) {
    case FieldStyle::ValueKind::Integer:
        // A whole number equals its truncated self: 3 passes, while 3.5 fails because truncation
        // gives 3.
        return value.IsNumber() && value.atof() == std::trunc(value.atof());
    case FieldStyle::ValueKind::Number:
        return value.IsNumber();
    case FieldStyle::ValueKind::Boolean:
        return value.EqualNoCase("TRUE") || value.EqualNoCase("FALSE") || value.IsNumber();
    default:
        return true;
    }
}

// Describes in words what FitsStyle accepts; the cases of the two must agree.
std::string Document::StyleHolds(EFieldStyle style) {
    switch (FieldStyle::ValueKindOf(style)) {
    case FieldStyle::ValueKind::Integer:
        return "a whole number";
    case FieldStyle::ValueKind::Number:
        return "a number";
    case FieldStyle::ValueKind::Boolean:
        return "TRUE, FALSE or a number";
    default:
        return "any text";
    }
}

// An object carries at most one record of a format made here: attaching again returns the one it
// has, values untouched. Records and formats cannot carry records themselves.
HostObject* Document::AttachRecord(HostObject* object, HostObject* format) {
    if (!Contains(object) || !format || format->kind != ObjectKinds::RecordFormat ||
        object->kind == ObjectKinds::Record || object->kind == ObjectKinds::RecordFormat)
        return nullptr;
    for (HostObject* record : object->records)
        if (record->recordFormat == format)
            return record;
    HostObject* record = NewNode(ObjectKinds::Record);
    // Undo recording skips temporary nodes, so the record must be as temporary as its object.
    record->temporary = object->temporary;
    record->recordFormat = format;
    record->container = object;
    object->records.push_back(record);
    SetInDocument(record, object->inDocument);
    RecordValueSet(record);
    return record;
}

HostObject* Document::AttachRecordCopy(HostObject* object, const HostObject* record) {
    if (!Contains(record) || record->kind != ObjectKinds::Record)
        return nullptr;
    HostObject* copy = AttachRecord(object, record->recordFormat);
    // Copying a record onto its own object yields the record itself and needs no copy. A different
    // record of the format already on the object has its values replaced.
    if (copy && copy != record) {
        copy->recordValues = record->recordValues;
        RecordValueSet(copy);
    }
    return copy;
}

// Only a record attached to this very object is discarded; other arguments do nothing.
void Document::DetachRecord(HostObject* object, HostObject* record) {
    if (!object || !record || record->container != object || record->kind != ObjectKinds::Record)
        return;
    Discard(record);
}

HostObject* Document::RecordByName(const HostObject* object, const TXString& formatName) {
    if (!object)
        return nullptr;
    for (HostObject* record : object->records)
        if (record->recordFormat && record->recordFormat->name == formatName)
            return record;
    return nullptr;
}

} // namespace Standin
