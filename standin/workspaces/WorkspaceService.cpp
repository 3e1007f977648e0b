/*
 * Resolves workspace names to files, tracks the current workspace, asks before a file is replaced
 * and issues item identifiers. MakeCurrent goes through FilePath, so the rules for names are kept
 * in one place. The state that changes is the current name and one counter for each item kind.
 */
#include "standin/workspaces/WorkspaceService.h"

#include "host/ExtensionMenu.h"
#include "host/ExtensionTool.h"
#include "host/Filing.h"
#include "standin/application/Application.h"
#include "standin/files/HostPaths.h"
#include "standin/workspaces/WorkspaceObjects.h"

namespace Standin {

namespace {

using namespace VazavaZerev::Workspaces;

// Indexed by the item kind, so the order must follow the enum. The length must also match fIssued,
// because NewIdentifier checks a kind against this array and then indexes both.
constexpr std::array<const char*, 6> kKindNames{"menu-item", "menu-chunk", "menu",
                                                "tool",      "tool-set",   "tool-palette"};
constexpr const char* kWorkspaceExtension = ".vww";
constexpr const char* kHostAlerts = "Vazavazerev/Strings/600 VanillaAlert.vwstrings";

} // namespace

IVWUnknown* WorkspaceService::MakeInterface(const VWIID& iid) {
    if (iid == IID_Workspaces)
        return new WorkspacesObject(fApp.Filing(), *this);
    if (iid == IID_WorkspaceFile)
        return new WorkspaceFileObject(fApp.Filing(), *this);
    return nullptr;
}

bool WorkspaceService::ReplaceAgreed(const std::string& fileName) {
    // A string that is not found is replaced by its own key, so the question is still asked.
    const auto text = [this](const char* key) {
        return fApp.Strings().Find(TXString(kHostAlerts), TXString(key)).value_or(TXString(key));
    };
    TXString question = text("413");
    question.Replace("^0", TXString("\"" + fileName + "\""));
    return fApp.SDK().AlertQuestion(question, text("414"), 0, text("415"), text("416"), TXString(),
                                    TXString()) == 1;
}

std::optional<std::filesystem::path> WorkspaceService::FilePath(const std::string& name) {
    if (name.empty())
        return std::nullopt;
    // The comparison is case-sensitive: "Plan" and "Plan.vww" both give "Plan.vww", but "Plan.VWW"
    // becomes "Plan.VWW.vww".
    const std::string fileName = name.ends_with(kWorkspaceExtension) ? name : name + kWorkspaceExtension;
    const std::string folder =
        fApp.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_Workspaces, true);
    const auto path = ResolveBelow(folder, TXString(fileName));
    if (!path || *path == std::filesystem::path(folder))
        return std::nullopt;
    return path;
}

bool WorkspaceService::MakeCurrent(const std::string& name) {
    const auto path = FilePath(name);
    if (!path || !std::filesystem::is_regular_file(*path))
        return false;
    // The stem drops both folder and extension, so "Plan" and "Plan.vww" leave the same current
    // name.
    fCurrent = path->stem().string();
    return true;
}

std::string WorkspaceService::NewIdentifier(EWorkspaceItemKind kind) {
    // An unknown kind yields an empty string and uses up no number.
    if (kind < 0 || size_t(kind) >= kKindNames.size())
        return {};
    return std::string(kKindNames[size_t(kind)]) + "-" + std::to_string(++fIssued[size_t(kind)]);
}

// The identifier is derived from the name and not counted, so the same name gives the same text
// each time. It is written only on success.
VCOMError WorkspaceService::IdentifierForUniversalName(EWorkspaceItemKind kind,
                                                       const std::string& universalName,
                                                       std::string& identifier) {
    const TXString name(universalName);
    switch (kind) {
    case eWorkspaceItem_MenuItem:
    case eWorkspaceItem_MenuChunk: {
        IExtensionMenu* menu = fApp.FindExtensionMenu(name);
        const bool chunk = kind == eWorkspaceItem_MenuChunk;
        // A command without item texts fails as a chunk, though the same name succeeds as a plain
        // menu item.
        if (!menu || (chunk && menu->GetItemTexts().empty()))
            return kVCOMError_Failed;
        identifier = (chunk ? "chunk:" : "command:") + universalName;
        return kVCOMError_NoError;
    }
    case eWorkspaceItem_Tool:
        if (!fApp.FindExtensionTool(name))
            return kVCOMError_Failed;
        identifier = "tool:" + universalName;
        return kVCOMError_NoError;
    default:
        return kVCOMError_InvalidArg;
    }
}

} // namespace Standin
