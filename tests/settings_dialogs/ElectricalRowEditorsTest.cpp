// The voltage-definition and demand-factor editors as a user meets them: a new row numbered with the smallest
// index its table leaves free and an edited row keeping its own, the name made fit for the table file, the
// empty name refused with the dialog kept open, a voltage or a demand factor out of its range refused with
// an alert naming the field and the range, Cancel, and the frame with the unit marks in the labels.

#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewDemandFactor.h"
#include "settings_dialogs/CMEPSettingsDialog_NewVoltageDefinition.h"
#include "settings_dialogs/EditorExpectations.h"
#include "support/DialogFixture.h"
#include "support/LimitAlerts.h"

#include <string>
#include <type_traits>

namespace {

using VoltageEditor = VWFC::VWUI::CMEPSettingsDialog_NewVoltageDefinition;
using DemandFactorEditor = VWFC::VWUI::CMEPSettingsDialog_NewDemandFactor;
using MEP::Electrical::sDemandFactor;
using MEP::Electrical::sVoltageDefinition;

// A table of rows with these indexes.
template <class Row> std::vector<Row> RowEditorTable(const std::vector<int32_t>& indexes) {
    // The rows differ only in their index and keep the given order, which need not be ascending.
    // All share the name "Row", which lets a test type the name of an existing row.
    std::vector<Row> rows;
    for (int32_t index : indexes) {
        Row row;
        row.index = index;
        row.name = "Row";
        rows.push_back(row);
    }
    return rows;
}

// The values in the editor's order: minimum, value, maximum.
sVoltageDefinition RowEditorVoltage(int32_t index, const char* name, double min, double value, double max) {
    // The struct holds the value before the minimum and the maximum, so the arguments change
    // places here: (3, "Mains", 207, 230, 253) becomes {3, "Mains", 230, 207, 253}. Rows written
    // directly as braces in the tests follow the struct's order, not this one.
    return {index, name, value, min, max};
}

// Fields are compared one by one so that a failure names the field. The doubles are compared to
// within a few units in the last place, which is relative to their size: 1e-300 and 0 still count
// as different.
void ExpectSameVoltage(const sVoltageDefinition& actual, const sVoltageDefinition& expected) {
    EXPECT_EQ(actual.index, expected.index);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_DOUBLE_EQ(actual.min, expected.min);
    EXPECT_DOUBLE_EQ(actual.value, expected.value);
    EXPECT_DOUBLE_EQ(actual.max, expected.max);
}

void ExpectSameDemandFactor(const sDemandFactor& actual, const sDemandFactor& expected) {
    EXPECT_EQ(actual.index, expected.index);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_DOUBLE_EQ(actual.factor, expected.factor);
    EXPECT_DOUBLE_EQ(actual.additionalLoad, expected.additionalLoad);
}

// Run shows an editor and feeds it the user's answers; Confirmed adds the usual course of typing a
// name, pressing OK and fetching the row.
class ElectricalRowEditors : public DialogFixture {
protected:
    int16_t Run(VWFC::VWUI::VWDialog& editor, Standin::DialogResponder responder) {
        // The responder is found by the editor's saved-settings tag and must be registered before
        // the layout runs, because RunDialogLayout returns only when the dialog has been answered.
        Dialogs().RespondTo(editor.GetSavedSettingsTag(), std::move(responder));
        return editor.RunDialogLayout("");
    }

