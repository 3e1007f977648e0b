// The Materials page of the ducting settings dialog as a user meets it: the materials in the pull-down with
// the placeholder as "None", the sizes of the chosen one in the drawing's unit, the size and material buttons
// with their editors and the name prompt, and clicks on the use flags. What the page leaves in the working
// materials is read from the material service after the dialog hands them over (ExportDimensions).

#include "definitions/ContentFolder.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/MEPMaterialSupport.h"
#include "definitions/MaterialExpectations.h"
#include "host/TXResStr.h"
#include "settings_dialogs/EditorExpectations.h"
#include "settings_dialogs/SettingsDialogFixture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace materials_page {

using ::testing::ElementsAre;
using Dialog = VWFC::VWUI::CMepSettingsDialog;
using Standin::DialogUser;
using VazavaZerev::Objects::IMEPMaterialSupport;

// The outer size and the thickness must be set before DeriveInner, which works the inner size out
// from them: an outer size of 100 with a thickness of 1 gives 98, which the lists show as 9.8 cm
// or 98 mm. The use flags keep the defaults of sMEPSize, and the lists show those as four check
// marks.
sMEPSize Size(const char* nominal, double outer, const char* article = "") {
    sMEPSize size;
    size.article = article;
    size.nominal = nominal;
    size.outer = outer;
    size.thickness = 1;
    size.DeriveInner();
    size.maxLength = 3000;
    return size;
}

// Each of the three sizes has a different pattern of flags: 100 has all set, 200 lacks useAsHeight
// and 250 lacks useForSizing. A flag shown in the wrong row or column therefore makes a comparison
// fail. The nominal equals the outer size, so the expected orders can be read from either.
sMEPMaterial Steel() {
    sMEPMaterial steel{"Steel", 0.15, {Size("100", 100), Size("200", 200), Size("250", 250)}};
    steel.sizes[1].useAsHeight = false;
    steel.sizes[2].useForSizing = false;
    return steel;
}

// The second material with a size and a roughness of its own. It shows whether the page switches
// between materials, and it must come back unchanged when a test works on Steel.
sMEPMaterial Galvanised() {
    return {"Galvanised", 0.09, {Size("125", 125)}};
}

// Each test queues answers for the editors and prompts first, then runs the dialog once per case
// and compares what the service holds afterwards. The menu and the service's list use the same
// positions: 0 is the placeholder, 1 is Steel and 2 is Galvanised, so a material chosen as 1 is
// read back as materials[1].
class MaterialSettings : public SettingsDialogFixture {
protected:
    void SetUp() override {
        SettingsDialogFixture::SetUp();
        Seed({Steel(), Galvanised()});
    }

    // The service's materials of ducting become its placeholder followed by these.
    static void Seed(const std::vector<sMEPMaterial>& materials) {
        VCOMPtr<IMEPMaterialSupport> service(Zeruzid::IID_IMEPMaterialSupport);
        // ASSERT_TRUE needs a function returning void and leaves just this function when it fails;
        // the calling test goes on.
        ASSERT_TRUE(service);
        // With reads the service's present list while the argument is built, before
        // ExportMaterials replaces that list, so the placeholder survives any number of seedings.
        service->ExportMaterials(MEP::kDucting, With(materials));
    }
    // The placeholder that the service holds first, followed by these.
    static std::vector<sMEPMaterial> With(const std::vector<sMEPMaterial>& materials) {
        std::vector<sMEPMaterial> list = IMEPMaterialSupport::MaterialsOf(MEP::kDucting);
        // Keeps the first entry and drops whatever an earlier seeding or dialog run left behind
        // it. The service must already hold its placeholder: on an empty list resize would put a
        // default-made material there instead.
        list.resize(1);
        list.insert(list.end(), materials.begin(), materials.end());
        return list;
    }

    // Runs the ducting settings dialog with the user's actions, then has it hand its working materials to
    // the material service; answers what the service could not write.
    PipeData::ExportOutcome RunAndExport(const Standin::DialogResponder& act) {
        const auto dialog = MakeDialog(MEP::kDucting);
        app.Dialogs().Respond([&](DialogUser& user) {
            act(user);
            // The actions of the tests press buttons on the page and leave the dialog open, so it
            // is closed here to let RunDialogLayout return. An action that closed it itself is not
            // followed by a second closing.
            if (user.IsOpen())
                user.Cancel();
        });
        dialog->RunDialogLayout("");
        // The hand-over is a separate call on the same dialog object. It comes after the dialog
        // was cancelled, so the tests see the working materials as the page left them, whichever
        // way the dialog ended.
        return dialog->ExportDimensions();
    }
    // The working materials after the user's actions, as the service took them.
    std::vector<sMEPMaterial> WorkingMaterials(const Standin::DialogResponder& act) {
        // A failed hand-over is reported without stopping, since the ASSERT forms cannot be used
        // in a function that returns a value. The list returned is then whatever the service
        // holds.
        EXPECT_TRUE(bool(RunAndExport(act)));
        return IMEPMaterialSupport::MaterialsOf(MEP::kDucting);
    }

