/*
 * Turns the universal names of registered commands and tools into items of a workspace file. Both
 * kinds of menu command run through one shared chain that finds or draws an identifier, creates
 * the item, numbers it and appends it; tools take a path of their own, the parent first and then
 * its children. The counter belongs to the caller and is passed on by reference, so numbers follow
 * the order of the calls. Host objects arrive as raw pointers with a reference that is released
 * here after use, except for the set that AddToolSet hands out.
 */
#include "services/CWorkSpaceSupport.h"

#include "host/ExtensionMenu.h"
#include "host/HostIdentifiers.h"
#include "host/ISDK.h"
#include "host/UIIcon.h"
#include "host/VCOMFunctions.h"
#include "host/VCOMImpl.h"

namespace ZeruzidWorkspaces {

using namespace VazavaZerev::Workspaces;

// Creates the registered menu extensions one after another until one has the wanted name. That
// first match ends the search even when it has no provider, and the list is then empty.
std::vector<TXString> CWorkSpaceSupport::GetMenuChunkMenuCommandNames(const TXString& universalName) {
    std::vector<TXString> names;
    for (const VWIID& iid : GetContainerInterfaces(GROUPID_ExtensionMenu)) {
        // An extension that cannot be created is skipped, just like one with another name.
        VCOMPtr<IExtensionMenu> menu(iid);
        if (!menu || CompareNoCase(menu->GetUniversalName(), universalName) != 0)
            continue;
        // The provider is a plain pointer obtained from the extension, so it is used only while
        // `menu` still holds that extension.
        if (VazavaZerev::Extension::IMenuChunkProvider* provider = menu->GetMenuChunkProvider())
            for (size_t index = 0; index < provider->GetMenuChunkItemCount(); ++index)
                names.push_back(provider->GetMenuChunkItemName(index));
        break;
    }
    return names;
}

namespace {

// The size requested when SetToolSetIcon loads an image; the byte sizes of the image data are
// asked from the host separately.
constexpr int16_t kIconWidth = 26;
constexpr int16_t kIconHeight = 20;

// The item numbered, titled or named, and appended; the steps stop at the first that fails.
VCOMError NumberAndAppend(IWorkspaceMenuItem* item, IWorkspaceMenu* menu, int16_t chunkType, int16_t& counter,
                          const TXString& universalName) {
    // The counter moves on even if the host refuses the number: with 1215 the item is offered 1215
    // and the counter becomes 1216.
    VCOMError result = item->SetItemNumber(counter++);
    // An empty name means that the workspace already has an item with this identifier, so the name
    // is not set again.
    if (result == kVCOMError_NoError && !universalName.IsEmpty())
        result = item->SetUniversalName(universalName);
    if (result == kVCOMError_NoError)
        result = menu->AppendItem(item, chunkType);
    return result;
}

// The identifier of the registered command of that kind, or a new identifier of the kind when the
// workspace has no item of it yet; `named` then tells that the new item needs the universal name.
VCOMError CommandIdentifier(IWorkspaces* workspaces, EWorkspaceItemKind kind, const TXString& universalName,
                            IWorkspaceFile* file, TXString& identifier, bool& named) {
    IWorkspaceMenuItem* existing = nullptr;
    // The order of the two lookups matters, since the second uses the identifier filled in by the
    // first and runs only if that one succeeded. The flag becomes true when the name is unknown to
    // the host, and also when it is known but this file has no item for it.
    named =
        workspaces->GetIdentifierForUniversalName(kind, universalName, identifier) != kVCOMError_NoError ||
        file->GetMenuItem(identifier, &existing) != kVCOMError_NoError;
    // Only the existence of the item is of interest, so the reference handed out by the lookup is
    // given back at once.
    if (existing)
        existing->Release();
    // A new identifier overwrites whatever the lookup left in `identifier`.
    return named ? workspaces->GetNewIdentifier(kind, identifier) : kVCOMError_NoError;
}

// Makes, numbers and appends the item of a command (a menu-chunk item for kind 1); the item made is left to
// the caller to release.
VCOMError AddCommandItem(IWorkspaces* workspaces, EWorkspaceItemKind kind, int16_t chunkType,
                         const TXString& universalName, IWorkspaceFile* file, IWorkspaceMenu* menu,
                         int16_t& counter, IWorkspaceMenuItem*& item) {
    if (!workspaces || !file || !menu)
        return kVCOMError_Failed;
    TXString identifier;
    bool named = false;
    VCOMError result = CommandIdentifier(workspaces, kind, universalName, file, identifier, named);
    if (result == kVCOMError_NoError)
        result = kind == eWorkspaceItem_MenuChunk ? file->CreateMenuChunkItem(identifier, chunkType, &item)
                                                  : file->CreateMenuItem(identifier, &item);
    // Relies on the callers passing a null pointer in. It also catches a failed identifier, where
    // no item was created, and answers the general failure code in place of the specific one. Past
    // this point an item exists even if the result is an error, so the caller must release it.
    if (!item)
        return kVCOMError_Failed;
    if (result == kVCOMError_NoError)
        result = NumberAndAppend(item, menu, chunkType, counter, named ? universalName : TXString());
    return result;
}

} // namespace

// Uses chunk type 0 for a plain command, and releases the item whether or not the later steps
// succeeded.
VCOMError CWorkSpaceSupport::AddMenuItemFromUniversalName(IWorkspaces* workspaces,
                                                          const TXString& universalName, IWorkspaceFile* file,
                                                          IWorkspaceMenu* menu, int16_t& counter) {
    IWorkspaceMenuItem* item = nullptr;
    const VCOMError result =
        AddCommandItem(workspaces, eWorkspaceItem_MenuItem, 0, universalName, file, menu, counter, item);
    if (item)
        item->Release();
    return result;
}

VCOMError CWorkSpaceSupport::AddMenuItemChunkFromUniversalName(int16_t chunkType, IWorkspaces* workspaces,
                                                               const TXString& universalName,
                                                               IWorkspaceFile* file, IWorkspaceMenu* menu,
                                                               int16_t& counter) {
    IWorkspaceMenuItem* item = nullptr;
    VCOMError result = AddCommandItem(workspaces, eWorkspaceItem_MenuChunk, chunkType, universalName, file,
                                      menu, counter, item);
    // Without an item there is nothing to release and nothing to attach names to; the result is
    // already a failure.
    if (!item)
        return result;
    // The names are read now, so the item lists what the provider offers at the time of
    // generation. An empty list adds nothing and is not an error.
    for (const TXString& name : GetMenuChunkMenuCommandNames(universalName))
        if (result == kVCOMError_NoError)
            result = item->AddChunkItemName(name);
    item->Release();
    return result;
}

VCOMError CWorkSpaceSupport::AddMenuDivider(IWorkspaceFile* file, IWorkspaceMenu* menu) {
    if (!file || !menu)
        return kVCOMError_Failed;
    IWorkspaceMenuItem* divider = nullptr;
    // Dividers share one fixed identifier, so none is looked up or drawn for them.
    VCOMError result = file->CreateMenuItem(kWorkspaceDividerIdentifier, &divider);
    if (!divider)
        return kVCOMError_Failed;
    // Carries 0 instead of a counter value, which is why this function takes no counter.
    if (result == kVCOMError_NoError)
        result = divider->SetItemNumber(0);
    if (result == kVCOMError_NoError)
        result = divider->SetTitle("-");
    if (result == kVCOMError_NoError)
        result = menu->AppendItem(divider, 0);
    divider->Release();
    return result;
}

VCOMError CWorkSpaceSupport::AddToolToSet(IWorkspaces* workspaces, const sToolContainer& container,
                                          IWorkspaceFile* file, IWorkspaceToolSet* set, int16_t& counter) {
    if (!workspaces || !file || !set)
        return kVCOMError_Failed;
    TXString identifier;
    // Unlike a command, a tool the host does not know gets no new identifier but ends the call,
    // before an object is made or a number used.
    if (workspaces->GetIdentifierForUniversalName(eWorkspaceItem_Tool, container.universalName, identifier) !=
        kVCOMError_NoError)
        return kVCOMError_Failed;
    IWorkspaceTool* tool = nullptr;
    VCOMError result = file->CreateTool(identifier, &tool);
    if (!tool)
        return kVCOMError_Failed;
    if (result == kVCOMError_NoError)
        result = tool->SetUniversalName(container.universalName);
    // The parent is numbered before its children: with the counter at 1300 and two children, the
    // parent gets 1300 and the children 1301 and 1302.
    if (result == kVCOMError_NoError)
        result = tool->SetItemNumber(counter++);
    // The null parent makes the tool a position of its own in the set. It has to be in place
    // before the children, which are added with this tool as their parent.
    if (result == kVCOMError_NoError)
        result = set->AddTool(tool, nullptr);
    for (const TXString& child : container.childTools)
        if (result == kVCOMError_NoError)
            result = AddChildToolToTool(workspaces, child, file, set, tool, counter);
    // Released only after the loop, because the children still need the pointer.
    tool->Release();
    return result;
}

VCOMError CWorkSpaceSupport::AddChildToolToTool(IWorkspaces* workspaces, const TXString& childName,
                                                IWorkspaceFile* file, IWorkspaceToolSet* set,
                                                IWorkspaceTool* parent, int16_t& counter) {
    if (!workspaces || !file || !set || !parent)
        return kVCOMError_Failed;
    TXString identifier;
    workspaces->GetIdentifierForUniversalName(eWorkspaceItem_Tool, childName, identifier);
    IWorkspaceTool* tool = nullptr;
    VCOMError result = file->CreateTool(identifier, &tool);
    if (!tool)
        return kVCOMError_Failed;
    if (result == kVCOMError_NoError)
        result = tool->SetUniversalName(childName);
    if (result == kVCOMError_NoError)
        result = tool->SetItemNumber(counter++);
    // Passing the parent places the tool beneath it instead of giving it a position of its own.
    if (result == kVCOMError_NoError)
        result = set->AddTool(tool, parent);
    tool->Release();
    return result;
}

// Loads the image, copies its data into local buffers and hands these to the set. The missing icon
// object counts as success, so a host without one still gets its tool sets.
VCOMError CWorkSpaceSupport::SetToolSetIcon(IWorkspaceToolSet* set, const TXString& imagePath) {
    if (!set)
        return kVCOMError_Failed;
    VCOMPtr<VazavaZerev::UI::IIcon> icon(VazavaZerev::UI::IID_Icon);
    if (!icon)
        return kVCOMError_NoError;
    VCOMError result = icon->LoadFromResource(imagePath, kIconWidth, kIconHeight);
    // The presence of an image decides whether to go on, not the result of loading; that result is
    // returned only when there is no image.
    if (!icon->HasImage())
        return result;
    // The image data comes in two blocks. Their sizes must be asked first, so that the buffers
    // passed to GetImageData are large enough.
    size_t firstSize = 0, secondSize = 0;
    result = icon->GetImageDataSizes(firstSize, secondSize);
    if (result != kVCOMError_NoError)
        return result;
    std::vector<uint8_t> first(firstSize), second(secondSize);
    result = icon->GetImageData(first.data(), second.data());
    if (result == kVCOMError_NoError)
        result = set->SetIcon(first.data(), firstSize, second.data(), secondSize);
    return result;
}

VCOMError CWorkSpaceSupport::AddToolSet(IWorkspaces* workspaces, const TXString& name, IWorkspaceFile* file,
                                        IWorkspaceToolPalette* palette, IWorkspaceToolSet*& set) {
    // Cleared before the checks, so that an early return cannot leave an old pointer with the
    // caller.
    set = nullptr;
    if (!workspaces || !file || !palette)
        return kVCOMError_Failed;
    TXString identifier;
    VCOMError result = workspaces->GetNewIdentifier(eWorkspaceItem_ToolSet, identifier);
    if (result == kVCOMError_NoError)
        result = file->CreateToolSet(identifier, &set);
    if (result == kVCOMError_NoError && set)
        result = set->SetName(name);
    if (result == kVCOMError_NoError && set)
        result = palette->AddToolSet(set);
    // Success without a set is reported as a failure. A set that was made is handed out even when
    // naming or adding it failed, so the caller has to release it in that case too.
    return set ? result : kVCOMError_Failed;
}

void CWorkSpaceSupport::GenerateTestWorkspace() {
    constexpr const char* kTestFile = "test.vww";
    VCOMPtr<IWorkspaces> workspaces(IID_Workspaces);
    VCOMPtr<IWorkspaceFile> file(IID_WorkspaceFile);
    if (!workspaces || !file)
        return;
    const VCOMError started = file->StartWorkspaceFile(kTestFile);
    // The close is also called when the start failed, and the switch needs both results to be
    // success.
    const VCOMError closed = file->CloseWorkspaceFile();
    if (started == kVCOMError_NoError && closed == kVCOMError_NoError)
        gSDK->SetCurrentWorkspace(kTestFile);
}

} // namespace ZeruzidWorkspaces
