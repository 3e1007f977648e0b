// The insulation page of the ducting settings dialog and the reference levels page of the electrical one as
// a user meets them: the rows of insulations, linings and levels in the drawing's units, definitions added,
// edited and removed through their editors and stored at once, the levels touched kept for OK, the preview
// highlighting the level selected in the list, and Cancel taking every change back.

#include "definitions/CustomLevel.h"
#include "host/VWClass.h"
#include "settings_dialogs/CMEPSettingsDialog_NewInsulation.h"
#include "settings_dialogs/CMEPSettingsDialog_NewLevel.h"
#include "settings_dialogs/SettingsDialogFixture.h"
#include "support/FieldList.h"

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using InsulationEditor = VWFC::VWUI::CMEPSettingsDialog_NewInsulation;
using LevelEditor = VWFC::VWUI::CMEPSettingsDialog_NewLevel;
using InsulationPageDialog = VWFC::VWUI::CMepSettingsDialog;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using VWFC::Definitions::CustomLevel;
using VWFC::Definitions::Insulation;
using VWFC::Definitions::Lining;
using VWFC::Definitions::sInsulation;
using VWFC::Definitions::sLining;
using VWFC::Definitions::sReferenceLevel;
using VWFC::Definitions::TInsulationRanges;
using VWFC::VWObjects::VWClass;

// The electrical dialog with the levels it recorded as changed, which OK hands on.
class LevelsRecordingDialog : public VWFC::VWUI::CElectricalSettingsDialog {
public:
    // The reference points into the dialog, so it holds only while the dialog object lives;
    // RunRecordingLevels below returns a copy for that reason.
    const std::vector<int32_t>& ChangedLevels() const { return fChangedLevels; }
};

// The Add helpers put definitions straight into the drawing before a dialog opens, while the Enter
// helpers queue the answer of an editor that a later button press will open. Names and Levels read
// what the drawing stores, Rows and HighlightedLevel what the dialog shows, so a test can compare
// the two while the dialog is still open.
class InsulationLevelSettings : public SettingsDialogFixture {
protected:
    // Runs the electrical settings dialog with the responder; answers the levels it recorded as changed
    // when it was closed and gone.
    std::vector<int32_t> RunRecordingLevels(Standin::DialogResponder responder) {
        // Declared outside the run so that the object outlives its window: the recorded list is
        // still there after the responder has pressed OK or Cancel.
        LevelsRecordingDialog dialog;
        // The responder has to be queued before the layout runs, because RunDialogLayout comes
        // back only once the dialog has been answered.
        app.Dialogs().Respond(std::move(responder));
        dialog.RunDialogLayout("");
        return dialog.ChangedLevels();
    }

    static std::vector<std::string> Rows(const DialogUser& user, TControlID list) {
        // A row is one string with its cells joined by " | ", so an insulation without a class
        // reads "Foam | " with nothing after the bar.
        return user.Browser(list)->RowLines();
    }

    void AddInsulation(const char* name, int32_t classIndex = -1) {
        // The id -1 stands for a definition that is not stored yet, and a class index of -1 for no
        // class.
        sInsulation insulation{-1, name, classIndex};
        TInsulationRanges ranges;
        InEvent([&] { Insulation::Add(MEP::kDucting, insulation, ranges); });
    }
    void AddLining(const char* name, int32_t classIndex, double roughness) {
        sLining lining{-1, name, classIndex, roughness};
        TInsulationRanges ranges;
        InEvent([&] { Lining::Add(MEP::kDucting, lining, ranges); });
    }
    int32_t AddLevel(const char* name, double offset) {
        sReferenceLevel level{-1, name, offset};
        // Add writes the id it gave the level into the structure. The lambda holds level by
        // reference, and the return below relies on it having run by then; capturing a copy would
        // hand back -1.
        InEvent([&] { CustomLevel::Add(level); });
        return level.id;
    }

