#pragma once
// The plug-in's own menu and tool palette in a copy of the user's workspace. The operations that add to a
// workspace answer the host's result code (0 on success, 1 when a host object is missing); those that number
// an item give it the counter's value and advance the counter by one.

#include "host/TXString.h"
#include "host/VCOM.h"
#include "host/Workspaces.h"

#include <vector>

namespace ZeruzidWorkspaces {

class CWorkSpaceSupport {
public:
    // Asks the user, then saves a copy of the current workspace with the plug-in's menu and tool palette
    // as "<current>_Zeruzid.vww" and makes it current. A refusal or a failing step changes nothing; a step
    // the host refuses (a menu link that would close a cycle, a save that fails) ends with the alert that
    // the workspace could not be made, a tool not registered with the alert naming the tool.
    static void GenerateWorkspace();

    // One tool to place: its universal name and those of the child tools reached from it.
    struct sToolContainer {
        TXString universalName;
        std::vector<TXString> childTools;
    };

    // The current item names of the registered menu command of that universal name (letter case ignored),
    // in the order its menu-chunk provider gives them; none when no command has the name or it has no
    // items.
    static std::vector<TXString> GetMenuChunkMenuCommandNames(const TXString& universalName);

    // Appends a command item; a command the workspace does not know yet gets a new identifier and its
    // universal name.
    static VCOMError AddMenuItemFromUniversalName(VazavaZerev::Workspaces::IWorkspaces* workspaces,
                                                  const TXString& universalName,
                                                  VazavaZerev::Workspaces::IWorkspaceFile* file,
                                                  VazavaZerev::Workspaces::IWorkspaceMenu* menu,
                                                  int16_t& counter);
    // Appends a menu-chunk item that lists the command's current item names.
    static VCOMError AddMenuItemChunkFromUniversalName(int16_t chunkType,
                                                       VazavaZerev::Workspaces::IWorkspaces* workspaces,
                                                       const TXString& universalName,
                                                       VazavaZerev::Workspaces::IWorkspaceFile* file,
                                                       VazavaZerev::Workspaces::IWorkspaceMenu* menu,
                                                       int16_t& counter);
    static VCOMError AddMenuDivider(VazavaZerev::Workspaces::IWorkspaceFile* file,
                                    VazavaZerev::Workspaces::IWorkspaceMenu* menu);
    // Adds the registered tool as a position of the set, with its child tools.
    static VCOMError AddToolToSet(VazavaZerev::Workspaces::IWorkspaces* workspaces,
                                  const sToolContainer& container,
                                  VazavaZerev::Workspaces::IWorkspaceFile* file,
                                  VazavaZerev::Workspaces::IWorkspaceToolSet* set, int16_t& counter);
    static VCOMError AddChildToolToTool(VazavaZerev::Workspaces::IWorkspaces* workspaces,
                                        const TXString& childName,
                                        VazavaZerev::Workspaces::IWorkspaceFile* file,
                                        VazavaZerev::Workspaces::IWorkspaceToolSet* set,
                                        VazavaZerev::Workspaces::IWorkspaceTool* parent, int16_t& counter);
    // Gives the set the plug-in image of the resource path as its icon; a set whose icon cannot be made
    // stays without one.
    static VCOMError SetToolSetIcon(VazavaZerev::Workspaces::IWorkspaceToolSet* set,
                                    const TXString& imagePath);

    // Makes a named tool set with a new identifier and adds it to the palette; the set made is handed out
    // with its reference.
    static VCOMError AddToolSet(VazavaZerev::Workspaces::IWorkspaces* workspaces, const TXString& name,
                                VazavaZerev::Workspaces::IWorkspaceFile* file,
                                VazavaZerev::Workspaces::IWorkspaceToolPalette* palette,
                                VazavaZerev::Workspaces::IWorkspaceToolSet*& set);
    // Starts an empty workspace "test.vww" and closes it unsaved, then asks the host to make it current.
    static void GenerateTestWorkspace();
};

} // namespace ZeruzidWorkspaces
