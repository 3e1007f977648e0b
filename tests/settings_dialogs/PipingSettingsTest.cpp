// The piping settings dialog as a user meets it: the Units page with its temperature group, the fluids and
// their temperature rows stored at once and taken back by Cancel, the floor-heating correction factors
// written only at OK, and the family-type columns that show each type's fluid, temperature and filling.

#include "definitions/PipingSettings.h"
#include "definitions/ContentFolder.h"
#include "definitions/FHCorrectionFactor.h"
#include "definitions/Fluids.h"
#include "settings_dialogs/CMEPSettingsDialog_NewCorrectionFactor.h"
#include "settings_dialogs/CMEPSettingsDialog_NewFluid.h"
#include "settings_dialogs/CMEPSettingsDialog_NewFluidData.h"
#include "settings_dialogs/SettingsDialogFixture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

namespace {

using Piping = VWFC::VWUI::CPipingSettingsDialog;
using FluidEditor = VWFC::VWUI::CMEPSettingsDialog_NewFluid;
using RowEditor = VWFC::VWUI::CMEPSettingsDialog_NewFluidData;
using FactorEditor = VWFC::VWUI::CMEPSettingsDialog_NewCorrectionFactor;
using Standin::DialogUser;
using UnitIds = VWFC::VWUI::SettingsUnitIds;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace VWFC::Definitions;

// Plays a user on the piping settings dialog and compares what the controls show with what remains
// stored once the dialog has closed. A test queues the answers of the small editors with the Enter
// helpers, then calls Run with a responder that acts on the main dialog while it is open. Pressing
// an Add or Edit button inside the responder opens an editor, so its answer has to be queued
// before the press. What OK or Cancel left behind is read afterwards from the drawing's settings,
// its fluid list and the correction-factor file on disk.
class PipingSettingsDialog : public SettingsDialogFixture {
protected:
    // Stores the drawing's piping settings as changed.
    static void StoreSettings(const std::function<void(PipingSettings&)>& change) {
        // Reload comes before the change, so that the callback edits the values the drawing holds
        // and Update writes that edit on top of them. Reloading after the change would overwrite
        // the edit.
        PipingSettings settings;
        settings.Verify(eInstallationProfile_Metric);
        settings.Reload();
        change(settings);
        settings.Update();
    }

    // The responder runs while the dialog is open. Checks on what OK or Cancel leaves behind
    // therefore belong after this call, and checks on rows, menus and greyed controls belong
    // inside the responder.
    int16_t Run(Standin::DialogResponder responder) {
        return RunSettings(MEP::kPiping, std::move(responder));
    }

    // The user's copy of the correction-factor file.
    std::filesystem::path FactorFile() {
        return std::filesystem::path(app.Filing().FolderPath(ContentFolder::kSpecifier, true)) /
               ContentFolder::kFloorHeating / sFHCorrectionFactor::kFileName;
    }
    // The folders are created first because an output stream does not create them and would fail
    // without a message. Binary mode keeps each "\n" a single byte on every platform, so
    // ReadFactors can be compared with the written text byte for byte. Opening the stream empties
    // a file that is already there.
    void WriteFactors(const std::string& content) {
        std::filesystem::create_directories(FactorFile().parent_path());
        std::ofstream(FactorFile(), std::ios::binary) << content;
    }
    // A file that cannot be opened gives an empty string, since the stream's state is not checked.
    // Comparing with a text that is not empty therefore also proves that the file exists.
    std::string ReadFactors() {
        std::ifstream file(FactorFile(), std::ios::binary);
        std::stringstream content;
        content << file.rdbuf();
        return content.str();
    }

