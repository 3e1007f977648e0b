// The insulation chooser: the definitions it offers, the range the component size falls into and the
// thickness it gives, the thickness it keeps per definition, and what OK without a definition gives.

#include "InsulationTestFixture.h"
#include "settings_dialogs/CMEPSettingsDialog_SelectInsulation.h"

namespace {

using Standin::DialogUser;
using VWFC::VWUI::CMEPSettingsDialog_SelectInsulation;

// Runs the insulation chooser with scripted users and checks both what it shows while open and
// what it hands back. A test stores the definitions it needs, gives Run a script that plays the
// user, and then looks at the Result read after the dialog has closed. In the chooser's scripts
// control 4 picks the definition, 6 holds the thickness, 7 lists the ranges and 11 ties the
// thickness to the range. Result starts with id -1, which is also what the chooser answers when no
// definition is chosen.
struct Result {
    int16_t run = 0;
    int32_t id = -1;
    double thickness = 0;
    bool byRange = false;
};

class InsulationChooser : public InsulationFixture {
protected:
    // The responder is handed over before RunDialogLayout because the whole dialog runs inside
    // that call. The values are read after a Cancel too, so a test that cancels has to go by run
    // first.
    Result Run(MEP::eDiscipline discipline, double size, bool lining, bool byRange,
               Standin::DialogResponder responder) {
        CMEPSettingsDialog_SelectInsulation dialog(discipline, size, lining, byRange);
        app.Dialogs().Respond(std::move(responder));
        Result result;
        result.run = dialog.RunDialogLayout("");
        // Both getters fill thickness and byRange through their parameters and return the
        // definition. Insulations and linings may share an id, so the id means something only
        // together with the mode.
        result.id = lining ? dialog.GetLining(result.thickness, result.byRange).id
                           : dialog.Get(result.thickness, result.byRange).id;
        return result;
    }
    // A row is start, thickness and definition id. The id is not known before the definition is
    // stored, hence -1.
    const Ranges kRanges{{0, 20, -1}, {50, 30, -1}, {100, 40, -1}};
};

TEST_F(InsulationChooser, TheSizeFallsIntoTheLastRangeNotStartingAboveIt) {
    const int32_t id = AddInsulation(MEP::kPiping, "Foam", kRanges);
    // A start counts as reached when the size equals it: 100 takes row 2 and 40, while 80 lies
    // between 50 and 100 and stays on row 1 with 30. 150 lies beyond the last start and keeps the
    // last range.
    struct Case {
        double size;
        int32_t row;
        double thickness;
    } const cases[] = {{80, 1, 30}, {100, 2, 40}, {150, 2, 40}, {0, 0, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const Result result = Run(MEP::kPiping, c.size, false, true, [&](DialogUser& user) {
            EXPECT_EQ(user.Value(4), "Foam");
            // The cast drops decimals, so this comparison works for whole sizes such as those
            // above.
            EXPECT_EQ(user.Value(10), std::to_string(int(c.size)));
            EXPECT_EQ(BoldRows(user), std::vector<int32_t>{c.row});
            EXPECT_FALSE(user.Control(6)->enabled) << "the thickness follows the range";
            user.OK();
        });
        EXPECT_EQ(result.run, kDialogResult_OK);
        EXPECT_EQ(result.id, id);
        EXPECT_DOUBLE_EQ(result.thickness, c.thickness);
        EXPECT_TRUE(result.byRange);
    }
}

TEST_F(InsulationChooser, TheRangeListShowsStartAndThicknessRightAligned) {
    AddInsulation(MEP::kPiping, "Foam", kRanges);
    Run(MEP::kPiping, 80, false, false, [](DialogUser& user) {
        Standin::ListBrowser* list = user.Browser(7);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->OptionsLine(), "single selection, column lines");
        EXPECT_THAT(list->ColumnLines(),
                    ::testing::ElementsAre("Starting from [StartingFrom] width 200, type 0",
                                           "Thickness [Thickness] width 200, type 0"));
        EXPECT_THAT(Rows(user), ::testing::ElementsAre("0 mm | 20 mm", "50 mm | 30 mm", "100 mm | 40 mm"));
        // Headers and cells carry their justification separately, so both are looked at; row 2 is
        // the last of the three ranges.
        for (int32_t column = 0; column < 2; ++column) {
            EXPECT_EQ(list->ColumnAt(column)->headerJustification, kListBrowserJustifyRight);
            EXPECT_EQ(list->CellAt(2, column)->justification, kListBrowserJustifyRight);
        }
        user.Cancel();
    });
}

// Size 80 belongs to the range from 50, which gives 30. The first press frees the field for 33,
// the second ties it again and overwrites 33 with 30, and the third frees it with 30 still in
// place.
TEST_F(InsulationChooser, UntickingTheRangeFreesTheFieldAndPutsTheRangesThicknessBack) {
    AddInsulation(MEP::kPiping, "Foam", kRanges);
    const Result result = Run(MEP::kPiping, 80, false, true, [](DialogUser& user) {
        EXPECT_FALSE(user.Control(6)->enabled);
        EXPECT_TRUE(user.Press(11));
        EXPECT_TRUE(user.Control(6)->enabled);
        EXPECT_TRUE(user.SetValue(6, "33"));
        EXPECT_TRUE(user.Press(11));
        EXPECT_EQ(user.Value(6), "30");
        EXPECT_TRUE(user.Press(11));
        EXPECT_EQ(user.Value(6), "30") << "every change of the box takes the range again";
        user.OK();
    });
    EXPECT_FALSE(result.byRange);
    EXPECT_DOUBLE_EQ(result.thickness, 30);
}

// Size 20 lies below the first start of 50, so both ranges are listed and none is bold. The 0 is
// not due to the unticked box: with the box off, size 80 still gets 30 from its range in the test
// of the separator entry.
TEST_F(InsulationChooser, ASizeBelowEveryRangeMarksNoneAndKeepsTheThickness) {
    AddInsulation(MEP::kDucting, "Wool", {{50, 30, -1}, {100, 40, -1}});
    const Result result = Run(MEP::kDucting, 20, false, false, [](DialogUser& user) {
        EXPECT_TRUE(BoldRows(user).empty());
        EXPECT_EQ(Rows(user).size(), 2u);
        EXPECT_EQ(user.Value(6), "0");
        user.OK();
    });
    EXPECT_DOUBLE_EQ(result.thickness, 0);
    EXPECT_FALSE(result.byRange);
}

TEST_F(InsulationChooser, LiningModeListsTheLiningsAndTheirOwnRanges) {
    const int32_t insulation = AddInsulation(MEP::kDucting, "Wool", {{0, 50, -1}});
    const int32_t lining = AddLining(MEP::kDucting, "Acoustic", {{0, 10, -1}, {300, 15, -1}});
    // The equal ids are what gives the test its force: a lookup that ignored the mode would find
    // the wool's single range and answer 50, where the lining's range from 300 gives 15.
    ASSERT_EQ(insulation, lining) << "an insulation and a lining of the same id";
    const Result result = Run(MEP::kDucting, 400, true, true, [](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Add Lining");
        EXPECT_EQ(user.Value(4), "Acoustic");
        EXPECT_EQ(Rows(user).size(), 2u);
        EXPECT_EQ(BoldRows(user), std::vector<int32_t>{1});
        user.OK();
    });
    EXPECT_EQ(result.id, lining);
    EXPECT_DOUBLE_EQ(result.thickness, 15);
}

TEST_F(InsulationChooser, WithoutRangesTheThicknessIsTypedWhateverTheBoxShows) {
    AddInsulation(MEP::kPiping, "Foam");
    const Result result = Run(MEP::kPiping, 80, false, true, [](DialogUser& user) {
        // The range flag is passed as true, yet there is no range to follow, so the box is
        // disabled and the field stays open. Otherwise no thickness could be entered.
        EXPECT_FALSE(user.Control(11)->enabled);
        EXPECT_TRUE(user.Control(6)->enabled);
        EXPECT_TRUE(user.SetValue(6, "35"));
        user.OK();
    });
    EXPECT_DOUBLE_EQ(result.thickness, 35);
}

TEST_F(InsulationChooser, TheThicknessConfirmedForADefinitionComesBackNextTime) {
    AddInsulation(MEP::kPiping, "Cork");
    const int32_t foam = AddInsulation(MEP::kPiping, "Foam");
    Run(MEP::kPiping, 80, false, false, [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(4, "Foam"));
        EXPECT_TRUE(user.SetValue(6, "40"));
        user.OK();
    });
    const Result again = Run(MEP::kPiping, 80, false, false, [](DialogUser& user) {
        // The chooser opens on Cork again, not on the definition confirmed last; what it remembers
        // is the thickness, and that comes back once Foam is chosen.
        EXPECT_EQ(user.Value(4), "Cork");
        EXPECT_EQ(user.Value(6), "0");
        EXPECT_TRUE(user.SetValue(4, "Foam"));
        EXPECT_EQ(user.Value(6), "40");
        user.OK();
    });
    EXPECT_EQ(again.id, foam);
    EXPECT_DOUBLE_EQ(again.thickness, 40);
    // No lining is stored here, so nothing can be selected. The 40 kept for the insulation must
    // not appear in lining mode.
    const Result lining = Run(MEP::kPiping, 80, true, false, [](DialogUser& user) {
        EXPECT_EQ(user.Value(6), "0") << "no lining of that name was confirmed";
        user.OK();
    });
    EXPECT_EQ(lining.id, -1);
}

