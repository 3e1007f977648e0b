#pragma once
// The record field editor as the organisation objects dialog runs it: the records and fields it collected
// from the drawing (the chosen ones visible) and the chosen objects, each a duct of a plug-in type of the
// test with the record "Asset". The user plays the editor; the test reads the objects' values afterwards.
//
// The duct type's parameters: "Shape", a pop-up with the choices Round, Rect and Oval (shown as Rund and
// Eckig, Oval without a localized text), "Mode", a radio with Off, Low and High, and "Bare", a pop-up
// without choices. "Asset" holds a field of every kind of control, a text whose name holds "#" and one of
// a style the editor cannot show.

#include "organisation/AOE_EditDialog.h"
#include "standin/document/ParametricType.h"
#include "support/DialogFixture.h"
#include "support/FieldList.h"
#include "support/RecordEditorRun.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AoeEditFixture : public DialogFixture {
protected:
    static constexpr const char* kDuct = "AoeEditDuct";
    static constexpr const char* kAsset = "Asset";

    // A field's value given to an object, by field name: looked up in "Asset" first, then in the duct's
    // parameters.
    using Values = std::vector<std::pair<const char*, const char*>>;
    // A record handed to the editor, with the names of its visible fields.
    struct EditedRecord {
        const char* record;
        std::vector<const char*> visible;
    };

    void SetUp() override {
        DialogFixture::SetUp();
        Standin::ParametricTypeDefinition duct{kDuct, "Duct", {}};
        duct.parameters.push_back(
            {"Shape", 8, "Round", {"Round", "Rect", "Oval"}, {"Rund", "Eckig", ""}, ""});
        duct.parameters.push_back({"Mode", 9, "0", {"Off", "Low", "High"}, {}, ""});
        duct.parameters.push_back({"Bare", 8, "", {}, {}, ""});
        app.Doc().DefineParametricType(duct);
        HostObject* asset = app.Doc().CreateRecordFormat(kAsset);
        for (const auto& [name, style, value] : kAssetFields)
            app.Doc().AddField(asset, Field(name, style, value));
        app.Doc().Classes().Add("Ducts");
        app.Doc().Classes().Add("Pipes");
    }

    // A duct named by the name (none for null), with the values (and "Asset" unless `withAsset` is false).
    HostObject* Duct(const char* name, const Values& values, bool withAsset = true) {
        HostObject* object = app.Doc().CreateParametric(kDuct);
        if (name)
            EXPECT_TRUE(app.Doc().SetName(object, name));
        if (withAsset)
            app.Doc().AttachRecord(object, app.Doc().Find(kAsset));
        for (const auto& [field, value] : values)
            EXPECT_TRUE(SetValue(object, field, value)) << name << " " << field;
        return object;
    }
    // An object of the drawing that is no plug-in object, named (none for null), with "Asset" and the values.
    HostObject* Rectangle(const char* name, const Values& values) {
        HostObject* object = app.Doc().CreateObject(ObjectKinds::Rectangle);
        if (name)
            EXPECT_TRUE(app.Doc().SetName(object, name));
        app.Doc().AttachRecord(object, app.Doc().Find(kAsset));
        for (const auto& [field, value] : values)
            EXPECT_TRUE(SetValue(object, field, value)) << name << " " << field;
        return object;
    }

    // The object's value of the field; "<none>" when it has no such field.
    std::string ValueOf(const HostObject* object, const char* field) const {
        const auto [record, index] = FieldOf(object, field);
        return record ? Standin::Document::FieldValue(record, index).value_or("").GetStdString() : "<none>";
    }
    std::vector<std::string> ValuesOf(const std::vector<HostObject*>& objects, const char* field) const {
        std::vector<std::string> values;
        for (const HostObject* object : objects)
            values.push_back(ValueOf(object, field));
        return values;
    }

    // Runs the editor over the records (every field of each, the named ones visible) and the objects; the
    // user plays it. Its answer; the editor stays for reading its ids.
    int16_t RunEditor(const std::vector<EditedRecord>& records, const std::vector<HostObject*>& objects,
                      std::function<void(Standin::DialogUser&)> user) {
        std::vector<RecordEditorRecord> shown;
        for (const EditedRecord& record : records)
            shown.push_back({record.record,
                             std::string(record.record) == kDuct ? app.Doc().ParametricFormat(kDuct)
                                                                 : app.Doc().Find(record.record),
                             record.visible});
        editor = RecordEditor(shown, objects);
        Dialogs().Respond(std::move(user));
        return editor->RunDialogLayout("");
    }

    // The id of the named field's control in the editor that ran last.
    TControlID Id(const char* field) const { return RecordEditorControl(*editor, field); }

    // How often the host was asked to regenerate the named object.
    size_t ResetsOf(const char* name) const {
        return size_t(std::ranges::count(app.CallLog(), "ResetObject(" + std::string(name) + ")"));
    }

    std::unique_ptr<Zeruzid::AOE_EditDialog> editor;

private:
    struct AssetField {
        const char* name;
        EFieldStyle style;
        const char* value;
    };
    static constexpr AssetField kAssetFields[] = {
        {"Tag", 4, ""},    {"Count", 1, "0"}, {"Serviced", 2, "FALSE"}, {"Width", 3, "0"},
        {"Turn", 20, "0"}, {"Left", 10, "0"}, {"Group", 18, ""},        {"Note#s", 4, ""},
        {"#Ref", 4, ""},   {"Code", 14, ""},  {"Point", 15, ""},        {"Level", 19, ""},
    };

    // The record of the object holding the field ("Asset" first, then its parameters) and the field's
    // index; a null record when neither holds it.
    static std::pair<HostObject*, int16_t> FieldOf(const HostObject* object, const char* field) {
        for (HostObject* record :
             {Standin::Document::RecordByName(object, kAsset), Standin::Document::ParametricRecord(object)}) {
            const int16_t index = record ? Standin::Document::FieldIndex(record, field) : int16_t(-1);
            if (index >= 0)
                return {record, index};
        }
        return {nullptr, -1};
    }
    static bool SetValue(HostObject* object, const char* field, const char* value) {
        const auto [record, index] = FieldOf(object, field);
        return record && Standin::Document::SetFieldValue(record, index, value);
    }
};