    // The insulation editor's answer to come: the name typed (when given), then OK.
    void EnterDefinition(const char* name, const char* expectedName = nullptr) {
        // The capture is by value because this helper has returned long before the editor opens.
        // Only the pointers are copied, not the text, so callers must pass strings that live on,
        // such as literals.
        app.Dialogs().RespondTo("NewInsulation", [=](DialogUser& user) {
            // A null expectedName skips the check, whereas "" demands that the field starts empty.
            // It has to come before SetValue, which overwrites what the editor opened with.
            if (expectedName)
                EXPECT_EQ(user.Value(InsulationEditor::kNameField), expectedName);
            EXPECT_TRUE(user.SetValue(InsulationEditor::kNameField, name));
            EXPECT_TRUE(user.OK());
        });
    }
    // The level editor's answer to come: name and height typed, then OK.
    void EnterLevel(const char* name, const char* height) {
        app.Dialogs().RespondTo("NewLevel", [=](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(LevelEditor::kNameField, name));
            // The height is typed as the user would type it, in the drawing's unit. The cases
            // expect "3000" to be stored as 3000, so they depend on the fixture's drawing being in
            // millimetres.
            EXPECT_TRUE(user.SetValue(LevelEditor::kHeightField, height));
            EXPECT_TRUE(user.OK());
        });
    }

    // Works for both insulations and linings, since it needs only a name member. The stored order
    // is kept, so comparisons with the result check the order as well as the names.
    template <class Definition> static std::vector<std::string> Names(const std::vector<Definition>& stored) {
        std::vector<std::string> names;
        for (const Definition& definition : stored)
            names.push_back(definition.name.GetStdString());
        return names;
    }
    static std::vector<std::string> Levels() {
        std::vector<std::string> levels;
        // The cast drops the fraction: an offset of 2500.5 would read 2500. Tests that compare
        // through this helper should therefore use whole millimetres.
        for (const sReferenceLevel& level : CustomLevel::Get())
            levels.push_back(level.name.GetStdString() + " " + std::to_string(int(level.offset)));
        return levels;
    }

    // The name of the level the preview painted as selected last; empty when it painted none so.
    static std::string HighlightedLevel(DialogUser& user) {
        // A control without a painting gives "no painting" rather than "", so a preview that
        // painted nothing cannot pass for one without a selection.
        const std::optional<std::vector<std::string>> painted =
            user.Read(InsulationPageDialog::kLevelsPreview);
        if (!painted)
            return "no painting";
        // Only the selected level gets a filled background, and its name is the first text painted
        // after that fill, ahead of its elevation. Writing the bound as k + 1 < size keeps an
        // empty painting from wrapping round, as size - 1 would.
        for (size_t k = 0; k + 1 < painted->size(); ++k)
            if ((*painted)[k].starts_with("fill "))
                for (size_t t = k + 1; t < painted->size(); ++t)
                    if ((*painted)[t].starts_with("text \"")) {
                        // The 6 is the length of the leading text and quote. In a line starting
                        // with text "Roof", the closing quote is at 10, so 10 - 6 = 4 characters
                        // are taken. A name holding a quote itself would be cut there.
                        const std::string& text = (*painted)[t];
                        return text.substr(6, text.find('"', 6) - 6);
                    }
        return "";
    }
};

// Rows stand for the definitions by their place, so no list lets the user sort it.
TEST_F(InsulationLevelSettings, TheListsHaveTheirColumnsAndCannotBeSorted) {
    // Builds a column the way the browser reports it: the translated title, then the key in
    // brackets, the width and the type. The insulation and lining lists have fixed keys such as
    // InsulationName, while the level list uses the translated title as its key too, hence the
    // separate argument.
    const auto column = [](const char* title, const std::string& key, int width) {
        return TXResStr("Global", title).GetStdString() + " [" + key + "] width " + std::to_string(width) +
               ", type 0";
    };
    const struct {
        MEP::eDiscipline discipline;
        TControlID list;
        std::vector<std::string> columns;
        const char* options;
    } cases[] = {
        {MEP::kDucting,
         InsulationPageDialog::kInsulationList,
         {column("param_Name", "InsulationName", 200), column("param_Class", "Class", 200)},
         "single selection"},
        {MEP::kDucting,
         InsulationPageDialog::kLiningList,
         {column("param_Name", "InsulationName", 200), column("param_Class", "Class", 200),
          column("param_Roughness", "Roughness", 100)},
         "single selection"},
        {MEP::kElectrical,
         InsulationPageDialog::kLevelList,
         {column("param_Name", TXResStr("Global", "param_Name").GetStdString(), 200),
          column("param_Height", TXResStr("Global", "param_Height").GetStdString(), 50)},
         "single selection, column lines"},
    };
    for (const auto& c : cases) {
        // The cases differ in their list, so its control id is enough to tell which one failed.
        SCOPED_TRACE(c.list);
        RunSettings(c.discipline, [&](DialogUser& user) {
            EXPECT_THAT(user.Browser(c.list)->ColumnLines(), ElementsAreArray(c.columns));
            EXPECT_EQ(user.Browser(c.list)->OptionsLine(), c.options);
            EXPECT_TRUE(user.Cancel());
        });
    }
}

