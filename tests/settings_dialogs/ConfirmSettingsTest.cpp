// Confirming a discipline settings dialog: what OK stores in the settings record, and which objects it
// regenerates and which files it rewrites for what the user changed while the dialog was open, nothing for
// what stayed as it was.

#include "SettingsDialogFixture.h"
#include "definitions/ContentFolder.h"
#include "definitions/DefinitionsIdentifiers.h"
#include "definitions/DuctSettings.h"
#include "definitions/ElectricalSettings.h"
#include "definitions/Families.h"
#include "definitions/MEPMaterialSupport.h"
#include "electrical/VWCircuitObj.h"
#include "host/FieldStyles.h"
#include "settings_dialogs/CMEPSettingsDialog_NewFamilyType.h"
#include "settings_dialogs/CMEPSettingsDialog_NewLevel.h"
#include "settings_dialogs/CMEPSettingsDialog_NewMaterial.h"
#include "standin/document/Document.h"
#include "support/DrawingChanges.h"
#include "support/ParameterDefinitions.h"

#include <filesystem>

namespace {

using MepDialog = VWFC::VWUI::CMepSettingsDialog;
using FamilyTypeEditor = VWFC::VWUI::CMEPSettingsDialog_NewFamilyType;
using LevelEditor = VWFC::VWUI::CMEPSettingsDialog_NewLevel;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using VazavaZerev::Objects::IMEPMaterialSupport;
using VWFC::Definitions::DuctSettings;
using VWFC::Definitions::ElectricalSettings;

// Two ducts and a pipe give every test a control group: a ducting change has to show on the ducts,
// and the pipe, which belongs to another discipline, has to stay untouched.
class ConfirmSettings : public SettingsDialogFixture {
protected:
    void SetUp() override {
        SettingsDialogFixture::SetUp();
        VerifyDisciplineSettings();
        // Both ducts start as the same rectangular 400 × 200 type, so a test that needs them told
        // apart changes their family type or material itself.
        ducts = {Create(MEP::kDucting, MEP::kSegment, kAlongX, kRectangularDuct400x200),
                 Create(MEP::kDucting, MEP::kSegment, {{1000, 0, 0}, {2000, 0, 0}}, kRectangularDuct400x200)};
        pipe = Create(MEP::kPiping, MEP::kSegment, {{0, 500, 0}, {1000, 500, 0}}, kCopperTube22);
    }

    // How often the host regenerated each object since the call log's entry `since`.
    std::vector<size_t> ResetsSince(size_t since, const std::vector<MCObjectHandle>& objects) const {
        // Counts exact log texts, so an object is found by its label, and two objects with the
        // same label would share one count. `since` is an index into the log, so the log must not
        // have been shortened since it was taken.
        std::vector<size_t> counts;
        for (const MCObjectHandle object : objects)
            counts.push_back(
                size_t(std::count(app.CallLog().begin() + std::ptrdiff_t(since), app.CallLog().end(),
                                  "ResetObject(" + Standin::Document::Label(object) + ")")));
        return counts;
    }

    // Runs the discipline's dialog, the user doing `change` and confirming; answers the resets of the ducts,
    // then of the pipe, that OK caused.
    std::vector<size_t> Confirm(MEP::eDiscipline discipline, const std::function<void(DialogUser&)>& change) {
        // Filled in inside the dialog run and read after it, so it has to outlive the callback.
        size_t before = 0;
        EXPECT_EQ(RunSettings(discipline,
                              [&](DialogUser& user) {
                                  change(user);
                                  // Taken after the user's changes and directly before OK, so
                                  // regenerations that happen while the dialog or one of its
                                  // editors is open do not count as OK's.
                                  before = app.CallLog().size();
                                  EXPECT_TRUE(user.OK());
                              }),
                  kDialogResult_OK);
        // The result has three entries in a fixed order, first duct, second duct, pipe; {1, 0, 0}
        // means that only the first duct was regenerated.
        std::vector<size_t> resets = ResetsSince(before, ducts);
        resets.push_back(ResetsSince(before, {pipe})[0]);
        return resets;
    }

