// The symbols and angles pages of the discipline settings dialog as a user meets them: what the settings
// record shows when the dialog opens (custom angles, the angle choice, symbol slots, fitting lines,
// responsive dragging), the symbol flags a click toggles, choosing, clearing and editing a slot's symbol, the
// display following the selected slot, and adding and removing custom angles.

#include "definitions/DuctSettings.h"
#include "definitions/ElectricalSettings.h"
#include "frame/FrameDialogControls.h"
#include "settings_dialogs/SettingsDialogFixture.h"
#include "standin/dialogs/DialogThumbnailSource.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using Dialog = VWFC::VWUI::CMepSettingsDialog;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using VWFC::Definitions::DuctSettings;
using VWFC::Definitions::ElectricalSettings;
using VWFC::Definitions::MEPSettings;

// Most tests here follow one path: Store writes a settings record, a discipline's dialog opens on
// it, and a responder clicks, selects and reads the lists as the user would. The settings have to
// be stored before the run, since the dialog takes its rows and choices from them. What the dialog
// wrote back is checked after the run by constructing a new settings object. Dialogs opened from
// within, such as the angle prompt and the symbol chooser, get their own responder just before the
// button that opens them is pressed.
class SymbolAngleSettings : public SettingsDialogFixture {
protected:
    void SetUp() override {
        SettingsDialogFixture::SetUp();
        // Slots refer to symbols by name, and editing one needs a definition of that name in the
        // drawing. These are the names the tests give to slots; the name "Missing" used further
        // down is deliberately not among them.
        for (const char* name : {"Rise-1", "Drop-1", "EllUp-1", "TeeDown-1"})
            app.Doc().CreateSymbolDefinition(name);
    }

    // Changes the discipline's stored settings record, completed first with the metric defaults as opening
    // the dialog completes it.
    template <class Settings> static void Store(const std::function<void(MEPSettings&)>& change) {
        // The order matters: Verify completes the record, Reload takes the completed values into
        // the object, the change then touches just the fields it names, and Update writes them
        // back. Without Update the dialog would open on the old record. Fields a change leaves out
        // keep what is stored, so a test that stores repeatedly must set every field it depends
        // on.
        Settings settings;
        settings.Verify(VWFC::Definitions::eInstallationProfile_Metric);
        settings.Reload();
        change(settings);
        settings.Update();
    }
    static void StoreDucting(const std::function<void(MEPSettings&)>& change) { Store<DuctSettings>(change); }

    // A line joins the cells of a row with " | ", and a selected row starts with "* ". Comparing
    // whole lines therefore also states that no row is selected.
    static std::vector<std::string> Rows(DialogUser& user, TControlID list) {
        return user.Browser(list)->RowLines();
    }

    // A symbol library in a sub-folder of the plug-in content.
    void Library(const char* subFolder, std::initializer_list<const char*> symbols) {
        // The library is a drawing of its own, so its symbols do not become definitions of the
        // open document and can be reached through the chooser alone.
        Standin::Document library;
        // Each definition gets one line, from the origin to 10 along the second axis, so that the
        // symbol is not empty.
        for (const char* name : symbols)
            library.CreateObject(ObjectKinds::Line, library.CreateSymbolDefinition(name))->points = {
                {0, 0, 0}, {0, 10, 0}};
        const std::filesystem::path folder = std::filesystem::path(app.Filing().FolderPath(
                                                 VazavaZerev::Filing::eFolderSpecifier_PluginContent, true)) /
                                             subFolder;
        // The sub-folder may not exist yet, and it must before the file is saved into it.
        std::filesystem::create_directories(folder);
        library.SaveFile((folder / "Library.json").string());
    }

    // Reads the name cell by itself, so the answer depends neither on the flag images nor on the
    // selection mark. Column 0 holds the slot's title, column 1 the symbol, 2 the scale flag and 3
    // the rotate flag.
    static TXString SymbolName(DialogUser& user, int32_t row) {
        TXString name;
        user.Browser(Dialog::kSymbolList)->GetItemText(row, 1, name);
        return name;
    }

    static std::string Text(const char* table, const char* key) {
        return TXResStr(table, key).GetStdString();
    }
};

