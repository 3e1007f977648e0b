// The family-type editor as a user meets it in each discipline: the groups it places, the names as
// stored, the family fixed for an existing type and awaited for a new one, the calculation methods and
// classes, the piping fluid rows and degree of filling, and the electrical circuit and circuit-breaker
// values with the tag alignment.

#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Fluids.h"
#include "definitions/PipingSettings.h"
#include "frame/CAlignmentDialog.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewFamilyType.h"
#include "settings_dialogs/ChooserFixture.h"

#include <string>

namespace {

using FamilyTypeEditor = VWFC::VWUI::CMEPSettingsDialog_NewFamilyType;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using namespace VWFC::Definitions;

// The disciplines the editor opens for. kDisciplineNone is left out because the editor refuses it,
// which the placement test checks on its own.
constexpr MEP::eDiscipline kEditorDisciplines[] = {MEP::kPiping, MEP::kDucting, MEP::kElectrical};

// Wraps the steps these tests share: running the editor with a scripted user, fetching a stored
// type to edit and switching the temperature unit.
class NewFamilyTypeDialog : public ChooserFixture {
protected:
    // Runs the editor with the responder; answers the result.
    int16_t Run(FamilyTypeEditor& editor, Standin::DialogResponder responder) {
        // The responder has to be registered before the dialog runs, because RunDialogLayout
        // returns after the dialog has closed and leaves no later moment to act as the user.
        app.Dialogs().RespondTo("NewFamilyType", std::move(responder));
        return editor.RunDialogLayout("");
    }

    // The first stored type of the discipline's family.
    static sFamilyType StoredType(MEP::eDiscipline discipline, int32_t family) {
        const std::vector<sFamilyType> types = FamilyTypes::Get(discipline, family);
        // ASSERT macros cannot be used here since they return without a value. EXPECT records the
        // failure and the next line still returns something usable.
        EXPECT_FALSE(types.empty());
        // Calling front() on an empty vector is undefined, so a missing type is answered with a
        // default one after the failure has been recorded.
        return types.empty() ? sFamilyType{} : types.front();
    }

    // The drawing's piping settings show temperatures in the unit.
    void UseTemperatureUnit(eUnit_Temperature unit) {
        VerifyDisciplineSettings();
        // Sets the unit and leaves the other piping settings as they are. Call it before building
        // the editor whose texts are to show the unit.
        ChangeSettings<PipingSettings>([unit](PipingSettings& piping) { piping.Unit_Temperature = unit; });
    }

