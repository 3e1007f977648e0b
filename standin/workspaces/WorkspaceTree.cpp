#include "standin/workspaces/WorkspaceTree.h"

namespace Standin {

namespace {

using nlohmann::json;

json SettingsJson(const std::map<int16_t, int32_t>& settings) {
    json result = json::object();
    for (const auto& [setting, value] : settings)
        result[std::to_string(setting)] = value;
    return result;
}

std::map<int16_t, int32_t> SettingsFrom(const json& settings) {
    std::map<int16_t, int32_t> result;
    for (const auto& [setting, value] : settings.items())
        result[int16_t(std::stoi(setting))] = value.get<int32_t>();
    return result;
}

json MenuJson(const WorkspaceMenu& menu);

json ItemJson(const WorkspaceMenuItem& item) {
    json result{{"identifier", item.identifier}, {"title", item.title}, {"number", item.number}};
    if (!item.universalName.empty())
        result["universalName"] = item.universalName;
    if (item.chunkType) {
        result["chunkType"] = *item.chunkType;
        result["chunkItems"] = item.chunkItems;
    }
    if (item.menu)
        result["menu"] = MenuJson(*item.menu);
    return result;
}

json MenuJson(const WorkspaceMenu& menu) {
    json items = json::array();
    for (const auto& item : menu.items)
        items.push_back(ItemJson(*item));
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
    if (!children.empty())
        result["children"] = children;
    return result;
}

json ToolSetJson(const WorkspaceToolSet& set) {
    json tools = json::array();
    for (const auto& tool : set.tools)
        tools.push_back(ToolJson(*tool));
    json result{{"identifier", set.identifier}, {"name", set.name}, {"tools", tools}};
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

std::shared_ptr<WorkspaceMenu> MenuFrom(const json& json);

std::shared_ptr<WorkspaceMenuItem> ItemFrom(const json& json) {
    auto item = std::make_shared<WorkspaceMenuItem>();
    item->identifier = json.at("identifier").get<std::string>();
    item->title = json.at("title").get<std::string>();
    item->number = json.at("number").get<int16_t>();
    item->universalName = json.value("universalName", "");
    if (json.contains("chunkType")) {
        item->chunkType = json.at("chunkType").get<int16_t>();
        item->chunkItems = json.at("chunkItems").get<std::vector<std::string>>();
    }
    if (json.contains("menu"))
        item->menu = MenuFrom(json.at("menu"));
    return item;
}

std::shared_ptr<WorkspaceMenu> MenuFrom(const json& json) {
    auto menu = std::make_shared<WorkspaceMenu>();
    menu->identifier = json.at("identifier").get<std::string>();
    menu->title = json.at("title").get<std::string>();
    menu->settings = SettingsFrom(json.at("settings"));
    for (const auto& item : json.at("items"))
        menu->items.push_back(ItemFrom(item));
    return menu;
}

std::shared_ptr<WorkspaceTool> ToolFrom(const json& json) {
    auto tool = std::make_shared<WorkspaceTool>();
    tool->identifier = json.at("identifier").get<std::string>();
    tool->universalName = json.at("universalName").get<std::string>();
    tool->number = json.at("number").get<int16_t>();
    for (const auto& child : json.value("children", json::array()))
        tool->children.push_back(ToolFrom(child));
    return tool;
}

std::shared_ptr<WorkspaceToolSet> ToolSetFrom(const json& json) {
    auto set = std::make_shared<WorkspaceToolSet>();
    set->identifier = json.at("identifier").get<std::string>();
    set->name = json.at("name").get<std::string>();
    for (const auto& tool : json.at("tools"))
        set->tools.push_back(ToolFrom(tool));
    if (json.contains("icon"))
        set->iconSizes = json.at("icon").get<std::pair<size_t, size_t>>();
    return set;
}

std::shared_ptr<WorkspacePalette> PaletteFrom(const json& json) {
    auto palette = std::make_shared<WorkspacePalette>();
    palette->identifier = json.at("identifier").get<std::string>();
    palette->name = json.at("name").get<std::string>();
    palette->settings = SettingsFrom(json.at("settings"));
    for (const auto& set : json.at("toolSets"))
        palette->toolSets.push_back(ToolSetFrom(set));
    if (json.contains("position"))
        palette->position = json.at("position").get<std::pair<int32_t, int32_t>>();
    return palette;
}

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

std::shared_ptr<WorkspaceMenuItem> WorkspaceTree::FindMenuItem(const std::string& identifier) const {
    for (const auto& menu : menuBar)
        if (auto found = FindIn(*menu, identifier))
            return found;
    return nullptr;
}

nlohmann::json ToJson(const WorkspaceTree& tree) {
    json menus = json::array();
    for (const auto& menu : tree.menuBar)
        menus.push_back(MenuJson(*menu));
    json palettes = json::array();
    for (const auto& palette : tree.palettes)
        palettes.push_back(PaletteJson(*palette));
    return {{"menuBar", menus}, {"palettes", palettes}};
}

WorkspaceTree WorkspaceFromJson(const nlohmann::json& json) {
    WorkspaceTree tree;
    for (const auto& menu : json.at("menuBar"))
        tree.menuBar.push_back(MenuFrom(menu));
    for (const auto& palette : json.at("palettes"))
        tree.palettes.push_back(PaletteFrom(palette));
    return tree;
}

} // namespace Standin
