// The reference level editor as a user meets it: the level given back at OK with its id untouched, names and
// heights taken as typed, the empty name refused with the dialog kept open, Cancel, and the frame the
// settings editors share.

#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewLevel.h"
#include "support/DialogFixture.h"

#include <optional>
#include <vector>

namespace {

using LevelEditor = VWFC::VWUI::CMEPSettingsDialog_NewLevel;
using Standin::DialogUser;
using VWFC::Definitions::sReferenceLevel;

class NewLevelDialog : public DialogFixture {
protected:
    int16_t Run(LevelEditor& editor, Standin::DialogResponder responder) {
        Dialogs().RespondTo("NewLevel", std::move(responder));
        return editor.RunDialogLayout("");
    }

    size_t GiveNameAlerts() const {
        return size_t(std::ranges::count_if(app.Alerts(), [](const Standin::AlertRecord& alert) {
            return alert.kind == Standin::AlertRecord::Kind::Inform &&
                   alert.text == TXResStr("Global", "Alert_GiveName_Title") && alert.advice.IsEmpty();
        }));
    }
};

TEST_F(NewLevelDialog, OKGivesTheLevelAsTypedWithItsIdUnchanged) {
    const struct {
        const char* name;
        sReferenceLevel given;
        std::optional<const char*> typedName; // none: left as shown
        std::optional<const char*> typedHeight;
        sReferenceLevel expected;
    } cases[] = {
        {"a new level", {-1, "", 0}, "First floor", "3000", {-1, "First floor", 3000}},
        {"an edited level keeps its id", {7, "Roof", 9000}, "Roof top", "9400.5", {7, "Roof top", 9400.5}},
        {"nothing typed", {4, "Basement", -2500}, std::nullopt, std::nullopt, {4, "Basement", -2500}},
        {"a height of 0", {3, "Ground", 250}, std::nullopt, "0", {3, "Ground", 0}},
        {"a negative height", {-1, "", 0}, "Pit", "-500", {-1, "Pit", -500}},
        {"the name it had", {2, "Level", 10}, "Level", "20", {2, "Level", 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelEditor editor(c.given);
        const int16_t result = Run(editor, [&](DialogUser& user) {
            EXPECT_EQ(user.Value(LevelEditor::kNameField), c.given.name.GetStdString());
            EXPECT_EQ(user.Value(LevelEditor::kHeightField),
                      Standin::FormatDialogNumber(c.given.offset).GetStdString());
            if (c.typedName)
                EXPECT_TRUE(user.SetValue(LevelEditor::kNameField, *c.typedName));
            if (c.typedHeight)
                EXPECT_TRUE(user.SetValue(LevelEditor::kHeightField, *c.typedHeight));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        EXPECT_EQ(editor.Get().id, c.expected.id);
        EXPECT_EQ(editor.Get().name, c.expected.name);
        EXPECT_DOUBLE_EQ(editor.Get().offset, c.expected.offset);
    }
    EXPECT_EQ(GiveNameAlerts(), 0u);
}

TEST_F(NewLevelDialog, TheHeightIsShownAndTypedInTheDrawingsLengthUnit) {
    const struct {
        Standin::LengthUnit unit;
        double stored;
        const char* shown;
        const char* typed;
        double returned; // mm
    } cases[] = {
        {Standin::LengthUnit::Metre, 2500, "2.5", "3", 3000},
        {Standin::LengthUnit::Metre, -500, "-0.5", "-1.25", -1250},
        {Standin::LengthUnit::Centimetre, 2500, "250", "12.5", 125},
        {Standin::LengthUnit::Millimetre, 2500, "2500", "3", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        app.Doc().SetLengthUnit(c.unit);
        LevelEditor editor(sReferenceLevel{4, "Level", c.stored});
        Run(editor, [&](DialogUser& user) {
            EXPECT_EQ(user.Value(LevelEditor::kHeightField), c.shown);
            EXPECT_TRUE(user.SetValue(LevelEditor::kHeightField, c.typed));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_DOUBLE_EQ(editor.Get().offset, c.returned);
    }
}

TEST_F(NewLevelDialog, AnEmptyNameIsRefusedAndTheEditorStaysOpenWithTheEntries) {
    LevelEditor editor(sReferenceLevel{5, "Mezzanine", 1500});
    const int16_t result = Run(editor, [this](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(LevelEditor::kHeightField, "1750"));
        EXPECT_TRUE(user.SetValue(LevelEditor::kNameField, ""));
        EXPECT_FALSE(user.OK());
        EXPECT_TRUE(user.IsOpen());
        EXPECT_EQ(GiveNameAlerts(), 1u);
        EXPECT_EQ(user.Value(LevelEditor::kHeightField), "1750");
        EXPECT_TRUE(user.SetValue(LevelEditor::kNameField, "Mezzanine 2"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    EXPECT_EQ(editor.Get().id, 5);
    EXPECT_EQ(editor.Get().name, "Mezzanine 2");
    EXPECT_DOUBLE_EQ(editor.Get().offset, 1750);
}

// Levels are offered and shown by name: a name that is no name, breaks its line or is another level's of
// the drawing is refused, the editor staying open.
TEST_F(NewLevelDialog, ANameBlankTakenOrHoldingAControlCharacterIsRefused) {
    const std::vector<sReferenceLevel> levels{{1, "Ground", 0}, {2, "First floor", 3000}};
    const sReferenceLevel added{-1, "", 0};
    const struct {
        const char* what;
        sReferenceLevel given;
        const char* typed;
        const char* alert; // null: taken
    } cases[] = {
        {"another level's name", added, "Ground", "Alert_NameInUse_Title"},
        {"another level's name with blanks around it", added, " Ground ", "Alert_NameInUse_Title"},
        {"an edited level given another's name", levels[1], "Ground", "Alert_NameInUse_Title"},
        {"blanks only", added, "   ", "Alert_GiveName_Title"},
        {"a line break at its end", added, "Roof\n", "Alert_NameWithControlCharacter_Title"},
        {"a tab", added, "Ro\tof", "Alert_NameWithControlCharacter_Title"},
        {"a name of its own", added, "Roof", nullptr},
        {"an edited level's own name", levels[1], "First floor", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t alerts = app.Alerts().size();
        LevelEditor editor(c.given, levels);
        const int16_t result = Run(editor, [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(LevelEditor::kNameField, c.typed));
            EXPECT_EQ(user.OK(), c.alert == nullptr);
            if (user.IsOpen())
                EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, c.alert ? kDialogResult_Cancel : kDialogResult_OK);
        ASSERT_EQ(app.Alerts().size(), alerts + (c.alert ? 1 : 0));
        if (c.alert)
            EXPECT_EQ(app.Alerts().back().text, TXResStr("Global", c.alert));
        else
            EXPECT_EQ(editor.Get().name, c.typed);
        EXPECT_EQ(editor.Get().id, c.given.id);
    }
}

TEST_F(NewLevelDialog, CancelGivesNothingBack) {
    const sReferenceLevel given{3, "Ground", 0};
    const struct {
        const char* name;
        const char* typedName;
    } cases[] = {{"typed, then cancelled", "Changed"}, {"OK refused, then cancelled", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelEditor editor(given);
        const int16_t result = Run(editor, [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(LevelEditor::kNameField, c.typedName));
            EXPECT_TRUE(user.SetValue(LevelEditor::kHeightField, "4200"));
            if (*c.typedName == '\0')
                EXPECT_FALSE(user.OK());
            EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, kDialogResult_Cancel);
        EXPECT_EQ(editor.Get().id, given.id);
        EXPECT_EQ(editor.Get().name, given.name);
        EXPECT_DOUBLE_EQ(editor.Get().offset, given.offset);
    }
}

TEST_F(NewLevelDialog, TextThatIsNoNumberIsRefusedAndTheHeightKept) {
    rejectionsExpected = true;
    LevelEditor editor(sReferenceLevel{-1, "", 0});
    Run(editor, [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(LevelEditor::kHeightField, "2750"));
        for (const char* typed : {"abc", "", "12 storeys", "3,5"}) {
            SCOPED_TRACE(typed);
            EXPECT_FALSE(user.SetValue(LevelEditor::kHeightField, typed));
            EXPECT_EQ(user.Value(LevelEditor::kHeightField), "2750");
        }
        EXPECT_TRUE(user.SetValue(LevelEditor::kNameField, "Attic"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(editor.Get().name, "Attic");
    EXPECT_DOUBLE_EQ(editor.Get().offset, 2750);
    EXPECT_EQ(Dialogs().Rejections().size(), 4u);
}

TEST_F(NewLevelDialog, TheFrameIsThatOfTheSettingsEditors) {
    rejectionsExpected = true;
    LevelEditor editor(sReferenceLevel{});
    Run(editor, [](DialogUser& user) {
        EXPECT_EQ(user.Control(LevelEditor::kHeightField)->editType, kEditControlDimension);
        EXPECT_FALSE(user.MoveWindow({120, 80, 600, 400})); // fixed size
        user.Cancel();
    });
    const Standin::DialogRecord& shown = LastShown();
    EXPECT_EQ(shown.title, TXResStr("MEPSettings", "NewReferenceLevel"));
    EXPECT_EQ(shown.savedCategory, "Zeruzid/MEPSettings");
    EXPECT_EQ(shown.savedTag, "NewLevel");
    EXPECT_EQ(Shown(kDefaultButtonID).label, TXResStr("Dialog", "Ok").GetStdString());
    EXPECT_EQ(Shown(kCancelButtonID).label, TXResStr("Dialog", "Cancel").GetStdString());
    EXPECT_EQ(Shown(kDefaultButtonID).help, TXResStr("Dialog", "Ok_Help").GetStdString());
    EXPECT_EQ(Shown(kCancelButtonID).help, TXResStr("Dialog", "Cancel_Help").GetStdString());
    EXPECT_EQ(Shown(LevelEditor::kNameLabel).label, TXResStr("Global", "param_Name").GetStdString());
    EXPECT_EQ(Shown(LevelEditor::kHeightLabel).label, TXResStr("Global", "param_Height").GetStdString());
    const struct {
        TControlID id;
        const char* placement;
    } places[] = {{LevelEditor::kNameLabel, "first in the dialog"},
                  {LevelEditor::kNameField, "right of 3"},
                  {LevelEditor::kHeightLabel, "below 3"},
                  {LevelEditor::kHeightField, "right of 5"}};
    for (const auto& place : places)
        EXPECT_EQ(Shown(place.id).placement, place.placement) << "control " << place.id;
}

} // namespace