    // The working materials when the user chose the material (none for -1) and pressed the button.
    std::vector<sMEPMaterial> AfterButton(int32_t material, TControlID button) {
        return WorkingMaterials([&](DialogUser& user) {
            if (material >= 0) {
                EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, material));
            }
            EXPECT_TRUE(user.Press(button));
            // Read after the button's editors and prompts have been answered and while the page is
            // still open, so it is the material the page itself ended up choosing.
            chosenMaterial = user.Value(Dialog::kMaterialMenu);
        });
    }

    // Answers the name prompts in turn with the texts (nullptr cancels), noting the name each showed.
    void AnswerNamePrompts(std::vector<const char*> answers) {
        // One responder is queued per answer and they are used up in that order. Each captures its
        // answer by value because the loop variable is gone when the prompt opens; the text it
        // points to must live until the dialog has run.
        for (const char* answer : answers)
            app.Dialogs().RespondTo("strDialog", [this, answer](DialogUser& user) {
                // Title and name are noted before anything is typed or cancelled. The entry is
                // thus the name the prompt opened with, and a cancelled prompt is counted too.
                promptTitles.push_back(user.Title().GetStdString());
                prompted.push_back(user.Value(3));
                if (!answer) {
                    user.Cancel();
                    return;
                }
                EXPECT_TRUE(user.SetValue(3, answer));
                // OK closes the prompt even with a name that will be refused, such as an empty
                // one; the refusal shows as an alert and a further prompt, which takes the next
                // answer.
                EXPECT_TRUE(user.OK());
            });
    }

    // Answers the material editor with the name and roughness typed, or Cancel (nullptr).
    void AnswerMaterialEditor(const char* name, const char* roughness = nullptr) {
        app.Dialogs().RespondTo("NewMaterial", [name, roughness](DialogUser& user) {
            if (!name) {
                user.Cancel();
                return;
            }
            EXPECT_TRUE(user.SetValue(4, name));
            // Without a roughness the field stays as the editor opened it, so an edited Steel
            // keeps its 0.15.
            if (roughness) {
                EXPECT_TRUE(user.SetValue(6, roughness));
            }
            // The editor has to accept a name that another material has, such as "steel" beside
            // "Steel". That clash is settled afterwards by the name prompt.
            EXPECT_TRUE(user.OK());
        });
    }

    // Shows the page of the list of sizes and selects the row there.
    static void SelectOnItsPage(DialogUser& user, TControlID list, int32_t row) {
        EXPECT_TRUE(user.Choose(Dialog::kDimensionTabs, list == Dialog::kDimensionFlagList ? 0 : 1));
        EXPECT_TRUE(user.SelectRows(list, {row}));
    }
    static TControlID OtherSizeList(TControlID list) {
        return list == Dialog::kDimensionFlagList ? Dialog::kDimensionSizeList : Dialog::kDimensionFlagList;
    }
    // The nominal sizes that a list of sizes shows, in row order.
    static std::vector<std::string> Nominals(DialogUser& user, TControlID list) {
        std::vector<std::string> nominals;
        Standin::ListBrowser* browser = user.Browser(list);
        for (int32_t row = 0; row < browser->GetRowCount(); ++row) {
            TXString text;
            browser->GetItemText(row, 0, text);
            nominals.push_back(text.GetStdString());
        }
        return nominals;
    }

    // The rows of a list as texts, without the mark of a selected row.
    static std::vector<std::string> RowsShown(DialogUser& user, TControlID list) {
        std::vector<std::string> rows = *user.Read(list);
        for (std::string& row : rows)
            if (row.starts_with("* "))
                row.erase(0, 2);
        return rows;
    }

    // Both size lists show, row for row, what they show when the material is chosen anew: a size added,
    // edited or removed changes its own rows only, the others keeping their place, lengths and flags.
    static void ExpectSizeListsAsChosenAnew(DialogUser& user) {
        const std::vector<std::string> flags = RowsShown(user, Dialog::kDimensionFlagList);
        const std::vector<std::string> lengths = RowsShown(user, Dialog::kDimensionSizeList);
        // This refers to the menu's live state, so the position has to be worked out before the
        // next choice changes it. With Steel chosen the entries are false, true, false, which
        // gives 1. The position is used rather than the name because two entries may show the same
        // text.
        const std::vector<bool>& selected = user.Control(Dialog::kMaterialMenu)->selected;
        const int32_t chosen = int32_t(std::ranges::find(selected, true) - selected.begin());
        // Choosing another entry first makes the page fill both lists from the working material
        // again; the texts read above came from the page's own update of single rows.
        EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, 0));
        EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, chosen));
        EXPECT_EQ(RowsShown(user, Dialog::kDimensionFlagList), flags);
        EXPECT_EQ(RowsShown(user, Dialog::kDimensionSizeList), lengths);
    }

    // The text the menu showed at the end of the last AfterButton.
    std::string chosenMaterial;
    // The name each prompt opened with, in order. It grows over all dialog runs of a test, so a
    // test that counts prompts per case has to clear it.
    std::vector<std::string> prompted;
    // Filled together with prompted, one title for each prompt.
    std::vector<std::string> promptTitles;
};

