#pragma once
// The record field editor as the organisation objects dialog opens it: the records it collected from the
// drawing, every field of each with the named ones visible, and the chosen objects. The user plays it; the
// editor stays for reading the ids its controls took.

#include "organisation/AOE_EditDialog.h"
#include "standin/application/Application.h"
#include "support/FieldList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A record handed to the editor: its name, its format, and the names of its visible fields.
struct RecordEditorRecord {
    const char* record;
    const HostObject* format;
    std::vector<const char*> visible;
};

// The editor set up over the records and the objects, not yet run.
inline std::unique_ptr<Zeruzid::AOE_EditDialog> RecordEditor(const std::vector<RecordEditorRecord>& records,
                                                             const std::vector<HostObject*>& objects) {
    auto editor = std::make_unique<Zeruzid::AOE_EditDialog>();
    for (const RecordEditorRecord& shown : records) {
        Zeruzid::fFieldList fields;
        for (const FieldRow& row : FieldsOf(shown.format)) {
            Zeruzid::fField field;
            field.name = row.name.c_str();
            field.displayedName = field.name;
            field.style = row.style;
            field.visible =
                std::ranges::any_of(shown.visible, [&](const char* name) { return row.name == name; });
            fields.push_back(field);
        }
        editor->fRecords.push_back({shown.record, "", fields.size()});
        editor->fFields.push_back(fields);
    }
    editor->fObjects.assign(objects.begin(), objects.end());
    return editor;
}

// The id of the named field's control in the editor once it is laid out; 0, with a failure, for a field it
// does not show.
inline TControlID RecordEditorControl(const Zeruzid::AOE_EditDialog& editor, const char* field) {
    for (const Zeruzid::fFieldList& fields : editor.fFields)
        for (const Zeruzid::fField& shown : fields)
            if (shown.name == field)
                return shown.controlID;
    ADD_FAILURE() << "no field " << field;
    return 0;
}

// An object of the registered plug-in type, its parameters set to the texts given, by name.
inline HostObject*
RegisteredPluginObject(Standin::Application& app, const char* type,
                       const std::vector<std::pair<const char*, const char*>>& values = {}) {
    EXPECT_TRUE(app.ParametricTypes().EnsureType(type));
    HostObject* object = app.Doc().CreateParametric(type);
    HostObject* record = Standin::Document::ParametricRecord(object);
    for (const auto& [field, value] : values)
        EXPECT_TRUE(
            Standin::Document::SetFieldValue(record, Standin::Document::FieldIndex(record, field), value))
            << field;
    return object;
}
