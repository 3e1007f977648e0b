/*
 * Declares the objects a module uses to build and edit a workspace. Each part object wraps a
 * shared_ptr to one node of the tree in WorkspaceTree.h, so an edit through the wrapper changes
 * the node itself, and linking a node into a parent adds an owner instead of making a copy. The
 * file object holds the whole tree while a workspace is open, and MakePart wraps new nodes for the
 * caller. Identifiers and file paths come from the one WorkspaceService that the file object and
 * the service object both refer to.
 */
#pragma once
// The host's workspace interface objects (host/Workspaces.h). Each is counted with the filing objects, so
// that one a module never released is reported at shutdown. The menus, items, palettes, tool sets and tools
// handed out share their part of the workspace with the file object that made them; a part made but not
// added anywhere is not saved.

#include "host/Workspaces.h"
#include "standin/files/FilingObject.h"
#include "standin/workspaces/WorkspaceService.h"
#include "standin/workspaces/WorkspaceTree.h"

#include <memory>
#include <optional>

namespace Standin {

class WorkspaceMenuObject;

// The node has shared owners, so releasing this wrapper does not destroy an item that a menu
// already holds.
class WorkspaceMenuItemObject : public FilingObject<VazavaZerev::Workspaces::IWorkspaceMenuItem> {
public:
    WorkspaceMenuItemObject(FilingService& service, std::shared_ptr<WorkspaceMenuItem> item)
        : FilingObject(service), fItem(std::move(item)) {}
    VCOMError SetTitle(const TXString& title) override;
    VCOMError SetUniversalName(const TXString& universalName) override;
    VCOMError SetItemNumber(int16_t number) override;
    // This call and WorkspaceMenuObject::AppendItem are the two places where a loop of submenus
    // could arise: attach menu A to an item, then append that item to A. Such a link has to be
    // refused, because FindIn and MenuJson recurse through the attached menus without remembering
    // where they have been.
    VCOMError AttachMenu(VazavaZerev::Workspaces::IWorkspaceMenu* menu) override;
    // ItemJson writes the names only for an item that has a chunk type; on another item they do
    // not reach the saved file.
    VCOMError AddChunkItemName(const TXString& name) override;
    const std::shared_ptr<WorkspaceMenuItem>& Item() const { return fItem; }

private:
    std::shared_ptr<WorkspaceMenuItem> fItem;
};

// One class serves both the menus of the menu bar and submenus, since the tree uses the same node
// type for them; only the place where the node is linked differs.
class WorkspaceMenuObject : public FilingObject<VazavaZerev::Workspaces::IWorkspaceMenu> {
public:
    WorkspaceMenuObject(FilingService& service, std::shared_ptr<WorkspaceMenu> menu)
        : FilingObject(service), fMenu(std::move(menu)) {}
    VCOMError SetTitle(const TXString& title) override;
    // The tree keeps settings in a map from number to value, so a menu has at most one value for a
    // setting.
    VCOMError SetMenuSetting(VazavaZerev::Workspaces::EWorkspaceMenuSetting setting, int32_t value) override;
    VCOMError AppendItem(VazavaZerev::Workspaces::IWorkspaceMenuItem* item, int16_t chunkType) override;
    const std::shared_ptr<WorkspaceMenu>& Menu() const { return fMenu; }

private:
    std::shared_ptr<WorkspaceMenu> fMenu;
};

// A tool node has its own list of children, so the same class serves a tool that stands directly
// in a set and one nested below another tool.
class WorkspaceToolObject : public FilingObject<VazavaZerev::Workspaces::IWorkspaceTool> {
public:
    WorkspaceToolObject(FilingService& service, std::shared_ptr<WorkspaceTool> tool)
        : FilingObject(service), fTool(std::move(tool)) {}
    VCOMError SetUniversalName(const TXString& universalName) override;
    VCOMError SetItemNumber(int16_t number) override;
    const std::shared_ptr<WorkspaceTool>& Tool() const { return fTool; }

private:
    std::shared_ptr<WorkspaceTool> fTool;
};

class WorkspaceToolSetObject : public FilingObject<VazavaZerev::Workspaces::IWorkspaceToolSet> {
public:
    WorkspaceToolSetObject(FilingService& service, std::shared_ptr<WorkspaceToolSet> set)
        : FilingObject(service), fSet(std::move(set)) {}
    VCOMError SetName(const TXString& name) override;
    // The tree has two places for a tool: the set's own list and the children of another tool. The
    // parent argument names the tool for the second case.
    VCOMError AddTool(VazavaZerev::Workspaces::IWorkspaceTool* tool,
                      VazavaZerev::Workspaces::IWorkspaceTool* parent) override;
    // The tree has room for the two block sizes only, not for the image bytes, so a saved icon is
    // a pair of numbers.
    VCOMError SetIcon(const void* first, size_t firstSize, const void* second, size_t secondSize) override;
    const std::shared_ptr<WorkspaceToolSet>& Set() const { return fSet; }

private:
    std::shared_ptr<WorkspaceToolSet> fSet;
};

// The one part wrapper without a getter for its node: no method here takes a palette, so nothing
// needs to fetch the node in order to link it.
class WorkspacePaletteObject : public FilingObject<VazavaZerev::Workspaces::IWorkspaceToolPalette> {
public:
    WorkspacePaletteObject(FilingService& service, std::shared_ptr<WorkspacePalette> palette)
        : FilingObject(service), fPalette(std::move(palette)) {}
    VCOMError SetName(const TXString& name) override;
    VCOMError AddToolSet(VazavaZerev::Workspaces::IWorkspaceToolSet* set) override;
    VCOMError SetPaletteSetting(VazavaZerev::Workspaces::EWorkspacePaletteSetting setting,
                                int32_t value) override;
    // A palette whose position was never set keeps an empty optional, and its saved form then has
    // no "position" member, which differs from a position of 0, 0.
    VCOMError SetPosition(int32_t x, int32_t y) override;

private:
    std::shared_ptr<WorkspacePalette> fPalette;
};

// A workspace must be opened or started before parts can be made. Part wrappers own their nodes
// jointly with the tree, so they stay valid after the tree is dropped, but edits made through them
// then no longer belong to an open workspace.
class WorkspaceFileObject : public FilingObject<VazavaZerev::Workspaces::IWorkspaceFile> {
public:
    WorkspaceFileObject(FilingService& service, WorkspaceService& workspaces)
        : FilingObject(service), fWorkspaces(workspaces) {}
    VCOMError OpenWorkspaceFile(const TXString& fileName) override;
    VCOMError StartWorkspaceFile(const TXString& fileName) override;
    VCOMError SaveWorkspaceFile(const TXString& fileName) override;
    VCOMError CloseWorkspaceFile() override;
    VCOMError AddMenuToMenuBar(VazavaZerev::Workspaces::IWorkspaceMenu* menu, int32_t position) override;
    VCOMError CreateMenu(const TXString& identifier, VazavaZerev::Workspaces::IWorkspaceMenu** menu) override;
    VCOMError CreateMenuItem(const TXString& identifier,
                             VazavaZerev::Workspaces::IWorkspaceMenuItem** item) override;
    VCOMError CreateMenuChunkItem(const TXString& identifier, int16_t chunkType,
                                  VazavaZerev::Workspaces::IWorkspaceMenuItem** item) override;
    VCOMError GetMenuItem(const TXString& identifier,
                          VazavaZerev::Workspaces::IWorkspaceMenuItem** item) override;
    VCOMError CreateToolPalette(const TXString& identifier,
                                VazavaZerev::Workspaces::IWorkspaceToolPalette** palette) override;
    VCOMError CreateToolSet(const TXString& identifier,
                            VazavaZerev::Workspaces::IWorkspaceToolSet** set) override;
    VCOMError CreateTool(const TXString& identifier, VazavaZerev::Workspaces::IWorkspaceTool** tool) override;

private:
    // Hands out a new part of the open workspace; kVCOMError_NotInitialized while none is open.
    template <class Object, class Part, class Interface>
    VCOMError MakePart(std::shared_ptr<Part> part, Interface** out) {
        // Tested before the out pointer, so a call with a null pointer while nothing is open
        // reports kVCOMError_NotInitialized, not kVCOMError_InvalidArg.
        if (!fTree)
            return kVCOMError_NotInitialized;
        // Refused before anything is allocated, so a failed call leaves no object behind.
        if (!out)
            return kVCOMError_InvalidArg;
        *out = new Object(fService, std::move(part));
        return kVCOMError_NoError;
    }

    // A plain reference, not an owner: the service must outlive this object.
    WorkspaceService& fWorkspaces;
    std::optional<WorkspaceTree> fTree; // none while no workspace is open
    std::string fFileName;
};

// Keeps no counters of its own. They live in the WorkspaceService, so several of these objects
// draw on one sequence of numbers.
class WorkspacesObject : public FilingObject<VazavaZerev::Workspaces::IWorkspaces> {
public:
    WorkspacesObject(FilingService& service, WorkspaceService& workspaces)
        : FilingObject(service), fWorkspaces(workspaces) {}
    VCOMError GetNewIdentifier(VazavaZerev::Workspaces::EWorkspaceItemKind kind,
                               TXString& identifier) override;
    VCOMError GetIdentifierForUniversalName(VazavaZerev::Workspaces::EWorkspaceItemKind kind,
                                            const TXString& universalName, TXString& identifier) override;

private:
    WorkspaceService& fWorkspaces;
};

} // namespace Standin