    // The fluid editor's answer to come: a name typed, optionally starting from an existing fluid.
    void EnterFluid(const char* name, const char* copyOf = nullptr) {
        // The responder runs after EnterFluid has returned, so it captures by value. That copies
        // the pointers and not the characters: pass string literals, or text that lives until the
        // editor has been answered.
        app.Dialogs().RespondTo("NewFluid", [=](DialogUser& user) {
            if (copyOf) {
                EXPECT_TRUE(user.SetValue(FluidEditor::kExistingBox, "on"));
                EXPECT_TRUE(user.SetValue(FluidEditor::kExistingMenu, copyOf));
            }
            // Typed after the choice of an existing fluid, so that the name asked for is the one
            // standing in the field at OK.
            EXPECT_TRUE(user.SetValue(FluidEditor::kNameField, name));
            EXPECT_TRUE(user.OK());
        });
    }
    // The temperature-row editor's answer to come: the three numbers typed.
    void EnterRow(const char* temperature, const char* viscosity, const char* density) {
        // The numbers are texts in the units the dialog works with when the editor opens, not in
        // fixed ones. The same "60" means another temperature once Fahrenheit has been chosen in
        // the main dialog.
        app.Dialogs().RespondTo("NewFluidData", [=](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(RowEditor::kTemperatureField, temperature));
            EXPECT_TRUE(user.SetValue(RowEditor::kViscosityField, viscosity));
            EXPECT_TRUE(user.SetValue(RowEditor::kDensityField, density));
            EXPECT_TRUE(user.OK());
        });
    }
    void EnterFactor(const char* name, const char* factor) {
        // The description field is left alone. An edited row thus keeps its own, as "Carpet |
        // thick | 1.4" becomes "Carpet | thick | 1.5", and an added row has an empty one.
        app.Dialogs().RespondTo("NewCorrectionFactor", [=](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(FactorEditor::kNameField, name));
            EXPECT_TRUE(user.SetValue(FactorEditor::kFactorField, factor));
            EXPECT_TRUE(user.OK());
        });
    }

    // Each row is one string with its cells joined by " | ". An empty cell leaves two spaces
    // between the bars, as in "Tiles |  | 1.1", and expected strings must be written that way.
    static std::vector<std::string> Rows(const DialogUser& user, TControlID list) {
        return user.Browser(list)->RowLines();
    }
    // The names keep the order of the stored list, so an ElementsAre on them checks the order and
    // the absence of further fluids as well as the names.
    static std::vector<std::string> FluidNames() {
        std::vector<std::string> names;
        for (const sFluid& fluid : Fluids::Get())
            names.push_back(fluid.name.GetStdString());
        return names;
    }
    // A name that is not found gives a default-constructed sFluid and no failure. This is why the
    // row count of "Glycol 30%" is asserted before its rows are indexed. Of two fluids with the
    // same name the first is answered.
    static sFluid FluidNamed(const char* name) {
        for (const sFluid& fluid : Fluids::Get())
            if (fluid.name == name)
                return fluid;
        return {};
    }
    // A piping family type with its fluid settings; answers its id.
    int32_t HeatingType(const char* name, int32_t fluid, int32_t row, double filling) {
        // The filling is a fraction, 0.5 standing for 50 %. The fluid and row are ids and are not
        // checked here, which lets a test store a type that refers to a fluid or a row the drawing
        // does not have.
        const int32_t id = AddFamilyType(MEP::kPiping, 0, name, "");
        sFTSettings_Piping settings;
        // The settings carry the id of the type they belong to, as Edit receives no other hint of
        // which type to change.
        settings.id = id;
        settings.fluidIndex = fluid;
        settings.fluidDataIndex = row;
        settings.degreeOfFilling = filling;
        InEvent([&] { FamilyTypes::Edit(settings); });
        return id;
    }
    // The three piping cells (fluid, temperature, filling) of the row of a type added here (its row shows
    // the type's name and, in brackets, its abbreviation); none without the row.
    static std::vector<std::string> TypeCells(DialogUser& user, const std::string& type) {
        for (const std::string& line : Rows(user, Piping::kFamilyTypeList)) {
            std::vector<std::string> cells;
            // Splits the line at each " | ", which is three characters long. For "a | b" the first
            // search ends at 1 and yields "a"; the next starts at 1 + 3 = 4, finds no separator
            // and yields "b". In that last step end is npos, so the length passed to substr is far
            // too large and is cut at the end of the line.
            for (size_t start = 0;;) {
                const size_t end = line.find(" | ", start);
                cells.push_back(line.substr(start, end - start));
                if (end == std::string::npos)
                    break;
                start = end + 3;
            }
            // The two leading spaces and the " (" after the name make the match exact at both
            // ends: "Heating" finds "  Heating (" but not a row for "Heating loop". Lines that do
            // not have six cells are passed over, so the indexes 3 to 5 exist.
            if (cells.size() == 6 && cells[0].find("  " + type + " (") == 0)
                return {cells[3], cells[4], cells[5]};
        }
        return {};
    }

    // Water, as every drawing holds it, with its 60 °C row.
    static constexpr int32_t kWater = 1;
    // This is the row's id and not its place: the same row stands at index 7 in the list when
    // counted from 0.
    static constexpr int32_t kWaterAt60 = 8;
};