TEST_F(MaterialSettings, PullDownShowsThePlaceholderAsNoneAndItsButtonsFollowTheChoice) {
    const std::string none = TXResStr("Global", "choice_None").GetStdString();
    // The placeholder differs from no choice and from a real material: its sizes can be worked on,
    // but it cannot be edited, duplicated or removed. None of the cases changes a material, so one
    // seeding serves them all.
    const struct {
        int32_t chosen;
        bool materialButtons; // edit, duplicate, remove
        bool sizes;           // list 7 and new size
    } cases[] = {{-1, false, false}, {0, false, true}, {1, true, true}, {2, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("chosen " + std::to_string(c.chosen));
        WorkingMaterials([&](DialogUser& user) {
            EXPECT_THAT(Items(user, Dialog::kMaterialMenu), ElementsAre(none, "Steel", "Galvanised"));
            if (c.chosen >= 0) {
                EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, c.chosen));
            }
            for (const TControlID button :
                 {Dialog::kEditMaterial, Dialog::kDuplicateMaterial, Dialog::kRemoveMaterial})
                EXPECT_EQ(user.Control(button)->enabled, c.materialButtons) << "button " << button;
            EXPECT_EQ(user.Control(Dialog::kDimensionFlagList)->enabled, c.sizes);
            EXPECT_EQ(user.Control(Dialog::kNewDimension)->enabled, c.sizes);
            // Adding a material depends on no choice, so this button is expected to be enabled in
            // every case.
            EXPECT_TRUE(user.Control(Dialog::kNewMaterial)->enabled);
        });
    }
}

TEST_F(MaterialSettings, SizeButtonsFollowTheSelectionOfTheListShown) {
    // A selected row counts just when its list is on the page shown. With page 0 shown, a row of
    // the flag list enables the two buttons, while a row of the list of lengths leaves them
    // disabled.
    const struct {
        int32_t page;
        TControlID selectedIn;
        bool enabled;
    } cases[] = {{0, Dialog::kDimensionFlagList, true},
                 {0, Dialog::kDimensionSizeList, false},
                 {1, Dialog::kDimensionSizeList, true},
                 {1, Dialog::kDimensionFlagList, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + ", a row of list " + std::to_string(c.selectedIn));
        WorkingMaterials([&](DialogUser& user) {
            EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, 1));
            // The page is set before the row is selected, so in the mixed cases the selection is
            // made in the list that is not shown.
            EXPECT_TRUE(user.Choose(Dialog::kDimensionTabs, c.page));
            EXPECT_TRUE(user.SelectRows(c.selectedIn, {0}));
            EXPECT_EQ(user.Control(Dialog::kEditDimension)->enabled, c.enabled);
            EXPECT_EQ(user.Control(Dialog::kRemoveDimension)->enabled, c.enabled);
        });
    }
}

TEST_F(MaterialSettings, SizeListsShowTheChosenMaterialsFlagsAndLengthsInTheDrawingsUnit) {
    // The sizes are held in millimetres and converted for display, so the unit has to be set
    // before the dialog fills its lists.
    app.Doc().SetLengthUnit(Standin::LengthUnit::Centimetre);
    WorkingMaterials([&](DialogUser& user) {
        EXPECT_THAT(*user.Read(Dialog::kDimensionFlagList), ::testing::IsEmpty());
        EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, 1));
        // After the nominal size the columns are width, height, lists and sizing. The two flags
        // that Steel() switches off show as "<Invisible>": height in the row of 200 and sizing in
        // the row of 250.
        EXPECT_THAT(*user.Read(Dialog::kDimensionFlagList),
                    ElementsAre("100 | <Checkmark> | <Checkmark> | <Checkmark> | <Checkmark>",
                                "200 | <Checkmark> | <Invisible> | <Checkmark> | <Checkmark>",
                                "250 | <Checkmark> | <Checkmark> | <Checkmark> | <Invisible>"));
        // For the first row, 100 mm becomes 10 cm, the inner size 100 - 2 x 1 = 98 mm becomes 9.8
        // cm, the thickness 1 mm becomes 0.1 cm and the length 3000 mm becomes 300 cm. The nominal
        // size is a text and is not converted.
        EXPECT_THAT(*user.Read(Dialog::kDimensionSizeList),
                    ElementsAre("100 | 10 cm | 9.8 cm | 0.1 cm | 300 cm",
                                "200 | 20 cm | 19.8 cm | 0.1 cm | 300 cm",
                                "250 | 25 cm | 24.8 cm | 0.1 cm | 300 cm"));
        // The roughness follows the drawing's unit as well: 0.15 mm is 0.015 cm, and the 0.09 mm
        // of Galvanised is 0.009 cm.
        EXPECT_EQ(user.Value(Dialog::kRoughnessField), "0.015");
        EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, 2));
        EXPECT_THAT(Nominals(user, Dialog::kDimensionSizeList), ElementsAre("125"));
        EXPECT_EQ(user.Value(Dialog::kRoughnessField), "0.009");
    });
}

