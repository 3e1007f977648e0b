// The steps of the host's workspaces: the one that shows what a user sees of them (the current one and the
// files of the workspace folder with their menus and tool palettes), and the user's choice of the current
// one.

#include "ScenarioPlayer.h"

#include "host/Filing.h"
#include "standin/document/Document.h"
#include "standin/workspaces/WorkspaceTree.h"

#include <filesystem>

namespace VzHost {

namespace {

// The menu bar's titles and the palettes with their tool sets; none when the file is not a workspace.
std::optional<nlohmann::json> Outline(const std::filesystem::path& path) {
    try {
        const Standin::WorkspaceTree tree = Standin::ReadWorkspaceFile(path);
        nlohmann::json menus = nlohmann::json::array(), palettes = nlohmann::json::array();
        for (const auto& menu : tree.menuBar)
            menus.push_back(menu->title);
        for (const auto& palette : tree.palettes) {
            nlohmann::json sets = nlohmann::json::array();
            for (const auto& set : palette->toolSets)
                sets.push_back(set->name);
            palettes.push_back({{"name", palette->name}, {"toolSets", sets}});
        }
        return nlohmann::json{{"menus", menus}, {"palettes", palettes}};
    } catch (const Standin::DocumentFormatError&) {
        return std::nullopt;
    }
}

std::string CommaJoined(const nlohmann::json& texts) {
    std::string line;
    for (const auto& text : texts)
        line += (line.empty() ? "" : ", ") + text.get<std::string>();
    return line;
}

} // namespace

nlohmann::json ScenarioPlayer::ListWorkspaces(const nlohmann::json&) {
    const std::filesystem::path folder =
        fApp.Filing().FolderPath(VazavaZerev::Filing::eFolderSpecifier_Workspaces, true);
    std::vector<std::filesystem::path> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".vww")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());

    const std::string current = fApp.Workspaces().CurrentName();
    fConsole << "current workspace: " << current << "\n";
    nlohmann::json files = nlohmann::json::array();
    for (const auto& path : paths) {
        const std::string name = path.filename().string();
        const std::optional<nlohmann::json> outline = Outline(path);
        if (!outline) {
            fConsole << "  " << name << ": not a workspace\n";
            files.push_back({{"file", name}, {"workspace", false}});
            continue;
        }
        fConsole << "  " << name << ": menus " << CommaJoined((*outline)["menus"]) << "\n";
        for (const auto& palette : (*outline)["palettes"])
            fConsole << "    palette " << palette["name"].get<std::string>() << ": "
                     << CommaJoined(palette["toolSets"]) << "\n";
        nlohmann::json file = *outline;
        file["file"] = name;
        files.push_back(std::move(file));
    }
    return {{"current", current}, {"files", files}};
}

nlohmann::json ScenarioPlayer::SetWorkspace(const nlohmann::json& step) {
    const std::string name = Text(step, "name");
    if (!fApp.Workspaces().MakeCurrent(name))
        throw ScenarioError("name: the workspace folder has no file of the workspace " + Quoted(name));
    fConsole << "current workspace: " << name << "\n";
    return {{"current", name}};
}

} // namespace VzHost