TEST_F(PipingSettingsDialog, EveryUnitAndPrecisionIsListedOnceAndEveryOKRegeneratesTheLabels) {
    Run([&](DialogUser& user) {
        EXPECT_EQ(user.Title(), TXResStr("PipingSettings", "menu_title"));
        for (const TControlID precision :
             std::initializer_list<TControlID>{UnitIds::kFlowPrecision, UnitIds::kVelocityPrecision,
                                               Piping::kTemperaturePrecision, Piping::kPressurePrecision})
            EXPECT_EQ(Items(user, precision).size(), 11u) << precision;
        EXPECT_EQ(Items(user, Piping::kTemperatureUnit), (std::vector<std::string>{"°C", "°F"}));
        for (const TControlID unit : std::initializer_list<TControlID>{
                 UnitIds::kFlowVolume, UnitIds::kFlowTime, UnitIds::kVelocityLength, UnitIds::kVelocityTime,
                 Piping::kPressure, Piping::kPressureLength}) {
            const std::vector<std::string> items = Items(user, unit);
            // A set drops duplicates, so equal sizes mean that no unit is listed twice. The
            // control's id is printed to tell which menu failed.
            EXPECT_EQ(std::set<std::string>(items.begin(), items.end()).size(), items.size()) << unit;
        }
        EXPECT_FALSE(user.Control(Piping::kVerifyLayout)->visible);
        EXPECT_EQ(user.Control(Piping::kTemperatureSample)->label, "°C");
        EXPECT_TRUE(user.OK());
    });
    // The user chose nothing before OK, so this single reset shows that the labels are regenerated
    // even without an edit.
    EXPECT_EQ(labelResets, 1) << "the units count as changed from set-up on";
}

TEST_F(PipingSettingsDialog, OKStoresTheUnitsTheMarksAndThePrecisionsChosen) {
    Run([](DialogUser& user) {
        // Choose picks by number where SetValue picks by text. The unit's enum value serves as
        // that number, so a menu whose order departed from its enum would store another unit and
        // fail the checks after the run.
        EXPECT_TRUE(user.Choose(Piping::kTemperatureUnit, eUnit_Temperature_Fahrenheit));
        EXPECT_TRUE(user.Choose(Piping::kTemperaturePrecision, 2));
        EXPECT_TRUE(user.SetValue(Piping::kTemperatureUnitMark, "on"));
        EXPECT_TRUE(user.Choose(Piping::kPressure, eUnit_Pressure_Bar));
        EXPECT_TRUE(user.Choose(UnitIds::kFlowTime, eUnit_Time_Second));
        EXPECT_TRUE(user.SetValue(Piping::kRoundPrefix, "DN"));
        // Read before OK: the samples have to follow the menus at once, while nothing is stored
        // yet.
        EXPECT_EQ(user.Control(Piping::kPressureSample)->label, "bar");
        EXPECT_EQ(user.Control(Piping::kTemperatureSample)->label, "°F");
        EXPECT_TRUE(user.OK());
    });
    // A new object made after the dialog has closed, so the values checked come from the drawing
    // and not from the object the dialog edited.
    PipingSettings stored;
    EXPECT_EQ(stored.Unit_Temperature, eUnit_Temperature_Fahrenheit);
    EXPECT_EQ(stored.UnitPrecision_Temperature, 2);
    EXPECT_TRUE(stored.ShowUnitMark_Temperature);
    EXPECT_EQ(stored.Unit_Pressure, eUnit_Pressure_Bar);
    EXPECT_EQ(stored.Unit_Flow_Time, eUnit_Time_Second);
    EXPECT_EQ(stored.RoundPipeSizePrefix, "DN");
}

