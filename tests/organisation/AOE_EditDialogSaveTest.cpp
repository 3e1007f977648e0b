// The record field editor's OK: the values of enabled controls written to the chosen objects whose values
// differ (a locked field not, a mixed check box not, a pop-up only over another of the object's choices),
// each object recorded in the open undo event, then every chosen object regenerated once under the
// progress dialog (or without it, when the host has none). Cancel writes and regenerates nothing.

#include "AoeEditFixture.h"

#include "frame/UndoSupport.h"
#include "host/HostIdentifiers.h"
#include "host/TXResStr.h"

namespace {

using Standin::DialogUser;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Runs the editor on small sets of ducts and rectangles, lets a scripted user act in it, and then
// compares the objects' values, the undo journal, the reset counts and the progress records.
// SaveField is the common path for a single field: it makes one duct per starting value, hands the
// open dialog to an action, confirms, and returns the values in the order of the ducts. The
// actions are plain functions, so the case tables can hold them beside the expected values. An
// action must leave the dialog open, because SaveField presses OK after it. Tests that need
// several fields, named objects or Cancel call RunEditor themselves.
class AoeEditSave : public AoeEditFixture {
protected:
    // Ducts with the field's values, the field shown alone; the user acts and confirms. The values after.
    std::vector<std::string> SaveField(const char* field, const std::vector<const char*>& values,
                                       const std::function<void(DialogUser&, TControlID)>& act) {
        std::vector<HostObject*> ducts;
        for (const char* value : values)
            ducts.push_back(Duct(nullptr, {{field, value}}));
        // FieldIndex is negative for a name the duct's parametric format lacks, and the field is
        // then shown from the asset record. Shape and Mode are thus edited as parameters, Tag and
        // Count as record fields.
        const bool parameter = Standin::Document::FieldIndex(app.Doc().ParametricFormat(kDuct), field) >= 0;
        EXPECT_EQ(RunEditor({{parameter ? kDuct : kAsset, {field}}}, ducts,
                            [&](DialogUser& user) {
                                // Runs before OK, so what gets written depends on the state the
                                // action leaves behind: still locked, unlocked, or with a new
                                // value.
                                act(user, Id(field));
                                EXPECT_TRUE(user.OK());
                            }),
                  kDialogResult_OK);
        return ValuesOf(ducts, field);
    }
};

// For rows that test what OK does with a control exactly as set-up left it, be it locked, mixed or
// at "...".
void AoeEditNothing(DialogUser&, TControlID) {}

// Takes the control's id only to fit the signature of the case tables, since Unlock acts on the
// whole dialog. The press is expected to succeed, so use this only where the starting values lock
// something.
void AoeEditUnlock(DialogUser& user, TControlID) {
    EXPECT_TRUE(user.Press(Zeruzid::AOE_EditDialog::kUnlock));
}

// The user unlocks when the control is locked, then sets the value.
auto AoeEditSet(const char* value) {
    // Captures the pointer, not the text, so the value must outlive the returned function, as the
    // string literals passed here do.
    return [value](DialogUser& user, TControlID id) {
        // Lets one action serve shared and differing starting values: with Count at 1 and 2 it
        // unlocks first, with Width at 1 and 1 it types at once.
        if (!user.Control(id)->enabled)
            AoeEditUnlock(user, id);
        EXPECT_TRUE(user.SetValue(id, value));
    };
}

// The three rows start from the same ducts, whose third value locks Tag at L-1. Unlocking without
// typing is already enough for OK to write that L-1 over the L-2.
TEST_F(AoeEditSave, ALockedFieldIsWrittenOnlyOnceUnlocked) {
    const struct {
        const char* what;
        std::function<void(DialogUser&, TControlID)> act;
        std::vector<std::string> after;
    } cases[] = {
        {"left locked", AoeEditNothing, {"L-1", "L-1", "L-2"}},
        {"unlocked", AoeEditUnlock, {"L-1", "L-1", "L-1"}},
        {"unlocked and typed", AoeEditSet("L-3"), {"L-3", "L-3", "L-3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SaveField("Tag", {"L-1", "L-1", "L-2"}, c.act), c.after);
    }
}

// Rows whose control ends without a definite choice expect the old values back: a class or radio
// with nothing selected, a mixed check box, a pop-up at "...". In the long pop-up row Rect and
// Round become Oval, while the empty text and Square are no choices of the duct and stay.
TEST_F(AoeEditSave, EachKindWritesItsValueWhereItDiffers) {
    const struct {
        const char* what;
        const char* field;
        std::vector<const char*> before;
        std::function<void(DialogUser&, TControlID)> act;
        // The values as stored, not as shown: High is the third of Off, Low and High, so choosing
        // it stores position 2.
        std::vector<std::string> after;
    } cases[] = {
        {"an integer typed", "Count", {"1", "2"}, AoeEditSet("7"), {"7", "7"}},
        {"a real typed", "Width", {"1", "1"}, AoeEditSet("3.5"), {"3.5", "3.5"}},
        {"an angle typed", "Turn", {"10", "20"}, AoeEditSet("45"), {"45", "45"}},
        {"a static text typed", "Code", {"A", "B"}, AoeEditSet("C"), {"C", "C"}},
        {"a boolean left mixed", "Serviced", {"TRUE", "FALSE"}, AoeEditNothing, {"TRUE", "FALSE"}},
        {"a boolean set", "Serviced", {"TRUE", "FALSE"}, AoeEditSet("on"), {"TRUE", "TRUE"}},
        {"a boolean cleared", "Serviced", {"TRUE", "TRUE"}, AoeEditSet("off"), {"FALSE", "FALSE"}},
        {"a class chosen", "Group", {"Ducts", "Pipes"}, AoeEditSet("Pipes"), {"Pipes", "Pipes"}},
        {"no class chosen", "Group", {"Gone", "Gone"}, AoeEditUnlock, {"Gone", "Gone"}},
        {"a radio chosen", "Mode", {"0", "1"}, AoeEditSet("High"), {"2", "2"}},
        {"a radio left without item", "Mode", {"7", "7"}, AoeEditUnlock, {"7", "7"}},
        {"a pop-up left at ...", "Shape", {"Rect", "Round"}, AoeEditNothing, {"Rect", "Round"}},
        {"a pop-up chosen",
         "Shape",
         {"Rect", "Round", "", "Square", "Oval"},
         AoeEditSet("Oval"),
         {"Oval", "Oval", "", "Square", "Oval"}},
        {"a pop-up's shared choice kept", "Shape", {"Oval", "Oval"}, AoeEditNothing, {"Oval", "Oval"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SaveField(c.field, c.before, c.act), c.after);
    }
}

// The fields the user left alone keep their values when OK writes another: a pop-up's shared choice, a real
// read back from its field.
TEST_F(AoeEditSave, AnUntouchedFieldStaysAsItWas) {
    // The ducts agree on all three fields, so Tag can be typed without Unlock. 0.1 has no exact
    // double, which would let a write-back of Width with other digits show up in the text
    // comparison.
    HostObject* first = Duct("D1", {{"Shape", "Rect"}, {"Tag", "A"}, {"Width", "0.1"}});
    HostObject* second = Duct("D2", {{"Shape", "Rect"}, {"Tag", "A"}, {"Width", "0.1"}});
    RunEditor({{kAsset, {"Tag", "Width"}}, {kDuct, {"Shape"}}}, {first, second}, [&](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(Id("Tag"), "B"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_THAT(ValuesOf({first, second}, "Tag"), ElementsAre("B", "B"));
    EXPECT_THAT(ValuesOf({first, second}, "Shape"), ElementsAre("Rect", "Rect"));
    EXPECT_THAT(ValuesOf({first, second}, "Width"), ElementsAre("0.1", "0.1"));
}

// Every chosen object is recorded in the open event for each field before it is written, so that undoing
// the event restores the values; the editor opens no event of its own.
TEST_F(AoeEditSave, TheObjectsAreRecordedInTheOpenEvent) {
    HostObject* first = Duct("D1", {{"Tag", "A"}});
    HostObject* plain = Rectangle("R1", {{"Tag", "B"}});
    // Has no asset record, so there is no Tag or Count to write on it, yet it is a chosen object
    // and is expected in the journal below.
    HostObject* bare = Duct("D2", {}, false);
    {
        // Must be open before the editor runs and still be open when its records are read; the
        // inner block decides when it ends.
        CUndoSupport event(kUndoMethod, "Organisation - objects");
        RunEditor({{kAsset, {"Tag", "Count"}}}, {first, plain, bare}, [&](DialogUser& user) {
            // A and B lock Tag, so the action presses Unlock before it types.
            AoeEditSet("C")(user, Id("Tag"));
            EXPECT_TRUE(user.SetValue(Id("Count"), "4"));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_THAT(ValuesOf({first, plain}, "Tag"), ElementsAre("C", "C"));
        const std::vector<Standin::UndoEvent>& open = app.Doc().Journal().OpenEvents();
        ASSERT_THAT(open, SizeIs(1)) << "no event of the editor's own";
        std::vector<std::string> recorded;
        for (const Standin::UndoRecord& record : open.front().records)
            recorded.push_back(Standin::UndoRecordKindName(record.kind) + " " +
                               record.objectName.GetStdString());
        // Two fields times three objects give six entries, grouped by field: D1, R1, D2 for the
        // first, then the same three again for the second.
        EXPECT_THAT(recorded, ElementsAre("BothSwap D1", "BothSwap R1", "BothSwap D2", "BothSwap D1",
                                          "BothSwap R1", "BothSwap D2"));
        // Marks the event as failed, so it is rolled back when the block ends. The checks after
        // the block therefore expect A and B again, and Count back at 0.
        event.SetState(false);
    }
    EXPECT_THAT(ValuesOf({first, plain}, "Tag"), ElementsAre("A", "B"));
    EXPECT_THAT(ValuesOf({first, plain}, "Count"), ElementsAre("0", "0"));
}

TEST_F(AoeEditSave, OKRegeneratesEveryChosenObjectOnceUnderTheProgress) {
    const std::vector<HostObject*> objects{Duct("D1", {{"Tag", "A"}}), Duct("D2", {{"Tag", "A"}}),
                                           Rectangle("R1", {{"Tag", "A"}})};
    RunEditor({{kAsset, {"Tag"}}}, objects, [](DialogUser& user) { EXPECT_TRUE(user.OK()); });
    EXPECT_THAT((std::vector<size_t>{ResetsOf("D1"), ResetsOf("D2"), ResetsOf("R1")}), Each(1u))
        << "whether a value changed or not";

    // Ends the test when there is no record, because front() on an empty container is undefined.
    ASSERT_THAT(app.Progress().Records(), SizeIs(1));
    const Standin::ProgressRecord& progress = app.Progress().Records().front();
    // Reads the expected texts from the string resources, so the checks do not depend on their
    // wording.
    const auto text = [](const char* key) { return TXResStr("OrganisationObjects", key); };
    EXPECT_EQ(progress.title, text("AEDialog_PDLG_Title"));
    EXPECT_EQ(progress.count, 3);
    EXPECT_TRUE(progress.closed);
    std::vector<Standin::ProgressUpdate> expected;
    // One update for each object, counted from 1: the second has a bottom text ending in 2/3 and
    // the numbers 2 and 3.
    for (uint16_t i = 1; i <= 3; ++i)
        expected.push_back({text("AEDialog_PDLG_TopText"), text("AEDialog_PDLG_MeterText"),
                            text("AEDialog_PDLG_BottomText") + " " + TXString(std::to_string(i)) + "/3", i,
                            3});
    EXPECT_THAT(progress.updates, ElementsAreArray(expected));
}

TEST_F(AoeEditSave, WithoutTheProgressDialogEveryObjectIsRegeneratedAllTheSame) {
    // Has to precede RunEditor, because the progress dialog is wanted while OK is being handled.
    app.WithholdInterface(IID_ProgressDialog);
    const std::vector<HostObject*> objects{Duct("D1", {{"Tag", "A"}}), Duct("D2", {{"Tag", "B"}})};
    RunEditor({{kAsset, {"Tag"}}}, objects, [&](DialogUser& user) {
        AoeEditSet("C")(user, Id("Tag"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_THAT(ValuesOf(objects, "Tag"), ElementsAre("C", "C"));
    EXPECT_EQ(ResetsOf("D1"), 1u);
    EXPECT_EQ(ResetsOf("D2"), 1u);
    EXPECT_THAT(app.Progress().Records(), IsEmpty());
}

TEST_F(AoeEditSave, CancelWritesAndRegeneratesNothing) {
    const std::vector<HostObject*> objects{Duct("D1", {{"Tag", "A"}}), Duct("D2", {{"Tag", "A"}})};
    EXPECT_EQ(RunEditor({{kAsset, {"Tag"}}}, objects,
                        [&](DialogUser& user) {
                            // The shared A leaves Tag enabled, so the new text does reach the
                            // control and Cancel alone keeps it from the objects.
                            EXPECT_TRUE(user.SetValue(Id("Tag"), "B"));
                            EXPECT_TRUE(user.Cancel());
                        }),
              kDialogResult_Cancel);
    EXPECT_THAT(ValuesOf(objects, "Tag"), ElementsAre("A", "A"));
    EXPECT_EQ(ResetsOf("D1"), 0u);
    EXPECT_THAT(app.Progress().Records(), IsEmpty());
}

} // namespace