// The row of a slot: its title, the symbol, then the scale and rotate flags as images.
std::string SlotRow(const std::string& title, const std::string& symbol, const char* scale,
                    const char* rotate) {
    // For example "Rise", "Rise-1", "Checkmark", "Grayed" gives "Rise | Rise-1 | <Checkmark> |
    // <Grayed>". Checkmark is a flag that is on, Invisible one that is off, and Grayed one the
    // slot does not have.
    return title + " | " + symbol + " | <" + scale + "> | <" + rotate + ">";
}

// The stored text is split at semicolons. In ";15;;abc;1e999; 30 ;" the empty parts, the word and
// the number too large for a double are dropped, while " 30 " counts despite its spaces, which
// leaves 15° and 30°. The settings 0, 1, 2 and 3 check the radio buttons 47, 48, 53 and 49; the
// value 7 checks none.
TEST_F(SymbolAngleSettings, TheCustomAnglesAreShownSortedAndTheAngleChoiceChecked) {
    const struct {
        const char* name;
        const char* customAngles;
        int32_t setting;
        std::vector<std::string> rows;
        const char* checked; // the radio button on, none when empty
    } cases[] = {
        {"custom angles", "45;15;30", 3, {"15°", "30°", "45°"}, "49"},
        {"no angles", "", 0, {}, "47"},
        {"empty and unreadable parts add no angle", ";15;;abc;1e999; 30 ;", 2, {"15°", "30°"}, "53"},
        {"decimals and negative angles", "22.5;-10", 1, {"-10°", "22.5°"}, "48"},
        {"a setting that is none of the four", "90", 7, {"90°"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both fields are set for each case because the record lives on from one case to the next.
        StoreDucting([&](MEPSettings& settings) {
            settings.CustomAngles = c.customAngles;
            settings.AngleSetting = c.setting;
        });
        RunSettings(MEP::kDucting, [&](DialogUser& user) {
            EXPECT_THAT(Rows(user, Dialog::kCustomAngleList), ElementsAreArray(c.rows));
            // All four buttons are compared, not just the expected one, so a second button left on
            // would fail. With an empty checked text no id matches and every button must be off.
            for (const TControlID radio : {Dialog::kAnglesByDocument, Dialog::kAnglesByMaterial,
                                           Dialog::kAnglesByIncrement, Dialog::kAnglesByCustom})
                EXPECT_EQ(user.Value(radio), std::to_string(radio) == c.checked ? "on" : "off") << radio;
            user.Cancel();
        });
    }
}

// The cases press the buttons one after another in the same open dialog, so they also show that
// controls enabled by one choice are disabled again by the next.
TEST_F(SymbolAngleSettings, TheAngleControlsFollowTheAngleChoice) {
    StoreDucting([](MEPSettings& settings) {
        settings.CustomAngles = "15;30";
        settings.AngleSetting = 0;
    });
    RunSettings(MEP::kDucting, [](DialogUser& user) {
        const struct {
            TControlID pressed;
            bool list, add, increment;
        } cases[] = {
            {Dialog::kAnglesByCustom, true, true, false},
            {Dialog::kAnglesByIncrement, false, false, true},
            {Dialog::kAnglesByDocument, false, false, false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.pressed);
            EXPECT_TRUE(user.Press(c.pressed));
            EXPECT_EQ(Enabled(user, Dialog::kCustomAngleList), c.list);
            EXPECT_EQ(Enabled(user, Dialog::kAddAngle), c.add);
            // Remove needs a selected angle besides the custom choice, so it stays disabled even
            // in the first case.
            EXPECT_FALSE(Enabled(user, Dialog::kRemoveAngle)) << "no angle selected";
            EXPECT_EQ(Enabled(user, Dialog::kAngleIncrement), c.increment);
        }
        EXPECT_FALSE(Enabled(user, Dialog::kAnglesByMaterial)) << "never enabled";
        // The loop ended on another choice, so custom has to be pressed again before a row can be
        // selected and Remove becomes available.
        EXPECT_TRUE(user.Press(Dialog::kAnglesByCustom));
        EXPECT_TRUE(user.SelectRows(Dialog::kCustomAngleList, {1}));
        EXPECT_TRUE(Enabled(user, Dialog::kRemoveAngle));
        user.Cancel();
    });
}

// The adds share one dialog and build on each other: 22.5 from the first is still listed in the
// rest, and the 0 from the last one is there when the removal starts.
TEST_F(SymbolAngleSettings, AnglesAreAddedThroughThePromptAndRemovedBySelection) {
    StoreDucting([](MEPSettings& settings) {
        settings.CustomAngles = "15;45";
        settings.AngleSetting = 3;
    });
    const struct {
        const char* name;
        bool confirm;
        const char* typed;
        std::vector<std::string> rows;
    } adds[] = {
        {"an angle goes into its sorted place", true, "22.5", {"15°", "22.5°", "45°"}},
        {"Cancel adds nothing", false, "60", {"15°", "22.5°", "45°"}},
        {"an empty text adds nothing", true, "", {"15°", "22.5°", "45°"}},
        {"a text that is no number adds 0", true, "steep", {"0°", "15°", "22.5°", "45°"}},
    };
    RunSettings(MEP::kDucting, [&](DialogUser& user) {
        for (const auto& add : adds) {
            SCOPED_TRACE(add.name);
            // The prompt is found by its title and runs while Add is being pressed, so its
            // responder must be in place beforehand.
            app.Dialogs().RespondTo(TXResStr("Global", "param_Angle"), [&](DialogUser& prompt) {
                // The prompt starts at 0 each time and does not remember the angle typed before.
                EXPECT_EQ(prompt.Value(3), "0");
                // The value is typed even when the prompt is then cancelled, so the Cancel case
                // shows that a typed 60 is discarded.
                EXPECT_TRUE(prompt.SetValue(3, add.typed));
                add.confirm ? prompt.OK() : prompt.Cancel();
            });
            EXPECT_TRUE(user.Press(Dialog::kAddAngle));
            EXPECT_THAT(Rows(user, Dialog::kCustomAngleList), ElementsAreArray(add.rows));
        }
        // Row 2 of 0°, 15°, 22.5°, 45° is 22.5°. The lines expected after the removal carry no "*
        // ", so no row is left selected.
        EXPECT_TRUE(user.SelectRows(Dialog::kCustomAngleList, {2}));
        EXPECT_TRUE(user.Press(Dialog::kRemoveAngle));
        EXPECT_THAT(Rows(user, Dialog::kCustomAngleList), ElementsAre("0°", "15°", "45°"));
        user.Cancel();
    });
}

// Ducting lists the six fitting slots; electrical lists the same six and then the three tick
// marks. One change serves both records because it works on their common base class, and the tick
// marks it sets for ducting do not appear there.
TEST_F(SymbolAngleSettings, ASymbolRowPerSlotTickMarksWithoutFlags) {
    // In the braces the rotate flag comes before the scale flag, the reverse of the columns.
    // {"EllUp-1", true, false} is thus shown as scale Invisible and rotate Checkmark.
    const auto fitting = [](MEPSettings& settings) {
        settings.Symbol_Rise = {"Rise-1", true, true};
        settings.Symbol_Down = {"Drop-1", false, false};
        settings.Symbol_EllUp = {"EllUp-1", true, false};
        settings.Symbol_EllDown = {"", false, true};
        settings.Symbol_TeeUp = {"", false, false};
        settings.Symbol_TeeDown = {"TeeDown-1", true, true};
        settings.TickMark_HotWire = "Hot";
        settings.TickMark_NeutralWire = "";
        settings.TickMark_GroundWire = "Ground";
    };
    // Rise and drop show a grayed rotate flag whatever is stored: the rise has it set and the drop
    // does not, yet both rows read the same there. An empty name still gives a row with its flags.
    const std::vector<std::string> fittingRows{
        SlotRow(Text("Global", "param_Rise"), "Rise-1", "Checkmark", "Grayed"),
        SlotRow(Text("Global", "param_Drop"), "Drop-1", "Invisible", "Grayed"),
        SlotRow(Text("Global", "param_Elbow_up"), "EllUp-1", "Invisible", "Checkmark"),
        SlotRow(Text("Global", "param_Elbow_down"), "", "Checkmark", "Invisible"),
        SlotRow(Text("Global", "param_Tee_up"), "", "Invisible", "Invisible"),
        SlotRow(Text("Global", "param_Tee_down"), "TeeDown-1", "Checkmark", "Checkmark"),
    };
    std::vector<std::string> electricalRows = fittingRows;
    // The first element is written as a pair so that the type of the list can be deduced; the
    // others then need braces alone. The key serves as the resource key of the row's title.
    for (const auto& [key, symbol] : {std::pair{"TickMark_HotWire", "Hot"},
                                      {"TickMark_NeutralWire", ""},
                                      {"TickMark_GroundWire", "Ground"}})
        electricalRows.push_back(SlotRow(Text("MEPSettings", key), symbol, "Grayed", "Grayed"));

    Store<DuctSettings>(fitting);
    RunSettings(MEP::kDucting, [&](DialogUser& user) {
        EXPECT_THAT(Rows(user, Dialog::kSymbolList), ElementsAreArray(fittingRows));
        user.Cancel();
    });
    Store<ElectricalSettings>(fitting);
    RunSettings(MEP::kElectrical, [&](DialogUser& user) {
        EXPECT_THAT(Rows(user, Dialog::kSymbolList), ElementsAreArray(electricalRows));
        user.Cancel();
    });
}

// The clicks run in one dialog and add up: the rise's scale flag goes on with the second case and
// off again with the third, and the elbow keeps the rotation of the fourth case through the fifth.
TEST_F(SymbolAngleSettings, AFlagClickTogglesOnlyAFlagTheSlotHas) {
    Store<ElectricalSettings>([](MEPSettings& settings) {
        settings.Symbol_Rise = {"Rise-1", false, false};
        settings.Symbol_EllUp = {"EllUp-1", false, false};
        settings.TickMark_HotWire = "Hot";
    });
    // Rows in list order. The tick marks follow the six fitting slots, so the hot wire is row 6.
    enum { kRise = 0, kElbowUp = 2, kHotWire = 6 };
    const struct {
        const char* name;
        int32_t row;
        int32_t column;
        bool scales, rotates;
        const char* scaleImage;
        const char* rotateImage;
    } cases[] = {
        {"a rise does not rotate", kRise, 3, false, false, "Invisible", "Grayed"},
        {"a rise scales", kRise, 2, true, false, "Checkmark", "Grayed"},
        {"and scales no more", kRise, 2, false, false, "Invisible", "Grayed"},
        {"an elbow rotates", kElbowUp, 3, false, true, "Invisible", "Checkmark"},
        {"a click on the name changes no flag", kElbowUp, 1, false, true, "Invisible", "Checkmark"},
        {"a tick mark neither scales", kHotWire, 2, false, false, "Grayed", "Grayed"},
        {"nor rotates", kHotWire, 3, false, false, "Grayed", "Grayed"},
    };
    // The dialog is made here and not by RunSettings because the responder also asks the dialog
    // object for its slot after each click, and RunSettings keeps that object to itself.
    const auto dialog = MakeDialog(MEP::kElectrical);
    app.Dialogs().Respond([&](DialogUser& user) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_TRUE(user.ClickCell(Dialog::kSymbolList, c.row, c.column));
            // The slot the dialog holds and the row it shows are checked separately, so a flag
            // that changes without its image, or an image without its flag, is noticed.
            const VWFC::VWUI::sMEPSymbol slot = dialog->GetMEPSymbol(c.row);
            EXPECT_EQ(slot.Scales, c.scales);
            EXPECT_EQ(slot.Rotates, c.rotates);
            const std::string row = Rows(user, Dialog::kSymbolList)[size_t(c.row)];
            // The end of the line is enough here: title, name and selection mark come before it
            // and are not what a flag click should change.
            EXPECT_THAT(
                row, ::testing::EndsWith(std::string(" | <") + c.scaleImage + "> | <" + c.rotateImage + ">"));
            EXPECT_THAT(row, ::testing::StartsWith("* ")) << "the row stays selected";
        }
        user.Cancel();
    });
    // Respond just hands over the user's part; it is played during this call.
    dialog->RunDialogLayout("");
}

