#pragma once
// The host's workspaces: the files (".vww" in the host's workspace folder) that arrange the host's menus and
// tool palettes. The workspace service hands out the identifiers of workspace items, new ones or those of
// the registered menu commands and tools by universal name, and switches the current workspace; a
// workspace-file object opens or starts one file, makes its menus, items, palettes, tool sets and tools, and
// saves it. The host application itself names and switches the current workspace (ISDKApplication). Both are
// host interface objects: every query by identifier makes a new instance, deleted when its last reference is
// released; every object handed out holds one reference for the caller. Operations answer kVCOMError_NoError
// on success.

#include "host/HostTypes.h"
#include "host/VCOM.h"
#include "host/VWIID.h"

#include <cstdint>

namespace VazavaZerev::Workspaces {

inline constexpr VWIID IID_Workspaces = MakeVWIID("938D1AD5-B6B6-45CC-B03C-6B52B751ED7D");
inline constexpr VWIID IID_WorkspaceFile = MakeVWIID("6EA9C4E5-B6CF-4FE4-9966-17243AF1152C");

// A save the user declined: the file of the name was kept as it is.
inline constexpr VCOMError kVCOMError_FileKept = 16;

// Kinds of workspace item, as the service numbers them when it hands out identifiers.
enum EWorkspaceItemKind : int16_t {
    eWorkspaceItem_MenuItem = 0,
    eWorkspaceItem_MenuChunk = 1,
    eWorkspaceItem_Menu = 2,
    eWorkspaceItem_Tool = 3,
    eWorkspaceItem_ToolSet = 4,
    eWorkspaceItem_ToolPalette = 5,
};

// The identifier of a divider in a menu; dividers have no identifier of their own.
inline constexpr const char* kWorkspaceDividerIdentifier = "com.vazavazerev.workspace.divider";

// The settings of a menu's presentation.
enum EWorkspaceMenuSetting : int16_t {
    eWorkspaceMenuSetting_TearOff = 1, // 1: the menu can be torn off into a floating window
};

// The settings of a tool palette's presentation.
enum EWorkspacePaletteSetting : int16_t {
    eWorkspacePaletteSetting_Visible = 1,       // 1: shown
    eWorkspacePaletteSetting_Docked = 2,        // 1: docked to the window's edge
    eWorkspacePaletteSetting_ShowSetTitles = 3, // 1: the tool sets' names shown
    eWorkspacePaletteSetting_SetsAsIcons = 4,   // 1: tool sets chosen by their icons
    eWorkspacePaletteSetting_ToolDisplay = 5,   // 0 icons, 1 icons and names, 2 names
    eWorkspacePaletteSetting_IconSize = 6,      // 0 small, 1 large
    eWorkspacePaletteSetting_Columns = 7,       // tools per row
    eWorkspacePaletteSetting_Width = 8,         // pixels
    eWorkspacePaletteSetting_Height = 9,        // pixels
};

class IWorkspaceMenu;

class IWorkspaceMenuItem : public IVWUnknown {
public:
    virtual VCOMError SetTitle(const TXString& title) = 0;
    virtual VCOMError SetUniversalName(const TXString& universalName) = 0;
    virtual VCOMError SetItemNumber(int16_t number) = 0;
    // Makes the item a submenu entry that opens the menu; kVCOMError_Failed, changing nothing, when the menu
    // holds the item already, itself or in a submenu at any depth, since the menu would then open itself.
    virtual VCOMError AttachMenu(IWorkspaceMenu* menu) = 0;
    // Adds one current item name to a menu-chunk item; kVCOMError_Failed for a plain item.
    virtual VCOMError AddChunkItemName(const TXString& name) = 0;
};

class IWorkspaceMenu : public IVWUnknown {
public:
    virtual VCOMError SetTitle(const TXString& title) = 0;
    // A setting of the menu's presentation; kVCOMError_InvalidArg for a setting the host does not have.
    virtual VCOMError SetMenuSetting(EWorkspaceMenuSetting setting, int32_t value) = 0;
    // Appends the item with the chunk type (0 for a plain item or divider); kVCOMError_Failed, changing
    // nothing, for a submenu entry whose menu is this menu or opens it at any depth.
    virtual VCOMError AppendItem(IWorkspaceMenuItem* item, int16_t chunkType) = 0;
};

class IWorkspaceTool : public IVWUnknown {
public:
    virtual VCOMError SetUniversalName(const TXString& universalName) = 0;
    virtual VCOMError SetItemNumber(int16_t number) = 0;
};

class IWorkspaceToolSet : public IVWUnknown {
public:
    virtual VCOMError SetName(const TXString& name) = 0;
    // Adds the tool as a position of the set, or as a child of a position when a parent is given.
    virtual VCOMError AddTool(IWorkspaceTool* tool, IWorkspaceTool* parent) = 0;
    // The set's icon: the two image blocks of a host icon (IIcon) with their sizes.
    virtual VCOMError SetIcon(const void* first, size_t firstSize, const void* second, size_t secondSize) = 0;
};

class IWorkspaceToolPalette : public IVWUnknown {
public:
    virtual VCOMError SetName(const TXString& name) = 0;
    virtual VCOMError AddToolSet(IWorkspaceToolSet* set) = 0;
    // A setting of the palette's presentation; kVCOMError_InvalidArg for a setting the host does not have.
    virtual VCOMError SetPaletteSetting(EWorkspacePaletteSetting setting, int32_t value) = 0;
    // The palette's place on the screen, in pixels.
    virtual VCOMError SetPosition(int32_t x, int32_t y) = 0;
};

class IWorkspaceFile : public IVWUnknown {
public:
    // Opens the file of that name (with ".vww") in the host's workspace folder; kVCOMError_Failed when it
    // is missing or not a workspace.
    virtual VCOMError OpenWorkspaceFile(const TXString& fileName) = 0;
    // Starts an empty workspace that will be saved under that name.
    virtual VCOMError StartWorkspaceFile(const TXString& fileName) = 0;
    // Writes the workspace, under the name or the name it was opened or started with when empty;
    // kVCOMError_NotInitialized before a workspace is open, kVCOMError_Failed when the file cannot be
    // written. Another file of that name is replaced only when the user agrees to the host's question, which
    // names it; kVCOMError_FileKept, nothing written, when the user keeps it.
    virtual VCOMError SaveWorkspaceFile(const TXString& fileName) = 0;
    // Forgets the workspace; what was made and not saved is lost. kVCOMError_NotInitialized when none is
    // open.
    virtual VCOMError CloseWorkspaceFile() = 0;

