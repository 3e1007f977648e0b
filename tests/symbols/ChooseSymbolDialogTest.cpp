// The symbol chooser run through the dialog engine: the drawing's symbol folders with their counts, the
// row of library symbols the drawing lacks, the thumbnails of a folder, the filter and its reset, and the
// import of a chosen library symbol.

#include "frame/UndoSupport.h"
#include "support/DialogFixture.h"
#include "symbols/CChooseSymbolDialog.h"

#include <algorithm>
#include <filesystem>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VazavaZerev::Filing::eFolderSpecifier_PluginContent;
using VWFC::VWUI::CChooseSymbolDialog;

// The ids are the numbers the dialog gives its controls, so kThumbnails is 4, kFilterButton 5,
// kResetButton 6 and kFilterText 7. The placement strings below name their neighbour by the same
// numbers: "right of 5" means right of the filter button.
enum : TControlID { kFolders = 3, kThumbnails, kFilterButton, kResetButton, kFilterText };

// Each test builds a chooser, hands Run a lambda that plays the user while the dialog is up, and
// checks the result and the drawing once Run has returned. The rows and counts expected throughout
// follow from the drawing and the library made in SetUp.
class ChooseSymbolDialogTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        // Three of the five names are also put into the drawing below. "Chair B" and "Lamp" are
        // the two it lacks, hence the 2 in the library row.
        SaveLibrary("Furniture.json", {"Chair A", "Chair B", "Desk", "Stool", "Lamp"});
        // The drawing: "Desk" unfiled, "Chair A" in "Seating", "Stool" in "Office Seating" inside "Office".
        Standin::Document& doc = app.Doc();
        // The order of creation here is the order of the rows: 0 unfiled, 1 "Seating", 2 "Office",
        // 3 "Office Seating", 4 the libraries. The tests pick rows by these numbers, so a folder
        // added in between shifts them.
        doc.CreateSymbolDefinition("Desk");
        seating = doc.CreateSymbolFolder("Seating");
        ASSERT_TRUE(app.SDK().AddObjectToContainer(doc.CreateSymbolDefinition("Chair A"), seating));
        HostObject* office = doc.CreateSymbolFolder("Office");
        officeSeating = doc.CreateSymbolFolder("Office Seating");
        // "Office" holds nothing but this folder. Its count of 0 shows that a folder's count
        // leaves out the symbols of the folders inside it.
        ASSERT_TRUE(app.SDK().AddObjectToContainer(officeSeating, office));
        ASSERT_TRUE(app.SDK().AddObjectToContainer(doc.CreateSymbolDefinition("Stool"), officeSeating));
    }

    // Writes a document of its own, apart from the drawing, with one symbol definition per name
    // and a line in each. The file goes into the folder that Chooser names, so it has to be saved
    // before the dialog runs.
    void SaveLibrary(const char* file, std::initializer_list<const char*> names) {
        Standin::Document library;
        for (const char* name : names)
            library.CreateObject(ObjectKinds::Line, library.CreateSymbolDefinition(name))->points = {
                {0, 0, 0}, {0, 10, 0}};
        const std::filesystem::path folder =
            std::filesystem::path(app.Filing().FolderPath(eFolderSpecifier_PluginContent, true)) / "Symbols";
        // An existing folder is no error here, which lets a test save a second library beside the
        // first.
        std::filesystem::create_directories(folder);
        library.SaveFile((folder / file).string());
    }

    static CChooseSymbolDialog Chooser(const TXString& initialName = "") {
        return CChooseSymbolDialog(initialName, eFolderSpecifier_PluginContent, "Symbols");
    }

    // The responder is handed over before the dialog starts, since RunDialogLayout returns only
    // when the dialog has closed. The lambdas may therefore capture the test's locals by
    // reference. The result is the id of the button that closed it, such as kDialogResult_OK.
    int16_t Run(CChooseSymbolDialog& dialog, Standin::DialogResponder responder) {
        Dialogs().Respond(std::move(responder));
        return dialog.RunDialogLayout("");
    }

    // A line reads name, number of symbols, number passing the filter. A selected row has "* " put
    // before its indent of four spaces per level.
    static std::vector<std::string> Rows(const DialogUser& user) {
        return user.Browser(kFolders)->RowLines();
    }

    // The names under the images and the selected one ("" for none).
    static std::vector<std::string> Images(const DialogUser& user) {
        std::vector<std::string> names;
        for (const auto& image : user.Control(kThumbnails)->images)
            names.push_back(image.name.GetStdString());
        return names;
    }

    // Counts the exact entry in the log of the whole test, so an earlier import of the same name
    // would be counted too.
    long Imports(const std::string& name) {
        return std::count(app.CallLog().begin(), app.CallLog().end(),
                          "ImportResourceToCurrentFile(" + name + ")");
    }

    HostObject* seating = nullptr;
    HostObject* officeSeating = nullptr;
};

