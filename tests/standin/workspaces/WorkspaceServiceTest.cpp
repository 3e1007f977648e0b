/*
 * Drives the workspace service and workspace files through the host's queried interfaces, as a
 * plug-in would, and compares the result with the JSON on disk. A workspace file has to be opened
 * or started before menus, palettes and tools can be created in it, and it then takes saving and
 * closing. The fixture queries one service and one file object for each test, and some tests write
 * broken files into the workspace folder to see them refused. Helpers build such JSON as text,
 * including nesting at and beyond the allowed depth. The last test links menus into cycles and
 * checks that each refused link leaves the saved workspace unchanged.
 */
#include "host/Filing.h"
#include "host/ISDK.h"
#include "host/VCOMImpl.h"
#include "host/Workspaces.h"
#include "standin/workspaces/WorkspaceTree.h"
#include "support/HostFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

using namespace VazavaZerev::Workspaces;
using nlohmann::json;

class WorkspaceServiceTest : public HostFixture {
protected:
    // The members' own destructors run only after TearDown, so both pointers are released here
    // while the host still stands.
    void TearDown() override {
        workspaces.Release();
        file.Release();
        HostFixture::TearDown();
    }

    // The host hands back the base interface and the cast finds the one asked for. A failed query
    // or a wrong type gives a null pointer. The check is EXPECT because a fatal assertion cannot
    // be used in a function that returns a value.
    template <class Interface> VCOMPtr<Interface> Query(const VWIID& iid) {
        IVWUnknown* instance = nullptr;
        EXPECT_EQ(app.QueryInterface(iid, &instance), kVCOMError_NoError);
        return VCOMPtr<Interface>(dynamic_cast<Interface*>(instance));
    }

    std::filesystem::path Folder() {
        return app.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_Workspaces, true);
    }

    // Parsing throws when the file is missing or is not valid JSON, which fails the calling test.
    json Saved(const std::string& fileName) {
        std::ifstream in(Folder() / fileName);
        return json::parse(in);
    }

    TXString NewId(EWorkspaceItemKind kind) {
        TXString id;
        EXPECT_EQ(workspaces->GetNewIdentifier(kind, id), kVCOMError_NoError);
        return id;
    }

    // The host fixture is the base class and is built before these members, so it can already
    // answer the queries. Each test gets a new fixture, hence a file object with nothing open.
    VCOMPtr<IWorkspaces> workspaces = Query<IWorkspaces>(IID_Workspaces);
    VCOMPtr<IWorkspaceFile> file = Query<IWorkspaceFile>(IID_WorkspaceFile);
};

// On failure the identifier is expected to be empty.
struct UniversalNameCase {
    EWorkspaceItemKind kind;
    const char* universalName;
    VCOMError result;
    const char* identifier;
};

TEST_F(WorkspaceServiceTest, GivesIdentifiersOfRegisteredCommandsAndToolsByKind) {
    // The kind picks the prefix and the universal name follows it, so one command can have both a
    // "command:" and a "chunk:" identifier. A name not registered for the kind fails, while a kind
    // that has no universal names is an invalid argument.
    const UniversalNameCase cases[] = {
        {eWorkspaceItem_MenuItem, "QV_PathManager", kVCOMError_NoError, "command:QV_PathManager"},
        {eWorkspaceItem_MenuItem, "QV_SelectSimilar", kVCOMError_NoError, "command:QV_SelectSimilar"},
        {eWorkspaceItem_MenuChunk, "QV_SelectSimilar", kVCOMError_NoError, "chunk:QV_SelectSimilar"},
        {eWorkspaceItem_MenuChunk, "QV_PathManager", kVCOMError_Failed, ""}, // a command without items
        {eWorkspaceItem_MenuItem, "QV_NoSuchCommand", kVCOMError_Failed, ""},
        {eWorkspaceItem_Tool, "qf_DuctComponent Tool", kVCOMError_NoError, "tool:qf_DuctComponent Tool"},
        {eWorkspaceItem_Tool, "QV_PathManager", kVCOMError_Failed, ""}, // a command is no tool
        {eWorkspaceItem_Menu, "QV_PathManager", kVCOMError_InvalidArg, ""},
    };
    for (const UniversalNameCase& c : cases) {
        TXString identifier;
        EXPECT_EQ(workspaces->GetIdentifierForUniversalName(c.kind, c.universalName, identifier), c.result)
            << c.universalName << " kind " << c.kind;
        EXPECT_EQ(identifier.GetStdString(), c.identifier) << c.universalName << " kind " << c.kind;
    }
}

