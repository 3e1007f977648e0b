// The material editor as a user meets it: name and roughness stored with the sizes untouched, names that
// can be no material file's refused with the reason, a roughness brought within 0 to 100 mm, and Cancel.

#include "definitions/MaterialExpectations.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewMaterial.h"
#include "settings_dialogs/EditorExpectations.h"
#include "support/DialogFixture.h"
#include "support/LimitAlerts.h"

#include <optional>

namespace {

using MaterialEditor = VWFC::VWUI::CMEPSettingsDialog_NewMaterial;
using Standin::DialogUser;

// Built anew on each call, so a test can change its copy and still compare with an untouched one.
// The two sizes differ in useForSizing, 15 giving false and 22 giving true, so an editor that
// dropped or reset the flag would be noticed.
sMEPMaterial Copper() {
    sMEPMaterial copper;
    copper.name = "Copper";
    copper.roughness = 0.0015;
    for (const double outer : {15.0, 22.0}) {
        sMEPSize size;
        size.nominal = TXString::ToStringShortest(outer);
        // The order of these lines matters: the article is put together from the nominal text, and
        // DeriveInner takes no arguments, so it has just the values already set on the size to
        // work from.
        size.article = "Cu-" + size.nominal;
        size.outer = outer;
        size.thickness = 1;
        size.DeriveInner();
        size.useForSizing = outer > 20;
        copper.sizes.push_back(size);
    }
    return copper;
}

class NewMaterialDialog : public DialogFixture {
protected:
    int16_t Run(MaterialEditor& editor, Standin::DialogResponder responder) {
        // The responder has to be in place before the layout runs, since RunDialogLayout comes
        // back after the dialog has closed and the responder is what plays the user in between.
        Dialogs().Respond(std::move(responder));
        return editor.RunDialogLayout("");
    }
};

TEST_F(NewMaterialDialog, ShowsNameAndRoughnessAndStoresWhatWasTypedWithTheSizesUntouched) {
    MaterialEditor editor(Copper());
    const int16_t result = Run(editor, [](DialogUser& user) {
        EXPECT_EQ(user.Value(MaterialEditor::kNameField), "Copper");
        // Compared as a number, so the test does not depend on how many digits the field shows.
        EXPECT_DOUBLE_EQ(std::stod(user.Value(MaterialEditor::kRoughnessField)), 0.0015);
        EXPECT_TRUE(user.SetValue(MaterialEditor::kNameField, "Copper hard"));
        EXPECT_TRUE(user.SetValue(MaterialEditor::kRoughnessField, "0.002"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    // Starts from a fresh Copper and changes just the two edited values, so the comparison also
    // demands that both sizes come back as they were.
    sMEPMaterial expected = Copper();
    expected.name = "Copper hard";
    expected.roughness = 0.002;
    ExpectSameMaterials({editor.Get()}, {expected});
}

TEST_F(NewMaterialDialog, RoughnessShowsAndIsTypedInTheDrawingsUnitAndStoredInMillimetres) {
    // The unit is set before the editor is made, so that it applies to both showing and reading.
    // In centimetres the stored 0.0015 mm shows as 0.00015, and a typed 0.005 is stored as 0.05
    // mm.
    app.Doc().SetLengthUnit(Standin::LengthUnit::Centimetre);
    MaterialEditor editor(Copper());
    Run(editor, [](DialogUser& user) {
        EXPECT_EQ(user.Value(MaterialEditor::kRoughnessField), "0.00015");
        EXPECT_TRUE(user.SetValue(MaterialEditor::kRoughnessField, "0.005"));
        EXPECT_TRUE(user.OK());
    });
    // An exact comparison on purpose: the conversion from centimetres must give the very number
    // that 0.05 stands for, without a trace of rounding.
    EXPECT_EQ(editor.Get().roughness, 0.05);
}

// The name becomes the material's file's: each name that cannot is refused with the alert that says why.
TEST_F(NewMaterialDialog, NameThatCanBeNoMaterialFileIsRefusedWithTheReasonAndTheEditorStaysOpen) {
    // These are keys into the "Global" strings; the expected alert text is looked up through them
    // further down.
    constexpr const char* kBlank = "Alert_GiveName_Title";
    constexpr const char* kControl = "Alert_NameWithControlCharacter_Title";
    constexpr const char* kCharacter = "Alert_NameWithFileNameCharacter_Title";
    constexpr const char* kDevice = "Alert_NameOfDevice_Title";
    constexpr const char* kTooLong = "Alert_NameTooLongForFile_Title";
    // ".csv" follows the name: 251 bytes of name make the longest file name the common systems take.
    const std::string longest(251, 'x');
    // The limit counts bytes, not letters. This letter takes two bytes in UTF-8, so 125 of them
    // make 250 bytes and pass, while one more makes 252 and exceeds 251, although 126 letters are
    // far fewer than 251.
    std::string longestInTwoByteLetters;
    for (int i = 0; i < 125; ++i)
        longestInTwoByteLetters += "\u00e4";
    // Several names come in pairs that mark where a rule ends. A dot is refused at the start but
    // taken inside; "CON" is refused but "CONSOLE" taken; "com9 " is refused despite its blank,
    // and "lpt1.x" despite its extension, while "COM0" passes as no device.
    const struct {
        const char* what;
        std::string name;
        const char* refusal; // null: accepted
    } cases[] = {
        {"empty", "", kBlank},
        {"blanks only", "  ", kBlank},
        {"a line break", "a\nb", kControl},
        {"a tab", "PE\tX", kControl},
        {"a line separator", "PE\u2028X", kControl},
        {"a folder step", "PE/X", kCharacter},
        {"out of the folder", "../../x", kCharacter},
        {"a hidden file", ".hidden", kCharacter},
        {"a back slash", "a\\b", kCharacter},
        {"a colon", "C:x", kCharacter},
        {"a question mark", "PE?", kCharacter},
        {"a device", "CON", kDevice},
        {"a device in small letters with an extension", "lpt1.x", kDevice},
        {"a numbered device with a blank", "com9 ", kDevice},
        {"300 characters", std::string(300, 'x'), kTooLong},
        {"one byte too many", longest + "x", kTooLong},
        {"one letter too many of two bytes each", longestInTwoByteLetters + "\u00e4", kTooLong},
        {"the longest", longest, nullptr},
        {"the longest in letters of two bytes each", longestInTwoByteLetters, nullptr},
        {"a device's name within a longer one", "CONSOLE", nullptr},
        {"no numbered device", "COM0", nullptr},
        {"a dot inside", "PE.X", nullptr},
        {"blanks inside", "PE-X 100", nullptr},
        {"a semicolon", "a;b", nullptr},
        {"a letter beyond ASCII", "St\u00e5l", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Alerts add up over the test, so they are cleared for each case to let the check below
        // ask for exactly one.
        app.ClearAlerts();
        MaterialEditor editor(Copper());
        const int16_t result = Run(editor, [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(MaterialEditor::kNameField, c.name));
            EXPECT_EQ(user.OK(), c.refusal == nullptr);
            // A refused name leaves the editor open, and Cancel then ends the run; an accepted
            // name has already closed it.
            if (user.IsOpen())
                user.Cancel();
        });
        EXPECT_EQ(result, c.refusal ? kDialogResult_Cancel : kDialogResult_OK);
        // A refused name must leave the material with its old name, and an accepted one is stored
        // exactly as typed, without trimming or replacing a character.
        EXPECT_EQ(editor.Get().name.GetStdString(), c.refusal ? "Copper" : c.name);
        if (c.refusal) {
            EXPECT_THAT(InformationTexts(app.Alerts()),
                        ::testing::ElementsAre(TXResStr("Global", c.refusal).GetStdString()));
        } else {
            EXPECT_THAT(InformationTexts(app.Alerts()), ::testing::IsEmpty());
        }
    }
    // The expected alert texts are looked up by key just as the editor's are, so a missing string
    // could go unnoticed in the comparisons. This check covers all the cases at once.
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// A material file holds a roughness from 0 to 100 mm: one outside is refused where typed, naming the field
// and its range, and the editor stays open with the material as it was.
TEST_F(NewMaterialDialog, ARoughnessOutsideWhatAMaterialFileHoldsIsRefused) {
    const struct {
        const char* typed;
        // Zero is a roughness that can be stored, so a refusal needs a value of its own and cannot
        // be written as 0.
        std::optional<double> stored; // none: refused
    } cases[] = {{"-0.1", std::nullopt}, {"0", 0}, {"0.05", 0.05}, {"100", 100}, {"600", std::nullopt},
                 {"1e308", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        app.ClearAlerts();
        // Both ends of the range belong to it: 0 and 100 are stored, -0.1 and 600 are not. The
        // value 1e308 still fits a double, so it is the range that must stop it and not the
        // reading of the number.
        MaterialEditor editor(Copper());
        const int16_t result = Run(editor, [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(MaterialEditor::kRoughnessField, c.typed));
            EXPECT_EQ(user.OK(), c.stored.has_value());
            if (!c.stored)
                EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, c.stored ? kDialogResult_OK : kDialogResult_Cancel);
        // After a refusal the roughness is still the 0.0015 that the material came with; it is not
        // moved to the nearer end of the range.
        EXPECT_DOUBLE_EQ(editor.Get().roughness, c.stored.value_or(Copper().roughness));
        EXPECT_EQ(RefusalsShown(app), c.stored ? std::vector<std::string>{}
                                               : std::vector<std::string>{"Roughness: from 0 mm to 100 mm"});
    }
}

TEST_F(NewMaterialDialog, NewMaterialOpensEmptyAndCancelAnswersWhatItWasMadeWith) {
    // A default material stands for a new one. Both fields are filled before Cancel, so the
    // comparison at the end shows that neither "Steel" nor 0.05 reached the result.
    MaterialEditor editor(sMEPMaterial{});
    const int16_t result = Run(editor, [](DialogUser& user) {
        EXPECT_EQ(user.Value(MaterialEditor::kNameField), "");
        EXPECT_DOUBLE_EQ(std::stod(user.Value(MaterialEditor::kRoughnessField)), 0);
        EXPECT_TRUE(user.SetValue(MaterialEditor::kNameField, "Steel"));
        EXPECT_TRUE(user.SetValue(MaterialEditor::kRoughnessField, "0.05"));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
    ExpectSameMaterials({editor.Get()}, {sMEPMaterial{}});
}

TEST_F(NewMaterialDialog, TwoLabelledRowsUnderTheMaterialTitle) {
    MaterialEditor editor(Copper());
    // The editor has to be shown once before LastShown has a record of it to check.
    Run(editor, [](DialogUser& user) { user.Cancel(); });
    ExpectEditorFrame(LastShown(), TXResStr("MEPSettings", "dialog_NewMaterialTitle"), "NewMaterial");
    ExpectEditorRow(LastShown(), {MaterialEditor::kNameLabel, 0, "static text",
                                  TXResStr("Global", "param_Name"), MaterialEditor::kNameField, "edit text"});
    // The roughness field is a control for real numbers, not for text, and its row follows the
    // name's label.
    ExpectEditorRow(LastShown(),
                    {MaterialEditor::kRoughnessLabel, MaterialEditor::kNameLabel, "static text",
                     TXResStr("Global", "param_Roughness"), MaterialEditor::kRoughnessField, "edit real"});
}

} // namespace