// The separator and the new-definition entry name no definition: OK on them chooses nothing and keeps no
// thickness; the new-definition entry stays chosen when its editor is cancelled.
TEST_F(InsulationChooser, ConfirmedWithoutADefinitionItChoosesNothingAndKeepsNothing) {
    const int32_t foam = AddInsulation(MEP::kPiping, "Foam", kRanges);
    // Foam is the one definition, which puts the separator at entry 1 and the new-definition entry
    // at 2.
    for (const int32_t item : {1, 2}) {
        SCOPED_TRACE(item);
        // Only entry 2 opens the editor, so only that round prepares an answer for it.
        if (item == 2)
            app.Dialogs().RespondTo("NewInsulation", [](DialogUser& user) { user.Cancel(); });
        const Result result = Run(MEP::kPiping, 80, false, false, [&](DialogUser& user) {
            EXPECT_TRUE(user.Choose(4, item));
            // The separator empties the range list, whereas a cancelled editor leaves Foam's three
            // ranges in view under the text "New Insulation".
            EXPECT_EQ(Rows(user).size(), item == 1 ? 0u : 3u) << "the editor's Cancel changes nothing";
            EXPECT_EQ(user.Value(4), item == 1 ? "-" : "New Insulation");
            EXPECT_TRUE(user.SetValue(6, "55"));
            user.OK();
        });
        EXPECT_EQ(result.run, kDialogResult_OK);
        EXPECT_EQ(result.id, -1);
        TXString saved;
        // These paths use the texts shown for the two entries, the names under which a thickness
        // would land if they were taken for definitions.
        EXPECT_FALSE(sdk.GetSavedSetting("Zeruzid/MEPSettings/Piping/Insulation/-", "Thickness", saved));
        EXPECT_FALSE(
            sdk.GetSavedSetting("Zeruzid/MEPSettings/Piping/Insulation/New Insulation", "Thickness", saved));
    }
    const Result next = Run(MEP::kPiping, 80, false, false, [](DialogUser& user) {
        EXPECT_EQ(user.Value(6), "30") << "from the range, nothing saved for Foam";
        user.OK();
    });
    EXPECT_EQ(next.id, foam);
}