    // Appends the menu to the menu bar at the position (-1: at the end).
    virtual VCOMError AddMenuToMenuBar(IWorkspaceMenu* menu, int32_t position) = 0;
    virtual VCOMError CreateMenu(const TXString& identifier, IWorkspaceMenu** menu) = 0;
    // A command item, a divider (with the divider identifier) or a submenu entry.
    virtual VCOMError CreateMenuItem(const TXString& identifier, IWorkspaceMenuItem** item) = 0;
    virtual VCOMError CreateMenuChunkItem(const TXString& identifier, int16_t chunkType,
                                          IWorkspaceMenuItem** item) = 0;
    // The item of the workspace with that identifier, in any menu; kVCOMError_Failed when none has it.
    virtual VCOMError GetMenuItem(const TXString& identifier, IWorkspaceMenuItem** item) = 0;
    virtual VCOMError CreateToolPalette(const TXString& identifier, IWorkspaceToolPalette** palette) = 0;
    virtual VCOMError CreateToolSet(const TXString& identifier, IWorkspaceToolSet** set) = 0;
    virtual VCOMError CreateTool(const TXString& identifier, IWorkspaceTool** tool) = 0;
};

class IWorkspaces : public IVWUnknown {
public:
    // A new identifier of the kind, never handed out before.
    virtual VCOMError GetNewIdentifier(EWorkspaceItemKind kind, TXString& identifier) = 0;
    // The identifier of a registered menu command (kind 0), menu command with items (kind 1) or tool
    // (kind 3) of that universal name; kVCOMError_Failed when none is registered, kVCOMError_InvalidArg
    // for other kinds.
    virtual VCOMError GetIdentifierForUniversalName(EWorkspaceItemKind kind, const TXString& universalName,
                                                    TXString& identifier) = 0;
};

} // namespace VazavaZerev::Workspaces
