/*
 * Converts a workspace tree to JSON and back, and searches its menus. The writers and readers
 * mirror each other member by member, and on both sides menus and items call each other to follow
 * submenus, so a member changed on one side must change on the other. ReadWorkspaceFile limits the
 * nesting while parsing, before the recursive readers run, and reports faults as
 * DocumentFormatError with the path in front.
 */
#include "standin/workspaces/WorkspaceTree.h"

#include "standin/document/Document.h"
#include "standin/drawing_files/JsonText.h"
#include "standin/drawing_files/JsonValues.h"

#include <charconv>
#include <fstream>
#include <set>

namespace Standin {

namespace {

using nlohmann::json;

// Each level of submenus takes three levels of the text (the item, its "menu", the menu's "items"); below
// the deepest menu lie its "items", an item and the item's "chunkItems".
constexpr size_t kMaxTextDepth = 3 * kMaxSubmenuDepth + 6;

// JSON keys are strings, so setting 1 with value 0 becomes "1": 0. Starting from an empty object
// matters: a menu without settings is saved as {} and not as null, which SettingsFrom would
// refuse.
json SettingsJson(const std::map<int16_t, int32_t>& settings) {
    json result = json::object();
    for (const auto& [setting, value] : settings)
        result[std::to_string(setting)] = value;
    return result;
}

json MenuJson(const WorkspaceMenu& menu);

json ItemJson(const WorkspaceMenuItem& item) {
    json result{{"identifier", item.identifier}, {"title", item.title}, {"number", item.number}};
    if (!item.universalName.empty())
        result["universalName"] = item.universalName;
    // The list is written even when it is empty, because ItemFrom demands "chunkItems" whenever
    // "chunkType" is present.
    if (item.chunkType) {
        result["chunkType"] = *item.chunkType;
        result["chunkItems"] = item.chunkItems;
    }
    if (item.menu)
        result["menu"] = MenuJson(*item.menu);
    return result;
}

json MenuJson(const WorkspaceMenu& menu) {
    // Begins as an array so that a menu without items is saved as [] and not as null.
    json items = json::array();
    for (const auto& item : menu.items)
        items.push_back(ItemJson(*item));
    // Each inner pair starts with a string, which makes the JSON library build an object here and
    // not a list of lists.
    return {{"identifier", menu.identifier},
            {"title", menu.title},
            {"settings", SettingsJson(menu.settings)},
            {"items", items}};
}

json ToolJson(const WorkspaceTool& tool) {
    json children = json::array();
    for (const auto& child : tool.children)
        children.push_back(ToolJson(*child));
    json result{
        {"identifier", tool.identifier}, {"universalName", tool.universalName}, {"number", tool.number}};
    // Left out for a tool without children; ToolFrom reads a missing member as none.
    if (!children.empty())
        result["children"] = children;
    return result;
}

json ToolSetJson(const WorkspaceToolSet& set) {
    json tools = json::array();
    for (const auto& tool : set.tools)
        tools.push_back(ToolJson(*tool));
    json result{{"identifier", set.identifier}, {"name", set.name}, {"tools", tools}};
    // Two bare numbers in braces become a JSON array: sizes 1024 and 2048 are saved as [1024,
    // 2048].
    if (set.iconSizes)
        result["icon"] = {set.iconSizes->first, set.iconSizes->second};
    return result;
}

json PaletteJson(const WorkspacePalette& palette) {
    json sets = json::array();
    for (const auto& set : palette.toolSets)
        sets.push_back(ToolSetJson(*set));
    json result{{"identifier", palette.identifier},
                {"name", palette.name},
                {"settings", SettingsJson(palette.settings)},
                {"toolSets", sets}};
    if (palette.position)
        result["position"] = {palette.position->first, palette.position->second};
    return result;
}

// The settings by number ("1": 0): a key is a whole number of the settings' range.
std::map<int16_t, int32_t> SettingsFrom(const JsonPlace& settings) {
    // Must come before the loop: items() also walks an array, using the indexes as keys, so [5, 6]
    // would otherwise be read as settings 0 and 1.
    if (!settings.Value().is_object())
        settings.Fail("expected an object");
    std::map<int16_t, int32_t> result;
    for (const auto& [key, value] : settings.Value().items()) {
        const JsonPlace place = settings.Within(value);
        int16_t setting = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), setting);
        // Both tests are needed. from_chars stops at the first character that is no digit, so
        // "12x" gives 12 without an error and only the end test refuses it, while "40000" and an
        // empty key are caught by the error code.
        if (error != std::errc() || end != key.data() + key.size())
            place.Fail("the setting is not a whole number from -32768 to 32767");
        // Keys that differ as text can mean the same number: with "01" and "1" both present, the
        // later one in the walk replaces the earlier.
        result[setting] = place.IntegerOf<int32_t>();
    }
    return result;
}

// Int sets the accepted range: a palette position is read as int32_t and may be negative, an icon
// size as uint32_t and may not. A list of three numbers is refused, not cut to two.
template <class Int> std::pair<Int, Int> PairFrom(const JsonPlace& place) {
    if (place.Size() != 2)
        place.Fail("expected two whole numbers");
    return {place.At(0).IntegerOf<Int>(), place.At(1).IntegerOf<Int>()};
}

std::shared_ptr<WorkspaceMenu> MenuFrom(const JsonPlace& place);

