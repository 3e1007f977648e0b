// The host's file chooser, played by the dialog responders: the save form takes one file, the open form
// existing files (several when allowed), each with the chooser's extension; Cancel gives none.

#include "host/Filing.h"
#include "host/VCOMImpl.h"
#include "standin/dialogs/DialogUser.h"
#include "support/HostFixture.h"

#include <fstream>

namespace {

using namespace VazavaZerev::Filing;
using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Runs the host's file chooser in its save and open forms while a responder plays the user, and
// checks which files come back and which choices are refused. SetUp fills a folder with files to
// pick from, Choose sets up one chooser, runs it and collects the paths, and the tests compare
// these with the engine's records. The responder has to be queued before Choose is called, because
// the run takes it from there. Rejections add up over the runs of one test, so the expected lists
// follow the order of the calls.
class DialogFileChooserTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        folder = fs::path(app.Filing().Root()) / "exports";
        fs::create_directories(folder);
        // The names are chosen for the open form: "b.XLSX" checks that the extension is matched
        // whatever its case, and "notes.txt" is an existing file with the wrong one.
        for (const char* name : {"a.xlsx", "b.XLSX", "notes.txt"})
            std::ofstream(folder / name) << "x";
    }

    // An empty name gives the folder's own path with a separator at its end, which the save test
    // uses to build a path that names no file.
    std::string In(const std::string& name) const { return (folder / name).string(); }

    struct Run {
        VCOMError result = kVCOMError_Failed;
        std::vector<std::string> files;
    };

    // Runs a chooser titled "Export worksheets" with the ".xlsx" filter in the folder; what it answered.
    Run Choose(bool save, bool several) {
        VCOMPtr<IFileChooserDialog> chooser(IID_FileChooserDialog);
        EXPECT_TRUE(chooser);
        chooser->SetTitle("Export worksheets");
        chooser->SetFilter(".xlsx");
        chooser->SetMultipleSelection(several);
        chooser->SetDefaultFileName("Export.xlsx");
        VCOMPtr<IFolderIdentifier> start(IID_FolderIdentifier);
        // The folder path is handed over with a slash at its end, and the record later shows it in
        // that form.
        EXPECT_EQ(start->Set(TXString(folder.string() + "/")), kVCOMError_NoError);
        chooser->SetDefaultFolder(start.Get());
        Run run;
        run.result = save ? chooser->RunSaveDialog() : chooser->RunOpenDialog();
        // Starts at -1, which is no valid count, so a zero seen later was really written by the
        // call.
        int32_t count = -1;
        EXPECT_EQ(chooser->GetSelectedFileCount(count), kVCOMError_NoError);
        for (int32_t index = 0; index < count; ++index) {
            // The chooser hands out a reference that the caller must release. The path is copied
            // into "path" first, so it outlives the identifier.
            IFileIdentifier* file = nullptr;
            EXPECT_EQ(chooser->GetSelectedFile(index, &file), kVCOMError_NoError);
            TXString path;
            file->GetFullPath(path);
            file->Release();
            run.files.push_back(path.GetStdString());
        }
        // Valid indexes run from 0 to count - 1, so "count" itself must be refused. After a
        // cancelled run this asks for index 0 of an empty selection.
        IFileIdentifier* none = nullptr;
        EXPECT_EQ(chooser->GetSelectedFile(count, &none), kVCOMError_InvalidArg);
        return run;
    }

    fs::path folder;
};