    // The user's copy of the material file of a ducting material.
    std::filesystem::path DuctMaterialFile(const char* material) {
        // Composes the path without touching the disk; the folder comes from the host's filing, so
        // the tests remove, block or look for the same file that OK writes.
        return std::filesystem::path(
                   app.Filing().FolderPath(VWFC::Definitions::ContentFolder::kSpecifier, true)) /
               VWFC::Definitions::ContentFolder::kDuctingMaterials / (std::string(material) + ".csv");
    }

    // Selects the row of list 16 that shows the electrical family type (its abbreviation is its name),
    // opening the family's group first by a click.
    static void SelectFamilyType(DialogUser& user, const char* name) {
        // Searches the family of index 0, so the electrical types a test selects through this
        // overload have to belong to that family.
        SelectFamilyType(user, MEP::kElectrical, 0, name, name);
    }
    // Finds rows by their shown text, family name, hyphen, type name and the abbreviation in
    // brackets; for the type "SUP" with the abbreviation "SUP" the text ends in "-SUP (SUP)".
    static void SelectFamilyType(DialogUser& user, MEP::eDiscipline discipline, int32_t familyIndex,
                                 const TXString& name, const TXString& abbreviation) {
        const TXString family = VWFC::Definitions::Families::GetName(discipline, familyIndex);
        const int32_t group = user.RowNamed(MepDialog::kFamilyTypeList, family);
        // A group that is already open is not clicked, so a second selection in the same family
        // leaves it open.
        if (!user.Browser(MepDialog::kFamilyTypeList)->IsRowExpanded(group))
            EXPECT_TRUE(user.ClickCell(MepDialog::kFamilyTypeList, group, 0));
        // Looked up after the group was opened, because the types' rows are reached through their
        // open group and a row number taken earlier may no longer fit.
        const int32_t row =
            user.RowNamed(MepDialog::kFamilyTypeList, family + "-" + name + " (" + abbreviation + ")");
        EXPECT_TRUE(user.SelectRows(MepDialog::kFamilyTypeList, {row}));
    }

    // The texts of the list's first column, top to bottom.
    static std::vector<std::string> FirstColumn(DialogUser& user, TControlID list) {
        std::vector<std::string> texts;
        Standin::ListBrowser* browser = user.Browser(list);
        // A list without a browser gives no texts instead of a null access, so the caller's
        // expectation on the entries fails with a readable message.
        for (int32_t row = 0; browser && row < browser->GetRowCount(); ++row) {
            TXString text;
            browser->GetItemText(row, 0, text);
            texts.push_back(text.GetStdString());
        }
        return texts;
    }

    // Answers an editor that a button opens, for tests in which the press alone matters and
    // nothing may come from the editor.
    static void CancelEditor(DialogUser& user) { EXPECT_TRUE(user.Cancel()); }