TEST_F(PipingSettingsDialog, RowsShowTheChosenTemperatureUnitAndTheStoredPressureUnit) {
    StoreSettings([](PipingSettings& settings) { settings.Unit_Pressure = eUnit_Pressure_Bar; });
    Run([&](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(Piping::kFluidMenu, "Water"));
        const std::vector<std::string> celsius = Rows(user, Piping::kTemperatureList);
        ASSERT_EQ(celsius.size(), 12u);
        // Water's 0.000467 Pa.s divided by 100000 gives 4.67e-9 bar.s. The long tail of digits
        // comes from floating-point division, and the text is compared exactly, so a change in the
        // order of the arithmetic can alter it.
        EXPECT_EQ(celsius[7], "60 °C | 4.670000000000001e-9 bar.s | 983.2 kg/m³");
        EXPECT_TRUE(user.Choose(Piping::kTemperatureUnit, eUnit_Temperature_Fahrenheit));
        // The temperature is converted as soon as the unit is chosen: 60 × 9 / 5 + 32 = 140.
        // Viscosity and density stay as they were.
        EXPECT_EQ(Rows(user, Piping::kTemperatureList)[7],
                  "140 °F | 4.670000000000001e-9 bar.s | 983.2 kg/m³");
        EXPECT_EQ(Rows(user, Piping::kTemperatureList)[0], "32 °F | 1.787e-8 bar.s | 999.8 kg/m³");
        EXPECT_TRUE(user.Choose(Piping::kPressure, eUnit_Pressure_Pa));
        EXPECT_EQ(Rows(user, Piping::kTemperatureList)[7],
                  "140 °F | 4.670000000000001e-9 bar.s | 983.2 kg/m³")
            << "the viscosity follows the pressure unit once it is stored";
        EXPECT_TRUE(user.OK());
    });
    // A second run is needed because the viscosity takes the pressure unit that was stored by OK.
    // Fahrenheit was stored as well, so this run starts with 140 °F without choosing the unit
    // again.
    Run([&](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(Piping::kFluidMenu, "Water"));
        EXPECT_EQ(Rows(user, Piping::kTemperatureList)[7], "140 °F | 0.000467 Pa.s | 983.2 kg/m³");
        EXPECT_TRUE(user.Cancel());
    });
}