TEST_F(WorkspaceServiceTest, NewIdentifiersAreNeverRepeated) {
    const TXString first = NewId(eWorkspaceItem_ToolSet);
    EXPECT_NE(NewId(eWorkspaceItem_ToolSet), first);
    // Asking for another kind must not give the first identifier again either, so one is unique
    // across these two kinds and not just within its own.
    EXPECT_NE(NewId(eWorkspaceItem_Tool), first);
    TXString none;
    // The cast makes a value outside the known kinds.
    EXPECT_EQ(workspaces->GetNewIdentifier(EWorkspaceItemKind(6), none), kVCOMError_InvalidArg);
}

TEST_F(WorkspaceServiceTest, SavesTheMenuAndPaletteMadeAndSwitchesToTheCopy) {
    ASSERT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard");
    ASSERT_EQ(file->OpenWorkspaceFile("Standard.vww"), kVCOMError_NoError);

    VCOMPtr<IWorkspaceMenu> menu;
    ASSERT_EQ(file->CreateMenu(NewId(eWorkspaceItem_Menu), menu.Put()), kVCOMError_NoError);
    menu->SetTitle("Tools");
    // Position -1 appends the menu; the saved menu bar shows it third, after the two that Standard
    // already has.
    ASSERT_EQ(file->AddMenuToMenuBar(menu.Get(), -1), kVCOMError_NoError);
    VCOMPtr<IWorkspaceMenuItem> entry, chunk, divider;
    VCOMPtr<IWorkspaceMenu> submenu;
    // The entry and the submenu are separate objects that share a title: the entry is a line of
    // "Tools", and attaching the submenu makes that line open it.
    file->CreateMenuItem(NewId(eWorkspaceItem_MenuItem), entry.Put());
    entry->SetTitle("Select");
    file->CreateMenu(NewId(eWorkspaceItem_Menu), submenu.Put());
    submenu->SetTitle("Select");
    EXPECT_EQ(entry->AttachMenu(submenu.Get()), kVCOMError_NoError);
    EXPECT_EQ(menu->AppendItem(entry.Get(), 0), kVCOMError_NoError);
    // The type given here must be passed again when the item is appended: 1 for this chunk, 0 for
    // plain items and dividers. The refused append with 0 adds nothing, so the same chunk can be
    // appended right after.
    file->CreateMenuChunkItem("chunk:QV_SelectSimilar", 1, chunk.Put());
    chunk->SetItemNumber(1215);
    EXPECT_EQ(chunk->AddChunkItemName("All layers"), kVCOMError_NoError);
    EXPECT_EQ(chunk->AddChunkItemName("Active layer"), kVCOMError_NoError);
    EXPECT_EQ(submenu->AppendItem(chunk.Get(), 0), kVCOMError_InvalidArg); // a chunk goes with its chunk type
    EXPECT_EQ(submenu->AppendItem(chunk.Get(), 1), kVCOMError_NoError);
    file->CreateMenuItem(kWorkspaceDividerIdentifier, divider.Put());
    divider->SetTitle("-");
    // Only a chunk takes item names; a divider refuses them.
    EXPECT_EQ(divider->AddChunkItemName("x"), kVCOMError_Failed);
    EXPECT_EQ(menu->AppendItem(divider.Get(), 0), kVCOMError_NoError);

    VCOMPtr<IWorkspaceToolPalette> palette;
    VCOMPtr<IWorkspaceToolSet> set;
    VCOMPtr<IWorkspaceTool> parent, child, stray;
    file->CreateToolPalette(NewId(eWorkspaceItem_ToolPalette), palette.Put());
    palette->SetName("Tools");
    EXPECT_EQ(palette->SetPaletteSetting(eWorkspacePaletteSetting_ShowSetTitles, 1), kVCOMError_NoError);
    // The casts here and in the next check make settings outside the known ones, which are refused
    // as invalid arguments.
    EXPECT_EQ(palette->SetPaletteSetting(EWorkspacePaletteSetting(10), 1), kVCOMError_InvalidArg);
    EXPECT_EQ(menu->SetMenuSetting(EWorkspaceMenuSetting(2), 0), kVCOMError_InvalidArg);
    palette->SetPosition(400, 300);
    file->CreateToolSet(NewId(eWorkspaceItem_ToolSet), set.Put());
    set->SetName("Ducts");
    EXPECT_EQ(palette->AddToolSet(set.Get()), kVCOMError_NoError);
    // Creating a tool does not place it. The stray one is never added to the set, so the saved
    // file must hold a single tool with its child beneath it.
    file->CreateTool("tool:qf_DuctComponent Tool", parent.Put());
    parent->SetUniversalName("qf_DuctComponent Tool");
    parent->SetItemNumber(1216);
    file->CreateTool("tool:qf_PipeComponent Tool", child.Put());
    child->SetUniversalName("qf_PipeComponent Tool");
    child->SetItemNumber(1217);
    file->CreateTool("tool:qf_Cable Carrier Tool", stray.Put());
    EXPECT_EQ(set->AddTool(child.Get(), parent.Get()),
              kVCOMError_InvalidArg); // the parent is no position of the set
    // The parent has to be in the set before a child can go under it, so the same call that was
    // refused above now succeeds.
    EXPECT_EQ(set->AddTool(parent.Get(), nullptr), kVCOMError_NoError);
    EXPECT_EQ(set->AddTool(child.Get(), parent.Get()), kVCOMError_NoError);
    const uint8_t image[4] = {1, 2, 3, 4};
    // Both icon images need data: a size of 0 is refused. The accepted call gives 4 and 2 bytes,
    // and the saved file is checked for these two sizes.
    EXPECT_EQ(set->SetIcon(image, 4, image, 0), kVCOMError_InvalidArg);
    EXPECT_EQ(set->SetIcon(image, 4, image, 2), kVCOMError_NoError);

    ASSERT_EQ(file->SaveWorkspaceFile("Standard_Test.vww"), kVCOMError_NoError);
    ASSERT_EQ(file->CloseWorkspaceFile(), kVCOMError_NoError);
    // Workspaces are switched by name without the extension, and only after the copy has been
    // saved and closed.
    ASSERT_TRUE(gSDK->SetCurrentWorkspace("Standard_Test"));
    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard_Test");

    const json saved = Saved("Standard_Test.vww");
    // The menu made here is the last of three, and its items follow the order of the append calls:
    // the entry, then the divider.
    ASSERT_EQ(saved["menuBar"].size(), 3u);
    const json& tools = saved["menuBar"][2];
    EXPECT_EQ(tools["title"], "Tools");
    ASSERT_EQ(tools["items"].size(), 2u);
    EXPECT_EQ(tools["items"][0]["menu"]["title"], "Select");
    const json& savedChunk = tools["items"][0]["menu"]["items"][0];
    EXPECT_EQ(savedChunk["number"], 1215);
    EXPECT_EQ(savedChunk["chunkItems"], json({"All layers", "Active layer"}));
    EXPECT_EQ(tools["items"][1]["identifier"], kWorkspaceDividerIdentifier);
    const json& savedSet = saved["palettes"][0]["toolSets"][0];
    EXPECT_EQ(saved["palettes"][0]["position"], json({400, 300}));
    EXPECT_EQ(savedSet["name"], "Ducts");
    EXPECT_EQ(savedSet["icon"], json({4, 2}));
    ASSERT_EQ(savedSet["tools"].size(), 1u);
    EXPECT_EQ(savedSet["tools"][0]["children"][0]["universalName"], "qf_PipeComponent Tool");

    // The copy reads back whole: its items are found again by identifier.
    auto again = Query<IWorkspaceFile>(IID_WorkspaceFile);
    // Another file object reads the copy, so what it finds comes from the disk and not from the
    // objects built above. The name also opens without its extension.
    ASSERT_EQ(again->OpenWorkspaceFile("Standard_Test"), kVCOMError_NoError);
    VCOMPtr<IWorkspaceMenuItem> found;
    EXPECT_EQ(again->GetMenuItem("chunk:QV_SelectSimilar", found.Put()), kVCOMError_NoError);
    // This command has no chunk in the workspace, so the lookup fails although the command itself
    // is registered.
    EXPECT_EQ(again->GetMenuItem("chunk:QV_PathManager", found.Put()), kVCOMError_Failed);
    again->CloseWorkspaceFile();
}