// The new-definition entry runs the definition editor; what it confirms is stored at once in an undo
// event of its own, chosen, and shown with its ranges, and stays stored when the chooser is cancelled.
TEST_F(InsulationChooser, TheNewDefinitionEntryStoresTheEditorsDefinitionAndChoosesIt) {
    for (const bool lining : {false, true}) {
        SCOPED_TRACE(lining);
        const int32_t first =
            lining ? AddLining(MEP::kPiping, "Acoustic") : AddInsulation(MEP::kPiping, "Foam");
        // Counted after the first definition is added, so that only the chooser's own event is
        // measured.
        const size_t events = Doc().Journal().Events().size();
        app.Dialogs().RespondTo("NewInsulation", [](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(4, "Cork"));
            for (int added = 0; added < 2; ++added)
                EXPECT_TRUE(user.Press(10));
            EXPECT_TRUE(user.OK());
        });
        // The answers give 50 before 0, so the ascending rows below show that ranges are ordered
        // by start. The scripts copy both texts because they run later, when the loop variables
        // are gone.
        for (const auto& [start, thickness] : {std::pair{"50", "25"}, {"0", "19"}})
            app.Dialogs().RespondTo("NewInsulationRange", [start, thickness](DialogUser& user) {
                EXPECT_TRUE(user.SetValue(4, start));
                EXPECT_TRUE(user.SetValue(6, thickness));
                EXPECT_TRUE(user.OK());
            });
        const Result result = Run(MEP::kPiping, 80, lining, true, [](DialogUser& user) {
            EXPECT_TRUE(user.Choose(4, 2));
            EXPECT_EQ(user.Value(4), "Cork");
            EXPECT_THAT(Rows(user), ::testing::ElementsAre("0 mm | 19 mm", "50 mm | 25 mm"));
            EXPECT_EQ(BoldRows(user), std::vector<int32_t>{1});
            EXPECT_EQ(user.Value(6), "25");
            user.Cancel();
        });
        EXPECT_EQ(result.run, kDialogResult_Cancel);

        const std::vector<Standin::UndoEvent>& journal = Doc().Journal().Events();
        ASSERT_EQ(journal.size(), events + 1);
        EXPECT_EQ(journal.back().name, lining ? "New Lining" : "New Insulation");
        EXPECT_EQ(journal.back().method, 21);
        // Ids run on within a mode, so the definition stored next after first is expected at first
        // + 1.
        const int32_t cork = first + 1;
        Ranges stored;
        VWFC::Definitions::InsulationRange::Get(MEP::kPiping, stored, lining);
        EXPECT_EQ(stored, (Ranges{{0, 19, cork}, {50, 25, cork}}));
        EXPECT_EQ(lining ? VWFC::Definitions::Lining::GetLining(MEP::kPiping, cork).name
                         : VWFC::Definitions::Insulation::Get(MEP::kPiping, cork).name,
                  "Cork");
    }
}

TEST_F(InsulationChooser, WithoutDefinitionsNothingIsSelectedAndOKIsOff) {
    const Result result = Run(MEP::kDucting, 80, true, false, [](DialogUser& user) {
        EXPECT_EQ(user.Value(4), "");
        // Control 1 is OK; with it disabled the script leaves by Cancel.
        EXPECT_FALSE(user.Control(1)->enabled);
        user.Cancel();
    });
    EXPECT_EQ(result.run, kDialogResult_Cancel);
    EXPECT_EQ(result.id, -1);
}

} // namespace
