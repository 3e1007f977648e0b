#pragma once
// Resources of the host's libraries: finding them by name in host folders and importing them.

#include "host/SDKResources.h"

#include <vector>

namespace Utility {

// The document's symbol definition of the name; null for an empty name, no object of that name or an object
// of another kind.
MCObjectHandle SymbolDefinitionNamed(const TXString& name);

// Scales a symbol instance by a scale mode (0 none, 1 every axis by the x factor, 2 each axis by its own),
// through the instance's object variables 101 (the host's scale type: the mode plus one) and 102 to 104 (the
// factors along x, y and z).
void ScaleSymbolInstance(MCObjectHandle instance, int32_t mode, double x, double y, double z);
// The scale an instance keeps in those variables: the host's scale type (101) and the factors (102 to 104);
// a variable the host answers with no value of its type (a 16-bit value, reals) counts as 0.
struct SymbolInstanceScale {
    int16_t type = 0;
    double x = 0;
    double y = 0;
    double z = 0;
};
SymbolInstanceScale GetSymbolInstanceScale(MCObjectHandle instance);

// Imports the list's item into the document and answers the document's resource of it; null when it cannot
// be imported. A resource the import made, not one the document held already, is recorded as made in the
// open undo event, so that undoing the event takes it away again.
MCObjectHandle ImportResource(int32_t list, int32_t index);
// Imports into the document the first resource of the type in the folder (a folder specifier and a
// sub-folder) that bears the name; nothing when none does. The list it builds is released.
void ImportResourceFromFolder(ResourceType type, int32_t folderSpecifier, const TXString& subFolder,
                              const TXString& name);
// The same with a list already built, of `count` items.
void ImportResourceFromFolder(int32_t list, int32_t count, const TXString& name);
// Resource lists of the type: the folder's own when it has an item, then that of every folder below the
// application's copy of the folder specifier, found recursively, that has at least two items. The lists
// left out are released; the caller releases the others.
std::vector<int32_t> BuildResourceArray(ResourceType type, int32_t folderSpecifier,
                                        const TXString& subFolder);
// The folder's resource list, to which are added the resources of every folder below the application's
// copy of the folder specifier, found recursively, whose list has at least two items: each is imported
// into the document and added. The folder itself is not taken twice, nor a name the list already holds.
// Sets the count to the list's number of items; the caller releases the list.
int32_t BuildRecursiveResourceList(ResourceType type, int32_t folderSpecifier, const TXString& subFolder,
                                   int32_t& outCount);
// Releases every list.
void DispoceResourceArray(const std::vector<int32_t>& lists);

// Saves the selected objects, walking from the object onwards, as copies in a new symbol definition whose
// name the user gives; a name that an object bears already is made unique and offered again. Plug-in
// objects go to the definition's origin when the host places them so. The definition is marked (object
// variable 127), reset and announced with the notification "RcCh". Answers the definition; null, asking
// nothing, for a null object, and null when the user cancelled.
MCObjectHandle SaveResource(MCObjectHandle object);

} // namespace Utility
