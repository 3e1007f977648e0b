// The thickness-range editor as a user meets it: which starts it refuses as already in use (the edited
// range's own entry aside), what it raises to 0, when OK can be pressed, and what a new range opens with.

#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewInsulationRange.h"
#include "support/DialogFixture.h"
#include "support/LimitAlerts.h"

namespace {

using RangeEditor = VWFC::VWUI::CMEPSettingsDialog_NewInsulationRange;
using Standin::DialogUser;
using VWFC::Definitions::sInsulationRange;
using VWFC::Definitions::TInsulationRanges;

class NewInsulationRangeDialog : public DialogFixture {
protected:
    size_t RangeInUseAlerts() const {
        return size_t(std::ranges::count_if(app.Alerts(), [](const Standin::AlertRecord& alert) {
            return alert.kind == Standin::AlertRecord::Kind::Inform && alert.advice.IsEmpty() &&
                   alert.text == TXResStr("InsulationObject", "RangeInUse");
        }));
    }
};

// The user types a start and a thickness and presses OK; a refused start leaves the editor open with the
// alert, and the user cancels.
TEST_F(NewInsulationRangeDialog, AStartAnotherRangeHasIsRefusedAndNegativesBecome0) {
    const TInsulationRanges stored{{0, 20, 7}, {100, 40, 7}};
    const struct Case {
        const char* name;
        TInsulationRanges list;
        sInsulationRange opened;
        const char* start;
        const char* thickness;
        std::optional<sInsulationRange> confirmed; // none: refused
    } cases[] = {
        {"an empty list takes any start", {}, {}, "100", "20", sInsulationRange{100, 20, -1}},
        {"within 0.01 above a start", stored, {}, "100.005", "20", std::nullopt},
        {"within 0.01 below a start", stored, {}, "99.995", "20", std::nullopt},
        {"0.02 above a start", stored, {}, "100.02", "20", sInsulationRange{100.02, 20, -1}},
        {"a stored range keeps its start", stored, {100, 40, 7}, "100", "45", sInsulationRange{100, 45, 7}},
        {"a stored range moved onto another", stored, {100, 40, 7}, "0", "40", std::nullopt},
        {"a stored range moved between", stored, {100, 40, 7}, "50", "40", sInsulationRange{50, 40, 7}},
        {"a negative start on an empty list", {}, {}, "-5", "20", sInsulationRange{0, 20, -1}},
        {"a negative start onto the start at 0", stored, {}, "-5", "20", std::nullopt},
        // A range not stored yet has no entry of its own: it meets its own start in the list.
        {"an unstored range on its own start", {{100, 40, -1}}, {100, 40, -1}, "100", "40", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.ClearAlerts();
        RangeEditor editor(c.list, c.opened);
        bool stayedOpen = false;
        app.Dialogs().RespondTo("NewInsulationRange", [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(RangeEditor::kStartField, c.start));
            EXPECT_TRUE(user.SetValue(RangeEditor::kThicknessField, c.thickness));
            user.OK();
            stayedOpen = user.IsOpen();
            if (stayedOpen)
                user.Cancel();
        });
        const int16_t result = editor.RunDialogLayout("");
        EXPECT_EQ(stayedOpen, !c.confirmed);
        EXPECT_EQ(RangeInUseAlerts(), c.confirmed ? 0u : 1u);
        EXPECT_EQ(result, c.confirmed ? kDialogResult_OK : kDialogResult_Cancel);
        if (c.confirmed)
            EXPECT_EQ(editor.Get(), *c.confirmed);
    }
}

TEST_F(NewInsulationRangeDialog, OKNeedsAThicknessAbove0) {
    RangeEditor editor({}, {});
    app.Dialogs().RespondTo("NewInsulationRange", [](DialogUser& user) {
        EXPECT_FALSE(user.Control(kDefaultButtonID)->enabled) << "a new range's thickness is 0";
        for (const auto& [typed, enabled] :
             {std::pair{"0", false}, {"-1", false}, {"0.5", true}, {"0", false}, {"25", true}}) {
            EXPECT_TRUE(user.SetValue(RangeEditor::kThicknessField, typed));
            EXPECT_EQ(user.Control(kDefaultButtonID)->enabled, enabled) << typed;
        }
        user.OK();
    });
    EXPECT_EQ(editor.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_EQ(editor.Get(), (sInsulationRange{0, 25, -1}));
}

// A start or thickness larger than the largest run, up to the largest number, is refused at OK, naming the
// field and its limits in the document's unit; the editor stays open and nothing is handed back.
TEST_F(NewInsulationRangeDialog, AStartOrThicknessLargerThanTheLargestRunIsRefused) {
    const struct Case {
        const char* name;
        const char* start;
        const char* thickness;
    } cases[] = {
        {"a thickness just above the largest run", "0", "10001"},
        {"a thickness of the largest number", "0", "1e308"},
        {"a start of the largest number", "1e308", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.ClearAlerts();
        RangeEditor editor({}, {});
        const sInsulationRange opened = editor.Get();
        app.Dialogs().RespondTo("NewInsulationRange", [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(RangeEditor::kStartField, c.start));
            EXPECT_TRUE(user.SetValue(RangeEditor::kThicknessField, c.thickness));
            EXPECT_FALSE(user.OK());
            EXPECT_TRUE(user.IsOpen());
            user.Cancel();
        });
        EXPECT_EQ(editor.RunDialogLayout(""), kDialogResult_Cancel);
        EXPECT_THAT(RefusalsShown(app),
                    ::testing::ElementsAre(::testing::EndsWith(": from 0 mm to 10000 mm")));
        EXPECT_EQ(editor.Get(), opened);
    }
}

// A range of material -1 is new whatever it holds; a stored one shows its values. Cancel leaves the range
// as it was opened.
TEST_F(NewInsulationRangeDialog, ANewRangeOpensEmptyAndAStoredOneWithItsValues) {
    const struct Case {
        sInsulationRange opened;
        const char* start;
        const char* thickness;
        sInsulationRange afterCancel;
    } cases[] = {{{100, 40, -1}, "0", "0", {0, 0, -1}}, {{100, 40, 7}, "100", "40", {100, 40, 7}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opened.material);
        RangeEditor editor({{100, 40, 7}}, c.opened);
        app.Dialogs().RespondTo("NewInsulationRange", [&](DialogUser& user) {
            EXPECT_EQ(user.Title(), "Thickness Range");
            EXPECT_EQ(user.Value(RangeEditor::kStartField), c.start);
            EXPECT_EQ(user.Value(RangeEditor::kThicknessField), c.thickness);
            user.Cancel();
        });
        EXPECT_EQ(editor.RunDialogLayout(""), kDialogResult_Cancel);
        EXPECT_EQ(editor.Get(), c.afterCancel);
    }
}

} // namespace