    // Two methods as the opener hands them over.
    const std::vector<sCalculationMethod> methods{
        {"Colebrook", "", "", {}, "0A8B2C4D-1111-4E5F-8A9B-0C1D2E3F4A5B", {}},
        {"Haaland", "", "", {}, "7C6D5E4F-2222-4A3B-9C8D-1E2F3A4B5C6D", {}}};
};

// The general group is expected in every discipline. Piping adds the fluid group, electrical the
// circuit and circuit-breaker groups, and ducting nothing.
TEST_F(NewFamilyTypeDialog, EachDisciplinePlacesItsOwnGroupsBelowTheGeneralOne) {
    const struct {
        MEP::eDiscipline discipline;
        // The numbers in the placement texts are control IDs: 36 is the general group and 3 the
        // family label. Renumbering a control in the editor means changing the texts that refer to
        // it.
        std::vector<std::pair<TControlID, std::string>> placed; // beyond the general group
        // These belong to other disciplines and must have an empty placement. The lists are
        // samples of those groups, not complete.
        std::vector<TControlID> unplaced;
    } cases[] = {
        {MEP::kPiping,
         {{FamilyTypeEditor::kFluidGroup, "below 36"},
          {FamilyTypeEditor::kFluidLabel, "first in 21"},
          {FamilyTypeEditor::kFluidMenu, "right of 22"},
          {FamilyTypeEditor::kTemperatureLabel, "below 22"},
          {FamilyTypeEditor::kTemperatureMenu, "right of 24"},
          {FamilyTypeEditor::kFillingLabel, "below 24"},
          {FamilyTypeEditor::kFillingField, "right of 39"}},
         {FamilyTypeEditor::kCircuitGroup, FamilyTypeEditor::kCircuitBreakerGroup,
          FamilyTypeEditor::kCircuitPrefixLabel}},
        {MEP::kDucting,
         {},
         {FamilyTypeEditor::kFluidGroup, FamilyTypeEditor::kFluidLabel, FamilyTypeEditor::kCircuitGroup,
          FamilyTypeEditor::kCircuitBreakerGroup}},
        {MEP::kElectrical,
         {{FamilyTypeEditor::kCircuitGroup, "below 36"},
          {FamilyTypeEditor::kCircuitPrefixLabel, "first in 28"},
          {FamilyTypeEditor::kCircuitPrefixField, "right of 11"},
          {FamilyTypeEditor::kCircuitSeparatorLabel, "below 11"},
          {FamilyTypeEditor::kCircuitSeparatorField, "right of 13"},
          {FamilyTypeEditor::kCircuitTypeLabel, "below 13"},
          {FamilyTypeEditor::kCircuitTypeMenu, "right of 18"},
          {FamilyTypeEditor::kMaxComponentsLabel, "below 18"},
          {FamilyTypeEditor::kMaxComponentsField, "right of 15"},
          {FamilyTypeEditor::kCreateCircuitsBox, "below 16"},
          {FamilyTypeEditor::kAlignTagsBox, "below 17"},
          {FamilyTypeEditor::kAlignmentButton, "right of 26"},
          {FamilyTypeEditor::kCircuitBreakerGroup, "below 28"},
          {FamilyTypeEditor::kMaxCircuitsLabel, "first in 35"},
          {FamilyTypeEditor::kMaxCircuitsField, "right of 29"},
          {FamilyTypeEditor::kMinBreakerSizeLabel, "below 29"},
          {FamilyTypeEditor::kMinBreakerSizeField, "right of 31"},
          {FamilyTypeEditor::kSpareFactorLabel, "below 31"},
          {FamilyTypeEditor::kSpareFactorField, "right of 33"}},
         {FamilyTypeEditor::kFluidGroup, FamilyTypeEditor::kFillingField}},
    };
    // Labels run down the left, each below the one before, and each field stands to the right of
    // its label. "first in 36" starts the column.
    const std::pair<TControlID, std::string> general[] = {
        {FamilyTypeEditor::kFamilyLabel, "first in 36"},
        {FamilyTypeEditor::kFamilyMenu, "right of 3"},
        {FamilyTypeEditor::kNameLabel, "below 3"},
        {FamilyTypeEditor::kNameField, "right of 5"},
        {FamilyTypeEditor::kAbbreviationLabel, "below 5"},
        {FamilyTypeEditor::kAbbreviationField, "right of 7"},
        {FamilyTypeEditor::kClassLabel, "below 7"},
        {FamilyTypeEditor::kClassMenu, "right of 9"},
        {FamilyTypeEditor::kMethodLabel, "below 9"},
        {FamilyTypeEditor::kMethodMenu, "right of 37"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.discipline);
        // A default type is enough here, since the layout depends on the discipline and the user
        // only looks and cancels.
        FamilyTypeEditor editor(c.discipline, methods, sFamilyType{});
        Run(editor, [&](DialogUser& user) {
            EXPECT_EQ(user.Control(kDefaultButtonID)->helpText, TXResStr("Dialog", "Ok_Help"));
            EXPECT_EQ(user.Control(kCancelButtonID)->helpText, TXResStr("Dialog", "Cancel_Help"));
            for (const auto& [id, placement] : general)
                EXPECT_EQ(user.Control(id)->placement, placement) << "control " << id;
            for (const auto& [id, placement] : c.placed)
                EXPECT_EQ(user.Control(id)->placement, placement) << "control " << id;
            for (const TControlID id : c.unplaced)
                EXPECT_EQ(user.Control(id)->placement, "") << "control " << id;
            EXPECT_TRUE(user.Cancel());
        });
        // The record of the dialog that just closed is the last one in the list, so title and
        // saved names are read from it.
        const Standin::DialogRecord& shown = app.Dialogs().Shown().back();
        EXPECT_EQ(shown.title, TXResStr("MEPSettings", "dialog_NewFamilyTypeTitle"));
        EXPECT_EQ(shown.savedCategory.GetStdString(), "Zeruzid/MEPSettings");
        EXPECT_EQ(shown.savedTag.GetStdString(), "NewFamilyType");
    }
    // Taken before the refused run; an equal count afterwards shows that no dialog was opened.
    const size_t shown = app.Dialogs().Shown().size();
    FamilyTypeEditor none(MEP::kDisciplineNone, methods, sFamilyType{});
    // Calls RunDialogLayout directly instead of Run, because no dialog is to appear and a
    // registered responder would have nothing to answer.
    EXPECT_EQ(none.RunDialogLayout(""), kDialogResult_Failed);
    EXPECT_EQ(app.Dialogs().Shown().size(), shown);
}

TEST_F(NewFamilyTypeDialog, NamesAndAbbreviationsAreStoredWithUnderscoresForDashes) {
    // Every dash is replaced, not just the first: "supply-main-1" becomes "supply_main_1" and "--"
    // becomes "__". An empty abbreviation is accepted, unlike an empty name.
    const struct {
        const char* name;
        const char* abbreviation;
        const char* storedName;
        const char* storedAbbreviation;
    } cases[] = {{"supply-main-1", "S-1", "supply_main_1", "S_1"},
                 {"   ", "", "   ", ""}, // blanks are a name
                 {"-", "--", "_", "__"}};
    // Runs three cases in each of three disciplines, nine editors in all, so the replacement is
    // shown not to depend on the discipline.
    for (const MEP::eDiscipline discipline : kEditorDisciplines)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(discipline) + " " + c.name);
            FamilyTypeEditor editor(discipline, methods, sFamilyType{});
            const int16_t result = Run(editor, [&](DialogUser& user) {
                // A new type cannot be confirmed without a family, so one is chosen first. Its
                // position in the menu is also the family number, hence the 1 expected below.
                EXPECT_TRUE(user.Choose(FamilyTypeEditor::kFamilyMenu, 1));
                EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kNameField, c.name));
                EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kAbbreviationField, c.abbreviation));
                EXPECT_TRUE(user.OK());
            });
            EXPECT_EQ(result, kDialogResult_OK);
            const sFamilyType entered = editor.Get();
            EXPECT_EQ(entered.name.GetStdString(), c.storedName);
            EXPECT_EQ(entered.abbreviation.GetStdString(), c.storedAbbreviation);
            EXPECT_EQ(entered.family, 1);
            // The editor assigns no id. A new type leaves it with -1.
            EXPECT_EQ(entered.id, -1);
        }
}

