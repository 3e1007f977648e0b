/*
 * Lets a caller build or edit a workspace through small objects, each of which holds a shared
 * pointer to one node: a menu, a menu item, a tool, a tool set or a palette. Setters write
 * straight into the node, and attaching one part to another stores the same node, so later changes
 * through either object show wherever the node is used. The file object holds the tree these nodes
 * end up in: a workspace is opened or started first, then parts are created and attached, and
 * saving writes the tree as JSON. Interface pointers coming in are cast back to the classes here,
 * so null or a foreign implementation is refused as an invalid argument.
 */
#include "standin/workspaces/WorkspaceObjects.h"

#include "standin/document/Document.h"
#include "standin/files/WholeFile.h"

#include <algorithm>
#include <filesystem>

namespace Standin {

namespace {

using namespace VazavaZerev::Workspaces;

// Wraps a node in a new interface object and hands it to the caller as a raw pointer. The object
// shares the node rather than copying it, so a node taken from the tree is edited in place. Only
// Object has to be named in a call; the other two types are deduced.
template <class Object, class Interface, class Part>
VCOMError HandOut(FilingService& service, std::shared_ptr<Part> part, Interface** out) {
    if (!out)
        return kVCOMError_InvalidArg;
    *out = new Object(service, std::move(part));
    return kVCOMError_NoError;
}

template <class Node> std::shared_ptr<Node> MakeNode(const TXString& identifier) {
    auto made = std::make_shared<Node>();
    made->identifier = identifier.GetStdString();
    return made;
}

} // namespace

VCOMError WorkspaceMenuItemObject::SetTitle(const TXString& title) {
    fItem->title = title.GetStdString();
    return kVCOMError_NoError;
}

VCOMError WorkspaceMenuItemObject::SetUniversalName(const TXString& universalName) {
    fItem->universalName = universalName.GetStdString();
    return kVCOMError_NoError;
}

VCOMError WorkspaceMenuItemObject::SetItemNumber(int16_t number) {
    fItem->number = number;
    return kVCOMError_NoError;
}

// Makes the item open the menu, in place of any menu it opened before. Nothing is changed when the
// call is refused.
VCOMError WorkspaceMenuItemObject::AttachMenu(IWorkspaceMenu* menu) {
    auto* ours = dynamic_cast<WorkspaceMenuObject*>(menu);
    if (!ours)
        return kVCOMError_InvalidArg;
    // If the given menu, or one opened below it, already holds this item, attaching would close a
    // loop: the item would open a menu that leads back to itself. A walk down the menus would then
    // not end, and the shared pointers would keep each other alive.
    const auto holdsItem = [this](const WorkspaceMenu& opened) {
        return std::ranges::find(opened.items, fItem) != opened.items.end();
    };
    if (AnyMenuOpened(*ours->Menu(), holdsItem))
        return kVCOMError_Failed;
    fItem->menu = ours->Menu();
    return kVCOMError_NoError;
}

VCOMError WorkspaceMenuItemObject::AddChunkItemName(const TXString& name) {
    // Names can be added only to an item made by CreateMenuChunkItem, which is what gives it a
    // chunk type; an ordinary item refuses them.
    if (!fItem->chunkType)
        return kVCOMError_Failed;
    fItem->chunkItems.push_back(name.GetStdString());
    return kVCOMError_NoError;
}

VCOMError WorkspaceMenuObject::SetTitle(const TXString& title) {
    fMenu->title = title.GetStdString();
    return kVCOMError_NoError;
}

VCOMError WorkspaceMenuObject::SetMenuSetting(EWorkspaceMenuSetting setting, int32_t value) {
    if (setting != eWorkspaceMenuSetting_TearOff)
        return kVCOMError_InvalidArg;
    fMenu->settings[setting] = value;
    return kVCOMError_NoError;
}

VCOMError WorkspaceMenuObject::AppendItem(IWorkspaceMenuItem* item, int16_t chunkType) {
    auto* ours = dynamic_cast<WorkspaceMenuItemObject*>(item);
    // The caller has to repeat the type the item was created with, an ordinary item counting as 0:
    // an item made with chunk type 3 is accepted with 3 and refused with 0.
    if (!ours || chunkType != ours->Item()->chunkType.value_or(0))
        return kVCOMError_InvalidArg;
    // The counterpart of the loop test in AttachMenu, for an item that got its menu before being
    // appended. Both are needed because the two links can be made in either order. Menus are
    // compared by address, so two menus with the same identifier are still different ones.
    const std::shared_ptr<WorkspaceMenu>& opens = ours->Item()->menu;
    if (opens &&
        AnyMenuOpened(*opens, [this](const WorkspaceMenu& opened) { return &opened == fMenu.get(); }))
        return kVCOMError_Failed;
    fMenu->items.push_back(ours->Item());
    return kVCOMError_NoError;
}

VCOMError WorkspaceToolObject::SetUniversalName(const TXString& universalName) {
    fTool->universalName = universalName.GetStdString();
    return kVCOMError_NoError;
}

VCOMError WorkspaceToolObject::SetItemNumber(int16_t number) {
    fTool->number = number;
    return kVCOMError_NoError;
}

VCOMError WorkspaceToolSetObject::SetName(const TXString& name) {
    fSet->name = name.GetStdString();
    return kVCOMError_NoError;
}

// Without a parent the tool goes to the top level of the set. With one it becomes the parent's
// child, and the parent must already stand at the top level of this same set, so parents have to
// be added first.
VCOMError WorkspaceToolSetObject::AddTool(IWorkspaceTool* tool, IWorkspaceTool* parent) {
    auto* ours = dynamic_cast<WorkspaceToolObject*>(tool);
    if (!ours)
        return kVCOMError_InvalidArg;
    if (!parent) {
        fSet->tools.push_back(ours->Tool());
        return kVCOMError_NoError;
    }
    auto* position = dynamic_cast<WorkspaceToolObject*>(parent);
    if (!position || std::find(fSet->tools.begin(), fSet->tools.end(), position->Tool()) == fSet->tools.end())
        return kVCOMError_InvalidArg;
    // The child is stored in the parent's shared node, not in the set, so it appears in every set
    // that holds the same parent tool.
    position->Tool()->children.push_back(ours->Tool());
    return kVCOMError_NoError;
}

// Both images must be present and not empty, but only their sizes are recorded; the bytes are not
// read and the pointers not kept, so the caller may free them after the call.
VCOMError WorkspaceToolSetObject::SetIcon(const void* first, size_t firstSize, const void* second,
                                          size_t secondSize) {
    if (!first || !second || firstSize == 0 || secondSize == 0)
        return kVCOMError_InvalidArg;
    fSet->iconSizes = std::make_pair(firstSize, secondSize);
    return kVCOMError_NoError;
}

VCOMError WorkspacePaletteObject::SetName(const TXString& name) {
    fPalette->name = name.GetStdString();
    return kVCOMError_NoError;
}

VCOMError WorkspacePaletteObject::AddToolSet(IWorkspaceToolSet* set) {
    auto* ours = dynamic_cast<WorkspaceToolSetObject*>(set);
    if (!ours)
        return kVCOMError_InvalidArg;
    fPalette->toolSets.push_back(ours->Set());
    return kVCOMError_NoError;
}

VCOMError WorkspacePaletteObject::SetPaletteSetting(EWorkspacePaletteSetting setting, int32_t value) {
    // A range test, so it relies on the settings being numbered without gaps from Visible to
    // Height; a setting placed outside these two is refused.
    if (setting < eWorkspacePaletteSetting_Visible || setting > eWorkspacePaletteSetting_Height)
        return kVCOMError_InvalidArg;
    fPalette->settings[setting] = value;
    return kVCOMError_NoError;
}

VCOMError WorkspacePaletteObject::SetPosition(int32_t x, int32_t y) {
    fPalette->position = std::make_pair(x, y);
    return kVCOMError_NoError;
}

VCOMError WorkspaceFileObject::OpenWorkspaceFile(const TXString& fileName) {
    const auto path = fWorkspaces.FilePath(fileName.GetStdString());
    if (!path)
        return kVCOMError_InvalidArg;
    try {
        // The tree is assigned only after the whole file was read. A format error therefore leaves
        // the workspace that was open before, and its file name, as they were; other exceptions
        // pass on to the caller.
        fTree = ReadWorkspaceFile(*path);
    } catch (const DocumentFormatError&) {
        return kVCOMError_Failed;
    }
    fFileName = fileName.GetStdString();
    return kVCOMError_NoError;
}

// Begins an empty workspace under the name, dropping the tree held so far without saving it. The
// name is only checked here; nothing is written until SaveWorkspaceFile.
VCOMError WorkspaceFileObject::StartWorkspaceFile(const TXString& fileName) {
    if (!fWorkspaces.FilePath(fileName.GetStdString()))
        return kVCOMError_InvalidArg;
    fTree = WorkspaceTree{};
    fFileName = fileName.GetStdString();
    return kVCOMError_NoError;
}

// An empty name means the name the workspace was opened or started under. Saving under another
// name does not change that name, so a later save with an empty name goes to the first file again.
VCOMError WorkspaceFileObject::SaveWorkspaceFile(const TXString& fileName) {
    if (!fTree)
        return kVCOMError_NotInitialized;
    const auto path = fWorkspaces.FilePath(fileName.IsEmpty() ? fFileName : fileName.GetStdString());
    if (!path)
        return kVCOMError_InvalidArg;
    // Saved over another file of the folder, a workspace the user may have arranged is replaced: the host
    // asks first, naming it, and keeps it when the user says no. (Whatever else stands there fails the save.)
    const auto opened = fWorkspaces.FilePath(fFileName);
    std::error_code error;
    // std::filesystem::equivalent compares the files themselves, so another spelling of the opened
    // file's path raises no question, and neither does a target that does not exist yet. The
    // overloads with an error code return false on failure instead of throwing.
    if (std::filesystem::is_regular_file(*path, error) &&
        !(opened && std::filesystem::equivalent(*path, *opened, error)) &&
        !fWorkspaces.ReplaceAgreed(path->filename().string()))
        return VazavaZerev::Workspaces::kVCOMError_FileKept;
    // SaveWholeFile returns a text that is empty on success; any other text becomes a plain
    // failure and is not passed on.
    return SaveWholeFile(*path, ToJson(*fTree).dump(2) + "\n").empty() ? kVCOMError_NoError
                                                                       : kVCOMError_Failed;
}

// Drops the tree without saving it. Parts the caller still holds stay usable, as their objects
// share ownership of the nodes.
VCOMError WorkspaceFileObject::CloseWorkspaceFile() {
    if (!fTree)
        return kVCOMError_NotInitialized;
    fTree.reset();
    fFileName.clear();
    return kVCOMError_NoError;
}

VCOMError WorkspaceFileObject::AddMenuToMenuBar(IWorkspaceMenu* menu, int32_t position) {
    auto* ours = dynamic_cast<WorkspaceMenuObject*>(menu);
    if (!fTree)
        return kVCOMError_NotInitialized;
    // The position is the index the menu will have, and -1 appends. With three menus in the bar, 3
    // appends as well and 4 is refused. The tree is tested first because the upper limit is read
    // from it.
    if (!ours || position < -1 || position > int32_t(fTree->menuBar.size()))
        return kVCOMError_InvalidArg;
    const auto at = position == -1 ? fTree->menuBar.end() : fTree->menuBar.begin() + position;
    fTree->menuBar.insert(at, ours->Menu());
    return kVCOMError_NoError;
}

VCOMError WorkspaceFileObject::CreateMenu(const TXString& identifier, IWorkspaceMenu** menu) {
    return MakePart<WorkspaceMenuObject>(MakeNode<WorkspaceMenu>(identifier), menu);
}

VCOMError WorkspaceFileObject::CreateMenuItem(const TXString& identifier, IWorkspaceMenuItem** item) {
    return MakePart<WorkspaceMenuItemObject>(MakeNode<WorkspaceMenuItem>(identifier), item);
}

VCOMError WorkspaceFileObject::CreateMenuChunkItem(const TXString& identifier, int16_t chunkType,
                                                   IWorkspaceMenuItem** item) {
    auto made = MakeNode<WorkspaceMenuItem>(identifier);
    // Set before the item is handed out, as the item's own methods offer no way to set it later,
    // and both AddChunkItemName and AppendItem depend on it.
    made->chunkType = chunkType;
    return MakePart<WorkspaceMenuItemObject>(std::move(made), item);
}

// The object handed out shares the node found in the tree, so its setters change the open
// workspace directly, with no step to put the item back.
VCOMError WorkspaceFileObject::GetMenuItem(const TXString& identifier, IWorkspaceMenuItem** item) {
    if (!fTree)
        return kVCOMError_NotInitialized;
    auto found = fTree->FindMenuItem(identifier.GetStdString());
    if (!found)
        return kVCOMError_Failed;
    return HandOut<WorkspaceMenuItemObject>(fService, std::move(found), item);
}

// A palette belongs to the workspace from its making; menus, items, sets and tools once they are added.
VCOMError WorkspaceFileObject::CreateToolPalette(const TXString& identifier,
                                                 IWorkspaceToolPalette** palette) {
    auto made = MakeNode<WorkspacePalette>(identifier);
    // The node is passed as a copy of the pointer, not moved, because it is still needed for the
    // list. It joins the tree only after its object was handed out, so a failed call leaves no
    // palette behind that the caller cannot reach.
    const VCOMError result = MakePart<WorkspacePaletteObject>(made, palette);
    if (result == kVCOMError_NoError)
        fTree->palettes.push_back(std::move(made));
    return result;
}

VCOMError WorkspaceFileObject::CreateToolSet(const TXString& identifier, IWorkspaceToolSet** set) {
    return MakePart<WorkspaceToolSetObject>(MakeNode<WorkspaceToolSet>(identifier), set);
}

VCOMError WorkspaceFileObject::CreateTool(const TXString& identifier, IWorkspaceTool** tool) {
    return MakePart<WorkspaceToolObject>(MakeNode<WorkspaceTool>(identifier), tool);
}

// An empty result means that no identifier could be made for the kind; the caller's text is then
// left unchanged.
VCOMError WorkspacesObject::GetNewIdentifier(EWorkspaceItemKind kind, TXString& identifier) {
    const std::string made = fWorkspaces.NewIdentifier(kind);
    if (made.empty())
        return kVCOMError_InvalidArg;
    identifier = TXString(made);
    return kVCOMError_NoError;
}

VCOMError WorkspacesObject::GetIdentifierForUniversalName(EWorkspaceItemKind kind,
                                                          const TXString& universalName,
                                                          TXString& identifier) {
    // The lookup writes to a local text, so the caller's identifier changes only on success and
    // the lookup's own error code is returned as it is.
    std::string found;
    const VCOMError result =
        fWorkspaces.IdentifierForUniversalName(kind, universalName.GetStdString(), found);
    if (result == kVCOMError_NoError)
        identifier = TXString(found);
    return result;
}

} // namespace Standin