// Until a slot is selected, the display and its three buttons are disabled.
TEST_F(SymbolAngleSettings, TheDisplayShowsTheSelectedSlotsSymbol) {
    StoreDucting([](MEPSettings& settings) {
        settings.Symbol_Rise.Name = "Rise-1";
        settings.Symbol_EllUp.Name = "EllUp-1";
    });
    RunSettings(MEP::kDucting, [](DialogUser& user) {
        for (const TControlID id :
             {Dialog::kSymbolDisplay, Dialog::kChooseSymbol, Dialog::kEditSymbol, Dialog::kClearSymbol})
            EXPECT_FALSE(Enabled(user, id)) << id << " without a selected slot";
        // The order goes from one symbol to another and then to the empty slot in row 1, so a
        // display that kept the previous symbol would show up in either step.
        const struct {
            int32_t row;
            const char* shown;
            bool editable;
        } cases[] = {
            {2, "symbol EllUp-1, render mode 0, view 7", true},
            {0, "symbol Rise-1, render mode 0, view 7", true},
            {1, "no symbol, render mode 0, view 7", false},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.row);
            EXPECT_TRUE(user.SelectRows(Dialog::kSymbolList, {c.row}));
            EXPECT_EQ(user.Value(Dialog::kSymbolDisplay), c.shown);
            EXPECT_TRUE(Enabled(user, Dialog::kChooseSymbol));
            EXPECT_TRUE(Enabled(user, Dialog::kClearSymbol));
            // An empty slot can still have a symbol chosen or be cleared, but there is nothing in
            // it to edit.
            EXPECT_EQ(Enabled(user, Dialog::kEditSymbol), c.editable);
        }
        user.Cancel();
    });
    // The record holds exactly one detail for the display after three selections. It is set up
    // once, with an empty name, and later selections show in its value instead.
    EXPECT_THAT(
        ShownControl(ShownSettings(), Dialog::kSymbolDisplay).details,
        ElementsAre("symbol update \"\": 150 x 150, margin -1, render mode 0, fit, view 7, no frame"));
}