TEST_F(PipingSettingsDialog, AFluidEditedOrGivenRowsStaysChosenAndARemovedOneLeavesNone) {
    Run([&](DialogUser& user) {
        EXPECT_EQ(user.Value(Piping::kFluidMenu), "-");
        EnterFluid("Glycol 25%", "Water");
        EXPECT_TRUE(user.Press(Piping::kAddFluid));
        EXPECT_EQ(user.Value(Piping::kFluidMenu), "Glycol 25%");
        EXPECT_EQ(Rows(user, Piping::kTemperatureList).size(), 12u) << "copied from water";

        // Place 7 is the 60 °C row copied from water. Edit and Remove act on the selected row, so
        // it is selected before the press.
        EXPECT_TRUE(user.SelectRows(Piping::kTemperatureList, {7}));
        EnterRow("60", "0.00095", "1020");
        EXPECT_TRUE(user.Press(Piping::kEditTemperature));
        EXPECT_EQ(user.Value(Piping::kFluidMenu), "Glycol 25%");
        EXPECT_EQ(Rows(user, Piping::kTemperatureList)[7], "60 °C | 0.00095 Pa.s | 1020 kg/m³");

        EnterRow("203", "0.0003", "950");
        // The unit changes after the answer was queued but before the editor opens, so the "203"
        // is read as Fahrenheit: (203 - 32) × 5 / 9 = 95.
        EXPECT_TRUE(user.Choose(Piping::kTemperatureUnit, eUnit_Temperature_Fahrenheit));
        EXPECT_TRUE(user.Press(Piping::kAddTemperature));
        EXPECT_EQ(user.Value(Piping::kFluidMenu), "Glycol 25%");
        EXPECT_EQ(Rows(user, Piping::kTemperatureList).size(), 13u);

        // Removes the first row, 0 °C. Those behind it move up by one, so the edited 60 °C row
        // goes from place 7 to place 6, where it is looked up after the run.
        EXPECT_TRUE(user.SelectRows(Piping::kTemperatureList, {0}));
        EXPECT_TRUE(user.Press(Piping::kRemoveTemperature));
        EXPECT_EQ(user.Value(Piping::kFluidMenu), "Glycol 25%");
        EXPECT_EQ(Rows(user, Piping::kTemperatureList).size(), 12u);

        // No fluid to copy from is given here, so the editor changes the name alone and the twelve
        // rows must survive the renaming.
        EnterFluid("Glycol 30%");
        EXPECT_TRUE(user.Press(Piping::kEditFluid));
        EXPECT_EQ(user.Value(Piping::kFluidMenu), "Glycol 30%");
        EXPECT_EQ(Rows(user, Piping::kTemperatureList).size(), 12u);
        EXPECT_TRUE(user.OK());
    });
    const sFluid glycol = FluidNamed("Glycol 30%");
    ASSERT_EQ(glycol.rows.size(), 12u);
    // Twelve rows plus one added minus one removed leaves twelve. The new row is expected at place
    // 10, one before the last, and not at 11: it takes its place by temperature instead of being
    // appended.
    EXPECT_DOUBLE_EQ(glycol.rows[10].temperature, 95) << "203 °F typed is stored as 95 °C";
    EXPECT_DOUBLE_EQ(glycol.rows[6].viscosity, 0.00095);
    EXPECT_EQ(FluidNamed("Water").rows.size(), 12u) << "the copy left water as it was";

    Run([&](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(Piping::kFluidMenu, "Glycol 30%"));
        EXPECT_TRUE(user.Press(Piping::kRemoveFluid));
        // "-" is the menu's entry for no fluid, the same one it shows when the dialog opens. The
        // rows of the removed fluid must go from the list with it.
        EXPECT_EQ(user.Value(Piping::kFluidMenu), "-");
        EXPECT_THAT(Rows(user, Piping::kTemperatureList), IsEmpty());
        EXPECT_TRUE(user.OK());
    });
    EXPECT_THAT(FluidNames(), ElementsAre("Water"));
}

TEST_F(PipingSettingsDialog, WithoutAFluidItsButtonsAndRowsAreGreyed) {
    Run([&](DialogUser& user) {
        // The states come in the order of the ids below. The first four controls need a fluid, the
        // next two need a selected temperature row as well, and the last two, which add a fluid or
        // a factor, need neither. A control added here shifts the expected values in all three
        // checks.
        const auto enabled = [&] {
            std::vector<bool> states;
            for (const TControlID id :
                 {Piping::kTemperatureList, Piping::kAddTemperature, Piping::kEditFluid, Piping::kRemoveFluid,
                  Piping::kEditTemperature, Piping::kRemoveTemperature, Piping::kAddFluid,
                  Piping::kAddCorrectionFactor})
                states.push_back(Enabled(user, id));
            return states;
        };
        EXPECT_THAT(enabled(), ElementsAre(false, false, false, false, false, false, true, true));
        EXPECT_TRUE(user.SetValue(Piping::kFluidMenu, "Water"));
        EXPECT_THAT(enabled(), ElementsAre(true, true, true, true, false, false, true, true));
        EXPECT_TRUE(user.SelectRows(Piping::kTemperatureList, {2}));
        EXPECT_THAT(enabled(), ElementsAre(true, true, true, true, true, true, true, true));
        EXPECT_TRUE(user.Cancel());
    });
}