TEST_F(NewFamilyTypeDialog, AnEmptyNameIsRefusedWithAnAlertAndTheEditorStaysOpen) {
    for (const MEP::eDiscipline discipline : kEditorDisciplines) {
        SCOPED_TRACE(discipline);
        // Alerts from the previous discipline would otherwise add to the count, which is expected
        // to be exactly one.
        app.ClearAlerts();
        // An existing type already has its family, which leaves the empty name as the sole reason
        // for OK to be refused.
        const sFamilyType stored = StoredType(discipline, 0);
        FamilyTypeEditor editor(discipline, methods, stored);
        const int16_t result = Run(editor, [this](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kNameField, ""));
            // A valid change next to the invalid one: after Cancel, neither may appear in the
            // editor's answer.
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kAbbreviationField, "X-1"));
            // OK() answers false when the dialog does not close. The alert is counted while it is
            // still open, and Cancel then ends the run.
            EXPECT_FALSE(user.OK());
            EXPECT_TRUE(user.IsOpen());
            EXPECT_EQ(GiveNameAlerts(), 1u);
            EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, kDialogResult_Cancel);
        // Both fields are back to the stored values, so neither the refused OK nor the Cancel has
        // written anything into the type.
        EXPECT_EQ(editor.Get().name, stored.name);
        EXPECT_EQ(editor.Get().abbreviation, stored.abbreviation);
    }
}

// The store keeps no type without a family: a new type's OK waits for one; an existing type's family is
// shown and fixed.
TEST_F(NewFamilyTypeDialog, ANewTypeWaitsForItsFamilyAndAnExistingTypeKeepsIt) {
    for (const MEP::eDiscipline discipline : kEditorDisciplines) {
        SCOPED_TRACE(discipline);
        FamilyTypeEditor added(discipline, methods, sFamilyType{});
        Run(added, [&](DialogUser& user) {
            EXPECT_TRUE(Enabled(user, FamilyTypeEditor::kFamilyMenu));
            // No family is preselected for a new type, so the user cannot confirm one by accident.
            EXPECT_EQ(user.Value(FamilyTypeEditor::kFamilyMenu), "");
            // The lambda is called on the spot to turn the family names into std::string for the
            // comparison. The order must match too, because a position in this menu is stored as
            // the family number.
            EXPECT_THAT(Items(user, FamilyTypeEditor::kFamilyMenu), ElementsAreArray([&] {
                            std::vector<std::string> names;
                            for (const TXString& name : Families::GetNames(discipline))
                                names.push_back(name.GetStdString());
                            return names;
                        }()));
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kNameField, "New"));
            // A name alone does not enable OK. The family chosen in the next step does.
            EXPECT_FALSE(Enabled(user, kDefaultButtonID));
            EXPECT_TRUE(user.Choose(FamilyTypeEditor::kFamilyMenu, 2));
            EXPECT_TRUE(Enabled(user, kDefaultButtonID));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(added.Get().family, 2);

        // Family 1 rather than 0, so that a menu left on its first entry would not pass.
        const sFamilyType stored = StoredType(discipline, 1);
        FamilyTypeEditor edited(discipline, methods, stored);
        Run(edited, [&](DialogUser& user) {
            // The menu is disabled but still shows the family's name, and OK works without
            // touching it.
            EXPECT_FALSE(Enabled(user, FamilyTypeEditor::kFamilyMenu));
            EXPECT_EQ(user.Value(FamilyTypeEditor::kFamilyMenu),
                      Families::GetName(discipline, 1).GetStdString());
            EXPECT_EQ(user.Value(FamilyTypeEditor::kNameField), stored.name.GetStdString());
            EXPECT_TRUE(user.OK());
        });
        // Id and family together identify what is edited, so OK on an existing type has to hand
        // both back unchanged.
        EXPECT_EQ(edited.Get().id, stored.id);
        EXPECT_EQ(edited.Get().family, 1);
    }
}

