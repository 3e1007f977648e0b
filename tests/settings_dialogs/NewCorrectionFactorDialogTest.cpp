// The correction-factor editor as a user meets it: the factor given back at OK with its index untouched and
// its texts made fit for the factor file, the empty name refused with the dialog kept open, OK disabled while
// the factor is not above 0, Cancel, and the frame the settings editors share.

#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewCorrectionFactor.h"
#include "settings_dialogs/EditorExpectations.h"
#include "support/DialogFixture.h"

#include <optional>

namespace {

using FactorEditor = VWFC::VWUI::CMEPSettingsDialog_NewCorrectionFactor;
using VWFC::Definitions::sFHCorrectionFactor;

// Opens the correction-factor editor on a given factor, plays a user's entries and compares the
// factor handed back. Run registers the responder under the dialog's name and then runs the
// editor, which the caller has built and can still ask for its result with Get afterwards. Two
// different guards are covered: an empty name is refused when OK is pressed, whereas a factor that
// is not above 0 already disables the OK button. Index and untouched fields must come back as they
// were given.
class NewCorrectionFactorDialog : public DialogFixture {
protected:
    // The editor is passed by reference because the tests call Get on it after the dialog has
    // closed.
    int16_t Run(FactorEditor& editor, Standin::DialogResponder responder) {
        Dialogs().RespondTo("NewCorrectionFactor", std::move(responder));
        return editor.RunDialogLayout("");
    }
};

// Names and descriptions must match exactly, so a lost or additional blank fails; the factor is
// compared within the rounding EXPECT_DOUBLE_EQ allows.
void ExpectSameFactor(const sFHCorrectionFactor& actual, const sFHCorrectionFactor& expected) {
    EXPECT_EQ(actual.index, expected.index);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.description, expected.description);
    EXPECT_DOUBLE_EQ(actual.factor, expected.factor);
}

