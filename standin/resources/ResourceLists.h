#pragma once
// The host's resource lists. A library is a saved drawing of the stand-in host (its JSON form, any file
// name) in a host folder; its resources of type 16 are its symbol definitions, those of type 18 its
// worksheets. A list holds the resources of one type of every library of a folder: the libraries in the
// order of their file names, each one's resources in the order of its definition list (or worksheet list).
// Files that are not saved drawings are passed over; other types list nothing. A resource whose name an
// earlier item of the list has is shown with its library's file name in brackets.

#include "host/SDKResources.h"
#include "standin/document/ClassList.h"

#include <filesystem>
#include <map>
#include <vector>

namespace Standin {

// An item of a library file, or of the open document when its library path is empty. The name is the
// resource's own; the list shows it, or the text in `shown` when that is not empty.
struct ResourceItem {
    std::filesystem::path library;
    TXString name;
    ResourceType type = 16; // a symbol definition
    TXString shown = {};

    const TXString& ShownName() const { return shown.IsEmpty() ? name : shown; }
};

class ResourceLists {
public:
    static constexpr ResourceType kSymbolDefinition = 16;
    static constexpr ResourceType kWorksheet = 18;

    // A new list of the resources of the type in the library files directly inside the folders, in
    // order; a file whose name was met in an earlier folder is passed over. Answers its number (from 1).
    int32_t Build(ResourceType type, const std::vector<std::filesystem::path>& folders);
    // A new list of the resources of the type in one library file; a missing file gives an empty list.
    int32_t BuildFromFile(ResourceType type, const std::filesystem::path& file);
    // A new list of the classes, by name in their order, as items of the open document.
    int32_t BuildClasses(const ClassList& classes);
    // The list's items; null for a list that does not exist.
    const std::vector<ResourceItem>* Find(int32_t list) const;
    void Delete(int32_t list);
    // Appends the item to the list; false for a list that does not exist.
    bool Add(int32_t list, ResourceItem item);
    // Numbers of the lists built and not deleted.
    std::vector<int32_t> Open() const;

private:
    int32_t Keep(std::vector<ResourceItem> items);

    std::map<int32_t, std::vector<ResourceItem>> fLists;
    int32_t fNext = 1;
};

} // namespace Standin