TEST_F(NewFamilyTypeDialog, NoneLeadsTheMethodsAndStandsForAnEmptyMethod) {
    // Methods are shown by name but stored by identifier, so the expected results use iidText and
    // the menu checks use the names.
    const std::string colebrook = methods[0].iidText.GetStdString();
    const std::string haaland = methods[1].iidText.GetStdString();
    const std::string gone = "5E5E5E5E-3333-4C4C-8D8D-9F9F9F9F9F9F"; // registered by no module
    const struct {
        const char* name;
        std::string stored;
        // An empty text here is not the same as "None": it means that nothing is selected, because
        // the stored identifier matches no entry.
        std::string shown;
        const char* chosen; // nothing chosen for null
        // With nothing selected, OK keeps the stored identifier; with "None" selected, it stores
        // an empty one. Treating the two alike would erase the method of a type whose module is
        // not registered.
        std::string result;
    } cases[] = {{"empty shows none", "", "None", nullptr, ""},
                 {"none stores empty", colebrook, "Colebrook", "None", ""},
                 {"a method by its identifier", "", "None", "Haaland", haaland},
                 {"an unregistered method is kept", gone, "", nullptr, gone},
                 {"an unregistered method is replaced", gone, "", "Colebrook", colebrook}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sFamilyType type = StoredType(MEP::kDucting, 0);
        // Changes the local copy handed to the editor, not the stored type, so each case starts
        // from the same data.
        type.calculationMethod = c.stored.c_str();
        FamilyTypeEditor editor(MEP::kDucting, methods, type);
        Run(editor, [&](DialogUser& user) {
            // "None" leads and the methods follow in the order they were handed over. An
            // unregistered identifier adds no entry of its own.
            EXPECT_THAT(Items(user, FamilyTypeEditor::kMethodMenu),
                        ElementsAre("None", "Colebrook", "Haaland"));
            EXPECT_EQ(user.Value(FamilyTypeEditor::kMethodMenu), c.shown);
            if (c.chosen) {
                EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kMethodMenu, c.chosen));
            }
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(editor.Get().calculationMethod.GetStdString(), c.result);
    }
    // With no method registered at all the stored one shows nothing and is kept.
    sFamilyType type = StoredType(MEP::kDucting, 0);
    type.calculationMethod = colebrook.c_str();
    // An empty list of methods is the extreme case of an unregistered one: "None" is the single
    // entry, yet it must not be selected for a type that has a method.
    FamilyTypeEditor editor(MEP::kDucting, {}, type);
    Run(editor, [](DialogUser& user) {
        EXPECT_THAT(Items(user, FamilyTypeEditor::kMethodMenu), ElementsAre("None"));
        EXPECT_EQ(user.Value(FamilyTypeEditor::kMethodMenu), "");
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(editor.Get().calculationMethod.GetStdString(), colebrook);
}

TEST_F(NewFamilyTypeDialog, TheClassIsChosenByNameFromTheDrawingsClasses) {
    // The expected indices come from the drawing when the classes are added, so none is written
    // out as a number.
    const InternalIndex heating = sdk.AddClass("Pipes-Heating");
    const InternalIndex gas = sdk.AddClass("Pipes-Gas");
    const struct {
        const char* name;
        int32_t stored;
        const char* shown;
        const char* chosen;
        // An index that is no class is not kept: 9999 shows nothing and comes back as -1. This
        // differs from the calculation method, where an unknown identifier survives OK.
        int32_t result;
    } cases[] = {{"kept", heating, "Pipes-Heating", nullptr, heating},
                 {"changed", heating, "Pipes-Heating", "Pipes-Gas", gas},
                 {"none", -1, "", nullptr, -1},
                 {"an index that is no class", 9999, "", nullptr, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sFamilyType type = StoredType(MEP::kPiping, 0);
        type.classIndex = c.stored;
        FamilyTypeEditor editor(MEP::kPiping, methods, type);
        Run(editor, [&](DialogUser& user) {
            // The menu has to be a class menu, whose entries are the drawing's classes, and not an
            // ordinary pull-down filled by the editor.
            EXPECT_TRUE(user.Control(FamilyTypeEditor::kClassMenu)->classOption);
            EXPECT_EQ(user.Value(FamilyTypeEditor::kClassMenu), c.shown);
            if (c.chosen) {
                EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kClassMenu, c.chosen));
            }
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(editor.Get().classIndex, c.result);
    }
}

// The gas family fills its pipes: the field shows 100 %, cannot be changed, and OK stores all of it.
TEST_F(NewFamilyTypeDialog, TheGasFamilyFillsItsPipesCompletely) {
    const struct {
        const char* name;
        int32_t family;    // chosen for a new type
        // Null leaves the default of 100 in place. The second case types 50 first, to show that
        // choosing gas overwrites an entry already made.
        const char* typed; // into the field before the family is chosen
        bool enabled;      // the field once the family is chosen
        const char* shown; // the field once the family is chosen
        // The field shows percent while the setting holds a fraction: "50" is stored as 0.5 and
        // "100" as 1.0.
        double stored;
    } cases[] = {{"hydronic supply", MEP::Piping::kFamilyHydronicSupply, "50", true, "50", 0.5},
                 {"gas over a typed value", MEP::Piping::kFamilyGas, "50", false, "100", 1.0},
                 {"gas", MEP::Piping::kFamilyGas, nullptr, false, "100", 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FamilyTypeEditor editor(MEP::kPiping, methods, sFamilyType{});
        Run(editor, [&](DialogUser& user) {
            EXPECT_EQ(user.Value(FamilyTypeEditor::kFillingField), "100"); // a new type's default
            if (c.typed) {
                EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kFillingField, c.typed));
            }
            // The family comes after the typed value on purpose, because the choice of family is
            // what sets and locks the field.
            EXPECT_TRUE(user.Choose(FamilyTypeEditor::kFamilyMenu, c.family));
            EXPECT_EQ(Enabled(user, FamilyTypeEditor::kFillingField), c.enabled);
            // The label follows the field, so a locked row looks disabled as a whole.
            EXPECT_EQ(Enabled(user, FamilyTypeEditor::kFillingLabel), c.enabled);
            EXPECT_EQ(user.Value(FamilyTypeEditor::kFillingField), c.shown);
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kNameField, "Type"));
            EXPECT_TRUE(user.OK());
        });
        sFTSettings_Piping settings;
        // The piping values are not part of the type that Get() answers; they are read separately
        // through GetSettings.
        editor.GetSettings(settings);
        EXPECT_DOUBLE_EQ(settings.degreeOfFilling, c.stored);
    }
}

