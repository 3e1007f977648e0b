// The resource chooser over the stand-in's resource content: the drawing's symbols and those of the
// libraries in a content sub-folder, the default texts, the OK button that waits for a selection, and the
// import of a confirmed library symbol that the drawing does not hold yet.

#include "frame/CChooseResourceDialog.h"
#include "frame/FrameDialogControls.h"
#include "standin/dialogs/DialogThumbnailSource.h"
#include "standin/resources/ResourceManagerContent.h"
#include "support/DialogFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using VazavaZerev::Extension::IID_ResourceManagerContent;
using VazavaZerev::Extension::IResourceManagerContent;
using VazavaZerev::Filing::eFolderSpecifier_None;
using VazavaZerev::Filing::eFolderSpecifier_PluginContent;
using VWFC::VWUI::CChooseResourceDialog;

// Each test starts with "Pump" in the drawing and with "Valve", "Pump" and "Gate" in a library
// file under the content folder's "Symbols".
class ChooseResourceDialogTest : public DialogFixture {
protected:
    void SetUp() override {
        app.Filing().SetContentSource("");
        DialogFixture::SetUp();
        app.Doc().CreateSymbolDefinition("Pump");
        // The library's own "Pump" is hidden behind the drawing's.
        Standin::Document library;
        // This order matters to the tests: with the drawing's Pump first and the library's own one
        // dropped, the chooser lists Pump, Valve, Gate. The line in each definition lets a test
        // see that an import brings the contents and not just the name.
        for (const char* name : {"Valve", "Pump", "Gate"})
            library.CreateObject(ObjectKinds::Line, library.CreateSymbolDefinition(name))->points = {
                {0, 0, 0}, {0, 10, 0}};
        const std::filesystem::path folder =
            std::filesystem::path(app.Filing().FolderPath(eFolderSpecifier_PluginContent, true)) / "Symbols";
        // Saving writes a file into this folder, so the folder has to be there first.
        std::filesystem::create_directories(folder);
        library.SaveFile((folder / "Library.json").string());
    }

    static CChooseResourceDialog Chooser(const TXString& initialName = "") {
        return CChooseResourceDialog("", initialName, "", "", eFolderSpecifier_PluginContent, "Symbols");
    }

    // Runs the dialog with the responder and answers its result.
    int16_t Run(CChooseResourceDialog& dialog, Standin::DialogResponder responder) {
        // The responder is queued before the run, because RunDialogLayout returns only when the
        // dialog has closed and nothing could answer it afterwards.
        Dialogs().Respond(std::move(responder));
        return dialog.RunDialogLayout("");
    }

    // Keeps the order of the thumbnails, which the tests check along with the names.
    static std::vector<TXString> Offered(const DialogUser& user) {
        return user.Control(kThumbnails)->thumbnails->ThumbnailNames();
    }

    // Matches whole log entries, and the log runs on through the test, so the count covers all
    // dialogs the test has opened so far.
    long Imports(const std::string& name) {
        return std::count(app.CallLog().begin(), app.CallLog().end(), "ImportSelectedResource(" + name + ")");
    }
};

