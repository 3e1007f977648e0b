/*
 * Offers the open document's symbol definitions and the resources of the added library folders as
 * one list without repeated names, and imports the selected one into the document. InitByType
 * comes first, as it empties the locations and the selection; AddLocation then adds folders. The
 * selection is kept as a name, and Items rebuilds the offer whenever it is needed, so a selected
 * resource that has gone is not found at import.
 */
#include "standin/resources/ResourceManagerContent.h"

#include "standin/application/Application.h"
#include "standin/files/HostPaths.h"

#include <algorithm>
#include <string>

namespace Standin {

using VazavaZerev::Extension::EImportResourceConflictOption;

namespace {

const ResourceItem* FindItem(const std::vector<ResourceItem>& items, const TXString& name) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const ResourceItem& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

} // namespace

ResourceManagerContent::ResourceManagerContent(Application& app) : FilingObject(app.Filing()), fApp(app) {}

VCOMError ResourceManagerContent::InitByType(ResourceType type) {
    fType = type;
    fLocations.clear();
    fSelected.Clear();
    return kVCOMError_NoError;
}

VCOMError ResourceManagerContent::AddLocation(VazavaZerev::Filing::EFolderSpecifier folder,
                                              const TXString& subFolder) {
    // The folder is checked here, but only its specifier and subfolder are kept; LibraryItems asks
    // for the list anew on each call.
    const std::string path = fApp.Filing().FolderPath(folder, true);
    if (path.empty() || !ResolveBelow(path, subFolder))
        return kVCOMError_InvalidArg;
    fLocations.emplace_back(folder, subFolder);
    return kVCOMError_NoError;
}

void ResourceManagerContent::SetSelectedItem(const TXString& name) {
    const std::vector<ResourceItem> items = Items();
    // The item points into the local vector, so its name is copied out; a name not on offer clears
    // the selection.
    const ResourceItem* item = FindItem(items, name);
    fSelected = item ? item->name : TXString();
}

void ResourceManagerContent::SetContentSettings(int32_t first, int32_t second, int32_t third) {
    fSettings = {first, second, third};
    fApp.LogCall("SetContentSettings(" + std::to_string(first) + "," + std::to_string(second) + "," +
                 std::to_string(third) + ")");
}

MCObjectHandle
ResourceManagerContent::ImportSelectedResourceToCurrentFile(EImportResourceConflictOption conflict,
                                                            bool recordUndo) {
    if (conflict != VazavaZerev::Extension::eImportResourceConflictOption_KeepExisting)
        return nullptr;
    const std::vector<ResourceItem> items = Items();
    const ResourceItem* item = FindItem(items, fSelected);
    if (!item)
        return nullptr;
    Document& document = fApp.Doc();
    // An item of the open document has no library file to load, so the document is searched first.
    // A symbol definition of the name is returned with no log entry or undo record; another kind
    // of object with that name stops the import.
    if (HostObject* existing = document.Find(item->name))
        return existing->kind == ObjectKinds::SymbolDefinition ? existing : nullptr;
    Document library;
    try {
        library.LoadFile(item->library.string());
    } catch (const DocumentFormatError&) {
        return nullptr; // the library changed since it was listed
    }
    HostObject* copy = document.ImportDefinition(library, library.Find(item->name));
    if (!copy)
        return nullptr;
    fApp.LogCall("ImportSelectedResource(" + item->name.GetStdString() + ")");
    if (recordUndo)
        document.RecordUndo(UndoRecordKind::AfterSwap, copy);
    return copy;
}

std::vector<TXString> ResourceManagerContent::ThumbnailNames() {
    std::vector<TXString> names;
    // The plain name, not the shown text: ThumbnailChosen passes it to SetSelectedItem, which
    // compares it with the items' names.
    for (const ResourceItem& item : Items())
        names.push_back(item.name);
    return names;
}

std::vector<ResourceItem> ResourceManagerContent::Items() const {
    std::vector<ResourceItem> items;
    if (fType == ResourceLists::kSymbolDefinition)
        for (const HostObject* definition : Document::Members(fApp.Doc().Header()))
            if (definition->kind == ObjectKinds::SymbolDefinition)
                items.push_back({{}, definition->name});
    // The first item of a name wins: the document's before a library's, and an earlier location's
    // before a later one's.
    for (const auto& [folder, subFolder] : fLocations)
        for (ResourceItem& item : LibraryItems(folder, subFolder))
            if (!FindItem(items, item.name))
                items.push_back(std::move(item));
    return items;
}

std::vector<ResourceItem> ResourceManagerContent::LibraryItems(int32_t folder,
                                                               const TXString& subFolder) const {
    HostSDK& sdk = fApp.SDK();
    int32_t count = 0;
    const int32_t list = sdk.BuildResourceList(fType, folder, subFolder, count);
    // The items are copied before the list is deleted, because Find points into the stored list
    // itself; a list left undeleted would stay stored after each call.
    std::vector<ResourceItem> items = *fApp.Resources().Find(list);
    sdk.DeleteResourceList(list);
    return items;
}

} // namespace Standin