// Water's rows run 0, 5, 10, 20 ... 100 °C; a fluid of our own has rows of 1.0000001 and 22.5 °C, whose
// texts keep every decimal they need.
TEST_F(NewFamilyTypeDialog, TemperatureRowsShowInThePipingSettingsUnit) {
    sFluid brine;
    brine.name = "Brine";
    // The third value is the temperature in °C. 1.0000001 needs seven decimals, so a format with a
    // fixed, smaller precision would cut it.
    brine.rows.push_back({-1, -1, 1.0000001, 0.0018, 1050});
    brine.rows.push_back({-1, -1, 22.5, 0.0011, 1045});
    InEvent([&] { Fluids::Add(brine); });
    const struct {
        eUnit_Temperature unit;
        const char* fluid;
        // Fahrenheit is the Celsius value times 1.8 plus 32: 1.0000001 gives 33.80000018, 22.5
        // gives 72.5 and 20 gives 68. The stored rows stay in Celsius whatever the unit.
        std::vector<std::string> firstRows;
    } cases[] = {{eUnit_Temperature_Celsius, "Brine", {"1.0000001 °C", "22.5 °C"}},
                 {eUnit_Temperature_Fahrenheit, "Brine", {"33.80000018 °F", "72.5 °F"}},
                 {eUnit_Temperature_Celsius, "Water", {"0 °C", "5 °C", "10 °C", "20 °C"}},
                 {eUnit_Temperature_Fahrenheit, "Water", {"32 °F", "41 °F", "50 °F", "68 °F"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fluid) + " in unit " + std::to_string(c.unit));
        // Set before the editor is built, so that the rows are listed in the unit of this case.
        UseTemperatureUnit(c.unit);
        FamilyTypeEditor editor(MEP::kPiping, methods, sFamilyType{});
        Run(editor, [&](DialogUser& user) {
            EXPECT_THAT(Items(user, FamilyTypeEditor::kFluidMenu), ElementsAre("Brine", "Water"));
            // The temperature menu depends on the fluid, so its rows are read after the fluid has
            // been chosen.
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kFluidMenu, c.fluid));
            const std::vector<std::string> rows = Items(user, FamilyTypeEditor::kTemperatureMenu);
            // Guards the range below: taking more rows than the menu has would run past the end of
            // the vector.
            ASSERT_GE(rows.size(), c.firstRows.size());
            // Compares the leading rows, since Water has more of them than the case lists.
            EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + ptrdiff_t(c.firstRows.size())),
                      c.firstRows);
            EXPECT_TRUE(user.Cancel());
        });
    }
}

