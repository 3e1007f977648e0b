// The path manager dialog through the stand-in's list-browser model: the rows of the stored overrides,
// what each management kind lets the user edit and shows as the folder, the colours of enabled rows,
// clicks and direct edits on several selected rows, the project folder from the host's folder chooser,
// and what OK stores and applies while Cancel changes nothing.

#include "host/VWDialogEventArgs.h"
#include "services/CPathManagerDialog.h"
#include "services/PathManager.h"
#include "support/DialogFixture.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <optional>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using VWFC::VWUI::CPathManagerDialog;
using Zeruzid::cPathManager;
using Zeruzid::sPathNode;

// These numbers have to match the dialog's own layout, which the placement check of the first test
// pins down. Number 4 has no constant because no test acts on it; it holds the folder button and
// the folder field.
constexpr TControlID kSwitch = 3;
constexpr TControlID kFolderField = 5;
constexpr TControlID kFolderButton = 6;
constexpr TControlID kList = 7;
constexpr TControlID kFilter = 8;

// The values are the list's column indexes, so their order has to follow the columns table of the
// layout test. View also loops from kName to kFolder and relies on these being the first and the
// last.
enum Column : int32_t { kName, kOwner, kEnabled, kManagedAs, kRelative, kFolder };

// The texts of this and the next two constants stand for ManagedAs 0, 1 and 2, in that order, as
// the menu test shows.
constexpr const char* kCustom = "Custom folder";
constexpr const char* kProject = "Project folder";
constexpr const char* kRelativeMode = "Below the project folder";
constexpr const char* kChooserTitle = "Project folder"; // the folder chooser's title and prompt

constexpr const char* kPdf = "Import PDF";
constexpr const char* kOpen = "Open drawing";
constexpr const char* kSave = "Save drawing";
constexpr const char* kScript = "Choose script";

// A component is an 8-bit value times 256, so 65280 is 255 * 256 and 34816 is 136 * 256. A white
// of 65535 would not compare equal to this one.
const TRGBColor kWhite{65280, 65280, 65280};
const TRGBColor kGrey{34816, 34816, 34816};

// The tests take one path: Store puts overrides into the drawing, Run opens the dialog and lets a
// responder act as its user, and Stored, Applied and ChooserSettings read back what the drawing
// and the host hold afterwards. Expectations about controls belong inside the responder, while the
// dialog is open.
class PathManagerDialogTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        cPathManager(); // the drawing's record format, made by any manager, exists before each test
    }

    // Stores overrides in the drawing, as an earlier confirmation would have.
    static void Store(const std::function<void(cPathManager&)>& change) {
        // A new manager starts from what the drawing already holds, so several Store calls add up.
        // The change itself lives only in this manager until SaveDocumentSettings writes it.
        cPathManager manager;
        change(manager);
        manager.SaveDocumentSettings();
    }
    // Gives a reference into the manager's list, so an assignment through it is what a later save
    // stores; it must not outlive the manager. An unknown name fails the test but still yields the
    // first node, so the caller has something to refer to.
    static sPathNode& Node(cPathManager& manager, const char* name) {
        for (sPathNode& node : manager.Nodes)
            if (node.Name == name)
                return node;
        ADD_FAILURE() << "no node " << name;
        return manager.Nodes.front();
    }
    // The project folder "/P"; the PDF import's own folder "/own" and relative path "rel", still custom.
    static void StoreOwnPaths() {
        Store([](cPathManager& manager) {
            manager.GlobalPath = "/P";
            Node(manager, kPdf).CustomPath = "/own";
            Node(manager, kPdf).RelativePath = "rel";
        });
    }
    // What the drawing holds now.
    static sPathNode Stored(const char* name) {
        // The manager ends with this function, so the node is returned as a copy.
        cPathManager manager;
        return Node(manager, name);
    }

    // The responder is registered first, because the dialog looks for it while RunDialogLayout is
    // running. The caller passes its own dialog here when the responder has to send events to that
    // same object, as the menu test does.
    int16_t Run(CPathManagerDialog& dialog, Standin::DialogResponder responder) {
        app.Dialogs().RespondTo("Zeruzid/PathManagerDialog", std::move(responder));
        return dialog.RunDialogLayout("");
    }
    int16_t Run(Standin::DialogResponder responder) {
        CPathManagerDialog dialog;
        return Run(dialog, std::move(responder));
    }

    // An empty optional means that the host has no such setting, which differs from a setting
    // written with an empty text. The tests need both: switch off gives the first, a relative row
    // without a project folder the second.
    std::optional<TXString> Applied(const char* setting) {
        const auto found = app.SavedSettings().find({"IFileChooserDialog", setting});
        return found == app.SavedSettings().end() ? std::nullopt : std::optional<TXString>(found->second);
    }

    // The host's saved settings of its choosers; the host also keeps the dialog's window beside them.
    std::map<Standin::Application::SettingKey, TXString> ChooserSettings() {
        std::map<Standin::Application::SettingKey, TXString> settings;
        for (const auto& [key, value] : app.SavedSettings())
            if (key.first == "IFileChooserDialog" || key.first == "FolderChooserDialog")
                settings.emplace(key, value);
        return settings;
    }
};

