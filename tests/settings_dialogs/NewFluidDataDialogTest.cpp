// The temperature-row editor as a user meets it: the temperature shown and typed in the unit the piping
// settings chose and stored in Celsius without rounding, viscosity and density as stored, the marks in the
// labels, the fluid's name shown greyed, the row ids given back, Cancel, and the frame the settings editors
// share.

#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewFluidData.h"
#include "settings_dialogs/EditorExpectations.h"
#include "support/DialogFixture.h"

#include <optional>

namespace {

using FluidRowEditor = VWFC::VWUI::CMEPSettingsDialog_NewFluidData;
using VWFC::Definitions::eUnit_Temperature;
using VWFC::Definitions::eUnit_Temperature_Celsius;
using VWFC::Definitions::eUnit_Temperature_Fahrenheit;
using VWFC::Definitions::sFluid;
using VWFC::Definitions::sFluidData;

// The glycol the row editor is opened on: fluid 4 with row 11 at 20 °C and row 12 at 60 °C. The
// tests lean on these numbers. They take rows by index, so the order matters, and they type 60 °C
// to meet a repeated temperature and other values to avoid one. Changing a row here changes what
// several case tables mean.
sFluid RowEditorGlycol() {
    return sFluid{4, "Glycol 25%", {{11, 4, 20, 0.0021, 1040}, {12, 4, 60, 0.00095, 1020}}};
}

class NewFluidDataDialog : public DialogFixture {
protected:
    // The responder plays the user while RunDialogLayout is running, so it has to be registered
    // before that call. What comes back is the dialog's own result, OK or Cancel. The row is read
    // separately from the editor with GetTemperature.
    int16_t Run(FluidRowEditor& editor, Standin::DialogResponder responder) {
        Dialogs().RespondTo("NewFluidData", std::move(responder));
        return editor.RunDialogLayout("");
    }
};

TEST_F(NewFluidDataDialog, TheTemperatureIsShownAndTypedInTheChosenUnitUnrounded) {
    // Each case opens on one temperature and types another, so both directions of the conversion
    // are covered. 37 °C is shown as 37 × 9/5 + 32 = 98.6, and 33.8 typed comes back as (33.8 −
    // 32) × 5/9 = 1. The 32.45 case gives 0.25 °C, which would be lost if the value were rounded
    // to whole degrees or to one decimal.
    const struct {
        eUnit_Temperature unit;
        double stored;
        const char* shown;
        const char* typed;
        double returned; // °C
    } cases[] = {
        {eUnit_Temperature_Celsius, 37.25, "37.25", "40.5", 40.5},
        {eUnit_Temperature_Celsius, -12.5, "-12.5", "0", 0},
        {eUnit_Temperature_Fahrenheit, 100, "212", "212", 100},
        {eUnit_Temperature_Fahrenheit, 37, "98.6", "33.8", 1},
        {eUnit_Temperature_Fahrenheit, 0.5, "32.9", "32.45", 0.25},
        {eUnit_Temperature_Fahrenheit, -40, "-40", "-4", -20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Row 12 with fluid 4 has both ids set, so it opens with the stored values instead of
        // zeros. The fluid's other row is at 20 °C and no typed value comes to that, so OK is not
        // refused for a repeated temperature.
        FluidRowEditor editor(c.unit, RowEditorGlycol(), sFluidData{12, 4, c.stored, 0.00095, 1020});
        const int16_t result = Run(editor, [&](Standin::DialogUser& user) {
            EXPECT_EQ(user.Value(FluidRowEditor::kTemperatureField), c.shown);
            EXPECT_TRUE(user.SetValue(FluidRowEditor::kTemperatureField, c.typed));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        // Fahrenheit to Celsius is not exact in binary; any rounding to decimals would be far off.
        EXPECT_NEAR(editor.GetTemperature().temperature, c.returned, 1e-12);
    }
}

// Values at their limits are taken.
TEST_F(NewFluidDataDialog, ViscosityAndDensityAreShownAndTakenAsStored) {
    // The last two cases type exactly the limits that the refusals in the next test quote, 1e-07
    // and 1000 for viscosity, 0.01 and 30000 for density, which fixes both ranges as inclusive.
    // The expected row repeats the given ids and temperature, because only the other two fields
    // are typed.
    const struct {
        const char* name;
        sFluidData given;
        const char* viscosity;
        const char* density;
        sFluidData expected;
    } cases[] = {
        {"an edited row", {12, 4, 60, 0.00095, 1020}, "0.00047", "998.5", {12, 4, 60, 0.00047, 998.5}},
        {"the least values", {11, 4, 20, 0.0021, 1040}, "1e-07", "0.01", {11, 4, 20, 1e-7, 0.01}},
        {"the greatest values", {11, 4, 20, 0.0021, 1040}, "1000", "30000", {11, 4, 20, 1000, 30000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FluidRowEditor editor(eUnit_Temperature_Celsius, RowEditorGlycol(), c.given);
        Run(editor, [&](Standin::DialogUser& user) {
            // The expected text is made from the stored number by the same formatter for every
            // case, so the table need not spell out how a value such as 0.00095 is written.
            EXPECT_EQ(user.Value(FluidRowEditor::kViscosityField),
                      Standin::FormatDialogNumber(c.given.viscosity).GetStdString());
            EXPECT_EQ(user.Value(FluidRowEditor::kDensityField),
                      Standin::FormatDialogNumber(c.given.density).GetStdString());
            EXPECT_TRUE(user.SetValue(FluidRowEditor::kViscosityField, c.viscosity));
            EXPECT_TRUE(user.SetValue(FluidRowEditor::kDensityField, c.density));
            EXPECT_TRUE(user.OK());
        });
        const sFluidData& row = editor.GetTemperature();
        EXPECT_EQ(row.id, c.expected.id);
        EXPECT_EQ(row.fluid, c.expected.fluid);
        // The temperature field is left alone here, so this checks that OK does not disturb a
        // value the user never touched.
        EXPECT_DOUBLE_EQ(row.temperature, c.expected.temperature);
        EXPECT_DOUBLE_EQ(row.viscosity, c.expected.viscosity);
        EXPECT_DOUBLE_EQ(row.density, c.expected.density);
    }
}

// At 0 or below, or far past any fluid, every pipe of the fluid lost its results without a word. The value
// is refused with the field and its limits, the dialog staying open with the entries and the row as opened.
TEST_F(NewFluidDataDialog, AViscosityOrDensityOutsideItsLimitsIsRefusedNamingTheFieldAndItsLimits) {
    // In the third case both fields are out of range, yet the one expected alert names viscosity
    // alone: viscosity is checked before density and the first failure ends the check. The other
    // cases break one field and keep the other valid, so the alert can only come from the field it
    // names.
    const struct {
        const char* viscosity;
        const char* density;
        const char* alert;
    } cases[] = {
        {"0", "1000", "Dynamic viscosity (Pa.s): from 1e-07 to 1000"},
        {"-0.001", "1000", "Dynamic viscosity (Pa.s): from 1e-07 to 1000"},
        {"1e-30", "1e30", "Dynamic viscosity (Pa.s): from 1e-07 to 1000"},
        {"1000.5", "1000", "Dynamic viscosity (Pa.s): from 1e-07 to 1000"},
        {"0.001", "0", "Density (kg/m³): from 0.01 to 30000"},
        {"0.001", "-5", "Density (kg/m³): from 0.01 to 30000"},
        {"0.001", "1e30", "Density (kg/m³): from 0.01 to 30000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.viscosity) + " " + c.density);
        // The alerts collect in the fixture's app across the loop, so without clearing them the
        // count of one below would fail from the second case on.
        app.ClearAlerts();
        FluidRowEditor editor(eUnit_Temperature_Celsius, RowEditorGlycol(), RowEditorGlycol().rows[0]);
        const int16_t result = Run(editor, [&](Standin::DialogUser& user) {
            // 30 °C is a valid entry and differs from the opened 20 °C. If a refused OK stored the
            // fields one by one, this value would show up in the row check below.
            EXPECT_TRUE(user.SetValue(FluidRowEditor::kTemperatureField, "30"));
            EXPECT_TRUE(user.SetValue(FluidRowEditor::kViscosityField, c.viscosity));
            EXPECT_TRUE(user.SetValue(FluidRowEditor::kDensityField, c.density));
            EXPECT_FALSE(user.OK());
            EXPECT_TRUE(user.IsOpen());
            // An ASSERT inside the lambda leaves only the lambda, and the test goes on after Run.
            // It is needed here because front() on an empty list is undefined.
            ASSERT_EQ(app.Alerts().size(), 1u);
            EXPECT_EQ(app.Alerts().front().advice.GetStdString(), c.alert);
            EXPECT_EQ(user.Value(FluidRowEditor::kViscosityField), c.viscosity) << "the entries stay";
            EXPECT_DOUBLE_EQ(editor.GetTemperature().temperature, 20) << "the row stays as opened";
            // A refused OK leaves the dialog open, so the responder has to close it itself. This
            // also makes Cancel the result expected after Run.
            EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, kDialogResult_Cancel);
        EXPECT_DOUBLE_EQ(editor.GetTemperature().viscosity, 0.0021);
        EXPECT_DOUBLE_EQ(editor.GetTemperature().density, 1040);
    }
}

// No fluid is colder than absolute zero: a temperature below it, in the unit the field shows, is refused
// where it is typed, naming the field and its limits in that unit with its mark, as a row read with it is
// taken within them; the limit itself is taken.
TEST_F(NewFluidDataDialog, ATemperatureBelowAbsoluteZeroIsRefusedWhereItIsTyped) {
    // The Fahrenheit limits are the Celsius ones converted: −273.15 × 9/5 + 32 = −459.67 and 10000
    // × 9/5 + 32 = 18032. The case of 1e308 is a finite number that parses, so it is the upper
    // limit that has to stop it.
    const struct {
        eUnit_Temperature unit;
        const char* typed;
        const char* limits; // none: taken
    } cases[] = {
        {eUnit_Temperature_Fahrenheit, "-500", "from -459.67 °F to 18032 °F"},
        {eUnit_Temperature_Celsius, "-274", "from -273.15 °C to 10000 °C"},
        {eUnit_Temperature_Celsius, "1e308", "from -273.15 °C to 10000 °C"},
        {eUnit_Temperature_Celsius, "-273.15", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        app.ClearAlerts();
        // The 20 °C row brings a viscosity and density within their limits, and they are not typed
        // over, so the temperature alone decides whether OK succeeds.
        FluidRowEditor editor(c.unit, RowEditorGlycol(), RowEditorGlycol().rows[0]);
        const int16_t result = Run(editor, [&](Standin::DialogUser& user) {
            EXPECT_TRUE(user.SetValue(FluidRowEditor::kTemperatureField, c.typed));
            EXPECT_EQ(user.OK(), !c.limits);
            // Without limits to expect, OK has been accepted and the dialog is done, so there is
            // no alert to look at and nothing to cancel.
            if (!c.limits)
                return;
            ASSERT_EQ(app.Alerts().size(), 1u);
            // The advice is matched by its start and by the limits with their unit mark, leaving
            // the wording between them open.
            EXPECT_THAT(
                app.Alerts().front().advice.GetStdString(),
                ::testing::AllOf(::testing::StartsWith("Temperature"), ::testing::HasSubstr(c.limits)));
            EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, c.limits ? kDialogResult_Cancel : kDialogResult_OK);
        EXPECT_DOUBLE_EQ(editor.GetTemperature().temperature, c.limits ? 20 : -273.15);
    }
}

// A temperature another row of the fluid has would give it two densities: it is refused naming the fluid and
// the temperature as typed, the dialog staying open with the row as opened. A row keeps its own temperature.
TEST_F(NewFluidDataDialog, ATemperatureAnotherRowHasIsRefusedNamingIt) {
    // Rows are told apart by id and temperatures compared as Celsius values. 140 °F is (140 − 32)
    // × 5/9 = 60 °C, so it clashes with row 12 for a new row, but not when row 12 itself is being
    // edited. The 60.5 °C case shows that a near value does not count as repeated, so the
    // comparison must not round to whole degrees.
    const struct {
        const char* name;
        eUnit_Temperature unit;
        sFluidData given;
        const char* typed;
        const char* alert; // none: taken
    } cases[] = {
        {"a new row at 60 °C", eUnit_Temperature_Celsius, {-1, -1, 0, 0, 0}, "60", "Glycol 25%, 60 °C"},
        {"the 20 °C row moved to 60 °C",
         eUnit_Temperature_Celsius,
         {11, 4, 20, 0.0021, 1040},
         "60",
         "Glycol 25%, 60 °C"},
        {"a new row at 140 °F", eUnit_Temperature_Fahrenheit, {-1, -1, 0, 0, 0}, "140", "Glycol 25%, 140 °F"},
        {"the 60 °C row kept at 60 °C", eUnit_Temperature_Celsius, {12, 4, 60, 0.00095, 1020}, "60", nullptr},
        {"the 60 °C row kept at 140 °F",
         eUnit_Temperature_Fahrenheit,
         {12, 4, 60, 0.00095, 1020},
         "140",
         nullptr},
        {"a new row at 60.5 °C", eUnit_Temperature_Celsius, {-1, -1, 0, 0, 0}, "60.5", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.ClearAlerts();
        FluidRowEditor editor(c.unit, RowEditorGlycol(), c.given);
        const int16_t result = Run(editor, [&](Standin::DialogUser& user) {
            EXPECT_TRUE(user.SetValue(FluidRowEditor::kTemperatureField, c.typed));
            // A new row opens with zeros, and zero is outside the limits of both viscosity and
            // density. Valid values are typed in all cases so that the temperature is the only
            // reason left for a refusal.
            EXPECT_TRUE(user.SetValue(FluidRowEditor::kViscosityField, "0.0006"));
            EXPECT_TRUE(user.SetValue(FluidRowEditor::kDensityField, "990"));
            EXPECT_EQ(user.OK(), !c.alert);
            if (!c.alert)
                return;
            EXPECT_TRUE(user.IsOpen());
            ASSERT_EQ(app.Alerts().size(), 1u);
            // The alert's text is the title from the resources, while the fluid's name and the
            // temperature come in its advice, in the unit the user typed.
            EXPECT_EQ(app.Alerts().front().text, TXResStr("Global", "Alert_TemperatureRepeated_Title"));
            EXPECT_EQ(app.Alerts().front().advice.GetStdString(), c.alert);
            EXPECT_EQ(user.Value(FluidRowEditor::kTemperatureField), c.typed) << "the entry stays";
            EXPECT_DOUBLE_EQ(editor.GetTemperature().temperature, c.given.temperature) << "the row as opened";
            EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, c.alert ? kDialogResult_Cancel : kDialogResult_OK);
        // A row that is accepted must also raise no alert, which the OK result alone would not
        // show.
        if (!c.alert)
            EXPECT_THAT(app.Alerts(), ::testing::IsEmpty());
    }
}

// A row opens as given only when both its ids are set; otherwise it is new and opens with zeros. At OK the
// row takes the fluid's id and keeps its own row id.
TEST_F(NewFluidDataDialog, ANewRowKeepsRowId_1AndGetsTheFluidsId) {
    // The two cases with only one id set carry 60 °C but must show 0, and the one with row id 12
    // must come back as −1: a half-identified row loses its id as well as its values. A row of
    // fluid 1 has both ids, so it opens as given and keeps id 7.
    const struct {
        const char* name;
        sFluidData given;
        const char* shownTemperature;
        int32_t returnedId;
    } cases[] = {
        {"a new row", {-1, -1, 0, 0, 0}, "0", -1},
        {"a row without fluid", {12, -1, 60, 0.00095, 1020}, "0", -1},
        {"a row without id", {-1, 4, 60, 0.00095, 1020}, "0", -1},
        {"a row of another fluid", {7, 1, 60, 0.00047, 983}, "60", 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FluidRowEditor editor(eUnit_Temperature_Celsius, RowEditorGlycol(), c.given);
        Run(editor, [&](Standin::DialogUser& user) {
            EXPECT_EQ(user.Value(FluidRowEditor::kTemperatureField), c.shownTemperature);
            // 45 °C is free in the glycol, whose rows are at 20 and 60 °C, and the other two
            // values are within limits, so OK is accepted in each case.
            EXPECT_TRUE(user.SetValue(FluidRowEditor::kTemperatureField, "45"));
            EXPECT_TRUE(user.SetValue(FluidRowEditor::kViscosityField, "0.0006"));
            EXPECT_TRUE(user.SetValue(FluidRowEditor::kDensityField, "990"));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(editor.GetTemperature().id, c.returnedId);
        // The fluid id is that of the fluid the editor was opened on, whatever the given row
        // carried: −1, 4 or 1.
        EXPECT_EQ(editor.GetTemperature().fluid, 4);
        EXPECT_DOUBLE_EQ(editor.GetTemperature().temperature, 45);
    }
}

TEST_F(NewFluidDataDialog, CancelGivesNothingBack) {
    // The row belongs to fluid 1 while the editor is given fluid 4, so a fluid id written before
    // OK would be noticed after Cancel. Both typed values, 212 °F (100 °C) and a density of 1, are
    // within limits, so nothing but Cancel keeps them out of the row.
    FluidRowEditor editor(eUnit_Temperature_Fahrenheit, RowEditorGlycol(),
                          sFluidData{12, 1, 60, 0.00095, 1020});
    const int16_t result = Run(editor, [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.SetValue(FluidRowEditor::kTemperatureField, "212"));
        EXPECT_TRUE(user.SetValue(FluidRowEditor::kDensityField, "1"));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
    const sFluidData& row = editor.GetTemperature();
    EXPECT_EQ(row.id, 12);
    EXPECT_EQ(row.fluid, 1);
    EXPECT_DOUBLE_EQ(row.temperature, 60);
    EXPECT_DOUBLE_EQ(row.density, 1020);
}

TEST_F(NewFluidDataDialog, FourRowsWithTheMarksInTheLabelsAndTheFluidGreyed) {
    rejectionsExpected = true; // the window keeps its size
    // The first entry spells out std::pair because the element type of the braced list is deduced
    // from it. The second is a bare brace list, which gives nothing to deduce from.
    for (const auto& [unit, temperatureLabel] : {std::pair{eUnit_Temperature_Celsius, "Temperature (°C)"},
                                                 {eUnit_Temperature_Fahrenheit, "Temperature (°F)"}}) {
        SCOPED_TRACE(temperatureLabel);
        FluidRowEditor editor(unit, RowEditorGlycol(), RowEditorGlycol().rows[1]);
        Run(editor, [](Standin::DialogUser& user) {
            for (const TControlID field : {FluidRowEditor::kTemperatureField, FluidRowEditor::kViscosityField,
                                           FluidRowEditor::kDensityField})
                EXPECT_EQ(user.Control(field)->editType, kEditControlReal) << "control " << field;
            EXPECT_FALSE(user.MoveWindow({120, 80, 600, 400})); // fixed size
            user.Cancel();
        });
        ExpectEditorFrame(LastShown(), TXResStr("MEPSettings", "NewFluidData"), "NewFluidData");
        // The second value names the label of the row above, and 0 marks the first row. Each later
        // row names the label before it, so the four checks together fix the order fluid,
        // temperature, viscosity, density.
        ExpectEditorRow(LastShown(),
                        {FluidRowEditor::kFluidLabel, 0, "static text", TXResStr("Global", "Fluid"),
                         FluidRowEditor::kFluidName, "static text"});
        ExpectEditorRow(LastShown(),
                        {FluidRowEditor::kTemperatureLabel, FluidRowEditor::kFluidLabel, "static text",
                         temperatureLabel, FluidRowEditor::kTemperatureField, "edit real"});
        ExpectEditorRow(LastShown(),
                        {FluidRowEditor::kViscosityLabel, FluidRowEditor::kTemperatureLabel, "static text",
                         "Dynamic viscosity (Pa.s)", FluidRowEditor::kViscosityField, "edit real"});
        ExpectEditorRow(LastShown(),
                        {FluidRowEditor::kDensityLabel, FluidRowEditor::kViscosityLabel, "static text",
                         "Density (kg/m³)", FluidRowEditor::kDensityField, "edit real"});
        EXPECT_EQ(Shown(FluidRowEditor::kFluidName).label, "Glycol 25%");
        EXPECT_FALSE(Shown(FluidRowEditor::kFluidName).enabled);
    }
}

} // namespace
