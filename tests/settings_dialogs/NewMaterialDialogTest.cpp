// The material editor as a user meets it: name and roughness stored with the sizes untouched, names that
// can be no material's refused, a roughness brought within 0 to 100 mm, and Cancel.

#include "definitions/MaterialExpectations.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewMaterial.h"
#include "settings_dialogs/EditorExpectations.h"
#include "support/DialogFixture.h"

namespace {

using MaterialEditor = VWFC::VWUI::CMEPSettingsDialog_NewMaterial;
using Standin::DialogUser;

sMEPMaterial Copper() {
    sMEPMaterial copper;
    copper.name = "Copper";
    copper.roughness = 0.0015;
    for (const double outer : {15.0, 22.0}) {
        sMEPSize size;
        size.nominal = TXString::ToStringShortest(outer);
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
        Dialogs().Respond(std::move(responder));
        return editor.RunDialogLayout("");
    }
};

TEST_F(NewMaterialDialog, ShowsNameAndRoughnessAndStoresWhatWasTypedWithTheSizesUntouched) {
    MaterialEditor editor(Copper());
    const int16_t result = Run(editor, [](DialogUser& user) {
        EXPECT_EQ(user.Value(MaterialEditor::kNameField), "Copper");
        EXPECT_DOUBLE_EQ(std::stod(user.Value(MaterialEditor::kRoughnessField)), 0.0015);
        EXPECT_TRUE(user.SetValue(MaterialEditor::kNameField, "Copper hard"));
        EXPECT_TRUE(user.SetValue(MaterialEditor::kRoughnessField, "0.002"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    sMEPMaterial expected = Copper();
    expected.name = "Copper hard";
    expected.roughness = 0.002;
    ExpectSameMaterials({editor.Get()}, {expected});
}

TEST_F(NewMaterialDialog, RoughnessShowsAndIsTypedInTheDrawingsUnitAndStoredInMillimetres) {
    app.Doc().SetLengthUnit(Standin::LengthUnit::Centimetre);
    MaterialEditor editor(Copper());
    Run(editor, [](DialogUser& user) {
        EXPECT_EQ(user.Value(MaterialEditor::kRoughnessField), "0.00015");
        EXPECT_TRUE(user.SetValue(MaterialEditor::kRoughnessField, "0.005"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(editor.Get().roughness, 0.05);
}

TEST_F(NewMaterialDialog, NameThatCanBeNoMaterialFileIsRefusedAndTheEditorStaysOpen) {
    const struct {
        const char* name;
        bool accepted;
    } cases[] = {{"", false}, {".hidden", false}, {".", false},       {"PE/X", false}, {"/", false},
                 {" ", true}, {"PE.X", true},     {"PE-X 100", true}, {"a;b", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("name \"") + c.name + "\"");
        app.ClearAlerts();
        MaterialEditor editor(Copper());
        const int16_t result = Run(editor, [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(MaterialEditor::kNameField, c.name));
            EXPECT_EQ(user.OK(), c.accepted);
            if (user.IsOpen())
                user.Cancel();
        });
        EXPECT_EQ(result, c.accepted ? kDialogResult_OK : kDialogResult_Cancel);
        EXPECT_EQ(editor.Get().name.GetStdString(), c.accepted ? c.name : "Copper");
        if (c.accepted) {
            EXPECT_THAT(InformationTexts(app.Alerts()), ::testing::IsEmpty());
        } else {
            EXPECT_THAT(InformationTexts(app.Alerts()),
                        ::testing::ElementsAre(TXResStr("Global", "Alert_GiveName_Title").GetStdString()));
        }
    }
}

TEST_F(NewMaterialDialog, ARoughnessIsStoredWithinWhatAMaterialFileHolds) {
    const struct {
        const char* typed;
        double stored;
    } cases[] = {{"-0.1", 0}, {"0", 0}, {"0.05", 0.05}, {"100", 100}, {"1e308", 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        MaterialEditor editor(Copper());
        Run(editor, [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(MaterialEditor::kRoughnessField, c.typed));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_DOUBLE_EQ(editor.Get().roughness, c.stored);
        EXPECT_FALSE(std::signbit(editor.Get().roughness));
    }
}

TEST_F(NewMaterialDialog, NewMaterialOpensEmptyAndCancelAnswersWhatItWasMadeWith) {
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
    Run(editor, [](DialogUser& user) { user.Cancel(); });
    ExpectEditorFrame(LastShown(), TXResStr("MEPSettings", "dialog_NewMaterialTitle"), "NewMaterial");
    ExpectEditorRow(LastShown(), {MaterialEditor::kNameLabel, 0, "static text",
                                  TXResStr("Global", "param_Name"), MaterialEditor::kNameField, "edit text"});
    ExpectEditorRow(LastShown(),
                    {MaterialEditor::kRoughnessLabel, MaterialEditor::kNameLabel, "static text",
                     TXResStr("Global", "param_Roughness"), MaterialEditor::kRoughnessField, "edit real"});
}

} // namespace
