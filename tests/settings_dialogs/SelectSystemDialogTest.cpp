// The system chooser as a user meets it: family, family type and system of the preselected system, the
// systems by number, new systems made through the system editor (with their circuit object where the
// family type draws circuits), and what OK and Cancel answer.

#include "definitions/FamilyTypeSettings.h"
#include "electrical/VWCircuitObj.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewSystem.h"
#include "settings_dialogs/CMEPSettingsDialog_SelectSystem.h"
#include "settings_dialogs/ChooserFixture.h"

namespace {

using Chooser = VWFC::VWUI::CMEPSettingsDialog_SelectSystem;
using Editor = VWFC::VWUI::CMEPSettingsDialog_NewSystem;
using Standin::DialogUser;
using ::testing::ElementsAre;
using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;

// Runs the system chooser against systems stored in the drawing and checks its menus, its answer
// and the systems left behind. A test first stores its systems, then queues an answer for the
// system editor if it is going to pick an entry that opens it, and finally runs the chooser with a
// responder that plays the user. Picking one of the entries after the systems opens the editor
// from within the chooser, and what it makes is stored in the drawing at that moment. Checks
// therefore look both at what the chooser answers and at the drawing's list, since the two can
// differ after Cancel.
class SelectSystemDialog : public ChooserFixture {
protected:
    // Runs the chooser on the preselected system; answers the result and what the chooser answers.
    int16_t Run(MEP::eDiscipline discipline, const sSystem& preselected, Standin::DialogResponder responder,
                sSystem& answer) {
        // The responder has to be queued before RunDialogLayout, which plays it. The answer is
        // taken from the chooser whatever the result, so a test can also check what Cancel gives
        // back.
        app.Dialogs().RespondTo("SelectSystem", std::move(responder));
        Chooser chooser(discipline, preselected);
        const int16_t result = chooser.RunDialogLayout("");
        answer = chooser.Get();
        return result;
    }

    // The system editor's next run: the user keeps the suggested name (or types one) and confirms, or
    // cancels.
    void AnswerEditor(bool confirm, const char* name = nullptr) {
        // Queues one answer for one run of the editor. The name is captured as a pointer, so its
        // text must live until the editor opens. Whether OK was accepted is not checked here; a
        // test sees it in the chooser's menu or in the stored systems.
        app.Dialogs().RespondTo("NewSystem", [confirm, name](DialogUser& user) {
            if (name) {
                EXPECT_TRUE(user.SetValue(Editor::kNameField, name));
            }
            confirm ? user.OK() : user.Cancel();
        });
    }

    // A systems list stored as given, ids and numbers included.
    void Store(MEP::eDiscipline discipline, const VWFC::Definitions::TSystems& systems) {
        InEvent([&] { Systems::Save_(discipline, systems); });
    }

    static sSystem Record(int32_t id, const char* name, int32_t number, int32_t family, int32_t familyType) {
        sSystem system;
        system.id = id;
        system.name = name;
        system.number = number;
        system.family = family;
        system.familyType = familyType;
        return system;
    }