// The factor file holds one factor per line with ";" between the fields: what would break a line or a field
// is replaced, so that the file can still be written.
TEST_F(NewCorrectionFactorDialog, OKGivesTheFactorAsTypedWithItsIndexAndTextsFitForTheFile) {
    // An empty given factor has index -1 and factor 1, as the case with a name of blanks shows: it
    // types no factor and expects 1. Unlike a breaker size, a new factor keeps its -1 at OK, so
    // numbering it is not this editor's work. Of the texts only line ends change. A "\r\n" counts
    // as one line end, so the description with "\r\n", "\r" and "\n" comes back with three blanks,
    // not four. A name made of blanks is accepted, as it is not empty.
    const struct {
        const char* name;
        sFHCorrectionFactor given;
        std::optional<const char*> typedName; // none: left as shown
        std::optional<const char*> typedDescription;
        std::optional<const char*> typedFactor;
        sFHCorrectionFactor expected;
    } cases[] = {
        {"a new factor", {}, "Tiles", "Ceramic tiles", "1.1", {-1, "Tiles", "Ceramic tiles", 1.1}},
        {"an edited factor keeps its index",
         {3, "Parquet", "Oak", 0.8},
         "Parquet 2",
         "",
         "0.75",
         {3, "Parquet 2", "", 0.75}},
        {"nothing typed",
         {5, "Carpet", "Wool", 0.6},
         std::nullopt,
         std::nullopt,
         std::nullopt,
         {5, "Carpet", "Wool", 0.6}},
        {"\";\" is kept", {}, "Tiles; glazed", "a;b;", "1", {-1, "Tiles; glazed", "a;b;", 1}},
        {"each line end becomes one blank",
         {2, "Screed", "", 1},
         "Screed\nthin",
         "first\r\nsecond\rthird\nfourth",
         std::nullopt,
         {2, "Screed thin", "first second third fourth", 1}},
        {"both in one text", {}, "Stone", "slate;\r\nmarble", "0.9", {-1, "Stone", "slate; marble", 0.9}},
        {"a name of blanks", {}, "   ", std::nullopt, std::nullopt, {-1, "   ", "", 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.ClearAlerts();
        FactorEditor editor(c.given);
        const int16_t result = Run(editor, [&](Standin::DialogUser& user) {
            // The opening values are checked first, so that a field left untouched is known to
            // hold the given value at OK.
            EXPECT_EQ(user.Value(FactorEditor::kNameField), c.given.name.GetStdString());
            EXPECT_EQ(user.Value(FactorEditor::kDescriptionField), c.given.description.GetStdString());
            EXPECT_EQ(user.Value(FactorEditor::kFactorField),
                      Standin::FormatDialogNumber(c.given.factor).GetStdString());
            // An empty optional leaves the field alone, while an optional holding an empty text
            // clears it, as the edited factor does with its description.
            if (c.typedName)
                EXPECT_TRUE(user.SetValue(FactorEditor::kNameField, *c.typedName));
            if (c.typedDescription)
                EXPECT_TRUE(user.SetValue(FactorEditor::kDescriptionField, *c.typedDescription));
            if (c.typedFactor)
                EXPECT_TRUE(user.SetValue(FactorEditor::kFactorField, *c.typedFactor));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        ExpectSameFactor(editor.Get(), c.expected);
        // Replacing line ends happens without a message to the user.
        EXPECT_TRUE(app.Alerts().empty());
    }
}

TEST_F(NewCorrectionFactorDialog, AnEmptyNameIsRefusedAndTheEditorStaysOpenWithTheEntries) {
    FactorEditor editor(sFHCorrectionFactor{4, "Tiles", "Ceramic", 1.1});
    const int16_t result = Run(editor, [this](Standin::DialogUser& user) {
        // The factor is changed before the refusal, so that the check further down can tell
        // whether a refused OK loses other entries.
        EXPECT_TRUE(user.SetValue(FactorEditor::kFactorField, "1.25"));
        EXPECT_TRUE(user.SetValue(FactorEditor::kNameField, ""));
        EXPECT_FALSE(user.OK());
        EXPECT_TRUE(user.IsOpen());
        // Comparing the whole list also proves that the refusal shows one message and no second
        // one.
        EXPECT_EQ(InformationTexts(app.Alerts()),
                  std::vector<std::string>{TXResStr("Global", "Alert_GiveName_Title").GetStdString()});
        EXPECT_EQ(user.Value(FactorEditor::kFactorField), "1.25");
        EXPECT_TRUE(user.SetValue(FactorEditor::kNameField, "Tiles 2"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    // The description was not touched and comes back as given, next to the corrected name and the
    // factor typed before the refusal.
    ExpectSameFactor(editor.Get(), {4, "Tiles 2", "Ceramic", 1.25});
}

// The factor file keeps no factor that is not above 0: such a factor cannot be confirmed.
TEST_F(NewCorrectionFactorDialog, OKNeedsAFactorAbove0) {
    // The name is filled in, so that the factor alone decides about OK here.
    FactorEditor editor(sFHCorrectionFactor{-1, "Tiles", "", 0});
    const int16_t result = Run(editor, [](Standin::DialogUser& user) {
        // The button has to be right from the start, before any change to a field could have
        // updated it.
        EXPECT_FALSE(user.Control(kDefaultButtonID)->enabled) << "opened with a factor of 0";
        // The first entry spells out std::pair so that the type of the list can be deduced; the
        // others follow it. The values go back and forth across 0, so the button must be updated
        // in both directions. The last one has to be above 0, because the OK after the loop
        // confirms it and 2.5 is expected back.
        for (const auto& [typed, enabled] : {std::pair{"1", true},
                                             {"0", false},
                                             {"-0.5", false},
                                             {"0.001", true},
                                             {"-1e-9", false},
                                             {"2.5", true}}) {
            EXPECT_TRUE(user.SetValue(FactorEditor::kFactorField, typed));
            EXPECT_EQ(user.Control(kDefaultButtonID)->enabled, enabled) << typed;
        }
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    ExpectSameFactor(editor.Get(), {-1, "Tiles", "", 2.5});
}

TEST_F(NewCorrectionFactorDialog, CancelGivesNothingBack) {
    const sFHCorrectionFactor given{6, "Carpet", "Wool", 0.6};
    // The first text would be changed at OK, the second is refused there. In both cases the given
    // factor must come back without a trace of them.
    const struct {
        const char* name;
        const char* typedName;
    } cases[] = {{"typed, then cancelled", "Changed;\nname"}, {"OK refused, then cancelled", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FactorEditor editor(given);
        const int16_t result = Run(editor, [&](Standin::DialogUser& user) {
            EXPECT_TRUE(user.SetValue(FactorEditor::kNameField, c.typedName));
            // A factor above 0 keeps the OK button enabled, so the refusal below comes from the
            // empty name.
            EXPECT_TRUE(user.SetValue(FactorEditor::kFactorField, "3"));
            if (*c.typedName == '\0')
                EXPECT_FALSE(user.OK());
            EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, kDialogResult_Cancel);
        ExpectSameFactor(editor.Get(), given);
    }
}

TEST_F(NewCorrectionFactorDialog, ThreeLabelledRowsUnderTheFactorTitle) {
    FactorEditor editor(sFHCorrectionFactor{});
    Run(editor, [](Standin::DialogUser& user) {
        // Edit type and height are read from the open dialog, title and rows from its record after
        // closing.
        EXPECT_EQ(user.Control(FactorEditor::kFactorField)->editType, kEditControlReal);
        EXPECT_EQ(user.Control(FactorEditor::kNameField)->height, 1);
        // The description is three lines high, which is how line ends can get into a text meant
        // for a single line.
        EXPECT_EQ(user.Control(FactorEditor::kDescriptionField)->height, 3);
        user.Cancel();
    });
    ExpectEditorFrame(LastShown(), TXResStr("Global", "param_Factor"), "NewCorrectionFactor");
    // The second value of a row is the label it stands below, 0 for the first. The three rows form
    // a chain, description below name and factor below description, so a row inserted or moved
    // breaks the one after it as well.
    ExpectEditorRow(LastShown(), {FactorEditor::kNameLabel, 0, "static text",
                                  TXResStr("Global", "param_Name"), FactorEditor::kNameField, "edit text"});
    ExpectEditorRow(LastShown(),
                    {FactorEditor::kDescriptionLabel, FactorEditor::kNameLabel, "static text",
                     TXResStr("Global", "param_Description"), FactorEditor::kDescriptionField, "edit text"});
    ExpectEditorRow(LastShown(),
                    {FactorEditor::kFactorLabel, FactorEditor::kDescriptionLabel, "static text",
                     TXResStr("Global", "param_Factor"), FactorEditor::kFactorField, "edit real"});
}

} // namespace
