#pragma once
// The host's workspaces (host/Workspaces.h): the current workspace by name, the workspace files in the
// user's copy of the workspace folder (specifier 18), and the identifiers of workspace items. New
// identifiers are numbered per kind ("menu-1", "tool-set-3"), so that runs repeat; a registered menu
// command's identifier is "command:" and its universal name (kind 0), or "chunk:" and its universal name
// for a command with items (kind 1), a registered tool's "tool:" and its universal name. The application
// starts with the workspace "Standard", whose file the host installs empty when the folder lacks it.

#include "host/VCOM.h"
#include "host/Workspaces.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace Standin {

class Application;

class WorkspaceService {
public:
    explicit WorkspaceService(Application& app) : fApp(app) {}

    // A new instance of the workspace service or of a workspace-file object, holding one reference; null
    // for other identifiers.
    IVWUnknown* MakeInterface(const VWIID& iid);

    const std::string& CurrentName() const { return fCurrent; }
    // False, changing nothing, when the workspace's file is missing.
    bool MakeCurrent(const std::string& name);
    // The path of the workspace file of that name; ".vww" is added when missing. None for a name that
    // would leave the workspace folder.
    std::optional<std::filesystem::path> FilePath(const std::string& name);

    // Asks the user, as the host asks before it replaces a file, whether the workspace file of that name in
    // the folder may be replaced; a scenario's answers answer it as any question. True for "Replace".
    bool ReplaceAgreed(const std::string& fileName);

    std::string NewIdentifier(VazavaZerev::Workspaces::EWorkspaceItemKind kind);
    VCOMError IdentifierForUniversalName(VazavaZerev::Workspaces::EWorkspaceItemKind kind,
                                         const std::string& universalName, std::string& identifier);

    Application& App() { return fApp; }

private:
    Application& fApp;
    std::string fCurrent = "Standard";
    std::array<uint32_t, 6> fIssued{};
};

} // namespace Standin