    void DrawCircuits(int32_t familyType, bool draw) {
        VWFC::Definitions::sFTSettings_Electrical settings;
        // The stored settings are read first, so that Edit changes createCircuits alone and leaves
        // the type's other settings as they were.
        VWFC::Definitions::FamilyTypes::GetSettings(familyType, settings);
        settings.createCircuits = draw;
        InEvent([&] { VWFC::Definitions::FamilyTypes::Edit(settings); });
    }
};

TEST_F(SelectSystemDialog, APreselectedSystemShowsItsFamilyTypeAndItselfAmongSystemsByNumber) {
    const int32_t second = AddFamilyType(MEP::kPiping, 1, "Return B", "");
    AddFamilyType(MEP::kPiping, 1, "Return A", "");
    // The ids run against the numbers: by id the order would be Three, One, Two, by number it is
    // One, Two, Three. "Elsewhere" belongs to another family and type and must not be listed.
    Store(MEP::kPiping, {Record(0, "Three", 3, 1, second), Record(1, "One", 1, 1, second),
                         Record(2, "Two", 2, 1, second), Record(3, "Elsewhere", 4, 0, 0)});
    sSystem preselected;
    ASSERT_TRUE(Systems::Get(MEP::kPiping, 2ul, preselected));
    sSystem answer;
    const int16_t result = Run(
        MEP::kPiping, preselected,
        [](DialogUser& user) {
            EXPECT_EQ(user.Value(Chooser::kFamilyMenu),
                      VWFC::Definitions::Families::GetName(MEP::kPiping, 1).GetStdString());
            EXPECT_EQ(user.Value(Chooser::kFamilyTypeMenu), "Return B");
            EXPECT_THAT(Items(user, Chooser::kSystemMenu),
                        ElementsAre("One", "Two", "Three", "-",
                                    TXResStr("Global", "choice_CreateNew").GetStdString()));
            EXPECT_EQ(user.Value(Chooser::kSystemMenu), "Two");
            EXPECT_TRUE(user.SetValue(Chooser::kSystemMenu, "Three"));
            EXPECT_TRUE(user.OK());
        },
        answer);
    EXPECT_EQ(result, kDialogResult_OK);
    // "Three" has the number 3 but the id 0. The answer must carry the id, and 0 is an ordinary id
    // here, not a sign for no system.
    EXPECT_EQ(answer.id, 0);
    EXPECT_EQ(answer.name.GetStdString(), "Three");
    const Standin::DialogRecord& shown = app.Dialogs().Shown().back();
    EXPECT_EQ(shown.title, TXResStr("ManagePipeSystems", "SelectSystem"));
    EXPECT_EQ(shown.savedTag.GetStdString(), "SelectSystem");
}

// With a preselected system that is not valid nothing is chosen: there is no family type to take systems
// from, so the system list offers nothing and OK waits for a system.
TEST_F(SelectSystemDialog, AnInvalidPreselectedSystemChoosesNothing) {
    // Stored so that the first family and its first type have a system to offer once the user
    // picks them. It also shares its name with the invalid one, so a match by name alone would
    // show up as a wrongly preselected system.
    const sSystem stored = System(MEP::kDucting, "Supply 1", 0);
    sSystem invalid; // a name and a family, but no family type
    invalid.name = "Supply 1";
    invalid.family = 0;
    sSystem answer;
    Run(
        MEP::kDucting, invalid,
        [](DialogUser& user) {
            EXPECT_EQ(user.Value(Chooser::kFamilyMenu), "");
            EXPECT_THAT(Items(user, Chooser::kFamilyTypeMenu), ::testing::IsEmpty());
            EXPECT_FALSE(Enabled(user, Chooser::kSystemMenu));
            EXPECT_FALSE(Enabled(user, kDefaultButtonID));
            // The menus open up from the top down: the family offers its types, and the type
            // enables the system menu. Choosing a type still selects no system, so OK stays greyed
            // until the third choice.
            EXPECT_TRUE(user.Choose(Chooser::kFamilyMenu, 0));
            EXPECT_TRUE(user.Choose(Chooser::kFamilyTypeMenu, 0));
            EXPECT_TRUE(Enabled(user, Chooser::kSystemMenu));
            EXPECT_EQ(user.Value(Chooser::kSystemMenu), "");
            EXPECT_FALSE(Enabled(user, kDefaultButtonID));
            EXPECT_TRUE(user.Choose(Chooser::kSystemMenu, 0));
            EXPECT_TRUE(Enabled(user, kDefaultButtonID));
            EXPECT_TRUE(user.OK());
        },
        answer);
    EXPECT_EQ(answer.id, stored.id);
}

TEST_F(SelectSystemDialog, BothEntriesAfterTheSystemsMakeANewSystemThatIsThenChosen) {
    // Places are counted from the end because the number of systems before the two fixed entries
    // may vary. With one system the list has three items: 3 - 2 = 1 is the "-" entry and 3 - 1 = 2
    // is the one that creates a system. The typed hyphen is expected as an underscore in the
    // stored name.
    const struct {
        const char* entry;
        size_t fromEnd; // its place counted from the end of the list
        const char* typed;
        const char* stored;
    } cases[] = {{"-", 2, "Fresh-A", "Fresh_A"}, {"new system", 1, "Fresh-B", "Fresh_B"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        // In the first case this system is itself given the name "-", so the menu entry has to be
        // picked by its place and not by its text.
        const sSystem existing = System(MEP::kDucting, c.entry, 0);
        AnswerEditor(true, c.typed);
        sSystem answer;
        Run(
            MEP::kDucting, existing,
            [&](DialogUser& user) {
                const size_t items = Items(user, Chooser::kSystemMenu).size();
                EXPECT_TRUE(user.Choose(Chooser::kSystemMenu, int32_t(items - c.fromEnd)));
                EXPECT_EQ(user.Value(Chooser::kSystemMenu), c.stored);
                // The list grows by the new system alone; the two entries after the systems stay.
                EXPECT_EQ(Items(user, Chooser::kSystemMenu).size(), items + 1);
                EXPECT_TRUE(user.OK());
            },
            answer);
        EXPECT_EQ(answer.name.GetStdString(), c.stored);
        EXPECT_EQ(answer.familyType, existing.familyType);
        sSystem stored;
        // Looks the answered id up in the drawing, which shows that the new system was really
        // stored and is not just held by the chooser.
        EXPECT_TRUE(Systems::Get(MEP::kDucting, uint32_t(answer.id), stored));
        EXPECT_EQ(stored.name.GetStdString(), c.stored);
    }
}

TEST_F(SelectSystemDialog, CancellingTheEditorFallsBackToTheFirstEntry) {
    const struct {
        const char* name;
        bool withSystem;
        const char* first;
    } cases[] = {{"a system listed", true, "Supply 1"}, {"no system", false, "-"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a family type of its own, so its list holds only what the case itself
        // puts there and not the system of the round before.
        const int32_t type = AddFamilyType(MEP::kDucting, 2, c.name, "");
        if (c.withSystem)
            System(MEP::kDucting, "Supply 1", 2, type);
        const size_t stored = Systems::Get(MEP::kDucting).size();
        AnswerEditor(false);
        sSystem answer;
        Run(
            MEP::kDucting, {},
            [&](DialogUser& user) {
                EXPECT_TRUE(user.Choose(Chooser::kFamilyMenu, 2));
                EXPECT_TRUE(user.SetValue(Chooser::kFamilyTypeMenu, c.name));
                EXPECT_TRUE(user.SetValue(Chooser::kSystemMenu, TXResStr("Global", "choice_CreateNew")));
                // Without a system the first entry is "-", which opens the editor when a user
                // picks it. Falling back to it must only display it: a single editor answer is
                // queued, and a second editor would find none.
                EXPECT_EQ(user.Value(Chooser::kSystemMenu), c.first);
                user.Cancel();
            },
            answer);
        EXPECT_EQ(Systems::Get(MEP::kDucting).size(), stored);
    }
}

TEST_F(SelectSystemDialog, ASystemMadeHereStaysWhenTheChooserIsCancelled) {
    const sSystem existing = System(MEP::kPiping, "Heating 1", 0);
    AnswerEditor(true);
    sSystem answer;
    const int16_t result = Run(
        MEP::kPiping, existing,
        [](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(Chooser::kSystemMenu, TXResStr("Global", "choice_CreateNew")));
            EXPECT_TRUE(user.Cancel());
        },
        answer);
    EXPECT_EQ(result, kDialogResult_Cancel);
    // The new system was the one chosen in the menu when Cancel was pressed, yet the answer is the
    // preselected one. The new system still counts in the drawing, which makes 1 + 1 = 2.
    EXPECT_EQ(answer.id, existing.id);
    EXPECT_EQ(Systems::Get(MEP::kPiping).size(), 2u);
}

TEST_F(SelectSystemDialog, TheSystemChosenThroughTheServiceBecomesActive) {
    const sSystem first = System(MEP::kDucting, "Supply 1", 0);
    const sSystem second = System(MEP::kDucting, "Supply 2", 0);
    Service()->SetActiveSystem(MEP::kDucting, first);
    // The service makes and runs the chooser itself, so the responder is queued directly instead
    // of through Run. The first check in it shows that the service preselects the active system.
    app.Dialogs().RespondTo("SelectSystem", [](DialogUser& user) {
        EXPECT_EQ(user.Value(Chooser::kSystemMenu), "Supply 1");
        EXPECT_TRUE(user.SetValue(Chooser::kSystemMenu, "Supply 2"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_TRUE(Service()->SelectSystem(MEP::kDucting));
    EXPECT_EQ(Service()->GetActiveSystem(MEP::kDucting).id, second.id);
}

// A drawing may hold two circuits of one name, stored before names were checked: both are listed, the one
// chosen is the one answered, and a third of that name is refused in the editor.
TEST_F(SelectSystemDialog, OfTwoCircuitsOfOneNameTheChosenOneIsAnsweredAndNoThirdIsMade) {
    const int32_t power = FamilyTypeId(MEP::kElectrical, "Power");
    const sSystem first = System(MEP::kElectrical, "L1", 0, power);
    const sSystem second = System(MEP::kElectrical, "L1", 0, power);
    // A refused name makes OK answer false and leaves the editor open, so the user has to cancel
    // it before the chooser can go on.
    app.Dialogs().RespondTo("NewSystem", [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(Editor::kNameField, "L1"));
        EXPECT_FALSE(user.OK());
        EXPECT_TRUE(user.Cancel());
    });
    const std::string createNew = TXResStr("Global", "choice_CreateNew").GetStdString();
    sSystem answer;
    Run(
        MEP::kElectrical, first,
        [&](DialogUser& user) {
            EXPECT_THAT(Items(user, Chooser::kSystemMenu), ElementsAre("L1", "L1", "-", createNew));
            EXPECT_TRUE(user.SetValue(Chooser::kSystemMenu, createNew));
            // Chosen by place, as the text "L1" would fit both circuits. Place 1 is the second of
            // them, and its id tells it from the first in the check after the run.
            EXPECT_TRUE(user.Choose(Chooser::kSystemMenu, 1));
            EXPECT_TRUE(user.OK());
        },
        answer);
    EXPECT_EQ(answer.id, second.id);
    EXPECT_EQ(Systems::Get(MEP::kElectrical).size(), 2u);
    // The alerts are compared by their text through the projection, so others do not disturb the
    // count. One refused OK gives one alert.
    EXPECT_EQ(std::ranges::count(app.Alerts(), TXResStr("Global", "Alert_NameInUse_Title"),
                                 &Standin::AlertRecord::text),
              1);
}

// A circuit object is made once, for an electrical family type that draws circuits, never for the other
// disciplines.
TEST_F(SelectSystemDialog, ANewCircuitGetsItsCircuitObjectWhereItsFamilyTypeDrawsCircuits) {
    const int32_t power = FamilyTypeId(MEP::kElectrical, "Power");
    // The last column is the number of circuit objects that one new system adds to the drawing.
    const struct {
        const char* name;
        MEP::eDiscipline discipline;
        bool drawCircuits;
        size_t circuits;
    } cases[] = {{"electrical, drawing circuits", MEP::kElectrical, true, 1},
                 {"electrical, not drawing circuits", MEP::kElectrical, false, 0},
                 {"piping", MEP::kPiping, true, 0},
                 {"ducting", MEP::kDucting, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Power is switched in the piping and ducting rounds too. With drawing turned on there,
        // the expected 0 shows that the discipline decides and not just the setting.
        DrawCircuits(power, c.drawCircuits);
        // The rounds share one drawing, so an object made in the first is still there in the later
        // ones. Only the difference between before and after is compared.
        const std::vector<MCObjectHandle> before = VWFC::VWObjects::VWCircuitObj::GetCircuitObjects();
        const sSystem existing = System(c.discipline, "Existing", 0);
        AnswerEditor(true);
        sSystem answer;
        Run(
            c.discipline, existing,
            [](DialogUser& user) {
                EXPECT_TRUE(user.SetValue(Chooser::kSystemMenu, TXResStr("Global", "choice_CreateNew")));
                EXPECT_TRUE(user.OK());
            },
            answer);
        const std::vector<MCObjectHandle> after = VWFC::VWObjects::VWCircuitObj::GetCircuitObjects();
        // An assertion that ends the test, because after.back() below may only be called on a list
        // that is not empty.
        ASSERT_EQ(after.size(), before.size() + c.circuits);
        if (c.circuits) {
            // The object refers to its system by id. The new object is taken to be the last one
            // listed, and it must name the system the chooser answered, not the existing one.
            EXPECT_EQ(VWFC::VWObjects::VWParametricObj(after.back()).GetParamLong("SystemID"), answer.id);
        }
    }
}

} // namespace
