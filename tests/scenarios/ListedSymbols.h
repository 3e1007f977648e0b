#pragma once
// What the host's symbol chooser lists of a shipped library folder: the names of the symbol definitions its
// library files hold, in the chooser's order; and what the texts of a saved label symbol show.

#include "host/SDKGeometry.h"
#include "standin/resources/ResourceLists.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

inline std::vector<std::string> ListedSymbols(const std::filesystem::path& folder) {
    Standin::ResourceLists lists;
    const int32_t list = lists.Build(Standin::ResourceLists::kSymbolDefinition, {folder});
    std::vector<std::string> names;
    for (const Standin::ResourceItem& item : *lists.Find(list))
        names.push_back(item.name.GetStdString());
    return names;
}

// The record fields the texts of a saved symbol definition show, as "format.field", in drawing order; a text
// linked to none shows as ".".
inline std::vector<std::string> LinkedFields(const nlohmann::json& definition) {
    std::vector<std::string> fields;
    for (const nlohmann::json& member : definition.value("objects", nlohmann::json::array()))
        if (member["kind"] == ObjectKinds::Text) {
            const nlohmann::json link = member["text"].value("link", nlohmann::json::object());
            fields.push_back(link.value("format", "") + "." + link.value("field", ""));
        }
    return fields;
}
