#pragma once
// What the small definition editors share as the user sees them: the frame (title, the saved-settings place
// of the window, the help texts of OK and Cancel), rows of a label with its field to the right, each label
// below the one before, and refusals told by informational alerts without advice.

#include "host/TXResStr.h"
#include "host/VWDialog.h"
#include "standin/application/Application.h"
#include "standin/dialogs/DialogRecord.h"
#include "standin/dialogs/DialogUser.h"
#include "support/ShownControl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void ExpectEditorFrame(const Standin::DialogRecord& shown, const TXString& title, const char* tag) {
    EXPECT_EQ(shown.title, title);
    EXPECT_EQ(shown.savedCategory, "Zeruzid/MEPSettings");
    EXPECT_EQ(shown.savedTag, tag);
    EXPECT_EQ(ShownControl(shown, kDefaultButtonID).help, TXResStr("Dialog", "Ok_Help").GetStdString());
    EXPECT_EQ(ShownControl(shown, kCancelButtonID).help, TXResStr("Dialog", "Cancel_Help").GetStdString());
}

// Runs the editor with the responder answering it, found by the editor's saved-settings tag.
inline int16_t RunEditor(Standin::Application& app, VWFC::VWUI::VWDialog& editor,
                         Standin::DialogResponder responder) {
    app.Dialogs().RespondTo(editor.GetSavedSettingsTag(), std::move(responder));
    return editor.RunDialogLayout("");
}

// The items of a pull-down or list box as the user sees them now.
inline std::vector<std::string> ChoiceTexts(Standin::DialogUser& user, TControlID id) {
    std::vector<std::string> texts;
    for (const TXString& choice : user.Control(id)->choices)
        texts.push_back(choice.GetStdString());
    return texts;
}

// One row: the label of that kind and text, the first control of the dialog or below the label `above`,
// and the field of that kind right of it.
struct SEditorRow {
    TControlID label;
    TControlID above; // 0 for the first row
    std::string labelKind;
    TXString labelText;
    TControlID field;
    std::string fieldKind;
};

inline void ExpectEditorRow(const Standin::DialogRecord& shown, const SEditorRow& row) {
    SCOPED_TRACE("row of label " + std::to_string(row.label));
    const Standin::DialogControlRecord label = ShownControl(shown, row.label);
    EXPECT_EQ(label.kind, row.labelKind);
    EXPECT_EQ(label.label, row.labelText.GetStdString());
    EXPECT_EQ(label.placement, row.above == 0 ? "first in the dialog" : "below " + std::to_string(row.above));
    const Standin::DialogControlRecord field = ShownControl(shown, row.field);
    EXPECT_EQ(field.kind, row.fieldKind);
    EXPECT_EQ(field.placement, "right of " + std::to_string(row.label));
}

// The texts of the alerts, each expected to be informational and without advice.
inline std::vector<std::string> InformationTexts(const std::vector<Standin::AlertRecord>& alerts) {
    std::vector<std::string> texts;
    for (const Standin::AlertRecord& alert : alerts) {
        EXPECT_EQ(alert.kind, Standin::AlertRecord::Kind::Inform);
        EXPECT_TRUE(alert.advice.IsEmpty());
        texts.push_back(alert.text.GetStdString());
    }
    return texts;
}