TEST_F(NewFamilyTypeDialog, AFluidAndItsRowAreStoredByTheirIds) {
    sFluid steam;
    steam.name = "Wet steam";
    InEvent([&] { Fluids::Add(steam); }); // no rows, listed after water
    sFluid water;
    // Water is looked up by name because its id is given by the store. The copy outlives the loop,
    // so the row reference taken from it below stays valid.
    for (const sFluid& fluid : Fluids::Get())
        if (fluid.name == "Water")
            water = fluid;
    // The test goes on to index row 3, so it stops here if the fluid was not found or has fewer
    // rows.
    ASSERT_GE(water.rows.size(), 4u);
    const sFluidData& row20 = water.rows[3];
    // Water's rows begin 0, 5, 10, 20, so index 3 is 20 °C. This check stops the test if that
    // order changes, before the cases expect "20 °C".
    ASSERT_DOUBLE_EQ(row20.temperature, 20);

    const struct {
        const char* name;
        int32_t storedFluid;
        int32_t storedRow;
        std::string shownFluid;
        std::string shownRow;
        // Counted after the choice of fluid: changing from Water to "Wet steam" empties the menu.
        size_t rowCount;
        const char* chosenFluid;
        int32_t fluid;
        // A row belongs to its fluid. When the fluid is gone or replaced by one without rows, the
        // row becomes -1 as well; when just the row is gone, the fluid is kept.
        int32_t row;
    } cases[] = {
        {"kept", water.id, row20.id, "Water", "20 °C", water.rows.size(), nullptr, water.id, row20.id},
        {"a fluid without rows", water.id, row20.id, "Water", "20 °C", 0, "Wet steam", steam.id, -1},
        {"none chosen lists nothing", -1, -1, "", "", 0, nullptr, -1, -1},
        {"a gone fluid", 999, row20.id, "", "", 0, nullptr, -1, -1},
        {"a gone row", water.id, 999, "Water", "", water.rows.size(), nullptr, water.id, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const sFamilyType stored = StoredType(MEP::kPiping, MEP::Piping::kFamilyHydronicSupply);
        // Writes the case's ids into the type's stored settings before the editor is built. Each
        // case overwrites the values of the one before, as they share one type.
        SetPipingSettings(stored.id, c.storedFluid, c.storedRow, 1.0);

        FamilyTypeEditor editor(MEP::kPiping, methods, stored);
        Run(editor, [&](DialogUser& user) {
            EXPECT_EQ(user.Value(FamilyTypeEditor::kFluidMenu), c.shownFluid);
            EXPECT_EQ(user.Value(FamilyTypeEditor::kTemperatureMenu), c.shownRow);
            if (c.chosenFluid) {
                EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kFluidMenu, c.chosenFluid));
            }
            EXPECT_EQ(Items(user, FamilyTypeEditor::kTemperatureMenu).size(), c.rowCount);
            EXPECT_TRUE(user.OK());
        });
        sFTSettings_Piping entered;
        editor.GetSettings(entered);
        // The settings carry the id of the type they belong to, so they can be stored for it.
        EXPECT_EQ(entered.id, stored.id);
        EXPECT_EQ(entered.fluidIndex, c.fluid);
        EXPECT_EQ(entered.fluidDataIndex, c.row);
    }
}

