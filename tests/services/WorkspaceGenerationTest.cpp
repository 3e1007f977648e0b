/*
 * Runs the whole workspace generation against the host and checks the files, alerts and current
 * workspace it leaves behind. Answers to the host's questions are queued before each run, because
 * the generation asks while it works. The successful run is read back from JSON, and helper
 * functions flatten its menus and tools into names and numbers that can be compared as lists. The
 * other tests end the run early, by a refusal, a tool that is not registered, or a file that
 * cannot be opened or saved, and check that the original workspace stays current.
 */
#include "host/Filing.h"
#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/Workspaces.h"
#include "services/CWorkSpaceSupport.h"
#include "support/HostFixture.h"
#include "symbols/SymbolsIdentifiers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

using ZeruzidWorkspaces::CWorkSpaceSupport;
using namespace VazavaZerev::Workspaces;
using nlohmann::json;

// The module with the entry of one tool withheld: the host registers the tool's class but gets no tool
// from it, as with a module whose tool cannot be made.
VCOMError MainWithoutGuidelineTool(int32_t action, void* moduleInfo, const VWIID& iid, IVWUnknown*& inOut,
                                   CallBackBlock* block) {
    // Success is answered although inOut is left untouched, so the caller gets no object. Every
    // other request goes on to the module's real entry.
    if (action == kModuleAction_GetInterface && iid == Zeruzid::IID_Guideline_DefTool)
        return kVCOMError_NoError;
    return plugin_module_main(action, moduleInfo, iid, inOut, block);
}

class WorkspaceGenerationTest : public HostFixture {
protected:
    std::filesystem::path Folder() {
        return app.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_Workspaces, true);
    }

    // Asks the host for the identifier of a universal name; an answer without error is what counts
    // as registered.
    bool Registered(EWorkspaceItemKind kind, const std::string& name) {
        VCOMPtr<IWorkspaces> workspaces(IID_Workspaces);
        TXString identifier;
        return workspaces->GetIdentifierForUniversalName(kind, TXString(name), identifier) ==
               kVCOMError_NoError;
    }

    // The file is read in binary, so comparing two results compares the exact bytes. A file that
    // cannot be opened gives an empty string and no error.
    std::string Text(const std::string& fileName) {
        std::ifstream in(Folder() / fileName, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // The alerts keep the order in which they were given, so index 0 is the first of its kind.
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
    // The order of the tests matters: a submenu is recognised before its title is looked at, and
    // the universal name is read last, only for entries that are neither submenu nor divider.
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
        // Dividers and submenu entries have number 0 and are left out, but the submenu's own items
        // are still visited below, as their numbers belong to the same sequence.
        if (item["number"] != 0)
            numbers.emplace_back(item["number"], item["universalName"]);
        if (item.contains("menu"))
            CollectNumbers(item["menu"], numbers);
    }
}
void CollectToolNumbers(const json& tools, std::vector<std::pair<int, std::string>>& numbers) {
    for (const json& tool : tools) {
        numbers.emplace_back(tool["number"], tool["universalName"]);
        // A tool without children may lack the key altogether; the empty array given as default
        // then ends the recursion.
        CollectToolNumbers(tool.value("children", json::array()), numbers);
    }
}

