// Dialogs built in code, run by the stand-in as a host runs them: the order of events, OK refused and
// accepted, nested dialogs, actions the host rejects, dialogs no responder answers, remembered windows.

#include "DialogTestDialog.h"
#include "host/ISDK.h"
#include "host/VCOMFunctions.h"
#include "standin/dialogs/DialogUser.h"
#include "support/HostFixture.h"

namespace {

using namespace DialogTests;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class DialogEngineTest : public HostFixture {
protected:
    Standin::DialogEngine& Dialogs() { return app.Dialogs(); }
    const Standin::DialogRecord& LastShown() { return Dialogs().Shown().back(); }
};

// Control 3 is kValue. The typed 7.25 must reach dialog.value before the control event goes out,
// or the handler would still copy the starting 2.5. The log pins the full order: an "update"
// follows the content and again the control event, and "set-down" comes after "ok".
TEST_F(DialogEngineTest, EventsArriveInHostOrderAndBoundValuesAreReadBeforeEachEvent) {
    SampleDialog dialog("Sample", 2.5);
    double valueSeenByHandler = 0;
    dialog.AddEventHandler(
        kValue, [&](TControlID, VWFC::VWUI::VWDialogEventArgs&) { valueSeenByHandler = dialog.value; });
    Dialogs().Respond([](DialogUser& user) {
        // The bound number 2.5 is already in the field as text when the responder gets its turn.
        EXPECT_EQ(user.Value(kValue), "2.5");
        EXPECT_TRUE(user.SetValue(kValue, "7.25"));
        EXPECT_TRUE(user.OK());
    });

    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_THAT(dialog.log,
                ElementsAre("ddx", "set-up", "content", "update", "control 3", "update", "ok", "set-down"));
    EXPECT_DOUBLE_EQ(valueSeenByHandler, 7.25);
    EXPECT_DOUBLE_EQ(dialog.value, 7.25);
    EXPECT_EQ(LastShown().closedBy, "OK");
}

// Up to the first "update" the log is the same as for a confirmed dialog; only the closing event
// differs, and "set-down" follows it here too.
TEST_F(DialogEngineTest, CancelSendsTheCancelEventThenSetDown) {
    SampleDialog dialog("Sample", 1);
    Dialogs().Respond([](DialogUser& user) { EXPECT_TRUE(user.Cancel()); });

    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Cancel);
    EXPECT_THAT(dialog.log, ElementsAre("ddx", "set-up", "content", "update", "cancel", "set-down"));
    EXPECT_EQ(LastShown().result, kDialogResult_Cancel);
}

TEST_F(DialogEngineTest, RefusedDefaultButtonKeepsTheDialogOpen) {
    SampleDialog dialog("Positive", 0);
    // The condition reads the bound value at the moment OK is pressed: the starting 0 is refused,
    // and the 4 typed afterwards is accepted. It captures the dialog by reference, so it sees the
    // new value.
    dialog.acceptOK = [&] { return dialog.value > 0; };
    Dialogs().Respond([](DialogUser& user) {
        // A refused OK returns false and leaves the dialog open, so the same responder can correct
        // the field and press again.
        EXPECT_FALSE(user.OK());
        EXPECT_TRUE(user.IsOpen());
        user.SetValue(kValue, "4");
        EXPECT_TRUE(user.OK());
        EXPECT_FALSE(user.IsOpen());
    });

    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_DOUBLE_EQ(dialog.value, 4);
    // The refusal comes from the dialog and not from the host, so it is kept among the record's
    // notes; actions the host turns down are checked through "rejected" in other tests.
    EXPECT_THAT(LastShown().notes, ElementsAre("OK refused by the dialog"));
}

