// The host's folder chooser, played by the dialog responders.

#include "host/Filing.h"
#include "host/VCOMImpl.h"
#include "standin/dialogs/DialogUser.h"
#include "support/HostFixture.h"

namespace {

using namespace VazavaZerev::Filing;
using Standin::DialogUser;

// Runs the host's folder chooser with a responder as the user and checks the result code together
// with the path it gives. Choose returns both, so one comparison covers them, and an empty path
// stands for no folder. A test queues its responder before calling Choose; a call without one ends
// as an unanswered, cancelled dialog.
class DialogFolderChooserTest : public HostFixture {
protected:
    // Runs a chooser titled "Project folder"; the chosen folder's full path, or the error of the run.
    std::pair<VCOMError, TXString> Choose() {
        VCOMPtr<IFolderChooser> chooser(IID_FolderChooser);
        EXPECT_TRUE(chooser);
        chooser->SetTitle("Project folder");
        chooser->SetPrompt("Pick the project folder");
        const VCOMError run = chooser->Run();
        IFolderIdentifier* folder = nullptr;
        TXString path;
        // The folder is handed out only after a confirmed run; otherwise "path" stays empty. The
        // caller owns the reference it gets and releases it once the path has been copied.
        if (chooser->GetSelectedFolder(&folder) == kVCOMError_NoError) {
            folder->GetFullPath(path);
            folder->Release();
        }
        return {run, path};
    }
};

TEST_F(DialogFolderChooserTest, ConfirmedFolderComesBackAsAFolderIdentifier) {
    app.Dialogs().Respond([](DialogUser& user) {
        EXPECT_EQ(user.Title(), "Project folder");
        // Choosing a folder confirms the chooser, so no OK follows. The test does not create this
        // folder, and the path comes back with a slash added at its end.
        EXPECT_TRUE(user.ChooseFolder("/work/projects/alpha"));
    });
    const auto [run, path] = Choose();
    EXPECT_EQ(run, kVCOMError_NoError);
    EXPECT_EQ(path, "/work/projects/alpha/");
    EXPECT_EQ(app.Dialogs().Shown().back().kind, Standin::DialogRecord::Kind::FolderChooser);
}

TEST_F(DialogFolderChooserTest, CancelledOrUnansweredChooserGivesNoFolder) {
    app.Dialogs().Respond([](DialogUser& user) {
        // A relative path is refused and selects nothing, which is why the OK after it is refused
        // as well. Both are listed as rejections with the chooser's title in front.
        EXPECT_FALSE(user.ChooseFolder("relative/path"));
        EXPECT_FALSE(user.OK()); // nothing chosen yet
        user.Cancel();
    });
    EXPECT_EQ(Choose(), std::make_pair(kVCOMError_Failed, TXString()));
    EXPECT_THAT(app.Dialogs().Rejections(),
                ::testing::ElementsAre("Project folder: choose folder: \"relative/path\" is not a full path",
                                       "Project folder: OK: no folder chosen"));

    // The one queued responder was used up by the first call, so this run finds none. Its result
    // is the same as for Cancel; only the list of unanswered dialogs tells them apart.
    EXPECT_EQ(Choose(), std::make_pair(kVCOMError_Failed, TXString()));
    EXPECT_THAT(app.Dialogs().Unanswered(), ::testing::ElementsAre("Project folder"));
}

} // namespace