// What one row of the list shows.
struct RowView {
    std::string enabledImage;
    std::string managedAs;
    std::string relative;
    std::string folder;
    // For both interaction fields, 1 means that the cell takes an edit and 0 that it does not. The
    // relative cell has 1 only for kind 2, the folder cell only where the row shows its own
    // folder.
    int32_t relativeInteraction;
    int32_t folderInteraction;
    bool white;
    // EXPECT_EQ compares whole rows with this operator and prints both with the one below, so a
    // new field needs a place in the output too or a difference in it would not be visible.
    friend bool operator==(const RowView&, const RowView&) = default;
    friend std::ostream& operator<<(std::ostream& out, const RowView& view) {
        return out << view.enabledImage << " | " << view.managedAs << " | " << view.relative << " | "
                   << view.folder << " | " << view.relativeInteraction << view.folderInteraction << " | "
                   << (view.white ? "white" : "grey");
    }
};

// Rows are looked up by name, so the tests do not depend on where a chooser falls in the sorted
// list.
int32_t Row(const DialogUser& user, const char* name) {
    return user.Browser(kList)->FindRow(name);
}

TXString Text(const DialogUser& user, int32_t row, int32_t column) {
    TXString text;
    user.Browser(kList)->GetItemText(row, column, text);
    return text;
}

RowView View(const DialogUser& user, const char* name) {
    Standin::ListBrowser& list = *user.Browser(kList);
    const int32_t row = Row(user, name);
    int32_t image = -1;
    list.GetItemImage(row, kEnabled, image);
    // Stays true only if every cell of the row is white, so one grey cell is enough to report the
    // row as grey. A cell in neither of the two colours fails with its row's name and column.
    bool white = true;
    for (int32_t column = kName; column <= kFolder; ++column) {
        TRGBColor color;
        list.GetItemTextColor(row, column, color);
        white = white && color == kWhite;
        EXPECT_TRUE(color == kWhite || color == kGrey) << name << " column " << column;
    }
    return {list.GetImageName(image).GetStdString(),
            Text(user, row, kManagedAs).GetStdString(),
            Text(user, row, kRelative).GetStdString(),
            Text(user, row, kFolder).GetStdString(),
            list.GetItemInteractionType(row, kRelative),
            list.GetItemInteractionType(row, kFolder),
            white};
}

