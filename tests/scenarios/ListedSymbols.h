#pragma once
// What the host's symbol chooser lists of a shipped library folder: the names of the symbol definitions its
// library files hold, in the chooser's order.

#include "standin/resources/ResourceLists.h"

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
