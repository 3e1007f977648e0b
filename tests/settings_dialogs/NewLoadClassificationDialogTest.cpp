// The load-classification editor as a user meets it: a stored classification shown with its own demand factor
// and type and given back unchanged, a new one, a demand factor that is gone, Cancel, and the frame the
// settings editors share.

#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewLoadClassification.h"
#include "settings_dialogs/EditorExpectations.h"
#include "support/DialogFixture.h"

#include <gmock/gmock.h>

namespace {

using ClassificationEditor = VWFC::VWUI::CMEPSettingsDialog_NewLoadClassification;
using namespace MEP::Electrical;
using ::testing::ElementsAre;

// Listed out of index order: the editor keeps the list's order.
const std::vector<sDemandFactor> kClassificationFactors{
    {4, "Socket outlets", 40, 0},
    {1, "Lighting", 100, 0},
    {6, "Kitchen", 65, 1500},
};

// The fixture adds nothing to DialogFixture; it exists so that these tests run under a suite name
// of their own.
class NewLoadClassificationDialog : public DialogFixture {};

// Compares field by field, so that a failure names the field that differs. A field added to
// sLoadClassification is not checked until it gets a line here. The demand factor is held as the
// factor's index, the first value of an entry in kClassificationFactors, or -1 for none.
void ExpectSameClassification(const sLoadClassification& actual, const sLoadClassification& expected) {
    EXPECT_EQ(actual.index, expected.index);
    EXPECT_EQ(actual.type, expected.type);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.demandFactor, expected.demandFactor);
}