TEST_F(PathManagerDialogTest, LayoutListsEveryChooserInNameOrder) {
    Run([](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Path Manager");
        EXPECT_EQ(user.Value(kSwitch), "off");
        EXPECT_TRUE(user.Control(kFolderField)->enabled);
        EXPECT_FALSE(user.Control(kFolderField)->editable);
        EXPECT_FALSE(user.Control(kFilter)->visible);

        Standin::ListBrowser& list = *user.Browser(kList);
        // The 64 rows are the built-in choosers alone, as this test adds no user file. A new
        // built-in chooser changes this number and perhaps the first row's name.
        EXPECT_EQ(list.GetRowCount(), 64);
        EXPECT_EQ(Text(user, 0, kName), "Choose file name");
        EXPECT_FALSE(list.IsSingleLineSelection());
        EXPECT_FALSE(list.IsSortingEnabled());
        EXPECT_TRUE(list.IsDirectEditEnabled());
        EXPECT_TRUE(list.IsClickAllDataChange());
        struct ColumnView {
            const char* key;
            int16_t width;
            int32_t controlType;
        };
        const ColumnView columns[] = {{"ColTitle", 100, 5},
                                      {"ColOwner", 100, 5},
                                      {"ColActive", 60, 3},
                                      {"ColControl", 150, 1},
                                      {"ColRelativeGlobalPath", 200, 1},
                                      {"ColCustomPath", 400, 5}};
        // A failed ASSERT leaves only this responder, not the test around it. It stands before the
        // loop so that no column beyond the existing ones is asked for.
        ASSERT_EQ(list.GetColumnCount(), 6);
        for (int32_t i = 0; i < 6; ++i) {
            EXPECT_EQ(list.GetColumnKey(i), columns[i].key);
            EXPECT_EQ(list.GetColumnWidth(i), columns[i].width) << columns[i].key;
            EXPECT_EQ(list.GetColumnControlType(i), columns[i].controlType) << columns[i].key;
        }
        EXPECT_EQ(list.GetColumnHeaderJustification(kEnabled), kListBrowserJustifyCenter);
        // Each choice is collected as "text=image". The text is what a direct edit of the cell has
        // to give, such as "yes", and the image is what View reads back, such as "Checkmark".
        std::vector<std::string> choices;
        for (int32_t choice = 0; choice < list.GetColumnChoiceCount(kEnabled); ++choice) {
            TXString text;
            int32_t image = -1;
            list.GetColumnChoice(kEnabled, choice, text, image);
            choices.push_back(text.GetStdString() + "=" + list.GetImageName(image).GetStdString());
        }
        EXPECT_THAT(choices, ElementsAre("no=Invisible", "yes=Checkmark"));
        user.Cancel();
    });
    const Standin::DialogRecord& shown = app.Dialogs().Shown().back();
    EXPECT_EQ(shown.savedCategory, "Zeruzid");
    EXPECT_EQ(shown.savedTag, "/PathManagerDialog");
    // Collects the placement of the controls from number 3 on. The field 5 stands to the right of
    // the button 6, so the numbers do not follow the order on screen.
    std::vector<std::string> placements;
    for (const auto& control : shown.controls)
        if (control.id >= kSwitch)
            placements.push_back(std::to_string(control.id) + " " + control.placement);
    EXPECT_THAT(placements, ElementsAre("3 first in the dialog", "4 below 3", "5 right of 6", "6 first in 4",
                                        "7 below 4", "8 below 7"));
}

