// Resource lists of the libraries in host folders (ResourceLists.h). A folder specifier with its
// sub-folder names the user's copy of the folder first, then the application's; a single library file is
// taken from the application's copy first, then the user's. Items added from the
// document stand for its symbol definition of that name. The classes of the open document are listed from
// the document itself (the folder kResourceFolder_Document); they are in the document already, so that
// importing one answers null.

#include "standin/application/Application.h"
#include "standin/document/FiniteValues.h"
#include "standin/files/HostPaths.h"

#include <cmath>
#include <numbers>

namespace Standin {

namespace {

const ResourceItem* ItemOf(ResourceLists& lists, int32_t list, int32_t index) {
    const std::vector<ResourceItem>* items = lists.Find(list);
    if (!items || index < 1 || size_t(index) > items->size())
        return nullptr;
    return &(*items)[size_t(index) - 1];
}

// The object when it is a symbol definition of the document's definition list, directly or in its
// symbol folders.
HostObject* DocumentResource(const Document& document, HostObject* object) {
    if (!document.Contains(object) || object->kind != ObjectKinds::SymbolDefinition)
        return nullptr;
    const HostObject* container = object->container;
    while (container && container->kind == ObjectKinds::SymbolFolder)
        container = container->container;
    return container == document.Header() ? object : nullptr;
}

} // namespace

int32_t HostSDK::BuildResourceList(ResourceType type, int32_t folderSpecifier, const TXString& subFolder,
                                   int32_t& count) {
    if (type == kResourceType_Class && folderSpecifier == kResourceFolder_Document) {
        const int32_t list = fApp.Resources().BuildClasses(Doc().Classes());
        count = int32_t(fApp.Resources().Find(list)->size());
        return list;
    }
    std::vector<std::filesystem::path> folders;
    for (const bool user : {true, false}) {
        const std::string folder = fApp.Filing().FolderPath(folderSpecifier, user);
        if (folder.empty())
            continue;
        if (const auto resolved = ResolveBelow(folder, subFolder))
            folders.push_back(*resolved);
    }
    const int32_t list = fApp.Resources().Build(type, folders);
    count = int32_t(fApp.Resources().Find(list)->size());
    return list;
}

TXString HostSDK::GetNameFromResourceList(int32_t list, int32_t index) {
    const ResourceItem* item = ItemOf(fApp.Resources(), list, index);
    return item ? item->ShownName() : TXString();
}

TXString HostSDK::GetActualNameFromResourceList(int32_t list, int32_t index) {
    const ResourceItem* item = ItemOf(fApp.Resources(), list, index);
    return item ? item->name : TXString();
}

MCObjectHandle HostSDK::GetResourceInDocument(int32_t list, int32_t index) {
    const ResourceItem* item = ItemOf(fApp.Resources(), list, index);
    if (!item || item->type == kResourceType_Class)
        return nullptr;
    return DocumentResource(Doc(), Doc().Find(item->name));
}

MCObjectHandle HostSDK::ImportResourceToCurrentFile(int32_t list, int32_t index) {
    const ResourceItem* item = ItemOf(fApp.Resources(), list, index);
    if (!item || item->type == kResourceType_Class)
        return nullptr;
    if (item->library.empty())
        return DocumentResource(Doc(), Doc().Find(item->name));
    Log("ImportResourceToCurrentFile(" + item->name.GetStdString() + ")");
    Document library;
    try {
        library.LoadFile(item->library.string());
    } catch (const DocumentFormatError&) {
        return nullptr; // the library changed since the list was built
    }
    return Doc().ImportResource(library, library.Find(item->name));
}

int32_t HostSDK::BuildResourceListFromFile(ResourceType type, int32_t folderSpecifier,
                                           const TXString& relativePath, int32_t& count) {
    const std::filesystem::path file =
        FileBelow(fApp.Filing(), folderSpecifier, relativePath).value_or(std::filesystem::path());
    const int32_t list = fApp.Resources().BuildFromFile(type, file);
    count = int32_t(fApp.Resources().Find(list)->size());
    return list;
}

void HostSDK::DeleteResourceList(int32_t list) {
    fApp.Resources().Delete(list);
}

int32_t HostSDK::AddResourceToList(int32_t list, MCObjectHandle resource) {
    const HostObject* definition = DocumentResource(Doc(), resource);
    if (!definition || !fApp.Resources().Add(list, {{}, definition->name}))
        return 0;
    return int32_t(fApp.Resources().Find(list)->size());
}

MCObjectHandle HostSDK::CreateSymbolFolder(const TXString& name) {
    return Doc().CreateSymbolFolder(name);
}

MCObjectHandle HostSDK::CreateSymbolDefinition(const TXString& name) {
    return Doc().CreateSymbolDefinition(name);
}

MCObjectHandle HostSDK::PlaceSymbol(MCObjectHandle definition, const WorldPt& position, double rotation) {
    if (!Doc().Contains(definition) || !IsFinite(position) || !IsFinite(rotation))
        return nullptr;
    HostObject* instance = Doc().CreateSymbolInstance(definition, nullptr);
    if (!instance)
        return nullptr;
    const double radians = rotation * std::numbers::pi / 180;
    instance->matrix.v[0][0] = instance->matrix.v[1][1] = std::cos(radians);
    instance->matrix.v[0][1] = std::sin(radians);
    instance->matrix.v[1][0] = -std::sin(radians);
    instance->matrix.offset = {position.x, position.y, 0};
    return instance;
}

} // namespace Standin
