// Revisions and issues added, edited and removed through the drawing-border manager, per title block and in
// the drawing-wide lists, with the title blocks' counts and their title-block records.

#include "DrawingBorderManagerFixture.h"
#include "host/TXResStr.h"
#include "host/VWRecordObj.h"
#include "support/FieldList.h"

namespace {

using namespace Zeruzid::DrawingBorderNames;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests share one pattern: fill the records, queue answers for the entry dialog, run the
// manager with a scripted user, then read the records and counts back. Queued answers are used up
// in the order they were given, so they must follow the order of the button presses in the script.
class DrawingBorderEditing : public DrawingBorderManagerFixture {
protected:
    // The user switches the revisions' mode on the second page.
    static void ChooseRevisionMode(DialogUser& user, int32_t mode) {
        EXPECT_TRUE(user.Choose(Manager::kRevisionMode, mode));
    }
};

TEST_F(DrawingBorderEditing, SeveralBordersListTheSlotsTheyShareAndEditAndAddInEach) {
    FillRevisions(Revisions(border1), {1, 2, 3});
    FillRevisions(Revisions(border2), {1, 3});
    // Gives the second border a different text in slot 2, "X2" against "R2", while slots 1 and 3
    // stay equal. That one difference is what keeps slot 2 out of the shared list.
    FillRevisions(Revisions(border2), {2}, "X");
    AnswerEntry("Stairs");
    AnswerEntry("Doors");
    Dialogs().RespondTo(kEntryDialog, [](DialogUser& user) {
        EXPECT_EQ(EntryNumber(user), "/") << "each border takes its own slot";
        EXPECT_TRUE(user.SetValue(Zeruzid::CRV_Dialog_AddEdit::kDescription, "Roof"));
        EXPECT_TRUE(user.OK());
    });
    RunManager([](DialogUser& user) {
        EXPECT_TRUE(user.SelectRows(Manager::kBorders, {0, 1}));
        // The numbers shown are slot numbers, not row numbers: slot 2 is left out and slot 3 keeps
        // its "3".
        EXPECT_THAT(Column(user, Manager::kRevisions, 0), ElementsAre("1", "3"));
        EXPECT_TRUE(user.SelectRows(Manager::kRevisions, {0}));
        EXPECT_TRUE(user.Press(Manager::kEditRevision)); // "Stairs"
        // Row 1 is slot 3 here, since slot 2 is not listed. Taking the row for the slot would
        // write "Doors" over R2 and X2.
        EXPECT_TRUE(user.SelectRows(Manager::kRevisions, {1}));
        EXPECT_TRUE(user.Press(Manager::kEditRevision)); // "Doors"
        EXPECT_TRUE(user.Press(Manager::kAddRevision));  // "Roof"
        EXPECT_THAT(Column(user, Manager::kRevisions, 2), ElementsAre("Stairs", "Doors", "Roof"));
        EXPECT_TRUE(user.OK());
    });
    // Slot 2 keeps each border's own text through both edits. "Roof" lands in slot 4, the first
    // free one in both borders, which is why it could also appear in the shared list.
    EXPECT_THAT(RevisionSlots(Revisions(border1)), ElementsAre("Stairs", "R2", "Doors", "Roof"));
    EXPECT_THAT(RevisionSlots(Revisions(border2)), ElementsAre("Stairs", "X2", "Doors", "Roof"));
}

// Slot 3 is left empty between used ones, so the offered number and the slot that gets filled
// differ: the dialog offers 5, one past the last used slot, and the entry goes into slot 3.
TEST_F(DrawingBorderEditing, AnAddedRevisionOffersTheNextNumberAndFillsTheFirstFreeSlot) {
    FillRevisions(Revisions(border1), {1, 2, 4});
    SetParameter(border1, kNumRevsToShow, 3);
    Dialogs().RespondTo(kEntryDialog, [](DialogUser& user) {
        EXPECT_EQ(EntryNumber(user), "5");
        EXPECT_EQ(user.Value(Zeruzid::CRV_Dialog_AddEdit::kDate), "2024-03-07");
        EXPECT_TRUE(user.SetValue(Zeruzid::CRV_Dialog_AddEdit::kDescription, "Windows"));
        EXPECT_TRUE(user.OK());
    });
    RunManager([](DialogUser& user) {
        EXPECT_TRUE(user.SelectRows(Manager::kBorders, {0}));
        EXPECT_THAT(Column(user, Manager::kRevisions, 0), ElementsAre("1", "2", "4"));
        EXPECT_TRUE(user.Press(Manager::kAddRevision));
        // The new row is numbered by its slot, so it shows "3" and not the "5" the entry dialog
        // displayed.
        EXPECT_THAT(Column(user, Manager::kRevisions, 0), ElementsAre("1", "2", "3", "4"));
        EXPECT_EQ(user.Value(Manager::kRevisionsToShow), "4");
        EXPECT_TRUE(user.OK());
    });
    EXPECT_THAT(RevisionSlots(Revisions(border1)), ElementsAre("R1", "R2", "Windows", "R4"));
    // The scripted user typed no date, so this is the one the entry dialog offered.
    EXPECT_EQ(Zeruzid::ReadRevision(Revisions(border1), 3).date, "2024-03-07");
    EXPECT_EQ(Parameter(border1, kNumRevsToShow), 4);
    EXPECT_EQ(Parameter(border2, kNumRevsToShow), 0) << "not selected";
}

// The list numbers with letters; removing B moves C into slot 2 of every list the mode touches: the
// selected border's record, or the drawing-wide list and every border's record alike.
TEST_F(DrawingBorderEditing, RemovingALetteredRevisionMovesTheLaterOnesUpInEveryListOfTheMode) {
    for (const bool global : {false, true}) {
        SCOPED_TRACE(global ? "global" : "per drawing border");
        // Filled again on each pass, because the first pass leaves the selected border with two
        // revisions. The second border and the drawing-wide list get the same three, so the lists
        // differ afterwards only through the mode.
        for (MCObjectHandle list : {Revisions(border1), Revisions(border2), formats.globalRevisions})
            FillRevisions(list, {1, 2, 3});
        RunManager([global](DialogUser& user) {
            EXPECT_TRUE(user.SelectRows(Manager::kBorders, {0}));
            EXPECT_TRUE(user.Choose(Manager::kRevisionNumbering, Manager::kLetters));
            // Chosen in both passes instead of relying on what is stored, since the mode is kept
            // in the settings between runs.
            ChooseRevisionMode(user, global ? Manager::kGlobal : Manager::kPerDrawingBorder);
            EXPECT_THAT(Column(user, Manager::kRevisions, 0), ElementsAre("A", "B", "C"));
            EXPECT_TRUE(user.SelectRows(Manager::kRevisions, {1}));
            EXPECT_TRUE(user.Press(Manager::kRemoveRevisions));
            // Letters follow the slot, not the entry: after B is removed, the former C sits in
            // slot 2 and reads "B", while its text is still R3.
            EXPECT_THAT(Column(user, Manager::kRevisions, 0), ElementsAre("A", "B"));
            EXPECT_THAT(Column(user, Manager::kRevisions, 2), ElementsAre("R1", "R3"));
            EXPECT_TRUE(user.OK());
        });
        EXPECT_THAT(RevisionSlots(Revisions(border1)), ElementsAre("R1", "R3"));
        // Named vectors instead of ElementsAre, because matchers for two and three elements have
        // different types and could not be the two branches of one conditional.
        const std::vector<std::string> untouched{"R1", "R2", "R3"};
        const std::vector<std::string> closed{"R1", "R3"};
        EXPECT_EQ(RevisionSlots(Revisions(border2)), global ? closed : untouched);
        EXPECT_EQ(RevisionSlots(formats.globalRevisions), global ? closed : untouched);
        EXPECT_FALSE(VWFC::VWObjects::VWParametricObj(border1).GetParamBool(kUseNumForRev));
    }
}

// The two borders have the same five revisions and differ only in their counts. Removing two rows
// takes 5 to 3, but 1 stops at 0 instead of reaching -1.
TEST_F(DrawingBorderEditing, CountsFallByTheRowsRemovedButNotBelowZero) {
    FillRevisions(Revisions(border1), {1, 2, 3, 4, 5});
    FillRevisions(Revisions(border2), {1, 2, 3, 4, 5});
    SetParameter(border1, kNumRevsToShow, 5);
    SetParameter(border2, kNumRevsToShow, 1);
    for (const int32_t row : {0, 1})
        RunManager([row](DialogUser& user) {
            EXPECT_TRUE(user.SelectRows(Manager::kBorders, {row}));
            // Rows 1 and 3 are slots 2 and 4. Removing slot 2 moves R4 up into slot 3, so a
            // removal that then still used 4 would take R5 and leave R1, R3, R4. The expected R1,
            // R3, R5 rules that out.
            EXPECT_TRUE(user.SelectRows(Manager::kRevisions, {1, 3}));
            EXPECT_TRUE(user.Press(Manager::kRemoveRevisions));
            EXPECT_TRUE(user.OK());
        });
    EXPECT_THAT(RevisionSlots(Revisions(border1)), ElementsAre("R1", "R3", "R5"));
    EXPECT_THAT(RevisionSlots(Revisions(border2)), ElementsAre("R1", "R3", "R5"));
    EXPECT_EQ(Parameter(border1, kNumRevsToShow), 3);
    EXPECT_EQ(Parameter(border2, kNumRevsToShow), 0);
}

TEST_F(DrawingBorderEditing, AGlobalRevisionGoesToEveryBorderAndRaisesEveryCountWhateverIncrementOnAddSays) {
    AnswerEntry("Facade");
    RunManager([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(Manager::kIncrementOnAdd, "off"));
        ChooseRevisionMode(user, Manager::kGlobal);
        // Only the second border is selected, yet the entry is expected in the first one and in
        // the drawing-wide list as well.
        EXPECT_TRUE(user.SelectRows(Manager::kBorders, {1}));
        EXPECT_TRUE(user.Press(Manager::kAddRevision));
        EXPECT_THAT(Column(user, Manager::kRevisions, 2), ElementsAre("Facade"));
        EXPECT_TRUE(user.OK());
    });
    for (MCObjectHandle list : {formats.globalRevisions, Revisions(border1), Revisions(border2)})
        EXPECT_THAT(RevisionSlots(list), ElementsAre("Facade"));
    EXPECT_EQ(Parameter(border1, kNumRevsToShow), 1);
    EXPECT_EQ(Parameter(border2, kNumRevsToShow), 1);
    // The third border is left out of "every border": its count stays at 0 and it gets no revision
    // record.
    EXPECT_EQ(Parameter(border3, kNumRevsToShow), 0) << "on a design layer";
    EXPECT_EQ(Revisions(border3), nullptr);
    // Shows that the switch really was stored as off, so the raised counts above come from the
    // global mode and not from a setting that failed to change.
    EXPECT_FALSE(SettingFlag(kIncrementNumOnAdd));
}