TEST_F(ChooseSymbolDialogTest, FoldersAreIndentedByLevelWithTheirCountsAndTheLibraryRowLast) {
    CChooseSymbolDialog dialog = Chooser();
    Run(dialog, [](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Choose a Resource");
        EXPECT_THAT(Rows(user),
                    ElementsAre("* Unfiled | 1 | 1", "    Seating | 1 | 1", "    Office | 0 | 0",
                                "        Office Seating | 1 | 1", "Libraries (not in the drawing) | 2 | 2"));
        EXPECT_THAT(Images(user), ElementsAre("Desk")) << "the unfiled symbols";
        // The pop-up has one category for each row of the list, under the same index.
        EXPECT_EQ(user.Control(kThumbnails)->categories.categories.size(), 5u);
        EXPECT_FALSE(user.Control(kDefaultButtonID)->enabled) << "no image picked yet";
        user.Cancel();
    });
    EXPECT_EQ(Shown(kThumbnails).placement, "right of 3");
    EXPECT_EQ(Shown(kResetButton).placement, "right of 5");
    EXPECT_EQ(Shown(kFilterText).placement, "below 3");
}

// The initial symbol selects the row of its folder; the thumbnails shown first are still the unfiled ones,
// its image selected only when it is unfiled.
TEST_F(ChooseSymbolDialogTest, TheInitialSymbolSelectsItsFoldersRowWhileTheUnfiledThumbnailsShow) {
    struct Case {
        const char* initial;
        int32_t row;
        const char* selectedImage;
    };
    // "Lamp" exists in the library only, so no folder of the drawing holds it and row 0 is
    // selected, just as for the empty name. OK is enabled only in the case that has a selected
    // image, "Desk".
    for (const Case& c : {Case{"Stool", 3, ""}, Case{"Chair A", 1, ""}, Case{"Desk", 0, "Desk"},
                          Case{"Lamp", 0, ""}, Case{"", 0, ""}}) {
        SCOPED_TRACE(c.initial);
        CChooseSymbolDialog dialog = Chooser(c.initial);
        Run(dialog, [&](DialogUser& user) {
            EXPECT_THAT(user.Browser(kFolders)->GetSelectedRows(), ElementsAre(c.row));
            EXPECT_THAT(Images(user), ElementsAre("Desk"));
            EXPECT_EQ(user.Value(kThumbnails), c.selectedImage);
            EXPECT_EQ(user.Control(kDefaultButtonID)->enabled, *c.selectedImage != 0);
            user.Cancel();
        });
        EXPECT_EQ(dialog.GetValue(), c.initial) << "Cancel leaves the initial name";
    }
}

// Picking a row in the list or a category in the pop-up shows that row's symbols; nested folders are
// matched by their plain names.
TEST_F(ChooseSymbolDialogTest, ARowOrCategoryShowsItsSymbols) {
    struct Case {
        int32_t row;
        std::vector<std::string> images;
    };
    // Row 0 comes last because the dialog opens on it: each step of the first loop is then a real
    // change, and the second loop starts from row 0 again. Row 2 stays empty although the folder
    // inside it holds "Stool".
    const Case cases[] = {{1, {"Chair A"}}, {2, {}}, {3, {"Stool"}}, {4, {"Chair B", "Lamp"}}, {0, {"Desk"}}};
    CChooseSymbolDialog dialog = Chooser();
    Run(dialog, [&](DialogUser& user) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.row);
            ASSERT_TRUE(user.ClickCell(kFolders, c.row, 0));
            EXPECT_EQ(user.Control(kThumbnails)->categories.current, c.row);
            EXPECT_EQ(Images(user), c.images);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.row);
            ASSERT_TRUE(user.Choose(kThumbnails, c.row));
            EXPECT_EQ(Images(user), c.images);
        }
        user.Cancel();
    });
}