TEST_F(NewFamilyTypeDialog, AnExistingTypeShowsItsStoredSettingsAndANewOneTheDefaults) {
    const sFamilyType power = StoredType(MEP::kElectrical, MEP::Electrical::kFamilyPower);
    sFTSettings_Electrical stored;
    // Starts from the stored record, so that the changed values go back to the right type through
    // Edit. The values below differ from the defaults, so none can match by chance.
    FamilyTypes::GetSettings(power.id, stored);
    stored.circuitPrefix = "L";
    stored.circuitSeparator = ".";
    stored.circuitType = MEP::Electrical::kCircuitSquared;
    stored.maxComponents = 8;
    stored.createCircuits = true;
    // An alignment other than -1 is what ticks the "Align tags" box; there is no separate flag for
    // it.
    stored.tagAlignment = 23;
    stored.maxCircuitsPerCircuitBreaker = 3;
    stored.minCircuitBreakerSize = 16;
    stored.circuitBreakerSpareFactor = 1.25;
    InEvent([&] { FamilyTypes::Edit(stored); });
    // A type whose settings record was lost opens with the defaults, as a new type does.
    const sFamilyType data = StoredType(MEP::kElectrical, MEP::Electrical::kFamilyData);
    sFTSettings_Electrical lost;
    // The id alone tells Remove which record to drop. The type itself remains, now without
    // settings.
    lost.id = data.id;
    InEvent([&] { FamilyTypes::Remove(lost); });

    using Row = std::vector<std::pair<TControlID, std::string>>;
    const Row defaults = {
        {FamilyTypeEditor::kCircuitPrefixField, ""},    {FamilyTypeEditor::kCircuitSeparatorField, ""},
        {FamilyTypeEditor::kCircuitTypeMenu, "Curved"}, {FamilyTypeEditor::kMaxComponentsField, "-1"},
        {FamilyTypeEditor::kCreateCircuitsBox, "off"},  {FamilyTypeEditor::kAlignTagsBox, "off"},
        {FamilyTypeEditor::kMaxCircuitsField, "1"},     {FamilyTypeEditor::kMinBreakerSizeField, "0"},
        {FamilyTypeEditor::kSpareFactorField, "0"}};
    const struct {
        const char* name;
        sFamilyType type;
        Row shown;
        // The id expected in the settings: -1 for a new type, but the type's own id when its
        // record was lost, although everything shown is a default.
        int32_t id;
    } cases[] = {{"stored",
                  power,
                  {{FamilyTypeEditor::kCircuitPrefixField, "L"},
                   {FamilyTypeEditor::kCircuitSeparatorField, "."},
                   {FamilyTypeEditor::kCircuitTypeMenu, "Squared"},
                   {FamilyTypeEditor::kMaxComponentsField, "8"},
                   {FamilyTypeEditor::kCreateCircuitsBox, "on"},
                   {FamilyTypeEditor::kAlignTagsBox, "on"},
                   {FamilyTypeEditor::kMaxCircuitsField, "3"},
                   {FamilyTypeEditor::kMinBreakerSizeField, "16"},
                   {FamilyTypeEditor::kSpareFactorField, "1.25"}},
                  power.id},
                 {"new", sFamilyType{}, defaults, -1},
                 {"settings lost", data, defaults, data.id}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FamilyTypeEditor editor(MEP::kElectrical, methods, c.type);
        Run(editor, [&](DialogUser& user) {
            // The entries are checked with their order, before the selected one is compared among
            // the shown values.
            EXPECT_THAT(Items(user, FamilyTypeEditor::kCircuitTypeMenu),
                        ElementsAre("Hidden", "Straight", "Squared", "Curved"));
            for (const auto& [id, value] : c.shown)
                EXPECT_EQ(user.Value(id), value) << "control " << id;
            EXPECT_TRUE(user.Cancel());
        });
        sFTSettings_Electrical settings;
        // Read after Cancel: the settings' id comes from the type the editor was opened with, not
        // from anything the user entered.
        editor.GetSettings(settings);
        EXPECT_EQ(settings.id, c.id);
    }
}