// The preview is handed the host's symbol-display request once, with no symbol.
TEST_F(InsulationLevelSettings, ThePreviewGetsTheSymbolDisplayRequestWithoutSymbol) {
    RunSettings(MEP::kElectrical, [](DialogUser& user) {
        const auto& request = user.Control(InsulationPageDialog::kLevelsPreview)->symbolUpdate;
        // An ASSERT leaves only the responder, not the test, and needs a lambda returning void.
        // Without it the lines below would read through an empty optional.
        ASSERT_TRUE(request.has_value());
        EXPECT_EQ(request->name, "");
        const SSymbolDisplayValues& values = request->values;
        // The fields are compared as one tuple so that a failure prints all seven together. Both
        // sides must keep the same order.
        EXPECT_EQ(std::tuple(values.width, values.height, values.margin, values.renderMode,
                             values.fitToControl, values.view, values.showFrame),
                  std::tuple(400, 200, -1, 2, true, 2, false));
        EXPECT_TRUE(user.Cancel());
    });
}

// The definitions are added out of alphabetical order on purpose: Rock wool goes in first and is
// expected last, because the rows are sorted by name.
TEST_F(InsulationLevelSettings, InsulationAndLiningRowsShowTheClassOfTheDrawingAndTheRoughnessInItsUnit) {
    const int32_t ducts = VWClass("Insulation-Ducts").GetClassIndex();
    // The expected empty class cells for index 9999 mean something only if the drawing really has
    // no such class, so the test stops here if it does.
    ASSERT_FALSE(VWClass::IsValidClassIndex(9999));
    AddInsulation("Rock wool", ducts);
    AddInsulation("Foam");
    AddInsulation("Glass wool", 9999);
    // Roughness is stored in millimetres whatever the drawing shows: 0.9 reads 0.9 mm in the first
    // case and 0.09 cm in the second.
    AddLining("Felt", ducts, 0.9);
    AddLining("Acoustic foam", 9999, 1.5);
    const struct {
        Standin::LengthUnit unit;
        std::vector<std::string> linings;
    } cases[] = {
        {Standin::LengthUnit::Millimetre, {"Acoustic foam |  | 1.5 mm", "Felt | Insulation-Ducts | 0.9 mm"}},
        {Standin::LengthUnit::Centimetre,
         {"Acoustic foam |  | 0.15 cm", "Felt | Insulation-Ducts | 0.09 cm"}},
    };
    for (const auto& c : cases) {
        // The unit is changed before the dialog is opened, and the definitions are not stored anew
        // between the cases, so a difference in the rows comes from the display alone.
        Doc().SetLengthUnit(c.unit);
        RunSettings(MEP::kDucting, [&](DialogUser& user) {
            EXPECT_THAT(Rows(user, InsulationPageDialog::kInsulationList),
                        ElementsAre("Foam | ", "Glass wool | ", "Rock wool | Insulation-Ducts"));
            EXPECT_THAT(Rows(user, InsulationPageDialog::kLiningList), ElementsAreArray(c.linings));
            EXPECT_TRUE(user.Cancel());
        });
    }
}