TEST_F(ChooseSymbolDialogTest, AFilterMatchingNothingEmptiesThePopUpAndDisablesOKAndResetRestores) {
    CChooseSymbolDialog dialog = Chooser("Desk");
    Run(dialog, [](DialogUser& user) {
        ASSERT_TRUE(user.Control(kDefaultButtonID)->enabled);
        user.SetValue(kFilterText, "Zebra");
        user.Press(kFilterButton);
        // The filter lowers the second number only; the first still gives what the folder holds.
        EXPECT_THAT(Rows(user),
                    ElementsAre("* Unfiled | 1 | 0", "    Seating | 1 | 0", "    Office | 0 | 0",
                                "        Office Seating | 1 | 0", "Libraries (not in the drawing) | 2 | 0"));
        EXPECT_THAT(Images(user), IsEmpty());
        EXPECT_FALSE(user.Control(kDefaultButtonID)->enabled);

        // "Chair" matches "Chair A" in row 1 and "Chair B" in row 4, so just these two rows get a
        // 1 in the last column.
        user.SetValue(kFilterText, "Chair");
        user.Press(kFilterButton);
        EXPECT_THAT(Rows(user),
                    ElementsAre("* Unfiled | 1 | 0", "    Seating | 1 | 1", "    Office | 0 | 0",
                                "        Office Seating | 1 | 0", "Libraries (not in the drawing) | 2 | 1"));
        user.ClickCell(kFolders, 4, 0);
        EXPECT_THAT(Images(user), ElementsAre("Chair B")) << "the filter holds for the thumbnails";

        // Reset leaves the list's selection on the library row clicked before, while the pop-up
        // and the thumbnails return to the unfiled symbols. The list and the pop-up differ at this
        // point.
        user.Press(kResetButton);
        EXPECT_EQ(user.Value(kFilterText), "");
        EXPECT_THAT(Rows(user), ElementsAre("Unfiled | 1 | 1", "    Seating | 1 | 1", "    Office | 0 | 0",
                                            "        Office Seating | 1 | 1",
                                            "* Libraries (not in the drawing) | 2 | 2"));
        EXPECT_EQ(user.Control(kThumbnails)->categories.current, 0);
        EXPECT_THAT(Images(user), ElementsAre("Desk"));
        EXPECT_EQ(user.Value(kThumbnails), "Desk") << "the initial symbol selected again";
        EXPECT_TRUE(user.Control(kDefaultButtonID)->enabled);
        user.Cancel();
    });
}

// A library symbol the drawing lacks is imported on OK into the undo event already open; one the drawing
// holds is not.
TEST_F(ChooseSymbolDialogTest, OKImportsALibrarySymbolTheDrawingLacksAndNothingElse) {
    struct Case {
        int32_t row;
        const char* image;
        long imports;
    };
    for (const Case& c : {Case{4, "Lamp", 1}, Case{1, "Chair A", 0}}) {
        SCOPED_TRACE(c.image);
        const auto before = app.Doc().Save();
        {
            // The event is opened before the dialog so that the import joins it. Being declared
            // first, it is also destroyed last, after the dialog.
            CUndoSupport event(kUndoMethod, "Choose");
            CChooseSymbolDialog dialog = Chooser();
            const int16_t result = Run(dialog, [&](DialogUser& user) {
                user.ClickCell(kFolders, c.row, 0);
                ASSERT_TRUE(user.SetValue(kThumbnails, c.image));
                EXPECT_TRUE(user.Control(kDefaultButtonID)->enabled);
                user.OK();
            });
            ASSERT_EQ(result, kDialogResult_OK);
            EXPECT_EQ(dialog.GetValue(), c.image);
            EXPECT_EQ(Imports(c.image), c.imports);
            // The lookup has to happen inside this block, as the imported definition is gone once
            // the event is undone.
            const MCObjectHandle chosen = app.SDK().GetNamedObject(c.image);
            ASSERT_NE(chosen, nullptr);
            EXPECT_EQ(app.SDK().GetObjectType(chosen), ObjectKinds::SymbolDefinition);
            // With the state false the event is undone when it goes out of scope at the end of
            // this block. The comparison with the saved drawing must therefore stand after it.
            event.SetState(false);
        }
        EXPECT_EQ(app.Doc().Save(), before) << "undone with the event it joined";
    }
}

