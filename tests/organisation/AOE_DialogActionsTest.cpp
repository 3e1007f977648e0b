// What the organisation objects dialog opens for the listed objects: the record field editor for the objects
// of the selected rows (by the button or a double click) with the objects list refilled after its OK, and
// the report worksheet of the columns; both belong to the dialog's undo event, which Cancel takes back while
// the saved settings stay.

#include "AoeDialogFixture.h"
#include "support/WorksheetNames.h"

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using AoeDialog = VWFC::VWUI::CAOE_Dialog;

// The editor's ids with the box type's record first (no visible field: a page id and no page), then "Asset"
// with "Tag" visible: its page 6, the label 7 and the control 8.
constexpr TControlID kAoeDlgUnlock = 4;
constexpr TControlID kAoeDlgTagControl = 8;
constexpr const char* kAoeDlgEditorTitle = "Edit Record Fields";

class AoeDlgActions : public AoeDialogFixture {
protected:
    void SetUp() override {
        AoeDialogFixture::SetUp();
        SetValue(boxes[0], "Asset", "Tag", "L-1");
        SetValue(boxes[1], "Asset", "Tag", "L-2");
    }

    std::string Tag(size_t box) {
        TXString value;
        MCObjectHandle record = gSDK->GetRecordByName(boxes[box], "Asset");
        gSDK->GetFieldValue(record, gSDK->GetFieldIndex(record, "Tag"), value);
        return value.GetStdString();
    }
    // The next editor: the user unlocks the tag, types it and confirms.
    void NextEditorTypesTag(const char* tag) {
        Dialogs().RespondTo(kAoeDlgEditorTitle, [tag](DialogUser& user) {
            EXPECT_FALSE(user.Control(kAoeDlgTagControl)->enabled) << "the tags differ";
            EXPECT_TRUE(user.Press(kAoeDlgUnlock));
            EXPECT_TRUE(user.SetValue(kAoeDlgTagControl, tag));
            EXPECT_TRUE(user.OK());
        });
    }
    // The next report's name dialog: the user types the name and confirms.
    void NextReportNamed(const char* name) {
        Dialogs().RespondTo("Title", [name](DialogUser& user) {
            EXPECT_TRUE(user.SetValue(3, name));
            EXPECT_TRUE(user.OK());
        });
    }
    // Chooses the boxes with "Tag" as a column, edits the first two and makes a report.
    static void EditAndReport(DialogUser& user) {
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
        ShowField(user, "Tag");
        EXPECT_TRUE(user.SelectRows(AoeDialog::kObjects, {0, 1}));
        EXPECT_TRUE(user.Press(AoeDialog::kEdit));
        const std::vector<std::string> rows = Rows(user, AoeDialog::kObjects);
        ASSERT_GE(rows.size(), 3u);
        EXPECT_THAT(std::vector<std::string>(rows.begin(), rows.begin() + 3),
                    ElementsAre("1 | Design Layer-1 | None | L-3", "2 | Design Layer-1 | None | L-3",
                                "3 | Design Layer-1 | None | "))
            << "refilled after the editor's OK";
        EXPECT_TRUE(user.Press(AoeDialog::kReport));
    }
};

TEST_F(AoeDlgActions, OKKeepsTheEditsAndTheReport) {
    NextEditorTypesTag("L-3");
    NextReportNamed("Box report");
    RunAoeDialog([](DialogUser& user) {
        EditAndReport(user);
        EXPECT_TRUE(user.OK());
    });
    EXPECT_EQ(Tag(0), "L-3");
    EXPECT_EQ(Tag(1), "L-3");
    EXPECT_THAT(WorksheetNames(app.Doc()), ElementsAre("Box report"));
    HostObject* sheet = app.Doc().Find("Box report");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->worksheet.columns, 4) << "the objects list's columns";
}

TEST_F(AoeDlgActions, CancelTakesBackTheEditsTheReportAndTheTraversalButKeepsTheSettings) {
    NextEditorTypesTag("L-3");
    NextReportNamed("Box report");
    RunAoeDialog([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(AoeDialog::kDescent, "descendNone"));
        EditAndReport(user);
        EXPECT_TRUE(user.Cancel());
    });
    EXPECT_EQ(Tag(0), "L-1");
    EXPECT_EQ(Tag(1), "L-2");
    EXPECT_THAT(WorksheetNames(app.Doc()), IsEmpty());
    EXPECT_EQ(StoredTraversal(), "<none>");
    EXPECT_EQ(Visible("AOE/AOE/ColumnData/Asset/Tag"), "TRUE");
    EXPECT_EQ(DialogSetting("ColumnData/Tag/Tag"), "50");
}

// Regenerating the edited objects may rebuild other objects of the set: the refilled list searches the set
// again and lists no object that is gone.
TEST_F(AoeDlgActions, TheListRefilledAfterTheEditorListsNoObjectGoneMeanwhile) {
    HostObject* gone = boxes[2];
    Dialogs().RespondTo(kAoeDlgEditorTitle, [gone](DialogUser& user) {
        gSDK->DeleteObject(gone);
        EXPECT_TRUE(user.OK());
    });
    RunAoeDialog([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
        ShowField(user, "Tag");
        ASSERT_EQ(Rows(user, AoeDialog::kObjects).size(), 4u);
        EXPECT_TRUE(user.SelectRows(AoeDialog::kObjects, {0}));
        EXPECT_TRUE(user.Press(AoeDialog::kEdit));
        EXPECT_THAT(Rows(user, AoeDialog::kObjects),
                    ElementsAre("1 | Design Layer-1 | None | L-1", "2 | Design Layer-1 | None | L-2",
                                "3 | Design Layer-1 | None | "));
        EXPECT_TRUE(user.OK());
    });
}

// The button needs a field column; a double click needs the three fixed columns only.
TEST_F(AoeDlgActions, ADoubleClickOpensTheEditorForTheSelectedRowsWithoutFieldColumns) {
    Dialogs().RespondTo(kAoeDlgEditorTitle, [](DialogUser& user) { EXPECT_TRUE(user.Cancel()); });
    RunAoeDialog([](DialogUser& user) {
        EXPECT_TRUE(user.SetValue(AoeDialog::kObjectType, "QV_Box"));
        EXPECT_TRUE(user.SelectRows(AoeDialog::kObjects, {2}));
        EXPECT_FALSE(user.Control(AoeDialog::kEdit)->enabled);
        EXPECT_TRUE(user.DoubleClickCell(AoeDialog::kObjects, 2, 0));
        EXPECT_TRUE(user.Cancel());
    });
    std::vector<std::string> titles;
    for (const Standin::DialogRecord& shown : Dialogs().Shown())
        titles.push_back(shown.title.GetStdString());
    EXPECT_THAT(titles, ElementsAre("Organisation - Objects", kAoeDlgEditorTitle));
    EXPECT_EQ(Tag(0), "L-1");
}

} // namespace
