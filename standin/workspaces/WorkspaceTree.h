#pragma once
// What a workspace file holds: the menu bar's menus with their items (command items, menu-chunk items with
// their current item names, dividers and submenu entries) and the tool palettes with their tool sets,
// tools and child tools. Saved as JSON text, so that a user can read the menus and palettes a module made.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Standin {

struct WorkspaceMenu;

struct WorkspaceMenuItem {
    std::string identifier;
    std::string title;
    std::string universalName;
    int16_t number = 0;
    std::optional<int16_t> chunkType;    // set for a menu-chunk item
    std::vector<std::string> chunkItems; // the chunk's current item names
    std::shared_ptr<WorkspaceMenu> menu; // the menu a submenu entry opens
};

struct WorkspaceMenu {
    std::string identifier;
    std::string title;
    std::map<int16_t, int32_t> settings;
    std::vector<std::shared_ptr<WorkspaceMenuItem>> items;
};

struct WorkspaceTool {
    std::string identifier;
    std::string universalName;
    int16_t number = 0;
    std::vector<std::shared_ptr<WorkspaceTool>> children;
};

struct WorkspaceToolSet {
    std::string identifier;
    std::string name;
    std::vector<std::shared_ptr<WorkspaceTool>> tools;
    std::optional<std::pair<size_t, size_t>> iconSizes; // the sizes of the icon's two image blocks
};

struct WorkspacePalette {
    std::string identifier;
    std::string name;
    std::map<int16_t, int32_t> settings;
    std::optional<std::pair<int32_t, int32_t>> position;
    std::vector<std::shared_ptr<WorkspaceToolSet>> toolSets;
};

struct WorkspaceTree {
    std::vector<std::shared_ptr<WorkspaceMenu>> menuBar;
    std::vector<std::shared_ptr<WorkspacePalette>> palettes;

    // The item with that identifier in any menu of the menu bar, submenus included; null when none.
    std::shared_ptr<WorkspaceMenuItem> FindMenuItem(const std::string& identifier) const;
};

// Whether the menu, or a menu it opens through submenu entries at any depth, meets the test. A workspace
// holds no cycle of submenus (the workspace-file objects refuse a link that would close one), so the walk
// ends; each menu is tested once.
bool AnyMenuOpened(const WorkspaceMenu& menu, const std::function<bool(const WorkspaceMenu&)>& test);

// Submenus in a workspace file nest at most this deep (a menu of the menu bar at depth 0), and tool
// children within as many levels of the file's text: a file that nests deeper is refused, so that reading,
// finding and saving a workspace stay within the machine stack.
constexpr int kMaxSubmenuDepth = 64;

nlohmann::json ToJson(const WorkspaceTree& tree);
// Reads a workspace file. Throws DocumentFormatError naming the file and, for a fault in its text, the place
// ("menuBar[0].items[2].number: expected a whole number from -32768 to 32767"): a file that is missing or is
// no file (a folder), text that is not JSON or nests deeper than above, a member missing or of another type,
// a number that is not whole or is beyond the range of its field, a setting that is not a number.
WorkspaceTree ReadWorkspaceFile(const std::filesystem::path& path);

} // namespace Standin