TEST_F(PathManagerDialogTest, RowsShowTheStoredOverridesByManagementKind) {
    Store([](cPathManager& manager) {
        manager.IsActive = true;
        manager.GlobalPath = "/Projects/A";
        sPathNode& pdf = Node(manager, kPdf);
        // The braces build a complete new node from the old one's fields before the assignment
        // replaces it. The values follow the member order of sPathNode: "/old" is the custom path,
        // 2 the kind, true the active flag and "Out" the relative path.
        pdf = {pdf.Name, pdf.IsFolder, pdf.Category, pdf.Setting, "/old", pdf.Owner, 2, true, "Out"};
        sPathNode& open = Node(manager, kOpen);
        open.ManagedAs = 1;
        open.RelativePath = "kept";
        sPathNode& save = Node(manager, kSave);
        save.ManagedAs = 3; // no such kind
        save.Active = true;
        save.CustomPath = "/own";
        Node(manager, kScript).CustomPath = "/scripts";
    });
    Run([](DialogUser& user) {
        EXPECT_EQ(user.Value(kSwitch), "on");
        EXPECT_EQ(user.Value(kFolderField), "/Projects/A");
        // Kind 2 shows the project folder joined with the relative path, "/Projects/A" + "/" +
        // "Out", and not the stored custom path "/old".
        EXPECT_EQ(View(user, kPdf),
                  (RowView{"Checkmark", kRelativeMode, "Out", "/Projects/A/Out", 1, 0, true}));
        // Kind 1 shows an empty relative cell although the node still stores "kept", and neither
        // cell can be edited.
        EXPECT_EQ(View(user, kOpen), (RowView{"Invisible", kProject, "", "/Projects/A", 0, 0, false}));
        // A kind the menu does not offer leaves the management cell empty. For the rest the row
        // looks like a custom one, with its own folder shown and editable.
        EXPECT_EQ(View(user, kSave), (RowView{"Checkmark", "", "", "/own", 0, 1, true}));
        EXPECT_EQ(View(user, kScript), (RowView{"Invisible", kCustom, "", "/scripts", 0, 1, false}));
        user.Cancel();
    });
}

TEST_F(PathManagerDialogTest, TheManagementMenuOffersTheThreeKindsWithTheCurrentOneChecked) {
    CPathManagerDialog dialog;
    Run(dialog, [&dialog](DialogUser& user) {
        // The event is built by hand and sent straight to the dialog. The args refer to this
        // object: the handler puts its menu items into event.menu, and changing event.column
        // further down changes what the same args report.
        SDialogEvent event(SDialogEvent::Kind::ListBrowser, kList, kListBrowserEvent_MenuAboutToOpen);
        event.row = Row(user, kPdf);
        event.column = kManagedAs;
        VWFC::VWUI::VWListBrowserEventArgs args(event);
        dialog.DispatchEvent(kList, args);
        std::vector<std::string> items;
        for (const SListBrowserMenuItem& item : event.menu)
            items.push_back(item.text.GetStdString() + "=" + std::to_string(item.value) +
                            (item.checked ? " checked" : ""));
        EXPECT_THAT(items,
                    ElementsAre("Custom folder=0 checked", "Project folder=1", "Below the project folder=2"));

        event.column = kRelative;
        // The items of the first dispatch are still in the event and would hide that the second
        // one adds none.
        event.menu.clear();
        dialog.DispatchEvent(kList, args);
        EXPECT_THAT(event.menu, IsEmpty()) << "only the management column has a menu";
        user.Cancel();
    });
}