TEST_F(WorkspaceServiceTest, AWorkspaceThatCannotBeOpenedOrSavedLeavesEverythingAsItWas) {
    // A missing file fails, but a name that leads out of the workspace folder is already an
    // invalid argument.
    EXPECT_EQ(file->OpenWorkspaceFile("Missing.vww"), kVCOMError_Failed);
    EXPECT_EQ(file->OpenWorkspaceFile("../Settings/Standard.vww"), kVCOMError_InvalidArg);
    // The JSON breaks off inside an array. The temporary stream closes at the end of the
    // statement, so the text is on disk before the file is opened.
    std::ofstream(Folder() / "Broken.vww") << "{\"menuBar\": [";
    EXPECT_EQ(file->OpenWorkspaceFile("Broken.vww"), kVCOMError_Failed);
    std::filesystem::create_directory(Folder() / "Folder.vww");
    EXPECT_EQ(file->OpenWorkspaceFile("Folder.vww"), kVCOMError_Failed);
    VCOMPtr<IWorkspaceMenu> menu;
    // After four failed openings nothing may count as open, so creating, saving and closing all
    // report that there is no file.
    EXPECT_EQ(file->CreateMenu("menu-1", menu.Put()), kVCOMError_NotInitialized);
    EXPECT_EQ(file->SaveWorkspaceFile("Any.vww"), kVCOMError_NotInitialized);
    EXPECT_EQ(file->CloseWorkspaceFile(), kVCOMError_NotInitialized);

    ASSERT_EQ(file->OpenWorkspaceFile("Standard.vww"), kVCOMError_NoError);
    std::filesystem::create_directory(Folder() / "Blocked.vww"); // a folder where the file should go
    EXPECT_EQ(file->SaveWorkspaceFile("Blocked.vww"), kVCOMError_Failed);
    // Closing succeeds, which shows that the failed save left the workspace open.
    EXPECT_EQ(file->CloseWorkspaceFile(), kVCOMError_NoError);

    // One name has no file and the other belongs to a folder; neither may replace the current
    // workspace.
    EXPECT_FALSE(gSDK->SetCurrentWorkspace("Missing"));
    EXPECT_FALSE(gSDK->SetCurrentWorkspace("Blocked"));
    EXPECT_EQ(gSDK->GetCurrentWorkspaceName(), "Standard");
}

