#include "host/HostIdentifiers.h"
#include "host/VWExtensionMenu.h"
#include "services/CWorkSpaceSupport.h"
#include "support/HostFixture.h"
#include "support/SingleExtensionModule.h"

namespace {

using ZeruzidWorkspaces::CWorkSpaceSupport;

// A second module's menu command with three current items.
class ThreeItemsMenu : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit ThreeItemsMenu(CallBackBlock* block)
        : VWExtensionMenu(block, "Test_ThreeItems", 1, {"Test", "menu_title", "menu_category", "menu_help"},
                          {{"menu1", "menu_help"}}) {}
    static const VWIID& _GetIID() {
        static constexpr VWIID iid = MakeVWIID("46A90DE6-1EA7-4FEC-B298-83D143D5314E");
        return iid;
    }
    std::vector<TXString> GetItemTexts() override { return {"Supply air", "Return air", "Exhaust air"}; }

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override { return nullptr; }
};

class WorkSpaceSupportTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        app.Register(app.LoadLinked("ThreeItems",
                                    &SingleExtensionModuleMain<ThreeItemsMenu, GROUPID_ExtensionMenu>,
                                    &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
    }
};

TEST_F(WorkSpaceSupportTest, AChunkCommandListsItsCurrentItemsInTheProvidersOrder) {
    EXPECT_THAT(CWorkSpaceSupport::GetMenuChunkMenuCommandNames("test_threeitems"),
                ::testing::ElementsAre("Supply air", "Return air", "Exhaust air"));
}

TEST_F(WorkSpaceSupportTest, ACommandWithoutItemsOrAnUnknownNameListsNothing) {
    EXPECT_THAT(CWorkSpaceSupport::GetMenuChunkMenuCommandNames("QV_PathManager"), ::testing::IsEmpty());
    EXPECT_THAT(CWorkSpaceSupport::GetMenuChunkMenuCommandNames("QV_NoSuchCommand"), ::testing::IsEmpty());
    EXPECT_THAT(CWorkSpaceSupport::GetMenuChunkMenuCommandNames("QV_SelectSimilar"), ::testing::SizeIs(2));
}

} // namespace
