#include "frame/ExtensionRegistration.h"
#include "host/ExtensionTool.h"
#include "host/Filing.h"
#include "host/HostIdentifiers.h"
#include "host/ISDK.h"
#include "host/VWExtensionMenu.h"
#include "host/Workspaces.h"
#include "services/CWorkSpaceSupport.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using ZeruzidWorkspaces::CWorkSpaceSupport;
using namespace VazavaZerev::Workspaces;
using nlohmann::json;

// The tools the generated palette places, and the menu commands with items that its menu lists.
const std::vector<std::string> kPlacedTools = {"qf_SymbolObject Tool",
                                               "qf_ClassLegend Tool",
                                               "qf_Guideline Tool",
                                               "qf_DuctComponent Tool",
                                               "qf_DuctPlaceholder Tool",
                                               "qf_Duct Flexible Segment Tool",
                                               "qf_Air Terminal Tool",
                                               "qf_DuctAccessory TOOL",
                                               "qf_MechanicalEquipment TOOL",
                                               "qf_MEP Segment Label Tool",
                                               "qf_PipeComponent Tool",
                                               "qf_PipePlaceholder Tool",
                                               "qf_Pipe Flexible Segment Tool",
                                               "qf_Radiator Tool",
                                               "qf_PipeAccessory TOOL",
                                               "qf_PlumbingFixture TOOL",
                                               "qf_Cable Carrier Tool",
                                               "qf_CableCarrierPlaceholder Tool",
                                               "qf_ElectricalFixture Tool",
                                               "qf_LightingFixture Tool",
                                               "qf_ElectricalSwitch Tool",
                                               "qf_ElectricalDevice Tool",
                                               "qf_Junctionbox Tool",
                                               "qf_DataDevice Tool",
                                               "qf_TelephoneDevice Tool",
                                               "qf_CommunicationDevice Tool",
                                               "qf_SecurityDevice Tool",
                                               "qf_FireAlarmDevice Tool",
                                               "qf_NurseCallDevice Tool",
                                               "qf_DataSwitch Tool",
                                               "qf_BranchPanel Tool",
                                               "qf_SwitchBoard Tool",
                                               "qf_DataPanel Tool",
                                               "qf_PanelDiagram Tool",
                                               "qf_CircuitDiagram Tool",
                                               "qf_ElectricalConnector Tool",
                                               "qf_CableCarrierConnector Tool",
                                               "qf_DuctConnector Tool",
                                               "qf_PipeConnector Tool",
                                               "qf_ElectricalSystem Tool",
                                               "qf_DuctSystem Tool",
                                               "qf_PipeSystem Tool"};
const std::vector<std::string> kChunkCommands = {"InsertConnector",       "CreateSystem",
                                                 "qf_ManageInsulation",   "ProvisionForVoids",
                                                 "ConvertToMEPComponent", "QV_WorksheetManager"};

// A second module's tool or command with items, of a name given at run time.
class NamedTool : public VCOMImpl<IExtensionTool> {
public:
    explicit NamedTool(TXString name) : fName(std::move(name)) {}
    TXString GetUniversalName() override { return fName; }
    int16_t GetVersion() override { return 1; }
    ToolDefinition GetToolDefinition() override { return {}; }
    IToolEventSink* GetToolEventSink() override { return nullptr; }

private:
    TXString fName;
};

class NamedMenu : public VWFC::PluginSupport::VWExtensionMenu {
public:
    NamedMenu(CallBackBlock* block, const TXString& name)
        : VWExtensionMenu(block, name, 1, {"Test", "menu_title", "menu_category", "menu_help"},
                          {{"menu1", "menu_help"}}) {}
    std::vector<TXString> GetItemTexts() override {
        return {GetUniversalName() + " first", GetUniversalName() + " second"};
    }

protected:
    VWFC::PluginSupport::VWMenu_EventSink* CreateMenuEventSink() override { return nullptr; }
};

// What the fixture module registers: the placed tools and listed commands the plug-in does not register
// (yet), so that a generation can run whole.
struct FixtureEntry {
    std::string name;
    bool tool;
};
std::vector<FixtureEntry> gFixtureEntries;

VWIID FixtureIID(size_t index) {
    VWIID iid;
    iid.data1 = 0x7E570000u + uint32_t(index);
    iid.data2 = 0x6E4B;
    return iid;
}

