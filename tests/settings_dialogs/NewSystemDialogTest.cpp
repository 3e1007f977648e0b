// The system editor as a user meets it: the suggested names, the name as stored, the family type fixed for
// an existing system, the existing systems listed, an electrical circuit's values and the answer about the
// system tool.

#include "definitions/FamilyTypes.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewSystem.h"
#include "settings_dialogs/ChooserFixture.h"
#include "support/DoorInputs.h"
#include "support/LimitAlerts.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using Editor = VWFC::VWUI::CMEPSettingsDialog_NewSystem;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::Definitions::sSystem;

class NewSystemDialog : public ChooserFixture {
protected:
    // Runs the editor with the responder; answers the result.
    int16_t Run(Editor& editor, Standin::DialogResponder responder) {
        // Answers by name, "NewSystem" being the tag the editor is shown under, and has to be
        // registered before the layout runs. A test in which something else opens the editor
        // registers its responder in the same way and does without this method.
        app.Dialogs().RespondTo("NewSystem", std::move(responder));
        return editor.RunDialogLayout("");
    }

    // The rows of the system list as the user saw them when the editor closed.
    std::vector<std::string> ListedSystems() {
        // Reads the record of the last dialog shown, so at least one must have been shown before
        // the call. Among the list's detail lines those that start with "row " are its rows, and
        // the four characters are cut off: "row Alpha" becomes "Alpha".
        std::vector<std::string> rows;
        for (const Standin::DialogControlRecord& control : app.Dialogs().Shown().back().controls)
            if (control.id == Editor::kSystemList)
                for (const std::string& line : control.details)
                    if (line.rfind("row ", 0) == 0)
                        rows.push_back(line.substr(4));
        return rows;
    }
};

TEST_F(NewSystemDialog, DashesInANameBecomeUnderscores) {
    const int32_t supply = FamilyTypeId(MEP::kDucting, "Supply Air");
    // An unknown family type answers -1. The test stops here in that case, since every case below
    // builds its editor from this id.
    ASSERT_NE(supply, -1);
    // Every dash is replaced, not just the first, and a name that is a dash alone counts as a name
    // and becomes "_".
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"Supply-1", "Supply_1"}, {"-", "_"}, {"A-B-C", "A_B_C"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // The second argument selects the constructor: a number is the family type to start with,
        // a bool says whether the system tool is offered, and a system is one to be edited. The
        // cast to int keeps the choice clear wherever int32_t is another type than int.
        Editor editor(MEP::kDucting, int(supply));
        const int16_t result = Run(editor, [&](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(Editor::kNameField, c.typed));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        EXPECT_EQ(editor.Get().name.GetStdString(), c.stored);
        EXPECT_EQ(editor.Get().familyType, supply);
        // A new system leaves the editor without an id; -1 marks that it has none yet.
        EXPECT_EQ(editor.Get().id, -1);
    }
}