TEST_F(DrawingBorderEditing, ClearingAllRevisionsEmptiesEveryBorderOnceAndKeepsTheGlobalList) {
    FillRevisions(Revisions(border1), {1, 2});
    FillRevisions(Revisions(border2), {1});
    FillRevisions(formats.globalRevisions, {1, 2});
    SetParameter(border1, kNumRevsToShow, 2);
    SetParameter(border2, kNumRevsToShow, 1);
    RunManager([](DialogUser& user) {
        // One border is selected, but the button clears both. The drawing-wide list is filled
        // beforehand to show that it is left alone.
        EXPECT_TRUE(user.SelectRows(Manager::kBorders, {0}));
        EXPECT_TRUE(user.Press(Manager::kResetRevisions));
        EXPECT_THAT(Column(user, Manager::kRevisions, 0), IsEmpty());
        EXPECT_TRUE(user.Press(Manager::kResetIssues)); // does nothing
        EXPECT_TRUE(user.OK());
    });
    EXPECT_THAT(RevisionSlots(Revisions(border1)), IsEmpty());
    EXPECT_THAT(RevisionSlots(Revisions(border2)), IsEmpty());
    EXPECT_THAT(RevisionSlots(formats.globalRevisions), ElementsAre("R1", "R2"));
    EXPECT_EQ(Parameter(border1, kNumRevsToShow), 0);
    EXPECT_EQ(Parameter(border2, kNumRevsToShow), 0);
    // A single alert means the question is asked once and not per border, and that the issues'
    // button showed none. The assertion also guards the index on the next line.
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].text, TXResStr("OrganisationDrawingborders", "Dialog_PB_ResetRevisions_Popup"));
}

