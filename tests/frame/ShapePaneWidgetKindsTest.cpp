// The widget kinds of Object-Info panes: plain and warning rows, parameter rows of each row type, and unit
// rows converting between the parameters' internal units and the display units of the discipline settings.

#include "ShapePaneTestType.h"
#include "frame/CShapePaneWidgetParam.h"
#include "frame/CShapePaneWidgetRaw.h"
#include "frame/CShapePaneWidgetUnit.h"
#include "frame/CShapePaneWidgetWarning.h"
#include "host/TXResStr.h"

#include <cmath>
#include <string>

namespace {

using namespace ShapePaneTesting;
using namespace VWFC::Definitions;

class ShapePaneWidgetKindsTest : public ShapePaneFixture {
protected:
    // Adds the widget as the pane's next row and answers its id.
    int32_t Add(CAbstractShapePaneWidgetBase* widget, int indent = 0) {
        // The names run "Row1", "Row2" in the order of adding; the last test of the file fetches
        // its first widget by such a name.
        const std::string name = "Row" + std::to_string(++fRowCount);
        widgets.AddWidget(*edit, indent, name.c_str(), widget, 0);
        return widget->GetWidgetID();
    }

    CShapePaneWidgetContainer widgets;

private:
    int fRowCount = 0;
};

TEST_F(ShapePaneWidgetKindsTest, PlainAndWarningRows) {
    const int32_t divider = Add(new CShapePaneWidgetRaw(kWidgetDivider, "Sizes"), 1);
    const int32_t warning = Add(new CShapePaneWidgetWarning("Too small"), 2);
    const SShapePaneWidget& plain = Row(divider).Record();
    EXPECT_EQ(plain.fType, kWidgetDivider);
    EXPECT_EQ(plain.fLabel, "Sizes");
    EXPECT_EQ(plain.fIndent, 1);
    EXPECT_FALSE(plain.fRedText);
    // Index 0 stands for a row without a parameter; rows bound to a parameter have indexes from 1.
    EXPECT_EQ(plain.fParamIndex, 0);
    const SShapePaneWidget& red = Row(warning).Record();
    // A warning has no row type of its own: it is a static text with the red flag set.
    EXPECT_EQ(red.fType, kWidgetStaticText);
    EXPECT_EQ(red.fLabel, "Too small");
    EXPECT_EQ(red.fIndent, 2);
    EXPECT_TRUE(red.fRedText);
}

TEST_F(ShapePaneWidgetKindsTest, ParameterRowsTakeWhatTheyAreNotGivenFromTheParameter) {
    struct Case {
        CShapePaneWidgetParam* widget;
        EWidgetType type;
        const char* label;
        int32_t paramIndex;
    };
    // The first three cases give only the parameter, so both the row type and the label come from
    // it; the fourth replaces the label, the fifth the type as well. The parameter index stays
    // that of the parameter throughout.
    const Case cases[] = {
        {new CShapePaneWidgetParam("Count"), kWidgetEditText, "Number of compartments", 2},
        {new CShapePaneWidgetParam("Shape"), kWidgetPopUp, "Rectangular", 5},
        {new CShapePaneWidgetParam("Visible"), kWidgetCheckBox, "Round elbow", 4},
        {new CShapePaneWidgetParam("Count", "How many"), kWidgetEditText, "How many", 2},
        {new CShapePaneWidgetParam(kWidgetSlider, "Count", "Slide"), kWidgetSlider, "Slide", 2},
    };
    for (const Case& c : cases) {
        const int32_t id = Add(c.widget, 3);
        SCOPED_TRACE(id);
        const SShapePaneWidget& row = Row(id).Record();
        EXPECT_EQ(row.fType, c.type);
        EXPECT_EQ(row.fLabel, c.label);
        EXPECT_EQ(row.fParamIndex, c.paramIndex);
        EXPECT_EQ(row.fIndent, 3);
    }
    // Row 2 is the "Shape" case, as ids count from 1 in table order; moving the cases would move
    // this check to another row.
    EXPECT_EQ(Row(2).Choices().size(), 2u) << "the pop-up row offers the parameter's choices";
}

TEST_F(ShapePaneWidgetKindsTest, ATextRowCopiesTheValueTextBothWays) {
    const int32_t id = Add(new CShapePaneWidgetParam("Note", "Remark"));
    SetParam("Note", "first");
    EXPECT_FALSE(Transfer(widgets, id, true));
    EXPECT_EQ(Text(id), "first");
    // The digit and the comma show that the text is copied whole and not read as a number or cut
    // at a separator.
    Row(id).SetText(0, "second, with 2 blanks");
    EXPECT_FALSE(Transfer(widgets, id, false));
    EXPECT_EQ(Param("Note"), "second, with 2 blanks");
}

TEST_F(ShapePaneWidgetKindsTest, ABooleanParameterWithoutTypeIsTransferredAsACheckBox) {
    // One widget without and one with a label; neither is given a row type, so the check box has
    // to be derived from the parameter in both forms.
    for (CShapePaneWidgetParam* widget :
         {new CShapePaneWidgetParam("Visible"), new CShapePaneWidgetParam("Visible", "Shown")}) {
        const int32_t id = Add(widget);
        SCOPED_TRACE(id);
        SetParam("Visible", "True");
        // A text put there beforehand proves that the transfer wrote the row, and did not merely
        // find it right.
        Row(id).SetText(0, "whatever");
        Transfer(widgets, id, true);
        EXPECT_EQ(Text(id), "TRUE");
        // The parameter is still true from the step above, so a false read back can only come from
        // the row.
        Row(id).SetBool(0, false);
        Transfer(widgets, id, false);
        EXPECT_FALSE(VWFC::Tools::CGenericParamProvider(object).GetParamBool("Visible"));
    }
}

TEST_F(ShapePaneWidgetKindsTest, ASliderRowShowsTheIntegerWithItsRangeAndStoresTypedNumbersTruncated) {
    auto* slider = new CShapePaneWidgetParam(kWidgetSlider, "Count", "Count");
    // The arguments are the maximum and the step; the minimum is not given and is expected to be
    // 0.
    slider->SetSliderMaxValue(50, 5);
    const int32_t id = Add(slider);
    SetParam("Count", "7");
    Transfer(widgets, id, true);
    EXPECT_EQ(Text(id), "7");
    EXPECT_EQ(Row(id).Slider().minimum, 0);
    EXPECT_EQ(Row(id).Slider().maximum, 50);
    EXPECT_EQ(Row(id).Slider().step, 5);
    EXPECT_TRUE(Row(id).Slider().on);

    struct Case {
        const char* typed;
        const char* stored;
    };
    // Truncation goes towards zero: -3.7 becomes -3, where rounding down would give -4. 1e12 is
    // held at the largest 32-bit integer, and a text without a number counts as 0. The slider's
    // range of 0 to 50 does not limit typed values, as -3 and 2147483647 show.
    const Case cases[] = {{"12.9", "12"}, {"-3.7", "-3"}, {"not a number", "0"}, {"1e12", "2147483647"}};
    for (const Case& c : cases) {
        Row(id).SetText(0, c.typed);
        Transfer(widgets, id, false);
        EXPECT_EQ(Param("Count"), c.stored) << c.typed;
    }
}

TEST_F(ShapePaneWidgetKindsTest, ARequestForAnotherRowChangesNothing) {
    const int32_t note = Add(new CShapePaneWidgetParam("Note"));
    // A raw row has no parameter, so a request for it must find nothing to store, and the text
    // typed into it must not end up in "Note".
    const int32_t other = Add(new CShapePaneWidgetRaw(kWidgetEditText, "Other"));
    SetParam("Note", "kept");
    Row(other).SetText(0, "typed elsewhere");
    EXPECT_FALSE(Transfer(widgets, other, false));
    EXPECT_EQ(Param("Note"), "kept");
    // The request went from the rows to the parameters, so the row of "Note" is not filled from
    // its value either.
    EXPECT_EQ(Text(note), "");
}

// Unit rows of the piping discipline (display units of UsePipingDisplayUnits).
class UnitWidgetTest : public ShapePaneWidgetKindsTest {
protected:
    // The kind is a plain int so that tests can pass 0 and 9, which stand for no conversion and
    // for a kind without units. The fixed label "Value" is the prefix expected in the alerts.
    int32_t AddUnit(int kind, const char* param, MEP::eDiscipline discipline = MEP::kPiping) {
        return Add(new CShapePaneWidgetUnit(eCustomUnit(kind), param, "Value", discipline));
    }
};

// The value, one blank and the mark; the blank stays when the mark is not shown.
struct UnitCase {
    int kind;
    const char* stored; // in the real parameter "Flow", internal unit
    const char* withMark;
    const char* withoutMark;
};

// The flow shows the scaling: 1 l/s is 1000000 in the parameter, so 1234567 gives 1.234567 and is
// shown as 1.2. The temperature 20 becomes 20 * 9 / 5 + 32 = 68, the percentage is multiplied by
// 100 and the pressure loss by 1000. Apparent and real power, tension and percentage keep their
// mark even when marks are switched off.
const UnitCase kUnitCases[] = {
    {eCustomUnit_Flow, "1234567", "1.2 l/s", "1.2 "},
    {eCustomUnit_Temperature, "20", "68 °F", "68 "},
    {eCustomUnit_Velocity, "1500", "1.5 m/s", "1.5 "},
    {eCustomUnit_ApparentPower, "2500", "2500 VA", "2500 VA"},
    {eCustomUnit_RealPower, "1200", "1200 W", "1200 W"},
    {eCustomUnit_ElectricalTension, "230", "230 V", "230 V"},
    {eCustomUnit_Pressure, "2500.25", "2500.2 Pa", "2500.2 "},
    {eCustomUnit_Percentage, "0.025", "2.5 %", "2.5 %"},
    {eCustomUnit_PressureLoss, "0.125", "125 Pa/m", "125 "},
    {9, "1234.5", "1234.5 ", "1234.5 "},
};

TEST_F(UnitWidgetTest, IntoTheRowEachKindShowsTheDisplayUnitAndItsMarkWhenAsked) {
    for (bool showMarks : {true, false}) {
        // The settings must be set before the widgets are made, because a widget takes them over
        // in its constructor; new rows are therefore added in each round.
        UsePipingDisplayUnits(showMarks);
        for (const UnitCase& c : kUnitCases) {
            SCOPED_TRACE(testing::Message()
                         << "kind " << c.kind << (showMarks ? " with" : " without") << " marks");
            const int32_t id = AddUnit(c.kind, "Flow");
            SetParam("Flow", c.stored);
            // A unit row answers true for its own row, where the parameter rows above answer
            // false.
            EXPECT_TRUE(Transfer(widgets, id, true));
            EXPECT_EQ(Text(id), showMarks ? c.withMark : c.withoutMark);
        }
    }
}

// A number typed without a mark is in the unit shown; one with a mark after the blank in the unit the mark
// names, any unit the settings offer for the row's kind ("m3" as "m³").
TEST_F(UnitWidgetTest, OutOfTheRowEachKindStoresTheInternalValueOfTheUnitTyped) {
    UsePipingDisplayUnits(true);
    struct Case {
        int kind;
        const char* typed;
        double stored;
    };
    // Marks are converted whatever unit is displayed: "20 °C" is stored as 20 although the row
    // shows °F. 7200 l/h are 2 l/s and so 2000000; 1000 m³/h are 1000 * 1e9 / 3600; 12.5 Pa/cm are
    // 1250 Pa/m and so 1.25. In "1e3l/s" the exponent belongs to the number and the mark begins at
    // the l.
    const Case cases[] = {
        {eCustomUnit_Flow, "2.5 l/s", 2500000},
        {eCustomUnit_Flow, "2.5", 2500000},
        // A mark right after the number, as length rows take "700mm".
        {eCustomUnit_Flow, "333.3l/s", 333300000},
        {eCustomUnit_Flow, "1e3l/s", 1e9},
        {eCustomUnit_Velocity, "1.5m/s", 1500},
        {eCustomUnit_Flow, "7200 l/h", 2000000},
        {eCustomUnit_Flow, "1000 m3/h", 1e12 / 3600},
        {eCustomUnit_Flow, "1000 m\u00B3/h", 1e12 / 3600},
        {eCustomUnit_Flow, "2.5 gal/min", 2.5 * 3785411.784 / 60},
        {eCustomUnit_Temperature, "68 °F", 20},
        {eCustomUnit_Temperature, "20 °C", 20},
        {eCustomUnit_Velocity, "1.5 m/s", 1500},
        {eCustomUnit_Velocity, "90 m/min", 1500},
        {eCustomUnit_ApparentPower, "2500 VA", 2500},
        {eCustomUnit_RealPower, "1200", 1200},
        {eCustomUnit_ElectricalTension, "230 V", 230},
        {eCustomUnit_Pressure, "2500.5 Pa", 2500.5},
        {eCustomUnit_Pressure, "0.025 bar", 2500},
        {eCustomUnit_Percentage, "2.5 %", 0.025},
        {eCustomUnit_PressureLoss, "125 Pa/m", 0.125},
        {eCustomUnit_PressureLoss, "12.5 Pa/cm", 1.25},
        {9, "1234.5", 1234.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " typed " << c.typed);
        const int32_t id = AddUnit(c.kind, "Flow");
        Row(id).SetText(0, c.typed);
        EXPECT_TRUE(Transfer(widgets, id, false));
        // The tolerance is relative, because the stored values run from 0.025 to 1e9 and the
        // conversions are done in floating point. It would be zero for an expected value of 0,
        // which the table does not have.
        EXPECT_NEAR(VWFC::Tools::CGenericParamProvider(object).GetParamReal("Flow"), c.stored,
                    std::abs(c.stored) * 1e-12);
    }
    // Checked once after the loop: none of the accepted spellings above may have raised an alert.
    EXPECT_TRUE(app.Alerts().empty());
}

// A mark of another kind ("5 kg" for a flow, "1.5 m/s" for a pressure) is no unit the row converts from: the
// number is refused with an alert naming the row and the units it takes, and nothing is stored. So is any
// mark after a number of a kind without units.
TEST_F(UnitWidgetTest, AMarkOfAnotherKindIsRefusedNamingTheUnitsOfTheRow) {
    UsePipingDisplayUnits(true);
    struct Case {
        int kind;
        const char* typed;
        const char* takes; // a part of the units named
    };
    // Some marks are close to valid ones: "5 l" lacks the time part of a flow, and "VA" belongs to
    // apparent power, not to real power. Kind 9 takes numbers only, so any mark is refused and the
    // alert says so instead of listing units.
    const Case cases[] = {
        {eCustomUnit_Flow, "5 kg", "l/s, l/min, l/h, m\u00B3/s"},
        {eCustomUnit_Flow, "5 m/s", "l/s"},
        {eCustomUnit_Flow, "5 l", "l/s"},
        {eCustomUnit_Velocity, "5 l/s", "m/s"},
        {eCustomUnit_Pressure, "1.5 m/s", "Pa, "},
        {eCustomUnit_Percentage, "2.5 kg", "%"},
        {eCustomUnit_RealPower, "5 VA", "W"},
        {9, "1234.5 x", "no unit mark"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " typed " << c.typed);
        const int32_t id = AddUnit(c.kind, "Flow");
        // The value is set anew for every case, and the alerts are cleared, so that neither a
        // stored number nor an alert of an earlier case can hide a failure.
        SetParam("Flow", "1000");
        app.ClearAlerts();
        Row(id).SetText(0, c.typed);
        // The answer is true for a refused text as well; it says that the row was handled, not
        // that something was stored.
        EXPECT_TRUE(Transfer(widgets, id, false));
        EXPECT_EQ(Param("Flow"), "1000");
        ASSERT_EQ(app.Alerts().size(), 1u);
        const std::string advice = app.Alerts()[0].advice.GetStdString();
        // Every text in the table has one blank between number and mark, so the mark is what
        // follows the first blank: "1234.5 x" gives "x".
        const std::string mark = std::string(c.typed).substr(std::string(c.typed).find(' ') + 1);
        EXPECT_THAT(advice, testing::StartsWith("Value: \"" + mark + "\" is no unit of the row; it takes "));
        EXPECT_THAT(advice, testing::HasSubstr(c.takes));
    }
}

// A mark of 100,000 letters is quoted with its first 20 only, as the alert is one line to read.
TEST_F(UnitWidgetTest, ALongMarkIsQuotedShortened) {
    UsePipingDisplayUnits(true);
    const int32_t id = AddUnit(eCustomUnit_Flow, "Flow");
    app.ClearAlerts();
    Row(id).SetText(0, "5 " + std::string(100000, 'k'));
    EXPECT_TRUE(Transfer(widgets, id, false));
    ASSERT_EQ(app.Alerts().size(), 1u);
    const std::string advice = app.Alerts()[0].advice.GetStdString();
    // The quoted mark is 20 letters and then one ellipsis character, which shows that it was cut.
    EXPECT_THAT(advice,
                testing::StartsWith("Value: \"" + std::string(20, 'k') + "\u2026\" is no unit of the row"));
    // The size counts bytes. The limit leaves room for the list of units but would be passed at
    // once if the mark were quoted whole.
    EXPECT_LT(advice.size(), 400u) << "the units it takes, and the mark shortened";
}

// A text that does not begin with a number the host reads is refused with an alert naming the row and the
// text; an empty one leaves the value without a word.
TEST_F(UnitWidgetTest, ATextThatIsNoNumberLeavesANumericParameterAsItWasAndSaysSo) {
    UsePipingDisplayUnits(true);
    const int32_t flow = AddUnit(eCustomUnit_Flow, "Flow");
    // The second row covers an integer parameter, the first a real one; both have to refuse the
    // same texts.
    const int32_t count = AddUnit(eCustomUnit_RealPower, "Count");
    SetParam("Flow", "2500000");
    SetParam("Count", "1200");
    // "l/s 2.5" contains a number, but not at the beginning. "2,5 l/s" is refused as a whole and
    // not read as 2 followed by an odd mark.
    for (const char* typed : {"many l/s", "", "l/s 2.5", "2,5 l/s", "abc"}) {
        SCOPED_TRACE(typed);
        app.ClearAlerts();
        Row(flow).SetText(0, typed);
        Row(count).SetText(0, typed);
        EXPECT_TRUE(Transfer(widgets, flow, false));
        EXPECT_TRUE(Transfer(widgets, count, false));
        EXPECT_EQ(Param("Flow"), "2500000");
        EXPECT_EQ(Param("Count"), "1200");
        // Clearing the field is not treated as a mistake: the value stays as for the other texts,
        // but without an alert.
        if (*typed == '\0') {
            EXPECT_TRUE(app.Alerts().empty());
            continue;
        }
        ASSERT_EQ(app.Alerts().size(), 2u) << "one for each row";
        EXPECT_EQ(app.Alerts()[0].text, GlobalText("Alert_NoNumber_Title"));
        // The advice quotes the complete text typed, mark included, after the row's label, unlike
        // the alert for a wrong mark, which quotes the mark alone.
        EXPECT_EQ(app.Alerts()[0].advice,
                  "Value: " + FillResourceText(GlobalText("Limits_NoNumberRead"), typed));
    }
}

TEST_F(UnitWidgetTest, TheParameterStyleDecidesHowTheValueIsReadAndWritten) {
    UsePipingDisplayUnits(true);
    const int32_t count = AddUnit(eCustomUnit_RealPower, "Count");
    SetParam("Count", "1200");
    Transfer(widgets, count, true);
    EXPECT_EQ(Text(count), "1200 W");
    // A whole number refuses a fraction, as the host's own rows do, rather than cutting it.
    app.ClearAlerts();
    // 1234.9 is neither cut to 1234 nor rounded to 1235, and the 1200 from before stays. A slider
    // row differs here: it stores typed fractions truncated.
    Row(count).SetText(0, "1234.9 W");
    Transfer(widgets, count, false);
    EXPECT_EQ(Param("Count"), "1200") << "a fraction refused";
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].advice,
              "Value: " + FillResourceText(GlobalText("Limits_NotWhole"), "1234.9 W"));
    Row(count).SetText(0, "1234 W");
    Transfer(widgets, count, false);
    EXPECT_EQ(Param("Count"), "1234") << "an integer parameter takes a whole number";

    // The same kind of row on a text parameter: going into the row the text is converted like a
    // number, so 1000000 shows as 1 l/s, but coming out it is stored unconverted.
    const int32_t note = AddUnit(eCustomUnit_Flow, "Note");
    SetParam("Note", "1000000");
    Transfer(widgets, note, true);
    EXPECT_EQ(Text(note), "1 l/s") << "a text parameter is read as a number";
    Row(note).SetText(0, "2.5 l/s");
    Transfer(widgets, note, false);
    EXPECT_EQ(Param("Note"), "2.5 l/s") << "a text parameter keeps the text as typed, mark included";
}