// Three libraries are laid out, one shared and one each for ducting and piping. The ducting dialog
// must offer the first two and leave out the third.
TEST_F(SymbolAngleSettings, ASymbolIsChosenFromTheDisciplinesLibrariesAndCleared) {
    Library("Zeruzid/MEP - Symbols", {"Shared-1"});
    Library("Zeruzid/Ducting - Symbols", {"Rise-2"});
    Library("Zeruzid/Piping - Symbols", {"PipeRise"});
    StoreDucting([](MEPSettings& settings) { settings.Symbol_Rise.Name = "Rise-1"; });
    RunSettings(MEP::kDucting, [&](DialogUser& user) {
        EXPECT_TRUE(user.SelectRows(Dialog::kSymbolList, {0}));
        app.Dialogs().RespondTo("Choose a Resource", [](DialogUser& chooser) {
            EXPECT_EQ(chooser.Value(kThumbnails), "Rise-1") << "the slot's symbol preselected";
            chooser.Cancel();
        });
        EXPECT_TRUE(user.Press(Dialog::kChooseSymbol));
        EXPECT_EQ(SymbolName(user, 0), "Rise-1") << "Cancel changes nothing";

        app.Dialogs().RespondTo("Choose a Resource", [](DialogUser& chooser) {
            // A superset is asked for because the chooser may list other symbols too. That alone
            // would not notice the piping symbol, hence the separate check for its absence.
            EXPECT_THAT(chooser.Control(kThumbnails)->thumbnails->ThumbnailNames(),
                        ::testing::IsSupersetOf({TXString("Shared-1"), TXString("Rise-2")}));
            EXPECT_THAT(chooser.Control(kThumbnails)->thumbnails->ThumbnailNames(),
                        ::testing::Not(::testing::Contains(TXString("PipeRise"))));
            EXPECT_TRUE(chooser.SetValue(kThumbnails, "Rise-2"));
            chooser.OK();
        });
        EXPECT_TRUE(user.Press(Dialog::kChooseSymbol));
        EXPECT_EQ(SymbolName(user, 0), "Rise-2");
        EXPECT_EQ(user.Value(Dialog::kSymbolDisplay), "symbol Rise-2, render mode 0, view 7");
        // Choosing a symbol rewrites the row but must keep it selected, since the Clear press that
        // follows acts on the selected slot.
        EXPECT_EQ(user.Browser(Dialog::kSymbolList)->GetSelectedRows(), std::vector<int32_t>{0});

        EXPECT_TRUE(user.Press(Dialog::kClearSymbol));
        EXPECT_EQ(SymbolName(user, 0), "");
        EXPECT_EQ(user.Value(Dialog::kSymbolDisplay), "no symbol, render mode 0, view 7");
        // With the name gone the slot counts as empty, so Edit is disabled although the row was
        // not selected anew.
        EXPECT_FALSE(Enabled(user, Dialog::kEditSymbol));
        user.Cancel();
    });
}