TEST_F(MaterialSettings, SizeListsAreSetUpWithTheirColumnsAndTheUnitInTheHelp) {
    app.Doc().SetLengthUnit(Standin::LengthUnit::Centimetre);
    WorkingMaterials([](DialogUser& user) {
        Standin::ListBrowser* flags = user.Browser(Dialog::kDimensionFlagList);
        // Builds the description expected of a flag column. The four differ in their heading and
        // short name alone, and share the width, the type and the two images for off and on.
        const auto flag = [](const char* key, const char* name) {
            return TXResStr("Global", key).GetStdString() + " [" + name +
                   "] width 100, type 3, choices: Disable=Invisible Enable=Checkmark";
        };
        EXPECT_THAT(flags->ColumnLines(),
                    ElementsAre(TXResStr("Global", "param_ND").GetStdString() + " [ND] width 75, type 0",
                                flag("param_UseAsWidth", "W"), flag("param_UseAsHeight", "H"),
                                flag("param_UseInLists", "Lists"), flag("param_UseForSizing", "Sizing")));
        EXPECT_EQ(flags->OptionsLine(), "single selection");
        // Columns 1 to 4 hold the flags and show an image without text. Column 0 holds the nominal
        // size and is aligned like the numbers of the other list.
        for (int32_t column = 1; column <= 4; ++column) {
            EXPECT_EQ(flags->ColumnAt(column)->displayType, kListBrowserDisplayImageOnly);
            EXPECT_EQ(flags->ColumnAt(column)->headerJustification, kListBrowserJustifyCenter);
        }
        EXPECT_EQ(flags->ColumnAt(0)->headerJustification, kListBrowserJustifyRight);
        // The help text has a place for the unit, which must be filled with that of the drawing,
        // here "cm".
        EXPECT_EQ(user.Control(Dialog::kDimensionFlagList)->helpText,
                  FillResourceText(TXResStr("MEPSettings", "dialog_LB_Dim_GeneralComponent_Help"), "cm"));

        Standin::ListBrowser* lengths = user.Browser(Dialog::kDimensionSizeList);
        const auto length = [](const char* key, const char* name, int width) {
            return TXResStr("Global", key).GetStdString() + " [" + name + "] width " + std::to_string(width) +
                   ", type 0";
        };
        EXPECT_THAT(lengths->ColumnLines(),
                    ElementsAre(length("param_ND", "ND", 75), length("param_OD", "OD", 75),
                                length("param_ID", "ID", 75), length("param_Thickness", "T", 100),
                                length("param_MaxLength", "ML", 100)));
        for (int32_t column = 0; column <= 4; ++column)
            EXPECT_EQ(lengths->ColumnAt(column)->headerJustification, kListBrowserJustifyRight);
    });
}

TEST_F(MaterialSettings, NewSizeGoesBeforeTheFirstGreaterOuterSizeAndAfterEqualOnes) {
    // Steel has the outer sizes 100, 200 and 250. A new 100 goes behind the existing 100, 150 goes
    // before 200, the first greater one, and 250 or 300 finds no greater one and goes to the end.
    const struct {
        double outer;
        std::vector<std::string> nominals;
    } cases[] = {{50, {"new", "100", "200", "250"}},
                 {100, {"100", "new", "200", "250"}},
                 {150, {"100", "new", "200", "250"}},
                 {250, {"100", "200", "250", "new"}},
                 {300, {"100", "200", "250", "new"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("outer " + std::to_string(c.outer));
        // The hand-over of the previous case left its new size in the service, so each case starts
        // from fresh materials.
        Seed({Steel(), Galvanised()});
        std::vector<std::string> shown;
        app.Dialogs().RespondTo("NewDimension", [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(6, "new"));
            EXPECT_TRUE(user.SetValue(8, TXString::ToStringShortest(c.outer)));
            EXPECT_TRUE(user.OK());
        });
        const std::vector<sMEPMaterial> materials = WorkingMaterials([&](DialogUser& user) {
            EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, 1));
            EXPECT_TRUE(user.Press(Dialog::kNewDimension));
            // Read while the page is open, to compare the order in the list with the order stored
            // in the material further down. The two are kept apart because a row could be inserted
            // in one place and the size in another.
            shown = Nominals(user, Dialog::kDimensionFlagList);
            ExpectSizeListsAsChosenAnew(user);
        });
        EXPECT_EQ(shown, c.nominals);
        // The placeholder, Steel and Galvanised. The test stops here on any other number, since
        // the lines below index into the list.
        ASSERT_EQ(materials.size(), 3u);
        std::vector<std::string> stored;
        for (const sMEPSize& size : materials[1].sizes)
            stored.push_back(size.nominal.GetStdString());
        EXPECT_EQ(stored, c.nominals);
        ExpectSameSizes(materials[2].sizes, Galvanised().sizes);
    }
}