// The module registers every tool the palette places and every command whose items the menu lists.
TEST_F(WorkspaceGenerationTest, WithTheModuleAloneTheCopyHoldsTheMenuAndPaletteAndBecomesCurrent) {
    // The bytes of the original are kept to show later that the generation wrote only to its copy.
    const std::string standard = Text("Standard.vww");
    // The answer has to be queued before the call, since the question comes up during it; 1 agrees
    // and 0 refuses.
    app.PushQuestionAnswer(1);
    CWorkSpaceSupport::GenerateWorkspace();

    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard_Zeruzid");
    EXPECT_EQ(Text("Standard.vww"), standard);
    const auto questions = Alerts(Standin::AlertRecord::Kind::Question);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(app.Alerts().size(), 1u);
    EXPECT_EQ(questions[0].text, "Create the Zeruzid workspace?");
    // The spaces around the file name are part of the check: they make sure the whole name is
    // matched and not the end of a longer one.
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
    // The keys are positions among all entries of the menu, dividers included: "> Install
    // Defaults" is entry 17 because the dividers at 8, 9, 11, 12 and 16 count too. Adding an entry
    // above shifts the keys after it.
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
        // The entry that opens a submenu takes no number itself; only the commands inside are
        // numbered. Its title is stored twice, on the entry and on the menu it holds, and both
        // have to agree.
        EXPECT_EQ(item["number"], 0);
        EXPECT_EQ(item["menu"]["title"], item["title"]);
        EXPECT_EQ(item["menu"]["settings"], json({{"1", 0}}));
        EXPECT_EQ(Entries(item["menu"]), entries) << item["title"];
    }
    // A chunk command is a single numbered item, so its visible lines are checked by their texts
    // here and not as entries of the submenu.
    EXPECT_EQ(menu["items"][1]["menu"]["items"][0]["chunkItems"],
              json({"On All Layers", "Among the Editable Objects of the Active Layer"}));
    EXPECT_EQ(menu["items"][4]["menu"]["items"][0]["chunkItems"],
              json({"Pipe Connector", "Duct Connector", "Electrical Connector", "Cable Carrier Connector"}));

    const json& palette = saved["palettes"].back();
    EXPECT_EQ(palette["name"], "Zeruzid");
    EXPECT_EQ(palette["settings"].size(), 9u);
    const ViewRect view = gSDK->GetViewRect();
    // The palette is placed at the centre of the view, worked out here with the same integer
    // division from the view's edges.
    EXPECT_EQ(palette["position"], json({(view.left + view.right) / 2, (view.top + view.bottom) / 2}));
    std::vector<std::string> sets;
    for (const json& set : palette["toolSets"]) {
        sets.push_back(set["name"]);
        EXPECT_TRUE(set.contains("icon")) << set["name"];
    }
    EXPECT_THAT(sets, ::testing::ElementsAre("Utilities", "Ducting Engineering", "Piping Engineering",
                                             "Electrical Engineering", "Connectors", "Systems"));
    std::vector<size_t> children;
    // Set 3 is Electrical Engineering. Three of its eight tools have children, 4, 6 and 2 of them,
    // and these twelve take numbers like any other tool.
    for (const json& tool : palette["toolSets"][3]["tools"])
        children.push_back(tool.value("children", json::array()).size());
    EXPECT_THAT(children, ::testing::ElementsAre(0, 0, 4, 6, 2, 0, 0, 0));

    // Numbered from 1215 without gaps, in the order of adding: the menu's commands, then the tools.
    std::vector<std::pair<int, std::string>> numbers;
    // The numbers follow the order in which items were added, not where they stand in the menu:
    // InsertConnector has the first number although its submenu is the fifth entry. Sorting by
    // number brings the order of adding back.
    CollectNumbers(menu, numbers);
    for (const json& set : palette["toolSets"])
        CollectToolNumbers(set["tools"], numbers);
    std::sort(numbers.begin(), numbers.end());
    std::vector<std::string> order;
    for (size_t i = 0; i < numbers.size(); ++i) {
        // A gap or a number given twice breaks this at the first wrong item. The 19 commands take
        // 1215 to 1233 and the 45 tools 1234 to 1278.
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
    // The first tool directly follows the last command, which shows that one counter runs through
    // the menu and the palette.
    EXPECT_EQ(order[commands.size()], "qf_SymbolObject Tool");
    EXPECT_EQ(order.back(), "qf_PipeSystem Tool");
}

// A host that finds no tool of a name the palette places: the generation stops there and saves nothing.
class WorkspaceGenerationWithoutToolTest : public WorkspaceGenerationTest {
protected:
    void SetUp() override {
        // This takes the place of the inherited SetUp and does not call it, so the module is
        // registered only once, with the entry that withholds the tool.
        module =
            &app.LoadLinked("Zeruzid", &MainWithoutGuidelineTool, &plugin_module_ver, &plugin_module_deinit);
        app.Register(*module);
    }
};

TEST_F(WorkspaceGenerationWithoutToolTest, ItStopsAtTheToolNotRegisteredAndSavesNothing) {
    // Both conditions are checked first: the module's other tools are there and just this one is
    // missing, so the stop below can only be put down to it.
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
    // The alert names the tool that was not found, unlike the general alert for a step the host
    // refuses.
    EXPECT_EQ(informs[0].text,
              "The Zeruzid workspace could not be made: the tool \"qf_Guideline Tool\" is not registered.");
    EXPECT_THAT(informs[0].advice.GetStdString(), ::testing::HasSubstr("unchanged"));
}

TEST_F(WorkspaceGenerationTest, ARefusalChangesNothingAndACopyIsProposedACopyOfItsOwn) {
    // The copy's name is made from the current workspace's name, so starting from
    // "Standard_Zeruzid" the question proposes that name with "_Zeruzid" added once more, and not
    // the file that is already current.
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
    // The stored "0" is the same value as a refusing answer. No answer is queued, because the
    // question must not come up.
    gSDK->SetSavedSetting("Zeruzid", "", "0");
    CWorkSpaceSupport::GenerateWorkspace();

    EXPECT_THAT(Alerts(Standin::AlertRecord::Kind::Question), ::testing::IsEmpty());
    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard");
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Standard_Zeruzid.vww"));
}

