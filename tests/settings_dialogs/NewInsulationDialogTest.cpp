// The insulation and lining definition editor as a user meets it: a stored definition shown with its
// class, roughness and ranges, ranges added, edited and removed through the range editor and kept in start
// order, OK enabled by the name, the class taken by name, a roughness outside its range refused, and what a
// new definition gives its opener. The editor itself stores nothing.

#include "components/InsulationTestFixture.h"
#include "host/VWClass.h"
#include "services/UtilityRecords.h"
#include "settings_dialogs/CMEPSettingsDialog_NewInsulation.h"
#include "settings_dialogs/CMEPSettingsDialog_NewInsulationRange.h"
#include "support/LimitAlerts.h"

#include <optional>

namespace {

using InsulationEditor = VWFC::VWUI::CMEPSettingsDialog_NewInsulation;
using RangeEditor = VWFC::VWUI::CMEPSettingsDialog_NewInsulationRange;
using Standin::DialogUser;
using ::testing::ElementsAre;
using VWFC::Definitions::sInsulation;
using VWFC::Definitions::sInsulationRange;
using VWFC::Definitions::sLining;
using VWFC::VWObjects::VWClass;

class NewInsulationDialog : public InsulationFixture {
protected:
    void TearDown() override {
        EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
        EXPECT_THAT(app.Dialogs().Rejections(), ::testing::IsEmpty());
        InsulationFixture::TearDown();
    }

    // Runs the editor with the responder; answers the result and checks that the editor wrote nothing.
    int16_t Run(InsulationEditor& editor, Standin::DialogResponder responder) {
        const size_t events = Doc().Journal().Events().size();
        app.Dialogs().RespondTo("NewInsulation", std::move(responder));
        const int16_t result = editor.RunDialogLayout("");
        EXPECT_EQ(Doc().Journal().Events().size(), events) << "the editor stores nothing";
        return result;
    }

    // The range editor's answer to come: the start and thickness typed, then OK.
    void EnterRange(const char* start, const char* thickness) {
        app.Dialogs().RespondTo("NewInsulationRange", [=](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(RangeEditor::kStartField, start));
            EXPECT_TRUE(user.SetValue(RangeEditor::kThicknessField, thickness));
            EXPECT_TRUE(user.OK());
        });
    }

    static std::vector<std::string> ListedRanges(const DialogUser& user) {
        return Rows(user, InsulationEditor::kRangeList);
    }
};

