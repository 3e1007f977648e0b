// The list-browser model and the user's actions on it: columns and cells, selection, sorting,
// hierarchical rows, choice columns, direct edits, cell menus and drag and drop.

#include "host/VWDialog.h"
#include "host/VWListBrowserCtrl.h"
#include "standin/dialogs/DialogUser.h"
#include "support/HostFixture.h"

#include <optional>

namespace {

using Standin::DialogUser;
using Standin::ListBrowser;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Reads column 0 from top to bottom in the model's row order, whether or not a row is hidden in a
// closed group. The tests use it to see how sorting and dragging reorder rows.
std::vector<std::string> FirstColumn(ListBrowser& browser) {
    std::vector<std::string> texts;
    for (int32_t row = 0; row < browser.GetRowCount(); ++row) {
        TXString text;
        browser.GetItemText(row, 0, text);
        texts.push_back(text.GetStdString());
    }
    return texts;
}

TEST(ListBrowserModelTest, ColumnsAndCellsStayAligned) {
    ListBrowser browser;
    // A row needs at least one column; without any, the call answers -1 and adds nothing, so "a"
    // below becomes row 0.
    EXPECT_EQ(browser.AddRow("no columns yet"), -1);
    browser.AddColumn("Name", 100);
    const int32_t state = browser.AddColumn("State", 40);
    browser.AddRow("a");
    browser.SetItemText(0, state, "on");
    // A column added after a row gives that row an empty cell, which is read back below as "".
    browser.AddColumn("Extra", 10);
    // Deleting column 0 moves the others down together with their cells: State becomes column 0
    // and Extra column 1, so column 2 no longer exists.
    EXPECT_TRUE(browser.DeleteColumn(0));

    TXString text;
    EXPECT_TRUE(browser.GetItemText(0, 0, text));
    EXPECT_EQ(text, "on");
    EXPECT_TRUE(browser.GetItemText(0, 1, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(browser.GetItemText(0, 2, text));
    EXPECT_FALSE(browser.SetItemText(1, 0, "x"));
    EXPECT_FALSE(browser.DeleteColumn(5));
}

// Black rows are left out of the record; a row names each of its cells' colours once.
TEST(ListBrowserModelTest, TextColoursAreRecordedForRowsNotAllBlack) {
    ListBrowser browser;
    browser.AddColumn("Name", 100);
    browser.AddColumn("State", 40);
    for (const char* name : {"black", "green", "mixed"})
        browser.AddRow(name);
    // Colour parts have 16 bits and are recorded with 8, divided by 257 and cut off: 128 * 256 =
    // 32768 gives 127, or 7f, and 18 * 256 = 4608 gives 17, or 11.
    const TRGBColor green{0, 128 * 256, 18 * 256};
    browser.SetItemTextColor(1, 0, green);
    browser.SetItemTextColor(1, 1, green);
    browser.SetItemTextColor(2, 1, TRGBColor{65535, 0, 0});
    // Both cells of row 1 are green, so its colour stands once. Row 2 has a black and a red cell
    // and names both.
    EXPECT_THAT(browser.TextColorLines(), ElementsAre("1: #007f11", "2: #000000 #ff0000"));
}

// Only columns whose header is not justified left, and rows with a cell that is not black, left and plain,
// are recorded; such a row gives every cell's colour, justification and styles.
TEST(ListBrowserModelTest, HeaderJustificationsAndCellFormatsAreRecorded) {
    ListBrowser browser;
    for (const char* title : {"Key", "Width", "Width"})
        browser.AddColumn(title, 100);
    // The columns are set in the order 1, 2, 0 but recorded by their index, and column 2 is left
    // out because it was set to left.
    browser.SetColumnHeaderJustification(1, kListBrowserJustifyRight);
    browser.SetColumnHeaderJustification(2, kListBrowserJustifyLeft);
    browser.SetColumnHeaderJustification(0, kListBrowserJustifyCenter);
    for (const char* name : {"plain", "formatted", "styled"})
        browser.AddRow(name);
    browser.SetItemTextColor(1, 0, TRGBColor{34952, 34952, 34952});
    browser.SetItemJustification(1, 0, kListBrowserJustifyCenter);
    browser.SetItemJustification(1, 1, kListBrowserJustifyRight);
    // A multiple of 257 comes back exactly: 146, 208 and 80 are 92, d0 and 50 in hexadecimal.
    browser.SetItemTextColor(1, 2, TRGBColor{146 * 257, 208 * 257, 80 * 257});
    browser.SetItemTextStyle(1, 2, kListBrowserTextBold);
    // Styles are bits and can be combined; the record writes them out in the order bold, italic,
    // underlined.
    browser.SetItemTextStyle(2, 1, kListBrowserTextBold | kListBrowserTextItalic | kListBrowserTextUnderline);
    EXPECT_THAT(browser.HeaderJustificationLines(), ElementsAre("0: centre", "1: right"));
    EXPECT_THAT(browser.CellFormatLines(),
                ElementsAre("1: #888888 centre | #000000 right | #92d050 left bold",
                            "2: #000000 left | #000000 left bold italic underlined | #000000 left"));
}

TEST(ListBrowserModelTest, StandardImagesHaveTheirNames) {
    ListBrowser browser;
    // The answer is the image's place in this browser's own list, counted from 0, and not the
    // standard constant. Column choices refer to an image by that place; an unknown constant gives
    // -1.
    EXPECT_EQ(browser.AddImageStandard(kListBrowserImageInvisible), 0);
    EXPECT_EQ(browser.AddImageStandard(kListBrowserImageCheckmark), 1);
    EXPECT_EQ(browser.AddImageStandard(99), -1);
    EXPECT_EQ(browser.GetImageName(0), "Invisible");
    EXPECT_EQ(browser.GetImageName(1), "Checkmark");
}

TEST(ListBrowserModelTest, SingleLineSelectionKeepsOneRow) {
    ListBrowser browser;
    browser.AddColumn("Name", 100);
    for (const char* name : {"a", "b", "c"})
        browser.AddRow(name);
    browser.EnableSingleLineSelection(false);
    browser.SelectRow(0, true);
    browser.SelectRow(2, true);
    EXPECT_THAT(browser.GetSelectedRows(), ElementsAre(0, 2));
    // Switching to single selection cuts an existing selection down at once: of rows 0 and 2, the
    // first stays. From then on selecting a row replaces the one before.
    browser.EnableSingleLineSelection(true);
    EXPECT_THAT(browser.GetSelectedRows(), ElementsAre(0));
    browser.SelectRow(1, true);
    EXPECT_THAT(browser.GetSelectedRows(), ElementsAre(1));
}

TEST(ListBrowserModelTest, SortingIgnoresCaseAndKeepsChildrenUnderTheirParent) {
    ListBrowser browser;
    browser.AddColumn("Name", 100);
    for (const char* name : {"beta", "Alpha", "beta-2", "gamma", "beta-1"})
        browser.AddRow(name);
    // No hierarchical column is set here, so the names are not split at their hyphens and the tree
    // comes from the parents set by hand.
    browser.EnableHierarchicalDisplay(true);
    browser.SetRowParent(2, 0); // beta-2 and beta-1 under beta
    browser.SetRowParent(4, 0);
    browser.SelectRow(4, true);

    // The second argument is true for ascending. Siblings are sorted among themselves, so beta's
    // two rows are also reversed but stay directly under beta.
    browser.SortByColumn(0, false);
    EXPECT_THAT(FirstColumn(browser), ElementsAre("gamma", "beta", "beta-2", "beta-1", "Alpha"));
    browser.SortByColumn(0, true);
    EXPECT_THAT(FirstColumn(browser), ElementsAre("Alpha", "beta", "beta-1", "beta-2", "gamma"));
    // Parents are row numbers and have to be renumbered by a sort: beta is now row 1, and beta-1,
    // once row 4, is row 2.
    EXPECT_EQ(browser.GetRowParent(2), 1);
    EXPECT_THAT(browser.GetSelectedRows(), ElementsAre(2)); // the selection follows its row

    // Row 2 lies under row 1, so this parent would close a circle; the call is refused.
    EXPECT_FALSE(browser.SetRowParent(1, 2)); // a row cannot go under its own child
    // Closing beta hides the rows under it, while gamma in row 4 is a top row and stays shown.
    browser.ExpandRow(1, false);
    EXPECT_FALSE(browser.IsRowShown(2));
    EXPECT_TRUE(browser.IsRowShown(4));
}

TEST(ListBrowserModelTest, DeletingAParentLiftsItsChildren) {
    ListBrowser browser;
    browser.AddColumn("Name", 100);
    for (const char* name : {"root", "parent", "child"})
        browser.AddRow(name);
    browser.SetRowParent(1, 0);
    browser.SetRowParent(2, 1);
    // The child moves up from row 2 to row 1 and passes to the deleted row's own parent, root in
    // row 0, instead of becoming a top row.
    browser.DeleteRow(1);
    EXPECT_EQ(browser.GetRowParent(1), 0);
}

TEST(ListBrowserModelTest, MovedRowsKeepTheirOrderBeforeTheTarget) {
    ListBrowser browser;
    browser.AddColumn("Name", 100);
    for (const char* name : {"a", "b", "c", "d", "e"})
        browser.AddRow(name);
    // The rows are named as 3, 1 but arrive in list order, b before d. The answer holds their new
    // places, 0 and 1.
    EXPECT_THAT(browser.MoveRows({3, 1}, 0), ElementsAre(0, 1));
    EXPECT_THAT(FirstColumn(browser), ElementsAre("b", "d", "a", "c", "e"));
    // The target is counted before the row is taken out, so 5, the number of rows, means the end.
    // Once b has left its old place it lands in row 4.
    EXPECT_THAT(browser.MoveRows({0}, 5), ElementsAre(4));
    EXPECT_THAT(FirstColumn(browser), ElementsAre("d", "a", "c", "e", "b"));
}

// A tree by names over the rows "Panel-B1-T22-P1", "Panel-B1-T22-P2", "Panel-B2-T11-P1" and "Column-V-C2-S",
// added with the second selected, before the tree is switched on.
ListBrowser NamedTree() {
    ListBrowser browser;
    browser.AddColumn("Product", 100);
    browser.SetHierarchicalColumn(0);
    for (const char* name : {"Panel-B1-T22-P1", "Panel-B1-T22-P2", "Panel-B2-T11-P1", "Column-V-C2-S"})
        browser.AddRow(name);
    browser.SelectRow(1, true);
    // Switching the display on splits the names already present at their hyphens and makes the
    // containers. The selection made before it must follow its row from 1 to 4.
    browser.EnableHierarchicalDisplay(true);
    return browser;
}

TEST(ListBrowserModelTest, NamesMakeATreeOfClosedContainers) {
    ListBrowser browser = NamedTree();
    // Each level is indented by two spaces and the star marks the selected row. Panel, B1 and T22
    // are made once and shared by P1 and P2, so four names give twelve rows.
    EXPECT_THAT(browser.RowLines(), ElementsAre("Panel", "  B1", "    T22", "      P1", "*       P2", "  B2",
                                                "    T11", "      P1", "Column", "  V", "    C2", "      S"));
    // Containers start closed: only the top rows are shown.
    std::vector<int32_t> shown;
    for (int32_t row = 0; row < browser.GetRowCount(); ++row)
        if (browser.IsRowShown(row))
            shown.push_back(row);
    EXPECT_THAT(shown, ElementsAre(0, 8));
    // Opening a container shows the rows directly inside it. B1 itself is still closed, so T22 in
    // row 2 stays hidden.
    browser.ExpandRow(0, true);
    EXPECT_TRUE(browser.IsRowShown(1));
    EXPECT_FALSE(browser.IsRowShown(2));
}

TEST(ListBrowserModelTest, RowsKeepTheNameTheyWereAddedWith) {
    ListBrowser browser = NamedTree();
    struct Case {
        int32_t row;
        const char* shown;
        const char* name;
    };
    // A container's name is its own part; a row's the text it was added with.
    const Case cases[] = {
        {0, "Panel", "Panel"}, {2, "T22", "T22"}, {3, "P1", "Panel-B1-T22-P1"}, {7, "P1", "Panel-B2-T11-P1"}};
    // Rows 3 and 7 both show "P1"; the original name is what tells them apart.
    for (const Case& c : cases) {
        TXString shown, name;
        EXPECT_TRUE(browser.GetItemText(c.row, 0, shown));
        EXPECT_TRUE(browser.GetItemOriginalName(c.row, name));
        EXPECT_EQ(shown, c.shown) << c.row;
        EXPECT_EQ(name, c.name) << c.row;
    }
    TXString name;
    // The tree has rows 0 to 11, so 12 is the first number past its end.
    EXPECT_FALSE(browser.GetItemOriginalName(12, name));
    // A user names a container by its path and a row by its name.
    EXPECT_EQ(browser.FindRowNamed("Panel-B2"), 5);
    EXPECT_EQ(browser.FindRowNamed("Panel-B2-T11-P1"), 7);
    // The part a row shows is not enough to find it, since two rows here show "P1"; the full name
    // is needed.
    EXPECT_EQ(browser.FindRowNamed("P1"), -1);
}

TEST(ListBrowserModelTest, RowsAddedToATreeJoinTheirContainers) {
    ListBrowser browser = NamedTree();
    browser.ExpandRow(0, true);
    // Panel and B1 exist already, so just T33 is made, in row 5 behind P2, with the new row inside
    // it. The answer is the row itself, 6, and not its new container.
    const int32_t added = browser.AddRow("Panel-B1-T33-P9");
    EXPECT_EQ(added, 6);
    EXPECT_EQ(browser.FindRowNamed("Panel-B1-T33"), 5);
    EXPECT_TRUE(browser.IsRowExpanded(0)); // an opened container stays open
    EXPECT_TRUE(browser.IsRowSelected(4)); // and the selection follows its row
    // Emptying the list leaves the tree by names switched on: "A-B" is split again, with A in row
    // 0 and B in row 1.
    browser.DeleteAllRows();
    EXPECT_EQ(browser.AddRow("A-B"), 1);
    EXPECT_THAT(browser.RowLines(), ElementsAre("A", "  B"));
}

// Emptied and filled again, a tree by names shows each group as the user left it, found by its path; a
// group the list never showed starts closed.
TEST(ListBrowserModelTest, GroupsKeepTheirOpenStateByPathAcrossRefills) {
    ListBrowser browser;
    browser.AddColumn("Family", 300);
    browser.SetHierarchicalColumn(0);
    browser.EnableHierarchicalDisplay(true);
    for (const char* name : {"Supply-Steel", "Supply-Copper", "Return-Steel"})
        browser.AddRow(name);
    browser.ExpandRow(browser.FindRowNamed("Supply"), true);
    // Return is opened and then closed, so its state is one the user chose, unlike that of a group
    // never touched.
    browser.ExpandRow(browser.FindRowNamed("Return"), true);
    browser.ExpandRow(browser.FindRowNamed("Return"), false);
    browser.DeleteAllRows();
    // The order is changed on purpose: a state remembered by row number instead of by path would
    // reach the wrong group.
    for (const char* name : {"Waste-Cast", "Return-Steel", "Supply-Steel"})
        browser.AddRow(name);
    struct Case {
        const char* group;
        bool open;
    };
    const Case cases[] = {{"Waste", false}, {"Return", false}, {"Supply", true}};
    for (const Case& c : cases)
        EXPECT_EQ(browser.IsRowExpanded(browser.FindRowNamed(c.group)), c.open) << c.group;
}

// A group row is a container the tree by names made, or a row with rows placed under it.
TEST(ListBrowserModelTest, GroupRowsAreContainersAndRowsWithChildren) {
    ListBrowser tree = NamedTree();
    // The table covers each of the twelve rows and also row 12, which does not exist and so counts
    // as no group.
    const struct {
        int32_t row;
        bool group;
    } treeRows[] = {{0, true},  {1, true}, {2, true}, {3, false}, {4, false},  {5, true},  {6, true},
                    {7, false}, {8, true}, {9, true}, {10, true}, {11, false}, {12, false}};
    for (const auto& entry : treeRows)
        EXPECT_EQ(tree.IsContainerRow(entry.row), entry.group) << entry.row;

    ListBrowser placed;
    placed.AddColumn("Name", 100);
    placed.EnableHierarchicalDisplay(true);
    for (const char* name : {"Supply", "Steel", "Return"})
        placed.AddRow(name);
    placed.SetRowParent(1, 0);
    EXPECT_TRUE(placed.IsContainerRow(0));
    EXPECT_FALSE(placed.IsContainerRow(1));
    EXPECT_FALSE(placed.IsContainerRow(2)) << "a top row without rows inside";
    // A row has one parent, so placing Steel under Return takes it away from Supply, and both
    // answers change.
    placed.SetRowParent(1, 2);
    EXPECT_FALSE(placed.IsContainerRow(0)) << "its row moved away";
    EXPECT_TRUE(placed.IsContainerRow(2));
    EXPECT_FALSE(placed.IsContainerRow(-1));
}

TEST(ListBrowserModelTest, AColumnKeepsItsListSettingsInOrderEachOnce) {
    ListBrowser browser;
    browser.AddColumn("Family", 300);
    EXPECT_TRUE(browser.AddColumnListSetting(0, 3));
    EXPECT_TRUE(browser.AddColumnListSetting(0, 8));
    // A setting the column already has is answered with true but not stored again, and it keeps
    // its first place. A column that does not exist gives false and an empty list.
    EXPECT_TRUE(browser.AddColumnListSetting(0, 3));
    EXPECT_FALSE(browser.AddColumnListSetting(1, 3));
    EXPECT_THAT(browser.GetColumnListSettings(0), ElementsAre(3, 8));
    EXPECT_THAT(browser.GetColumnListSettings(1), ::testing::IsEmpty());
}

// Choices may share an image (two kinds of use both drawn checked): a cell shows the choice whose image and
// text it has, else the first of its image, else the first of its text.
TEST(ListBrowserModelTest, ACellsChoiceIsToldByItsImageAndText) {
    ListBrowser browser;
    browser.AddColumn("Name", 100);
    browser.AddColumn("Use", 100);
    const int32_t unused = browser.AddImageStandard(kListBrowserImageWhiteCheckmark);
    const int32_t used = browser.AddImageStandard(kListBrowserImageCheckmark);
    browser.AddColumnChoice(1, "None", unused, -1);
    browser.AddColumnChoice(1, "Host", used, -1);
    browser.AddColumnChoice(1, "Collider", used, -1);
    browser.AddRow("Walls");
    // Choices 1 and 2 share an image, so reading each one back proves that the text is looked at
    // as well.
    for (const int32_t choice : {0, 1, 2}) {
        EXPECT_TRUE(browser.SetItemChoice(0, 1, choice));
        EXPECT_EQ(browser.CellChoice(0, 1), choice);
    }
    // The cell still has the shared image of choice 2, the last one set. With no text to match,
    // the first choice with that image is told, which is 1.
    EXPECT_TRUE(browser.SetItemText(0, 1, ""));
    EXPECT_EQ(browser.CellChoice(0, 1), 1) << "the first choice of the image";
    // An image of -1 means none, so that the text alone decides in the next check.
    EXPECT_TRUE(browser.SetItemImage(0, 1, -1));
    EXPECT_TRUE(browser.SetItemText(0, 1, "Collider"));
    EXPECT_EQ(browser.CellChoice(0, 1), 2) << "the choice of the text";
}

TEST(ListBrowserModelTest, WithoutAHierarchicalColumnRowsStayFlat) {
    ListBrowser browser;
    browser.AddColumn("Name", 100);
    browser.AddRow("a-b");
    browser.EnableHierarchicalDisplay(true);
    EXPECT_THAT(browser.RowLines(), ElementsAre("a-b"));
    // Column 3 does not exist, so the call is refused and the list stays flat.
    EXPECT_FALSE(browser.SetHierarchicalColumn(3));
    // A user names a row of a flat list by any of its cells.
    browser.AddColumn("Layer", 100);
    // The first cell is left empty so that the row can be found by its second cell alone.
    browser.AddRow("");
    browser.SetItemText(1, 1, "Roof");
    EXPECT_EQ(browser.FindRowNamed("a-b"), 0);
    EXPECT_EQ(browser.FindRowNamed("Roof"), 1);
    EXPECT_EQ(browser.FindRowNamed("Attic"), -1);
}

// A list of layers: a name column (editable text), a visibility column with two image choices and a
// menu column whose menu the dialog fills.
enum : TControlID { kBrowserList = 4 };
// These numbers hold because the set-up adds the columns in this order; a column added between
// them would shift the cells that the tests address.
enum : int32_t { kNameColumn = 0, kShownColumn = 1, kModeColumn = 2 };

class LayerListDialog : public VWFC::VWUI::VWDialog {
public:
    bool CreateDialogLayout() override {
        return CreateDialog("Layers", "OK", "Cancel", false, true, true) &&
               list.CreateControl(this, 40, 10) && AddFirstGroupControl(&list);
    }

    // Switches on what the tests rely on: several selected rows, clicks that change all of them,
    // direct edits and dragging. Sorting is switched off, so that a test can see it refused.
    void OnSetUpEvent() override {
        list.EnableSingleLineSelection(false);
        list.EnableClickAllDataChange(true);
        list.EnableDirectEdit(true);
        list.EnableDragAndDrop(true);
        list.EnableSorting(false);
        // The images come first because a choice is given its image by the index these calls
        // answer.
        const int32_t hidden = list.AddImageStandard(kListBrowserImageInvisible);
        const int32_t shown = list.AddImageStandard(kListBrowserImageCheckmark);
        list.AddColumn("Name", 100);
        auto visibility = list.GetColumn(list.AddColumn("Shown", 40));
        visibility.SetColumnKey("ColShown");
        visibility.SetColumnType(kListBrowserControlMultiState);
        visibility.SetItemDisplayType(kListBrowserDisplayImageOnly);
        // Choices are numbered in the order they are inserted, "no" as 0 and "yes" as 1, so
        // SetItemChoice(1) below starts each layer as shown.
        visibility.InsertColumnChoice("no", hidden);
        visibility.InsertColumnChoice("yes", shown);
        list.AddColumn("Mode", 60);
        for (const char* name : {"Walls", "Doors", "Pipes"}) {
            const int32_t row = list.AddRow(name);
            // The interaction type is set for each cell: the name can be typed over, the mode
            // opens a menu.
            list.GetItem(row, kNameColumn).SetItemInteractionType(kListBrowserInteractionEditText);
            list.GetItem(row, kShownColumn).SetItemChoice(1);
            list.GetItem(row, kModeColumn).SetItemText("Custom");
            list.GetItem(row, kModeColumn).SetItemInteractionType(kListBrowserInteractionMenu);
        }
        AddEventHandler(kBrowserList, [this](TControlID, VWFC::VWUI::VWDialogEventArgs& args) {
            // The refusal has to be given at the information event, which comes before the rows
            // move; at the end of the drop they have moved already.
            if (args.IsDropInfoEvent() && refuseDrop)
                args.RefuseDrop();
            if (args.IsDropInfoEvent() || args.IsEndOfDropEvent())
                drops.push_back(DropText(args));
            // Drop events are logged here as well, so a drop shows both in events and, with its
            // rows, in drops.
            events.push_back("control " + std::to_string(args.GetListBrowserEventType()) + " row " +
                             std::to_string(args.GetListBrowserRow()) + " column " +
                             std::to_string(args.GetListBrowserColumn()));
        });
        AddListBrowserEventHandler(
            kBrowserList, [this](TControlID, VWFC::VWUI::VWListBrowserEventArgs& args) {
                // The menu is filled each time it is about to open. An item's value is its index
                // in kModes, so choosing "Relative" later brings the value 2.
                if (args.GetEventType() == kListBrowserEvent_MenuAboutToOpen)
                    for (int32_t i = 0; i < 3; ++i)
                        args.AddMenuItem(kModes[i], i, false);
                // The line holds the event type, the row, then the entered text, image and value.
                // With no text entered two spaces stand side by side, as in "list -18 row 2  -1
                // 0".
                events.push_back("list " + std::to_string(args.GetEventType()) + " row " +
                                 std::to_string(args.GetRow()) + " " + args.GetEnteredText().GetStdString() +
                                 " " + std::to_string(args.GetEnteredImage()) + " " +
                                 std::to_string(args.GetEnteredValue()));
            });
    }

    // The list's events go to its own handlers only: were one to reach this, the tests' event lists would
    // show it.
    void OnControlEvent(TControlID id, VWFC::VWUI::VWDialogEventArgs&) override {
        events.push_back("dialog control event " + std::to_string(id));
    }

    // "picked 2 0 from 2 onto 1, rows 0 2 before 1".
    static std::string DropText(const VWFC::VWUI::VWDialogEventArgs& args) {
        // Two lists of the same rows are written: first in the order they were picked, then as the
        // drop lists them, which the tests expect in ascending order.
        std::string text = "picked";
        for (int32_t row : args.GetDraggedRowsInOrder())
            text += " " + std::to_string(row);
        text += " from " + std::to_string(args.GetDragStartRow()) + " onto " +
                std::to_string(args.GetDropOntoRow()) + ", rows";
        for (int32_t row : args.GetDraggedRows())
            text += " " + std::to_string(row);
        return text + " before " + std::to_string(args.GetDropTargetRow());
    }

    static constexpr const char* kModes[] = {"Custom", "Project", "Relative"};
    VWFC::VWUI::VWListBrowserCtrl list{kBrowserList};
    // Read at every drop, so a test can change it while the dialog is open.
    bool refuseDrop = false;
    std::vector<std::string> events;
    std::vector<std::string> drops; // what the dialog heard of each drop: the information, then its end
};

class ListBrowserDialogTest : public HostFixture {
protected:
    // Runs the dialog with the responder, which also gets the list; the record of the dialog.
    const Standin::DialogRecord& Run(const std::function<void(DialogUser&, ListBrowser&)>& respond) {
        // The responder is set before the run and called during it, so the references it captures
        // are still valid. It presses OK itself, which spares each test from closing the dialog.
        app.Dialogs().Respond([&](DialogUser& user) {
            respond(user, *user.Browser(kBrowserList));
            user.OK();
        });
        dialog.RunDialogLayout("");
        return app.Dialogs().Shown().back();
    }
    LayerListDialog dialog;
};

TEST_F(ListBrowserDialogTest, ClickInAChoiceColumnChangesEverySelectedRow) {
    Run([](DialogUser& user, ListBrowser& list) {
        EXPECT_TRUE(user.SelectRows(kBrowserList, {0, 2}));
        // Row 2 belongs to the selection, so the click takes both selected rows from choice 1 to 0
        // and leaves row 1 alone.
        EXPECT_TRUE(user.ClickCell(kBrowserList, 2, kShownColumn));
        EXPECT_EQ(list.CellChoice(0, kShownColumn), 0);
        EXPECT_EQ(list.CellChoice(1, kShownColumn), 1);
        EXPECT_EQ(list.CellChoice(2, kShownColumn), 0);
        EXPECT_TRUE(
            user.ClickCell(kBrowserList, 1, kShownColumn)); // a row outside the selection is clicked alone
        EXPECT_THAT(list.GetSelectedRows(), ElementsAre(1));
        EXPECT_EQ(list.CellChoice(1, kShownColumn), 0);
    });
    // One click sends one event with the clicked row, however many rows it changed. The type
    // differs: -4 when the click changed several selected rows, -2 for a row clicked alone.
    EXPECT_THAT(dialog.events, ElementsAre("control -1 row 0 column -1", "control -4 row 2 column 1",
                                           "control -2 row 1 column 1"));
}

TEST_F(ListBrowserDialogTest, DirectEditsReachTheDialogWithTheEnteredValue) {
    const auto& record = Run([](DialogUser& user, ListBrowser& list) {
        EXPECT_TRUE(user.EditCell(kBrowserList, 1, kNameColumn, "Windows"));
        // In a choice column the entered text must be the name of a choice. "no" is choice 0 with
        // image 0, hence the image 0 in its event, where the name cell has -1 for no image.
        EXPECT_TRUE(user.EditCell(kBrowserList, 0, kShownColumn, "no"));
        TXString text;
        list.GetItemText(1, kNameColumn, text);
        EXPECT_EQ(text, "Windows");
        EXPECT_FALSE(user.EditCell(kBrowserList, 0, kShownColumn, "maybe"));
        // This cell has a menu as its interaction, so it cannot be typed into, even with a text
        // that its menu offers.
        EXPECT_FALSE(user.EditCell(kBrowserList, 0, kModeColumn, "Relative"));
    });
    // The two refused edits sent no event to the dialog; they are found among the rejected actions
    // instead.
    EXPECT_THAT(dialog.events, ElementsAre("list -19 row 1 Windows -1 0", "list -19 row 0 no 0 0"));
    EXPECT_THAT(record.rejected,
                ElementsAre("Layers: control 4 (list browser): row 0, column 1: no choice \"maybe\"",
                            "Layers: control 4 (list browser): row 0, column 2: the cell cannot be edited"));
    EXPECT_THAT(record.controls.back().details, ::testing::Contains("row * Walls | no <Invisible> | Custom"));
}

TEST_F(ListBrowserDialogTest, CellMenuIsFilledByTheDialogAndItsItemEntered) {
    const auto& record = Run([](DialogUser& user, ListBrowser&) {
        EXPECT_TRUE(user.ChooseCellMenu(kBrowserList, 2, kModeColumn, "Relative"));
        // The menu has to open before the item can be looked for, so the dialog still gets a -18
        // event, the third one below, but no -19 for an entered item.
        EXPECT_FALSE(user.ChooseCellMenu(kBrowserList, 2, kModeColumn, "Absolute"));
        // A cell without a menu is refused before anything opens, and no event is sent.
        EXPECT_FALSE(user.ChooseCellMenu(kBrowserList, 2, kNameColumn, "Relative"));
    });
    EXPECT_THAT(dialog.events,
                ElementsAre("list -18 row 2  -1 0", "list -19 row 2 Relative -1 2", "list -18 row 2  -1 0"));
    EXPECT_THAT(record.rejected[0], HasSubstr("no menu item \"Absolute\" (the menu holds \"Custom\", "
                                              "\"Project\", \"Relative\")"));
    EXPECT_THAT(record.rejected[1], HasSubstr("row 2, column 0: the cell has no menu"));
}

TEST_F(ListBrowserDialogTest, DraggedRowsMoveUnlessTheDialogRefuses) {
    Run([this](DialogUser& user, ListBrowser& list) {
        EXPECT_TRUE(user.DragRows(kBrowserList, {2}, 0));
        EXPECT_THAT(FirstColumn(list), ElementsAre("Pipes", "Walls", "Doors"));
        dialog.refuseDrop = true;
        // A refused drop is still an action the user could take, so the answer is true, yet the
        // rows stay and the end event -9 does not follow.
        EXPECT_TRUE(user.DragRows(kBrowserList, {0}, 3));
        EXPECT_THAT(FirstColumn(list), ElementsAre("Pipes", "Walls", "Doors"));
        // The target may be 0 to 3, where 3 is the end of three rows. 4 is turned down before the
        // dialog hears of it.
        EXPECT_FALSE(user.DragRows(kBrowserList, {0}, 4));
    });
    EXPECT_THAT(dialog.events, ElementsAre("control -8 row -1 column -1", "control -9 row -1 column -1",
                                           "control -8 row -1 column -1"));
}

TEST_F(ListBrowserDialogTest, TheDropTellsThePickedOrderTheStartAndTheRowDroppedOnto) {
    const Standin::DialogRecord& record = Run([](DialogUser& user, ListBrowser& list) {
        // The drag starts at row 2, the row picked first, and goes up to row 0, so the rows land
        // before it. They keep their list order, Doors then Pipes, although Pipes was picked
        // first.
        EXPECT_TRUE(user.DragRowsOnto(kBrowserList, {2, 1}, 0));
        EXPECT_THAT(FirstColumn(list), ElementsAre("Doors", "Pipes", "Walls")) << "before the row, upwards";
        // Going down from row 0 onto row 1, the row lands after it, which the dialog hears as a
        // target before row 2.
        EXPECT_TRUE(user.DragRowsOnto(kBrowserList, {0}, 1));
        EXPECT_THAT(FirstColumn(list), ElementsAre("Pipes", "Doors", "Walls")) << "after the row, downwards";
        // A drop given by its target, before 3, is reported as onto row 2, the row just above that
        // place.
        EXPECT_TRUE(user.DragRows(kBrowserList, {0}, 3));
        EXPECT_THAT(FirstColumn(list), ElementsAre("Doors", "Walls", "Pipes"));
        // Row -1 stands for a place outside the rows: both drop events are sent, but nothing
        // moves.
        EXPECT_TRUE(user.DragRowsOnto(kBrowserList, {1}, -1));
        EXPECT_THAT(FirstColumn(list), ElementsAre("Doors", "Walls", "Pipes")) << "dropped outside, stays";
        EXPECT_FALSE(user.DragRowsOnto(kBrowserList, {1}, 3));
        EXPECT_FALSE(user.DragRowsOnto(kBrowserList, {1, 1}, 0));
    });
    // Each drop gives two lines. The first has the rows and the target before the move, the second
    // the rows where they now lie: "rows 0 before 3" is followed by "rows 2 before 2", because
    // Pipes went from row 0 to row 2.
    EXPECT_THAT(
        dialog.drops,
        ElementsAre("picked 2 1 from 2 onto 0, rows 1 2 before 0",
                    "picked 2 1 from 2 onto 0, rows 0 1 before 0", "picked 0 from 0 onto 1, rows 0 before 2",
                    "picked 0 from 0 onto 1, rows 1 before 1", "picked 0 from 0 onto 2, rows 0 before 3",
                    "picked 0 from 0 onto 2, rows 2 before 2", "picked 1 from 1 onto -1, rows 1 before -1",
                    "picked 1 from 1 onto -1, rows 1 before 1"));
    EXPECT_THAT(record.rejected, ElementsAre(HasSubstr("row 3: no such row to drop onto"),
                                             HasSubstr("row 1: no such row to drag, or named twice")));
}

// What the user reads: the rows with their text styles marked, each line noted; the record's rows stay
// unmarked. A control that is not there is refused.
TEST_F(ListBrowserDialogTest, ReadingAListGivesItsRowsWithTheirTextStyles) {
    // Optional values keep a refused read apart from a list that has no rows.
    std::optional<std::vector<std::string>> read, missing;
    const auto& record = Run([&](DialogUser& user, ListBrowser& list) {
        list.SetItemTextStyle(0, kNameColumn, kListBrowserTextBold);
        list.SetItemTextStyle(1, kModeColumn, kListBrowserTextBold | kListBrowserTextItalic);
        list.SetItemTextStyle(2, kNameColumn, kListBrowserTextUnderline);
        list.SetItemTextStyle(2, kShownColumn, kListBrowserTextBold);
        user.SelectRows(kBrowserList, {2});
        read = user.Read(kBrowserList);
        // No control has the id 9, so nothing is read and the refusal is recorded.
        missing = user.Read(9);
    });
    ASSERT_TRUE(read);
    // Bold is written as **, italic as _ and underlined as __ around the text of a cell. The star
    // and space at the start of the last line mark the selected row, not a style.
    EXPECT_THAT(*read,
                ElementsAre("**Walls** | yes <Checkmark> | Custom", "Doors | yes <Checkmark> | **_Custom_**",
                            "* __Pipes__ | **yes** <Checkmark> | Custom"));
    EXPECT_FALSE(missing);
    EXPECT_THAT(record.rejected, ElementsAre("Layers: control 9: no such control"));
    EXPECT_THAT(record.notes, ElementsAre("control 4: **Walls** | yes <Checkmark> | Custom",
                                          "control 4: Doors | yes <Checkmark> | **_Custom_**",
                                          "control 4: * __Pipes__ | **yes** <Checkmark> | Custom"));
    EXPECT_THAT(record.controls.back().details,
                ::testing::Contains("row * Pipes | yes <Checkmark> | Custom"));
}

// A tree of family types by names whose column 0 has two further host settings; the dialog opens and
// closes a group on a click and fills the list again on demand.
enum : TControlID { kTreeList = 5 };

class FamilyTreeDialog : public VWFC::VWUI::VWDialog {
public:
    bool CreateDialogLayout() override {
        return CreateDialog("Families", "OK", "Cancel", false, true, true) &&
               list.CreateControl(this, 60, 10) && AddFirstGroupControl(&list);
    }

    // The tree is switched on and given its column before the first filling, so that the names are
    // split as the rows are added.
    void OnSetUpEvent() override {
        auto tree = list.GetColumn(list.AddColumn("Family", 300));
        tree.SetColumnKey("FamilyType");
        list.EnableSorting(false);
        list.EnableHierarchicalDisplay(true);
        list.SetHierarchicalColumn(tree.GetIndex());
        tree.AddListSetting(3);
        tree.AddListSetting(8);
        Refill({"Supply-Steel", "Supply-Copper", "Return-Steel"});
        AddEventHandler(kTreeList, [this](TControlID, VWFC::VWUI::VWDialogEventArgs& args) {
            const int32_t row = args.GetListBrowserRow();
            // The row is logged before it is opened or closed. Row numbers count hidden rows too,
            // so they do not depend on which groups are open.
            events.push_back(std::to_string(args.GetListBrowserEventType()) + " row " + std::to_string(row));
            // Just the data-change click turns a group over. A row without rows inside sends
            // another type, so it is logged and left as it is.
            if (args.GetListBrowserEventType() == kListBrowserEvent_DataChangeClick)
                list.ExpandRow(row, !list.IsRowExpanded(row));
        });
    }

    // Emptying the list does not forget which groups were open: the list finds them again by path,
    // so nothing is saved or restored here.
    void Refill(const std::vector<const char*>& names) {
        list.DeleteAllRows();
        for (const char* name : names)
            list.AddRow(name);
    }

    VWFC::VWUI::VWListBrowserCtrl list{kTreeList};
    std::vector<std::string> events;
};

TEST_F(HostFixture, AClickOnAGroupRowLetsTheDialogOpenItAndTheRefilledListKeepsItOpen) {
    FamilyTreeDialog dialog;
    app.Dialogs().Respond([&](DialogUser& user) {
        ListBrowser& list = *user.Browser(kTreeList);
        EXPECT_TRUE(user.ClickCell(kTreeList, list.FindRowNamed("Supply"), 0));
        EXPECT_TRUE(list.IsRowExpanded(list.FindRowNamed("Supply")));
        EXPECT_TRUE(user.ClickCell(kTreeList, list.FindRowNamed("Supply-Copper"), 0));
        // The first click opens Return and the second closes it, so that the filling below meets a
        // group the user closed himself.
        EXPECT_TRUE(user.ClickCell(kTreeList, list.FindRowNamed("Return"), 0));
        EXPECT_TRUE(user.ClickCell(kTreeList, list.FindRowNamed("Return"), 0));
        EXPECT_FALSE(list.IsRowExpanded(list.FindRowNamed("Return")));
        // The new order puts Waste in row 0, where Supply was, so the open state has to follow the
        // name.
        dialog.Refill({"Waste-Cast", "Supply-Steel", "Return-Steel"});
        // Shown as the user left the groups: Supply open, Return closed, the new Waste closed.
        EXPECT_TRUE(list.IsRowExpanded(list.FindRowNamed("Supply")));
        EXPECT_FALSE(list.IsRowExpanded(list.FindRowNamed("Return")));
        EXPECT_FALSE(list.IsRowExpanded(list.FindRowNamed("Waste")));
        user.OK();
    });
    dialog.RunDialogLayout("");
    // The rows were Supply 0, its Steel 1 and Copper 2, then Return 3. The groups send -2, the
    // single row Copper -1.
    EXPECT_THAT(dialog.events, ElementsAre("-2 row 0", "-1 row 2", "-2 row 3", "-2 row 3"));
    EXPECT_THAT(app.Dialogs().Shown().back().controls.back().details,
                ::testing::Contains("column Family [FamilyType] width 300, type 0, list settings 3 8"));
}

TEST_F(ListBrowserDialogTest, CellsThatDoNotExistAndSwitchedOffFeaturesAreRejected) {
    const auto& record = Run([](DialogUser& user, ListBrowser&) {
        EXPECT_FALSE(user.ClickCell(kBrowserList, 3, 0));
        EXPECT_FALSE(user.ClickCell(kBrowserList, 0, 3));
        // Sorting is refused because the dialog's set-up switched it off; expanding fails next
        // because the list is flat and row 0 has nothing inside.
        EXPECT_FALSE(user.SortByColumn(kBrowserList, 0));
        EXPECT_FALSE(user.ExpandRow(kBrowserList, 0, false));
    });
    EXPECT_THAT(record.rejected,
                ElementsAre("Layers: control 4 (list browser): row 3, column 0: no such row (3 rows)",
                            "Layers: control 4 (list browser): row 0, column 3: no such column "
                            "(3 columns)",
                            "Layers: control 4 (list browser): sorting is off",
                            "Layers: control 4 (list browser): row 0: the row has no rows inside"));
    // A refused action is recorded for the test but never reaches the dialog's handlers.
    EXPECT_TRUE(dialog.events.empty());
}

TEST(ListBrowserOwnerDrawnTest, CellsKeepTheirSamplesAndTheRowsShowThem) {
    ListBrowser browser;
    for (const char* title : {"Name", "Fill", "Line", "Other"})
        browser.AddColumn(title, 50);
    browser.AddRow("M-Supply air");
    browser.AddRow("H-Heating flow");
    const TRGBColor green{0, 0xa0a0, 0}, white{0xffff, 0xffff, 0xffff}, red{0xc0c0, 0, 0};

    // An existing cell starts without a sample, which is a different answer from the -1 given for
    // a missing row.
    EXPECT_EQ(browser.GetItemOwnerDrawnType(0, 1), kListBrowserOwnerDrawnNone);
    ASSERT_TRUE(browser.SetItemOwnerDrawnType(0, 1, kListBrowserOwnerDrawnSolidRect));
    ASSERT_TRUE(browser.SetItemFillForeColor(0, 1, green));
    ASSERT_TRUE(browser.SetItemFillBackColor(0, 1, white));
    ASSERT_TRUE(browser.SetItemOwnerDrawnType(1, 2, kListBrowserOwnerDrawnLine));
    ASSERT_TRUE(browser.SetItemLineStyle(1, 2, 3, 14));
    ASSERT_TRUE(browser.SetItemPenForeColor(1, 2, red));
    // Type 5 is accepted although the row's text has no wording of its own for it; the record
    // shows the bare number as "owner-drawn 5".
    ASSERT_TRUE(browser.SetItemOwnerDrawnType(1, 3, 5));

    TRGBColor color;
    ASSERT_TRUE(browser.GetItemFillForeColor(0, 1, color));
    EXPECT_EQ(color, green);
    ASSERT_TRUE(browser.GetItemFillBackColor(0, 1, color));
    EXPECT_EQ(color, white);
    ASSERT_TRUE(browser.GetItemPenForeColor(1, 2, color));
    EXPECT_EQ(color, red);
    int16_t style = 0, weight = 0;
    ASSERT_TRUE(browser.GetItemLineStyle(1, 2, style, weight));
    EXPECT_EQ(style, 3);
    EXPECT_EQ(weight, 14);
    // A sample is written in brackets in place of a text: a fill with its fore colour on its back
    // colour, a line with style, weight and pen colour. Cells without either stay blank between
    // the bars.
    EXPECT_THAT(browser.RowLines(),
                ElementsAre("M-Supply air | [fill #00a000 on #ffffff] |  | ",
                            "H-Heating flow |  | [line style 3, 14 mils, #c00000] | [owner-drawn 5]"));

    EXPECT_EQ(browser.GetItemOwnerDrawnType(2, 1), -1) << "no such row";
    EXPECT_FALSE(browser.SetItemOwnerDrawnType(0, 4, kListBrowserOwnerDrawnLine)) << "no such column";
    // Rows 0 and 1 exist, so row 2 is refused, as is column 9 below; a missing cell is answered
    // with false by setters and getters alike.
    EXPECT_FALSE(browser.SetItemLineStyle(2, 2, 1, 1));
    EXPECT_FALSE(browser.GetItemFillForeColor(0, 9, color));
}

} // namespace