TEST_F(NewLoadClassificationDialog, AStoredClassificationShowsItsFactorAndTypeAndOKGivesItBack) {
    // The last number of a stored classification is a factor's index, not its place in the list: 4
    // stands for "Socket outlets", which is listed first, and 6 for "Kitchen", listed last. An
    // editor that took the index for a position would find nothing at 4 or 6 in a list of three.
    const struct {
        const char* name;
        sLoadClassification stored;
        const char* factor;
        const char* type;
    } cases[] = {
        {"power", {3, kLoadPower, "Sockets", 4}, "Socket outlets", "Power"},
        {"lighting", {5, kLoadLighting, "Lights", 1}, "Lighting", "Lighting"},
        {"other, the last factor", {2, kLoadOther, "Cooking", 6}, "Kitchen", "Other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an editor of its own, so nothing shown or chosen in one case can carry
        // over to the next.
        ClassificationEditor editor(c.stored, kClassificationFactors);
        const int16_t result = RunEditor(app, editor, [&](Standin::DialogUser& user) {
            EXPECT_EQ(user.Value(ClassificationEditor::kNameField), c.stored.name.GetStdString());
            EXPECT_EQ(user.Value(ClassificationEditor::kFactorMenu), c.factor);
            EXPECT_EQ(user.Value(ClassificationEditor::kTypeMenu), c.type);
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        // Nothing was typed or chosen, so showing the values and reading them back at OK must
        // change none of them.
        ExpectSameClassification(editor.Get(), c.stored);
    }
}

TEST_F(NewLoadClassificationDialog, TheChosenFactorAndTypeAreTakenAndTheIndexKept) {
    const struct {
        const char* name;
        sLoadClassification given;
        // Factor and type are positions in their menus, counted from 0, while the expected
        // classification holds the factor's index. Position 2 is "Kitchen" and has to come back as
        // 6; position 1 is "Lighting", whose index happens to be 1 as well, so the second case is
        // the one that tells the two apart.
        int32_t factor;
        int32_t type;
        sLoadClassification expected;
    } cases[] = {
        {"a new classification", {-1, kLoadOther, "", -1}, 1, 1, {-1, kLoadLighting, "Lamps", 1}},
        {"an edited classification", {7, kLoadPower, "Lamps", 4}, 2, 2, {7, kLoadOther, "Lamps", 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClassificationEditor editor(c.given, kClassificationFactors);
        const int16_t result = RunEditor(app, editor, [&](Standin::DialogUser& user) {
            EXPECT_TRUE(user.SetValue(ClassificationEditor::kNameField, "Lamps"));
            EXPECT_TRUE(user.Choose(ClassificationEditor::kFactorMenu, c.factor));
            EXPECT_TRUE(user.Choose(ClassificationEditor::kTypeMenu, c.type));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        // The index is no field of the dialog and has to survive the edit: -1 stays -1 for a new
        // classification, and 7 stays 7.
        ExpectSameClassification(editor.Get(), c.expected);
    }
}

// A new classification and one whose demand factor was removed show no factor; unless one is chosen they
// are given back without any. A type that none of the three names is not lost.
TEST_F(NewLoadClassificationDialog, WhatNoChoiceShowsIsGivenBackAsShown) {
    // The two menus treat an unknown value differently. Factor 9 is not in the list, so the menu
    // shows nothing and OK turns the 9 into -1. Type 5 also shows an empty menu, but OK gives back
    // the 5, so a classification of such a type can be opened and confirmed without being changed.
    const struct {
        const char* name;
        sLoadClassification given;
        const char* factor; // as shown
        const char* type;
        sLoadClassification expected;
    } cases[] = {
        {"a new classification", {-1, kLoadOther, "New", -1}, "", "Other", {-1, kLoadOther, "New", -1}},
        {"a factor that is gone", {3, kLoadPower, "Sockets", 9}, "", "Power", {3, kLoadPower, "Sockets", -1}},
        {"a type outside the three is kept",
         {3, eLoadClassType(5), "Odd", 1},
         "Lighting",
         "",
         {3, eLoadClassType(5), "Odd", 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClassificationEditor editor(c.given, kClassificationFactors);
        const int16_t result = RunEditor(app, editor, [&](Standin::DialogUser& user) {
            EXPECT_EQ(user.Value(ClassificationEditor::kFactorMenu), c.factor);
            EXPECT_EQ(user.Value(ClassificationEditor::kTypeMenu), c.type);
            // OK is accepted with an empty factor or type menu: neither choice is required.
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        ExpectSameClassification(editor.Get(), c.expected);
    }
}

TEST_F(NewLoadClassificationDialog, CancelGivesNothingBack) {
    // The entries below all differ from these values: another name, "Kitchen" with index 6 instead
    // of 4, and Lighting instead of Power. If Cancel let even one of them through, the comparison
    // at the end would fail.
    const sLoadClassification stored{3, kLoadPower, "Sockets", 4};
    ClassificationEditor editor(stored, kClassificationFactors);
    const int16_t result = RunEditor(app, editor, [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.SetValue(ClassificationEditor::kNameField, "Changed"));
        EXPECT_TRUE(user.Choose(ClassificationEditor::kFactorMenu, 2));
        EXPECT_TRUE(user.Choose(ClassificationEditor::kTypeMenu, 1));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
    ExpectSameClassification(editor.Get(), stored);
}

TEST_F(NewLoadClassificationDialog, ThreeLabelledRowsUnderTheLoadClassificationTitle) {
    ClassificationEditor editor(sLoadClassification{}, kClassificationFactors);
    RunEditor(app, editor, [](Standin::DialogUser& user) {
        // The factors appear in the order in which they were passed, sorted neither by name nor by
        // index. The orders checked here are also what the menu positions in the other tests rely
        // on.
        EXPECT_THAT(ChoiceTexts(user, ClassificationEditor::kFactorMenu),
                    ElementsAre("Socket outlets", "Lighting", "Kitchen"));
        EXPECT_THAT(ChoiceTexts(user, ClassificationEditor::kTypeMenu),
                    ElementsAre("Power", "Lighting", "Other"));
        // How the editor is closed does not matter here, because the checks that follow read the
        // record of the dialog shown last.
        user.Cancel();
    });
    ExpectEditorFrame(LastShown(), TXResStr("MEPSettings", "LoadClassification"), "NewLoadClassification");
    // The second entry of each row is the label of the row before it, or 0 for the first, so the
    // three rows form a chain. A row put in between needs its own entry and a new predecessor in
    // the row after it.
    const SEditorRow rows[] = {
        {ClassificationEditor::kNameLabel, 0, "static text", TXResStr("Global", "param_Name"),
         ClassificationEditor::kNameField, "edit text"},
        {ClassificationEditor::kFactorLabel, ClassificationEditor::kNameLabel, "static text",
         TXResStr("MEPSettings", "DemandFactor"), ClassificationEditor::kFactorMenu, "pull-down menu"},
        {ClassificationEditor::kTypeLabel, ClassificationEditor::kFactorLabel, "static text",
         TXResStr("MEPSettings", "LoadClassificationType"), ClassificationEditor::kTypeMenu,
         "pull-down menu"},
    };
    for (const SEditorRow& row : rows)
        ExpectEditorRow(LastShown(), row);
}

} // namespace