VCOMError FixtureModuleMain(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                            CallBackBlock* block) {
    for (size_t index = 0; index < gFixtureEntries.size(); ++index) {
        const FixtureEntry& entry = gFixtureEntries[index];
        switch (action) {
        case kModuleAction_Register:
            GS_VWRegisterInterface(FixtureIID(index),
                                   entry.tool ? GROUPID_ExtensionTool : GROUPID_ExtensionMenu, moduleInfo,
                                   true);
            break;
        case kModuleAction_GetInterface:
            if (iid == FixtureIID(index))
                inOut = entry.tool ? static_cast<IVWUnknown*>(new NamedTool(TXString(entry.name)))
                                   : new NamedMenu(block, TXString(entry.name));
            break;
        case kModuleAction_ReleaseInterface:
            if (iid == FixtureIID(index) && !Zeruzid::Registration::DeleteInstance<NamedTool>(inOut))
                Zeruzid::Registration::DeleteInstance<NamedMenu>(inOut);
            break;
        }
    }
    return kVCOMError_NoError;
}

int32_t FixtureModuleVersion() {
    return 1;
}
void FixtureModuleDeinit() {}

class WorkspaceGenerationTest : public HostFixture {
protected:
    std::filesystem::path Folder() {
        return app.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_Workspaces, true);
    }

    bool Registered(EWorkspaceItemKind kind, const std::string& name) {
        VCOMPtr<IWorkspaces> workspaces(IID_Workspaces);
        TXString identifier;
        return workspaces->GetIdentifierForUniversalName(kind, TXString(name), identifier) ==
               kVCOMError_NoError;
    }

    // Loads the fixture module with what the plug-in leaves unregistered.
    void RegisterTheMissing() {
        gFixtureEntries.clear();
        for (const std::string& tool : kPlacedTools)
            if (!Registered(eWorkspaceItem_Tool, tool))
                gFixtureEntries.push_back({tool, true});
        for (const std::string& command : kChunkCommands)
            if (!Registered(eWorkspaceItem_MenuChunk, command))
                gFixtureEntries.push_back({command, false});
        app.Register(
            app.LoadLinked("Missing", &FixtureModuleMain, &FixtureModuleVersion, &FixtureModuleDeinit));
    }

    std::string Text(const std::string& fileName) {
        std::ifstream in(Folder() / fileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::vector<Standin::AlertRecord> Alerts(Standin::AlertRecord::Kind kind) {
        std::vector<Standin::AlertRecord> found;
        std::copy_if(app.Alerts().begin(), app.Alerts().end(), std::back_inserter(found),
                     [kind](const Standin::AlertRecord& alert) { return alert.kind == kind; });
        return found;
    }
};

// The titles of a menu's entries: a command's universal name, "-" for a divider, "> title" for a submenu.
std::vector<std::string> Entries(const json& menu) {
    std::vector<std::string> entries;
    for (const json& item : menu["items"])
        entries.push_back(item.contains("menu")  ? "> " + item["title"].get<std::string>()
                          : item["title"] == "-" ? "-"
                                                 : item["universalName"].get<std::string>());
    return entries;
}

// Every numbered item of the workspace (menu items and tools, children after their parent) as number and
// name, sorted by number.
void CollectNumbers(const json& menu, std::vector<std::pair<int, std::string>>& numbers) {
    for (const json& item : menu["items"]) {
        if (item["number"] != 0)
            numbers.emplace_back(item["number"], item["universalName"]);
        if (item.contains("menu"))
            CollectNumbers(item["menu"], numbers);
    }
}
void CollectToolNumbers(const json& tools, std::vector<std::pair<int, std::string>>& numbers) {
    for (const json& tool : tools) {
        numbers.emplace_back(tool["number"], tool["universalName"]);
        CollectToolNumbers(tool.value("children", json::array()), numbers);
    }
}

TEST_F(WorkspaceGenerationTest, WithEveryPlacedToolRegisteredTheCopyHoldsTheMenuAndPaletteAndBecomesCurrent) {
    RegisterTheMissing();
    const std::string standard = Text("Standard.vww");
    app.PushQuestionAnswer(1);
    CWorkSpaceSupport::GenerateWorkspace();

    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard_Zeruzid");
    EXPECT_EQ(Text("Standard.vww"), standard);
    const auto questions = Alerts(Standin::AlertRecord::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(questions[0].text, "Create the Zeruzid workspace?");
    EXPECT_THAT(questions[0].advice.GetStdString(), ::testing::HasSubstr(" Standard_Zeruzid.vww "));

    const json saved = json::parse(Text("Standard_Zeruzid.vww"));
    const json& menu = saved["menuBar"].back();
    EXPECT_EQ(menu["title"], "Zeruzid");
    EXPECT_THAT(Entries(menu),
                ::testing::ElementsAre(
                    "> Provision for Voids", "> Select similar objects", "> Conversion", "> MEP Settings",
                    "> Connectors", "> Systems", "> Manage insulation", "MEPSizing", "-", "-",
                    "ReplaceSymbol", "-", "-", "Organisation - Objects", "Organisation - Records", "OEP", "-",
                    "> Install Defaults", "-", "QV_PathManager", "-", "> Worksheet Manager"));
    const std::map<int, std::vector<std::string>> submenus = {
        {0, {"ProvisionForVoids"}},
        {1, {"QV_SelectSimilar"}},
        {2, {"ConvertToMEPComponent", "-", "ConvertToSymbolObject", "-", "ConvertToArrayObject"}},
        {3, {"DuctingSettings", "ElectricalSettings", "PipingSettings"}},
        {4, {"InsertConnector"}},
        {5, {"CreateSystem"}},
        {6, {"qf_ManageInsulation"}},
        {17, {"QV_Defaults"}},
        {21, {"QV_WorksheetManager"}},
    };
    for (const auto& [index, entries] : submenus) {
        const json& item = menu["items"][index];
        EXPECT_EQ(item["number"], 0);
        EXPECT_EQ(item["menu"]["title"], item["title"]);
        EXPECT_EQ(item["menu"]["settings"], json({{"1", 0}}));
        EXPECT_EQ(Entries(item["menu"]), entries) << item["title"];
    }
    EXPECT_EQ(menu["items"][1]["menu"]["items"][0]["chunkItems"],
              json({"On All Layers", "Among the Editable Objects of the Active Layer"}));
    EXPECT_EQ(menu["items"][4]["menu"]["items"][0]["chunkItems"],
              json({"Pipe Connector", "Duct Connector", "Electrical Connector", "Cable Carrier Connector"}));

    const json& palette = saved["palettes"].back();
    EXPECT_EQ(palette["name"], "Zeruzid");
    EXPECT_EQ(palette["settings"].size(), 9u);
    const ViewRect view = gSDK->GetViewRect();
    EXPECT_EQ(palette["position"], json({(view.left + view.right) / 2, (view.top + view.bottom) / 2}));
    std::vector<std::string> sets;
    for (const json& set : palette["toolSets"]) {
        sets.push_back(set["name"]);
        EXPECT_TRUE(set.contains("icon")) << set["name"];
    }
    EXPECT_THAT(sets, ::testing::ElementsAre("Utilities", "Ducting Engineering", "Piping Engineering",
                                             "Electrical Engineering", "Connectors", "Systems"));
    std::vector<size_t> children;
    for (const json& tool : palette["toolSets"][3]["tools"])
        children.push_back(tool.value("children", json::array()).size());
    EXPECT_THAT(children, ::testing::ElementsAre(0, 0, 4, 6, 2, 0, 0, 0));

    // Numbered from 1215 without gaps, in the order of adding: the menu's commands, then the tools.
    std::vector<std::pair<int, std::string>> numbers;
    CollectNumbers(menu, numbers);
    for (const json& set : palette["toolSets"])
        CollectToolNumbers(set["tools"], numbers);
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::string> order;
    for (size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(numbers[i].first, 1215 + int(i));
        order.push_back(numbers[i].second);
    }
    const std::vector<std::string> commands = {
        "InsertConnector",      "CreateSystem",           "qf_ManageInsulation",    "MEPSizing",
        "ProvisionForVoids",    "QV_SelectSimilar",       "ConvertToMEPComponent",  "ConvertToSymbolObject",
        "ConvertToArrayObject", "ReplaceSymbol",          "DuctingSettings",        "ElectricalSettings",
        "PipingSettings",       "Organisation - Objects", "Organisation - Records", "OEP",
        "QV_Defaults",          "QV_PathManager",         "QV_WorksheetManager"};
    ASSERT_EQ(order.size(), commands.size() + 45);
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + long(commands.size())), commands);
    EXPECT_EQ(order[commands.size()], "qf_SymbolObject Tool");
    EXPECT_EQ(order.back(), "qf_PipeSystem Tool");
}

