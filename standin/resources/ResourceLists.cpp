/*
 * Builds numbered lists of the symbol definitions or worksheets found in library files, and of the
 * classes handed in. A library file goes through AddLibrary, which loads it into a temporary
 * document and copies out the names. Each builder ends in Keep, which stores the items under a new
 * number; Find, Add and Delete then work by that number until the list is deleted.
 */
#include "standin/resources/ResourceLists.h"

#include "standin/document/Document.h"

#include <set>

namespace Standin {

namespace {

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    // The set sorts the paths, as directory_iterator gives them in no fixed order; a folder that
    // cannot be opened gives none.
    std::set<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.is_regular_file(error))
            files.insert(entry.path());
    return {files.begin(), files.end()};
}

// The symbol definitions of a definition list or symbol folder, those of its folders in their place.
void AddDefinitions(std::vector<ResourceItem>& items, const std::filesystem::path& file,
                    const HostObject* list) {
    for (const HostObject* node : Document::Members(list))
        if (node->kind == ObjectKinds::SymbolDefinition)
            items.push_back({file, node->name});
        else if (node->kind == ObjectKinds::SymbolFolder)
            AddDefinitions(items, file, node);
}

// Appends the library's resources of the type; a file that is no saved drawing adds nothing.
void AddLibrary(std::vector<ResourceItem>& items, ResourceType type, const std::filesystem::path& file) {
    // The document lives only for this call, so the items hold copies of the path and the names.
    Document library;
    try {
        library.LoadFile(file.string());
    } catch (const DocumentFormatError&) {
        return;
    }
    if (type == ResourceLists::kSymbolDefinition)
        AddDefinitions(items, file, library.Header());
    else
        for (const HostObject* worksheet : Document::Members(library.WorksheetList()))
            items.push_back({file, worksheet->name});
}

bool Listed(ResourceType type) {
    return type == ResourceLists::kSymbolDefinition || type == ResourceLists::kWorksheet;
}

// Items of a name met before are shown with their library's file name.
void MarkRepeatedNames(std::vector<ResourceItem>& items) {
    std::set<TXString> names;
    for (ResourceItem& item : items)
        if (!names.insert(item.name).second)
            item.shown = item.name + " (" + TXString(item.library.filename().string().c_str()) + ")";
}

} // namespace

int32_t ResourceLists::Build(ResourceType type, const std::vector<std::filesystem::path>& folders) {
    std::vector<ResourceItem> items;
    // Only the file name counts, and it is noted before the file is loaded: a file that is no
    // drawing still hides one of the same name in a later folder.
    std::set<std::filesystem::path> seen;
    for (const auto& folder : folders)
        for (const auto& file : FilesIn(folder))
            if (seen.insert(file.filename()).second && Listed(type))
                AddLibrary(items, type, file);
    MarkRepeatedNames(items);
    return Keep(std::move(items));
}

int32_t ResourceLists::BuildFromFile(ResourceType type, const std::filesystem::path& file) {
    std::vector<ResourceItem> items;
    std::error_code error;
    if (Listed(type) && std::filesystem::is_regular_file(file, error))
        AddLibrary(items, type, file);
    return Keep(std::move(items));
}

int32_t ResourceLists::BuildClasses(const ClassList& classes) {
    std::vector<ResourceItem> items;
    for (const ClassEntry& entry : classes.Entries())
        items.push_back({{}, entry.name, kResourceType_Class});
    return Keep(std::move(items));
}

int32_t ResourceLists::Keep(std::vector<ResourceItem> items) {
    // A number is not used again: after lists 1 and 2, deleting 2 still makes the next one 3.
    const int32_t number = fNext++;
    fLists.emplace(number, std::move(items));
    return number;
}

// The pointer stays good while other lists come and go, since map nodes do not move, but ends with
// the Delete of this list.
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
    // The map is ordered by number, so the numbers come out ascending.
    for (const auto& [number, items] : fLists)
        numbers.push_back(number);
    return numbers;
}

} // namespace Standin