// OK stores the flags as the clicks left them: a rise's rotation stays off, whatever the user clicked.
TEST_F(SymbolAngleSettings, OKStoresTheFlagsTheClicksChanged) {
    // Both flags start off, so a flag found on afterwards can only come from a click.
    StoreDucting([](MEPSettings& settings) {
        settings.Symbol_Rise = {"Rise-1", false, false};
        settings.Symbol_EllUp = {"EllUp-1", false, false};
    });
    RunSettings(MEP::kDucting, [](DialogUser& user) {
        // The pairs are row and column: (0, 3) asks the rise to rotate and is ignored, (0, 2)
        // turns its scaling on, and (2, 3) turns the elbow's rotation on.
        for (const auto& [row, column] : {std::pair{0, 3}, {0, 2}, {2, 3}})
            EXPECT_TRUE(user.ClickCell(Dialog::kSymbolList, row, column));
        EXPECT_TRUE(user.OK());
    });
    // A newly constructed object holds the stored record, so this reads what OK wrote and not what
    // the dialog still had in memory.
    const DuctSettings stored;
    EXPECT_FALSE(stored.Symbol_Rise.Rotates) << "a rise does not rotate";
    EXPECT_TRUE(stored.Symbol_Rise.Scales);
    EXPECT_TRUE(stored.Symbol_EllUp.Rotates);
    EXPECT_FALSE(stored.Symbol_EllUp.Scales);
}