// Two sizes share the nominal "100", as an old file may hold them: the row selected, on the page shown while
// the list of the other page has the last row selected, is the one edited, and it may not keep the nominal
// the other row has.
TEST_F(MaterialSettings, EditingASizeReplacesTheRowSelectedInEitherList) {
    // The articles "A" and "B" and the outer sizes 100 and 110 tell apart the two sizes that look
    // the same by their nominal.
    const sMEPMaterial shared{
        "Shared", 0.1, {Size("100", 100, "A"), Size("100", 110, "B"), Size("200", 200)}};
    // Works on a copy, so shared stays as seeded. Article, thickness, length and flags are carried
    // over, and the inner size has to be derived again: 150 - 2 x 1 = 148.
    const auto edited = [](sMEPSize size) {
        size.nominal = "150";
        size.outer = 150;
        size.DeriveInner();
        return size;
    };
    // An accepted edit is also put in its place by outer size. The first row, raised from 100 to
    // 150, moves behind the 110 of "B", while the second, raised from 110 to 150, stays between
    // 100 and 200. A refused edit leaves all three sizes as they were.
    const struct {
        const char* what;
        int32_t row;
        const char* typed;
        const char* shown; // article and outer size the editor opened with
        bool accepted;
        std::vector<sMEPSize> sizes;
    } cases[] = {
        {"the first row",
         0,
         "150",
         "A 100",
         true,
         {shared.sizes[1], edited(shared.sizes[0]), shared.sizes[2]}},
        {"the second row",
         1,
         "150",
         "B 110",
         true,
         {shared.sizes[0], edited(shared.sizes[1]), shared.sizes[2]}},
        {"the first row keeping the nominal", 0, "100", "A 100", false, shared.sizes},
        {"the second row keeping the nominal", 1, "100", "B 110", false, shared.sizes},
    };
    for (const auto& c : cases) {
        for (const TControlID list : {Dialog::kDimensionFlagList, Dialog::kDimensionSizeList}) {
            SCOPED_TRACE(std::string(c.what) + ", list " + std::to_string(list));
            Seed({shared});
            std::string editorShowed;
            bool accepted = false;
            app.Dialogs().RespondTo("NewDimension", [&](DialogUser& user) {
                // Noted before anything is typed: article and outer size identify which of the two
                // sizes the page gave to the editor.
                editorShowed = user.Value(4) + " " + user.Value(8);
                EXPECT_TRUE(user.SetValue(6, c.typed));
                // The outer size is changed in the refused cases too, so a partly applied edit
                // would show in the comparison of the materials.
                EXPECT_TRUE(user.SetValue(8, "150"));
                // OK answers false and leaves the editor open when the nominal is refused. It must
                // then be cancelled, or the page would not get control back.
                accepted = user.OK();
                if (user.IsOpen())
                    user.Cancel();
            });
            const std::vector<sMEPMaterial> materials = WorkingMaterials([&](DialogUser& user) {
                EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, 1));
                // The other list gets its last row selected first. The second call then shows the
                // page of the list under test, so an edit that took its row from the wrong list
                // would change the size "200".
                SelectOnItsPage(user, OtherSizeList(list), 2);
                SelectOnItsPage(user, list, c.row);
                EXPECT_TRUE(user.Press(Dialog::kEditDimension));
                ExpectSizeListsAsChosenAnew(user);
            });
            EXPECT_EQ(editorShowed, c.shown);
            EXPECT_EQ(accepted, c.accepted);
            ExpectSameMaterials(materials, With({{"Shared", 0.1, c.sizes}}));
        }
    }
}

// The page hands the editor the nominal sizes of the material's other sizes: a new size may take none of
// them, an edited one keeps its own.
TEST_F(MaterialSettings, TheSizeEditorRefusesANominalSizeTheMaterialListsElsewhere) {
    // The edited size is the first of Steel, "100". Typing its own nominal must pass, whereas
    // "250" belongs to the third size and "200" is taken for a new one.
    const struct {
        const char* what;
        TControlID button;
        const char* typed;
        bool refused;
    } cases[] = {
        {"a new size of a listed nominal", Dialog::kNewDimension, "200", true},
        {"an edited size keeping its nominal", Dialog::kEditDimension, "100", false},
        {"an edited size taking another's nominal", Dialog::kEditDimension, "250", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Seed({Steel(), Galvanised()});
        bool accepted = false;
        app.Dialogs().RespondTo("NewDimension", [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(6, c.typed));
            // The answer of OK is the result under test; an editor still open after a refusal is
            // cancelled so that the page can go on.
            accepted = user.OK();
            if (user.IsOpen())
                user.Cancel();
        });
        const std::vector<sMEPMaterial> materials = WorkingMaterials([&](DialogUser& user) {
            EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, 1));
            EXPECT_TRUE(user.SelectRows(Dialog::kDimensionFlagList, {0}));
            EXPECT_TRUE(user.Press(c.button));
        });
        EXPECT_EQ(accepted, !c.refused);
        if (c.refused) {
            ExpectSameMaterials(materials, With({Steel(), Galvanised()}));
        }
    }
}

TEST_F(MaterialSettings, CancelledSizeEditorChangesNoSize) {
    for (const TControlID button : {Dialog::kNewDimension, Dialog::kEditDimension}) {
        SCOPED_TRACE("button " + std::to_string(button));
        // A responder is queued for each round, as each round opens the editor once. The materials
        // need no new seeding because the comparison below requires them to be unchanged.
        app.Dialogs().RespondTo("NewDimension", [](DialogUser& user) { user.Cancel(); });
        const std::vector<sMEPMaterial> materials = WorkingMaterials([&](DialogUser& user) {
            EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, 1));
            EXPECT_TRUE(user.SelectRows(Dialog::kDimensionFlagList, {0}));
            EXPECT_TRUE(user.Press(button));
        });
        ExpectSameMaterials(materials, With({Steel(), Galvanised()}));
    }
}

