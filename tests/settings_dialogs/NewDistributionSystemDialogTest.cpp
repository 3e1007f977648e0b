// The distribution-system editor as a user meets it: a new system, the configurations and wire counts that
// follow the phase, the voltage that depends on the wire count, stored systems given back unchanged, voltage
// references that no definition answers any more, Cancel, and the frame the settings editors share.

#include "definitions/ElectricalNames.h"
#include "host/TXResStr.h"
#include "settings_dialogs/CMEPSettingsDialog_NewDistributionSystem.h"
#include "settings_dialogs/EditorExpectations.h"
#include "support/DialogFixture.h"

#include <gmock/gmock.h>

namespace {

using SystemEditor = VWFC::VWUI::CMEPSettingsDialog_NewDistributionSystem;
using namespace MEP::Electrical;
using ::testing::ElementsAre;

// Two definitions share a name: the editor tells them apart by their place.
const std::vector<sVoltageDefinition> kSystemVoltages{
    {2, "230 V", 230, 207, 253},
    {5, "400 V", 400, 360, 440},
    {7, "690 V", 690, 621, 759},
    {8, "230 V", 230, 220, 240},
};

// A single-phase system stores -1 here. The configuration menu shows "None" for it, and the tests
// below cover kPhaseConfigurationNone as a separate stored value.
constexpr auto kSystemSinglePhaseConfiguration = ePhaseConfiguration(-1);

// The helpers take their texts from the same lookups the application offers, so the expectations
// follow the resources instead of repeating their wording. Voltage names are the exception: they
// come from the table above and are written out.
class NewDistributionSystemDialog : public DialogFixture {
protected:
    static std::string NoneText() { return TXResStr("Global", "choice_None").GetStdString(); }
    static std::string PhaseText(ePhase phase) { return GetPhaseName(phase).GetStdString(); }
    static std::string ConfigurationText(ePhaseConfiguration configuration) {
        return GetPhaseConfigurationName(configuration).GetStdString();
    }
};

// Compares field by field with EXPECT, so one run reports every field that differs. Failures point
// into this helper; in tests that loop over cases, the SCOPED_TRACE tells which case they belong
// to.
void ExpectSameDistributionSystem(const sDistributionSystem& actual, const sDistributionSystem& expected) {
    EXPECT_EQ(actual.index, expected.index);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.phase, expected.phase);
    EXPECT_EQ(actual.phaseConfiguration, expected.phaseConfiguration);
    EXPECT_EQ(actual.lineToLine, expected.lineToLine);
    EXPECT_EQ(actual.lineToGround, expected.lineToGround);
    EXPECT_EQ(actual.numWires, expected.numWires);
}