// A menu bar of one menu "M" holding `items` (JSON text), with the settings given.
std::string MenuBar(const std::string& items, const std::string& settings = "{}") {
    return R"({"menuBar": [{"identifier": "menu-1", "title": "M", "settings": )" + settings +
           R"(, "items": [)" + items + R"(]}], "palettes": []})";
}

// A submenu entry at each of `depth` levels below the menu of the menu bar.
std::string NestedSubmenus(int depth) {
    // Each level opens an item, its menu and that menu's items array, and leaves all three open;
    // the second loop closes them with "]}}" once per level. Depth 2 thus gives two openers and
    // two closers around an empty innermost array. Plain loops let the text reach 30,000 levels
    // without recursion here.
    std::string items;
    for (int level = 0; level < depth; ++level)
        items +=
            R"({"identifier": "e", "title": "S", "number": 0, "menu": {"identifier": "s", "title": "S", )"
            R"("settings": {}, "items": [)";
    for (int level = 0; level < depth; ++level)
        items += "]}}";
    return MenuBar(items);
}

// A palette whose one tool set holds `tool` (JSON text) and has the icon given.
std::string Palette(const std::string& tool, const std::string& icon = "[4, 2]") {
    return R"({"menuBar": [], "palettes": [{"identifier": "p", "name": "P", "settings": {}, "toolSets": [)"
           R"({"identifier": "t", "name": "T", "icon": )" +
           icon + R"(, "tools": [)" + tool + "]}]}]}";
}

struct BadWorkspaceCase {
    const char* name;
    std::string text;
};

