// The release information in the host's web dialog: the local page's address, what the dialog is given
// and shown, and nothing shown without the page.

#include "services/CMenu_Wiki.h"
#include "services/VWBrowserDialog_Wiki.h"
#include "support/HostFixture.h"

#include <fstream>

namespace {

using namespace VazavaZerev::Filing;

// Installing the page is a separate step and not part of the set-up, so a test can run without it.
class BrowserDialog : public HostFixture {
protected:
    // The page "test/index.html" of the user's help folder.
    std::filesystem::path InstallPage() {
        const std::filesystem::path page =
            std::filesystem::path(app.Filing().FolderPath(eFolderSpecifier_Help, true)) / "test" /
            "index.html";
        // The stream does not create folders, so "test" has to exist before the file is opened.
        std::filesystem::create_directories(page.parent_path());
        // The temporary stream is closed at the end of this statement, so the page is complete on
        // disk before its path is handed out.
        std::ofstream(page) << "<html></html>";
        return page;
    }
};

TEST_F(BrowserDialog, GivesTheFileAddressOfALocalPage) {
    const std::filesystem::path page = InstallPage();
    const VWBrowserDialog dialog;
    // A known starting text shows whether a failing call touches the output.
    TXString url = "unchanged";
    // All three failures answer 51: a page that does not exist, a page looked for with the user
    // flag off, and a path that climbs out of the folder. The address is written only by the call
    // that answers 0.
    EXPECT_EQ(dialog.LocalFilePath(eFolderSpecifier_Help, true, "test/missing.html", url), 51);
    EXPECT_EQ(dialog.LocalFilePath(eFolderSpecifier_Help, false, "test/index.html", url), 51);
    EXPECT_EQ(dialog.LocalFilePath(eFolderSpecifier_Help, true, "../../../index.html", url), 51);
    EXPECT_EQ(url, "unchanged");
    EXPECT_EQ(dialog.LocalFilePath(eFolderSpecifier_Help, true, "test/index.html", url), 0);
    EXPECT_EQ(url, TXString("file://" + page.string()));
    EXPECT_EQ(app.Filing().LiveObjects(), 1u); // the dialog's own web dialog
}

TEST_F(BrowserDialog, ShowsTheReleaseInformationWhenThePageIsThere) {
    const std::filesystem::path page = InstallPage();
    // The dialog is a temporary and is gone after this line, which is why the count of live
    // objects at the end is 0 here but 1 in the test above.
    EXPECT_EQ(VWBrowserDialog_Wiki().RunModalDialog(), kDialogResult_OK);
    const auto& shown = app.Dialogs().WebPagesShown();
    // Guards the indexing of the first entry below.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Release Information");
    EXPECT_EQ(shown[0].navigationText, "Navigation");
    EXPECT_EQ(shown[0].width, 900);
    EXPECT_EQ(shown[0].height, 700);
    EXPECT_EQ(shown[0].layoutOptions, uint32_t(VazavaZerev::UI::eWebDialogLayout_Resizable |
                                               VazavaZerev::UI::eWebDialogLayout_NavigationLeft));
    EXPECT_EQ(shown[0].secondAddress, "https://www.zeruzid.example/");
    EXPECT_EQ(shown[0].url, TXString("file://" + page.string()));
    EXPECT_EQ(app.Filing().LiveObjects(), 0u);
}

TEST_F(BrowserDialog, ShowsNothingWithoutThePage) {
    EXPECT_EQ(VWBrowserDialog_Wiki().RunModalDialog(), 0);
    EXPECT_THAT(app.Dialogs().WebPagesShown(), ::testing::IsEmpty());
}

TEST_F(BrowserDialog, TheMenuCommandOpensTheReleaseInformation) {
    InstallPage();
    Zeruzid::CMenu_Wiki menu(nullptr);
    EXPECT_EQ(menu.GetUniversalName(), "QV_Wiki");
    EXPECT_EQ(menu.GetVersion(), 1);
    EXPECT_EQ(menu.GetTitle(), "Release Information");
    EXPECT_THAT(menu.GetItemTexts(), ::testing::IsEmpty());
    // Goes through the menu's event sink rather than calling the dialog directly, so the link
    // between command and dialog is tested too.
    menu.GetMenuEventSink()->DoInterface(0);
    EXPECT_EQ(app.Dialogs().WebPagesShown().size(), 1u);
    EXPECT_THAT(app.MissingStrings(), ::testing::IsEmpty());
}

// A host that offers no interfaces: neither a web dialog nor a file identifier.
TEST(BrowserDialogWithoutHost, NeitherFindsAPageNorShowsOne) {
    // A plain TEST, so no fixture supplies a host. Registering with a null interface has to come
    // before the dialogs are made.
    IVWUnknown* none = nullptr;
    plugin_module_main(kModuleAction_Register, nullptr, VWIID{}, none, nullptr);
    TXString url;
    // 5 instead of 51 keeps a host without interfaces apart from a page that is not there.
    EXPECT_EQ(VWBrowserDialog().LocalFilePath(eFolderSpecifier_Help, true, "test/index.html", url), 5);
    EXPECT_EQ(VWBrowserDialog_Wiki().RunModalDialog(), 0);
}

} // namespace
