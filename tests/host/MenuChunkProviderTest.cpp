/*
 * Checks how a menu command hands its item texts to the host through a provider. One test drives a
 * locally defined command whose list is replaced between reads, the other looks up two commands by
 * name in the fixture's application. Both read providers through one helper, which asks for the
 * count and then fetches the names by index.
 */
#include "host/VWExtensionMenu.h"
#include "support/HostFixture.h"

namespace {

using VazavaZerev::Extension::IMenuChunkProvider;

// A command whose items change while it is loaded, as a command listing what the drawing holds.
class CurrentItemsMenu : public VWFC::PluginSupport::VWExtensionMenu {
public:
    CurrentItemsMenu()
        : VWExtensionMenu(nullptr, "Test_CurrentItems", 1,
                          {"Test", "menu_title", "menu_category", "menu_help"}, {{"menu1", "menu_help"}}) {}
    std::vector<TXString> GetItemTexts() override { return items; }
    std::vector<TXString> items;

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override { return nullptr; }
};

std::vector<TXString> Names(IMenuChunkProvider& provider) {
    std::vector<TXString> names;
    for (size_t index = 0; index < provider.GetMenuChunkItemCount(); ++index)
        names.push_back(provider.GetMenuChunkItemName(index));
    return names;
}

using MenuChunkProviderTest = HostFixture;

TEST_F(MenuChunkProviderTest, ListsTheCommandsCurrentItemsInOrder) {
    CurrentItemsMenu menu;
    IMenuChunkProvider* provider = menu.GetMenuChunkProvider();
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider, menu.GetMenuChunkProvider()); // made once
    // The texts are set after the provider was obtained, so a provider holding a copy from its
    // creation would fail here.
    menu.items = {"Ground floor", "First floor", "Roof"};
    EXPECT_THAT(Names(*provider), ::testing::ElementsAre("Ground floor", "First floor", "Roof"));
    // Index 3 is one past the three items and gives an empty name, not an error.
    EXPECT_EQ(provider->GetMenuChunkItemName(3), "");
    menu.items = {"Roof"};
    EXPECT_THAT(Names(*provider), ::testing::ElementsAre("Roof"));
}

TEST_F(MenuChunkProviderTest, OnlyCommandsWithItemsHaveAProvider) {
    IExtensionMenu* withItems = app.FindExtensionMenu("QV_SelectSimilar");
    IExtensionMenu* withoutItems = app.FindExtensionMenu("QV_PathManager");
    ASSERT_NE(withItems, nullptr);
    ASSERT_NE(withoutItems, nullptr);
    ASSERT_NE(withItems->GetMenuChunkProvider(), nullptr);
    EXPECT_EQ(Names(*withItems->GetMenuChunkProvider()), withItems->GetItemTexts());
    // Two empty lists would also satisfy the comparison above, so the count is checked separately.
    EXPECT_EQ(withItems->GetMenuChunkProvider()->GetMenuChunkItemCount(), 2u);
    EXPECT_EQ(withoutItems->GetMenuChunkProvider(), nullptr);
}

} // namespace