TEST_F(ChooseResourceDialogTest, EmptyTextsTakeTheDefaultsAndGivenTextsStand) {
    struct Case {
        const char* title;
        const char* ok;
        const char* cancel;
        const char* shownTitle;
        const char* shownOk;
        const char* shownCancel;
    };
    // The first case leaves all three texts empty, the second gives all three. The default title
    // and labels must appear only in the first.
    const Case cases[] = {
        {"", "", "", "Choose a Resource", "OK", "Cancel"},
        {"Pick a valve", "Use", "Leave", "Pick a valve", "Use", "Leave"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        CChooseResourceDialog dialog(c.title, "", c.ok, c.cancel, eFolderSpecifier_None, "");
        Run(dialog, [](DialogUser& user) { user.Cancel(); });
        EXPECT_EQ(LastShown().title, c.shownTitle);
        EXPECT_EQ(Shown(kDefaultButtonID).label, c.shownOk);
        EXPECT_EQ(Shown(kCancelButtonID).label, c.shownCancel);
        EXPECT_EQ(Shown(kThumbnails).placement, "first in the dialog");
        EXPECT_FALSE(Shown(kThumbnails).help.empty());
    }
}

TEST_F(ChooseResourceDialogTest, FolderZeroOffersOnlyTheDrawingsResources) {
    // The sub-folder is named and exists, yet without a folder specifier it must be ignored:
    // neither Valve nor Gate may appear.
    CChooseResourceDialog dialog("", "", "", "", eFolderSpecifier_None, "Symbols");
    Run(dialog, [](DialogUser& user) {
        EXPECT_THAT(Offered(user), ElementsAre("Pump"));
        user.Cancel();
    });
}

TEST_F(ChooseResourceDialogTest, ALibraryLocationAddsItsSymbolsAfterTheDrawingsEachNameOnce) {
    CChooseResourceDialog dialog = Chooser();
    Run(dialog, [](DialogUser& user) {
        EXPECT_THAT(Offered(user), ElementsAre("Pump", "Valve", "Gate"));
        user.Cancel();
    });
}

TEST_F(ChooseResourceDialogTest, OKStaysDisabledUntilAResourceIsPicked) {
    CChooseResourceDialog dialog = Chooser("Hydrant"); // no resource of that name: nothing preselected
    const int16_t result = Run(dialog, [](DialogUser& user) {
        EXPECT_FALSE(user.Control(kDefaultButtonID)->enabled);
        // A failed assertion leaves only this lambda, not the test. The checks after Run are still
        // reached.
        ASSERT_TRUE(user.SetValue(kThumbnails, "Gate"));
        EXPECT_TRUE(user.Control(kDefaultButtonID)->enabled);
        user.Cancel();
    });
    // A resource was picked and OK was enabled, so only the Cancel keeps Gate out of the drawing.
    EXPECT_EQ(result, kDialogResult_Cancel);
    EXPECT_EQ(app.SDK().GetNamedObject("Gate"), nullptr) << "Cancel imports nothing";
}

TEST_F(ChooseResourceDialogTest, TheInitialNameIsPreselected) {
    CChooseResourceDialog dialog = Chooser("Gate");
    Run(dialog, [](DialogUser& user) {
        EXPECT_EQ(user.Value(kThumbnails), "Gate");
        EXPECT_TRUE(user.Control(kDefaultButtonID)->enabled);
        // Confirmed without touching the thumbnails: the preselection alone must enable OK and be
        // given back as the selected symbol.
        user.OK();
    });
    EXPECT_EQ(dialog.GetSelectedSymbol(), "Gate");
}

TEST_F(ChooseResourceDialogTest, ConfirmingALibrarySymbolImportsItOnce) {
    // Each run has a new dialog but the same drawing. The first imports Valve from the library,
    // the second meets it as a symbol of the drawing and must not import it again.
    for (int run = 0; run < 2; ++run) {
        CChooseResourceDialog dialog = Chooser();
        const int16_t result = Run(dialog, [](DialogUser& user) {
            user.SetValue(kThumbnails, "Valve");
            user.OK();
        });
        EXPECT_EQ(result, kDialogResult_OK);
        EXPECT_EQ(dialog.GetSelectedSymbol(), "Valve");
    }
    const MCObjectHandle valve = app.SDK().GetNamedObject("Valve");
    ASSERT_NE(valve, nullptr);
    EXPECT_EQ(app.SDK().GetObjectType(valve), ObjectKinds::SymbolDefinition);
    EXPECT_NE(app.SDK().FirstMemberObj(valve), nullptr) << "the library's contents came along";
    EXPECT_EQ(Imports("Valve"), 1) << "the second run found it in the drawing";
}

TEST_F(ChooseResourceDialogTest, ConfirmingASymbolOfTheDrawingImportsNothing) {
    // The whole saved drawing is compared, so a change other than an import would show as well.
    const auto before = app.Doc().Save();
    CChooseResourceDialog dialog = Chooser();
    Run(dialog, [](DialogUser& user) {
        user.SetValue(kThumbnails, "Pump");
        user.OK();
    });
    EXPECT_EQ(dialog.GetSelectedSymbol(), "Pump");
    EXPECT_EQ(Imports("Pump"), 0);
    EXPECT_EQ(app.Doc().Save(), before);
}

TEST_F(ChooseResourceDialogTest, TheCallersContentGetsEveryLocationInOrder) {
    VCOMPtr<IResourceManagerContent> content(IID_ResourceManagerContent);
    ASSERT_TRUE(content);
    // The caller sets the type of the content before handing it over; the dialog adds the
    // locations given to it.
    content->InitByType(16);
    // SetUp makes no folder "Nowhere". A location that offers nothing must not keep the next one
    // from being read.
    CChooseResourceDialog dialog(
        content, {{eFolderSpecifier_PluginContent, "Nowhere"}, {eFolderSpecifier_PluginContent, "Symbols"}});
    Run(dialog, [](DialogUser& user) {
        // This constructor takes no texts, so the default title applies.
        EXPECT_EQ(user.Title(), "Choose a Resource");
        EXPECT_THAT(Offered(user), ElementsAre("Pump", "Valve", "Gate"));
        user.SetValue(kThumbnails, "Gate");
        user.OK();
    });
    // The selection can be read from the caller's pointer after the run, which a private copy in
    // the dialog would not allow.
    EXPECT_EQ(content->GetSelectedItemName(), "Gate") << "the dialog worked on the caller's content";
    EXPECT_EQ(Imports("Gate"), 1);
}

// The presentation settings are the host's: kept and logged, they change nothing the content offers.
TEST_F(ChooseResourceDialogTest, ContentSettingsAreKeptAndLoggedAndOfferTheSame) {
    VCOMPtr<IResourceManagerContent> content(IID_ResourceManagerContent);
    ASSERT_TRUE(content);
    content->InitByType(16);
    content->AddLocation(eFolderSpecifier_PluginContent, "Symbols");
    // Selected before the settings are applied, so that the later check shows the selection
    // outlasting them.
    content->SetSelectedItem("Valve");
    content->SetContentSettings(144, 119, 190);
    auto* standin = dynamic_cast<Standin::ResourceManagerContent*>(content.Get());
    ASSERT_NE(standin, nullptr);
    EXPECT_THAT(standin->ContentSettings(), ElementsAre(144, 119, 190));
    EXPECT_THAT(app.CallLog(), ::testing::Contains("SetContentSettings(144,119,190)"));
    EXPECT_EQ(content->GetSelectedItemName(), "Valve");
    EXPECT_THAT(standin->ThumbnailNames(), ElementsAre("Pump", "Valve", "Gate"));
}

} // namespace