TEST_F(PathManagerDialogTest, EachManagementKindDecidesWhatTheRowLetsTheUserEdit) {
    StoreOwnPaths();
    Run([](DialogUser& user) {
        const int32_t row = Row(user, kPdf);
        // Custom to project folder: the relative path is emptied, the project folder shown.
        ASSERT_TRUE(user.ChooseCellMenu(kList, row, kManagedAs, kProject));
        EXPECT_EQ(View(user, kPdf), (RowView{"Invisible", kProject, "", "/P", 0, 0, false}));
        // Below the project folder: an empty relative path shows the project folder alone.
        ASSERT_TRUE(user.ChooseCellMenu(kList, row, kManagedAs, kRelativeMode));
        EXPECT_EQ(View(user, kPdf), (RowView{"Invisible", kRelativeMode, "", "/P", 1, 0, false}));
        ASSERT_TRUE(user.EditCell(kList, row, kRelative, "Out"));
        EXPECT_EQ(View(user, kPdf), (RowView{"Invisible", kRelativeMode, "Out", "/P/Out", 1, 0, false}));
        // Back to custom: the folder cell keeps what it showed, while the node keeps its own folder.
        ASSERT_TRUE(user.ChooseCellMenu(kList, row, kManagedAs, kCustom));
        EXPECT_EQ(View(user, kPdf), (RowView{"Invisible", kCustom, "", "/P/Out", 0, 1, false}));
        // Both the switch and the row's enabled cell have to be on before OK writes the row's
        // folder to the host, which the last expectation reads.
        ASSERT_TRUE(user.Press(kSwitch));
        ASSERT_TRUE(user.ClickCell(kList, row, kEnabled));
        user.OK();
    });
    const sPathNode pdf = Stored(kPdf);
    EXPECT_EQ(pdf.ManagedAs, 0);
    EXPECT_EQ(pdf.CustomPath, "/own");
    // The list showed an empty relative cell after the return to custom, yet the node keeps the
    // text typed last.
    EXPECT_EQ(pdf.RelativePath, "Out");
    EXPECT_EQ(Applied("default_path/TImport_PDF/"), TXString("/own"));
}

TEST_F(PathManagerDialogTest, SwitchingToTheProjectFolderKeepsTheNodesOwnPaths) {
    StoreOwnPaths();
    Run([](DialogUser& user) {
        // Choosing this kind empties the relative cell on screen only; the node's own value
        // changes when that cell is edited, so "rel" has to survive the OK.
        user.ChooseCellMenu(kList, Row(user, kPdf), kManagedAs, kProject);
        user.OK();
    });
    const sPathNode pdf = Stored(kPdf);
    EXPECT_EQ(pdf.ManagedAs, 1);
    EXPECT_EQ(pdf.CustomPath, "/own");
    EXPECT_EQ(pdf.RelativePath, "rel");
}

TEST_F(PathManagerDialogTest, ARelativeRowWithoutProjectFolderShowsThePathButAppliesNothing) {
    Store([](cPathManager& manager) { manager.IsActive = true; });
    Run([](DialogUser& user) {
        const int32_t row = Row(user, kPdf);
        user.ChooseCellMenu(kList, row, kManagedAs, kRelativeMode);
        user.EditCell(kList, row, kRelative, "Out");
        user.ClickCell(kList, row, kEnabled);
        EXPECT_EQ(View(user, kPdf), (RowView{"Checkmark", kRelativeMode, "Out", "Out", 1, 0, true}));
        user.OK();
    });
    // The list shows "Out", but a relative node without a project folder resolves to an empty
    // path. The setting is therefore written with an empty text; it is not left out.
    EXPECT_EQ(Applied("default_path/TImport_PDF/"), TXString(""));
}

TEST_F(PathManagerDialogTest, AClickInTheEnabledColumnChangesAndRecoloursEverySelectedRow) {
    Run([](DialogUser& user) {
        // The click lands on the second of the three selected rows, so the change has to reach a
        // row on either side of it in this list.
        const std::vector<int32_t> rows = {Row(user, kOpen), Row(user, kPdf), Row(user, kSave)};
        ASSERT_TRUE(user.SelectRows(kList, rows));
        ASSERT_TRUE(user.ClickCell(kList, rows[1], kEnabled));
        for (const char* name : {kOpen, kPdf, kSave}) {
            EXPECT_EQ(View(user, name).enabledImage, "Checkmark") << name;
            EXPECT_TRUE(View(user, name).white) << name;
        }
        EXPECT_EQ(View(user, kScript).enabledImage, "Invisible");
        EXPECT_FALSE(View(user, kScript).white);
        user.OK();
    });
    for (const char* name : {kOpen, kPdf, kSave})
        EXPECT_TRUE(Stored(name).Active) << name;
    EXPECT_FALSE(Stored(kScript).Active);
}

