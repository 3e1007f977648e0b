// The editor of one operating area as a user meets it: OK waits for a name and a radius above 0, the radio
// buttons stand for the types and back, the angle and direction are typed only for a sector or a diamond but
// always given back, the empty name refused with the editor kept open, units, the class pop-up, Cancel, and
// the frame and placement of its controls.

#include "OperatingAreaDialogFixture.h"
#include "organisation/CMEPSettingsDialog_NewOperatingArea.h"
#include "settings_dialogs/EditorExpectations.h"

#include <optional>

namespace {

using AreaEditor = VWFC::VWUI::CMEPSettingsDialog_NewOperatingArea;
using Standin::DialogUser;
using VWFC::Definitions::sOperatingArea;

// Opens the editor on a given area, lets a scripted user work its controls and then compares what
// the editor gives back. Each test builds an AreaEditor from an sOperatingArea and passes Run a
// responder that acts while the dialog is open; once Run has returned, the test reads
// editor.Get(). Checks on control states therefore sit inside the responder, and checks on the
// stored area mostly follow it. The order of this table matters as well: a button's index is the
// type value it stands for, which the radio button test relies on.
constexpr TControlID kTypeButtons[] = {AreaEditor::kNoneButton, AreaEditor::kCircleButton,
                                       AreaEditor::kSectorButton, AreaEditor::kDiamondButton};

// Adds two helpers to the shared fixture: one runs an editor against the fixture's app, the other
// reads the whole radio group at once.
class NewOperatingAreaDialog : public OperatingAreaDialogFixture {
protected:
    // The return value is the dialog's result, OK or Cancel. Tests that care only about the area
    // given back ignore it.
    int16_t Run(AreaEditor& editor, Standin::DialogResponder responder) {
        return RunEditor(app, editor, std::move(responder));
    }

