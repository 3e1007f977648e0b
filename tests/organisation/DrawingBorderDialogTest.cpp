// The drawing-border manager's dialog: what it lists, what it enables, the display settings of the selected
// title blocks, its modes and settings and how they are kept, and the entry dialog as the manager opens it.

#include "DrawingBorderManagerFixture.h"
#include "host/TXResStr.h"
#include "support/HostFixture.h"

namespace {

using namespace Zeruzid::DrawingBorderNames;
using Standin::DialogUser;
using ::testing::ElementsAre;

using DrawingBorderDialog = DrawingBorderManagerFixture;

// A text of the manager's string table as the user reads it.
std::string ManagerString(const char* key) {
    return TXResStr("OrganisationDrawingborders", key).GetStdString();
}
using DrawingBorderCommand = HostFixture;

TEST_F(DrawingBorderCommand, TheModuleDoesNotOfferTheManager) {
    EXPECT_EQ(app.FindExtensionMenu("Organisation - Drawing borders"), nullptr);
}

TEST_F(DrawingBorderDialog, ListsTheTitleBlocksOfSheetLayersWithOkAlone) {
    RunManager([](DialogUser& user) {
        EXPECT_THAT(user.Browser(Manager::kBorders)->RowLines(),
                    ElementsAre("A-101 | Ground floor | Border 1", "A-102 |  | Border 2"));
        EXPECT_EQ(user.Control(kCancelButtonID), nullptr);
        EXPECT_EQ(user.Value(Manager::kEntryTabs), "pane 10");
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(LastShown().title, TXResStr("OrganisationDrawingborders", "menu_title"));
    EXPECT_EQ(Revisions(border3), nullptr) << "a title block on a design layer gets no records";
}

// The inner tab control stands beside the borders inside the first page; the mode groups follow one
// another on the second, each with its explanation beside its pull-down and its button below.
TEST_F(DrawingBorderDialog, ThePagesHoldTheirControlsInPlace) {
    RunManager([](DialogUser& user) { EXPECT_TRUE(user.OK()); });
    const std::pair<TControlID, const char*> places[] = {
        {Manager::kBordersGroup, "first in 4"},   {Manager::kEntryTabs, "right of 6"},
        {Manager::kRevisions, "first in 10"},     {Manager::kIssues, "first in 11"},
        {Manager::kRemoveIssues, "below 17"},     {Manager::kIssuesToShow, "right of 26"},
        {Manager::kShowZone, "below 22"},         {Manager::kRevisionModeGroup, "first in 5"},
        {Manager::kIssueModeText, "right of 38"}, {Manager::kResetIssues, "below 39"},
        {Manager::kSettingsGroup, "below 36"},    {Manager::kDateField, "right of 52"},
    };
    for (const auto& [id, place] : places)
        EXPECT_EQ(Shown(id).placement, place) << id;
    EXPECT_FALSE(Shown(Manager::kRevisionModeText).enabled);
}

// Which buttons, lists and fields the user can use, by the borders and rows selected.
TEST_F(DrawingBorderDialog, ControlsAreEnabledByTheBordersAndRowsSelected) {
    FillRevisions(Revisions(border1), {1, 2});
    FillRevisions(Revisions(border2), {1, 2});
    struct Case {
        const char* name;
        std::vector<int32_t> borders;
        std::vector<int32_t> rows;
        bool add, edit, remove, lists, single;
    };
    const Case cases[] = {
        {"nothing selected", {}, {}, false, false, false, false, false},
        {"one border", {0}, {}, true, false, false, true, true},
        {"one border, one row", {0}, {1}, true, true, true, true, true},
        {"one border, two rows", {0}, {0, 1}, true, false, true, true, true},
        {"two borders, one row", {0, 1}, {0}, true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunManager([&c](DialogUser& user) {
            if (!c.borders.empty())
                EXPECT_TRUE(user.SelectRows(Manager::kBorders, c.borders));
            if (!c.rows.empty())
                EXPECT_TRUE(user.SelectRows(Manager::kRevisions, c.rows));
            const auto enabled = [&user](TControlID id) { return user.Control(id)->enabled; };
            for (TControlID add : {Manager::kAddRevision, Manager::kAddIssue})
                EXPECT_EQ(enabled(add), c.add) << add;
            EXPECT_EQ(enabled(Manager::kEditRevision), c.edit);
            EXPECT_EQ(enabled(Manager::kRemoveRevisions), c.remove);
            EXPECT_FALSE(enabled(Manager::kEditIssue)) << "no issue row selected";
            EXPECT_FALSE(enabled(Manager::kRemoveIssues));
            for (TControlID id :
                 {Manager::kRevisions, Manager::kIssues, Manager::kInsertRevBlock, Manager::kShowZone})
                EXPECT_EQ(enabled(id), c.lists) << id;
            for (TControlID id :
                 {Manager::kRevisionNumbering, Manager::kRevisionsToShow, Manager::kIssueNumbering,
                  Manager::kIssuesToShow, Manager::kRevisionsToShowLabel2})
                EXPECT_EQ(enabled(id), c.single) << id;
            EXPECT_TRUE(user.OK());
        });
    }
}

// Two title blocks that differ show mixed check boxes, also after an added revision has raised the counts
// shown; a change then writes the first one's numbering and counts into both, and leaves alone what a mixed
// box stands for.
TEST_F(DrawingBorderDialog, DifferingBordersShowMixedBoxesAndTakeTheFirstOnesValues) {
    SetFlag(border1, kInsertRevBlock, true);
    SetFlag(border2, kInsertRevBlock, false);
    SetFlag(border1, kShowZone, false);
    SetFlag(border2, kShowZone, true);
    SetFlag(border1, kUseNumForRev, false);
    SetParameter(border1, kNumRevsToShow, 4);
    SetParameter(border2, kNumRevsToShow, 9);
    AnswerEntry("Stairs");
    RunManager([](DialogUser& user) {
        EXPECT_TRUE(user.SelectRows(Manager::kBorders, {0, 1}));
        EXPECT_EQ(user.Value(Manager::kInsertRevBlock), "mixed");
        EXPECT_EQ(user.Value(Manager::kShowZone), "mixed");
        EXPECT_EQ(user.Value(Manager::kRevisionNumbering), "letters");
        EXPECT_TRUE(user.Press(Manager::kAddRevision));
        EXPECT_EQ(user.Value(Manager::kRevisionsToShow), "5");
        EXPECT_EQ(user.Value(Manager::kInsertRevBlock), "mixed");
        EXPECT_TRUE(user.Press(Manager::kShowZone));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_TRUE(VWFC::VWObjects::VWParametricObj(border1).GetParamBool(kInsertRevBlock));
    EXPECT_FALSE(VWFC::VWObjects::VWParametricObj(border2).GetParamBool(kInsertRevBlock));
    for (HostObject* border : {border1, border2}) {
        const VWFC::VWObjects::VWParametricObj titleBlock(border);
        EXPECT_TRUE(titleBlock.GetParamBool(kShowZone));
        EXPECT_FALSE(titleBlock.GetParamBool(kUseNumForRev));
        EXPECT_EQ(titleBlock.GetParamLong(kNumRevsToShow), 5);
    }
}

TEST_F(DrawingBorderDialog, AModeChangeIsStoredAtOnceAndShownWhenReopened) {
    FillRevisions(formats.globalRevisions, {1}, "Global ");
    FillRevisions(Revisions(border1), {1, 2});
    RunManager([this](DialogUser& user) {
        EXPECT_TRUE(user.SelectRows(Manager::kBorders, {0}));
        EXPECT_TRUE(user.Choose(Manager::kIssueMode, Manager::kGlobal));
        EXPECT_FALSE(SettingFlag(kUseIssDefaultModus)) << "stored at once";
        EXPECT_TRUE(user.Choose(Manager::kRevisionMode, Manager::kGlobal));
        EXPECT_FALSE(SettingFlag(kUseRevDefaultModus));
        EXPECT_EQ(user.Value(Manager::kRevisionModeText), ManagerString("Dialog_ET_ModusExplanationGlobal"));
        EXPECT_THAT(Column(user, Manager::kRevisions, 2), ElementsAre("Global 1"));
        EXPECT_TRUE(user.OK());
    });
    RunManager([](DialogUser& user) {
        EXPECT_EQ(user.Value(Manager::kIssueMode), ManagerString("Dialog_PD_RevMode_I2"));
        EXPECT_EQ(user.Value(Manager::kIssueModeText), ManagerString("Dialog_ET_IssModusExplanationGlobal"));
        EXPECT_FALSE(user.Control(Manager::kIssueModeText)->enabled);
        EXPECT_TRUE(user.OK());
    });
}

// The settings are stored however the dialog closes: by OK, or with its window.
TEST_F(DrawingBorderDialog, SettingsAreStoredOnEveryClose) {
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "window closed");
        const TXString record = ok ? "Sheet Info" : "Title";
        RunManager([ok, record](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(Manager::kDateNotation, "%d.%m.%Y"));
            EXPECT_TRUE(user.SetValue(Manager::kRecordName, record));
            EXPECT_TRUE(user.SetValue(Manager::kLastRevisionField, "Rev"));
            EXPECT_TRUE(user.SetValue(Manager::kDateField, "RevDate"));
            if (ok)
                EXPECT_TRUE(user.OK());
        });
        EXPECT_EQ(Setting(kDateNotation), "%d.%m.%Y");
        EXPECT_EQ(Setting(kTBRecordName), record);
        EXPECT_EQ(Setting(kTBRFN_LastRevision), "Rev");
        EXPECT_EQ(Setting(kTBRFN_Date), "RevDate");
        EXPECT_EQ(LastShown().savedCategory, "Zeruzid");
        EXPECT_EQ(LastShown().savedTag, "/Organisation_-_Drawing_borders");
    }
}

// The entry dialog as the manager opens it: a new entry dated in the notation just typed, an empty notation
// leaving the date to the user, the number as a letter, and an issue without a zone.
TEST_F(DrawingBorderDialog, TheEntryDialogTakesTheManagersNotationNumberingAndKind) {
    FillRevisions(Revisions(border1), {1});
    Dialogs().RespondTo(kEntryDialog, [](DialogUser& user) {
        EXPECT_EQ(EntryNumber(user), "B");
        EXPECT_EQ(user.Value(Zeruzid::CRV_Dialog_AddEdit::kDate), "07.03.2024");
        EXPECT_TRUE(user.Cancel());
    });
    Dialogs().RespondTo(kEntryDialog, [this](DialogUser& user) {
        EXPECT_EQ(user.Value(Zeruzid::CRV_Dialog_AddEdit::kDate), "");
        EXPECT_TRUE(user.SetValue(Zeruzid::CRV_Dialog_AddEdit::kDescription, "Tender"));
        EXPECT_FALSE(user.OK());
        EXPECT_EQ(app.Alerts().back().text, TXResStr("OrganisationDrawingborders", "AddDialog_ALERT_NoDate"));
        EXPECT_EQ(user.Title(), TXResStr("OrganisationDrawingborders", "AddDialog_Title_Iss"));
        EXPECT_TRUE(user.Control(Zeruzid::CRV_Dialog_AddEdit::kZone)->placement.empty());
        EXPECT_TRUE(user.Cancel());
    });
    RunManager([](DialogUser& user) {
        EXPECT_TRUE(user.SelectRows(Manager::kBorders, {0}));
        EXPECT_TRUE(user.Choose(Manager::kRevisionNumbering, Manager::kLetters));
        EXPECT_TRUE(user.SetValue(Manager::kDateNotation, "%d.%m.%Y"));
        EXPECT_TRUE(user.Press(Manager::kAddRevision));
        EXPECT_TRUE(user.SetValue(Manager::kDateNotation, ""));
        EXPECT_TRUE(user.Press(Manager::kAddIssue));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_THAT(RevisionSlots(Revisions(border1)), ElementsAre("R1")) << "cancelled";
    EXPECT_TRUE(Zeruzid::ReadIssue(Issues(border1), 1).note.IsEmpty());
}

// Bad input: "DrawingBorderManager" names no record format, and a title block lost a record. The dialog runs
// with its first values (no date notation), the record is attached again, and the entries go where they can.
TEST_F(DrawingBorderDialog, ASettingsNameOfNoFormatAndALostRecordLeaveTheDialogWorking) {
    gSDK->DeleteObject(formats.settings);
    app.Doc().SetName(app.Doc().CreateObject(ObjectKinds::Group), kManagerSettings);
    gSDK->DeleteObject(Issues(border2));
    AnswerEntry("Stairs", "1 May");
    RunManager([](DialogUser& user) {
        EXPECT_EQ(user.Value(Manager::kRevisionMode), ManagerString("Dialog_PD_RevMode_I1"));
        EXPECT_EQ(user.Value(Manager::kDateNotation), "");
        EXPECT_TRUE(user.SelectRows(Manager::kBorders, {0, 1}));
        EXPECT_TRUE(user.Press(Manager::kAddRevision));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_THAT(RevisionSlots(Revisions(border1)), ElementsAre("Stairs"));
    EXPECT_THAT(RevisionSlots(Revisions(border2)), ElementsAre("Stairs"));
    EXPECT_NE(Issues(border2), nullptr) << "attached again when the dialog opened";
}

// While the dialog is open the drawing loses a border's record, another title block and the settings format:
// the record and the format come back as when the dialog opens, nothing is written to the lost title block,
// and the settings are stored on closing.
TEST_F(DrawingBorderDialog, ObjectsLostWhileTheDialogIsOpenAreNeitherReadNorWritten) {
    AnswerEntry("Stairs");
    RunManager([this](DialogUser& user) {
        gSDK->DeleteObject(Revisions(border1));
        gSDK->DeleteObject(border2);
        gSDK->DeleteObject(formats.settings);
        EXPECT_TRUE(user.SelectRows(Manager::kBorders, {0, 1}));
        EXPECT_TRUE(user.Press(Manager::kAddRevision));
        EXPECT_TRUE(user.SelectRows(Manager::kBorders, {1}));
        EXPECT_TRUE(user.Press(Manager::kShowZone));
        EXPECT_TRUE(user.SetValue(Manager::kDateNotation, "%d.%m.%Y"));
        EXPECT_TRUE(user.OK());
    });
    EXPECT_THAT(RevisionSlots(Revisions(border1)), ElementsAre("Stairs"));
    const VWFC::VWObjects::VWRecordFormatObj settings(gSDK->GetNamedObject(kManagerSettings));
    EXPECT_EQ(settings.GetParamString(kDateNotation), "%d.%m.%Y");
}

} // namespace