    // The order is part of the tests: expected counts name the first duct, then the second, and
    // the pipe last.
    std::vector<MCObjectHandle> ducts;
    MCObjectHandle pipe = nullptr;
};

// Entries as Confirm returns them: first duct, second duct, pipe.
const std::vector<size_t> kNoReset{0, 0, 0};
// The 1s also rule out a second regeneration when one OK has several reasons for it, and the 0
// rules out a spill into piping.
const std::vector<size_t> kEveryDuctOnce{1, 1, 0};

// Two traces are laid before OK: a flag that OK must turn off although the user touches nothing,
// which proves that the record is written, and a deleted material file that would reappear if OK
// wrote the materials.
TEST_F(ConfirmSettings, OKWithoutChangesStoresTheRecordWithResponsiveDraggingOffAndResetsNothing) {
    ChangeSettings<DuctSettings>([](DuctSettings& settings) { settings.DoResponsiveDragging = true; });
    const std::filesystem::path spiral = DuctMaterialFile("Galvanised spiral duct");
    // Without this check a wrong path would let the later expectation that the file is missing
    // pass for no reason.
    ASSERT_TRUE(std::filesystem::exists(spiral));

    // The file is removed while the dialog is open, after the dialog has had its chance to read
    // the materials.
    EXPECT_EQ(Confirm(MEP::kDucting, [&](DialogUser&) { std::filesystem::remove(spiral); }), kNoReset);

    EXPECT_FALSE(DuctSettings().DoResponsiveDragging);
    EXPECT_FALSE(std::filesystem::exists(spiral)) << "no material file is written without a material change";
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

// What the angles, fitting-line and performance pages hold is stored; no object depends on it at once.
TEST_F(ConfirmSettings, PageValuesAreStoredWithoutResettingAnObject) {
    // The cases run in this order on the same record, and each starts from what the one before it
    // stored. Choosing the drawing's angles is a change because the increment was stored first,
    // and hiding the fitting lines is one because the case before showed them.
    const struct {
        const char* what;
        std::function<void(DialogUser&)> change;
        std::function<void(const DuctSettings&)> expect;
    } cases[] = {
        {"angles by increment",
         [](DialogUser& user) {
             // The choice is pressed before the number is typed, since it is what makes the
             // increment field editable.
             EXPECT_TRUE(user.Press(MepDialog::kAnglesByIncrement));
             EXPECT_TRUE(user.SetValue(MepDialog::kAngleIncrement, "30"));
         },
         [](const DuctSettings& stored) {
             // AngleSetting holds the chosen way as a number: 2 for the increment here, 0 for the
             // drawing's angles in the next case, and 3 where a later test stores custom angles.
             EXPECT_EQ(stored.AngleSetting, 2);
             EXPECT_EQ(stored.AngleIncrement, 30);
         }},
        {"angles of the drawing",
         [](DialogUser& user) { EXPECT_TRUE(user.Press(MepDialog::kAnglesByDocument)); },
         [](const DuctSettings& stored) { EXPECT_EQ(stored.AngleSetting, 0); }},
        {"fitting lines by length",
         [](DialogUser& user) {
             // Goes from the outer choice to the inner one: show the lines, measure them by
             // length, then give the length.
             EXPECT_TRUE(user.SetValue(MepDialog::kShowFittingLines, "on"));
             EXPECT_TRUE(user.Press(MepDialog::kFittingLinesByLength));
             EXPECT_TRUE(user.SetValue(MepDialog::kFittingLineLength, "40"));
         },
         [](const DuctSettings& stored) {
             EXPECT_TRUE(stored.ShowFittingLines);
             // There is one flag for both ways of measuring, so "by length" is stored as by size
             // being false.
             EXPECT_FALSE(stored.FittingLines_BySize);
             EXPECT_EQ(stored.FittingLines_Length, 40);
         }},
        {"fitting lines hidden",
         [](DialogUser& user) { EXPECT_TRUE(user.SetValue(MepDialog::kShowFittingLines, "off")); },
         [](const DuctSettings& stored) { EXPECT_FALSE(stored.ShowFittingLines); }},
        {"performance mode",
         [](DialogUser& user) { EXPECT_TRUE(user.SetValue(MepDialog::kPerformanceMode, "on")); },
         [](const DuctSettings& stored) { EXPECT_TRUE(stored.PerformanceMode); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The drawing is left alone in each case; the new values are then read from a freshly
        // constructed settings object, not from the dialog.
        EXPECT_EQ(Confirm(MEP::kDucting, c.change), kNoReset);
        c.expect(DuctSettings());
    }
}

// The second OK of each case guards the comparison: a change is measured against what was stored
// when the dialog opened, so a value that differs from its default but was stored earlier
// regenerates nothing.
TEST_F(ConfirmSettings, ExtrudedContentOrAFittingSymbolResetsEveryComponentOfTheDisciplineOnce) {
    // Read once, before both cases. That is enough because each case changes a different field,
    // and the expectations ask for a difference instead of a fixed value, since a press or click
    // flips the current state.
    const DuctSettings before;
    const struct {
        const char* what;
        std::function<void(DialogUser&)> change;
        std::function<void(const DuctSettings&)> expect;
    } cases[] = {
        {"extruded content", [](DialogUser& user) { EXPECT_TRUE(user.Press(MepDialog::kExtrudeContent)); },
         [&](const DuctSettings& stored) {
             EXPECT_NE(stored.Performance_ExtrudeContent, before.Performance_ExtrudeContent);
         }},
        {"the elbow-up symbol's scaling",
         [](DialogUser& user) { EXPECT_TRUE(user.ClickCell(MepDialog::kSymbolList, 2, 2)); },
         [&](const DuctSettings& stored) {
             EXPECT_NE(stored.Symbol_EllUp.Scales, before.Symbol_EllUp.Scales);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Confirm(MEP::kDucting, c.change), kEveryDuctOnce);
        c.expect(DuctSettings());
        EXPECT_EQ(Confirm(MEP::kDucting, [](DialogUser&) {}), kNoReset) << "what was stored is no change";
    }
}

// Combines a change that regenerates objects, the extruded content, with one that is only stored,
// the angles, so both the record and the ducts have to come back. An empty text means that undo
// left no difference.
TEST_F(ConfirmSettings, WhatOKChangesInTheDrawingIsRecordedForUndo) {
    EXPECT_EQ(ChangesLeftAfterUndo(Doc(),
                                   [&] {
                                       Confirm(MEP::kDucting, [](DialogUser& user) {
                                           EXPECT_TRUE(user.Press(MepDialog::kExtrudeContent));
                                           EXPECT_TRUE(user.Press(MepDialog::kAnglesByIncrement));
                                       });
                                   }),
              "");
}

// The Reynolds number of a duct of inner sizes `width` × `height` (mm) carrying `flow` (mm³/s) through air
// of `density` (kg/m³) and dynamic `viscosity` (Pa·s): ρ·v·Dh/μ, v the flow over the section and Dh the
// hydraulic diameter 2·w·h/(w+h).
double DuctReynolds(double flow, double width, double height, double density, double viscosity) {
    // Converts mm² to m². For 398.8 × 198.8 mm the section is about 0.0793 m² and the hydraulic
    // diameter about 0.2653 m; a flow of 5e8 mm³/s is 0.5 m³/s, which gives a velocity of about
    // 6.31 m/s.
    const double section = width * height * 1e-6;
    const double hydraulicDiameter = 2 * width * height / (width + height) * 1e-3;
    return density * (flow * 1e-9 / section) * hydraulicDiameter / viscosity;
}

// OK regenerates the components whose results its changes move, and only those, inside the dialog's undo
// event: every duct for new air data, the ducts of an edited family type, the ducts of a material whose
// roughness changed. Undo gives the settings and the results back together.
TEST_F(ConfirmSettings, ChangesThatMoveResultsRegenerateTheComponentsTheyTouchAndUndoTogether) {
    // Both family types start with the same calculation method, so switching the first one to
    // "None" is a real change and the second duct's type serves as the control.
    const TXString altshulTsal = VWIIDToText(Zeruzid::IID_IDuctSizingSupport_AltshulTsal, false);
    Set(ducts[0], {{"Family", "1"},
                   {"FamilyType", std::to_string(AddFamilyType(MEP::kDucting, 1, "SUP", altshulTsal))}});
    Set(ducts[1], {{"Family", "1"},
                   {"FamilyType", std::to_string(AddFamilyType(MEP::kDucting, 1, "EXH", altshulTsal))}});
    // Gives the second duct a material of its own; otherwise the roughness case would touch both
    // ducts and could not show that OK picks them by material.
    Set(ducts[1], {{"Material", "Galvanised spiral duct"}, {"Shape", "0"}, {"Width", "200"}});
    for (const MCObjectHandle duct : ducts)
        Set(duct, {{"__Flow", "500000000"}});
    const double flow = Real(ducts[0], "Flow");
    // The later numbers rest on this flow, so the test stops here if the parameter does not come
    // through as 5e8 mm³/s.
    ASSERT_EQ(flow, 5e8);
    // Holds the air data from before any change, for the check at the end that undo brings the old
    // result back.
    const DuctSettings air;
    // Galvanised rectangular duct 400 × 200 is 398.8 × 198.8 inside.
    ASSERT_NEAR(Real(ducts[0], "ReynoldsNumber"),
                DuctReynolds(flow, 398.8, 198.8, air.AirDensity, air.AirViscosity), 1e-6);

    // One prepared answer for each editor is enough: the family type case and the material case
    // open theirs once, and the air data case, which runs twice, opens none.
    app.Dialogs().RespondTo("NewFamilyType", [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kMethodMenu, "None"));
        EXPECT_TRUE(user.OK());
    });
    app.Dialogs().RespondTo("NewMaterial", [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(VWFC::VWUI::CMEPSettingsDialog_NewMaterial::kRoughnessField, "0.9"));
        EXPECT_TRUE(user.OK());
    });
    const struct {
        const char* what;
        std::function<void(DialogUser&)> change;
        std::vector<size_t> resets;
    } cases[] = {
        {"air data",
         [](DialogUser& user) {
             // Density and viscosity both enter the Reynolds number, yet changing the two together
             // has to regenerate each duct once, not twice.
             EXPECT_TRUE(user.SetValue(VWFC::VWUI::CDuctSettingsDialog::kAirDensity, "1"));
             EXPECT_TRUE(user.SetValue(VWFC::VWUI::CDuctSettingsDialog::kAirViscosity, "0.000018"));
         },
         kEveryDuctOnce},
        {"the calculation method of the first duct's family type",
         [&](DialogUser& user) {
             // Family index 1 matches the "Family" value given to the ducts above.
             SelectFamilyType(user, MEP::kDucting, 1, "SUP", "SUP");
             EXPECT_TRUE(user.Press(MepDialog::kEditFamilyType));
         },
         {1, 0, 0}},
        {"the roughness of the second duct's material",
         [](DialogUser& user) {
             // The menu selects the material that the edit button then opens, so this step has to
             // come first.
             EXPECT_TRUE(user.SetValue(MepDialog::kMaterialMenu, "Galvanised spiral duct"));
             EXPECT_TRUE(user.Press(MepDialog::kEditMaterial));
         },
         {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The undo runs inside the measured action, so an empty text means that OK and undo cancel
        // out. It also returns the drawing to its start, so the next case's counts do not depend
        // on this one.
        EXPECT_EQ(ChangesOf(Doc(),
                            [&] {
                                EXPECT_EQ(Confirm(MEP::kDucting, c.change), c.resets);
                                EXPECT_EQ(Doc().UndoLastEvent(), TXString("MEPSettings"));
                            }),
                  "")
            << "undo gives back the settings and the results";
    }

    // The loop proves that undo restores everything but never looks at a new result, so the air
    // data case runs again: with density 1 and viscosity 1.8e-5 the Reynolds number has to be
    // about 92964.
    Confirm(MEP::kDucting, cases[0].change);
    EXPECT_NEAR(Real(ducts[0], "ReynoldsNumber"), DuctReynolds(flow, 398.8, 198.8, 1.0, 1.8e-5), 1e-6);
    Doc().UndoLastEvent();
    EXPECT_NEAR(Real(ducts[0], "ReynoldsNumber"),
                DuctReynolds(flow, 398.8, 198.8, air.AirDensity, air.AirViscosity), 1e-6);
}

// Either the label texts or the units make OK regenerate every segment label; with both it happens twice.
TEST_F(ConfirmSettings, LabelTextsAndUnitsEachRegenerateTheSegmentLabels) {
    // Changes a label text only; the units count as changed on top of it, which makes the two
    // regenerations expected below.
    Confirm(MEP::kDucting, [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(VWFC::VWUI::CDuctSettingsDialog::kRectSeparator, " by "));
    });
    EXPECT_EQ(labelResets, 2) << "the ducting dialog counts its units as changed whenever it opens";

    // The counter adds up over runs, so it is cleared before each one that is judged by itself.
    labelResets = 0;
    Confirm(MEP::kDucting, [](DialogUser&) {});
    // With the separator left alone, the single regeneration that remains comes from the units.
    EXPECT_EQ(labelResets, 1);

    labelResets = 0;
    // The control run: the electrical dialog does not count its units as changed on opening, so a
    // plain OK leaves the labels alone.
    Confirm(MEP::kElectrical, [](DialogUser&) {});
    EXPECT_EQ(labelResets, 0);
}

// The press marks the materials as changed, whatever the editor answers. Removing a file first
// makes the rewrite visible, because the file can return only if OK writes it.
TEST_F(ConfirmSettings, AMaterialButtonMakesOKRewriteTheMaterialFilesEvenWhenItsEditorIsCancelled) {
    const std::filesystem::path spiral = DuctMaterialFile("Galvanised spiral duct");
    app.Dialogs().RespondTo("NewMaterial", CancelEditor);
    EXPECT_EQ(Confirm(MEP::kDucting,
                      [&](DialogUser& user) {
                          std::filesystem::remove(spiral);
                          EXPECT_TRUE(user.Press(MepDialog::kNewMaterial));
                      }),
              kNoReset);
    EXPECT_TRUE(std::filesystem::exists(spiral)) << "every material is written back";
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

// The dialog closes as if everything was stored, so the user learns which folder lacks the materials; the
// record and the resets are not held back by it.
TEST_F(ConfirmSettings, MaterialFilesThatCannotBeWrittenAreToldWithTheirFolderAndTheRestIsStored) {
    // Remembered because the button flips the value; the test asks whether it was flipped, not
    // which value it has.
    const bool extruded = DuctSettings().Performance_ExtrudeContent;
    app.Dialogs().RespondTo("NewMaterial", CancelEditor);
    EXPECT_EQ(Confirm(MEP::kDucting,
                      [&](DialogUser& user) {
                          EXPECT_TRUE(user.Press(MepDialog::kNewMaterial));
                          EXPECT_TRUE(user.Press(MepDialog::kExtrudeContent));
                          // The space runs out as the last step before OK, so opening the dialog
                          // and its editor works normally and only OK's writing meets the full
                          // disk.
                          app.Filing().SetFreeSpace(0);
                      }),
              kEveryDuctOnce);
    // Lifts the limit again, so the checks and the teardown do not run on a full disk.
    app.Filing().SetFreeSpace(std::nullopt);

    ExpectFileNotWrittenAlert(DuctMaterialFile("Galvanised spiral duct").parent_path().string());
    EXPECT_NE(DuctSettings().Performance_ExtrudeContent, extruded);
}

// A material whose file cannot be written is named once and left out; the material added after it is
// written, and the next OK has nothing to tell.
TEST_F(ConfirmSettings, AMaterialThatCannotBeWrittenIsToldOnceAndTheOneAfterItIsWritten) {
    // A directory with the name "Oval.csv" takes the file's place, so this one material cannot be
    // written while its folder stays writable for the others.
    std::filesystem::create_directory(DuctMaterialFile("Oval"));
    // The answers are used in the order they were given: the first press of the button adds
    // "Oval", the second "Copper".
    for (const char* name : {"Oval", "Copper"})
        app.Dialogs().RespondTo("NewMaterial", [name](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(VWFC::VWUI::CMEPSettingsDialog_NewMaterial::kNameField, name));
            EXPECT_TRUE(user.OK());
        });
    const auto addMaterials = [](DialogUser& user) {
        EXPECT_TRUE(user.Press(MepDialog::kNewMaterial));
        EXPECT_TRUE(user.Press(MepDialog::kNewMaterial));
    };
    EXPECT_EQ(Confirm(MEP::kDucting, addMaterials), kNoReset);

    // Asks for a regular file, since mere existence would also be true of a directory such as the
    // one blocking "Oval".
    EXPECT_TRUE(std::filesystem::is_regular_file(DuctMaterialFile("Copper")));
    ASSERT_THAT(app.Alerts(), SizeIs(1));
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    // The alert's text names the folder, with a closing slash, and its advice lists the materials,
    // here the single name "Oval".
    EXPECT_EQ(app.Alerts()[0].text, FillResourceText(TXResStr("MEPSettings", "Alert_MaterialsNotWritten"),
                                                     DuctMaterialFile("Oval").parent_path().string() + "/"));
    EXPECT_EQ(app.Alerts()[0].advice, "Oval");
    // Kept in a variable because the lookup takes the list's address; it answers null for a
    // material that is not in the list.
    std::vector<sMEPMaterial> kept = IMEPMaterialSupport::MaterialsOf(MEP::kDucting);
    EXPECT_EQ(sMEPMaterial::GetMaterial(&kept, "Oval"), nullptr);
    EXPECT_NE(sMEPMaterial::GetMaterial(&kept, "Copper"), nullptr);

    // Without this the first run's alert would still be there, and the last expectation would
    // fail.
    app.ClearAlerts();
    app.Dialogs().RespondTo("NewMaterial", CancelEditor);
    // The press makes OK write all materials again while the directory still blocks "Oval";
    // silence therefore shows that the material was really dropped from the list.
    EXPECT_EQ(
        Confirm(MEP::kDucting, [](DialogUser& user) { EXPECT_TRUE(user.Press(MepDialog::kNewMaterial)); }),
        kNoReset);
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

// The angles are stored unsorted, so OK has to read and write them anew: "45;22.5" becomes
// "22.5;45". Cutting 22.5 to 22 on the way would fail both here and in the reopened list.
TEST_F(ConfirmSettings, ACustomAngleWithDecimalsSurvivesOKAndReopening) {
    ChangeSettings<DuctSettings>([](DuctSettings& settings) {
        settings.AngleSetting = 3;
        settings.CustomAngles = "45;22.5";
    });
    EXPECT_EQ(Confirm(MEP::kDucting, [](DialogUser&) {}), kNoReset);
    EXPECT_EQ(DuctSettings().CustomAngles, "22.5;45");

    RunSettings(MEP::kDucting, [](DialogUser& user) {
        EXPECT_THAT(FirstColumn(user, MepDialog::kCustomAngleList), ElementsAre("22.5°", "45°"));
        EXPECT_TRUE(user.Cancel());
    });
}

// The edited type's circuits: regenerated while the type draws circuits, deleted once it no longer does;
// then, since any edit of a type may change how circuits are drawn, every circuit object left once more.
TEST_F(ConfirmSettings, AnEditedElectricalFamilyTypeRedrawsOrDeletesTheCircuitObjectsOfItsCircuits) {
    // Lighting has two circuits, power one and spare none, so each edit below separates the
    // regeneration of a type's own circuits from the one that reaches all circuit objects.
    const int32_t lighting = ElectricalFamilyType("Lighting", 0, true);
    const int32_t power = ElectricalFamilyType("Power", 0, true);
    ElectricalFamilyType("Spare", 0, true);
    CircuitObject(System(MEP::kElectrical, "L1", 0, lighting), "lighting 1");
    CircuitObject(System(MEP::kElectrical, "L2", 0, lighting), "lighting 2");
    CircuitObject(System(MEP::kElectrical, "P1", 0, power), "power 1");
    const auto edit = [this](const char* type, bool drawsCircuits) {
        // The answer has to be in place before Confirm runs, because the edit button opens the
        // editor in the middle of that run.
        app.Dialogs().RespondTo("NewFamilyType", [drawsCircuits](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kCreateCircuitsBox, drawsCircuits ? "on" : "off"));
            EXPECT_TRUE(user.OK());
        });
        Confirm(MEP::kElectrical, [type](DialogUser& user) {
            SelectFamilyType(user, type);
            EXPECT_TRUE(user.Press(MepDialog::kEditFamilyType));
        });
    };

    // The spare type has no circuits, so the single regeneration of each object is the general one
    // after any edit.
    edit("Spare", true);
    EXPECT_EQ(Resets("lighting 1"), 1);
    EXPECT_EQ(Resets("lighting 2"), 1);
    EXPECT_EQ(Resets("power 1"), 1);

    // The counts add up over the edits: the lighting circuits go from 1 to 3, once for their type
    // and once in general, while the power circuit goes from 1 to 2.
    edit("Lighting", true);
    EXPECT_EQ(Resets("lighting 1"), 3);
    EXPECT_EQ(Resets("lighting 2"), 3);
    EXPECT_EQ(Resets("power 1"), 2);

    edit("Lighting", false);
    // An assertion, because the next line takes the first element. The lighting objects are gone,
    // and the power circuit gets its third regeneration from the general pass.
    ASSERT_THAT(VWFC::VWObjects::VWCircuitObj::GetCircuitObjects(), SizeIs(1));
    EXPECT_EQ(Standin::Document::Label(VWFC::VWObjects::VWCircuitObj::GetCircuitObjects()[0]), "power 1");
    EXPECT_EQ(Resets("power 1"), 3);
}

// A tick mark is stored first so that clearing it is a change; the second, identical run then
// finds an empty slot and must not redraw anything.
TEST_F(ConfirmSettings, AChangedTickMarkRedrawsEveryCircuitObject) {
    ChangeSettings<ElectricalSettings>(
        [](ElectricalSettings& settings) { settings.TickMark_NeutralWire = "Tick"; });
    CircuitObject(System(MEP::kElectrical, "L1", 0, ElectricalFamilyType("Lighting", 0, true)), "drawn");
    // This type does not draw its circuits, yet its existing object is redrawn too: the tick mark
    // pass does not ask about the type.
    CircuitObject(System(MEP::kElectrical, "S1", 0, ElectricalFamilyType("Spare", 0, false)), "not drawn");
    const auto clearNeutralTickMark = [](DialogUser& user) {
        // Row 7 is the neutral wire's slot, as the expectation on TickMark_NeutralWire confirms.
        EXPECT_TRUE(user.SelectRows(MepDialog::kSymbolList, {7}));
        EXPECT_TRUE(user.Press(MepDialog::kClearSymbol));
    };

    Confirm(MEP::kElectrical, clearNeutralTickMark);
    EXPECT_EQ(ElectricalSettings().TickMark_NeutralWire, "");
    EXPECT_EQ(Resets("drawn"), 1);
    EXPECT_EQ(Resets("not drawn"), 1);

    Confirm(MEP::kElectrical, clearNeutralTickMark);
    EXPECT_EQ(Resets("drawn"), 1) << "clearing an empty slot changes no tick mark";
}

// A new level is known by the id it is stored with, so that a device without a level (-1) is not taken for
// one on it: no device names the new level, none is regenerated.
TEST_F(ConfirmSettings, ChangedReferenceLevelsRegenerateTheElectricalDevicesOnThem) {
    // The default "-1" stands for no level, so the first device keeps it and only the second is
    // given a level number.
    const ParameterRow fields[] = {{"ReferenceLevel", FieldStyle::kText, "-1"}};
    Doc().DefineParametricType({"QV_ElectricalDevice", "QV_ElectricalDevice", ParameterDefinitions(fields)});
    const MCObjectHandle withoutLevel = Doc().CreateParametric("QV_ElectricalDevice");
    const MCObjectHandle onLevel = Doc().CreateParametric("QV_ElectricalDevice");
    sdk.SetObjectName(withoutLevel, "without level");
    sdk.SetObjectName(onLevel, "on level 7");
    Set(onLevel, {{"ReferenceLevel", "7"}}, false);
    app.Dialogs().RespondTo("NewLevel", [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(LevelEditor::kNameField, "Mezzanine"));
        EXPECT_TRUE(user.OK());
    });

    // Runs the dialog directly because Confirm counts the ducts and the pipe, while this test
    // needs the counts of the two devices. The log position is again taken just before OK.
    size_t before = 0;
    RunSettings(MEP::kElectrical, [&](DialogUser& user) {
        EXPECT_TRUE(user.Press(MepDialog::kNewLevel));
        before = app.CallLog().size();
        EXPECT_TRUE(user.OK());
    });
    // If the new level still carried -1 when OK looks for its devices, the first device would
    // match it and be regenerated; the second shows that an unrelated level is not touched either.
    EXPECT_EQ(ResetsSince(before, {withoutLevel, onLevel}), (std::vector<size_t>{0, 0}));
}

} // namespace