// The last revision goes into the title-block record named in the settings, into the fields it has, after
// the user edits revision 2 or removes both revisions; without revisions the fields are emptied (no letter
// stands for a missing number).
TEST_F(DrawingBorderEditing, TheLastRevisionFillsTheFieldsTheTitleBlockRecordHas) {
    // The last two members are the texts expected in the record afterwards, with "old" for a field
    // left as it was. In the case without a number field, that number is not compared.
    struct Case {
        const char* name;
        const char* recordName;
        bool numberField;
        bool useLetters;
        bool removeAll;
        const char* number;
        const char* date;
    };
    // The order matters: the letter numbering is stored in the title block, and a case without
    // letters does not switch back to numbers. The cases with letters therefore come last; placed
    // earlier, they would turn the expected "2" into "B".
    const Case cases[] = {
        {"no record named", "", true, false, false, "old", "old"},
        {"only a date field", "Sheet Info", false, false, false, "old", "d2"},
        {"both fields", "Sheet Info", true, false, false, "2", "d2"},
        {"both fields, letters", "Sheet Info", true, true, false, "B", "d2"},
        {"no revisions left, letters", "Sheet Info", true, true, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A format of its own for each case, such as "Sheet Info both fields", because the same
        // drawing and title block serve the whole loop and records from earlier cases stay
        // attached.
        const TXString formatName = TXString("Sheet Info ") + c.name;
        HostObject* format = app.Doc().CreateRecordFormat(formatName);
        if (c.numberField)
            app.Doc().AddField(format, Field("Revision", 4, "old"));
        app.Doc().AddField(format, Field("RevDate", 4, "old"));
        // Attached after the fields are in the format, so the record starts with "old" in those it
        // has and an untouched field can be recognised.
        MCObjectHandle record = gSDK->AttachRecord(border1, format);
        VWFC::VWObjects::VWRecordFormatObj settings(formats.settings);
        // The case's record name only tells whether a name is set at all; the name stored is the
        // one made for this case. Both field names are set every time, even when the format has no
        // "Revision" field.
        settings.SetParamString(kTBRecordName, *c.recordName ? formatName : TXString());
        settings.SetParamString(kTBRFN_LastRevision, "Revision");
        settings.SetParamString(kTBRFN_Date, "RevDate");
        // Restores slot 2, which an earlier case has changed to "Stairs". The expected date "d2"
        // belongs to this slot, the last one in use.
        FillRevisions(Revisions(border1), {1, 2});
        // Queued for the edit alone. The removal case does not open the entry dialog, so an answer
        // would be left over.
        if (!c.removeAll)
            AnswerEntry("Stairs");
        RunManager([&c](DialogUser& user) {
            EXPECT_TRUE(user.SelectRows(Manager::kBorders, {0}));
            if (c.useLetters)
                EXPECT_TRUE(user.Choose(Manager::kRevisionNumbering, Manager::kLetters));
            if (c.removeAll) {
                EXPECT_TRUE(user.SelectRows(Manager::kRevisions, {0, 1}));
                EXPECT_TRUE(user.Press(Manager::kRemoveRevisions));
            } else {
                EXPECT_TRUE(user.SelectRows(Manager::kRevisions, {1}));
                EXPECT_TRUE(user.Press(Manager::kEditRevision));
            }
            EXPECT_TRUE(user.OK());
        });
        const VWFC::VWObjects::VWRecordObj shown(record);
        EXPECT_EQ(shown.GetParamString("RevDate"), c.date);
        if (c.numberField)
            EXPECT_EQ(shown.GetParamString("Revision"), c.number);
    }
}

// The number field is part of the stored issue but not of what the scripted user enters. An edit
// therefore has to carry "T-07" over from the stored entry, and an added issue must not inherit
// it.
TEST_F(DrawingBorderEditing, AnEditedIssueKeepsItsNumberFieldAndAnAddedOneStartsEmpty) {
    Issue stored;
    stored.number = "1";
    stored.note = "Tender";
    stored.date = "d1";
    stored.numberField = "T-07";
    ASSERT_TRUE(Zeruzid::WriteIssue(stored, Issues(border1)));
    AnswerEntry("Tender, revised");
    AnswerEntry("Construction");
    RunManager([](DialogUser& user) {
        EXPECT_TRUE(user.SelectRows(Manager::kBorders, {0}));
        EXPECT_TRUE(user.SelectRows(Manager::kIssues, {0}));
        EXPECT_TRUE(user.Press(Manager::kEditIssue));
        // Pressed right after the edit, so a value left behind by the edited issue would turn up
        // in the new one.
        EXPECT_TRUE(user.Press(Manager::kAddIssue));
        EXPECT_THAT(Column(user, Manager::kIssues, 2), ElementsAre("Tender, revised", "Construction"));
        EXPECT_TRUE(user.OK());
    });
    const Issue edited = Zeruzid::ReadIssue(Issues(border1), 1);
    EXPECT_EQ(edited.note, "Tender, revised");
    EXPECT_EQ(edited.numberField, "T-07");
    EXPECT_EQ(Zeruzid::ReadIssue(Issues(border1), 2).numberField, "");
    // The count began at 0 and ends at 1, so the edit did not raise it.
    EXPECT_EQ(Parameter(border1, kNumIssuesToShow), 1) << "the added issue";
}

// A list of 50 entries takes no more: per border the entry is stored nowhere and no count rises; the
// drawing-wide list refuses a 51st entry, which no slot could hold, in every border too.
TEST_F(DrawingBorderEditing, AFullListStoresAndCountsNothingMore) {
    // Uses up every slot in the first border and the drawing-wide list but leaves the second
    // border empty, so it would still have room for an entry.
    for (int32_t slot = 1; slot <= Zeruzid::kDrawingBorderSlots; ++slot)
        for (MCObjectHandle list : {Revisions(border1), formats.globalRevisions})
            FillRevisions(list, {slot});
    SetParameter(border1, kNumRevsToShow, 50);
    for (const bool global : {false, true}) {
        SCOPED_TRACE(global ? "global" : "per drawing border");
        Dialogs().RespondTo(kEntryDialog, [global](DialogUser& user) {
            // The entry dialog still opens, offers one more than the 50 slots and accepts OK. The
            // entry is turned down afterwards, not in the dialog.
            EXPECT_EQ(EntryNumber(user), "51");
            EXPECT_TRUE(user.SetValue(Zeruzid::CRV_Dialog_AddEdit::kDescription, global ? "Global" : "Own"));
            EXPECT_TRUE(user.OK());
        });
        RunManager([global](DialogUser& user) {
            ChooseRevisionMode(user, global ? Manager::kGlobal : Manager::kPerDrawingBorder);
            EXPECT_TRUE(user.SelectRows(Manager::kBorders, {0}));
            EXPECT_TRUE(user.Press(Manager::kAddRevision));
            EXPECT_EQ(user.Browser(Manager::kRevisions)->GetRowCount(), 50);
            EXPECT_TRUE(user.OK());
        });
        // The last entry is still R50, so neither "Own" nor "Global" has overwritten the final
        // slot.
        EXPECT_EQ(RevisionSlots(Revisions(border1)).back(), "R50");
        EXPECT_EQ(RevisionSlots(formats.globalRevisions).back(), "R50");
        // This matters most in the global pass: the border has 50 free slots, but an entry the
        // drawing-wide list cannot hold must not reach it, or the two would no longer agree.
        EXPECT_THAT(RevisionSlots(Revisions(border2)), IsEmpty());
        EXPECT_EQ(Parameter(border1, kNumRevsToShow), 50);
        EXPECT_EQ(Parameter(border2, kNumRevsToShow), 0);
    }
}

} // namespace