TEST_F(UnitWidgetTest, WithoutKindOrDisciplineSettingsTheValueIsShownAsItIs) {
    UsePipingDisplayUnits(true);
    // Kind 0 bypasses number reading altogether, so a text that is no number can be shown as well.
    const int32_t plain = AddUnit(0, "Note");
    SetParam("Note", "abc 12");
    Transfer(widgets, plain, true);
    EXPECT_EQ(Text(plain), "abc 12") << "kind 0 shows the value text unchanged";

    const int32_t noDiscipline = AddUnit(eCustomUnit_Flow, "Flow", MEP::kDisciplineNone);
    SetParam("Flow", "1234567");
    Transfer(widgets, noDiscipline, true);
    // Without settings there is no display unit to convert to: the internal number appears
    // unrounded, followed by the blank and no mark.
    EXPECT_EQ(Text(noDiscipline), "1234567 ");
    // A bare number counts as being in the unit shown, which is the internal one here, so 2.5 is
    // stored as 2.5 and not as 2500000.
    Row(noDiscipline).SetText(0, "2.5");
    Transfer(widgets, noDiscipline, false);
    EXPECT_EQ(Param("Flow"), "2.5");
    Row(noDiscipline).SetText(0, "2.5 l/s");
    Transfer(widgets, noDiscipline, false);
    EXPECT_EQ(Param("Flow"), "2500000") << "a mark of the kind is converted from, settings or none";
}