// Every number of a workspace is whole and within its field's range, and nothing nests without bound: a
// file that breaks either is refused as a whole, never read with its numbers wrapped.
TEST_F(WorkspaceServiceTest, AFileWithNumbersOutOfRangeOrNestedTooDeepIsRefused) {
    // Both texts are left unfinished for the cases to complete. The item stops before its number,
    // so adding "70000}" supplies it. The tool stops right after the digit 1, so adding "00000}"
    // turns its number into 100000.
    const std::string item = R"({"identifier": "i", "title": "I", "number": )";
    const std::string tool = R"({"identifier": "t", "universalName": "T", "number": 1)";
    // Each case spoils one thing in an otherwise complete file. 70000 and -40000 do not fit a
    // signed 16-bit number, 3000000000 does not fit a signed 32-bit one, and an icon needs exactly
    // two sizes, neither negative.
    const BadWorkspaceCase cases[] = {
        {"a setting that is not a number", MenuBar("", R"({"tear-off": 0})")},
        {"a setting beyond its range", MenuBar("", R"({"70000": 0})")},
        {"a setting's value beyond its range", MenuBar("", R"({"1": 3000000000})")},
        {"an item number beyond its range", MenuBar(item + "70000}")},
        {"an item number that is not whole", MenuBar(item + "1.5}")},
        {"a chunk type beyond its range", MenuBar(item + R"(0, "chunkType": -40000, "chunkItems": []})")},
        {"a chunk item that is not a text", MenuBar(item + R"(0, "chunkType": 1, "chunkItems": [1]})")},
        {"a negative icon size", Palette(tool + "}", "[-1, 2]")},
        {"an icon of one size", Palette(tool + "}", "[4]")},
        {"a child tool numbered beyond the range", Palette(tool + R"(, "children": [)" + tool + "00000}]}")},
        {"submenus nested too deep", NestedSubmenus(Standin::kMaxSubmenuDepth + 1)},
        {"30,000 nested submenus", NestedSubmenus(30000)},
    };
    for (const BadWorkspaceCase& c : cases) {
        // All cases reuse one file name, each replacing the text before it. A refused file is not
        // left open, so the loop has nothing to close.
        std::ofstream(Folder() / "Bad.vww") << c.text;
        EXPECT_EQ(file->OpenWorkspaceFile("Bad.vww"), kVCOMError_Failed) << c.name;
    }
    // What the cases spoil reads when it is right.
    for (const std::string& good : {MenuBar(item + R"(-32768, "chunkType": 1, "chunkItems": ["x"]})",
                                            R"({"1": -2147483648, "-32768": 0})"),
                                    Palette(tool + R"(, "children": [)" + tool + "}]}", "[0, 4294967295]")}) {
        std::ofstream(Folder() / "Good.vww") << good;
        // The good files sit on the limits: -32768 as item number and as setting, -2147483648 as a
        // setting's value, and 0 and 4294967295 as icon sizes. A check that is too strict by one
        // would refuse them.
        ASSERT_EQ(file->OpenWorkspaceFile("Good.vww"), kVCOMError_NoError) << good;
        EXPECT_EQ(file->CloseWorkspaceFile(), kVCOMError_NoError);
    }

    // The greatest depth allowed must open, save and open again, so writing and reading keep to
    // the same limit that refuses one level more.
    std::ofstream(Folder() / "Deep.vww") << NestedSubmenus(Standin::kMaxSubmenuDepth);
    ASSERT_EQ(file->OpenWorkspaceFile("Deep.vww"), kVCOMError_NoError);
    EXPECT_EQ(file->SaveWorkspaceFile("Deep_Copy.vww"), kVCOMError_NoError);
    EXPECT_EQ(file->CloseWorkspaceFile(), kVCOMError_NoError);
    EXPECT_EQ(file->OpenWorkspaceFile("Deep_Copy.vww"), kVCOMError_NoError);
    EXPECT_EQ(file->CloseWorkspaceFile(), kVCOMError_NoError);
}

} // namespace