    // The radio buttons that are on.
    static std::vector<TControlID> On(DialogUser& user) {
        // Collected in table order. Comparing the result with a one-element list proves two things
        // at once: the expected button is on and the other three are off.
        std::vector<TControlID> on;
        for (TControlID button : kTypeButtons)
            if (user.Value(button) == "on")
                on.push_back(button);
        return on;
    }
};

TEST_F(NewOperatingAreaDialog, ANewAreaWaitsForANameAndARadiusAbove0) {
    // A value-initialised area is the starting point for a new entry: no name, radius 0, type
    // None, active.
    AreaEditor editor{sOperatingArea{}};
    const int16_t result = Run(editor, [](DialogUser& user) {
        EXPECT_EQ(On(user), std::vector<TControlID>{AreaEditor::kNoneButton});
        EXPECT_EQ(user.Value(AreaEditor::kActiveBox), "on");
        EXPECT_EQ(user.Value(AreaEditor::kRadiusField), "0");
        EXPECT_FALSE(Enabled(user, kDefaultButtonID)) << "no name, radius 0";
        // Each step changes one field and leaves the other as the steps before left it, so the
        // order counts. With "Reach" typed, -5 and 0 keep OK disabled and 0.001 enables it;
        // clearing the name then disables it again although the radius is still 0.001. A single
        // space counts as a name.
        const struct {
            TControlID field;
            const char* typed;
            bool okEnabled;
        } steps[] = {
            {AreaEditor::kNameField, "Reach", false}, {AreaEditor::kRadiusField, "-5", false},
            {AreaEditor::kRadiusField, "0", false},   {AreaEditor::kRadiusField, "0.001", true},
            {AreaEditor::kNameField, "", false},      {AreaEditor::kNameField, " ", true},
            {AreaEditor::kRadiusField, "1500", true}, {AreaEditor::kNameField, "Reach", true},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.typed);
            // The field itself accepts -5 and 0; only the OK button reacts to them.
            EXPECT_TRUE(user.SetValue(step.field, step.typed));
            EXPECT_EQ(Enabled(user, kDefaultButtonID), step.okEnabled);
        }
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    // The last entry in each field is what counts: "Reach" replaces the space and 1500 replaces
    // 0.001. The untouched fields keep their starting values.
    EXPECT_EQ(editor.Get(), (sOperatingArea{"Reach", sOperatingArea::kNone, 1500, 0, 0, true, ""}));
    EXPECT_EQ(GiveNameAlerts(), 0u);
}

// A stored type the editor does not know switches on None, which OK then stores.
TEST_F(NewOperatingAreaDialog, RadioButtonsStandForTheTypesAndBack) {
    // The values 7 and -1 lie on either side of the known range 0 to 3.
    const struct {
        int32_t stored;
        TControlID shown;
    } opened[] = {{sOperatingArea::kNone, AreaEditor::kNoneButton},
                  {sOperatingArea::kCircle, AreaEditor::kCircleButton},
                  {sOperatingArea::kSector, AreaEditor::kSectorButton},
                  {sOperatingArea::kDiamond, AreaEditor::kDiamondButton},
                  {7, AreaEditor::kNoneButton},
                  {-1, AreaEditor::kNoneButton}};
    for (const auto& c : opened) {
        SCOPED_TRACE("stored type " + std::to_string(c.stored));
        AreaEditor editor{sOperatingArea{"A", c.stored, 100, 0, 0, true, ""}};
        Run(editor, [&](DialogUser& user) {
            EXPECT_EQ(On(user), std::vector<TControlID>{c.shown});
            EXPECT_TRUE(user.OK());
        });
        // The four button IDs follow each other in type order, so the distance from the None
        // button is the type. For a stored 7 the None button is shown, the distance is 0, and 0 is
        // what OK must give back.
        EXPECT_EQ(editor.Get().type, c.shown - AreaEditor::kNoneButton);
    }
    for (int32_t type = 0; type < 4; ++type) {
        SCOPED_TRACE("chosen type " + std::to_string(type));
        // Starting from 7 makes each chosen type, None included, differ from the stored one, so a
        // press that had no effect on the stored value could not pass for choices 1 to 3.
        AreaEditor editor{sOperatingArea{"A", 7, 100, 0, 0, true, ""}};
        Run(editor, [&](DialogUser& user) {
            EXPECT_TRUE(user.Press(kTypeButtons[type]));
            // Pressing one button must also switch off the one that was on before.
            EXPECT_EQ(On(user), std::vector<TControlID>{kTypeButtons[type]});
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(editor.Get().type, type);
    }
}

TEST_F(NewOperatingAreaDialog, AngleAndDirectionAreTypedOnlyForASectorOrADiamondButAlwaysStored) {
    AreaEditor editor{sOperatingArea{"Service", sOperatingArea::kSector, 800, 90, 180, true, ""}};
    Run(editor, [](DialogUser& user) {
        EXPECT_EQ(user.Value(AreaEditor::kAngleField), "90");
        EXPECT_EQ(user.Value(AreaEditor::kDirectionField), "180");
        // The editor opens on a sector, so the fields start enabled. The rows then go enabled,
        // disabled, enabled, disabled, which tests the change in both directions. Circle has to
        // come last: OK is then pressed while the angle fields are disabled.
        const struct {
            TControlID button;
            bool anglesEnabled;
        } types[] = {{AreaEditor::kDiamondButton, true},
                     {AreaEditor::kNoneButton, false},
                     {AreaEditor::kSectorButton, true},
                     {AreaEditor::kCircleButton, false}};
        for (const auto& type : types) {
            SCOPED_TRACE(type.button);
            EXPECT_TRUE(user.Press(type.button));
            EXPECT_EQ(Enabled(user, AreaEditor::kAngleField), type.anglesEnabled);
            EXPECT_EQ(Enabled(user, AreaEditor::kDirectionField), type.anglesEnabled);
            // The angle is typed only while its field is enabled. The direction is never typed, so
            // its 180 must come through from the area given at the start.
            if (type.anglesEnabled)
                EXPECT_TRUE(user.SetValue(AreaEditor::kAngleField, "45"));
        }
        // At this point a circle is chosen and the angle field holds 45, typed while sector was
        // on.
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(editor.Get(), (sOperatingArea{"Service", sOperatingArea::kCircle, 800, 45, 180, true, ""}))
        << "switched to a circle after the angle was typed";
}

TEST_F(NewOperatingAreaDialog, AnEmptyNameIsRefusedAndTheEditorStaysOpenWithTheEntries) {
    AreaEditor editor{sOperatingArea{"Reach", sOperatingArea::kCircle, 1500, 0, 0, true, ""}};
    // The responder captures the editor as well, since it needs the dialog's ID and looks at Get()
    // while the dialog is still open.
    const int16_t result = Run(editor, [this, &editor](DialogUser& user) {
        // Changed before the refusal, so that the test can tell whether an entry survives it.
        EXPECT_TRUE(user.SetValue(AreaEditor::kRadiusField, "1750"));
        EXPECT_TRUE(user.SetValue(AreaEditor::kNameField, ""));
        EXPECT_FALSE(Enabled(user, kDefaultButtonID));
        // OK reached all the same, as the host's default key may send it.
        EXPECT_FALSE(Dialogs().Confirm(*Dialogs().Find(editor.GetDialogID())));
        // Four things must hold after the refusal: the dialog is open, exactly one alert was
        // given, the typed radius is still in its field, and Get() still returns the original
        // area.
        EXPECT_TRUE(user.IsOpen());
        EXPECT_EQ(GiveNameAlerts(), 1u);
        EXPECT_EQ(user.Value(AreaEditor::kRadiusField), "1750");
        EXPECT_EQ(editor.Get().name, "Reach") << "nothing taken before a confirmed OK";
        EXPECT_TRUE(user.SetValue(AreaEditor::kNameField, "Reach 2"));
        // The same dialog can be confirmed once it has a name. The result combines the new name
        // with the 1750 typed before the refusal.
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(result, kDialogResult_OK);
    EXPECT_EQ(editor.Get(), (sOperatingArea{"Reach 2", sOperatingArea::kCircle, 1750, 0, 0, true, ""}));
}

TEST_F(NewOperatingAreaDialog, TheRadiusIsALengthInTheDrawingsUnitAndTheAnglesAreDegrees) {
    // The stored radius is 1500 mm in each case and is shown in the drawing's unit: 1.5 in metres,
    // 150 in centimetres. Typed values go the other way, so 0.8 m is stored as 800 and 2.5 cm as
    // 25.
    const struct {
        Standin::LengthUnit unit;
        const char* shownRadius;
        const char* typedRadius;
        double radius; // mm
    } cases[] = {
        {Standin::LengthUnit::Millimetre, "1500", "800", 800},
        {Standin::LengthUnit::Metre, "1.5", "0.8", 800},
        {Standin::LengthUnit::Centimetre, "150", "2.5", 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typedRadius);
        // The unit is set before the editor opens, because the text shown at set-up already
        // depends on it.
        app.Doc().SetLengthUnit(c.unit);
        AreaEditor editor{sOperatingArea{"Service", sOperatingArea::kSector, 1500, 90, 180, true, ""}};
        Run(editor, [&](DialogUser& user) {
            // The edit type separates a length, which follows the drawing's unit, from an angle,
            // which does not: 22.5 is stored as 22.5 in all three cases.
            EXPECT_EQ(user.Control(AreaEditor::kRadiusField)->editType, kEditControlDimension);
            EXPECT_EQ(user.Control(AreaEditor::kAngleField)->editType, kEditControlAngle);
            EXPECT_EQ(user.Control(AreaEditor::kDirectionField)->editType, kEditControlAngle);
            EXPECT_EQ(user.Value(AreaEditor::kRadiusField), c.shownRadius);
            EXPECT_TRUE(user.SetValue(AreaEditor::kRadiusField, c.typedRadius));
            EXPECT_TRUE(user.SetValue(AreaEditor::kAngleField, "22.5"));
            EXPECT_TRUE(user.SetValue(AreaEditor::kDirectionField, "-90"));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_DOUBLE_EQ(editor.Get().radius, c.radius);
        EXPECT_DOUBLE_EQ(editor.Get().angle, 22.5);
        // A negative direction is kept as typed and not turned into 270.
        EXPECT_DOUBLE_EQ(editor.Get().direction, -90);
    }
}

TEST_F(NewOperatingAreaDialog, TextThatIsNoNumberIsRefusedAndTheValuesKept) {
    // Tells the fixture that this test provokes rejections on purpose.
    rejectionsExpected = true;
    AreaEditor editor{sOperatingArea{"Service", sOperatingArea::kSector, 800, 90, 180, true, ""}};
    Run(editor, [](DialogUser& user) {
        for (const TControlID field :
             {AreaEditor::kRadiusField, AreaEditor::kAngleField, AreaEditor::kDirectionField})
            for (const char* typed : {"abc", "", "3,5"}) {
                // An empty text is refused like letters are, so a number field cannot be cleared.
                // A comma is not taken as the decimal sign either.
                SCOPED_TRACE(std::to_string(field) + " " + typed);
                EXPECT_FALSE(user.SetValue(field, typed));
            }
        // The radius is still 800 and the name still "Service", so the refused texts leave OK
        // enabled.
        EXPECT_TRUE(Enabled(user, kDefaultButtonID));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(editor.Get(), (sOperatingArea{"Service", sOperatingArea::kSector, 800, 90, 180, true, ""}));
    // Three fields with three texts each make nine rejections, one for each attempt.
    EXPECT_EQ(Dialogs().Rejections().size(), 9u);
}

TEST_F(NewOperatingAreaDialog, TheClassAndTheActiveBoxAreTakenAsChosen) {
    // The classes are added before an editor opens, so that its pop-up can show them.
    app.Doc().Classes().Add("Areas");
    app.Doc().Classes().Add("Areas-Service");
    // The "Removed" rows matter most. That class is not in the drawing, so the pop-up shows no
    // choice, yet OK must give back the stored name unless the user picks another class. An empty
    // pop-up alone must not erase it.
    const struct {
        const char* label;
        const char* stored;
        const char* shown; // the pop-up's choice at set-up, empty for none
        // No value means that the user leaves the pop-up alone, which is different from choosing
        // an empty entry.
        std::optional<const char*> chosen;
        const char* expected;
    } cases[] = {
        {"no class, none chosen", "", "", std::nullopt, ""},
        {"no class, one chosen", "", "", "Areas", "Areas"},
        {"a class of the drawing, kept", "Areas", "Areas", std::nullopt, "Areas"},
        {"a class of the drawing, changed", "Areas", "Areas", "Areas-Service", "Areas-Service"},
        {"a class that is gone stays named", "Removed", "", std::nullopt, "Removed"},
        {"a class that is gone, replaced", "Removed", "", "Areas", "Areas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The area starts inactive, so a single press on the box must end with it active, whatever
        // happens to the class.
        AreaEditor editor{sOperatingArea{"Reach", sOperatingArea::kCircle, 1500, 0, 0, false, c.stored}};
        Run(editor, [&](DialogUser& user) {
            EXPECT_EQ(user.Value(AreaEditor::kClassMenu), c.shown);
            EXPECT_EQ(user.Value(AreaEditor::kActiveBox), "off");
            if (c.chosen)
                EXPECT_TRUE(user.SetValue(AreaEditor::kClassMenu, *c.chosen));
            EXPECT_TRUE(user.Press(AreaEditor::kActiveBox));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(editor.Get().className, c.expected);
        EXPECT_TRUE(editor.Get().active);
    }
}

TEST_F(NewOperatingAreaDialog, CancelGivesNothingBack) {
    const sOperatingArea given{"Service", sOperatingArea::kSector, 800, 90, 180, false, ""};
    AreaEditor editor{given};
    // The changes cover a text, a number, a radio button and a check box, so a control that wrote
    // to the area directly would show up in the comparison with the given one.
    const int16_t result = Run(editor, [](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(AreaEditor::kNameField, "Changed"));
        EXPECT_TRUE(user.SetValue(AreaEditor::kRadiusField, "4200"));
        EXPECT_TRUE(user.Press(AreaEditor::kCircleButton));
        EXPECT_TRUE(user.Press(AreaEditor::kActiveBox));
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
    EXPECT_EQ(editor.Get(), given);
}

TEST_F(NewOperatingAreaDialog, TheFrameAndThePlacesOfItsControls) {
    // Set because the window move below is meant to be refused.
    rejectionsExpected = true;
    AreaEditor editor{sOperatingArea{}};
    // The dialog only has to be set up once for its frame and controls to be recorded. The checks
    // after Run read those records when it is already closed.
    Run(editor, [](DialogUser& user) {
        EXPECT_FALSE(user.MoveWindow({120, 80, 600, 400})) << "fixed size";
        user.Cancel();
    });
    ExpectEditorFrame(LastShown(), TXResStr("Global", "param_OperatingArea"), "NewOperatingArea");
    // The numbers in the placements are control IDs: the type group is 3, its buttons are 4 to 7
    // and the value group is 8. Inserting a control or renumbering one therefore changes the
    // expected text of its neighbours too.
    const struct {
        TControlID id;
        const char* table;
        const char* key; // empty: no label
        const char* placement;
    } controls[] = {
        {AreaEditor::kTypeGroup, "Global", "param_Type", "first in the dialog"},
        {AreaEditor::kNoneButton, "MEPSettings", "OperatingArea_Type_None", "first in 3"},
        {AreaEditor::kCircleButton, "MEPSettings", "OperatingArea_Type_Circle", "below 4"},
        {AreaEditor::kSectorButton, "MEPSettings", "OperatingArea_Type_Sector", "below 5"},
        {AreaEditor::kDiamondButton, "MEPSettings", "OperatingArea_Type_Diamond", "below 6"},
        {AreaEditor::kValueGroup, "", "", "right of 3"},
        {AreaEditor::kNameLabel, "Global", "param_Name", "first in 8"},
        {AreaEditor::kNameField, "", "", "right of 9"},
        {AreaEditor::kClassLabel, "Global", "param_Class", "below 9"},
        {AreaEditor::kClassMenu, "", "", "right of 11"},
        {AreaEditor::kRadiusLabel, "Global", "param_Radius", "below 11"},
        {AreaEditor::kRadiusField, "", "", "right of 13"},
        {AreaEditor::kAngleLabel, "Global", "param_Angle", "below 13"},
        {AreaEditor::kAngleField, "", "", "right of 15"},
        {AreaEditor::kDirectionLabel, "Global", "param_Direction", "below 15"},
        {AreaEditor::kDirectionField, "", "", "right of 17"},
        {AreaEditor::kActiveBox, "Global", "param_Active", "below 18"},
    };
    for (const auto& control : controls) {
        SCOPED_TRACE(control.id);
        const Standin::DialogControlRecord record = Shown(control.id);
        EXPECT_EQ(record.placement, control.placement);
        // Controls with an empty key are checked for their placement only.
        if (*control.key)
            EXPECT_EQ(record.label, TXResStr(control.table, control.key).GetStdString());
    }
    EXPECT_EQ(Shown(AreaEditor::kClassMenu).kind, "pull-down menu");
}

} // namespace
