// The circuit-breaker size editor as a user meets it: the value given back at OK, a new or duplicated size
// numbered with the smallest index the table leaves free, a value not above 0 or beyond the largest breaker's
// refused with the dialog kept open, Cancel, and the frame the settings editors share.

#include "settings_dialogs/CMEPSettingsDialog_NewCircuitBreakerSize.h"
#include "settings_dialogs/EditorExpectations.h"
#include "support/DialogFixture.h"
#include "support/LimitAlerts.h"

#include <optional>

namespace {

using BreakerEditor = VWFC::VWUI::CMEPSettingsDialog_NewCircuitBreakerSize;
using MEP::Electrical::sCircuitBreakerSize;

// Opens the breaker size editor on a given size and a table of existing ones, lets a scripted user
// type and confirm or cancel, and compares the size handed back. An index of -1 marks a size that
// is not in the table yet; the editor numbers it at OK, while other indexes pass through.
// BreakerSizes builds the table and ExpectSameBreakerSize compares the outcome. Where alerts are
// counted over several passes, they are cleared first, since the application object lasts for the
// whole test.
class NewCircuitBreakerSizeDialog : public DialogFixture {};

// Builds a table from indexes alone, with ten times the index as the value: 1, 2 and 4 give 10, 20
// and 40. The order of the indexes is kept.
std::vector<sCircuitBreakerSize> BreakerSizes(const std::vector<int32_t>& indexes) {
    std::vector<sCircuitBreakerSize> sizes;
    for (int32_t index : indexes)
        sizes.push_back({index, 10.0 * index});
    return sizes;
}

// The index is compared exactly, the value within the few rounding steps EXPECT_DOUBLE_EQ allows,
// because it may have passed through the text of a field.
void ExpectSameBreakerSize(const sCircuitBreakerSize& actual, const sCircuitBreakerSize& expected) {
    EXPECT_EQ(actual.index, expected.index);
    EXPECT_DOUBLE_EQ(actual.value, expected.value);
}

TEST_F(NewCircuitBreakerSizeDialog, OKGivesTheValueAndNumbersANewSizeAboveEveryIndex) {
    // A new index is one above the highest in the table, so gaps stay: 1, 2 and 4 give 5, not 3,
    // and an empty table gives 1. A duplicate is a size with index -1 that already has a value,
    // here 20, and is numbered in the same way.
    const struct {
        const char* name;
        sCircuitBreakerSize given;
        std::vector<int32_t> table;
        std::optional<const char*> typed; // none: left as shown
        sCircuitBreakerSize expected;
    } cases[] = {
        {"a new size in an empty table", {-1, 0}, {}, "16", {1, 16}},
        {"a new size after 1, 2 and 4", {-1, 0}, {1, 2, 4}, "25", {5, 25}},
        {"a duplicate gets a fresh index", {-1, 20}, {1, 2}, std::nullopt, {3, 20}},
        {"an edited size keeps its index", {2, 20}, {1, 2, 4}, "32", {2, 32}},
        {"nothing typed", {4, 40}, {1, 2, 4}, std::nullopt, {4, 40}},
        {"the smallest value above 0 that was asked for", {-1, 0}, {2}, "0.001", {3, 0.001}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BreakerEditor editor(c.given, BreakerSizes(c.table));
        const int16_t result = RunEditor(app, editor, [&](Standin::DialogUser& user) {
            // Checked before typing, so that the cases with nothing typed prove that the shown
            // value survives OK.
            EXPECT_EQ(user.Value(BreakerEditor::kValueField),
                      Standin::FormatDialogNumber(c.given.value).GetStdString());
            if (c.typed)
                EXPECT_TRUE(user.SetValue(BreakerEditor::kValueField, *c.typed));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        ExpectSameBreakerSize(editor.Get(), c.expected);
        EXPECT_TRUE(app.Alerts().empty());
    }
}

// The breaker file keeps no size that is not above 0, nor one no breaker carries: OK names the field and
// its range and waits for another value.
TEST_F(NewCircuitBreakerSizeDialog, AValueOutsideItsRangeIsRefusedAndTheEditorStaysOpenWithIt) {
    // The range excludes 0 and includes 100000, so the values lie on the lower limit, just outside
    // both limits and far outside them.
    for (const char* typed : {"0", "-5", "-0.001", "100000.5", "1e308"}) {
        SCOPED_TRACE(typed);
        // The refusals are compared with a list of exactly one text, which a refusal left from the
        // pass before would break.
        app.ClearAlerts();
        BreakerEditor editor({-1, 0}, BreakerSizes({1}));
        const int16_t result = RunEditor(app, editor, [&](Standin::DialogUser& user) {
            EXPECT_TRUE(user.SetValue(BreakerEditor::kValueField, typed));
            EXPECT_FALSE(user.OK());
            EXPECT_TRUE(user.IsOpen());
            EXPECT_EQ(RefusalsShown(app), std::vector<std::string>{"Value (A): above 0, at most 100000"});
            // The refused text stays in the field for the user to correct; it is neither reset nor
            // clamped.
            EXPECT_EQ(user.Value(BreakerEditor::kValueField), typed);
            EXPECT_TRUE(user.SetValue(BreakerEditor::kValueField, "10"));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        // The refused OK uses up no index: with 1 in the table the accepted size gets 2.
        ExpectSameBreakerSize(editor.Get(), {2, 10});
    }
}

TEST_F(NewCircuitBreakerSizeDialog, CancelGivesNothingBackNotEvenAnIndex) {
    const struct {
        const char* name;
        const char* typed;
    } cases[] = {{"typed, then cancelled", "63"}, {"OK refused, then cancelled", "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // OK would number this size 3, after 1 and 2. Cancel must leave both the -1 and the 16,
        // even when an OK was refused before it.
        BreakerEditor editor({-1, 16}, BreakerSizes({1, 2}));
        const int16_t result = RunEditor(app, editor, [&](Standin::DialogUser& user) {
            EXPECT_TRUE(user.SetValue(BreakerEditor::kValueField, c.typed));
            // Made a std::string because comparing the two pointers would not compare the texts.
            if (std::string(c.typed) == "0")
                EXPECT_FALSE(user.OK());
            EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, kDialogResult_Cancel);
        ExpectSameBreakerSize(editor.Get(), {-1, 16});
    }
}

TEST_F(NewCircuitBreakerSizeDialog, OneRowOfThePlainValueInAmperes) {
    BreakerEditor editor({-1, 0}, {});
    RunEditor(app, editor, [](Standin::DialogUser& user) {
        EXPECT_EQ(user.Control(BreakerEditor::kValueField)->editType, kEditControlReal);
        user.Cancel();
    });
    // The responder has closed the dialog by now, so frame and row are checked on the record kept
    // of it.
    ExpectEditorFrame(LastShown(), TXResStr("MEPSettings", "CircuitBreakerSize"), "NewCircuitBreakerSize");
    // The 0 stands where a lower row would name the label above it: this is the first row.
    ExpectEditorRow(LastShown(),
                    {BreakerEditor::kValueLabel, 0, "static text",
                     TXResStr("Global", "param_Value") + " (" + TXResStr("Units", "Ampere_unitMark") + ")",
                     BreakerEditor::kValueField, "edit real"});
}

} // namespace
