/*
 * Gathers the symbol definitions of library drawings into numbered lists that callers read, extend
 * and delete by number. Build walks the folders in the order given and loads each drawing into a
 * temporary document. Find, Add and Delete then work on the stored list; an unknown number gives
 * null, false or no change.
 */
#include "standin/ResourceLists.h"

#include "standin/Document.h"

#include <set>

namespace Standin {

namespace {

// A folder that cannot be opened gives no files. The set sorts the paths, since a directory
// iterator promises no order.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error))
            files.insert(entry.path());
    return {files.begin(), files.end()};
}

} // namespace

int32_t ResourceLists::Build(ResourceType type, const std::vector<std::filesystem::path>& folders) {
    std::vector<ResourceItem> items;
    std::set<std::filesystem::path> seen;
    for (const auto& folder : folders)
        for (const auto& file : FilesIn(folder)) {
            // The first folder with a file name wins: with a.x in two folders only the earlier one
            // is loaded, even if it proves unreadable.
            if (!seen.insert(file.filename()).second || type != kSymbolDefinition)
                continue;
            Document library;
            try {
                library.LoadFile(file.string());
            } catch (const DocumentFormatError&) {
                continue;
            }
            for (const HostObject* definition : Document::Members(library.Header()))
                if (definition->kind == ObjectKinds::SymbolDefinition)
                    items.push_back({file, definition->name});
        }
    // A build that found nothing still gets a number and an empty list.
    const int32_t number = fNext++;
    fLists.emplace(number, std::move(items));
    return number;
}

const std::vector<ResourceItem>* ResourceLists::Find(int32_t list) const {
    const auto found = fLists.find(list);
    return found == fLists.end() ? nullptr : &found->second;
}

void ResourceLists::Delete(int32_t list) {
    fLists.erase(list);
}

bool ResourceLists::Add(int32_t list, ResourceItem item) {
    const auto found = fLists.find(list);
    if (found == fLists.end())
        return false;
    found->second.push_back(std::move(item));
    return true;
}

std::vector<int32_t> ResourceLists::Open() const {
    std::vector<int32_t> numbers;
    for (const auto& [number, items] : fLists)
        numbers.push_back(number);
    return numbers;
}

} // namespace Standin