TEST_F(DialogEngineTest, NestedDialogsAreAnsweredInOrder) {
    SampleDialog outer("Outer", 1);
    double inner = 0;
    // The nested dialog runs to its end inside the outer dialog's control event. The variable
    // "inner" changes only if the nested run returns OK, so the 11 checked below also proves how
    // it was closed.
    outer.AddEventHandler(kApply, [&](TControlID, VWFC::VWUI::VWDialogEventArgs&) {
        SampleDialog nested("Inner", 10);
        if (nested.RunDialogLayout("") == kDialogResult_OK)
            inner = nested.value;
    });
    // Responders are taken in the order they were queued, one for each dialog that opens. This one
    // answers "Outer"; its Press opens "Inner", which takes the second responder before Press
    // returns, and only then is the outer OK pressed.
    Dialogs().Respond([](DialogUser& user) {
        user.Press(kApply);
        user.OK();
    });
    Dialogs().Respond([](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Inner");
        user.SetValue(kValue, "11");
        user.OK();
    });

    EXPECT_EQ(outer.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_DOUBLE_EQ(inner, 11);
    // Records stand in the order the dialogs opened, not the order they closed: "Outer" is at
    // index 0 although "Inner" closed first. Depth counts the dialogs a dialog is nested in, so it
    // is 0 and then 1.
    const auto& shown = Dialogs().Shown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Outer");
    EXPECT_EQ(shown[0].depth, 0);
    EXPECT_EQ(shown[1].title, "Inner");
    EXPECT_EQ(shown[1].depth, 1);
}

// One row of the table below: a label for the failure trace, an action that returns what the host
// said to it, and the full rejection text expected. The text starts with the dialog's title, so
// the test must use the title "Bad".
struct BadAction {
    const char* what;
    std::function<bool(DialogUser&)> act;
    const char* message;
};

// The messages spell out control numbers and kinds, so renumbering the sample dialog's controls
// means editing these rows. The menu holds mm, cm and m at indexes 0 to 2, which makes 3 the first
// index past the end. In the disabled button row the typed -1 has to be accepted first, as it is
// what disables the button; if it were refused, && would skip the press and another message would
// be recorded.
const BadAction kBadActions[] = {
    {"text in a number field", [](DialogUser& u) { return u.SetValue(kValue, "abc"); },
     "Bad: control 3 (edit real): \"abc\" is not a number"},
    {"index past the end", [](DialogUser& u) { return u.Choose(kUnit, 3); },
     "Bad: control 4 (pull-down menu): item 3 past the end (3 items)"},
    {"an item not in the menu", [](DialogUser& u) { return u.SetValue(kUnit, "km"); },
     "Bad: control 4 (pull-down menu): no item \"km\""},
    {"a disabled button", [](DialogUser& u) { return u.SetValue(kValue, "-1") && u.Press(kApply); },
     "Bad: control 5 (push button): disabled"},
    {"a hidden control", [](DialogUser& u) { return u.SetValue(kFilter, "x"); },
     "Bad: control 7 (search box): hidden"},
    {"a field that is not editable", [](DialogUser& u) { return u.SetValue(kPath, "/elsewhere"); },
     "Bad: control 8 (edit text): not editable"},
    {"a slider past its range", [](DialogUser& u) { return u.SetValue(kLevel, "11"); },
     "Bad: control 9 (slider): \"11\" is not a whole number from 0 to 10"},
    {"a control that does not exist", [](DialogUser& u) { return u.Press(99); },
     "Bad: control 99: no such control"},
    {"a list action on a pull-down", [](DialogUser& u) { return u.ClickCell(kUnit, 0, 0); },
     "Bad: control 4 (pull-down menu): not a list browser"},
    {"a state that is not one", [](DialogUser& u) { return u.SetValue(kRound, "maybe"); },
     "Bad: control 6 (check box): \"maybe\" is not a state"},
    {"a hidden tab pane", [](DialogUser& u) { return u.Choose(kTabs, 1); },
     "Bad: control 13 (tab control): pane 15 is hidden"},
    {"a hidden tab pane by its title", [](DialogUser& u) { return u.SetValue(kTabs, "Back"); },
     "Bad: control 13 (tab control): pane 15 is hidden"},
};

TEST_F(DialogEngineTest, ImpossibleActionsAreRejectedAndTheDialogGoesOn) {
    for (const BadAction& bad : kBadActions) {
        SCOPED_TRACE(bad.what);
        SampleDialog dialog("Bad", 1);
        // Starts as true so that a responder that never ran fails the check below instead of
        // passing it.
        bool accepted = true;
        Dialogs().Respond([&](DialogUser& user) {
            accepted = bad.act(user);
            EXPECT_TRUE(user.IsOpen());
            // The rejected action must leave the dialog usable: after it the value can still be
            // changed to 3 and confirmed.
            EXPECT_TRUE(user.SetValue(kValue, "3"));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
        EXPECT_FALSE(accepted);
        EXPECT_DOUBLE_EQ(dialog.value, 3);
        // The record belongs to this one dialog and holds exactly one rejection. The engine's own
        // list keeps growing from row to row, so only its last entry can be compared.
        EXPECT_THAT(LastShown().rejected, ElementsAre(bad.message));
        EXPECT_EQ(Dialogs().Rejections().back(), bad.message);
    }
}

// Typing into an edit field tells the dialog so with a non-zero event value, each time.
TEST_F(DialogEngineTest, TypingIntoAnEditFieldSendsANonZeroEventValue) {
    // The same "2" is typed twice on purpose. Two entries in "data" show that an event is sent
    // even when the text does not change.
    SampleDialog dialog("Typed", 1);
    std::vector<int32_t> data;
    dialog.AddEventHandler(kValue, [&](TControlID, VWFC::VWUI::VWDialogEventArgs& args) {
        data.push_back(args.GetEventData());
    });
    Dialogs().Respond([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(kValue, "2"));
        EXPECT_TRUE(user.SetValue(kValue, "2"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    // Without this check the next one would also pass if the constant itself were zero, and the
    // promise of a non-zero value would go untested.
    EXPECT_NE(kEditFieldEvent_Typed, 0);
    EXPECT_THAT(data, ElementsAre(kEditFieldEvent_Typed, kEditFieldEvent_Typed));
}

// A length field (dimension or coordinate) shows the millimetres the dialog sets in the document's unit and
// reads what the user types in that unit, or in the unit of a mark typed with the number; a plain number
// or angle field keeps its number whatever the unit. Metric units convert exactly.
TEST_F(DialogEngineTest, ALengthFieldShowsAndTakesTheDocumentsUnit) {
    using Standin::LengthUnit;
    // "start" and "read" are the dialog's bound numbers before and after, in millimetres for the
    // length types; "shown" and "typed" are texts as the user sees them.
    struct Case {
        LengthUnit unit;
        EEditControlType type;
        double start;
        const char* shown;
        const char* typed;
        double read;
    };
    // With metres, a start of 60 shows as 60 / 1000 = "0.06", and a typed "0.07" comes back as 70.
    // A typed mark overrides the document's unit: "2 in" in a document set to feet gives 2 * 25.4
    // = 50.8. The last two rows use the same metre document but are no length fields, so 60 stays
    // "60" and "0.07" is read as 0.07.
    const Case cases[] = {
        {LengthUnit::Metre, kEditControlDimension, 60, "0.06", "0.07", 70},
        {LengthUnit::Metre, kEditControlDimension, 60, "0.06", "70 mm", 70},
        {LengthUnit::Metre, kEditControlCoordinateX, 1500, "1.5", "-2.25", -2250},
        {LengthUnit::Centimetre, kEditControlCoordinateY, 60, "6", "7.5", 75},
        {LengthUnit::Inch, kEditControlDimension, 50.8, "2", "1", 25.4},
        {LengthUnit::Foot, kEditControlDimension, 152.4, "0.5", "2 in", 50.8},
        {LengthUnit::Millimetre, kEditControlDimension, 60, "60", "0.07 m", 70},
        {LengthUnit::Metre, kEditControlReal, 60, "60", "0.07", 0.07},
        {LengthUnit::Metre, kEditControlAngle, 60, "60", "45", 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.typed << " into a field of type " << c.type << " showing " << c.shown);
        // The unit belongs to the document and not to the dialog, so it is set anew for each row
        // before the dialog runs; a row would otherwise inherit the unit of the row before.
        app.Doc().SetLengthUnit(c.unit);
        SampleDialog dialog("Length", c.start);
        // The type decides which kind of field the layout creates, so it has to be set before
        // RunDialogLayout.
        dialog.valueType = c.type;
        Dialogs().Respond([&](DialogUser& user) {
            EXPECT_EQ(user.Value(kValue), c.shown);
            EXPECT_TRUE(user.SetValue(kValue, c.typed));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
        // Compared exactly and not with a tolerance, so a conversion that is off in the last digit
        // fails here.
        EXPECT_EQ(dialog.value, c.read);
    }
}

// A length field refuses a mark of no length, naming the units it takes; a plain number field any mark.
TEST_F(DialogEngineTest, ALengthFieldRefusesAMarkOfNoLength) {
    app.Doc().SetLengthUnit(Standin::LengthUnit::Metre);
    // Both types appear as "edit real" in the messages; only the reason differs. The dimension
    // field splits off "kg" and refuses it as a unit, while the plain field refuses the whole text
    // "5 kg" as no number.
    for (const EEditControlType type : {kEditControlDimension, kEditControlReal}) {
        SampleDialog dialog("Marks", 60);
        dialog.valueType = type;
        Dialogs().Respond([](DialogUser& user) {
            EXPECT_FALSE(user.SetValue(kValue, "5 kg"));
            // A refused text does not block OK. The dialog is confirmed with the value it had,
            // which is why 60 is expected afterwards.
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
        EXPECT_EQ(dialog.value, 60) << "kept";
        EXPECT_THAT(LastShown().rejected,
                    ElementsAre(type == kEditControlDimension
                                    ? "Marks: control 3 (edit real): \"kg\" is no unit of length (mm, cm, m, "
                                      "km, in, \", ft, ')"
                                    : "Marks: control 3 (edit real): \"5 kg\" is not a number"));
    }
}

// What a disabled or hidden group box holds is out of the user's reach with it; the box itself says why.
TEST_F(DialogEngineTest, ControlsInsideADisabledOrHiddenGroupBoxAreRejected) {
    // A null message marks the row in which the action must succeed; the checks below choose
    // between acceptance and rejection by it. Control 11, the radio button, sits in group box 12,
    // and only the box is disabled or hidden, never the button itself.
    const struct {
        bool enabled;
        bool shown;
        const char* message;
    } kCases[] = {
        {false, true, "Sides: control 11 (radio button): inside control 12 (group box), which is disabled"},
        {true, false, "Sides: control 11 (radio button): inside control 12 (group box), which is hidden"},
        {true, true, nullptr}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.enabled ? (c.shown ? "usable" : "hidden") : "disabled");
        SampleDialog dialog("Sides", 1);
        dialog.sideEnabled = c.enabled;
        dialog.sideShown = c.shown;
        bool accepted = false;
        Dialogs().Respond([&](DialogUser& user) {
            accepted = user.SetValue(kRight, "on");
            // OK lies outside the group box and works in every row, so the run ends with OK even
            // when the radio button was out of reach.
            EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
        EXPECT_EQ(accepted, c.message == nullptr);
        if (c.message) {
            EXPECT_THAT(LastShown().rejected, ElementsAre(c.message));
        } else {
            EXPECT_THAT(LastShown().rejected, IsEmpty());
        }
    }
}

// A shown pane is chosen as any control is used; a hidden one is rejected (ImpossibleActionsAreRejected...).
TEST_F(DialogEngineTest, ChoosingAShownTabPaneShowsItAndTellsTheDialog) {
    // The pane is read from the dialog's own tab control inside the responder, while the dialog is
    // still open, so the choice must show at once and not only after OK. The "control 13" entry in
    // the log is the event for the tab control.
    SampleDialog dialog("Tabs", 1);
    TControlID chosen = 0;
    Dialogs().Respond([&](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(kTabs, "Front"));
        chosen = dialog.tabs.GetSelectedPane();
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_EQ(chosen, kFrontPane);
    EXPECT_THAT(dialog.log, ::testing::Contains("control 13"));
}

TEST_F(DialogEngineTest, ActionsAfterClosingAreRejected) {
    SampleDialog dialog("Closed", 1);
    Dialogs().Respond([](DialogUser& user) {
        // The responder keeps running after OK has closed the dialog. What it does then returns
        // false, is listed as a rejection and changes nothing, so dialog.value stays at 1.
        user.OK();
        EXPECT_FALSE(user.SetValue(kValue, "2"));
    });
    dialog.RunDialogLayout("");
    EXPECT_THAT(Dialogs().Rejections(), ElementsAre("Closed: control 3: the dialog is closed"));
    EXPECT_DOUBLE_EQ(dialog.value, 1);
}

TEST_F(DialogEngineTest, UnansweredDialogIsCancelledAndReported) {
    // No responder is queued. Instead of waiting for an answer the engine cancels the dialog,
    // which then gets the same events as if a user had pressed Cancel, and lists its title as
    // unanswered.
    SampleDialog dialog("Nobody", 1);

    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Cancel);
    EXPECT_EQ(LastShown().closedBy, "unanswered, cancelled");
    EXPECT_THAT(Dialogs().Unanswered(), ElementsAre("Nobody"));
    EXPECT_THAT(dialog.log, ElementsAre("ddx", "set-up", "content", "update", "cancel", "set-down"));
}

TEST_F(DialogEngineTest, DialogLeftOpenByItsResponderIsCancelled) {
    SampleDialog dialog("Open", 1);
    // This responder types a value but neither confirms nor cancels. The engine cancels the dialog
    // once the responder returns; as the dialog did have a responder, it is not listed as
    // unanswered.
    Dialogs().Respond([](DialogUser& user) { user.SetValue(kValue, "9"); });

    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Cancel);
    EXPECT_EQ(LastShown().closedBy, "left open, cancelled");
    EXPECT_THAT(Dialogs().Unanswered(), IsEmpty());
}

TEST_F(DialogEngineTest, RecordHoldsEveryControlWithItsFinalValue) {
    SampleDialog dialog("Record", 1);
    // Category and tag end up in the record as given, and so does the help text passed to the run.
    dialog.SetSavedSettingsTag("Tests", "Record");
    Dialogs().Respond([](DialogUser& user) {
        user.SetValue(kUnit, "cm");
        user.Press(kRound);
        user.Press(kRight);
        user.OK();
    });
    dialog.RunDialogLayout("help-record");

    const Standin::DialogRecord& record = LastShown();
    EXPECT_EQ(record.savedCategory, "Tests");
    EXPECT_EQ(record.savedTag, "Record");
    EXPECT_EQ(record.helpContext, "help-record");
    // Looks a control up by its number and returns a copy. If there is none, the failure is
    // reported and an empty record returned, so the checks that follow can still run; both returns
    // must have the same type for the lambda to compile.
    auto control = [&](TControlID id) {
        for (const auto& shown : record.controls)
            if (shown.id == id)
                return shown;
        ADD_FAILURE() << "no control " << id;
        return Standin::DialogControlRecord{};
    };
    EXPECT_EQ(control(kUnit).value, "cm");
    EXPECT_THAT(control(kUnit).details, ElementsAre("item mm", "item cm", "item m"));
    EXPECT_EQ(control(kRound).value, "on");
    EXPECT_EQ(control(kLeft).value, "off"); // the radio button switched on switched its neighbour off
    EXPECT_EQ(control(kRight).value, "on");
    EXPECT_EQ(control(kRight).placement, "right of 10");
    EXPECT_EQ(control(kLeft).placement, "first in 12");
    EXPECT_FALSE(control(kFilter).visible);
    EXPECT_EQ(control(kDefaultButtonID).kind, "OK button");
    // The record shows the control's final state, while this shows that the pressed check box also
    // reached the dialog's bound member.
    EXPECT_TRUE(dialog.round);
}

TEST_F(DialogEngineTest, AlignedEdgesAreKeptWithTheControlAndRecorded) {
    SampleDialog dialog("Aligned", 1);
    // The edges are set while the dialog runs, because its number is taken from the open dialog.
    // Three of the five calls are refused: an item aligned with itself, a reference that does not
    // exist and a control that does not exist.
    Dialogs().Respond([&dialog](DialogUser& user) {
        const int32_t id = dialog.GetDialogID();
        EXPECT_TRUE(gSDK->AlignItemEdge(id, kRight, EDialogEdge::Bottom, kLeft));
        EXPECT_TRUE(gSDK->AlignItemEdge(id, kRight, EDialogEdge::Right, kUnit));
        EXPECT_FALSE(gSDK->AlignItemEdge(id, kRight, EDialogEdge::Top, kRight)) << "itself";
        EXPECT_FALSE(gSDK->AlignItemEdge(id, kRight, EDialogEdge::Top, 99)) << "no such reference";
        EXPECT_FALSE(gSDK->AlignItemEdge(id, 99, EDialogEdge::Top, kLeft)) << "no such control";
        user.OK();
    });
    dialog.RunDialogLayout("");
    // The refused calls must leave no trace: kRight carries just its two accepted edges, joined by
    // a comma, and the other controls have an empty text.
    for (const Standin::DialogControlRecord& control : LastShown().controls)
        EXPECT_EQ(control.aligned, control.id == kRight ? "bottom with " + std::to_string(kLeft) +
                                                              ", right with " + std::to_string(kUnit)
                                                        : "")
            << control.id;
}

TEST_F(DialogEngineTest, SavedSettingsTagRemembersTheWindowButNoValue) {
    // Builds a new dialog object for each run, so the saved setting under "Tests" and "Window" is
    // the only thing that can carry the window from the first run to the second.
    auto run = [&](const std::function<void(DialogUser&)>& respond) {
        SampleDialog dialog("Window", 1.5);
        // Without this the 640 by 480 window asked for below would be a refused resize.
        dialog.resizable = true;
        dialog.SetSavedSettingsTag("Tests", "Window");
        Dialogs().Respond(respond);
        dialog.RunDialogLayout("");
    };
    run([](DialogUser& user) {
        EXPECT_TRUE(user.MoveWindow({20, 30, 640, 480}));
        user.SetValue(kValue, "8");
        user.OK();
    });
    run([](DialogUser& user) {
        EXPECT_EQ(user.Value(kValue), "1.5"); // each run starts from its caller's value
        EXPECT_EQ(user.GetDialog().window, (Standin::WindowPlacement{20, 30, 640, 480}));
        user.Cancel();
    });

    // The first run found nothing saved, so its "restored" is empty; the second reports the four
    // numbers that the first one left.
    EXPECT_EQ(Dialogs().Shown().front().restored, "");
    EXPECT_EQ(Dialogs().Shown().back().restored, "20 30 640 480");
    std::vector<std::string> saved;
    // The key is the pair of category and tag. The single entry holds the window and not the 8
    // typed in the first run, and the cancelled second run left it as it was.
    for (const auto& [key, value] : app.SavedSettings())
        saved.push_back(key.first.GetStdString() + "/" + key.second.GetStdString() + "=" +
                        value.GetStdString());
    EXPECT_THAT(saved, ElementsAre("Tests/Window=20 30 640 480"));
}

TEST_F(DialogEngineTest, FixedSizeDialogRefusesResizing) {
    SampleDialog dialog("Fixed", 1);
    Dialogs().Respond([](DialogUser& user) {
        // The first call asks for another width and is refused as a whole; the second keeps the
        // size at 400 by 300 and only moves the window, which a fixed dialog allows.
        EXPECT_FALSE(user.MoveWindow({0, 0, 999, 300}));
        EXPECT_TRUE(user.MoveWindow({5, 5, 400, 300}));
        user.OK();
    });
    dialog.RunDialogLayout("");
    EXPECT_EQ(LastShown().window, "5 5 400 300");
    EXPECT_THAT(LastShown().rejected, ElementsAre("Fixed: window: the dialog cannot be resized that way"));
}

TEST_F(DialogEngineTest, KeyedResponderIsTakenBeforeTheQueue) {
    SampleDialog byTitle("Keyed", 1), byTag("Other", 1), byCategoryAndTag("Third", 1);
    byTag.SetSavedSettingsTag("Tests", "ByTag");
    byCategoryAndTag.SetSavedSettingsTag("Tests", "/Both");
    // The queued responder cancels and the keyed ones confirm, so the result of a run tells which
    // of them answered. It is still waiting at the end, as the count of 1 shows.
    Dialogs().Respond([](DialogUser& user) { user.Cancel(); });
    // A key can be category and tag together, the tag alone or the title. The three are added in
    // the reverse order of the runs below, so a match by position instead of by key would fail.
    // The tag "/Both" brings its own slash, which makes the joined key "Tests/Both".
    Dialogs().RespondTo("Tests/Both", [](DialogUser& user) { user.OK(); });
    Dialogs().RespondTo("ByTag", [](DialogUser& user) { user.OK(); });
    Dialogs().RespondTo("Keyed", [](DialogUser& user) { user.OK(); });

    EXPECT_EQ(byTitle.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_EQ(byTag.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_EQ(byCategoryAndTag.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_EQ(Dialogs().WaitingResponders(), 1u);
}

// Confirms itself on the first control event. The base class is called first, so the event is
// logged before the dialog asks to close.
class SelfClosingDialog : public SampleDialog {
public:
    using SampleDialog::SampleDialog;
    void OnControlEvent(TControlID id, VWFC::VWUI::VWDialogEventArgs& args) override {
        SampleDialog::OnControlEvent(id, args);
        CloseDialog(true);
    }
};

TEST_F(DialogEngineTest, DialogCanConfirmItselfFromAControlEvent) {
    SelfClosingDialog dialog("Self", 1);
    // The responder never presses OK. If CloseDialog(true) had no effect, the run would end as
    // left open and return Cancel. The log shows that closing from inside the handler still lets
    // the "update" through before "ok" and "set-down".
    Dialogs().Respond([](DialogUser& user) { user.SetValue(kValue, "6"); });

    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_OK);
    EXPECT_THAT(dialog.log,
                ElementsAre("ddx", "set-up", "content", "update", "control 3", "update", "ok", "set-down"));
}

// A dialog whose layout cannot be completed: both texts use number 3, so creating the second one
// fails and the && chain returns false.
class BrokenDialog : public VWFC::VWUI::VWDialog {
public:
    bool CreateDialogLayout() override {
        return CreateDialog("Broken", "OK", "Cancel", false, false, false) &&
               fText.CreateControl(this, "a", 5) && fSameId.CreateControl(this, "b", 5);
    }

private:
    VWFC::VWUI::VWStaticTextCtrl fText{3};
    VWFC::VWUI::VWStaticTextCtrl fSameId{3};
};

TEST_F(DialogEngineTest, DialogWhoseLayoutFailsDoesNotOpen) {
    BrokenDialog dialog;
    // A failed layout has a result of its own, distinct from Cancel, and leaves no record, as the
    // dialog never came up.
    EXPECT_EQ(dialog.RunDialogLayout(""), kDialogResult_Failed);
    EXPECT_THAT(Dialogs().Shown(), IsEmpty());
}

TEST_F(DialogEngineTest, QuestionAlertIsPlayedByAResponderKeyedByItsText) {
    // The alert's text serves as the key. Control 3 is the "Both" button, whose answer is 2.
    Dialogs().RespondTo("Replace?", [](DialogUser& user) { EXPECT_TRUE(user.Press(3)); });
    EXPECT_EQ(gSDK->AlertQuestion("Replace?", "", 1, "Yes", "No", "Both", ""), 2);

    // The pushed 0 answers the next question although a responder is keyed to it; that responder
    // is kept and answers the question after that with 1. The fourth question finds neither and
    // gets its default, 1.
    app.PushQuestionAnswer(0);
    Dialogs().RespondTo("Replace?", [](DialogUser& user) { user.OK(); });
    EXPECT_EQ(gSDK->AlertQuestion("Replace?", "", 1, "Yes", "No", "", ""), 0); // pushed answers come first
    EXPECT_EQ(gSDK->AlertQuestion("Replace?", "", 1, "Yes", "No", "", ""), 1);
    EXPECT_EQ(gSDK->AlertQuestion("Replace?", "", 1, "Yes", "No", "", ""), 1); // the default button

    // Only the two questions played by a responder have a dialog record, the first and the third;
    // the alert list holds all four.
    ASSERT_EQ(Dialogs().Shown().size(), 2u);
    EXPECT_EQ(Dialogs().Shown()[0].closedBy, "Both");
    EXPECT_EQ(Dialogs().Shown()[0].result, 2);
    ASSERT_EQ(app.Alerts().size(), 4u);
    EXPECT_EQ(app.Alerts()[0].answer, 2);
}

// A question that may be remembered shows a check box; ticked, the answer is kept as the saved setting
// and answers the question from then on, which is no longer shown.
TEST_F(DialogEngineTest, ARememberedQuestionAnswersWithoutBeingShown) {
    TXString saved;
    // Cancel answers 0. The box was not ticked, so no setting may exist afterwards.
    Dialogs().RespondTo("Remove?", [](DialogUser& user) { user.Cancel(); });
    EXPECT_EQ(gSDK->AlertQuestionDontShowAgain("Remove?", "", 1, "", "", "", "MEP", "RemoveSystem", ""), 0);
    EXPECT_FALSE(gSDK->GetSavedSetting("MEP", "RemoveSystem", saved)) << "the box was left clear";
    app.PushQuestionAnswer(1);
    EXPECT_EQ(gSDK->AlertQuestionDontShowAgain("Remove?", "", 0, "", "", "", "MEP", "RemoveSystem", ""), 1);
    EXPECT_FALSE(gSDK->GetSavedSetting("MEP", "RemoveSystem", saved)) << "a pushed answer ticks nothing";

    // The default here is 0, so the returned 1 must come from the user's OK. With the box ticked,
    // that 1 is also saved as text.
    Dialogs().RespondTo("Remove?", [](DialogUser& user) {
        EXPECT_TRUE(user.Press(Standin::DialogEngine::kQuestionRememberBox));
        user.OK();
    });
    EXPECT_EQ(gSDK->AlertQuestionDontShowAgain("Remove?", "", 0, "", "", "", "MEP", "RemoveSystem", "Always"),
              1);
    EXPECT_EQ(LastShown().controls.size(), 3u);
    ASSERT_TRUE(gSDK->GetSavedSetting("MEP", "RemoveSystem", saved));
    EXPECT_EQ(saved, "1");

    // The remembered 1 wins over the pushed 0, which is not used up and stays waiting. The counts
    // do not move: three alerts so far, two of them played by a responder.
    app.PushQuestionAnswer(0);
    EXPECT_EQ(gSDK->AlertQuestionDontShowAgain("Remove?", "", 0, "", "", "", "MEP", "RemoveSystem", ""), 1);
    EXPECT_EQ(app.Alerts().size(), 3u) << "the remembered question is not shown";
    EXPECT_EQ(Dialogs().Shown().size(), 2u);

    // A saved value that is no answer is not taken for one: the question is asked, and takes the answer
    // that was pushed before and is still waiting.
    gSDK->SetSavedSetting("MEP", "RemoveSystem", "yes");
    EXPECT_EQ(gSDK->AlertQuestionDontShowAgain("Remove?", "", 1, "", "", "", "MEP", "RemoveSystem", ""), 0);
    EXPECT_EQ(app.Alerts().size(), 4u);
}

} // namespace