TEST_F(PipingSettingsDialog, CancelTakesBackTheFluidsAndLeavesTheFactorFileAsItWas) {
    WriteFactors("Index;Name;Description;Factor\n1;Parquet;;1.2\n");
    Run([&](DialogUser& user) {
        EnterFluid("Brine");
        EXPECT_TRUE(user.Press(Piping::kAddFluid));
        EnterFactor("Tiles", "1.1");
        EXPECT_TRUE(user.Press(Piping::kAddCorrectionFactor));
        // Shows that the new factor had reached the list before Cancel. Without this, an unchanged
        // file would also pass if the Add button had done nothing.
        EXPECT_THAT(Rows(user, Piping::kCorrectionFactorList),
                    ElementsAre("Parquet |  | 1.2", "Tiles |  | 1.1"));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_THAT(FluidNames(), ElementsAre("Water"));
    EXPECT_EQ(ReadFactors(), "Index;Name;Description;Factor\n1;Parquet;;1.2\n");
}

TEST_F(PipingSettingsDialog, CorrectionFactorsChangeInTheListAndAreWrittenAtOK) {
    // The indexes leave a gap at 2, which tells the possible numberings apart: the next one is 3 +
    // 1 = 4, neither the free 2 nor the row count plus one, 3.
    WriteFactors("Index;Name;Description;Factor\n1;Parquet;;1.2\n3;Carpet;thick;1.4\n");
    Run([&](DialogUser& user) {
        // Press answers true although no row is selected, so it cannot show that no editor opened.
        // The count of dialogs at the end of the test does.
        EXPECT_TRUE(user.Press(Piping::kEditCorrectionFactor)) << "nothing selected: nothing happens";
        EXPECT_TRUE(user.Press(Piping::kRemoveCorrectionFactor));
        EXPECT_EQ(Rows(user, Piping::kCorrectionFactorList).size(), 2u);

        EnterFactor("Tiles", "1.1");
        EXPECT_TRUE(user.Press(Piping::kAddCorrectionFactor));
        EXPECT_TRUE(user.SelectRows(Piping::kCorrectionFactorList, {1}));
        EnterFactor("Carpet", "1.5");
        EXPECT_TRUE(user.Press(Piping::kEditCorrectionFactor));
        // Carpet was edited at place 1; place 0 is still Parquet, which is removed. Tiles was
        // appended, so Carpet and Tiles remain in that order.
        EXPECT_TRUE(user.SelectRows(Piping::kCorrectionFactorList, {0}));
        EXPECT_TRUE(user.Press(Piping::kRemoveCorrectionFactor));
        EXPECT_THAT(Rows(user, Piping::kCorrectionFactorList),
                    ElementsAre("Carpet | thick | 1.5", "Tiles |  | 1.1"));
        EXPECT_EQ(ReadFactors(), "Index;Name;Description;Factor\n1;Parquet;;1.2\n3;Carpet;thick;1.4\n")
            << "nothing is written before OK";
        EXPECT_TRUE(user.OK());
    });
    // The remaining rows keep their own indexes, 3 and 4, and are not renumbered from 1 after the
    // removal.
    EXPECT_EQ(ReadFactors(), "Index;Name;Description;Factor\n3;Carpet;thick;1.5\n4;Tiles;;1.1\n")
        << "the new factor takes an index above every index of the file";
    // The three are the settings dialog, the editor for Tiles and the editor for Carpet.
    EXPECT_EQ(app.Dialogs().Shown().size(), 3u) << "Edit and Remove without a selection open nothing";
}

TEST_F(PipingSettingsDialog, AMissingFactorFileGivesAnEmptyListAndOKWritesIt) {
    // Removing a file that does not exist is no error for this function, so the test does not
    // depend on whether one was there.
    std::filesystem::remove(FactorFile());
    Run([&](DialogUser& user) {
        EXPECT_THAT(Rows(user, Piping::kCorrectionFactorList), IsEmpty());
        EnterFactor("Tiles", "1.1");
        EXPECT_TRUE(user.Press(Piping::kAddCorrectionFactor));
        EXPECT_TRUE(user.OK());
    });
    // With no index to count on from, the first factor gets 1, and the header line is written
    // along with it.
    EXPECT_EQ(ReadFactors(), "Index;Name;Description;Factor\n1;Tiles;;1.1\n");
}

TEST_F(PipingSettingsDialog, AFactorFileThatCannotBeWrittenIsNamedAndTheSettingsAreStillStored) {
    // The whole folder goes and not just the file. Where the folder stands, a missing file is
    // simply created at OK, as in the test before this one.
    std::filesystem::remove_all(FactorFile().parent_path());
    Run([&](DialogUser& user) {
        EnterFactor("Tiles", "1.1");
        EXPECT_TRUE(user.Press(Piping::kAddCorrectionFactor));
        EXPECT_TRUE(user.SetValue(Piping::kRoundPrefix, "DN"));
        EXPECT_TRUE(user.OK());
    });
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_THAT(app.Alerts().back().text.GetStdString(), ::testing::HasSubstr("CorrectionFactors.csv"));
    // The prefix was typed in the same run as the factor, so it shows that the failed file does
    // not hold back the drawing's settings.
    EXPECT_EQ(PipingSettings().RoundPipeSizePrefix, "DN");
}

// A factor file that will not be written back (Latin-1, a header's quote left open, a folder under its name)
// takes no change: adding, editing or removing a row names the file and the reason before any editor opens,
// instead of the save failing at OK, and the file stays as it is.
TEST_F(PipingSettingsDialog, AFactorFileThatWillNotBeWrittenTakesNoRowChange) {
    // The byte \xDF is no valid UTF-8 here, because the "b" after it cannot continue a sequence.
    // The literal is split at that point since a hex escape takes in every hex digit that follows,
    // and would swallow the "b". Each reason is the beginning of the alert's advice, not all of
    // it.
    const struct {
        const char* what;
        std::string bytes; // empty: a folder stands under the file's name
        const char* reason;
    } cases[] = {
        {"Latin-1",
         "Index;Name;Description;Factor\n1;Parquet;;1.2\n2;Fu\xDF"
         "boden;;1.1\n",
         "Line 3: the file is not UTF-8 text"},
        {"a header's quote left open", "Index;Name;Description;\"Factor\n1;Parquet;;1.2\n",
         "Line 1: the header opens a quote"},
        {"a folder", "", "a folder or something else"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all also takes away a folder with its content, so every case starts with nothing
        // under the file's name, whatever the case before it left.
        std::filesystem::remove_all(FactorFile());
        if (c.bytes.empty())
            std::filesystem::create_directories(FactorFile());
        else
            WriteFactors(c.bytes);
        for (const TControlID button :
             {Piping::kAddCorrectionFactor, Piping::kEditCorrectionFactor, Piping::kRemoveCorrectionFactor}) {
            app.ClearAlerts();
            const std::size_t shown = app.Dialogs().Shown().size();
            Run([&](DialogUser& user) {
                // Cleared again once the dialog is open, so that an alert raised during its set-up
                // is not counted. The single alert expected below then belongs to the button.
                app.ClearAlerts();
                EnterFactor("Tiles", "1.1");
                // Edit and Remove get a selected row where there is one to select. Where the list
                // is empty the button is pressed without a selection, and the alert is expected
                // all the same.
                if (!Rows(user, Piping::kCorrectionFactorList).empty())
                    EXPECT_TRUE(user.SelectRows(Piping::kCorrectionFactorList, {0}));
                const std::vector<std::string> before = Rows(user, Piping::kCorrectionFactorList);
                EXPECT_TRUE(user.Press(button));
                EXPECT_EQ(Rows(user, Piping::kCorrectionFactorList), before);
                EXPECT_TRUE(user.Cancel());
            });
            // The one dialog more is the settings dialog itself.
            EXPECT_EQ(app.Dialogs().Shown().size(), shown + 1) << "no editor opened";
            // The answer queued by EnterFactor was not used, as no editor opened. It is dropped so
            // that it does not wait on into the next round.
            app.Dialogs().SetWaitingAnswers({});
            ASSERT_THAT(app.Alerts(), ::testing::SizeIs(1));
            EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
            EXPECT_EQ(app.Alerts()[0].text,
                      FillResourceText(TXResStr("MEPSettings", "Alert_TableNotEditable"),
                                       sFHCorrectionFactor::kFileName));
            EXPECT_THAT(app.Alerts()[0].advice.GetStdString(), ::testing::StartsWith(c.reason));
        }
        // In the folder case there are no bytes to compare.
        if (!c.bytes.empty())
            EXPECT_EQ(ReadFactors(), c.bytes);
    }
}

TEST_F(PipingSettingsDialog, FamilyTypeCellsShowTheFluidTheTemperatureAndTheFilling) {
    // The row goes in with -1 for both ids, and its id is read from the stored list after Add. The
    // family type below has to refer to that stored id.
    const int32_t glycolRow = [&] {
        sFluid glycol;
        glycol.name = "Glycol";
        glycol.rows.push_back({-1, -1, 40, 0.002, 1030});
        InEvent([&] { Fluids::Add(glycol); });
        return FluidNamed("Glycol").rows[0].id;
    }();
    // An id above the one Glycol received, so that it matches neither of the two fluids in the
    // drawing.
    const int32_t gone = FluidNamed("Glycol").id + 5;
    HeatingType("Heating", kWater, kWaterAt60, 1.0);
    HeatingType("Glycol loop", FluidNamed("Glycol").id, glycolRow, 0.5);
    HeatingType("No fluid", -1, -1, 0.75);
    HeatingType("Fluid gone", gone, 3, 0.8);
    HeatingType("Row gone", kWater, 99, 1.0);
    Run([&](DialogUser& user) {
        // The filling is hidden by the missing choice of a fluid, not by a failed lookup. "No
        // fluid" has -1 and shows nothing although 0.75 is stored, while "Fluid gone" still shows
        // its 80 %. When only the row is gone, the fluid's name stays and just the temperature is
        // empty.
        const struct {
            const char* type;
            std::vector<std::string> cells;
        } cases[] = {
            {"Heating", {"Water", "60 °C", "100 %"}},
            {"Glycol loop", {"Glycol", "40 °C", "50 %"}},
            {"No fluid", {"", "", ""}},
            {"Fluid gone", {"", "", "80 %"}},
            {"Row gone", {"Water", "", "100 %"}},
        };
        for (const auto& c : cases)
            EXPECT_EQ(TypeCells(user, c.type), c.cells) << c.type;
        // The type list follows the unit chosen in the dialog at once, like the fluid's own rows,
        // and does not wait for OK.
        EXPECT_TRUE(user.Choose(Piping::kTemperatureUnit, eUnit_Temperature_Fahrenheit));
        EXPECT_EQ(TypeCells(user, "Heating"), (std::vector<std::string>{"Water", "140 °F", "100 %"}));
        EXPECT_TRUE(user.Cancel());
    });
}

} // namespace
