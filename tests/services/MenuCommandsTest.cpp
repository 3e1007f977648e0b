// The menu commands of the shared services run as the host runs them, by universal name and item: the
// path manager opens its dialog, whose confirmation reaches the drawing and the host; the defaults command
// describes its two items and its second installs the default IFC data mapping.

#include "host/ExtensionMenu.h"
#include "host/TXResStr.h"
#include "services/PathManager.h"
#include "services/ServicesIdentifiers.h"
#include "support/DialogFixture.h"

#include <nlohmann/json.hpp>

namespace {

using Standin::DialogUser;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MenuCommandsTest : public DialogFixture {
protected:
    // The title and item texts of a menu command that the host already holds, as the host shows them.
    std::vector<std::string> MenuTexts(const VWIID& iid) {
        IVWUnknown* instance = nullptr;
        EXPECT_EQ(app.QueryInterface(iid, &instance), kVCOMError_NoError);
        auto* menu = dynamic_cast<IExtensionMenu*>(instance);
        std::vector<std::string> texts;
        if (menu) {
            texts.push_back(menu->GetTitle().GetStdString());
            for (const TXString& item : menu->GetItemTexts())
                texts.push_back(item.GetStdString());
        }
        if (instance)
            instance->Release();
        return texts;
    }
};

TEST_F(MenuCommandsTest, ThePathManagerCommandOpensTheDialogWhoseOKStoresAndApplies) {
    app.Dialogs().RespondTo("Path Manager", [](DialogUser& user) {
        const int32_t row = user.Browser(7)->FindRow("Import PDF");
        user.SetValue(3, "on");
        user.EditCell(7, row, 5, "/pdfs");
        user.ClickCell(7, row, 2);
        user.OK();
    });
    ASSERT_TRUE(app.RunExtensionMenu("QV_PathManager", 0));
    ASSERT_EQ(app.Dialogs().Shown().size(), 1u);
    EXPECT_EQ(app.Dialogs().Shown().back().closedBy, "OK");
    EXPECT_TRUE(Zeruzid::cPathManager().IsActive);
    const Standin::Application::SettingKey pdfChooser{"IFileChooserDialog", "default_path/TImport_PDF/"};
    EXPECT_EQ(app.SavedSettings()[pdfChooser], "/pdfs");
    // The host ran the command in one undo event of its own, which holds what the dialog stored.
    EXPECT_THAT(app.Doc().Journal().LooseRecords(), IsEmpty());
    ASSERT_FALSE(app.Doc().Journal().Events().empty());
    EXPECT_EQ(app.Doc().Journal().Events().back().name, "QV_PathManager");
    EXPECT_THAT(app.Doc().Journal().Events().back().records, ::testing::Not(IsEmpty()));
    EXPECT_THAT(MenuTexts(Zeruzid::IID_CMenu_PathManager), ElementsAre("Path Manager"));
}

TEST_F(MenuCommandsTest, AnUnansweredPathManagerDialogIsCancelledAndOnlyTheRecordFormatStays) {
    ASSERT_TRUE(app.RunExtensionMenu("QV_PathManager", 1));
    EXPECT_THAT(app.Dialogs().Unanswered(), ElementsAre("Path Manager"));
    EXPECT_NE(app.SDK().GetNamedObject("QV_R_PathManager"), nullptr) << "made with the dialog's manager";
    EXPECT_FALSE(Zeruzid::cPathManager().IsActive);
}

TEST_F(MenuCommandsTest, TheDefaultsCommandRunsEachItemByNumberAndNamesItsTwoItems) {
    // The worksheet manager builds the default reports in a document of their own (tests/annotation): the
    // first item, and an item the menu does not have, run and leave the user's drawing as it was.
    const auto drawing = app.Doc().Save();
    for (const int32_t item : {1, 3})
        EXPECT_TRUE(app.RunExtensionMenu("QV_Defaults", item)) << item;
    EXPECT_EQ(app.Doc().Save(), drawing);
    EXPECT_THAT(app.Doc().Journal().Events(), IsEmpty()) << "a command that changed nothing leaves no event";
    EXPECT_THAT(app.Dialogs().Shown(), IsEmpty());
    EXPECT_THAT(MenuTexts(Zeruzid::IID_CMenu_Defaults),
                ElementsAre("Install Defaults", "Default Report Worksheets", "Default IFC Data Mapping"));
}

TEST_F(MenuCommandsTest, TheDefaultsCommandsSecondItemInstallsTheDefaultIFCDataMappingAgain) {
    for (int run = 0; run < 2; ++run) {
        app.ClearAlerts();
        app.Requests().ifcMappingCalls.clear();
        EXPECT_TRUE(app.RunExtensionMenu("QV_Defaults", 2));
        const Standin::IFCDataMapping* mapping = app.Doc().IFCDataMappings().Find("Zeruzid_2021_IFC2X3");
        ASSERT_NE(mapping, nullptr);
        EXPECT_EQ(mapping->types.size(), 27u);
        ASSERT_EQ(app.Alerts().size(), 1u);
        EXPECT_EQ(app.Alerts()[0].text, TXResStr("Global", "Alert_DefaultDataMapping_Title"));
        // Run again, the entities of the first run are removed before they are added again.
        const bool removed = std::ranges::any_of(
            app.Requests().ifcMappingCalls, [](const auto& call) { return call.call == "RemoveEntity"; });
        EXPECT_EQ(removed, run == 1) << run;
    }
}

} // namespace