// Of two sizes sharing the nominal "100", as an old file may hold them, the row selected on the page shown
// is removed, whatever the list of the other page has selected.
TEST_F(MaterialSettings, RemovingASizeTakesTheRowSelectedOutOfTheMaterialAndBothLists) {
    const sMEPMaterial shared{
        "Shared", 0.1, {Size("100", 100, "A"), Size("100", 110, "B"), Size("200", 200)}};
    // Removing row 0 must leave the size of outer 110, shown with the inner size 110 - 2 x 1 =
    // 108, and removing row 1 the one of outer 100 with 98. The nominal alone could not tell which
    // one went.
    const struct {
        int32_t row;
        const char* left; // the row of "100" left, as the list of lengths shows it
        sMEPSize kept;
    } cases[] = {{0, "100 | 110 mm | 108 mm | 1 mm | 3000 mm", shared.sizes[1]},
                 {1, "100 | 100 mm | 98 mm | 1 mm | 3000 mm", shared.sizes[0]}};
    for (const auto& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        Seed({shared});
        const std::vector<sMEPMaterial> materials = WorkingMaterials([&](DialogUser& user) {
            EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, 1));
            // The flag list has the row of "200" selected while the page of lengths is shown. Were
            // the selection taken from the wrong list, "200" would vanish.
            SelectOnItsPage(user, Dialog::kDimensionFlagList, 2);
            SelectOnItsPage(user, Dialog::kDimensionSizeList, c.row);
            EXPECT_TRUE(user.Press(Dialog::kRemoveDimension));
            // Read gives the rows with their selection marks, so the unmarked texts expected here
            // also require that no row of this list is selected after the removal.
            EXPECT_THAT(*user.Read(Dialog::kDimensionSizeList),
                        ElementsAre(c.left, "200 | 200 mm | 198 mm | 1 mm | 3000 mm"));
            ExpectSizeListsAsChosenAnew(user);
        });
        ExpectSameMaterials(materials, With({{"Shared", 0.1, {c.kept, shared.sizes[2]}}}));
    }
}

TEST_F(MaterialSettings, ClickingAUseFlagSwitchesThatFlagOfTheSizeInTheChosenMaterial) {
    // Ties each column of the flag list to the member it switches, through a pointer to member, so
    // one body covers all four flags.
    const struct {
        int32_t column;
        bool sMEPSize::*flag;
    } cases[] = {{1, &sMEPSize::useAsWidth},
                 {2, &sMEPSize::useAsHeight},
                 {3, &sMEPSize::useInLists},
                 {4, &sMEPSize::useForSizing}};
    for (const auto& c : cases) {
        SCOPED_TRACE("column " + std::to_string(c.column));
        Seed({Steel(), Galvanised()});
        const std::vector<sMEPMaterial> materials = WorkingMaterials([&](DialogUser& user) {
            EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, 1));
            // Row 1 is the size 200, whose height flag starts unset. Column 2 therefore tests
            // switching a flag on, and the other three columns test switching one off.
            EXPECT_TRUE(user.ClickCell(Dialog::kDimensionFlagList, 1, c.column));
            // Choosing the material again shows the flags as the working material holds them.
            EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, 2));
            EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, 1));
            Standin::ListBrowser* flags = user.Browser(Dialog::kDimensionFlagList);
            int32_t image = -1;
            flags->GetItemImage(1, c.column, image);
            // Steel() gives the state before the click, so the image expected is the opposite one:
            // a flag that was set now shows "Invisible".
            EXPECT_EQ(flags->GetImageName(image), Steel().sizes[1].*c.flag ? "Invisible" : "Checkmark");
        });
        sMEPMaterial expected = Steel();
        // One flag of one size is turned round; the comparison below then also shows that the
        // other flags, sizes and materials stayed as they were.
        expected.sizes[1].*c.flag = !(expected.sizes[1].*c.flag);
        ExpectSameMaterials(materials, With({expected, Galvanised()}));
    }
}

TEST_F(MaterialSettings, ClickingTheNominalSizeChangesNoFlag) {
    const std::vector<sMEPMaterial> materials = WorkingMaterials([&](DialogUser& user) {
        EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, 1));
        // Column 0 holds the nominal size and no flag, so neither a click nor a double click there
        // may change the material.
        EXPECT_TRUE(user.ClickCell(Dialog::kDimensionFlagList, 2, 0));
        EXPECT_TRUE(user.DoubleClickCell(Dialog::kDimensionFlagList, 2, 0));
    });
    ExpectSameMaterials(materials, With({Steel(), Galvanised()}));
}

TEST_F(MaterialSettings, NewMaterialIsAddedAndChosen) {
    AnswerMaterialEditor("Copper", "0.0015");
    // Pressed without any material chosen. The new one goes behind the others, has no sizes and
    // becomes the choice.
    const std::vector<sMEPMaterial> materials = AfterButton(-1, Dialog::kNewMaterial);
    ExpectSameMaterials(materials, With({Steel(), Galvanised(), {"Copper", 0.0015, {}}}));
    EXPECT_EQ(chosenMaterial, "Copper");
    // A name that is free and fit is taken from the editor as it is, without a prompt.
    EXPECT_THAT(prompted, ::testing::IsEmpty());
}

TEST_F(MaterialSettings, MaterialNamedAsThePlaceholderIsShownIsChosenItselfWhenAdded) {
    const std::string none = TXResStr("Global", "choice_None").GetStdString();
    // The responder keeps just the pointer, so the string must outlive the dialog run; it does,
    // being a local of this test.
    AnswerMaterialEditor(none.c_str());
    std::vector<std::string> items;
    std::vector<std::string> sizes;
    WorkingMaterials([&](DialogUser& user) {
        EXPECT_TRUE(user.Press(Dialog::kNewMaterial));
        items = Items(user, Dialog::kMaterialMenu);
        sizes = Nominals(user, Dialog::kDimensionFlagList);
        // The menu now has the same text at positions 0 and 3, so the choice has to be made by
        // position. Looking the name up would find the placeholder first.
        EXPECT_THAT(user.Control(Dialog::kMaterialMenu)->selected, ElementsAre(false, false, false, true));
    });
    EXPECT_THAT(items, ElementsAre(none, "Steel", "Galvanised", none));
    // The placeholder's one size is not shown: the new material has none.
    EXPECT_THAT(sizes, ::testing::IsEmpty());
}