TEST_F(PathManagerDialogTest, DirectEditsApplyToEverySelectedRow) {
    Store([](cPathManager& manager) { manager.GlobalPath = "/P"; });
    Run([](DialogUser& user) {
        const std::vector<int32_t> rows = {Row(user, kOpen), Row(user, kPdf)};
        ASSERT_TRUE(user.SelectRows(kList, rows));
        // The folder has to be edited while the rows are still custom, because kind 2 locks that
        // cell. In the same way the relative cell opens only after the menu choice below.
        ASSERT_TRUE(user.EditCell(kList, rows[0], kFolder, "/shared"));
        ASSERT_TRUE(user.EditCell(kList, rows[1], kEnabled, "yes"));
        ASSERT_TRUE(user.ChooseCellMenu(kList, rows[0], kManagedAs, kRelativeMode));
        ASSERT_TRUE(user.EditCell(kList, rows[1], kRelative, "Sub"));
        // The direct edit sets the checkmark but leaves the text grey, unlike the click in the
        // test above. The folder cell shows "/P/Sub" while the node still stores "/shared".
        for (const char* name : {kOpen, kPdf})
            EXPECT_EQ(View(user, name), (RowView{"Checkmark", kRelativeMode, "Sub", "/P/Sub", 1, 0, false}))
                << name;
        EXPECT_EQ(View(user, kSave).managedAs, kCustom) << "a row not selected stays as it was";
        user.OK();
    });
    for (const char* name : {kOpen, kPdf}) {
        const sPathNode node = Stored(name);
        EXPECT_EQ(node.CustomPath, "/shared") << name;
        EXPECT_TRUE(node.Active) << name;
        EXPECT_EQ(node.ManagedAs, 2) << name;
        EXPECT_EQ(node.RelativePath, "Sub") << name;
    }
}

TEST_F(PathManagerDialogTest, TheFolderChooserSetsTheProjectFolderShownInEveryRowThatUsesIt) {
    Store([](cPathManager& manager) {
        manager.GlobalPath = "/Old";
        Node(manager, kOpen).ManagedAs = 1;
        Node(manager, kPdf).ManagedAs = 2;
        Node(manager, kPdf).RelativePath = "Out";
        Node(manager, kSave).CustomPath = "/own";
    });
    struct Case {
        const char* chosen; // null: the user cancels the chooser
        const char* projectFolder;
    };
    // The order of the cases counts: the cancelled chooser has to find "/Old" still stored, and
    // the second case then replaces it. The folder chosen there comes back with a slash added at
    // its end.
    for (const Case& c : {Case{nullptr, "/Old"}, Case{"/New/Place", "/New/Place/"}}) {
        SCOPED_TRACE(c.chosen ? c.chosen : "cancelled");
        // The chooser opens from within the button press, so its responder has to be registered
        // before the dialog runs.
        app.Dialogs().RespondTo(kChooserTitle, [&c](DialogUser& chooser) {
            if (c.chosen)
                chooser.ChooseFolder(c.chosen);
            else
                chooser.Cancel();
        });
        Run([&c](DialogUser& user) {
            ASSERT_TRUE(user.Press(kFolderButton));
            const std::string folder = c.projectFolder;
            EXPECT_EQ(user.Value(kFolderField), folder);
            EXPECT_EQ(View(user, kOpen).folder, folder);
            // The separator is added only where the folder does not end in one: "/Old" gives
            // "/Old/Out" and "/New/Place/" gives "/New/Place/Out".
            EXPECT_EQ(View(user, kPdf).folder, folder + (folder.ends_with("/") ? "" : "/") + "Out");
            EXPECT_EQ(View(user, kSave).folder, "/own");
            user.OK();
        });
        EXPECT_EQ(cPathManager().GlobalPath, c.projectFolder);
    }
}