TEST_F(DialogFileChooserTest, TheSaveFormTakesOneFileThatNeedNotExist) {
    app.Dialogs().Respond([this](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Export worksheets");
        // Each refused choice adds one rejection, and the list at the end expects them in this
        // order: two files, a wrong extension, a name without a folder, a path that ends in a
        // slash, and OK with nothing chosen.
        EXPECT_FALSE(user.ChooseFiles({In("x.xlsx"), In("y.xlsx")}));
        EXPECT_FALSE(user.ChooseFile(In("report.csv")));
        EXPECT_FALSE(user.ChooseFile("report.xlsx"));
        EXPECT_FALSE(user.ChooseFile(In("") + "/"));
        // The refused choices left nothing selected, so there is nothing to confirm and the
        // chooser stays open.
        EXPECT_FALSE(user.OK());
        // An accepted choice also confirms the chooser: no OK follows, and yet the run succeeds.
        // The file does not exist in the folder, which the save form allows.
        EXPECT_TRUE(user.ChooseFile(In("Pipes.xlsx")));
    });
    const Run run = Choose(true, false);
    EXPECT_EQ(run.result, kVCOMError_NoError);
    EXPECT_THAT(run.files, ElementsAre(In("Pipes.xlsx")));

    const Standin::DialogRecord& shown = app.Dialogs().Shown().back();
    EXPECT_EQ(shown.kind, Standin::DialogRecord::Kind::FileChooser);
    // The filter, the suggested name and the start folder are recorded as labels of controls, so a
    // test can see what the program had set.
    std::vector<std::string> labels;
    for (const Standin::DialogControlRecord& control : shown.controls)
        labels.push_back(control.label);
    EXPECT_THAT(labels, ElementsAre(".xlsx", "Export.xlsx", folder.string() + "/"));
    EXPECT_THAT(shown.notes, ElementsAre("chose " + In("Pipes.xlsx")));
    EXPECT_THAT(app.Dialogs().Rejections(),
                ElementsAre(HasSubstr("the chooser takes one file"), HasSubstr("does not end with .xlsx"),
                            HasSubstr("\"report.xlsx\" is not the full path of a file"),
                            HasSubstr("is not the full path of a file"), HasSubstr("OK: no file chosen")));
}

TEST_F(DialogFileChooserTest, TheOpenFormTakesExistingFilesSeveralOnlyWhenAllowed) {
    // The only choice is refused and the responder returns, which leaves the chooser open; it is
    // then cancelled and the run reports failure.
    app.Dialogs().Respond([this](DialogUser& user) {
        EXPECT_FALSE(user.ChooseFiles({In("a.xlsx"), In("b.XLSX")})) << "one file only";
    });
    EXPECT_EQ(Choose(false, false).result, kVCOMError_Failed) << "left open, cancelled";

    app.Dialogs().Respond([this](DialogUser& user) {
        // One missing file is enough to refuse the whole selection, although "a.xlsx" exists.
        EXPECT_FALSE(user.ChooseFiles({In("a.xlsx"), In("missing.xlsx")}));
        EXPECT_FALSE(user.ChooseFiles({In("notes.txt")}));
        EXPECT_FALSE(user.ChooseFiles({}));
        // The files are picked against the order of their names, so the check below would notice
        // if the chooser sorted them.
        EXPECT_TRUE(user.ChooseFiles({In("b.XLSX"), In("a.xlsx")}));
    });
    const Run run = Choose(false, true);
    EXPECT_EQ(run.result, kVCOMError_NoError);
    EXPECT_THAT(run.files, ElementsAre(In("b.XLSX"), In("a.xlsx"))) << "in the order picked";
    // The first entry comes from the single-file run above, the other three from this one.
    EXPECT_THAT(app.Dialogs().Rejections(),
                ElementsAre(HasSubstr("the chooser takes one file"),
                            HasSubstr("missing.xlsx\" is no file to open"),
                            HasSubstr("does not end with .xlsx"), HasSubstr("no file named")));
}

TEST_F(DialogFileChooserTest, CancelOrNoAnswerGivesNoFile) {
    // One chooser is run three times, so that a result kept from an earlier run would show. No
    // filter is set here.
    VCOMPtr<IFileChooserDialog> chooser(IID_FileChooserDialog);
    chooser->SetTitle("Import worksheets");
    app.Dialogs().Respond([this](DialogUser& user) { EXPECT_TRUE(user.ChooseFile(In("a.xlsx"))); });
    EXPECT_EQ(chooser->RunOpenDialog(), kVCOMError_NoError);
    app.Dialogs().Respond([](DialogUser& user) { EXPECT_TRUE(user.Cancel()); });
    EXPECT_EQ(chooser->RunOpenDialog(), kVCOMError_Failed);
    // The first run chose a file, the second was cancelled. The count has to drop to 0, or a
    // caller that only looks at the selection would use the old file again.
    int32_t count = -1;
    chooser->GetSelectedFileCount(count);
    EXPECT_EQ(count, 0) << "the earlier run's file is gone";

    // No responder is left for the third run, so the engine cancels it and lists it under the
    // chooser's title.
    EXPECT_EQ(chooser->RunSaveDialog(), kVCOMError_Failed);
    EXPECT_THAT(app.Dialogs().Unanswered(), ElementsAre("Import worksheets"));
    EXPECT_EQ(app.Dialogs().Shown().back().closedBy, "unanswered, cancelled");
}

} // namespace