TEST_F(MaterialSettings, NameAnotherMaterialHasIsAskedForAgainUntilFreeAndFitTellingWhy) {
    // The editor refuses names that can be no file's itself; the prompt asks again for those, for an empty
    // name and for any name taken, letter case ignored, the placeholder's included, each time after an
    // alert that says why the name typed was refused.
    AnswerMaterialEditor("steel", "0.0015");
    // With the name "steel" from the editor there are seven refusals in all: six answers are
    // refused and the seventh, "Copper", is accepted.
    AnswerNamePrompts({"", ".hidden", "a/b", "a\nb", "GALVANISED", "---", "Copper"});
    const std::vector<sMEPMaterial> materials = AfterButton(-1, Dialog::kNewMaterial);
    // Each prompt opens with the name refused just before: first the one from the editor, then
    // each refused answer in turn. "Copper" is missing because no prompt follows it.
    EXPECT_THAT(prompted, ElementsAre("steel", "", ".hidden", "a/b", "a\nb", "GALVANISED", "---"));
    // Each also holds for an empty list; the comparison of prompted above is what ensures that
    // there were prompts.
    EXPECT_THAT(promptTitles,
                ::testing::Each(TXResStr("MEPSettings", "dialog_NewMaterialTitle").GetStdString()));
    const auto text = [](const char* key) { return TXResStr("Global", key).GetStdString(); };
    const std::string inUse = text("Alert_NameInUse_Title");
    const std::string character = text("Alert_NameWithFileNameCharacter_Title");
    // One alert per refused name, in order: "steel" is in use, the empty one asks for a name,
    // ".hidden" and "a/b" have a character unfit for a file name, "a\nb" has a control character,
    // and "GALVANISED" and "---" are in use.
    EXPECT_THAT(InformationTexts(app.Alerts()),
                ElementsAre(inUse, text("Alert_GiveName_Title"), character, character,
                            text("Alert_NameWithControlCharacter_Title"), inUse, inUse));
    // The roughness typed in the editor outlasts all the prompts; just the name is replaced.
    ExpectSameMaterials(materials, With({Steel(), Galvanised(), {"Copper", 0.0015, {}}}));
    EXPECT_EQ(chosenMaterial, "Copper");
}

TEST_F(MaterialSettings, EditedMaterialKeepsItsOwnNameWithoutBeingAsked) {
    // The same name, the same name in other letter case, and a free one. The check for names in
    // use must leave out the edited material itself, or the first two would lead to a prompt.
    for (const char* name : {"Steel", "STEEL", "Black steel"}) {
        SCOPED_TRACE(name);
        Seed({Steel(), Galvanised()});
        AnswerMaterialEditor(name, "0.2");
        const std::vector<sMEPMaterial> materials = AfterButton(1, Dialog::kEditMaterial);
        // Name and roughness change while the sizes with their flags and the position in the list
        // stay.
        sMEPMaterial expected = Steel();
        expected.name = name;
        expected.roughness = 0.2;
        ExpectSameMaterials(materials, With({expected, Galvanised()}));
        EXPECT_EQ(chosenMaterial, name);
        EXPECT_THAT(prompted, ::testing::IsEmpty());
    }
}

TEST_F(MaterialSettings, EditedMaterialGivenAnotherMaterialsNameIsAskedForOne) {
    // "galvanised" differs from the other material's name in letter case alone and counts as
    // taken. No roughness is typed, so the 0.15 of Steel is expected to remain.
    AnswerMaterialEditor("galvanised");
    AnswerNamePrompts({"Galvanised", "Steel 2"});
    const std::vector<sMEPMaterial> materials = AfterButton(1, Dialog::kEditMaterial);
    EXPECT_THAT(prompted, ElementsAre("galvanised", "Galvanised"));
    sMEPMaterial expected = Steel();
    expected.name = "Steel 2";
    ExpectSameMaterials(materials, With({expected, Galvanised()}));
    EXPECT_EQ(chosenMaterial, "Steel 2");
}

TEST_F(MaterialSettings, DuplicateAsksForTheCopysNameStartingFromTheMaterialsOwn) {
    // The first answer leaves the suggested name "Steel", which is taken by the original, so a
    // second prompt opens with "Steel" again and gets a free name.
    AnswerNamePrompts({"Steel", "Steel copy"});
    const std::vector<sMEPMaterial> materials = AfterButton(1, Dialog::kDuplicateMaterial);
    EXPECT_THAT(prompted, ElementsAre("Steel", "Steel"));
    // One alert for two prompts: the suggested name raises none when the first prompt opens, and
    // the alert belongs to the answer "Steel".
    EXPECT_THAT(InformationTexts(app.Alerts()),
                ElementsAre(TXResStr("Global", "Alert_NameInUse_Title").GetStdString()))
        << "the name given first is not the user's";
    // The copy has the roughness, sizes and flags of the original, goes to the end of the list and
    // becomes the choice.
    sMEPMaterial copy = Steel();
    copy.name = "Steel copy";
    ExpectSameMaterials(materials, With({Steel(), Galvanised(), copy}));
    EXPECT_EQ(chosenMaterial, "Steel copy");
}

