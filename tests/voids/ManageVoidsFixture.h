#pragma once
// The manage-voids dialog as a user meets it: voids placed in walls, slabs and elsewhere, the dialog run from
// its tag with a responder playing the user, and what the user read in the void list. Every text and image
// the dialog looks up must exist, every undo event must be closed, and no action of the user may be refused
// unless the test says so.

#include "VoidGenerationFixture.h"
#include "definitions/MEPTypes.h"
#include "support/DialogFixture.h"
#include "voids/CMEPSettingsDialog_ManageVoids.h"
#include "voids/VoidSettings.h"

#include <functional>
#include <string>
#include <vector>

class ManageVoidsFixture : public VoidGenerationFixture {
protected:
    using ManageDialog = VWFC::VWUI::CMEPSettingsDialog_ManageVoids;
    using Comment = VWFC::Definitions::sVoidComment;

    static constexpr TControlID kVoidList = ManageDialog::kVoidList;
    static constexpr int32_t kStatusCell = 2;
    static constexpr int32_t kFirstDay = 1700049600; // 2023-11-15, noon UTC

    void SetUp() override {
        VoidGenerationFixture::SetUp();
        app.SDK().SetSerialNumber("SN-1");
        // Voids as large as their openings: no clearances, whole millimetres.
        ChangeDocumentSettings([](Settings& settings) {
            settings.aroundRectangular.fill(0);
            settings.aboveRectangular.fill(0);
            settings.aroundCircular.fill(0);
            settings.roundingStep = 1;
            settings.commentOnCreate = false;
        });
    }
    void TearDown() override {
        EXPECT_TRUE(app.Doc().Journal().OpenEvents().empty()) << "every undo event closed";
        ExpectDialogsPlayedCleanly(app, false);
        VoidGenerationFixture::TearDown();
    }

    // Runs the dialog as item 1 of the menu command does; its result.
    int16_t Run(Standin::DialogResponder responder) {
        app.Dialogs().RespondTo("Voids", std::move(responder));
        ManageDialog dialog;
        return dialog.RunDialogLayout("");
    }

    // The control as the user saw it when the last dialog closed.
    Standin::DialogControlRecord Shown(TControlID id) {
        return ShownControl(app.Dialogs().Shown().back(), id);
    }

    // The void list as the user reads it, one line a row.
    static std::vector<std::string> Rows(const Standin::DialogUser& user) {
        return user.Browser(kVoidList)->RowLines();
    }
    // The cell of the row as the user reads it.
    static std::string Cell(const Standin::DialogUser& user, int32_t row, int32_t column) {
        TXString text;
        user.Browser(kVoidList)->GetItemText(row, column, text);
        return text.GetStdString();
    }
    // The cell as the user sees it: its text and, after it, its image ("Pending <WhiteCheckmark>").
    static std::string CellShown(const Standin::DialogUser& user, int32_t row, int32_t column) {
        Standin::ListBrowser* list = user.Browser(kVoidList);
        std::string shown = Cell(user, row, column);
        int32_t image = -1;
        if (list->GetItemImage(row, column, image) && image >= 0)
            shown += (shown.empty() ? "<" : " <") + list->GetImageName(image).GetStdString() + ">";
        return shown;
    }
    // The row whose "ID" cell reads the number.
    static int32_t RowOfId(const Standin::DialogUser& user, int32_t id) {
        Standin::ListBrowser* list = user.Browser(kVoidList);
        for (int32_t row = 0; row < list->GetRowCount(); ++row)
            if (Cell(user, row, 1) == std::to_string(id))
                return row;
        ADD_FAILURE() << "no row of void " << id;
        return -1;
    }

    // A void numbered `id` on kThroughSlab with the values, hosted by the object (none for null).
    MCObjectHandle NumberedVoid(int32_t id, Overrides values, MCObjectHandle host = nullptr) {
        values.push_back({"ID", std::to_string(id)});
        values.push_back({"__Host", host ? Reference(host) : "-1"});
        return PlaceVoid(values);
    }
    // A rectangular mechanical void 300 × 200 numbered `id`.
    MCObjectHandle SimpleVoid(int32_t id, MCObjectHandle host = nullptr) {
        return NumberedVoid(
            id, {{"Shape", "1"}, {"NetWidth", "300"}, {"NetHeight", "200"}, {"Discipline", "2"}}, host);
    }

    static Comment CommentBy(const char* owner, const char* name, const char* text, int32_t day) {
        Comment comment;
        comment.ownerIdentifier = owner;
        comment.ownerName = name;
        comment.text = text;
        comment.date = kFirstDay + day * 86400;
        return comment;
    }

    static MEP::eStatus StatusOf(MCObjectHandle voidObject) { return Void(voidObject).GetInfo().status; }
    static std::vector<Comment> CommentsOf(MCObjectHandle voidObject) {
        return VWFC::Definitions::CVoidSettings::GetComments(voidObject);
    }
};