TEST_F(WorkspaceGenerationTest, WithTheModuleAloneItStopsAtTheFirstToolNotRegisteredAndSavesNothing) {
    ASSERT_TRUE(Registered(eWorkspaceItem_Tool, "qf_SymbolObject Tool"));
    ASSERT_TRUE(Registered(eWorkspaceItem_Tool, "qf_ClassLegend Tool"));
    ASSERT_FALSE(Registered(eWorkspaceItem_Tool, "qf_Guideline Tool"));
    const std::string standard = Text("Standard.vww");
    app.PushQuestionAnswer(1);
    CWorkSpaceSupport::GenerateWorkspace();

    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard");
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Standard_Zeruzid.vww"));
    EXPECT_EQ(Text("Standard.vww"), standard);
    const auto informs = Alerts(Standin::AlertRecord::Kind::Inform);
    ASSERT_EQ(informs.size(), 1u);
    EXPECT_EQ(informs[0].text,
              "The Zeruzid workspace could not be made: the tool \"qf_Guideline Tool\" is not registered.");
    EXPECT_THAT(informs[0].advice.GetStdString(), ::testing::HasSubstr("unchanged"));
}

TEST_F(WorkspaceGenerationTest, ARefusalChangesNothingAndACopyIsProposedACopyOfItsOwn) {
    RegisterTheMissing();
    std::filesystem::copy_file(Folder() / "Standard.vww", Folder() / "Standard_Zeruzid.vww");
    ASSERT_TRUE(gSDK->SetCurrentWorkspace("Standard_Zeruzid"));
    app.PushQuestionAnswer(0);
    CWorkSpaceSupport::GenerateWorkspace();

    const auto questions = Alerts(Standin::AlertRecord::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_THAT(questions[0].advice.GetStdString(), ::testing::HasSubstr(" Standard_Zeruzid_Zeruzid.vww "));
    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard_Zeruzid");
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Standard_Zeruzid_Zeruzid.vww"));
}

// The question is asked under the saved-setting category "Zeruzid": a refusal the user asked the host to
// remember stops the command without asking again.
TEST_F(WorkspaceGenerationTest, ARememberedRefusalStopsWithoutAsking) {
    RegisterTheMissing();
    gSDK->SetSavedSetting("Zeruzid", "", "0");
    CWorkSpaceSupport::GenerateWorkspace();

    EXPECT_THAT(Alerts(Standin::AlertRecord::Kind::Question), ::testing::IsEmpty());
    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard");
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Standard_Zeruzid.vww"));
}

// A file that is not JSON, or no file at all, is refused alike.
TEST_F(WorkspaceGenerationTest, ACurrentWorkspaceThatCannotBeOpenedGivesTheHostsAlert) {
    RegisterTheMissing();
    std::ofstream(Folder() / "Standard.vww") << "{\"menuBar\": [";
    app.PushQuestionAnswer(1);
    CWorkSpaceSupport::GenerateWorkspace();
    std::filesystem::remove(Folder() / "Standard.vww");
    std::filesystem::create_directory(Folder() / "Standard.vww");
    app.PushQuestionAnswer(1);
    CWorkSpaceSupport::GenerateWorkspace();

    const auto informs = Alerts(Standin::AlertRecord::Kind::Inform);
    ASSERT_EQ(informs.size(), 2u);
    EXPECT_EQ(informs[1].text, informs[0].text);
    EXPECT_EQ(informs[0].text, "The workspace file Standard.vww could not be opened.");
    EXPECT_EQ(informs[0].advice,
              "Check that the file is in the workspace folder and is a workspace, then try again.");
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Standard_Zeruzid.vww"));
    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard");
}

TEST_F(WorkspaceGenerationTest, TheMenuCommandAndTheScriptRoutineBothGenerate) {
    RegisterTheMissing();
    app.PushQuestionAnswer(1);
    ASSERT_TRUE(app.RunExtensionMenu("QV_CW_Korvix", 0));
    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard_Zeruzid");

    app.PushQuestionAnswer(1);
    ASSERT_TRUE(app.CallScriptRoutine("QV_GenerateWorkspace", {}).done);
    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard_Zeruzid_Zeruzid");
    EXPECT_EQ(Alerts(Standin::AlertRecord::Kind::Question).size(), 2u);
}

} // namespace