namespace {

// A menu that would open itself, directly or through submenus, would leave a workspace that no host can show
// or save: each link that closes such a cycle is refused and changes nothing, and the workspace saves and
// reads back as it was built.
TEST_F(WorkspaceServiceTest, ALinkThatWouldMakeAMenuOpenItselfIsRefused) {
    // Starts a new workspace under this name; the later saves with an empty name write to it.
    ASSERT_EQ(file->StartWorkspaceFile("Cycles.vww"), kVCOMError_NoError);
    // The menu bar's "Top" opens "Middle" through `toMiddle`, "Middle" opens "Bottom" through `toBottom`.
    VCOMPtr<IWorkspaceMenu> top, middle, bottom;
    VCOMPtr<IWorkspaceMenuItem> toMiddle, toBottom, back, loose;
    // The loops go over addresses so that Put fills the variables themselves and not copies.
    for (auto* menu : {&top, &middle, &bottom})
        ASSERT_EQ(file->CreateMenu(NewId(eWorkspaceItem_Menu), menu->Put()), kVCOMError_NoError);
    for (auto* item : {&toMiddle, &toBottom, &back, &loose})
        ASSERT_EQ(file->CreateMenuItem(NewId(eWorkspaceItem_MenuItem), item->Put()), kVCOMError_NoError);
    ASSERT_EQ(file->AddMenuToMenuBar(top.Get(), -1), kVCOMError_NoError);
    ASSERT_EQ(toMiddle->AttachMenu(middle.Get()), kVCOMError_NoError);
    ASSERT_EQ(top->AppendItem(toMiddle.Get(), 0), kVCOMError_NoError);
    ASSERT_EQ(toBottom->AttachMenu(bottom.Get()), kVCOMError_NoError);
    ASSERT_EQ(middle->AppendItem(toBottom.Get(), 0), kVCOMError_NoError);
    ASSERT_EQ(file->SaveWorkspaceFile(""), kVCOMError_NoError);
    // The file as built is what each refused link is compared with.
    const json built = Saved("Cycles.vww");

    // The links are kept as functions so that each runs inside the loop, under its own trace and
    // just before its save. The first three close the cycle by attaching a menu, the last two by
    // appending an item, so both calls need the check. In the last, Bottom would open Middle,
    // which already opens Bottom.
    const struct {
        const char* what;
        std::function<VCOMError()> link;
    } refused[] = {
        {"an entry opening the menu that holds it", [&] { return toMiddle->AttachMenu(top.Get()); }},
        {"an entry opening a menu above it", [&] { return toBottom->AttachMenu(top.Get()); }},
        {"an entry opening its own menu", [&] { return toBottom->AttachMenu(middle.Get()); }},
        {"a menu taking the entry that opens it", [&] { return middle->AppendItem(toMiddle.Get(), 0); }},
        {"a menu taking an entry that opens a menu above it",
         [&] { return bottom->AppendItem(toMiddle.Get(), 0); }},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.link(), kVCOMError_Failed);
        // Saving after each attempt and comparing the whole file would expose a link that was
        // refused but kept all the same.
        ASSERT_EQ(file->SaveWorkspaceFile(""), kVCOMError_NoError);
        EXPECT_EQ(Saved("Cycles.vww"), built) << "nothing changed";
    }

    // Links that close no cycle: an entry opening a menu below, and a menu shared by two entries.
    ASSERT_EQ(back->AttachMenu(bottom.Get()), kVCOMError_NoError);
    // Bottom is now reached from Top directly and through Middle. Two ways to one menu are no
    // cycle, so a check that merely refused menus already in use would fail here.
    EXPECT_EQ(top->AppendItem(back.Get(), 0), kVCOMError_NoError);
    // No menu holds this entry yet, so attaching Middle closes nothing. The cycle would arise only
    // when Bottom takes the entry, and that is where it is refused.
    EXPECT_EQ(loose->AttachMenu(middle.Get()), kVCOMError_NoError);
    EXPECT_EQ(bottom->AppendItem(loose.Get(), 0), kVCOMError_Failed) << "Middle opens Bottom";
    ASSERT_EQ(file->SaveWorkspaceFile(""), kVCOMError_NoError);
    // Top holds the entries to Middle and to Bottom, both written although Bottom is shared.
    EXPECT_EQ(Saved("Cycles.vww")["menuBar"][0]["items"].size(), 2u);
    // Read directly, without the file interface, the workspace must load without an exception.
    EXPECT_NO_THROW(Standin::ReadWorkspaceFile(Folder() / "Cycles.vww"));
}

} // namespace
