/*
 * Checks the building blocks from which a workspace is put together: listing the items of a chunk
 * command and adding menu items, dividers, tools, tool sets and icons. One fixture registers a
 * second module that offers a three-item command; the fixture built on it opens the Standard
 * workspace and prepares an empty menu and tool set. The tests pass a running counter through the
 * calls, then save the workspace and read the file back as JSON, so they judge what is written and
 * not only what is answered. The interface pointers have to be released before the host is torn
 * down.
 */
#include "host/Filing.h"
#include "host/HostIdentifiers.h"
#include "host/VCOMImpl.h"
#include "host/VWExtensionMenu.h"
#include "services/CWorkSpaceSupport.h"
#include "support/HostFixture.h"
#include "support/SingleExtensionModule.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using ZeruzidWorkspaces::CWorkSpaceSupport;
using namespace VazavaZerev::Workspaces;
using nlohmann::json;

// A second module's menu command with three current items.
class ThreeItemsMenu : public VWFC::PluginSupport::VWExtensionMenu {
public:
    // The command declares a single menu entry; the three texts come from GetItemTexts, so they
    // can only be found by asking the provider while it is loaded.
    explicit ThreeItemsMenu(CallBackBlock* block)
        : VWExtensionMenu(block, "Test_ThreeItems", 1, {"Test", "menu_title", "menu_category", "menu_help"},
                          {{"menu1", "menu_help"}}) {}
    static const VWIID& _GetIID() {
        static constexpr VWIID iid = MakeVWIID("46A90DE6-1EA7-4FEC-B298-83D143D5314E");
        return iid;
    }
    std::vector<TXString> GetItemTexts() override { return {"Supply air", "Return air", "Exhaust air"}; }

protected:
    // The tests only list this command and place it in a menu, so it needs nothing to handle
    // events.
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override { return nullptr; }
};

class WorkSpaceSupportTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The module comes on top of what HostFixture has set up, so commands of the plug-in and
        // of a foreign module can be looked up in the same test.
        app.Register(app.LoadLinked("ThreeItems",
                                    &SingleExtensionModuleMain<ThreeItemsMenu, GROUPID_ExtensionMenu>,
                                    &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
    }
};

TEST_F(WorkSpaceSupportTest, AChunkCommandListsItsCurrentItemsInTheProvidersOrder) {
    // The name is given in lower case although the command is registered as "Test_ThreeItems": the
    // lookup does not depend on case.
    EXPECT_THAT(CWorkSpaceSupport::GetMenuChunkMenuCommandNames("test_threeitems"),
                ::testing::ElementsAre("Supply air", "Return air", "Exhaust air"));
}

TEST_F(WorkSpaceSupportTest, ACommandWithoutItemsOrAnUnknownNameListsNothing) {
    EXPECT_THAT(CWorkSpaceSupport::GetMenuChunkMenuCommandNames("QV_PathManager"), ::testing::IsEmpty());
    EXPECT_THAT(CWorkSpaceSupport::GetMenuChunkMenuCommandNames("QV_NoSuchCommand"), ::testing::IsEmpty());
    // Counterpart to the two empty results: a command of the plug-in itself that does have items.
    EXPECT_THAT(CWorkSpaceSupport::GetMenuChunkMenuCommandNames("QV_SelectSimilar"), ::testing::SizeIs(2));
}

// Adds to a menu and a tool set of the host's Standard workspace, saved as "Out.vww" for reading.
class WorkSpaceBuildingTest : public WorkSpaceSupportTest {
protected:
    void SetUp() override {
        WorkSpaceSupportTest::SetUp();
        // A failed ASSERT leaves SetUp at once and the test body is not run, so the tests can use
        // these pointers unchecked. TearDown still runs.
        ASSERT_TRUE(workspaces.Query(IID_Workspaces));
        ASSERT_TRUE(file.Query(IID_WorkspaceFile));
        ASSERT_EQ(file->OpenWorkspaceFile("Standard"), kVCOMError_NoError);
        IWorkspaceMenu* made = nullptr;
        file->CreateMenu("menu-test", &made);
        menu = VCOMPtr<IWorkspaceMenu>(made);
        // Saved() reads the last menu of the bar, so the test menu has to end up there.
        file->AddMenuToMenuBar(menu.Get(), -1);
        IWorkspaceToolPalette* palette = nullptr;
        file->CreateToolPalette("palette-test", &palette);
        IWorkspaceToolSet* madeSet = nullptr;
        file->CreateToolSet("set-test", &madeSet);
        set = VCOMPtr<IWorkspaceToolSet>(madeSet);
        palette->AddToolSet(set.Get());
        // The palette is held only by a raw pointer, so its reference is given back by hand once
        // the set is in it. The menu and the set stay in the fixture's pointers until TearDown.
        palette->Release();
    }
    void TearDown() override {
        // The interfaces go first, while the host they come from is still there; the base TearDown
        // follows last.
        menu.Release();
        set.Release();
        file.Release();
        workspaces.Release();
        WorkSpaceSupportTest::TearDown();
    }