// Starts from a default-constructed system and enters nothing but a name, so the expected result
// shows which values the editor supplies itself.
TEST_F(NewDistributionSystemDialog, ANewSystemOpensSinglePhaseWith2WiresAndNoVoltages) {
    SystemEditor editor(sDistributionSystem{}, kSystemVoltages);
    // The lambda plays the user while the dialog is open, so menu contents and enabled states have
    // to be checked inside it. The result and editor.Get() are checked after the dialog has
    // closed.
    const int16_t result = RunEditor(app, editor, [](Standin::DialogUser& user) {
        EXPECT_THAT(ChoiceTexts(user, SystemEditor::kPhaseMenu),
                    ElementsAre(PhaseText(kPhaseSingle), PhaseText(kPhaseThree)));
        EXPECT_EQ(user.Value(SystemEditor::kPhaseMenu), PhaseText(kPhaseSingle));
        EXPECT_THAT(ChoiceTexts(user, SystemEditor::kConfigurationMenu), ElementsAre(NoneText()));
        EXPECT_EQ(user.Value(SystemEditor::kConfigurationMenu), NoneText());
        EXPECT_THAT(ChoiceTexts(user, SystemEditor::kWiresMenu), ElementsAre("2", "3"));
        EXPECT_EQ(user.Value(SystemEditor::kWiresMenu), "2");
        // Both voltage menus list every definition in the order of the table, with "None" in
        // front. The second "230 V" stays in the list, so a position identifies a definition where
        // its text cannot.
        for (const TControlID voltage : {SystemEditor::kLineToLineMenu, SystemEditor::kLineToGroundMenu}) {
            EXPECT_THAT(ChoiceTexts(user, voltage),
                        ElementsAre(NoneText(), "230 V", "400 V", "690 V", "230 V"));
            EXPECT_EQ(user.Value(voltage), NoneText());
        }
        // With 2 wires a single-phase system has a line-to-ground voltage but no line-to-line one.
        // The menu that does not apply is still filled, but disabled.
        EXPECT_FALSE(user.Control(SystemEditor::kLineToLineMenu)->enabled);
        EXPECT_TRUE(user.Control(SystemEditor::kLineToGroundMenu)->enabled);
        EXPECT_TRUE(user.SetValue(SystemEditor::kNameField, "Lighting"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    // "None" is stored as -1 in both voltage fields, and the index stays -1 because the editor
    // hands out no index of its own.
    ExpectSameDistributionSystem(
        editor.Get(),
        sDistributionSystem{-1, "Lighting", kPhaseSingle, kSystemSinglePhaseConfiguration, -1, -1, 2});
}

// Three phase offers 3 or 4 wires; the line-to-ground voltage counts only with 4 and shows "None" otherwise.
TEST_F(NewDistributionSystemDialog, ThreePhaseOffersWyeOrDeltaAnd3Or4WiresTheGroundVoltageOnlyWith4) {
    // Walks one dialog through 3, 4, 3 and 4 wires, so the test covers both the opening of the
    // line-to-ground menu and the loss of a voltage chosen in it.
    SystemEditor editor(sDistributionSystem{}, kSystemVoltages);
    const int16_t result = RunEditor(app, editor, [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.SetValue(SystemEditor::kNameField, "Main"));
        // Choose takes a position counted from 0, and three phase is the second entry. The name
        // entered before is not touched by the refill of the other menus.
        EXPECT_TRUE(user.Choose(SystemEditor::kPhaseMenu, 1));
        EXPECT_THAT(ChoiceTexts(user, SystemEditor::kWiresMenu), ElementsAre("3", "4"));
        EXPECT_EQ(user.Value(SystemEditor::kWiresMenu), "3");
        EXPECT_THAT(ChoiceTexts(user, SystemEditor::kConfigurationMenu),
                    ElementsAre(ConfigurationText(kPhaseConfigurationWye),
                                ConfigurationText(kPhaseConfigurationDelta)));
        // The configuration was "None" under single phase. That entry is gone under three phase,
        // so the first remaining one, wye, is selected without the user choosing it.
        EXPECT_EQ(user.Value(SystemEditor::kConfigurationMenu), ConfigurationText(kPhaseConfigurationWye));
        // The dependency is the reverse of single phase: there the lower wire count disables
        // line-to-line, here it disables line-to-ground.
        EXPECT_TRUE(user.Control(SystemEditor::kLineToLineMenu)->enabled);
        EXPECT_FALSE(user.Control(SystemEditor::kLineToGroundMenu)->enabled);

        EXPECT_TRUE(user.SetValue(SystemEditor::kWiresMenu, "4"));
        EXPECT_TRUE(user.Control(SystemEditor::kLineToGroundMenu)->enabled);
        // Position 2 is "400 V", because "None" takes position 0. The choice is made just to be
        // lost in the next step.
        EXPECT_TRUE(user.Choose(SystemEditor::kLineToGroundMenu, 2));
        EXPECT_TRUE(user.SetValue(SystemEditor::kWiresMenu, "3"));
        // Going back to 3 wires resets the menu as well as disabling it; otherwise a voltage that
        // no longer applies could be stored.
        EXPECT_EQ(user.Value(SystemEditor::kLineToGroundMenu), NoneText());
        EXPECT_FALSE(user.Control(SystemEditor::kLineToGroundMenu)->enabled);

        // The voltage has to be chosen again after the return to 4 wires. Position 1 is "230 V"
        // with index 2, and position 2 in the line-to-line menu is "400 V" with index 5.
        EXPECT_TRUE(user.SetValue(SystemEditor::kWiresMenu, "4"));
        EXPECT_TRUE(user.Choose(SystemEditor::kLineToGroundMenu, 1));
        EXPECT_TRUE(user.Choose(SystemEditor::kLineToLineMenu, 2));
        EXPECT_TRUE(user.Choose(SystemEditor::kConfigurationMenu, 1));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    // The voltage fields hold the definitions' indices, not menu positions: line-to-line position
    // 2 became 5 and line-to-ground position 1 became 2.
    ExpectSameDistributionSystem(
        editor.Get(), sDistributionSystem{-1, "Main", kPhaseThree, kPhaseConfigurationDelta, 5, 2, 4});
}

// A change of phase refills the wire counts with the lower one chosen and clears the voltage that now
// depends on it; the other voltage stays.
TEST_F(NewDistributionSystemDialog, SwitchingThePhaseBackAndForth) {
    // Single phase with 3 wires is the upper count, so both voltages are set at the start and the
    // test can see which one a change of phase clears.
    SystemEditor editor(
        sDistributionSystem{4, "Site", kPhaseSingle, kSystemSinglePhaseConfiguration, 5, 2, 3},
        kSystemVoltages);
    const int16_t result = RunEditor(app, editor, [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.Choose(SystemEditor::kPhaseMenu, 1));
        // Both phases offer 3 wires, but for three phase it is the lower count. The number looks
        // unchanged while the line-to-ground voltage stops applying, so 400 V stays and 230 V is
        // cleared.
        EXPECT_EQ(user.Value(SystemEditor::kWiresMenu), "3");
        EXPECT_EQ(user.Value(SystemEditor::kLineToLineMenu), "400 V");
        EXPECT_EQ(user.Value(SystemEditor::kLineToGroundMenu), NoneText());
        EXPECT_TRUE(user.SetValue(SystemEditor::kWiresMenu, "4"));
        // Position 3 is "690 V", index 7. It is the value expected to survive the way back to
        // single phase.
        EXPECT_TRUE(user.Choose(SystemEditor::kLineToGroundMenu, 3));

        EXPECT_TRUE(user.Choose(SystemEditor::kPhaseMenu, 0));
        EXPECT_THAT(ChoiceTexts(user, SystemEditor::kWiresMenu), ElementsAre("2", "3"));
        EXPECT_EQ(user.Value(SystemEditor::kWiresMenu), "2");
        EXPECT_EQ(user.Value(SystemEditor::kConfigurationMenu), NoneText());
        // The lower count is now 2, which has no line-to-line voltage, so the 400 V that survived
        // the first change is cleared by the second.
        EXPECT_EQ(user.Value(SystemEditor::kLineToLineMenu), NoneText());
        EXPECT_FALSE(user.Control(SystemEditor::kLineToLineMenu)->enabled);
        EXPECT_EQ(user.Value(SystemEditor::kLineToGroundMenu), "690 V");
        EXPECT_TRUE(user.Control(SystemEditor::kLineToGroundMenu)->enabled);
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    // Index 4 and the name pass through untouched. Of the voltages, only the 690 V chosen on the
    // way remains, as index 7.
    ExpectSameDistributionSystem(
        editor.Get(),
        sDistributionSystem{4, "Site", kPhaseSingle, kSystemSinglePhaseConfiguration, -1, 7, 2});
}

TEST_F(NewDistributionSystemDialog, AStoredSystemShowsItsFieldsAndOKWithoutChangesGivesItBack) {
    // Covers both wire counts of both phases. In the last case the voltages have index 8, whose
    // text equals that of index 2; finding the definition by name would give back 2 and fail.
    const struct {
        const char* name;
        sDistributionSystem stored;
        // Compared with "three" below; any other word stands for single phase.
        const char* phase;
        const char* wires;
        // Null stands for "None", in this field and the next.
        const char* lineToLine;
        const char* lineToGround;
    } cases[] = {
        {"three phase, 4 wires, wye",
         sDistributionSystem{3, "TN-S", kPhaseThree, kPhaseConfigurationWye, 5, 2, 4}, "three", "4", "400 V",
         "230 V"},
        {"three phase, 4 wires, delta",
         sDistributionSystem{6, "High leg", kPhaseThree, kPhaseConfigurationDelta, 7, 5, 4}, "three", "4",
         "690 V", "400 V"},
        {"three phase, 3 wires",
         sDistributionSystem{1, "Motors", kPhaseThree, kPhaseConfigurationDelta, 5, -1, 3}, "three", "3",
         "400 V", nullptr},
        {"single phase, 3 wires",
         sDistributionSystem{2, "Split", kPhaseSingle, kSystemSinglePhaseConfiguration, 5, 2, 3}, "single",
         "3", "400 V", "230 V"},
        {"single phase, 2 wires",
         sDistributionSystem{9, "Plain", kPhaseSingle, kSystemSinglePhaseConfiguration, -1, 2, 2}, "single",
         "2", nullptr, "230 V"},
        {"the second of two definitions of one name",
         sDistributionSystem{5, "Twin", kPhaseSingle, kSystemSinglePhaseConfiguration, 8, 8, 3}, "single",
         "3", "230 V", "230 V"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SystemEditor editor(c.stored, kSystemVoltages);
        const int16_t result = RunEditor(app, editor, [&](Standin::DialogUser& user) {
            EXPECT_EQ(user.Value(SystemEditor::kNameField), c.stored.name.GetStdString());
            EXPECT_EQ(user.Value(SystemEditor::kPhaseMenu),
                      PhaseText(std::string(c.phase) == "three" ? kPhaseThree : kPhaseSingle));
            EXPECT_EQ(user.Value(SystemEditor::kWiresMenu), c.wires);
            // Checks the text the menu shows, which cannot tell index 2 from index 8. That
            // difference shows up in the comparison after OK.
            EXPECT_EQ(user.Value(SystemEditor::kLineToLineMenu), c.lineToLine ? c.lineToLine : NoneText());
            EXPECT_EQ(user.Value(SystemEditor::kLineToGroundMenu),
                      c.lineToGround ? c.lineToGround : NoneText());
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(result, kDialogResult_OK);
        ExpectSameDistributionSystem(editor.Get(), c.stored);
    }
}

// What the file held but the editor cannot show is given back as what it showed.
TEST_F(NewDistributionSystemDialog, WhatNoChoiceShowsIsGivenBackAsShown) {
    // Indices 11 and 12 are in no definition and become -1. Some corrections follow from others: 6
    // wires under three phase reads 3, and with 3 wires the line-to-ground index 2 is dropped to
    // -1 too.
    const struct {
        const char* name;
        sDistributionSystem stored;
        // For an unknown phase this equals the stored system, including 7 wires and both voltages:
        // without a known phase there is no rule to correct them by.
        sDistributionSystem expected;
    } cases[] = {
        {"voltages that no definition carries any more",
         sDistributionSystem{3, "Old", kPhaseThree, kPhaseConfigurationWye, 11, 12, 4},
         sDistributionSystem{3, "Old", kPhaseThree, kPhaseConfigurationWye, -1, -1, 4}},
        {"a single-phase voltage of the lower wire count",
         sDistributionSystem{3, "Old", kPhaseSingle, kSystemSinglePhaseConfiguration, 5, 2, 2},
         sDistributionSystem{3, "Old", kPhaseSingle, kSystemSinglePhaseConfiguration, -1, 2, 2}},
        {"a three-phase voltage of the lower wire count",
         sDistributionSystem{3, "Old", kPhaseThree, kPhaseConfigurationDelta, 5, 2, 3},
         sDistributionSystem{3, "Old", kPhaseThree, kPhaseConfigurationDelta, 5, -1, 3}},
        {"three phase without a configuration reads wye",
         sDistributionSystem{3, "Old", kPhaseThree, kPhaseConfigurationNone, 5, 2, 4},
         sDistributionSystem{3, "Old", kPhaseThree, kPhaseConfigurationWye, 5, 2, 4}},
        {"three phase with configuration -1 reads wye",
         sDistributionSystem{3, "Old", kPhaseThree, kSystemSinglePhaseConfiguration, 5, 2, 4},
         sDistributionSystem{3, "Old", kPhaseThree, kPhaseConfigurationWye, 5, 2, 4}},
        {"single phase with a configuration",
         sDistributionSystem{3, "Old", kPhaseSingle, kPhaseConfigurationDelta, 5, 2, 3},
         sDistributionSystem{3, "Old", kPhaseSingle, kSystemSinglePhaseConfiguration, 5, 2, 3}},
        {"a wire count the phase does not have reads the lower one",
         sDistributionSystem{3, "Old", kPhaseThree, kPhaseConfigurationWye, 5, 2, 6},
         sDistributionSystem{3, "Old", kPhaseThree, kPhaseConfigurationWye, 5, -1, 3}},
        {"an unknown phase keeps its phase, configuration and wires",
         sDistributionSystem{3, "Old", ePhase(4), kPhaseConfigurationDelta, 5, 2, 7},
         sDistributionSystem{3, "Old", ePhase(4), kPhaseConfigurationDelta, 5, 2, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SystemEditor editor(c.stored, kSystemVoltages);
        // The user presses OK and nothing else, so any difference between stored and expected
        // comes from opening the editor and reading it back.
        const int16_t result =
            RunEditor(app, editor, [](Standin::DialogUser& user) { EXPECT_TRUE(user.OK()); });
        EXPECT_EQ(result, kDialogResult_OK);
        ExpectSameDistributionSystem(editor.Get(), c.expected);
    }
}

TEST_F(NewDistributionSystemDialog, CancelGivesNothingBack) {
    // The reference for the comparison at the end; the editor must still answer these values after
    // the user has changed its controls.
    const sDistributionSystem stored =
        sDistributionSystem{3, "TN-S", kPhaseThree, kPhaseConfigurationWye, 5, 2, 4};
    SystemEditor editor(stored, kSystemVoltages);
    const int16_t result = RunEditor(app, editor, [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.SetValue(SystemEditor::kNameField, "Changed"));
        // Changing the phase also resets wires, configuration and the line-to-line voltage, so
        // this one step alters several fields at once. Line-to-ground is enabled afterwards, which
        // lets the next choice succeed.
        EXPECT_TRUE(user.Choose(SystemEditor::kPhaseMenu, 0));
        EXPECT_TRUE(user.Choose(SystemEditor::kLineToGroundMenu, 3));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
    // Get() answers the system the editor was opened with, so a caller that ignores the result
    // still gets no half-made changes.
    ExpectSameDistributionSystem(editor.Get(), stored);
}

TEST_F(NewDistributionSystemDialog, SixLabelledRowsUnderTheDistributionSystemTitle) {
    // With no definitions at all, the voltage menus must still offer "None".
    SystemEditor editor(sDistributionSystem{}, {});
    RunEditor(app, editor, [](Standin::DialogUser& user) {
        EXPECT_THAT(ChoiceTexts(user, SystemEditor::kLineToLineMenu), ElementsAre(NoneText()));
        user.Cancel();
    });
    // LastShown() is read after the dialog has closed, so the layout checks can stay outside the
    // lambda.
    ExpectEditorFrame(LastShown(), TXResStr("MEPSettings", "DistributionSystem"), "NewDistributionSystem");
    // Only the two voltage labels carry the unit. It is joined from the resource text, so the mark
    // is not written out here.
    const TXString volts = TXString(" (") + TXResStr("Units", "Volt_unitMark") + ")";
    // The second entry names the label of the row before, or 0 for the first row. A row put in
    // between therefore needs its own entry and a change in the one that follows it.
    const SEditorRow rows[] = {
        {SystemEditor::kNameLabel, 0, "static text", TXResStr("Global", "param_Name"),
         SystemEditor::kNameField, "edit text"},
        {SystemEditor::kPhaseLabel, SystemEditor::kNameLabel, "static text", TXResStr("MEPSettings", "Phase"),
         SystemEditor::kPhaseMenu, "pull-down menu"},
        {SystemEditor::kConfigurationLabel, SystemEditor::kPhaseLabel, "static text",
         TXResStr("MEPSettings", "PhaseConfiguration"), SystemEditor::kConfigurationMenu, "pull-down menu"},
        {SystemEditor::kWiresLabel, SystemEditor::kConfigurationLabel, "static text",
         TXResStr("MEPSettings", "NumWires"), SystemEditor::kWiresMenu, "pull-down menu"},
        {SystemEditor::kLineToLineLabel, SystemEditor::kWiresLabel, "static text",
         TXResStr("MEPSettings", "LtoLVoltage") + volts, SystemEditor::kLineToLineMenu, "pull-down menu"},
        {SystemEditor::kLineToGroundLabel, SystemEditor::kLineToLineLabel, "static text",
         TXResStr("MEPSettings", "LToGVoltage") + volts, SystemEditor::kLineToGroundMenu, "pull-down menu"},
    };
    for (const SEditorRow& row : rows)
        ExpectEditorRow(LastShown(), row);
}

} // namespace