// The editors start from a new definition or from the selected row's, and what they confirm is stored at
// once: the list shows it while the dialog is still open.
TEST_F(InsulationLevelSettings, InsulationsAndLiningsAreAddedEditedAndRemovedThroughTheEditor) {
    AddInsulation("Foam");
    AddInsulation("Rock wool");
    AddLining("Felt", -1, 0.9);
    AddLining("Rubber", -1, 0.2);
    // Each case names what both stores must hold after act, not just the one it touches, so a
    // button wired to the wrong list shows up as a change on the other side.
    const struct Case {
        const char* name;
        std::function<void(DialogUser&)> act;
        std::vector<std::string> insulations;
        std::vector<std::string> linings;
    } cases[] = {
        {"an insulation added",
         [this](DialogUser& user) {
             // The answer must be queued before the press, because the press opens the editor and
             // has it answered before returning. The "" checks that a new definition starts
             // without a name.
             EnterDefinition("Cellular glass", "");
             EXPECT_TRUE(user.Press(InsulationPageDialog::kNewInsulation));
         },
         {"Cellular glass", "Foam", "Rock wool"},
         {"Felt", "Rubber"}},
        {"the second insulation edited",
         [this](DialogUser& user) {
             // Row 1 is Rock wool, as the rows are sorted by name; the editor has to open with
             // that name, which proves that it was given the selected definition and not the first
             // one.
             EnterDefinition("Mineral wool", "Rock wool");
             EXPECT_TRUE(user.SelectRows(InsulationPageDialog::kInsulationList, {1}));
             EXPECT_TRUE(user.Press(InsulationPageDialog::kEditInsulation));
         },
         {"Foam", "Mineral wool"},
         {"Felt", "Rubber"}},
        {"the first insulation removed",
         [](DialogUser& user) {
             // Removing opens no editor, so no answer is queued; a leftover one would fail the
             // check on waiting responders below.
             EXPECT_TRUE(user.SelectRows(InsulationPageDialog::kInsulationList, {0}));
             EXPECT_TRUE(user.Press(InsulationPageDialog::kRemoveInsulation));
         },
         {"Rock wool"},
         {"Felt", "Rubber"}},
        {"a lining added",
         [this](DialogUser& user) {
             // Linings are edited in the same dialog as insulations, so the helper that answers
             // NewInsulation serves them too.
             EnterDefinition("Acoustic foam", "");
             EXPECT_TRUE(user.Press(InsulationPageDialog::kNewLining));
         },
         {"Foam", "Rock wool"},
         {"Acoustic foam", "Felt", "Rubber"}},
        {"the second lining edited",
         [this](DialogUser& user) {
             EnterDefinition("Neoprene", "Rubber");
             EXPECT_TRUE(user.SelectRows(InsulationPageDialog::kLiningList, {1}));
             EXPECT_TRUE(user.Press(InsulationPageDialog::kEditLining));
         },
         {"Foam", "Rock wool"},
         {"Felt", "Neoprene"}},
        {"the second lining removed",
         [](DialogUser& user) {
             EXPECT_TRUE(user.SelectRows(InsulationPageDialog::kLiningList, {1}));
             EXPECT_TRUE(user.Press(InsulationPageDialog::kRemoveLining));
         },
         {"Foam", "Rock wool"},
         {"Felt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one drawing and each counts on the same four definitions, so Cancel must
        // restore this state for the next case to start right.
        const nlohmann::json before = Doc().Save();
        RunSettings(MEP::kDucting, [&](DialogUser& user) {
            c.act(user);
            // The expectations inside an editor's answer run only if the editor opens. No
            // responder left waiting shows that it did.
            EXPECT_EQ(app.Dialogs().WaitingResponders(), 0u);
            EXPECT_EQ(Names(Insulation::Get(MEP::kDucting)), c.insulations);
            EXPECT_EQ(Names(Lining::GetLinings(MEP::kDucting)), c.linings);
            // Only the number of rows is compared, since a row also carries the class and, for
            // linings, the roughness.
            EXPECT_EQ(Rows(user, InsulationPageDialog::kInsulationList).size(), c.insulations.size());
            EXPECT_EQ(Rows(user, InsulationPageDialog::kLiningList).size(), c.linings.size());
            EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(Doc().Save(), before) << "Cancel takes the change back";
    }
}

// A new lining starts empty: no name, no class, roughness 0.
TEST_F(InsulationLevelSettings, ANewLiningStartsWithoutNameClassAndRoughness) {
    AddLining("Felt", VWClass("Lining").GetClassIndex(), 0.9);
    RunSettings(MEP::kDucting, [this](DialogUser& user) {
        // Felt, which has a class and a roughness, is selected first, so an editor that wrongly
        // started from the selected row would show its values instead of empty ones.
        EXPECT_TRUE(user.SelectRows(InsulationPageDialog::kLiningList, {0}));
        app.Dialogs().RespondTo("NewInsulation", [](DialogUser& editor) {
            EXPECT_EQ(editor.Value(InsulationEditor::kNameField), "");
            EXPECT_EQ(editor.Value(InsulationEditor::kClassMenu), "");
            EXPECT_EQ(editor.Value(InsulationEditor::kRoughnessField), "0");
            EXPECT_TRUE(editor.Cancel());
        });
        EXPECT_TRUE(user.Press(InsulationPageDialog::kNewLining));
        // The settings dialog is closed with OK, so that Felt standing alone afterwards is due to
        // the editor's Cancel and not to the outer dialog taking a change back.
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(Names(Lining::GetLinings(MEP::kDucting)), std::vector<std::string>{"Felt"});
}

// The levels go in as Ground, Roof, Pit and are expected from the highest down: 9000, 0, -1250. In
// metres the same offsets read 9, 0 and -1.25.
TEST_F(InsulationLevelSettings, LevelRowsShowTheElevationInTheDrawingsUnitRightJustified) {
    AddLevel("Ground", 0);
    AddLevel("Roof", 9000);
    AddLevel("Pit", -1250);
    const struct {
        Standin::LengthUnit unit;
        std::vector<std::string> rows;
    } cases[] = {
        {Standin::LengthUnit::Millimetre, {"Roof | 9000 mm", "Ground | 0 mm", "Pit | -1250 mm"}},
        {Standin::LengthUnit::Metre, {"Roof | 9 m", "Ground | 0 m", "Pit | -1.25 m"}},
    };
    for (const auto& c : cases) {
        Doc().SetLengthUnit(c.unit);
        RunSettings(MEP::kElectrical, [&](DialogUser& user) {
            EXPECT_THAT(Rows(user, InsulationPageDialog::kLevelList), ElementsAreArray(c.rows));
            // Column 1 holds the height; the three rows are the three levels added above.
            for (int32_t row = 0; row < 3; ++row)
                EXPECT_EQ(user.Browser(InsulationPageDialog::kLevelList)->CellAt(row, 1)->justification,
                          kListBrowserJustifyRight);
            EXPECT_TRUE(user.Cancel());
        });
    }
}

// Each level added, edited or removed is recorded by its stored id, a new one by the id it was stored with
// (one above the last level's), not -1, which would regenerate every device without a level. A name another
// level has is refused in the editor: nothing is stored or recorded.
TEST_F(InsulationLevelSettings, LevelsAreAddedEditedAndRemovedAndRecordedAsChanged) {
    // Ground is added last, so its id is the one a new level's is counted from. Both ids are kept
    // because the cases compare the recorded list by id and in the order of the changes.
    const int32_t roof = AddLevel("Roof", 9000);
    const int32_t ground = AddLevel("Ground", 0);
    const struct Case {
        const char* name;
        std::function<void(DialogUser&)> act;
        std::vector<std::string> levels;
        std::vector<int32_t> changed;
    } cases[] = {
        {"added",
         [this](DialogUser& user) {
             EnterLevel("First floor", "3000");
             EXPECT_TRUE(user.Press(InsulationPageDialog::kNewLevel));
         },
         {"Roof 9000", "First floor 3000", "Ground 0"},
         {ground + 1}},
        {"the second edited",
         [this](DialogUser& user) {
             // Editing changes name and height but not the id, so the level now called Street is
             // still recorded under ground.
             EnterLevel("Street", "-200");
             EXPECT_TRUE(user.SelectRows(InsulationPageDialog::kLevelList, {1}));
             EXPECT_TRUE(user.Press(InsulationPageDialog::kEditLevel));
         },
         {"Roof 9000", "Street -200"},
         {ground}},
        {"the first removed, then the second edited",
         [this](DialogUser& user) {
             EXPECT_TRUE(user.SelectRows(InsulationPageDialog::kLevelList, {0}));
             EXPECT_TRUE(user.Press(InsulationPageDialog::kRemoveLevel));
             EnterLevel("Base", "-1");
             // Row 0 again, but another level: with Roof gone, Ground has moved up from row 1. The
             // record must then hold roof before ground, with the removed level still in it.
             EXPECT_TRUE(user.SelectRows(InsulationPageDialog::kLevelList, {0}));
             EXPECT_TRUE(user.Press(InsulationPageDialog::kEditLevel));
         },
         {"Base -1"},
         {roof, ground}},
        {"a new one named as another, refused",
         [this](DialogUser& user) {
             app.Dialogs().RespondTo("NewLevel", [](DialogUser& editor) {
                 EXPECT_TRUE(editor.SetValue(LevelEditor::kNameField, "Ground"));
                 // A refused OK answers false and leaves the editor open, so the Cancel after it
                 // is needed to close it.
                 EXPECT_FALSE(editor.OK());
                 EXPECT_TRUE(editor.Cancel());
             });
             EXPECT_TRUE(user.Press(InsulationPageDialog::kNewLevel));
         },
         {"Roof 9000", "Ground 0"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const nlohmann::json before = Doc().Save();
        const std::vector<int32_t> changed = RunRecordingLevels([&](DialogUser& user) {
            c.act(user);
            // Read while the dialog is open, because Cancel below takes the levels back out of the
            // drawing.
            EXPECT_EQ(Levels(), c.levels);
            EXPECT_EQ(Rows(user, InsulationPageDialog::kLevelList).size(), c.levels.size());
            EXPECT_TRUE(user.Cancel());
        });
        // Cancel restores the drawing but does not empty the dialog's own list, which is why the
        // ids can still be compared here.
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(Doc().Save(), before) << "Cancel takes them back";
    }
}

// A drawing may hold a level whose name the editor would refuse (the store takes any name): it shows on one
// row, in the list, the pop-ups and the editor, and the editor stores it as shown.
TEST_F(InsulationLevelSettings, ALevelNameReadWithControlCharactersShowsOnOneRowAndIsStoredAsShown) {
    // The newline and the tab must each turn into one space. The map checked next is keyed by the
    // id written as text.
    const int32_t roof = AddLevel("Roof\nterrace\t2", 9000);
    AddLevel("Ground", 0);
    EXPECT_THAT(CustomLevel::GetMap(), ::testing::Contains(::testing::Pair(TXString::ToStringInt(roof),
                                                                           TXString("Roof terrace 2"))));
    // Kept outside the answer and compared after the run: if the editor never opened, this would
    // stay empty and the comparison would fail.
    std::string editorShowed;
    app.Dialogs().RespondTo("NewLevel", [&](DialogUser& editor) {
        editorShowed = editor.Value(LevelEditor::kNameField);
        EXPECT_TRUE(editor.OK());
    });
    RunSettings(MEP::kElectrical, [&](DialogUser& user) {
        EXPECT_THAT(Rows(user, InsulationPageDialog::kLevelList),
                    ElementsAre("Roof terrace 2 | 9000 mm", "Ground | 0 mm"));
        EXPECT_TRUE(user.SelectRows(InsulationPageDialog::kLevelList, {0}));
        EXPECT_EQ(HighlightedLevel(user), "Roof terrace 2");
        EXPECT_TRUE(user.Press(InsulationPageDialog::kEditLevel));
        // Nothing was typed in the editor, so the stored name is the text it showed. Field 0 is
        // Roof's; it is read before the settings dialog closes, and once more after OK.
        EXPECT_EQ(FieldsOf(Doc().Find("CustomLevels"))[0].defaultValue, "Roof terrace 2");
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(editorShowed, "Roof terrace 2");
    EXPECT_EQ(FieldsOf(Doc().Find("CustomLevels"))[0].defaultValue, "Roof terrace 2");
}

TEST_F(InsulationLevelSettings, ThePreviewHighlightsTheLevelSelectedInTheList) {
    AddLevel("Roof", 9000);
    AddLevel("Ground", 0);
    RunSettings(MEP::kElectrical, [this](DialogUser& user) {
        EXPECT_EQ(HighlightedLevel(user), "");
        EXPECT_TRUE(user.SelectRows(InsulationPageDialog::kLevelList, {1}));
        EXPECT_EQ(HighlightedLevel(user), "Ground");
        // The click lands on the height cell of row 0, not on its name: a click in either column
        // has to select the level.
        EXPECT_TRUE(user.ClickCell(InsulationPageDialog::kLevelList, 0, 1));
        EXPECT_EQ(HighlightedLevel(user), "Roof");
        EXPECT_TRUE(user.SelectRows(InsulationPageDialog::kLevelList, {}));
        EXPECT_EQ(HighlightedLevel(user), "");
        // A selection is made first so that the empty highlight after the press shows it was
        // dropped. Attic, at 12000, becomes the new row 0, so a selection kept by row would
        // highlight Attic and one kept by level would highlight Roof.
        EXPECT_TRUE(user.SelectRows(InsulationPageDialog::kLevelList, {0}));
        EnterLevel("Attic", "12000");
        EXPECT_TRUE(user.Press(InsulationPageDialog::kNewLevel));
        EXPECT_EQ(HighlightedLevel(user), "") << "the refilled list has no selection";
        EXPECT_TRUE(user.Cancel());
    });
}

} // namespace