// A drawing read from elsewhere may hold two folders of one name: rows are matched by plain name, so both
// count, and show, the symbols of either.
TEST_F(ChooseSymbolDialogTest, TwoFoldersOfOneNameCountAlike) {
    // "Chair A" in row 1 and "Stool" in row 3 now both count for the name "Seating", giving 2 in
    // each row. The initial "Stool" matches both rows, and the later one, row 3, ends up selected.
    officeSeating->name = "Seating";
    CChooseSymbolDialog dialog = Chooser("Stool");
    Run(dialog, [](DialogUser& user) {
        EXPECT_THAT(Rows(user),
                    ElementsAre("Unfiled | 1 | 1", "    Seating | 2 | 2", "    Office | 0 | 0",
                                "*         Seating | 2 | 2", "Libraries (not in the drawing) | 2 | 2"))
            << "the last row of the initial symbol's folder is selected";
        for (const int32_t row : {1, 3}) {
            user.ClickCell(kFolders, row, 0);
            EXPECT_THAT(Images(user), ElementsAre("Chair A", "Stool"));
        }
        user.Cancel();
    });
}

// An item whose shown name differs from its actual name (a second library's symbol of a name met before) is
// imported even when the drawing holds the name: the host answers the drawing's, which stays as it was.
TEST_F(ChooseSymbolDialogTest, ASecondLibrarysSymbolOfADrawingsNameLeavesTheDrawingAsItWas) {
    SaveLibrary("More.json", {"Desk"});
    const auto before = app.Doc().Save();
    CChooseSymbolDialog dialog = Chooser();
    Run(dialog, [](DialogUser& user) {
        // The second library's "Desk" stands among the unfiled symbols, where the drawing's own
        // is, and raises that row's count from 1 to 2.
        EXPECT_THAT(Images(user), ElementsAre("Desk", "Desk (More.json)"));
        EXPECT_THAT(Rows(user).front(), "* Unfiled | 2 | 2");
        user.SetValue(kThumbnails, "Desk (More.json)");
        user.OK();
    });
    // The value is the actual name, without the file name shown under the image.
    EXPECT_EQ(dialog.GetValue(), "Desk");
    EXPECT_EQ(Imports("Desk"), 1);
    EXPECT_EQ(app.Doc().Save(), before);
}

TEST_F(ChooseSymbolDialogTest, ColumnWidthsAreSavedAtSetDownAndWidthsThatAreNoNumbersTakeTheDefaults) {
    // Taken by reference, so the checks after the run read what the dialog has written. The keys
    // count columns from 1, the list browser from 0: LB_COL1_WIDTH belongs to column 0.
    auto& saved = app.SavedSettings();
    const Standin::Application::SettingKey first{"ChooseSymbolDialog", "ChooseSymbolDialog/LB_COL1_WIDTH"};
    const Standin::Application::SettingKey second{"ChooseSymbolDialog", "ChooseSymbolDialog/LB_COL2_WIDTH"};
    saved[first] = "wide";
    saved[second] = "70";
    CChooseSymbolDialog dialog = Chooser();
    Run(dialog, [](DialogUser& user) {
        Standin::ListBrowser* list = user.Browser(kFolders);
        EXPECT_EQ(list->GetColumnWidth(0), 250);
        EXPECT_EQ(list->GetColumnWidth(1), 70);
        EXPECT_EQ(list->GetColumnWidth(2), 70);
        // The new width is saved although the dialog is cancelled.
        list->SetColumnWidth(0, 180);
        user.Cancel();
    });
    EXPECT_EQ(saved[first], "180");
    EXPECT_EQ(saved[second], "70");
    // The dialog object is still alive here, so the list is released when the run ends and not by
    // the destructor.
    EXPECT_THAT(app.Resources().Open(), IsEmpty()) << "the resource list is deleted";
}

} // namespace
