// Menu commands of a module run by universal name, as the host runs them: the host makes the extension,
// gets its event sink and calls DoInterface with the chosen item.

#include "frame/ExtensionRegistration.h"
#include "host/VWExtensionMenu.h"
#include "support/HostFixture.h"
#include "support/SingleExtensionModule.h"

namespace {

// The host looks a command up by its universal name, so no test compares this identifier; it only
// reaches the module code through _GetIID.
const VWIID kMenuIID = MakeVWIID("0B1E3F55-7A21-4C0E-9D64-2F8A9B3C5E71");

// Extension and sink are made inside the module at the host's request, so the tests hold no
// pointer to either. What happened is read from this file-wide log instead.
struct MenuLog {
    int extensionsMade = 0;
    int sinksMade = 0;
    std::vector<int32_t> items;
};
MenuLog gMenuLog;

class TestMenuSink : public VWFC::PluginSupport::VWMenu_EventSink {
public:
    using VWMenu_EventSink::VWMenu_EventSink;
    // The item is logged before the failing branch, so a run that throws still shows up in the
    // list.
    void DoInterface(int32_t item) override {
        gMenuLog.items.push_back(item);
        // With one entry logged, index 9 lies past the end and at() throws std::out_of_range. This
        // holds while fewer than ten items are logged.
        if (item == kFailingItem)
            (void)gMenuLog.items.at(item); // out of range: the library throws
    }
    static constexpr int32_t kFailingItem = 9;
};

class TestMenu : public VWFC::PluginSupport::VWExtensionMenu {
public:
    explicit TestMenu(CallBackBlock* block)
        : VWExtensionMenu(block, "QV_TestCommand", 0,
                          {"Defaults", "menu_title", "menu_category", "menu_help"},
                          {{"menu1", "menu_help"}, {"menu2", "menu_help"}}) {
        ++gMenuLog.extensionsMade;
    }
    static const VWIID& _GetIID() { return kMenuIID; }

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override {
        ++gMenuLog.sinksMade;
        return new TestMenuSink(this);
    }
};

class MenuCommandsByNameTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The log outlives each fixture, so it is emptied before the module is registered;
        // otherwise counts and items of an earlier test would add up here.
        gMenuLog = {};
        app.Register(app.LoadLinked("MenuTests", &SingleExtensionModuleMain<TestMenu, GROUPID_ExtensionMenu>,
                                    &SingleExtensionModuleVersion, &SingleExtensionModuleDeinit));
    }
};

TEST_F(MenuCommandsByNameTest, CommandRunByNameGetsTheChosenItem) {
    // Item 2 runs before item 1, so the expected list shows the order of the runs and not the
    // order of the menu.
    EXPECT_TRUE(app.RunExtensionMenu("QV_TestCommand", 2));
    EXPECT_TRUE(app.RunExtensionMenu("QV_TestCommand", 1));
    EXPECT_THAT(gMenuLog.items, ::testing::ElementsAre(2, 1));
    // The host keeps the extension, which makes its event sink once.
    EXPECT_EQ(gMenuLog.extensionsMade, 1);
    EXPECT_EQ(gMenuLog.sinksMade, 1);
}

TEST_F(MenuCommandsByNameTest, UnknownNameRunsNothing) {
    // False means that no command of that name was found, and the sink is never reached.
    EXPECT_FALSE(app.RunExtensionMenu("QV_NoSuchCommand", 1));
    EXPECT_FALSE(app.RunExtensionMenu("qv_testcommand", 1)); // universal names are compared exactly
    EXPECT_TRUE(gMenuLog.items.empty());
}

TEST_F(MenuCommandsByNameTest, AnExceptionEndsTheCommandWithAnAlertNamingIt) {
    // The result is true although the item throws: the command was found and run, and the failure
    // is reported through the alert alone.
    EXPECT_TRUE(app.RunExtensionMenu("QV_TestCommand", TestMenuSink::kFailingItem));
    ASSERT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(app.Alerts()[0].kind, Standin::AlertRecord::Kind::Critical);
    // The first part is the command's universal name. The second comes from the standard library's
    // own message for the failed at(), so this check depends on the wording of the library in use.
    EXPECT_THAT(app.Alerts()[0].text.GetStdString(),
                ::testing::AllOf(::testing::HasSubstr("QV_TestCommand"), ::testing::HasSubstr("vector")));

    // A second, ordinary run shows that the exception did not disable the command, and the alert
    // count stays at one.
    EXPECT_TRUE(app.RunExtensionMenu("QV_TestCommand", 1));
    EXPECT_THAT(gMenuLog.items, ::testing::ElementsAre(TestMenuSink::kFailingItem, 1));
    EXPECT_EQ(app.Alerts().size(), 1u);
}

} // namespace