TEST_F(PathManagerDialogTest, OKStoresEverythingAndAppliesOnlyWithTheSwitchOn) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        // Without this, settings left from before would be counted in the check at the end of the
        // pass.
        app.SavedSettings().clear();
        // The first pass stores the row as active. Starting from inactive again lets the same
        // click switch it on in both passes.
        Store([](cPathManager& manager) { Node(manager, kPdf).Active = false; });
        Run([on](DialogUser& user) {
            user.SetValue(kSwitch, on ? "on" : "off");
            const int32_t row = Row(user, kPdf);
            user.EditCell(kList, row, kFolder, "/pdfs");
            user.ClickCell(kList, row, kEnabled);
            user.OK();
        });
        EXPECT_EQ(cPathManager().IsActive, on);
        EXPECT_EQ(Stored(kPdf).CustomPath, "/pdfs");
        EXPECT_TRUE(Stored(kPdf).Active);
        EXPECT_EQ(Applied("default_path/TImport_PDF/"), on ? std::optional<TXString>("/pdfs") : std::nullopt);
        EXPECT_EQ(ChooserSettings().size(), on ? 1u : 0u) << "only the enabled row is applied";
    }
}

TEST_F(PathManagerDialogTest, CancelAfterEditsLeavesTheDrawingAndTheHostUntouched) {
    Store([](cPathManager& manager) { manager.GlobalPath = "/P"; });
    // Both snapshots are taken after Store, so any difference at the end comes from the dialog.
    const auto drawing = app.Doc().Save();
    const auto settings = ChooserSettings();
    app.Dialogs().RespondTo(kChooserTitle, [](DialogUser& chooser) { chooser.ChooseFolder("/Elsewhere"); });
    const int16_t result = Run([](DialogUser& user) {
        user.SetValue(kSwitch, "on");
        user.Press(kFolderButton);
        user.SelectRows(kList, {0, 1});
        user.ClickCell(kList, 0, kEnabled);
        user.EditCell(kList, 0, kFolder, "/changed");
        user.Cancel();
    });
    EXPECT_EQ(result, kDialogResult_Cancel);
    EXPECT_EQ(app.Doc().Save(), drawing);
    EXPECT_EQ(ChooserSettings(), settings);
}

TEST_F(PathManagerDialogTest, ActionsTheDialogCannotTakeAreRefusedAndItGoesOn) {
    rejectionsExpected = true;
    Run([](DialogUser& user) {
        const int32_t row = Row(user, kPdf); // custom: its relative-path cell takes no text
        // The refusals are, in order: a row out of range, a column without editing, the relative
        // cell of a custom row, a menu text that is not offered, a field that is not editable and
        // a hidden field. None of them closes the dialog, so OK still works.
        EXPECT_FALSE(user.ClickCell(kList, 999, kEnabled));
        EXPECT_FALSE(user.EditCell(kList, row, kName, "Renamed"));
        EXPECT_FALSE(user.EditCell(kList, row, kRelative, "Out"));
        EXPECT_FALSE(user.ChooseCellMenu(kList, row, kManagedAs, "Somewhere"));
        EXPECT_FALSE(user.SetValue(kFolderField, "/typed"));
        EXPECT_FALSE(user.SetValue(kFilter, "pdf"));
        EXPECT_TRUE(user.OK());
    });
    const auto& rejections = app.Dialogs().Rejections();
    ASSERT_EQ(rejections.size(), 6u);
    for (const std::string& rejection : rejections)
        EXPECT_THAT(rejection, HasSubstr("Path Manager: control ")) << rejection;
    // Index 3 is the fourth refusal, the unknown menu text; its message names an item that the
    // menu does offer.
    EXPECT_THAT(rejections[3], HasSubstr("Below the project folder"));
    EXPECT_EQ(Stored(kPdf).RelativePath, "");
    EXPECT_EQ(Stored(kPdf).Name, kPdf);
    EXPECT_EQ(cPathManager().GlobalPath, "");
}

} // namespace