TEST_F(UnitWidgetTest, TheSettingsAreThoseOfTheTimeTheWidgetWasMade) {
    UsePipingDisplayUnits(true);
    const int32_t id = AddUnit(eCustomUnit_Flow, "Flow");
    // Switching the marks off after the widget was made must not change it; if the settings were
    // read at each transfer, the row would show "1 " without the mark.
    UsePipingDisplayUnits(false);
    SetParam("Flow", "1000000");
    Transfer(widgets, id, true);
    EXPECT_EQ(Text(id), "1 l/s");
}

// A pane builds its rows from names it may compose in a buffer of its own: the row keeps a copy.
TEST_F(UnitWidgetTest, TheRowKeepsItsParameterNameAfterTheCallersTextIsGone) {
    UsePipingDisplayUnits(true);
    // Declared outside the block, so that the row can still be used after the caller's string has
    // gone.
    int32_t id = 0;
    {
        std::string name = "Flow";
        id = AddUnit(eCustomUnit_Flow, name.c_str());
        name.assign(64, 'x'); // the text the row was given is freed
    }
    SetParam("Flow", "1000000");
    // The parameter is looked up by name in both directions, so a row that had kept only the
    // caller's pointer would fail to find "Flow" here or in the transfer back.
    EXPECT_TRUE(Transfer(widgets, id, true));
    EXPECT_EQ(Text(id), "1 l/s");
    Row(id).SetText(0, "2.5 l/s");
    EXPECT_TRUE(Transfer(widgets, id, false));
    EXPECT_EQ(Param("Flow"), "2500000");
}