    // The row that the editor answers after the user typed the name and pressed OK.
    template <class Editor, class Row>
    Row Confirmed(const Row& given, const std::vector<int32_t>& tableIndexes, const char* typedName) {
        // The editor gets both the row and the table: the row tells whether it is new, the table
        // which indexes are taken. The row given must hold values within their ranges, or OK would
        // be refused and the expectation below would fail.
        Editor editor(given, RowEditorTable<Row>(tableIndexes));
        const int16_t result = Run(editor, [&](Standin::DialogUser& user) {
            EXPECT_TRUE(user.SetValue(Editor::kNameField, typedName));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        // The two editors name their getter differently. The choice must be made at compile time,
        // since the branch for the other editor would not compile.
        if constexpr (std::is_same_v<Row, sDemandFactor>)
            return editor.GetFactor();
        else
            return editor.Get();
    }
};

// Rows of other tables refer to a row by its index before its table is written: a new row gets its index at
// OK, above every index of the table, so that a reference to a row removed never comes to name it.
TEST_F(ElectricalRowEditors, ANewRowTakesAnIndexAboveEveryRowAndAnEditedRowKeepsItsOwn) {
    // An index of -1 marks a new row, which gets the greatest index plus 1: {1, 2, 4} gives 5 and
    // not the gap 3, {3, 2} gives 4 whatever the order, and an empty table gives 1. Any index
    // already set is kept, even when the table does not contain it.
    const struct {
        const char* name;
        int32_t given;
        std::vector<int32_t> table;
        int32_t expected;
    } cases[] = {
        {"new in an empty table", -1, {}, 1},
        {"new beside 1, 2 and 4", -1, {1, 2, 4}, 5},
        {"new beside 2 and 3", -1, {3, 2}, 4},
        {"a duplicate of row 2", -1, {1, 2, 3}, 4},
        {"edited row 2", 2, {1, 2, 4}, 2},
        {"edited row 7, not in the table", 7, {1, 2}, 7},
        {"edited row 1 in a table without it", 1, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Written in the struct's order: value 240, minimum 216, maximum 264.
        const sVoltageDefinition voltage{c.given, "240 V", 240, 216, 264};
        EXPECT_EQ(Confirmed<VoltageEditor>(voltage, c.table, "240 V").index, c.expected)
            << "voltage definition";
        // Both editors run on the same cases, so the two tables must follow one numbering rule.
        const sDemandFactor factor{c.given, "Sockets", 40, 0};
        EXPECT_EQ(Confirmed<DemandFactorEditor>(factor, c.table, "Sockets").index, c.expected)
            << "demand factor";
    }
}

// A name is kept to one line without ";", as every editor of a table row keeps its texts (the table files
// would quote either): a line end becomes a blank and a ";" a ",". Names need not be unique.
TEST_F(ElectricalRowEditors, OKMakesTheNameFitForTheTableFile) {
    // "\r\n" counts as one line end and gives one blank, not two. In "Sockets;\nkitchen" both
    // replacements meet: the ";" becomes "," and the line end a blank. A name of blanks only is
    // not empty and is taken unchanged.
    const struct {
        const char* typed;
        const char* expected;
    } cases[] = {
        {"230 V", "230 V"},
        {"230 V; single phase", "230 V, single phase"},
        {";;", ",,"},
        {"first\r\nsecond\rthird\nfourth", "first second third fourth"},
        {"Sockets;\nkitchen", "Sockets, kitchen"},
        {"Row", "Row"}, // the name of another row
        {"   ", "   "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The voltages 216, 240 and 264 are in order, so only the name decides the outcome here.
        EXPECT_EQ(Confirmed<VoltageEditor>(RowEditorVoltage(-1, "", 216, 240, 264), {1}, c.typed).name,
                  c.expected);
        EXPECT_EQ(Confirmed<DemandFactorEditor>(sDemandFactor{}, {1}, c.typed).name, c.expected);
    }
    // The alerts of all cases are judged together: replacing characters happens without telling
    // the user.
    EXPECT_TRUE(app.Alerts().empty());
}

TEST_F(ElectricalRowEditors, AnEmptyNameIsRefusedAndTheEditorStaysOpenWithTheEntries) {
    // Builds the same course of answers for either editor. The control IDs are captured by value
    // because the returned responder runs after this call has ended.
    const auto refuseThenName = [this](TControlID nameField, TControlID valueField) {
        return [this, nameField, valueField](Standin::DialogUser& user) {
            // The number is typed before the refused OK, so that the later check can show the
            // refusal did not reset the other fields.
            EXPECT_TRUE(user.SetValue(valueField, "12.5"));
            EXPECT_TRUE(user.SetValue(nameField, ""));
            EXPECT_FALSE(user.OK());
            EXPECT_TRUE(user.IsOpen());
            // The list must hold this one alert and nothing else, which is why the alerts are
            // cleared before each of the two runs.
            EXPECT_EQ(InformationTexts(app.Alerts()),
                      std::vector<std::string>{TXResStr("Global", "Alert_GiveName_Title").GetStdString()});
            EXPECT_EQ(user.Value(valueField), "12.5");
            EXPECT_TRUE(user.SetValue(nameField, "Named"));
            EXPECT_TRUE(user.OK());
        };
    };

    app.ClearAlerts();
    // The minimum of 0 would itself be refused, but the responder replaces it with 12.5 before
    // pressing OK.
    VoltageEditor voltageEditor(RowEditorVoltage(-1, "240 V", 0, 230, 240),
                                RowEditorTable<sVoltageDefinition>({1}));
    EXPECT_EQ(Run(voltageEditor, refuseThenName(VoltageEditor::kNameField, VoltageEditor::kMinimumField)),
              kDialogResult_OK);
    // The new row gets index 2, one above the only row of its table, and the 12.5 typed before the
    // refusal is part of the result.
    ExpectSameVoltage(voltageEditor.Get(), RowEditorVoltage(2, "Named", 12.5, 230, 240));

    app.ClearAlerts();
    // This row is an edited one: it keeps index 4, although 4 is also the greatest index of its
    // table.
    DemandFactorEditor factorEditor(sDemandFactor{4, "Sockets", 40, 0}, RowEditorTable<sDemandFactor>({4}));
    EXPECT_EQ(
        Run(factorEditor, refuseThenName(DemandFactorEditor::kNameField, DemandFactorEditor::kFactorField)),
        kDialogResult_OK);
    ExpectSameDemandFactor(factorEditor.GetFactor(), sDemandFactor{4, "Named", 12.5, 0});
}

// Equal values are a valid definition. A voltage not above 0 or beyond what a connector takes, a minimum
// above the value or a maximum below it is refused, the alert naming the field and its range as the other
// numbers leave it; the entries stay for the user to correct.
TEST_F(ElectricalRowEditors, AVoltageOutsideItsRangeIsRefusedNamingTheFieldAndTheRange) {
    // One alert is expected even when several numbers are wrong, and the minimum is reported
    // first. For 250, 240, 230 the minimum is above the value and the maximum below it, but only
    // the minimum is named, with the value 240 as its upper limit. For 200, 250, 240 the minimum
    // fits, so the maximum is named, with 250 as its lower limit. The outer bound itself is
    // allowed, as "1e6" shows.
    const struct {
        const char* name;
        const char* min;
        const char* value;
        const char* max;
        const char* refusal; // none: accepted
    } cases[] = {
        {"minimum = value = maximum", "230", "230", "230", nullptr},
        {"within", "216", "240", "264", nullptr},
        {"up to the connectors' bound", "0.5", "1000", "1e6", nullptr},
        {"all 0", "0", "0", "0", "Minimum (V): above 0, at most 1000000"},
        {"negative and in order", "-10", "-5", "0", "Minimum (V): above 0, at most 1000000"},
        {"the value beyond the connectors' bound", "216", "1e308", "264",
         "Value (V): above 0, at most 1000000"},
        {"the value below the minimum", "400", "230", "440", "Minimum (V): above 0, at most 230"},
        {"the value above the maximum", "200", "250", "240", "Maximum (V): from 250 to 1000000"},
        {"the maximum below the minimum", "250", "240", "230", "Minimum (V): above 0, at most 240"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        app.ClearAlerts();
        // The given row is valid and differs from the typed entries, so a number taken over in
        // spite of a refusal would show in the result.
        const sVoltageDefinition given = RowEditorVoltage(3, "Mains", 207, 230, 253);
        VoltageEditor editor(given, RowEditorTable<sVoltageDefinition>({3}));
        const bool accepted = c.refusal == nullptr;
        const int16_t result = Run(editor, [&](Standin::DialogUser& user) {
            EXPECT_TRUE(user.SetValue(VoltageEditor::kMinimumField, c.min));
            EXPECT_TRUE(user.SetValue(VoltageEditor::kValueField, c.value));
            EXPECT_TRUE(user.SetValue(VoltageEditor::kMaximumField, c.max));
            // OK answers whether the dialog accepted the entries; an accepted one closes it, a
            // refused one leaves it open.
            EXPECT_EQ(user.OK(), accepted);
            EXPECT_EQ(user.IsOpen(), !accepted);
            if (!accepted) {
                EXPECT_EQ(user.Value(VoltageEditor::kValueField), c.value) << "the entries stay";
                // A refused dialog is still running, so it has to be cancelled for Run to return.
                EXPECT_TRUE(user.Cancel());
            }
        });
        if (!accepted) {
            EXPECT_EQ(RefusalsShown(app), std::vector<std::string>{c.refusal});
            EXPECT_EQ(result, kDialogResult_Cancel);
            // After refusal and Cancel the editor gives back the row it was given, with none of
            // the typed numbers.
            ExpectSameVoltage(editor.Get(), given);
            continue;
        }
        EXPECT_TRUE(app.Alerts().empty());
        EXPECT_EQ(result, kDialogResult_OK);
        // The expected numbers are converted from the typed texts, so "0.5", "1000" and "1e6" must
        // arrive as 0.5, 1000 and 1000000.
        ExpectSameVoltage(editor.Get(), RowEditorVoltage(3, "Mains", std::stod(c.min), std::stod(c.value),
                                                         std::stod(c.max)));
    }
}

TEST_F(ElectricalRowEditors, ARefusedVoltageIsTakenOnceCorrected) {
    // A default row counts as new: with 1 and 2 in the table it ends up with index 3.
    VoltageEditor editor(sVoltageDefinition{}, RowEditorTable<sVoltageDefinition>({1, 2}));
    const int16_t result = Run(editor, [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.SetValue(VoltageEditor::kNameField, "400 V"));
        EXPECT_TRUE(user.SetValue(VoltageEditor::kMinimumField, "400"));
        EXPECT_TRUE(user.SetValue(VoltageEditor::kValueField, "230"));
        EXPECT_TRUE(user.SetValue(VoltageEditor::kMaximumField, "440"));
        // Refused because the minimum 400 is above the value 230.
        EXPECT_FALSE(user.OK());
        // For a moment the minimum 360 is still above the value 230. That is accepted while
        // typing, as the numbers are checked against each other only at OK.
        EXPECT_TRUE(user.SetValue(VoltageEditor::kMinimumField, "360"));
        EXPECT_TRUE(user.SetValue(VoltageEditor::kValueField, "400"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    // The name and the maximum 440 were typed once, before the refusal, and are still there when
    // the second OK takes them.
    ExpectSameVoltage(editor.Get(), RowEditorVoltage(3, "400 V", 360, 400, 440));
}

// A factor from 0 to 1000 % and an additional load from 0 to 1 GVA are taken as typed.
TEST_F(ElectricalRowEditors, ADemandFactorAndAnAdditionalLoadInRangeAreTakenAsTyped) {
    // The cases include both ends of each range: 0 and 1000 for the factor, 0 and 1e+09 for the
    // load. The tiny 1e-300 must come through as it is, not rounded to 0.
    const struct {
        const char* factor;
        const char* additionalLoad;
    } cases[] = {{"0", "0"},      {"150", "1500"},   {"1000", "1e+09"},
                 {"100", "0.25"}, {"12.5", "1e+06"}, {"1e-300", "1e-300"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factor);
        const sDemandFactor given{5, "Lighting", 100, 0};
        DemandFactorEditor editor(given, RowEditorTable<sDemandFactor>({5}));
        const int16_t result = Run(editor, [&](Standin::DialogUser& user) {
            // The fields first show the given row, whole numbers without decimals. Both are then
            // typed over, so the result cannot come from the starting values by accident.
            EXPECT_EQ(user.Value(DemandFactorEditor::kFactorField), "100");
            EXPECT_EQ(user.Value(DemandFactorEditor::kAdditionalLoadField), "0");
            EXPECT_TRUE(user.SetValue(DemandFactorEditor::kFactorField, c.factor));
            EXPECT_TRUE(user.SetValue(DemandFactorEditor::kAdditionalLoadField, c.additionalLoad));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        // Index and name are not touched and must come back with the new numbers.
        ExpectSameDemandFactor(editor.GetFactor(), sDemandFactor{5, "Lighting", std::stod(c.factor),
                                                                 std::stod(c.additionalLoad)});
    }
    EXPECT_TRUE(app.Alerts().empty());
}

// Below 0 a load would lower its panel's sums; far above 100 % the sums leave the range of a number. The
// user is told the field and its range, and the dialog stays open with what was typed.
TEST_F(ElectricalRowEditors, ADemandFactorOutOfItsRangeIsRefusedWithAnAlertNamingTheFieldAndTheRange) {
    // "-0.001" and "1000.001" lie just outside the two ends, so a check that rounds to whole
    // numbers first would let them through.
    const char* const refused[] = {"-5", "-0.001", "1000.001", "1e308", "-1e308"};
    for (const char* typed : refused) {
        SCOPED_TRACE(typed);
        // All cases share one application, and the check below expects exactly one refusal;
        // without clearing, the alerts of earlier cases would be counted too.
        app.ClearAlerts();
        const sDemandFactor given{5, "Lighting", 80, 0};
        DemandFactorEditor editor(given, RowEditorTable<sDemandFactor>({5}));
        const int16_t result = Run(editor, [&](Standin::DialogUser& user) {
            EXPECT_TRUE(user.SetValue(DemandFactorEditor::kFactorField, typed));
            // A valid load is typed beside the bad factor. It must outlast the refusal and appear
            // in the result, although only the factor is typed again.
            EXPECT_TRUE(user.SetValue(DemandFactorEditor::kAdditionalLoadField, "250"));
            EXPECT_FALSE(user.OK());
            EXPECT_TRUE(user.IsOpen());
            EXPECT_EQ(RefusalsShown(app), std::vector<std::string>{"Demand factor (%): from 0 to 1000"});
            EXPECT_EQ(user.Value(DemandFactorEditor::kFactorField), typed) << "the entries stay";
            EXPECT_EQ(user.Value(DemandFactorEditor::kAdditionalLoadField), "250");
            EXPECT_TRUE(user.SetValue(DemandFactorEditor::kFactorField, "90"));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        // 90 comes from the correction, 250 from the entry made before the refusal.
        ExpectSameDemandFactor(editor.GetFactor(), sDemandFactor{5, "Lighting", 90, 250});
    }
}

TEST_F(ElectricalRowEditors, CancelGivesNothingBack) {
    // The row is new, with index -1. After Cancel it must still be -1: an index is given out only
    // at a successful OK, so a cancelled row uses up none.
    const sVoltageDefinition voltage = RowEditorVoltage(-1, "240 V", 216, 240, 264);
    VoltageEditor voltageEditor(voltage, RowEditorTable<sVoltageDefinition>({1}));
    EXPECT_EQ(Run(voltageEditor,
                  [](Standin::DialogUser& user) {
                      // Neither the typed name nor a version of it with the characters replaced
                      // may reach the row.
                      EXPECT_TRUE(user.SetValue(VoltageEditor::kNameField, "Changed;\nname"));
                      EXPECT_TRUE(user.SetValue(VoltageEditor::kValueField, "250"));
                      EXPECT_TRUE(user.Cancel());
                  }),
              kDialogResult_Cancel);
    ExpectSameVoltage(voltageEditor.Get(), voltage);

    const sDemandFactor factor{2, "Sockets", 40, 100};
    DemandFactorEditor factorEditor(factor, RowEditorTable<sDemandFactor>({2}));
    EXPECT_EQ(Run(factorEditor,
                  [](Standin::DialogUser& user) {
                      EXPECT_TRUE(user.SetValue(DemandFactorEditor::kNameField, ""));
                      EXPECT_TRUE(user.SetValue(DemandFactorEditor::kFactorField, "50"));
                      // OK is tried first and refused for the empty name, so this also shows that
                      // a refused attempt changes nothing in the row: the factor stays 40, not the
                      // typed 50.
                      EXPECT_FALSE(user.OK());
                      EXPECT_TRUE(user.Cancel());
                  }),
              kDialogResult_Cancel);
    ExpectSameDemandFactor(factorEditor.GetFactor(), factor);
}

TEST_F(ElectricalRowEditors, ANameAndLabelledValuesWithTheirUnitMarks) {
    rejectionsExpected = true; // the window keeps its size
    // Returns a responder that inspects the open dialog and cancels it. The number fields are
    // passed in because the editors differ in them; the name field is asked for by the voltage
    // editor's ID in both, so the two editors must use the same ID for it.
    const auto expectPlainNumbers = [](std::vector<TControlID> fields) {
        return [fields](Standin::DialogUser& user) {
            EXPECT_EQ(user.Control(VoltageEditor::kNameField)->height, 1);
            for (const TControlID field : fields)
                EXPECT_EQ(user.Control(field)->editType, kEditControlReal) << "control " << field;
            EXPECT_FALSE(user.MoveWindow({120, 80, 600, 400})); // fixed size
            // Cancel ends the run; what was shown is checked afterwards from the record of the
            // dialog.
            user.Cancel();
        };
    };
    // The 0 says that this label has no other above it. The row is checked in both dialogs with
    // the voltage editor's IDs, so the demand-factor editor must start with the same label and
    // field.
    const SEditorRow nameRow{
        VoltageEditor::kNameLabel, 0,          "static text", TXResStr("Global", "param_Name"),
        VoltageEditor::kNameField, "edit text"};

    // An empty table will do, since nothing is confirmed and no index is needed.
    VoltageEditor voltageEditor(RowEditorVoltage(1, "230 V", 207, 230, 253), {});
    Run(voltageEditor, expectPlainNumbers({VoltageEditor::kMinimumField, VoltageEditor::kValueField,
                                           VoltageEditor::kMaximumField}));
    // LastShown refers to the dialog run last, so all checks of the voltage editor must stand
    // before the demand-factor editor is run.
    ExpectEditorFrame(LastShown(), TXResStr("MEPSettings", "VoltageDefinition"), "NewVoltageDefinition");
    ExpectEditorRow(LastShown(), nameRow);
    // Each row names the label of the row before as the one above it. Together the checks fix the
    // order from top to bottom: name, minimum, value, maximum.
    ExpectEditorRow(LastShown(), {VoltageEditor::kMinimumLabel, VoltageEditor::kNameLabel, "static text",
                                  "Minimum (V)", VoltageEditor::kMinimumField, "edit real"});
    ExpectEditorRow(LastShown(), {VoltageEditor::kValueLabel, VoltageEditor::kMinimumLabel, "static text",
                                  "Value (V)", VoltageEditor::kValueField, "edit real"});
    ExpectEditorRow(LastShown(), {VoltageEditor::kMaximumLabel, VoltageEditor::kValueLabel, "static text",
                                  "Maximum (V)", VoltageEditor::kMaximumField, "edit real"});
    // The three numbers differ, so a field filled from the wrong member would be noticed; the
    // value 230 comes first in the struct but stands in the middle of the dialog.
    EXPECT_EQ(Shown(VoltageEditor::kNameField).value, "230 V");
    EXPECT_EQ(Shown(VoltageEditor::kMinimumField).value, "207");
    EXPECT_EQ(Shown(VoltageEditor::kValueField).value, "230");
    EXPECT_EQ(Shown(VoltageEditor::kMaximumField).value, "253");

    // After index and name the struct holds the factor and then the load, so 40 belongs in the
    // field marked % and 100 in the one marked VA.
    DemandFactorEditor factorEditor(sDemandFactor{1, "Sockets", 40, 100}, {});
    Run(factorEditor,
        expectPlainNumbers({DemandFactorEditor::kFactorField, DemandFactorEditor::kAdditionalLoadField}));
    ExpectEditorFrame(LastShown(), TXResStr("MEPSettings", "DemandFactor"), "NewDemandFactor");
    ExpectEditorRow(LastShown(), nameRow);
    ExpectEditorRow(LastShown(),
                    {DemandFactorEditor::kFactorLabel, DemandFactorEditor::kNameLabel, "static text",
                     "Demand factor (%)", DemandFactorEditor::kFactorField, "edit real"});
    // The load's label must stand below the factor's, which makes it the last of the three rows.
    ExpectEditorRow(LastShown(), {DemandFactorEditor::kAdditionalLoadLabel, DemandFactorEditor::kFactorLabel,
                                  "static text", "Additional load (VA)",
                                  DemandFactorEditor::kAdditionalLoadField, "edit real"});
    EXPECT_EQ(Shown(DemandFactorEditor::kNameField).value, "Sockets");
    EXPECT_EQ(Shown(DemandFactorEditor::kFactorField).value, "40");
    EXPECT_EQ(Shown(DemandFactorEditor::kAdditionalLoadField).value, "100");
}

} // namespace
