#pragma once
// The drawing-border manager as a host runs it once a module registers its command (the plug-in does not):
// a drawing with the host's title blocks "Border 1" on the sheet layer "A-101" (described "Ground floor"),
// "Border 2" on the sheet layer "A-102" and "Border 3" on a design layer. The formats exist and the two
// sheet title blocks carry their records before the manager opens, as after an earlier run, so that a test
// can fill them first. The host's clock stands at noon of 7 March 2024.

#include "host/ISDK.h"
#include "host/VWParametricObj.h"
#include "host/VWRecordFormatObj.h"
#include "organisation/CMenu_RV.h"
#include "organisation/CRV_Dialog.h"
#include "organisation/CRV_Dialog_AddEdit.h"
#include "organisation/DrawingBorderRecords.h"
#include "support/DialogFixture.h"
#include "support/SingleExtensionModule.h"

#include <functional>
#include <string>
#include <vector>

class DrawingBorderManagerFixture : public DialogFixture {
protected:
    using Manager = Zeruzid::CRV_Dialog;
    using Revision = Zeruzid::Revision;
    using Issue = Zeruzid::Issue;

    static constexpr const char* kCommand = "Organisation - Drawing borders";
    static constexpr const char* kEntryDialog = "AddEditDialog";
    static constexpr int64_t kNoonOf7March2024 = 1709812800;

    void SetUp() override {
        DialogFixture::SetUp();
        app.Register(app.LoadLinked("DrawingBorderTests",
                                    &SingleExtensionModuleMain<Zeruzid::CMenu_RV, GROUPID_ExtensionMenu>,
                                    &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
        app.SDK().Clock().Fix(kNoonOf7March2024);
        border1 = TitleBlock(Layer("A-101", eLayerType_Sheet, "Ground floor"), "Border 1");
        border2 = TitleBlock(Layer("A-102", eLayerType_Sheet, ""), "Border 2");
        border3 = TitleBlock(Layer("Model", eLayerType_Design, ""), "Border 3");
        formats = Zeruzid::LoadRecordFormats();
        Zeruzid::LoadDrawingBorders();
    }

    HostObject* Layer(const char* name, int16_t type, const char* description) {
        HostObject* layer = app.Doc().CreateLayer(name);
        layer->layer.type = type;
        layer->layer.description = description;
        return layer;
    }
    HostObject* TitleBlock(HostObject* layer, const char* name) {
        HostObject* titleBlock =
            app.ParametricTypes().Create(Zeruzid::DrawingBorderNames::kTitleBlock, layer);
        EXPECT_NE(titleBlock, nullptr);
        if (titleBlock)
            EXPECT_TRUE(app.Doc().SetName(titleBlock, name));
        return titleBlock;
    }

    // Opens the manager through its command; the user plays it.
    void RunManager(Standin::DialogResponder user) {
        Dialogs().RespondTo(kCommand, std::move(user));
        EXPECT_TRUE(app.RunExtensionMenu(kCommand, 1));
        EXPECT_EQ(Dialogs().WaitingResponders(), 0u) << "a dialog that was answered did not open";
    }
    // The next entry dialog: the user types the description (or note) and, unless null, the date, and
    // confirms.
    void AnswerEntry(const char* description, const char* date = nullptr) {
        Dialogs().RespondTo(kEntryDialog, [description, date](Standin::DialogUser& user) {
            EXPECT_TRUE(user.SetValue(Zeruzid::CRV_Dialog_AddEdit::kDescription, description));
            if (date)
                EXPECT_TRUE(user.SetValue(Zeruzid::CRV_Dialog_AddEdit::kDate, date));
            EXPECT_TRUE(user.OK());
        });
    }

    // The number the entry dialog shows.
    static std::string EntryNumber(Standin::DialogUser& user) {
        return user.Control(Zeruzid::CRV_Dialog_AddEdit::kNumber)->label.GetStdString();
    }

    static MCObjectHandle Record(HostObject* titleBlock, const char* format) {
        return gSDK->GetRecordByName(titleBlock, format);
    }
    static MCObjectHandle Revisions(HostObject* titleBlock) {
        return Record(titleBlock, Zeruzid::DrawingBorderNames::kRevisionData);
    }
    static MCObjectHandle Issues(HostObject* titleBlock) {
        return Record(titleBlock, Zeruzid::DrawingBorderNames::kIssueData);
    }
    // Revisions "R<n>" of the date "d<n>" in the slots.
    static void FillRevisions(MCObjectHandle list, std::initializer_list<int32_t> slots,
                              const char* prefix = "R") {
        for (const int32_t slot : slots) {
            Revision revision;
            revision.number = TXString::ToStringInt(slot);
            revision.description = TXString(prefix) + TXString::ToStringInt(slot);
            revision.date = "d" + TXString::ToStringInt(slot);
            ASSERT_TRUE(Zeruzid::WriteRevision(revision, list));
        }
    }
    // The description of every slot up to the last one holding one; "" for an empty slot.
    static std::vector<std::string> RevisionSlots(MCObjectHandle list) {
        std::vector<std::string> slots;
        for (int32_t slot = 1; slot <= Zeruzid::kDrawingBorderSlots; ++slot)
            slots.push_back(Zeruzid::ReadRevision(list, slot).description.GetStdString());
        while (!slots.empty() && slots.back().empty())
            slots.pop_back();
        return slots;
    }
    static int32_t Parameter(HostObject* titleBlock, const char* name) {
        return VWFC::VWObjects::VWParametricObj(titleBlock).GetParamLong(name);
    }
    static void SetParameter(HostObject* titleBlock, const char* name, int32_t value) {
        VWFC::VWObjects::VWParametricObj(titleBlock).SetParamLong(name, value);
    }
    static void SetFlag(HostObject* titleBlock, const char* name, bool value) {
        VWFC::VWObjects::VWParametricObj(titleBlock).SetParamBool(name, value);
    }
    // A setting of the manager, as its format's default value.
    std::string Setting(const char* field) const {
        return VWFC::VWObjects::VWRecordFormatObj(formats.settings).GetParamString(field).GetStdString();
    }
    bool SettingFlag(const char* field) const {
        return VWFC::VWObjects::VWRecordFormatObj(formats.settings).GetParamBool(field);
    }

    // A list's column as the user reads it.
    static std::vector<std::string> Column(Standin::DialogUser& user, TControlID list, int32_t column) {
        std::vector<std::string> texts;
        Standin::ListBrowser& browser = *user.Browser(list);
        for (int32_t row = 0; row < browser.GetRowCount(); ++row)
            texts.push_back(browser.CellAt(row, column)->text.GetStdString());
        return texts;
    }

    HostObject* border1 = nullptr;
    HostObject* border2 = nullptr;
    HostObject* border3 = nullptr;
    Zeruzid::DrawingBorderFormats formats;
};