TEST_F(NewInsulationDialog, AStoredLiningShowsItsNameClassRoughnessAndRangesUnderTheNewLiningTitle) {
    sLining stored;
    stored.name = "Felt";
    stored.classIndex = VWClass("Lining-Acoustic").GetClassIndex();
    stored.roughness = 0.5;
    Ranges ranges{{100, 15, -1}, {0, 10, -1}};
    InEvent([&] { VWFC::Definitions::Lining::Add(MEP::kDucting, stored, ranges); });
    AddInsulation(MEP::kDucting, "Same id, other store", {{50, 99, -1}});

    InsulationEditor editor(MEP::kDucting, stored);
    const int16_t result = Run(editor, [](DialogUser& user) {
        EXPECT_EQ(user.Title(), "New Lining");
        EXPECT_EQ(user.Value(InsulationEditor::kNameField), "Felt");
        EXPECT_EQ(user.Value(InsulationEditor::kClassMenu), "Lining-Acoustic");
        EXPECT_EQ(user.Value(InsulationEditor::kRoughnessField), "0.5");
        EXPECT_THAT(ListedRanges(user), ElementsAre("0 mm | 10 mm", "100 mm | 15 mm"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    Ranges confirmed;
    const sLining lining = editor.GetLining(confirmed);
    EXPECT_EQ(lining.id, stored.id);
    EXPECT_EQ(lining.name, "Felt");
    EXPECT_EQ(lining.classIndex, stored.classIndex);
    EXPECT_DOUBLE_EQ(lining.roughness, 0.5);
    EXPECT_EQ(confirmed, (Ranges{{0, 10, stored.id}, {100, 15, stored.id}}));
}

// Each case starts from the stored insulation with ranges from 0 (20 mm) and 100 (40 mm).
TEST_F(NewInsulationDialog, RangesAreAddedEditedAndRemovedAndKeptInStartOrder) {
    const int32_t id = AddInsulation(MEP::kPiping, "Foam", {{0, 20, -1}, {100, 40, -1}});
    const struct Case {
        const char* name;
        std::function<void(DialogUser&)> act;
        std::vector<std::string> rows;
        Ranges confirmed;
    } cases[] = {
        {"50 added between",
         [this](DialogUser& user) {
             EnterRange("50", "30");
             EXPECT_TRUE(user.Press(InsulationEditor::kAddButton));
         },
         {"0 mm | 20 mm", "50 mm | 30 mm", "100 mm | 40 mm"},
         {{0, 20, id}, {50, 30, -1}, {100, 40, id}}},
        {"the second row removed",
         [](DialogUser& user) {
             EXPECT_TRUE(user.SelectRows(InsulationEditor::kRangeList, {1}));
             EXPECT_TRUE(user.Press(InsulationEditor::kRemoveButton));
         },
         {"0 mm | 20 mm"},
         {{0, 20, id}}},
        {"the first row moved past the second",
         [this](DialogUser& user) {
             EnterRange("150", "25");
             EXPECT_TRUE(user.SelectRows(InsulationEditor::kRangeList, {0}));
             EXPECT_TRUE(user.Press(InsulationEditor::kEditButton));
         },
         {"100 mm | 40 mm", "150 mm | 25 mm"},
         {{100, 40, id}, {150, 25, id}}},
        {"edit and remove without a selection",
         [](DialogUser& user) {
             EXPECT_TRUE(user.Press(InsulationEditor::kEditButton));
             EXPECT_TRUE(user.Press(InsulationEditor::kRemoveButton));
         },
         {"0 mm | 20 mm", "100 mm | 40 mm"},
         {{0, 20, id}, {100, 40, id}}},
        {"an equal start refused, the range editor cancelled",
         [this](DialogUser& user) {
             app.Dialogs().RespondTo("NewInsulationRange", [this](DialogUser& range) {
                 EXPECT_TRUE(range.SetValue(RangeEditor::kStartField, "100"));
                 EXPECT_TRUE(range.SetValue(RangeEditor::kThicknessField, "10"));
                 EXPECT_FALSE(range.OK());
                 EXPECT_EQ(app.Alerts().size(), 1u) << "in use";
                 EXPECT_TRUE(range.Cancel());
             });
             EXPECT_TRUE(user.Press(InsulationEditor::kAddButton));
         },
         {"0 mm | 20 mm", "100 mm | 40 mm"},
         {{0, 20, id}, {100, 40, id}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.ClearAlerts();
        InsulationEditor editor(MEP::kPiping, VWFC::Definitions::Insulation::Get(MEP::kPiping, uint32_t(id)));
        Run(editor, [&](DialogUser& user) {
            c.act(user);
            EXPECT_THAT(ListedRanges(user), ::testing::ElementsAreArray(c.rows));
            EXPECT_TRUE(user.OK());
        });
        Ranges confirmed;
        EXPECT_EQ(editor.Get(confirmed).id, id);
        EXPECT_EQ(confirmed, c.confirmed);
    }
}

TEST_F(NewInsulationDialog, OKIsEnabledExactlyByANonEmptyNameWhichItKeepsAsTyped) {
    for (const auto& [typed, enabled] : {std::pair{"", false}, {" ", true}, {"Foam", true}}) {
        SCOPED_TRACE(typed);
        InsulationEditor editor(MEP::kPiping, sInsulation{});
        const int16_t result = Run(editor, [&](DialogUser& user) {
            EXPECT_FALSE(user.Control(kDefaultButtonID)->enabled) << "a new definition has no name";
            EXPECT_TRUE(user.SetValue(InsulationEditor::kNameField, typed));
            EXPECT_EQ(user.Control(kDefaultButtonID)->enabled, enabled);
            if (enabled)
                EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, enabled ? kDialogResult_OK : kDialogResult_Cancel);
        Ranges ranges;
        EXPECT_EQ(editor.Get(ranges).name, enabled ? typed : "");
    }
}

// The pop-up lists the drawing's classes; a definition whose class is none of them shows none chosen and
// keeps its index when the user chooses none.
TEST_F(NewInsulationDialog, TheClassIsTakenByNameAndNoClassChosenKeepsTheIndex) {
    const int32_t pipes = VWClass("Insulation-Pipes").GetClassIndex();
    ASSERT_FALSE(VWClass::IsValidClassIndex(9999));
    const struct Case {
        int32_t storedClass;
        const char* chosen; // none: nothing chosen
        int32_t confirmed;
    } cases[] = {
        {-1, "Insulation-Pipes", pipes}, {9999, nullptr, 9999}, {-1, nullptr, -1}, {pipes, nullptr, pipes}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedClass);
        sInsulation stored;
        stored.name = "Foam";
        stored.classIndex = c.storedClass;
        Ranges none;
        InEvent([&] { VWFC::Definitions::Insulation::Add(MEP::kPiping, stored, none); });
        InsulationEditor editor(MEP::kPiping, stored);
        Run(editor, [&](DialogUser& user) {
            EXPECT_EQ(user.Value(InsulationEditor::kClassMenu),
                      c.storedClass == pipes ? "Insulation-Pipes" : "");
            if (c.chosen)
                EXPECT_TRUE(user.SetValue(InsulationEditor::kClassMenu, c.chosen));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(editor.Get(none).classIndex, c.confirmed);
    }
}

TEST_F(NewInsulationDialog, ANewInsulationGivesIdMinus1AndItsRangesMaterialMinus1) {
    const int32_t pipes = VWClass("Insulation-Pipes").GetClassIndex();
    AddInsulation(MEP::kPiping, "Stored", {{0, 99, -1}});
    InsulationEditor editor(MEP::kPiping, sInsulation{});
    const int16_t result = Run(editor, [this](DialogUser& user) {
        EXPECT_EQ(user.Title(), "New Insulation");
        EXPECT_EQ(user.Control(InsulationEditor::kRoughnessField), nullptr)
            << "only a lining has a roughness";
        EXPECT_TRUE(ListedRanges(user).empty()) << "no stored range is a new definition's";
        for (const auto& [button, image] : {std::pair{InsulationEditor::kAddButton, "Add"},
                                            {InsulationEditor::kEditButton, "Edit"},
                                            {InsulationEditor::kRemoveButton, "Remove"}})
            EXPECT_EQ(user.Control(button)->image, TXString("Zeruzid/Images/Dialog/") + image + ".png");
        EXPECT_TRUE(user.SetValue(InsulationEditor::kNameField, "Foam-19"));
        EXPECT_TRUE(user.SetValue(InsulationEditor::kClassMenu, "Insulation-Pipes"));
        EnterRange("50", "25");
        EXPECT_TRUE(user.Press(InsulationEditor::kAddButton));
        EnterRange("0", "19");
        EXPECT_TRUE(user.Press(InsulationEditor::kAddButton));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    Ranges ranges;
    const sInsulation insulation = editor.Get(ranges);
    EXPECT_EQ(insulation.id, -1);
    EXPECT_EQ(insulation.name, "Foam-19");
    EXPECT_EQ(insulation.classIndex, pipes);
    EXPECT_EQ(ranges, (Ranges{{0, 19, -1}, {50, 25, -1}}));
}

// The material folder that keeps linings holds a roughness from 0 to 100 mm: one outside is refused where
// typed, naming the field and its range.
TEST_F(NewInsulationDialog, ALiningRoughnessOutsideItsRangeIsRefused) {
    const struct {
        const char* typed;
        std::optional<double> confirmed; // none: refused
    } cases[] = {{"-0.1", std::nullopt}, {"0.15", 0.15}, {"600", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        app.ClearAlerts();
        InsulationEditor editor(MEP::kDucting, sLining{});
        const int16_t result = Run(editor, [&](DialogUser& user) {
            EXPECT_EQ(user.Value(InsulationEditor::kRoughnessField), "0");
            EXPECT_TRUE(user.SetValue(InsulationEditor::kNameField, "Felt"));
            EXPECT_TRUE(user.SetValue(InsulationEditor::kRoughnessField, c.typed));
            EXPECT_EQ(user.OK(), c.confirmed.has_value());
            if (!c.confirmed)
                EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, c.confirmed ? kDialogResult_OK : kDialogResult_Cancel);
        Ranges ranges;
        EXPECT_DOUBLE_EQ(editor.GetLining(ranges).roughness, c.confirmed.value_or(0));
        EXPECT_EQ(RefusalsShown(app), c.confirmed
                                          ? std::vector<std::string>{}
                                          : std::vector<std::string>{"Roughness: from 0 mm to 100 mm"});
    }
}

// A definition the drawing does not hold, in a discipline with or without definition stores: the editor
// opens with what it was given, lists no range, makes no store, and Cancel gives back what it was given.
TEST_F(NewInsulationDialog, ADefinitionWithoutStoredRangesOpensEmptyAndCancelChangesNothing) {
    const struct Case {
        MEP::eDiscipline discipline;
        sLining given;
        const char* store;
    } cases[] = {{MEP::kPiping, sLining{}, "Piping_Lining"},
                 {MEP::kPiping, sLining{5, "Ghost", 9999, 0.2}, "Piping_Lining"},
                 {MEP::kElectrical, sLining{1, "Ghost", -1, 0}, "Electrical_Lining"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given.name.GetStdString() + " " + c.store);
        InsulationEditor editor(c.discipline, c.given);
        const int16_t result = Run(editor, [&](DialogUser& user) {
            EXPECT_EQ(user.Value(InsulationEditor::kNameField), c.given.name.GetStdString());
            EXPECT_EQ(user.Value(InsulationEditor::kClassMenu), "");
            EXPECT_TRUE(ListedRanges(user).empty());
            EXPECT_TRUE(user.SetValue(InsulationEditor::kNameField, "typed over"));
            EXPECT_TRUE(user.Press(InsulationEditor::kEditButton));
            EXPECT_TRUE(user.Cancel());
        });
        EXPECT_EQ(result, kDialogResult_Cancel);
        EXPECT_EQ(Utility::ExistingFormat(c.store), nullptr);
        Ranges ranges{{1, 1, 1}};
        const sLining lining = editor.GetLining(ranges);
        EXPECT_EQ(lining.id, c.given.id);
        EXPECT_EQ(lining.name, c.given.name);
        EXPECT_EQ(lining.classIndex, c.given.classIndex);
        EXPECT_TRUE(ranges.empty());
    }
}

} // namespace