TEST_F(MaterialSettings, CancelledEditorOrNamePromptChangesNoMaterial) {
    const struct {
        const char* name;
        TControlID button;
        bool editor;            // whether the button opens the material editor
        const char* editorName; // the name the editor answers; nullptr cancels it
    } cases[] = {{"new, editor cancelled", Dialog::kNewMaterial, true, nullptr},
                 {"new, prompt cancelled", Dialog::kNewMaterial, true, "Galvanised"},
                 {"edit, editor cancelled", Dialog::kEditMaterial, true, nullptr},
                 {"edit, prompt cancelled", Dialog::kEditMaterial, true, "Galvanised"},
                 {"duplicate, prompt cancelled", Dialog::kDuplicateMaterial, false, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompted.clear();
        // A prompt is expected when no editor comes first, as with duplicating, or when the editor
        // answers "Galvanised", which is taken. A cancelled editor must lead to no prompt.
        const bool prompts = !c.editor || c.editorName;
        if (c.editor)
            AnswerMaterialEditor(c.editorName);
        if (prompts)
            AnswerNamePrompts({nullptr});
        // Steel is chosen before each button, also for a new material, so the checks below can
        // tell that a cancelled action leaves the earlier choice in place.
        const std::vector<sMEPMaterial> materials = AfterButton(1, c.button);
        EXPECT_EQ(prompted.size(), prompts ? 1u : 0u);
        ExpectSameMaterials(materials, With({Steel(), Galvanised()}));
        EXPECT_EQ(chosenMaterial, "Steel");
    }
}

TEST_F(MaterialSettings, RemovedMaterialLeavesNoMaterialChosenAndNoSizesShown) {
    const std::vector<sMEPMaterial> materials = WorkingMaterials([&](DialogUser& user) {
        EXPECT_TRUE(user.Choose(Dialog::kMaterialMenu, 1));
        EXPECT_TRUE(user.Press(Dialog::kRemoveMaterial));
        EXPECT_THAT(Items(user, Dialog::kMaterialMenu),
                    ElementsAre(TXResStr("Global", "choice_None").GetStdString(), "Galvanised"));
        // The removal leaves the menu without a choice; it moves neither to the placeholder nor to
        // the next material. The lists are empty and the roughness reads "0" accordingly.
        EXPECT_EQ(user.Value(Dialog::kMaterialMenu), "");
        EXPECT_THAT(*user.Read(Dialog::kDimensionFlagList), ::testing::IsEmpty());
        EXPECT_THAT(*user.Read(Dialog::kDimensionSizeList), ::testing::IsEmpty());
        EXPECT_EQ(user.Value(Dialog::kRoughnessField), "0");
    });
    ExpectSameMaterials(materials, With({Galvanised()}));
}

TEST_F(MaterialSettings, WithoutTheMaterialServiceOnlyANewMaterialCanBeAdded) {
    // Withheld before the dialog is made, and after SetUp has seeded the materials through the
    // service.
    app.WithholdInterface(Zeruzid::IID_IMEPMaterialSupport);
    AnswerMaterialEditor("Copper");
    // Uses RunAndExport directly, because WorkingMaterials expects the hand-over to succeed and
    // then reads the service. Here the hand-over has to report failure.
    EXPECT_FALSE(RunAndExport([](DialogUser& user) {
        EXPECT_THAT(Items(user, Dialog::kMaterialMenu), ::testing::IsEmpty());
        for (const TControlID control :
             {Dialog::kEditMaterial, Dialog::kDuplicateMaterial, Dialog::kRemoveMaterial,
              Dialog::kNewDimension, Dialog::kDimensionFlagList})
            EXPECT_FALSE(user.Control(control)->enabled) << "control " << control;
        EXPECT_TRUE(user.Press(Dialog::kNewMaterial));
        // Without the service the menu has not even the placeholder, so the new material is its
        // single entry and is chosen.
        EXPECT_THAT(Items(user, Dialog::kMaterialMenu), ElementsAre("Copper"));
        EXPECT_EQ(user.Value(Dialog::kMaterialMenu), "Copper");
    }));
}

TEST_F(MaterialSettings, HandingOverTheMaterialsNamesThoseTheServiceCannotWrite) {
    // A folder stands where the file of Galvanised goes.
    const std::filesystem::path galvanised =
        std::filesystem::path(app.Filing().FolderPath(VWFC::Definitions::ContentFolder::kSpecifier, true)) /
        VWFC::Definitions::ContentFolder::kDuctingMaterials / "Galvanised.csv";
    // A folder cannot be created while a file of that name stands there. If there is none, remove
    // does nothing and raises no error.
    std::filesystem::remove(galvanised);
    std::filesystem::create_directory(galvanised);
    // The user does nothing: the hand-over writes the working materials even when the page changed
    // none of them.
    const PipeData::ExportOutcome outcome = RunAndExport([](DialogUser&) {});
    EXPECT_FALSE(outcome);
    // Names the material without the file's extension. Steel and the placeholder are not listed,
    // so one failure is not reported against the others.
    EXPECT_THAT(outcome.notWritten, ElementsAre("Galvanised"));
}

} // namespace materials_page