TEST_F(NewSystemDialog, AnEmptyNameIsRefusedWithAnAlertAndTheEditorStaysOpen) {
    Editor editor(MEP::kDucting, int(FamilyTypeId(MEP::kDucting, "Supply Air")));
    const int16_t result = Run(editor, [this](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(Editor::kNameField, ""));
        EXPECT_FALSE(user.OK());
        EXPECT_TRUE(user.IsOpen());
        // Counted while the editor is still open, between OK and Cancel, so the alert can come
        // from nothing but the refused OK.
        EXPECT_EQ(GiveNameAlerts(), 1u);
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
    EXPECT_TRUE(editor.Get().name.IsEmpty()); // not even the suggested name
    // The editor was opened with "Supply Air", yet the answer holds no family type: what it was
    // given or shows reaches the result through an accepted OK and not before.
    EXPECT_EQ(editor.Get().familyType, -1);
}

// Systems are listed, chosen and assigned by name, so a name that is no name, breaks its line or is another
// system's of the discipline (of any family type) is refused where it is typed, the editor staying open.
TEST_F(NewSystemDialog, ANameBlankTakenOrHoldingAControlCharacterIsRefusedWithTheEditorOpen) {
    // Two circuits of different family types and one piping system are enough to show how far a
    // name has to be unique: across the family types of a discipline, but not across disciplines.
    // So "Lights" is refused for any circuit, while "L1" may be used in piping.
    const int32_t lighting = AddFamilyType(MEP::kElectrical, 0, "Lighting", "");
    const sSystem l1 = System(MEP::kElectrical, "L1", 0, FamilyTypeId(MEP::kElectrical, "Power"));
    System(MEP::kElectrical, "Lights", 0, lighting);
    System(MEP::kPiping, "Heating 1", 0);
    constexpr const char* kInUse = "Alert_NameInUse_Title";
    constexpr const char* kControl = "Alert_NameWithControlCharacter_Title";
    constexpr const char* kGiveName = "Alert_GiveName_Title";
    const struct {
        const char* what;
        MEP::eDiscipline discipline;
        const char* typed;
        const char* alert; // null: taken
        // Filled when an existing system is edited. Its own name must not count as taken, or it
        // could not be confirmed without being renamed.
        std::optional<sSystem> edited;
    } cases[] = {
        {"another circuit's name", MEP::kElectrical, "L1", kInUse, {}},
        {"another circuit's name with blanks around it", MEP::kElectrical, " L1 ", kInUse, {}},
        {"the name of a circuit of another family type", MEP::kElectrical, "Lights", kInUse, {}},
        {"another system's name in piping", MEP::kPiping, "Heating 1", kInUse, {}},
        {"empty", MEP::kElectrical, "", kGiveName, {}},
        {"blanks only", MEP::kElectrical, "   ", kGiveName, {}},
        {"a line break", MEP::kElectrical, "L\n2", kControl, {}},
        {"a tab at its end", MEP::kElectrical, "L2\t", kControl, {}},
        {"a delete character", MEP::kElectrical, "L\u007F2", kControl, {}},
        {"a line separator", MEP::kElectrical, "L\u20282", kControl, {}},
        {"a name of its own", MEP::kElectrical, "L2", nullptr, {}},
        {"the edited circuit's own name", MEP::kElectrical, "L1", nullptr, l1},
        {"a name only another discipline's system has", MEP::kPiping, "L1", nullptr, {}},
    };
    // Counts the alerts that carry the text of the given key. The alerts are not cleared between
    // the cases, so each case compares with the number it started from.
    const auto count = [this](const char* key) {
        return std::ranges::count(app.Alerts(), TXResStr("Global", key), &Standin::AlertRecord::text);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t alerts = app.Alerts().size();
        const auto before = c.alert ? count(c.alert) : 0;
        // Both branches create the editor in place, so it need not be copied or moved. The false
        // leaves out the offer of the system tool.
        Editor editor = c.edited ? Editor(c.discipline, *c.edited) : Editor(c.discipline, false);
        const int16_t result = Run(editor, [&](DialogUser& user) {
            // Blanks around a name do not make it a different one: " L1 " is refused just as "L1"
            // is. A tab at the end, however, is a control character and is reported as such.
            EXPECT_TRUE(user.SetValue(Editor::kNameField, c.typed));
            EXPECT_EQ(user.OK(), c.alert == nullptr);
            EXPECT_EQ(user.IsOpen(), c.alert != nullptr);
            if (user.IsOpen())
                EXPECT_TRUE(user.Cancel());
        });
        if (!c.alert) {
            EXPECT_EQ(result, kDialogResult_OK);
            EXPECT_EQ(editor.Get().name.GetStdString(), c.typed);
            // An accepted name must raise no alert of any kind, so the total is compared here and
            // not the count of one text.
            EXPECT_EQ(app.Alerts().size(), alerts);
            continue;
        }
        EXPECT_EQ(result, kDialogResult_Cancel);
        // The two checks belong together: one more alert in all, and one more with the expected
        // text, means that the right alert came and no other with it.
        EXPECT_EQ(app.Alerts().size(), alerts + 1);
        EXPECT_EQ(count(c.alert), before + 1);
    }
}

TEST_F(NewSystemDialog, AnExistingSystemKeepsItsFamilyTypeAndShowsItsStoredName) {
    // The dash is deliberate: the fixture stores the name as given, so this system has a name that
    // the editor itself would not have produced.
    const sSystem stored = System(MEP::kPiping, "Heating-Main", 0);
    Editor editor(MEP::kPiping, stored);
    const int16_t result = Run(editor, [&](DialogUser& user) {
        // The menu shows the family type but cannot be used, so a system cannot be moved to
        // another type by editing it.
        EXPECT_FALSE(Enabled(user, Editor::kFamilyTypeMenu));
        EXPECT_EQ(user.Value(Editor::kFamilyTypeMenu),
                  VWFC::Definitions::FamilyTypes::GetName(MEP::kPiping, 0, stored.familyType).GetStdString());
        EXPECT_EQ(user.Value(Editor::kNameField), "Heating-Main");
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    // The dash is replaced at OK even though nothing was typed, so merely confirming an older name
    // changes it. Id and number come back unchanged, which lets the result still be matched with
    // the stored system.
    EXPECT_EQ(editor.Get().name.GetStdString(), "Heating_Main");
    EXPECT_EQ(editor.Get().id, stored.id);
    EXPECT_EQ(editor.Get().number, stored.number);
    EXPECT_EQ(editor.Get().familyType, stored.familyType);
}

TEST_F(NewSystemDialog, ANewSystemIsNamedAfterItsFamilyTypeAndSeesItsSystems) {
    const int32_t sv = AddFamilyType(MEP::kDucting, 0, "SV", "");
    AddFamilyType(MEP::kDucting, 2, "EV", "");
    // Created out of order and in mixed case on purpose. The list below has "beta" before "SV 1",
    // which a sort that puts capitals first would turn round.
    for (const char* name : {"SV 1", "beta", "Alpha"})
        System(MEP::kDucting, name, 0, sv);
    Editor editor(MEP::kDucting, int(sv));
    Run(editor, [&](DialogUser& user) {
        EXPECT_EQ(user.Value(Editor::kFamilyTypeMenu), "SV");
        // The suggestion is the family type's name with a number that is still free: "SV 1"
        // exists, so "SV 2" is offered, while "EV" has no systems and starts at 1.
        EXPECT_EQ(user.Value(Editor::kNameField), "SV 2");
        EXPECT_EQ(user.Browser(Editor::kSystemList)->GetRowCount(), 3);
        // A change of family type replaces the name even when the user has typed one, and fills
        // the list with the systems of the new type.
        EXPECT_TRUE(user.SetValue(Editor::kNameField, "typed over"));
        EXPECT_TRUE(user.SetValue(Editor::kFamilyTypeMenu, "EV"));
        EXPECT_EQ(user.Value(Editor::kNameField), "EV 1");
        EXPECT_EQ(user.Browser(Editor::kSystemList)->GetRowCount(), 0);
        EXPECT_TRUE(user.SetValue(Editor::kFamilyTypeMenu, "SV"));
        EXPECT_TRUE(user.OK());
    });
    // Reads the list as it was when the editor closed, that is, after the change back to "SV". The
    // family follows the type as well: it is 0 again, although "EV", chosen in between, belongs to
    // family 2.
    EXPECT_THAT(ListedSystems(), ElementsAre("Alpha", "beta", "SV 1"));
    EXPECT_EQ(editor.Get().name.GetStdString(), "SV 2");
    EXPECT_EQ(editor.Get().family, 0);
    EXPECT_EQ(editor.Get().familyType, sv);
}

TEST_F(NewSystemDialog, TheTitleFollowsTheDisciplineAndNoDisciplineOpensNothing) {
    const struct {
        MEP::eDiscipline discipline;
        const char* key;
    } cases[] = {{MEP::kPiping, "menu1"}, {MEP::kDucting, "menu2"}, {MEP::kElectrical, "menu3"}};
    for (const auto& c : cases) {
        Editor editor(c.discipline, false);
        Run(editor, [](DialogUser& user) { user.Cancel(); });
        EXPECT_EQ(app.Dialogs().Shown().back().title, TXResStr("CreateSystem", c.key));
        // This is the tag under which Run registers its responder; if it changed, the tests would
        // no longer answer the dialog.
        EXPECT_EQ(app.Dialogs().Shown().back().savedTag.GetStdString(), "NewSystem");
    }
    // Taken before the attempt, because the loop above has already shown dialogs. Without a
    // discipline the layout has to answer kDialogResult_Failed, not Cancel, and add nothing to
    // this count. No responder is registered, as there should be nothing to answer.
    const size_t shown = app.Dialogs().Shown().size();
    Editor none(MEP::kDisciplineNone, true);
    EXPECT_EQ(none.RunDialogLayout(""), kDialogResult_Failed);
    EXPECT_EQ(app.Dialogs().Shown().size(), shown);
}

TEST_F(NewSystemDialog, TheSystemToolIsAskedForOnlyThroughTheShownCheckBox) {
    const struct {
        const char* name;
        // Passed to the constructor, where it decides whether the check box exists at all. A box
        // that was not offered is absent, not merely disabled, and the answer is then false.
        bool offered;
        bool ticked;
        bool answer;
    } cases[] = {{"offered and ticked", true, true, true},
                 {"offered, not ticked", true, false, false},
                 {"not offered", false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Editor editor(MEP::kDucting, c.offered);
        Run(editor, [&](DialogUser& user) {
            EXPECT_EQ(user.Control(Editor::kOpenInSystemEditorBox) != nullptr, c.offered);
            if (c.ticked) {
                EXPECT_TRUE(user.SetValue(Editor::kOpenInSystemEditorBox, "on"));
            }
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(editor.GetOpenInSystemEditor(), c.answer);
    }
}

// Line to ground the shipped distribution systems use 120 V and 230 V; line to line 208 V, 240 V and 400 V.
TEST_F(NewSystemDialog, ACircuitsVoltagesFollowItsPoles) {
    Editor editor(MEP::kElectrical, int(FamilyTypeId(MEP::kElectrical, "Power")));
    const int16_t result = Run(editor, [&](DialogUser& user) {
        // With no poles chosen the voltages are those of one pole, line to ground. Choosing a
        // number of poles clears the voltage even if it is in the new list too: "230 V" is offered
        // before and after "1" is chosen, yet has to be picked again. So the poles come first and
        // the voltage after them.
        EXPECT_EQ(user.Value(Editor::kPolesMenu), ""); // no valid active system: nothing chosen
        EXPECT_THAT(Items(user, Editor::kVoltageMenu), ElementsAre("120 V", "230 V"));
        EXPECT_TRUE(user.SetValue(Editor::kVoltageMenu, "230 V"));
        EXPECT_TRUE(user.SetValue(Editor::kPolesMenu, "1"));
        EXPECT_THAT(Items(user, Editor::kVoltageMenu), ElementsAre("120 V", "230 V"));
        EXPECT_EQ(user.Value(Editor::kVoltageMenu), "");
        EXPECT_TRUE(user.SetValue(Editor::kPolesMenu, "2"));
        EXPECT_THAT(Items(user, Editor::kVoltageMenu), ElementsAre("208 V", "240 V", "400 V"));
        EXPECT_EQ(user.Value(Editor::kVoltageMenu), "");
        EXPECT_TRUE(user.SetValue(Editor::kVoltageMenu, "400 V"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    EXPECT_EQ(editor.Get().numberOfPoles, 2u);
    // The voltage is stored as an index and not as a number of volts.
    EXPECT_EQ(editor.Get().voltage, 2); // "400 V" has index 2
}

// A new circuit starts from the valid active circuit: its family type, its poles and its voltage.
TEST_F(NewSystemDialog, ANewSystemStartsFromTheValidActiveSystem) {
    const int32_t lighting = AddFamilyType(MEP::kElectrical, 0, "Lighting", "");
    sSystem active = System(MEP::kElectrical, "Lighting 1", 0, lighting);
    active.numberOfPoles = 2;
    // The index is not the position in the menu: "240 V" is the second of the line-to-line
    // voltages but has index 5. Poles and voltage have to fit each other, as 240 V is not among
    // the voltages of one pole.
    active.voltage = 5; // "240 V", line to line
    Service()->SetActiveSystem(MEP::kElectrical, active);
    // No family type is given here, just the offer of the system tool, so what the editor shows
    // has to come from the active system.
    Editor editor(MEP::kElectrical, true);
    Run(editor, [](DialogUser& user) {
        EXPECT_EQ(user.Value(Editor::kFamilyTypeMenu), "Lighting");
        // The name is not copied from the active system: "Lighting 1" is taken, so the next free
        // number is suggested.
        EXPECT_EQ(user.Value(Editor::kNameField), "Lighting 2");
        EXPECT_EQ(user.Value(Editor::kPolesMenu), "2");
        // This can show only if the voltage list was filled for two poles first, because the list
        // for one pole holds 120 V and 230 V.
        EXPECT_EQ(user.Value(Editor::kVoltageMenu), "240 V");
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(editor.Get().familyType, lighting);
    EXPECT_EQ(editor.Get().numberOfPoles, 2u);
    EXPECT_EQ(editor.Get().voltage, 5);
}

TEST_F(NewSystemDialog, EditingTheActiveSystemThroughTheServiceStoresIt) {
    const sSystem active = System(MEP::kPiping, "Heating 1", 0);
    Service()->SetActiveSystem(MEP::kPiping, active);
    // The service opens the editor itself, so the responder is registered directly and has to be
    // in place before EditActiveSystem is called.
    app.Dialogs().RespondTo("NewSystem", [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(Editor::kNameField, "Heating-North"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_TRUE(Service()->EditActiveSystem(MEP::kPiping));
    // The new name must arrive in two places, the active system that the service holds and the
    // stored definition with the same id. Checking one would not show that the other had been left
    // with "Heating 1".
    EXPECT_EQ(Service()->GetActiveSystem(MEP::kPiping).name.GetStdString(), "Heating_North");
    sSystem stored;
    // Stops the test if the system cannot be found, since the name compared next would then mean
    // nothing.
    ASSERT_TRUE(VWFC::Definitions::Systems::Get(MEP::kPiping, uint32_t(active.id), stored));
    EXPECT_EQ(stored.name.GetStdString(), "Heating_North");
}

TEST_F(NewSystemDialog, ACircuitWithNothingChosenTakesOnePoleAndNoVoltage) {
    // No active system is set here, so the poles and voltage menus are left without a choice. OK
    // is accepted all the same: the poles fall back to 1, which fits the voltages listed in that
    // state, and -1 stands for no voltage.
    Editor editor(MEP::kElectrical, int(FamilyTypeId(MEP::kElectrical, "Power")));
    Run(editor, [](DialogUser& user) { EXPECT_TRUE(user.OK()); });
    EXPECT_EQ(editor.Get().numberOfPoles, 1u);
    EXPECT_EQ(editor.Get().voltage, -1);
}

TEST_F(NewSystemDialog, TheCircuitGroupCountsForThePowerFamilyButIsReadForAny) {
    Editor editor(MEP::kElectrical, int(FamilyTypeId(MEP::kElectrical, "Power")));
    Run(editor, [&](DialogUser& user) {
        EXPECT_TRUE(Enabled(user, Editor::kCircuitGroup));
        // These values are entered while the family type is "Power" and the group can be used.
        // Changing to "Data" disables the group but does not clear it, and OK still reads it, so
        // 150, three poles and the missing neutral wire all end up in a system of family 1.
        EXPECT_TRUE(user.SetValue(Editor::kLoadField, "150"));
        EXPECT_TRUE(user.SetValue(Editor::kPolesMenu, "3"));
        EXPECT_TRUE(user.SetValue(Editor::kNeutralWireBox, "off"));
        EXPECT_TRUE(user.SetValue(Editor::kFamilyTypeMenu, "Data"));
        EXPECT_FALSE(Enabled(user, Editor::kCircuitGroup));
        EXPECT_TRUE(user.OK());
    });
    const sSystem& entered = editor.Get();
    EXPECT_EQ(entered.family, 1);
    EXPECT_DOUBLE_EQ(entered.additionalLoad, 150);
    EXPECT_EQ(entered.numberOfPoles, 3u);
    EXPECT_FALSE(entered.neutralWire);
    // The ground wire was not touched, so this is its starting value; the neutral wire is false
    // because it was switched off above.
    EXPECT_TRUE(entered.groundWire);
}

// A circuit's additional load takes what the demand factors' field takes: from 0 to 1 GVA, anything else
// the field holds refused at OK naming the field and its range, the editor left open and nothing stored.
TEST_F(NewSystemDialog, ACircuitsAdditionalLoadIsRefusedOutsideItsRange) {
    for (const char* input : kDoorInputs) {
        SCOPED_TRACE(input);
        app.ClearAlerts();
        Editor editor(MEP::kElectrical, int(FamilyTypeId(MEP::kElectrical, "Power")));
        // Declared outside the responder because the checks come after the editor has closed. They
        // start as false, since the ASSERT inside leaves only the responder and not the test, and
        // the checks below still run.
        bool typed = false;
        bool confirmed = false;
        std::vector<std::string> refusals;
        Run(editor, [&](DialogUser& user) {
            const Standin::DialogControl* field = user.Control(Editor::kLoadField);
            ASSERT_TRUE(field);
            // Asks first what a field of this type makes of the input. Text it cannot read as a
            // number is not put into the field at all, so the three steps of the next line stop at
            // the first that fails: readable, accepted by the field, accepted at OK.
            typed = app.SDK().ReadEditReal(input, field->editType).value.has_value();
            confirmed = typed && user.SetValue(Editor::kLoadField, input) && user.OK();
            // Collected before Cancel, so that it holds what OK reported and nothing later.
            refusals = RefusalsShown(app);
            if (!confirmed)
                EXPECT_TRUE(user.Cancel());
        });
        // Of the shared inputs, "0" is the one expected to pass. It is turned into a std::string
        // because comparing two character pointers would compare addresses and not text.
        EXPECT_EQ(confirmed, std::string(input) == "0");
        if (confirmed)
            EXPECT_DOUBLE_EQ(editor.Get().additionalLoad, 0);
        else
            EXPECT_TRUE(editor.Get().name.IsEmpty()) << "nothing stored";
        // A refusal is expected where the field could read the number but OK did not take it.
        // Input that could not be read never got as far as OK, so no message is asked for.
        if (typed && !confirmed)
            EXPECT_THAT(refusals, ::testing::ElementsAre("Additional load (VA): from 0 to 1000000000"));
    }
}

} // namespace