// Editing a slot's symbol confirms the dialog as OK does, storing what the user changed, and leaves the user
// inside the symbol; a name that no symbol definition of the drawing has opens nothing and keeps the dialog
// open.
TEST_F(SymbolAngleSettings, EditingASymbolEntersItAndConfirmsTheDialog) {
    // Each slot has its part: the rise is cleared to leave an unsaved change, the drop names a
    // symbol the drawing lacks, and the elbow names one that exists.
    StoreDucting([](MEPSettings& settings) {
        settings.Symbol_Rise.Name = "Rise-1";
        settings.Symbol_Down.Name = "Missing";
        settings.Symbol_EllUp.Name = "EllUp-1";
    });
    const int16_t result = RunSettings(MEP::kDucting, [](DialogUser& user) {
        EXPECT_TRUE(user.SelectRows(Dialog::kSymbolList, {0}));
        EXPECT_TRUE(user.Press(Dialog::kClearSymbol));
        EXPECT_TRUE(user.SelectRows(Dialog::kSymbolList, {1}));
        // The button is enabled because the slot has a name; whether a definition of that name
        // exists is found out on the press.
        EXPECT_TRUE(user.Press(Dialog::kEditSymbol));
        EXPECT_TRUE(user.IsOpen());
        EXPECT_TRUE(user.SelectRows(Dialog::kSymbolList, {2}));
        EXPECT_TRUE(user.Press(Dialog::kEditSymbol));
        // The press itself ended the dialog, so the responder neither confirms nor cancels it.
        EXPECT_FALSE(user.IsOpen());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    // One entry, so the earlier press on "Missing" entered nothing.
    EXPECT_THAT(app.Requests().enteredGroups, ElementsAre("EllUp-1"));
    EXPECT_EQ(DuctSettings().Symbol_Rise.Name, "") << "the cleared slot was stored";
}

TEST_F(SymbolAngleSettings, FittingLinesAndResponsiveDraggingAsStored) {
    // The two fitting line choices exclude each other and are stored as one flag: by size off
    // means by length on. Responsive dragging is stored as on, so that the off shown below cannot
    // come from the record.
    StoreDucting([](MEPSettings& settings) {
        settings.ShowFittingLines = true;
        settings.FittingLines_BySize = false;
        settings.FittingLines_Length = 250;
        settings.DoResponsiveDragging = true;
    });
    RunSettings(MEP::kDucting, [](DialogUser& user) {
        EXPECT_EQ(user.Value(Dialog::kShowFittingLines), "on");
        EXPECT_EQ(user.Value(Dialog::kFittingLinesBySize), "off");
        EXPECT_EQ(user.Value(Dialog::kFittingLinesByLength), "on");
        EXPECT_EQ(user.Value(Dialog::kFittingLineLength), "250");
        EXPECT_EQ(user.Value(Dialog::kResponsiveDragging), "off") << "always shown off";
        EXPECT_FALSE(Enabled(user, Dialog::kResponsiveDragging));
        user.Cancel();
    });
}

} // namespace