// A file that is not JSON, or no file at all, is refused alike.
TEST_F(WorkspaceGenerationTest, ACurrentWorkspaceThatCannotBeOpenedGivesTheHostsAlert) {
    // The temporary stream is closed at the end of this statement, so the cut-off JSON is on disk
    // before the generation reads it.
    std::ofstream(Folder() / "Standard.vww") << "{\"menuBar\": [";
    app.PushQuestionAnswer(1);
    CWorkSpaceSupport::GenerateWorkspace();
    std::filesystem::remove(Folder() / "Standard.vww");
    // A folder now has the workspace's file name, so there is no file to open even though the path
    // exists.
    std::filesystem::create_directory(Folder() / "Standard.vww");
    // The first run used up its answer before it failed to open the file, so the second run needs
    // one of its own.
    app.PushQuestionAnswer(1);
    CWorkSpaceSupport::GenerateWorkspace();

    const auto informs = Alerts(Standin::AlertRecord::Kind::Inform);
    ASSERT_EQ(informs.size(), 2u);
    // Both failures end in the same alert, whether the content cannot be read or the file is
    // missing.
    EXPECT_EQ(informs[1].text, informs[0].text);
    EXPECT_EQ(informs[0].text, "The workspace file Standard.vww could not be opened.");
    EXPECT_EQ(informs[0].advice,
              "Check that the file is in the workspace folder and is a workspace, then try again.");
    EXPECT_FALSE(std::filesystem::exists(Folder() / "Standard_Zeruzid.vww"));
    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard");
}

// A step the host refuses, here the save onto a folder of the copy's name, ends the generation with the
// alert that the workspace could not be made; nothing is saved and the current workspace stays.
TEST_F(WorkspaceGenerationTest, AStepTheHostRefusesEndsWithTheWorkspaceAlert) {
    // The folder occupies the path the copy would be saved to, so the run gets through the
    // building of the menu and palette and fails only at the save.
    std::filesystem::create_directory(Folder() / "Standard_Zeruzid.vww");
    const std::string standard = Text("Standard.vww");
    app.PushQuestionAnswer(1);
    CWorkSpaceSupport::GenerateWorkspace();

    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard");
    // The folder is still there afterwards: the failed save has neither removed nor replaced it.
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "Standard_Zeruzid.vww"));
    EXPECT_EQ(Text("Standard.vww"), standard);
    const auto informs = Alerts(Standin::AlertRecord::Kind::Inform);
    ASSERT_EQ(informs.size(), 1u);
    EXPECT_EQ(informs[0].text, TXResStr("Global", "Alert_WorkspaceNotMade_Title"));
    EXPECT_EQ(informs[0].advice, TXResStr("Global", "Alert_WorkspaceNotMade_Advice"));
    EXPECT_THAT(informs[0].advice.GetStdString(), ::testing::HasSubstr("unchanged"));
}

// A copy of the name the command saves under that the folder holds already, perhaps arranged by the user, is
// replaced only when the user answers the host's question that names it; kept, nothing is said further and
// the current workspace stays.
TEST_F(WorkspaceGenerationTest, AFileOfTheCopysNameIsReplacedOnlyWhenTheUserAgrees) {
    const std::string arranged = "{\"menuBar\": [], \"palettes\": []}\n";
    std::ofstream(Folder() / "Standard_Zeruzid.vww") << arranged;
    // The refusal has to come first: it leaves the arranged file in place for the second round,
    // which then replaces it.
    for (const int16_t replace : {0, 1}) {
        SCOPED_TRACE(replace);
        // The name of the copy depends on the current workspace, so each round has to start from
        // Standard to meet the same existing file.
        ASSERT_TRUE(gSDK->SetCurrentWorkspace("Standard"));
        // Without this the second round would count the first round's questions as well and find
        // four instead of two.
        app.ClearAlerts();
        app.PushQuestionAnswer(1);
        // The answers are used in the order they were queued: the first agrees to create the
        // workspace, the second goes to the host's question about the existing file.
        app.PushQuestionAnswer(replace);
        CWorkSpaceSupport::GenerateWorkspace();

        const auto questions = Alerts(Standin::AlertRecord::Kind::Question);
        ASSERT_EQ(questions.size(), 2u);
        EXPECT_EQ(questions[1].text,
                  "The workspace file \"Standard_Zeruzid.vww\" exists already. Replace it?");
        EXPECT_THAT(Alerts(Standin::AlertRecord::Kind::Inform), ::testing::IsEmpty());
        EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), replace ? "Standard_Zeruzid" : "Standard");
        if (replace)
            EXPECT_THAT(Text("Standard_Zeruzid.vww"), ::testing::HasSubstr("\"Zeruzid\""));
        else
            EXPECT_EQ(Text("Standard_Zeruzid.vww"), arranged);
    }
}

TEST_F(WorkspaceGenerationTest, TheMenuCommandAndTheScriptRoutineBothGenerate) {
    app.PushQuestionAnswer(1);
    ASSERT_TRUE(app.RunExtensionMenu("QV_CW_Korvix", 0));
    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard_Zeruzid");

    // The first run has made its copy current, so the second one builds on that and saves under a
    // longer name. No file of that name exists, so neither run asks about replacing, and two
    // questions in all are expected.
    app.PushQuestionAnswer(1);
    ASSERT_TRUE(app.CallScriptRoutine("QV_GenerateWorkspace", {}).done);
    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard_Zeruzid_Zeruzid");
    EXPECT_EQ(Alerts(Standin::AlertRecord::Kind::Question).size(), 2u);
}

} // namespace