    // Each call writes the same Out.vww. A second call in one test makes the host ask whether to
    // replace the file, so an answer has to be pushed before it.
    json Saved() {
        EXPECT_EQ(file->SaveWorkspaceFile("Out.vww"), kVCOMError_NoError);
        std::ifstream in(std::filesystem::path(app.Filing().FolderPath(
                             VazavaZerev::Filing::eFolderSpecifier_Workspaces, true)) /
                         "Out.vww");
        const json saved = json::parse(in);
        return {{"menu", saved["menuBar"].back()["items"]}, {"set", saved["palettes"][0]["toolSets"][0]}};
    }

    VCOMPtr<IWorkspaces> workspaces;
    VCOMPtr<IWorkspaceFile> file;
    VCOMPtr<IWorkspaceMenu> menu;
    VCOMPtr<IWorkspaceToolSet> set;
};

TEST_F(WorkSpaceBuildingTest, NumbersItemsChunksToolsAndChildToolsWithoutGapsInAddingOrder) {
    // The counter is the next free number and is moved on by the calls: the command takes 1215,
    // the divider none, the chunk a single 1216 for all its three items, the tool 1217 and its
    // children 1218 and 1219, which leaves 1220.
    int16_t counter = 1215;
    EXPECT_EQ(CWorkSpaceSupport::AddMenuItemFromUniversalName(workspaces.Get(), "QV_PathManager", file.Get(),
                                                              menu.Get(), counter),
              kVCOMError_NoError);
    EXPECT_EQ(CWorkSpaceSupport::AddMenuDivider(file.Get(), menu.Get()), kVCOMError_NoError);
    EXPECT_EQ(CWorkSpaceSupport::AddMenuItemChunkFromUniversalName(1, workspaces.Get(), "Test_ThreeItems",
                                                                   file.Get(), menu.Get(), counter),
              kVCOMError_NoError);
    const CWorkSpaceSupport::sToolContainer tool{"qf_DuctComponent Tool",
                                                 {"qf_PipeComponent Tool", "qf_Cable Carrier Tool"}};
    EXPECT_EQ(CWorkSpaceSupport::AddToolToSet(workspaces.Get(), tool, file.Get(), set.Get(), counter),
              kVCOMError_NoError);
    EXPECT_EQ(counter, 1220);

    const json saved = Saved();
    const json& items = saved["menu"];
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]["number"], 1215);
    EXPECT_EQ(items[0]["universalName"], "QV_PathManager"); // new to the workspace: named explicitly
    // Number 0 marks an entry that has no number of its own, here the divider.
    EXPECT_EQ(items[1]["number"], 0);
    EXPECT_EQ(items[1]["title"], "-");
    EXPECT_EQ(items[2]["number"], 1216);
    EXPECT_EQ(items[2]["chunkType"], 1);
    EXPECT_EQ(items[2]["chunkItems"], json({"Supply air", "Return air", "Exhaust air"}));
    const json& tools = saved["set"]["tools"];
    ASSERT_EQ(tools.size(), 1u);
    EXPECT_EQ(tools[0]["identifier"], "tool:qf_DuctComponent Tool");
    EXPECT_EQ(tools[0]["number"], 1217);
    ASSERT_EQ(tools[0]["children"].size(), 2u);
    EXPECT_EQ(tools[0]["children"][0]["universalName"], "qf_PipeComponent Tool");
    EXPECT_EQ(tools[0]["children"][0]["number"], 1218);
    EXPECT_EQ(tools[0]["children"][1]["number"], 1219);
}

TEST_F(WorkSpaceBuildingTest, AToolNotRegisteredFailsAndAddsNothing) {
    int16_t counter = 1215;
    // The child is a registered tool, but with its parent missing it must not be added on its own,
    // and no number may be used up.
    const CWorkSpaceSupport::sToolContainer tool{"qf_NoSuch Tool", {"qf_PipeComponent Tool"}};
    EXPECT_EQ(CWorkSpaceSupport::AddToolToSet(workspaces.Get(), tool, file.Get(), set.Get(), counter),
              kVCOMError_Failed);
    EXPECT_EQ(counter, 1215);
    EXPECT_THAT(Saved()["set"]["tools"], ::testing::IsEmpty());
}