TEST_F(UnitWidgetTest, ALabelledUnitRowIsATextFieldAndAnUnlabelledOneTheParametersOwnRow) {
    UsePipingDisplayUnits(true);
    const int32_t labelled =
        Add(new CShapePaneWidgetUnit(eCustomUnit_Flow, "Flow", "Flow rate", MEP::kPiping), 1);
    // With an empty label the row is the parameter's own, so it carries the label and the index of
    // "Flow" instead of a text of the widget's.
    const int32_t own = Add(new CShapePaneWidgetUnit(eCustomUnit_Flow, "Flow", "", MEP::kPiping), 1);
    EXPECT_EQ(Row(labelled).Record().fType, kWidgetEditText);
    EXPECT_EQ(Row(labelled).Record().fLabel, "Flow rate");
    EXPECT_EQ(Row(labelled).Record().fIndent, 1);
    EXPECT_EQ(Row(own).Record().fLabel, "Nominal width");
    EXPECT_EQ(Row(own).Record().fParamIndex, 1);
    SShapePaneWidgetOnWidgetChange change;
    bool needsReset = false;
    // "Row1" is the labelled widget, as the names count from 1. It accepts the change and leaves
    // the reset flag as it was, false.
    EXPECT_TRUE(widgets.GetWidget("Row1")->OnWidgetChange(object, change, needsReset));
    EXPECT_FALSE(needsReset);
}

} // namespace