std::shared_ptr<WorkspaceMenuItem> ItemFrom(const JsonPlace& place) {
    auto item = std::make_shared<WorkspaceMenuItem>();
    item->identifier = place["identifier"].Text();
    item->title = place["title"].Text();
    item->number = place["number"].IntegerOf<int16_t>();
    if (const auto name = place.Optional("universalName"))
        item->universalName = name->Text();
    // The type decides: with it the list of names is required, and without it a "chunkItems"
    // member is ignored.
    if (const auto chunkType = place.Optional("chunkType")) {
        item->chunkType = chunkType->IntegerOf<int16_t>();
        item->chunkItems =
            ListFromJson(place["chunkItems"], [](const JsonPlace& name) { return name.Text(); });
    }
    if (const auto menu = place.Optional("menu"))
        item->menu = MenuFrom(*menu);
    return item;
}

std::shared_ptr<WorkspaceMenu> MenuFrom(const JsonPlace& place) {
    auto menu = std::make_shared<WorkspaceMenu>();
    menu->identifier = place["identifier"].Text();
    menu->title = place["title"].Text();
    menu->settings = SettingsFrom(place["settings"]);
    menu->items = ListFromJson(place["items"], ItemFrom);
    return menu;
}

std::shared_ptr<WorkspaceTool> ToolFrom(const JsonPlace& place) {
    auto tool = std::make_shared<WorkspaceTool>();
    tool->identifier = place["identifier"].Text();
    tool->universalName = place["universalName"].Text();
    tool->number = place["number"].IntegerOf<int16_t>();
    // Each level of children takes two levels of the text, the list and the tool in it, against
    // three for a submenu, so tools can nest deeper than menus under the same limit.
    if (const auto children = place.Optional("children"))
        tool->children = ListFromJson(*children, ToolFrom);
    return tool;
}

std::shared_ptr<WorkspaceToolSet> ToolSetFrom(const JsonPlace& place) {
    auto set = std::make_shared<WorkspaceToolSet>();
    set->identifier = place["identifier"].Text();
    set->name = place["name"].Text();
    set->tools = ListFromJson(place["tools"], ToolFrom);
    if (const auto icon = place.Optional("icon"))
        set->iconSizes = PairFrom<uint32_t>(*icon);
    return set;
}

std::shared_ptr<WorkspacePalette> PaletteFrom(const JsonPlace& place) {
    auto palette = std::make_shared<WorkspacePalette>();
    palette->identifier = place["identifier"].Text();
    palette->name = place["name"].Text();
    palette->settings = SettingsFrom(place["settings"]);
    palette->toolSets = ListFromJson(place["toolSets"], ToolSetFrom);
    if (const auto position = place.Optional("position"))
        palette->position = PairFrom<int32_t>(*position);
    return palette;
}

// Looks at an item before the menu it opens, so of two items with the same identifier the first in
// reading order is returned. It keeps no record of visited menus and relies on submenus forming no
// cycle.
std::shared_ptr<WorkspaceMenuItem> FindIn(const WorkspaceMenu& menu, const std::string& identifier) {
    for (const auto& item : menu.items) {
        if (item->identifier == identifier)
            return item;
        if (item->menu)
            if (auto found = FindIn(*item->menu, identifier))
                return found;
    }
    return nullptr;
}

} // namespace

// Uses its own stack instead of recursion, so the depth of the menus costs no machine stack. Menus
// are taken from the end of the list, so the test does not meet them in menu order and should not
// depend on it.
bool AnyMenuOpened(const WorkspaceMenu& menu, const std::function<bool(const WorkspaceMenu&)>& test) {
    std::vector<const WorkspaceMenu*> pending = {&menu};
    std::set<const WorkspaceMenu*> met = {&menu};
    while (!pending.empty()) {
        const WorkspaceMenu* current = pending.back();
        pending.pop_back();
        if (test(*current))
            return true;
        for (const auto& item : current->items)
            if (item->menu && met.insert(item->menu.get()).second)
                pending.push_back(item->menu.get());
    }
    return false;
}

// Searches only what hangs from the menu bar; a menu or item made but not yet linked there is not
// found.
std::shared_ptr<WorkspaceMenuItem> WorkspaceTree::FindMenuItem(const std::string& identifier) const {
    for (const auto& menu : menuBar)
        if (auto found = FindIn(*menu, identifier))
            return found;
    return nullptr;
}

// Both members are written even when empty, since ReadWorkspaceFile requires both.
nlohmann::json ToJson(const WorkspaceTree& tree) {
    json menus = json::array();
    for (const auto& menu : tree.menuBar)
        menus.push_back(MenuJson(*menu));
    json palettes = json::array();
    for (const auto& palette : tree.palettes)
        palettes.push_back(PaletteJson(*palette));
    return {{"menuBar", menus}, {"palettes", palettes}};
}

WorkspaceTree ReadWorkspaceFile(const std::filesystem::path& path) {
    std::error_code error;
    // With the error code argument, a failing file system query returns false instead of throwing
    // its own exception, so it too ends in a DocumentFormatError.
    if (!std::filesystem::is_regular_file(path, error))
        throw DocumentFormatError(path.string() + ": not a file");
    std::ifstream text(path, std::ios::binary);
    if (!text)
        throw DocumentFormatError(path.string() + ": cannot be read");
    try {
        // The limit is 3 * 64 + 6 = 198 levels of text.
        const json saved = ParseJsonText(text, kMaxTextDepth);
        const JsonPlace root(saved);
        // Braced initialisers are evaluated in order, so when both parts are faulty the fault in
        // the menu bar is the one reported.
        return {ListFromJson(root["menuBar"], MenuFrom), ListFromJson(root["palettes"], PaletteFrom)};
    } catch (const JsonTextError& fault) {
        throw DocumentFormatError(path.string() + ": " + fault.what());
    } catch (const DocumentFormatError& fault) {
        // Faults found by the readers name a place in the text but not the file, so the path is
        // added here. The two checks above throw outside the try block and therefore do not get
        // the path twice.
        throw DocumentFormatError(path.string() + ": " + fault.what());
    }
}

} // namespace Standin