TEST_F(WorkSpaceBuildingTest, MissingHostObjectsAnswerOne) {
    // Each call lacks just one of the objects it needs. Since a failure takes no number and adds
    // no entry, the counter and the menu are as they were before.
    int16_t counter = 1215;
    EXPECT_EQ(CWorkSpaceSupport::AddMenuItemFromUniversalName(nullptr, "QV_PathManager", file.Get(),
                                                              menu.Get(), counter),
              kVCOMError_Failed);
    EXPECT_EQ(CWorkSpaceSupport::AddMenuItemChunkFromUniversalName(1, workspaces.Get(), "Test_ThreeItems",
                                                                   file.Get(), nullptr, counter),
              kVCOMError_Failed);
    EXPECT_EQ(CWorkSpaceSupport::AddMenuDivider(nullptr, menu.Get()), kVCOMError_Failed);
    EXPECT_EQ(CWorkSpaceSupport::AddToolToSet(workspaces.Get(), {"qf_DuctComponent Tool", {}}, file.Get(),
                                              nullptr, counter),
              kVCOMError_Failed);
    EXPECT_EQ(CWorkSpaceSupport::SetToolSetIcon(nullptr, "Zeruzid/images/ToolSetIcons/ToolSetIcon_Tools.png"),
              kVCOMError_Failed);
    EXPECT_EQ(counter, 1215);
    EXPECT_THAT(Saved()["menu"], ::testing::IsEmpty());
}

TEST_F(WorkSpaceBuildingTest, TheSetGetsTheIconOfAnImageThatExistsOnly) {
    EXPECT_EQ(CWorkSpaceSupport::SetToolSetIcon(set.Get(), "Zeruzid/images/ToolSetIcons/Missing.png"),
              kVCOMError_Failed);
    // This first call of Saved() creates Out.vww, which is why the second one below needs an
    // answer to the host's question.
    EXPECT_FALSE(Saved()["set"].contains("icon"));
    EXPECT_EQ(
        CWorkSpaceSupport::SetToolSetIcon(set.Get(), "Zeruzid/images/ToolSetIcons/ToolSetIcon_Systems.png"),
        kVCOMError_NoError);
    app.PushQuestionAnswer(1); // the host asks before it replaces the file saved above
    EXPECT_EQ(Saved()["set"]["icon"][1], 8);
}

TEST_F(WorkSpaceBuildingTest, AddsANamedToolSetToThePalette) {
    IWorkspaceToolPalette* palette = nullptr;
    ASSERT_EQ(file->CreateToolPalette("palette-sets", &palette), kVCOMError_NoError);
    IWorkspaceToolSet* made = nullptr;
    EXPECT_EQ(CWorkSpaceSupport::AddToolSet(workspaces.Get(), "Systems", file.Get(), palette, made),
              kVCOMError_NoError);
    ASSERT_NE(made, nullptr);
    // The set handed out carries a reference that the caller has to release. The variable keeps
    // its old value afterwards, so the null check after the failing call shows that AddToolSet
    // clears its output.
    made->Release();
    EXPECT_EQ(CWorkSpaceSupport::AddToolSet(workspaces.Get(), "Systems", file.Get(), nullptr, made),
              kVCOMError_Failed);
    EXPECT_EQ(made, nullptr);
    palette->Release();
    EXPECT_EQ(file->SaveWorkspaceFile("Sets.vww"), kVCOMError_NoError);
    std::ifstream in(std::filesystem::path(
                         app.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_Workspaces, true)) /
                     "Sets.vww");
    const json saved = json::parse(in);
    // The first palette is the one made in SetUp, the second the one made here.
    ASSERT_EQ(saved["palettes"].size(), 2u);
    ASSERT_EQ(saved["palettes"][1]["toolSets"].size(), 1u);
    EXPECT_EQ(saved["palettes"][1]["toolSets"][0]["name"], "Systems");
}

// The test workspace is closed unsaved, so the host has no file to switch to and keeps the current one.
TEST_F(WorkSpaceSupportTest, TheTestWorkspaceIsNeverSavedAndSoNeverCurrent) {
    CWorkSpaceSupport::GenerateTestWorkspace();
    EXPECT_EQ(app.Workspaces().CurrentName(), "Standard");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(app.Filing().FolderPath(
                                             VazavaZerev::Filing::eFolderSpecifier_Workspaces, true)) /
                                         "test.vww"));
}

} // namespace
