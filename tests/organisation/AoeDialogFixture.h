#pragma once
// The organisation objects dialog as a user meets it through "Organisation - Objects", on a small drawing:
// the plug-in type "QV_Box" (a number, a localized pop-up, a radio, a pop-up without choices, an internal
// field, a coordinate and a control point), three boxes on the active layer and one in a group, the record
// "Asset" ("Tag", "Serviced") on the first two boxes, and two hidden records, one of IFC data.

#include "host/ISDK.h"
#include "organisation/CAOE_Dialog.h"
#include "services/SearchObjects.h"
#include "support/DialogFixture.h"
#include "support/FieldList.h"

#include <functional>
#include <string>
#include <vector>

class AoeDialogFixture : public DialogFixture {
protected:
    using AoeDialog = VWFC::VWUI::CAOE_Dialog;

    void SetUp() override {
        DialogFixture::SetUp();
        Standin::Document& doc = app.Doc();
        doc.DefineParametricType({"QV_Box",
                                  "Box",
                                  {{"Width", 3, "100", {}, {}, "Width"},
                                   {"Shape", 8, "Round", {"Round", "Rect"}, {"Rund", "Eckig"}, "Shape"},
                                   {"Side", 9, "0", {"Left", "Right"}, {}, "Side"},
                                   {"Plain", 8, "", {}, {}, "Plain"},
                                   {"__Version", 4, "1", {}, {}, ""},
                                   {"PosX", 10, "0", {}, {}, "Position X"},
                                   {"Grip", 15, "0", {}, {}, "Grip"}}});
        asset = doc.CreateRecordFormat("Asset");
        doc.AddField(asset, Field("Tag", 4, ""));
        doc.AddField(asset, Field("Serviced", 2, "FALSE"));
        HiddenFormat("Notes", {Field("Note", 4, "")});
        HiddenFormat("Pset_Ifc", {Field("Ref", 4, "")});
        for (const char* name : {"Box1", "Box2", "Box3"})
            boxes.push_back(Box(name, nullptr));
        group = doc.CreateObject(ObjectKinds::Group);
        boxes.push_back(Box("Box4", group));
        for (size_t box = 0; box < 2; ++box)
            doc.AttachRecord(boxes[box], asset);
        for (HostObject* box : boxes)
            for (const char* format : {"Notes", "Pset_Ifc"})
                doc.AttachRecord(box, gSDK->GetNamedObject(format));
    }

    HostObject* Box(const char* name, HostObject* container) {
        HostObject* box = app.Doc().CreateParametric("QV_Box", container);
        app.Doc().SetName(box, name);
        return box;
    }
    void HiddenFormat(const char* name, std::initializer_list<Standin::FieldDefinition> fields) {
        HostObject* format = app.Doc().CreateRecordFormat(name);
        for (const Standin::FieldDefinition& field : fields)
            app.Doc().AddField(format, field);
        gSDK->SetObjectVariable(format, 900, TVariableBlock(false));
    }
    // The plug-in objects of the type anywhere in the drawing.
    static size_t CountObjects(const char* type) {
        return SearchObjects().Search(TraversalOptions::Everything, ObjectKinds::Parametric, type).size();
    }
    // The value of a field of an object's record, as the host keeps it.
    void SetValue(HostObject* object, const char* format, const char* field, const char* value) {
        MCObjectHandle record = gSDK->GetRecordByName(object, format);
        ASSERT_NE(record, nullptr);
        ASSERT_TRUE(gSDK->SetFieldValue(record, gSDK->GetFieldIndex(record, field), value));
    }

    // Opens the dialog through its menu command; the user plays it.
    void RunAoeDialog(std::function<void(Standin::DialogUser&)> user) {
        Dialogs().RespondTo("Organisation - Objects", std::move(user));
        EXPECT_TRUE(app.RunExtensionMenu("Organisation - Objects", 0));
    }

    // The rows of a list of the dialog as the user reads them ("* " marks a selected row, "_x_" an italic
    // text).
    static std::vector<std::string> Rows(Standin::DialogUser& user, TControlID list) {
        return user.Browser(list)->RowLines(true);
    }
    // The first cell of each row of the records list: the field's number.
    static std::vector<std::string> Numbers(Standin::DialogUser& user) {
        std::vector<std::string> numbers;
        Standin::ListBrowser& list = *user.Browser(AoeDialog::kRecords);
        for (int32_t row = 0; row < list.GetRowCount(); ++row)
            numbers.push_back(list.CellAt(row, 0)->text.GetStdString());
        return numbers;
    }
    // The column titles of the objects list.
    static std::vector<std::string> ObjectColumns(Standin::DialogUser& user) {
        std::vector<std::string> titles;
        Standin::ListBrowser& list = *user.Browser(AoeDialog::kObjects);
        for (int32_t column = 0; column < list.GetColumnCount(); ++column)
            titles.push_back(list.ColumnAt(column)->title.GetStdString());
        return titles;
    }
    // The row of the records list showing the field's name; -1, a failure, when none does.
    static int32_t FieldRow(Standin::DialogUser& user, const char* field) {
        Standin::ListBrowser& list = *user.Browser(AoeDialog::kRecords);
        for (int32_t row = 0; row < list.GetRowCount(); ++row)
            if (list.CellAt(row, 2)->text == field)
                return row;
        ADD_FAILURE() << "no row of " << field;
        return -1;
    }
    // Makes the field a column of the objects list with a click on its visibility cell.
    static void ShowField(Standin::DialogUser& user, const char* field) {
        EXPECT_TRUE(user.ClickCell(AoeDialog::kRecords, FieldRow(user, field), 4));
    }

    // The saved value of a dialog setting of the organisation objects dialog.
    std::string DialogSetting(const char* key) {
        const auto found = app.SavedSettings().find({"Zeruzid", TXString("Organisation_-_Objects/") + key});
        return found == app.SavedSettings().end() ? "<none>" : found->second.GetStdString();
    }
    std::string Visible(const char* category) {
        const auto found = app.SavedSettings().find({category, "IsVisible"});
        return found == app.SavedSettings().end() ? "<none>" : found->second.GetStdString();
    }
    // The stored traversal of the drawing's "OrganisationObjects" record: "Selector/Descend".
    std::string StoredTraversal() {
        MCObjectHandle format = gSDK->GetNamedObject("OrganisationObjects");
        if (!format)
            return "<none>";
        TXString selector;
        TXString descent;
        gSDK->GetFieldValue(format, gSDK->GetFieldIndex(format, "Selector"), selector);
        gSDK->GetFieldValue(format, gSDK->GetFieldIndex(format, "Descend"), descent);
        return selector.GetStdString() + "/" + descent.GetStdString();
    }

    HostObject* asset = nullptr;
    HostObject* group = nullptr;
    std::vector<HostObject*> boxes;
};
