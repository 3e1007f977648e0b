// The generation of the plug-in's workspace: a copy of the current workspace with the menu "Zeruzid" and
// the tool palette "Zeruzid" added, saved under the current name with "_Zeruzid" and made current.

#include "host/ISDK.h"
#include "host/TXResStr.h"
#include "host/VCOMImpl.h"
#include "services/CWorkSpaceSupport.h"

#include <map>

namespace ZeruzidWorkspaces {

using namespace VazavaZerev::Workspaces;

namespace {

// Serves as the title of the main menu and as the name of the palette, so a change here renames
// both. The literal passed to the alert in UserAgrees is separate and does not follow it.
constexpr const char* kPluginName = "Zeruzid";
// Joined to the current name as it stands: with "Office" current, the new name is "Office_Zeruzid"
// and the new file "Office_Zeruzid.vww".
constexpr const char* kCopySuffix = "_Zeruzid";
constexpr const char* kWorkspaceExtension = ".vww";
constexpr const char* kHostAlertTable = "Vazavazerev/Strings/600 VanillaAlert.vwstrings";
// The menu and the palette share one counter that starts here. Commands, chunks and tools each
// take one number, while submenu entries and dividers take none. The 19 commands and chunks of
// kMenuSteps use 1215 to 1233, so the first tool of the first set gets 1234. A command added to
// the table therefore shifts the numbers of everything after it, the tools included.
constexpr int16_t kFirstItemNumber = 1215;
constexpr int16_t kChunkType = 1;
constexpr int kMainMenu = 0; // the menu "Zeruzid"; submenus go by their position in it

// A submenu step makes two host objects, the entry and the menu it opens. A chunk is a single item
// that carries a list of command names, so it takes one number however many names it lists.
enum class Entry { Submenu, Command, Chunk, Divider };

// One entry added to the menu of a position: a submenu entry at its own position, a command, a menu
// chunk or a divider.
struct MenuStep {
    Entry entry;
    // The code uses this only as a key into the map of menus in BuildMenu; the visible place of an
    // entry follows from the order of kMenuSteps. For a submenu it is the key the new menu is
    // stored under, for other entries the key of the menu they go into. A submenu step must come
    // before the steps that fill it, otherwise the lookup yields an empty pointer and the build
    // fails.
    int menu;
    // Stays null for submenus, whose titles come from SubmenuTitle, and for dividers. Commands and
    // chunks need it, as it is the universal name they are looked up by.
    const char* name = nullptr;
};

// In the order of adding, which sets the item numbers.
constexpr MenuStep kMenuSteps[] = {
    {Entry::Submenu, 1},
    {Entry::Submenu, 2},
    {Entry::Submenu, 3},
    {Entry::Submenu, 4},
    {Entry::Submenu, 5},
    {Entry::Submenu, 6},
    {Entry::Submenu, 7},
    {Entry::Chunk, 5, "InsertConnector"},
    {Entry::Chunk, 6, "CreateSystem"},
    {Entry::Chunk, 7, "qf_ManageInsulation"},
    {Entry::Command, kMainMenu, "MEPSizing"},
    {Entry::Divider, kMainMenu},
    {Entry::Chunk, 1, "ProvisionForVoids"},
    {Entry::Chunk, 2, "QV_SelectSimilar"},
    {Entry::Chunk, 3, "ConvertToMEPComponent"},
    {Entry::Divider, 3},
    {Entry::Command, 3, "ConvertToSymbolObject"},
    {Entry::Divider, 3},
    {Entry::Command, 3, "ConvertToArrayObject"},
    {Entry::Divider, kMainMenu},
    {Entry::Command, kMainMenu, "ReplaceSymbol"},
    {Entry::Divider, kMainMenu},
    {Entry::Command, 4, "DuctingSettings"},
    {Entry::Command, 4, "ElectricalSettings"},
    {Entry::Command, 4, "PipingSettings"},
    {Entry::Divider, kMainMenu},
    {Entry::Command, kMainMenu, "Organisation - Objects"},
    {Entry::Command, kMainMenu, "Organisation - Records"},
    {Entry::Command, kMainMenu, "OEP"},
    {Entry::Divider, kMainMenu},
    {Entry::Submenu, 14},
    {Entry::Chunk, 14, "QV_Defaults"},
    {Entry::Divider, kMainMenu},
    {Entry::Command, kMainMenu, "QV_PathManager"},
    {Entry::Divider, kMainMenu},
    {Entry::Submenu, 18},
    {Entry::Chunk, 18, "QV_WorksheetManager"},
};

// Takes the key of a submenu step. Key 18 has no case of its own and is served by the default, so
// a new submenu key needs its own case here or it will show the worksheet manager's title.
TXString SubmenuTitle(int position) {
    switch (position) {
    case 1:
        return TXResStr("ProvisionForVoids", "menu_title");
    case 2:
        return "Select similar objects";
    case 3:
        return "Conversion";
    case 4:
        return "MEP Settings";
    case 5:
        return "Connectors";
    case 6:
        return "Systems";
    case 7:
        return "Manage insulation";
    case 14:
        return TXResStr("Defaults", "menu_title");
    default:
        return TXResStr("WorksheetManager", "menu_title");
    }
}

// One tool set of the palette: its displayed name, the resource path of its icon and the tools in
// the order they are placed.
struct ToolSetDef {
    const char* name;
    const char* icon;
    // Each tool takes one number and each of its child tools another, the parent first.
    // "qf_BranchPanel Tool" with its two children thus uses three consecutive numbers.
    std::vector<CWorkSpaceSupport::sToolContainer> tools;
};

// The sets enter the palette in this order. A tool may stand in several sets: the segment label
// tool is in the ducting, piping and electrical sets and gets a fresh item number in each.
std::vector<ToolSetDef> ToolSets() {
    return {
        {"Utilities",
         "Zeruzid/images/ToolSetIcons/ToolSetIcon_Tools.png",
         {{"qf_SymbolObject Tool", {}}, {"qf_ClassLegend Tool", {}}, {"qf_Guideline Tool", {}}}},
        {"Ducting Engineering",
         "Zeruzid/images/ToolSetIcons/ToolSetIcon_DuctingEngineering.png",
         {{"qf_DuctComponent Tool", {}},
          {"qf_DuctPlaceholder Tool", {}},
          {"qf_Duct Flexible Segment Tool", {}},
          {"qf_Air Terminal Tool", {}},
          {"qf_DuctAccessory TOOL", {}},
          {"qf_MechanicalEquipment TOOL", {}},
          {"qf_MEP Segment Label Tool", {}}}},
        {"Piping Engineering",
         "Zeruzid/images/ToolSetIcons/ToolSetIcon_PipingEngineering.png",
         {{"qf_PipeComponent Tool", {}},
          {"qf_PipePlaceholder Tool", {}},
          {"qf_Pipe Flexible Segment Tool", {}},
          {"qf_Radiator Tool", {}},
          {"qf_PipeAccessory TOOL", {}},
          {"qf_PlumbingFixture TOOL", {}},
          {"qf_MechanicalEquipment TOOL", {}},
          {"qf_MEP Segment Label Tool", {}}}},
        {"Electrical Engineering",
         "Zeruzid/images/ToolSetIcons/ToolSetIcon_ElectricalEngineering.png",
         {{"qf_Cable Carrier Tool", {}},
          {"qf_CableCarrierPlaceholder Tool", {}},
          {"qf_ElectricalFixture Tool",
           {"qf_LightingFixture Tool", "qf_ElectricalSwitch Tool", "qf_ElectricalDevice Tool",
            "qf_Junctionbox Tool"}},
          {"qf_DataDevice Tool",
           {"qf_TelephoneDevice Tool", "qf_CommunicationDevice Tool", "qf_SecurityDevice Tool",
            "qf_FireAlarmDevice Tool", "qf_NurseCallDevice Tool", "qf_DataSwitch Tool"}},
          {"qf_BranchPanel Tool", {"qf_SwitchBoard Tool", "qf_DataPanel Tool"}},
          {"qf_PanelDiagram Tool", {}},
          {"qf_CircuitDiagram Tool", {}},
          {"qf_MEP Segment Label Tool", {}}}},
        {"Connectors",
         "Zeruzid/images/ToolSetIcons/ToolSetIcon_Connectors.png",
         {{"qf_ElectricalConnector Tool", {}},
          {"qf_CableCarrierConnector Tool", {}},
          {"qf_DuctConnector Tool", {}},
          {"qf_PipeConnector Tool", {}}}},
        {"Systems",
         "Zeruzid/images/ToolSetIcons/ToolSetIcon_Systems.png",
         {{"qf_ElectricalSystem Tool", {}}, {"qf_DuctSystem Tool", {}}, {"qf_PipeSystem Tool", {}}}},
    };
}

// How the palette shows: in this order, before its position is set.
constexpr std::pair<EWorkspacePaletteSetting, int32_t> kPaletteSettings[] = {
    {eWorkspacePaletteSetting_Visible, 1},       {eWorkspacePaletteSetting_Docked, 0},
    {eWorkspacePaletteSetting_ShowSetTitles, 1}, {eWorkspacePaletteSetting_SetsAsIcons, 1},
    {eWorkspacePaletteSetting_ToolDisplay, 0},   {eWorkspacePaletteSetting_IconSize, 0},
    {eWorkspacePaletteSetting_Columns, 2},       {eWorkspacePaletteSetting_Width, 120},
    {eWorkspacePaletteSetting_Height, 480},
};

// Replaces an empty resource text by a single space, so that the question alert is not handed an
// empty string.
TXString OrBlank(const TXString& text) {
    return text.IsEmpty() ? TXString(" ") : text;
}

// Fills the new file name into the advice, so the user sees what will be written. Any answer other
// than 1 counts as a refusal and ends GenerateWorkspace before a host object is requested or a
// file opened.
bool UserAgrees(const TXString& newFile) {
    const TXString question = TXResStr("Global", "Alert_CreateWorkspace_Title");
    const TXString advice = FillResourceText(TXResStr("Global", "Alert_CreateWorkspace_Advice"), newFile);
    return gSDK->AlertQuestionDontShowAgain(OrBlank(question), OrBlank(advice), 1, TXResStr("Dialog", "Ok"),
                                            TXResStr("Dialog", "Cancel"), "", "Zeruzid", "", "") == 1;
}

// A new menu of its own identifier, titled.
VCOMError MakeMenu(IWorkspaces* workspaces, IWorkspaceFile* file, const TXString& title,
                   VCOMPtr<IWorkspaceMenu>& menu) {
    // Each later step runs only while the result is still success, so the first error reaches the
    // caller unchanged.
    TXString identifier;
    VCOMError result = workspaces->GetNewIdentifier(eWorkspaceItem_Menu, identifier);
    if (result == kVCOMError_NoError)
        result = file->CreateMenu(identifier, menu.Put());
    // Success without an object is turned into a failure, because the next step calls through the
    // pointer.
    if (result == kVCOMError_NoError && !menu)
        result = kVCOMError_Failed;
    if (result == kVCOMError_NoError)
        result = menu->SetTitle(title);
    if (result == kVCOMError_NoError)
        result = menu->SetMenuSetting(eWorkspaceMenuSetting_TearOff, 0);
    return result;
}

// An entry of the parent menu that opens a new menu of the same title.
VCOMError MakeSubmenu(IWorkspaces* workspaces, IWorkspaceFile* file, IWorkspaceMenu* parent,
                      const TXString& title, VCOMPtr<IWorkspaceMenu>& submenu) {
    // This identifier is for the entry in the parent menu only; MakeMenu draws a second one for
    // the menu that the entry opens.
    TXString identifier;
    VCOMPtr<IWorkspaceMenuItem> entry;
    VCOMError result = workspaces->GetNewIdentifier(eWorkspaceItem_MenuItem, identifier);
    if (result == kVCOMError_NoError)
        result = file->CreateMenuItem(identifier, entry.Put());
    if (result == kVCOMError_NoError && !entry)
        result = kVCOMError_Failed;
    // Submenu entries carry 0 and leave the counter alone, so adding a submenu does not shift the
    // numbers of commands and tools.
    if (result == kVCOMError_NoError)
        result = entry->SetItemNumber(0);
    if (result == kVCOMError_NoError)
        result = entry->SetTitle(title);
    // The entry joins the parent before its own menu exists. If a later step fails, the entry
    // stays behind without a menu, but the error also keeps GenerateWorkspace from saving the
    // file.
    if (result == kVCOMError_NoError)
        result = parent->AppendItem(entry.Get(), 0);
    if (result == kVCOMError_NoError)
        result = MakeMenu(workspaces, file, title, submenu);
    // Links the entry to the finished menu. The host may refuse the link, and that refusal ends
    // the build like any other error.
    if (result == kVCOMError_NoError)
        result = entry->AttachMenu(submenu.Get());
    return result;
}

// Makes the main menu, hangs it in the menu bar and then carries out kMenuSteps from top to
// bottom, stopping at the first step that fails. On return the counter holds the next free number,
// which the palette continues from.
VCOMError BuildMenu(IWorkspaces* workspaces, IWorkspaceFile* file, int16_t& counter) {
    // Filled as the submenu steps run, and keeps a reference to each menu until the build ends, so
    // later steps can still add to an earlier one.
    std::map<int, VCOMPtr<IWorkspaceMenu>> menus;
    VCOMError result = MakeMenu(workspaces, file, kPluginName, menus[kMainMenu]);
    if (result == kVCOMError_NoError)
        result = file->AddMenuToMenuBar(menus[kMainMenu].Get(), -1);
    for (const MenuStep& step : kMenuSteps) {
        if (result != kVCOMError_NoError)
            break;
        // A submenu entry goes into the main menu whatever its key. For {Chunk, 5,
        // "InsertConnector"} this finds the menu that {Submenu, 5} stored earlier.
        IWorkspaceMenu* menu = menus[step.entry == Entry::Submenu ? kMainMenu : step.menu].Get();
        switch (step.entry) {
        case Entry::Submenu:
            // The index expression creates an empty slot under the new key, and MakeMenu fills it
            // through the reference.
            result = MakeSubmenu(workspaces, file, menu, SubmenuTitle(step.menu), menus[step.menu]);
            break;
        case Entry::Command:
            result =
                CWorkSpaceSupport::AddMenuItemFromUniversalName(workspaces, step.name, file, menu, counter);
            break;
        case Entry::Chunk:
            result = CWorkSpaceSupport::AddMenuItemChunkFromUniversalName(kChunkType, workspaces, step.name,
                                                                          file, menu, counter);
            break;
        case Entry::Divider:
            // Dividers do not touch the counter, so they can be added or moved without renumbering
            // the items that follow.
            result = CWorkSpaceSupport::AddMenuDivider(file, menu);
            break;
        }
    }
    return result;
}

// Whether the host has registered the tool; a tool it has not is the one failure a user can mend.
bool IsRegistered(IWorkspaces* workspaces, const TXString& tool) {
    // Only the result of the lookup counts; the identifier it fills in is dropped.
    TXString identifier;
    return workspaces->GetIdentifierForUniversalName(eWorkspaceItem_Tool, tool, identifier) ==
           kVCOMError_NoError;
}

// A set whose identifier or making fails is left out; any other failure ends the building, and a tool
// that is not registered is named in `missingTool`.
VCOMError BuildToolSet(IWorkspaces* workspaces, IWorkspaceFile* file, IWorkspaceToolPalette* palette,
                       const ToolSetDef& def, int16_t& counter, TXString& missingTool) {
    TXString identifier;
    VCOMPtr<IWorkspaceToolSet> set;
    // Answers success although no set was made, so that BuildPalette goes on with the next set.
    // The tools of the set left out take no numbers, and the next set begins with the number this
    // one would have used.
    if (workspaces->GetNewIdentifier(eWorkspaceItem_ToolSet, identifier) != kVCOMError_NoError ||
        file->CreateToolSet(identifier, set.Put()) != kVCOMError_NoError || !set)
        return kVCOMError_NoError;
    VCOMError result = set->SetName(def.name);
    // The set joins the palette before its tools are added. A failing tool leaves it partly filled
    // there, but the error then prevents the save.
    if (result == kVCOMError_NoError)
        result = palette->AddToolSet(set.Get());
    for (const CWorkSpaceSupport::sToolContainer& tool : def.tools) {
        if (result != kVCOMError_NoError)
            break;
        result = CWorkSpaceSupport::AddToolToSet(workspaces, tool, file, set.Get(), counter);
        // A failure of AddToolToSet can have several causes, so the tool is looked up once more to
        // tell a missing registration from the rest. The name stays empty for the other causes,
        // and the general alert is shown instead.
        if (result != kVCOMError_NoError && !IsRegistered(workspaces, tool.universalName))
            missingTool = tool.universalName;
    }
    // The result of the icon is dropped on purpose of the rule that a set without its image still
    // counts as built.
    if (result == kVCOMError_NoError)
        CWorkSpaceSupport::SetToolSetIcon(set.Get(), def.icon);
    return result;
}

// Creates the palette, fills it set by set, then applies the display settings and last the
// position. A failure makes the remaining steps pass without effect and is returned.
VCOMError BuildPalette(IWorkspaces* workspaces, IWorkspaceFile* file, int16_t& counter,
                       TXString& missingTool) {
    TXString identifier;
    VCOMPtr<IWorkspaceToolPalette> palette;
    VCOMError result = workspaces->GetNewIdentifier(eWorkspaceItem_ToolPalette, identifier);
    if (result == kVCOMError_NoError)
        result = file->CreateToolPalette(identifier, palette.Put());
    if (result == kVCOMError_NoError && !palette)
        result = kVCOMError_Failed;
    if (result == kVCOMError_NoError)
        result = palette->SetName(kPluginName);
    const ViewRect view = gSDK->GetViewRect();
    // The vector returned by ToolSets is a temporary that the range loop keeps alive until its
    // end, so the reference to each definition stays valid.
    for (const ToolSetDef& def : ToolSets())
        if (result == kVCOMError_NoError)
            result = BuildToolSet(workspaces, file, palette.Get(), def, counter, missingTool);
    for (const auto& [setting, value] : kPaletteSettings)
        if (result == kVCOMError_NoError)
            result = palette->SetPaletteSetting(setting, value);
    // Uses the middle of the view: with left 0, right 1600, top 100 and bottom 900 the position is
    // (800, 500).
    if (result == kVCOMError_NoError)
        result = palette->SetPosition((view.left + view.right) / 2, (view.top + view.bottom) / 2);
    return result;
}

} // namespace

// Opens the file of the current workspace, adds the menu and the palette to it and saves the
// outcome under the new name. The order matters: consent comes before any file is opened, saving
// before closing, and closing before the switch to the new workspace.
void CWorkSpaceSupport::GenerateWorkspace() {
    const TXString current = gSDK->GetCurrentWorkspaceName();
    const TXString currentFile = current + kWorkspaceExtension;
    const TXString newName = current + kCopySuffix;
    const TXString newFile = newName + kWorkspaceExtension;
    if (!UserAgrees(newFile))
        return;

    // Either object may be unavailable from the host; the command then ends without an alert.
    VCOMPtr<IWorkspaces> workspaces(IID_Workspaces);
    VCOMPtr<IWorkspaceFile> file(IID_WorkspaceFile);
    if (!workspaces || !file)
        return;
    // Nothing has been opened at this point, so this path returns without closing the file.
    if (file->OpenWorkspaceFile(currentFile) != kVCOMError_NoError) {
        gSDK->AlertInform(FillResourceText(TXResource(kHostAlertTable, "411"), currentFile),
                          TXResource(kHostAlertTable, "412"), false);
        return;
    }

    int16_t counter = kFirstItemNumber;
    TXString missingTool;
    VCOMError result = BuildMenu(workspaces.Get(), file.Get(), counter);
    if (result == kVCOMError_NoError)
        result = BuildPalette(workspaces.Get(), file.Get(), counter, missingTool);
    // Reached with success only when both the menu and the palette are complete, so a partly built
    // workspace is not saved.
    if (result == kVCOMError_NoError)
        result = file->SaveWorkspaceFile(newFile);
    // Runs after a failed build as well, since the file was opened above. Its result is kept
    // apart: a failing close raises none of the alerts below and only prevents the switch.
    const VCOMError closed = file->CloseWorkspaceFile();
    // The name is set only together with a failure, and the alert that names the tool takes the
    // place of the general one, so the user sees one alert at most.
    if (!missingTool.IsEmpty())
        gSDK->AlertInform(FillResourceText(TXResStr("Global", "Alert_WorkspaceToolMissing_Title"),
                                           "\"" + missingTool + "\""),
                          TXResStr("Global", "Alert_WorkspaceToolMissing_Advice"), false);
    // The user kept the file the host would have replaced: nothing was saved, as the user chose.
    else if (result != kVCOMError_NoError && result != kVCOMError_FileKept)
        gSDK->AlertInform(TXResStr("Global", "Alert_WorkspaceNotMade_Title"),
                          TXResStr("Global", "Alert_WorkspaceNotMade_Advice"), false);
    // The host is given the name without the extension. A file the user chose to keep also ends
    // here without a switch, because its result is not success.
    if (result == kVCOMError_NoError && closed == kVCOMError_NoError)
        gSDK->SetCurrentWorkspace(newName);
}

} // namespace ZeruzidWorkspaces