// The circuit-breaker values count only for the power family, but the user's entries are kept.
TEST_F(NewFamilyTypeDialog, TheCircuitBreakerGroupServesThePowerFamilyYetIsReadForAny) {
    const struct {
        const char* name;
        int32_t family; // chosen after the entries
        const char* maxCircuits;
        // At least one circuit per breaker is stored, so both "0" and "-3" become 1 while "4"
        // stays 4.
        int32_t storedMaxCircuits;
    } cases[] = {{"power", MEP::Electrical::kFamilyPower, "4", 4},
                 {"data", MEP::Electrical::kFamilyData, "4", 4},
                 {"no circuit", MEP::Electrical::kFamilyPower, "0", 1},
                 {"fewer than none", MEP::Electrical::kFamilyData, "-3", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FamilyTypeEditor editor(MEP::kElectrical, methods, sFamilyType{});
        const int16_t result = Run(editor, [&](DialogUser& user) {
            // Power is chosen first so that the breaker group is enabled while its values are
            // entered.
            EXPECT_TRUE(user.Choose(FamilyTypeEditor::kFamilyMenu, MEP::Electrical::kFamilyPower));
            EXPECT_TRUE(Enabled(user, FamilyTypeEditor::kCircuitBreakerGroup));
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kMaxCircuitsField, c.maxCircuits));
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kMinBreakerSizeField, "20"));
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kSpareFactorField, "1.5"));
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kCircuitPrefixField, "P"));
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kCircuitSeparatorField, "-"));
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kCircuitTypeMenu, "Straight"));
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kMaxComponentsField, "12"));
            // The switch comes after the entries. For the data family it disables the group, and
            // the checks at the end show that the values typed before are still read.
            EXPECT_TRUE(user.Choose(FamilyTypeEditor::kFamilyMenu, c.family));
            EXPECT_EQ(Enabled(user, FamilyTypeEditor::kCircuitBreakerGroup),
                      c.family == MEP::Electrical::kFamilyPower);
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kNameField, "Type"));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        sFTSettings_Electrical settings;
        editor.GetSettings(settings);
        // The lower limit holds for either family: "0" is tried with power and "-3" with data,
        // whose breaker group is disabled by then.
        EXPECT_EQ(settings.maxCircuitsPerCircuitBreaker, c.storedMaxCircuits);
        EXPECT_DOUBLE_EQ(settings.minCircuitBreakerSize, 20);
        EXPECT_DOUBLE_EQ(settings.circuitBreakerSpareFactor, 1.5);
        EXPECT_EQ(settings.circuitPrefix.GetStdString(), "P");
        EXPECT_EQ(settings.circuitSeparator.GetStdString(), "-"); // a separator keeps its dash
        EXPECT_EQ(settings.circuitType, MEP::Electrical::kCircuitStraight);
        EXPECT_EQ(settings.maxComponents, 12);
        // The family chosen last counts, not the power family chosen to fill in the values.
        EXPECT_EQ(editor.Get().family, c.family);
    }
}

// The alignment is chosen while circuits are drawn and tags aligned; clearing "Align tags" afterwards
// stores none.
TEST_F(NewFamilyTypeDialog, TagsAreAlignedOnlyWhileAlignTagsIsTicked) {
    const struct {
        const char* name;
        bool clearAfterwards;
        // The alignment code expected after OK: 31 for the button pressed below, or -1 when the
        // box is cleared afterwards.
        int32_t stored;
    } cases[] = {{"aligned", false, 31}, {"cleared after choosing", true, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The other family's type draws no circuits unless told to.
        FamilyTypeEditor editor(MEP::kElectrical, methods,
                                StoredType(MEP::kElectrical, MEP::Electrical::kFamilyOther));
        // Registered before the editor runs, because the alignment dialog opens from inside it
        // when the button is pressed. Both responders are therefore waiting at the same time, told
        // apart by dialog name.
        app.Dialogs().RespondTo("AlignmentDialog", [](DialogUser& user) {
            EXPECT_EQ(user.Value(3), "off"); // no code yet: no button on
            EXPECT_TRUE(user.Press(9));      // bottom left
            EXPECT_TRUE(user.OK());
        });
        Run(editor, [&](DialogUser& user) {
            // The controls form a chain: "Create circuits" enables the "Align tags" box, and
            // ticking that enables the button. With circuits off at the start, both later links
            // are disabled.
            EXPECT_FALSE(Enabled(user, FamilyTypeEditor::kAlignTagsBox));
            EXPECT_FALSE(Enabled(user, FamilyTypeEditor::kAlignmentButton));
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kCreateCircuitsBox, "on"));
            EXPECT_TRUE(Enabled(user, FamilyTypeEditor::kAlignTagsBox));
            // Allowing alignment is not the same as asking for it, so the button stays disabled
            // until the box itself is ticked.
            EXPECT_FALSE(Enabled(user, FamilyTypeEditor::kAlignmentButton));
            EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kAlignTagsBox, "on"));
            EXPECT_TRUE(user.Press(FamilyTypeEditor::kAlignmentButton));
            if (c.clearAfterwards) {
                // The alignment has already been chosen here. Clearing the box has to discard it,
                // or the code would be stored although the tags are not to be aligned.
                EXPECT_TRUE(user.SetValue(FamilyTypeEditor::kAlignTagsBox, "off"));
                EXPECT_FALSE(Enabled(user, FamilyTypeEditor::kAlignmentButton));
            }
            EXPECT_TRUE(user.OK());
        });
        // No responder is left waiting, which proves that pressing the button really opened the
        // alignment dialog. Otherwise its checks would have been skipped unnoticed.
        EXPECT_EQ(app.Dialogs().WaitingResponders(), 0u);
        sFTSettings_Electrical settings;
        editor.GetSettings(settings);
        // Clearing "Align tags" affects the alignment alone; circuits are still created in both
        // cases.
        EXPECT_TRUE(settings.createCircuits);
        EXPECT_EQ(settings.tagAlignment, c.stored);
    }
}

} // namespace
