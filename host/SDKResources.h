#pragma once
// The host's resource lists: the resources of one type found in the library files of a host folder, to
// be imported into the document.

#include "host/HostTypes.h"

// Resource types by number.
using ResourceType = int16_t;
inline constexpr ResourceType kResourceType_SymbolDefinition = 16;
// Classes: a list of this type in the folder kResourceFolder_Document holds the open document's classes,
// by name, in the document's order ("None" first).
inline constexpr ResourceType kResourceType_Class = 94;
inline constexpr int32_t kResourceFolder_Document = 0;

class ISDKResources {
public:
    // Builds a list of the resources of the type in the folder (a folder specifier and a sub-folder) and
    // answers its number (from 1), with the number of its items. A folder without such resources gives
    // an empty list.
    virtual int32_t BuildResourceList(ResourceType type, int32_t folderSpecifier, const TXString& subFolder,
                                      int32_t& count) = 0;
    // Items count from 1. Empty for an item or list that does not exist. The name is the one the list shows;
    // the actual name is the resource's own, which it keeps in the document. A list shows a symbol
    // definition whose name an earlier item of the list has with its library's file name in brackets
    // ("Chair (More.vwx)"); otherwise both names are the same.
    virtual TXString GetNameFromResourceList(int32_t list, int32_t index) = 0;
    virtual TXString GetActualNameFromResourceList(int32_t list, int32_t index) = 0;
    // The item's resource when the document holds it already: the document's symbol definition of the
    // item's actual name. Null otherwise, for classes and for an item or list that does not exist.
    virtual MCObjectHandle GetResourceInDocument(int32_t list, int32_t index) = 0;
    // Copies the item into the document and answers the copy; a resource of that name already in the
    // document is answered as it is. Null for an item or list that does not exist.
    virtual MCObjectHandle ImportResourceToCurrentFile(int32_t list, int32_t index) = 0;
    // Like BuildResourceList for one library file, given by its path relative to the folder of the
    // specifier: the application's copy of the file, or else the user's. A missing file gives an empty list.
    virtual int32_t BuildResourceListFromFile(ResourceType type, int32_t folderSpecifier,
                                              const TXString& relativePath, int32_t& count) = 0;
    virtual void DeleteResourceList(int32_t list) = 0;
    // Adds a resource of the document (a symbol definition) to the list as its last item and answers the
    // list's new number of items; 0, with nothing added, for a list that does not exist or an object that
    // is no resource of the document.
    virtual int32_t AddResourceToList(int32_t list, MCObjectHandle resource) = 0;
    // A new instance of the symbol definition at the position, turned by `rotation` degrees
    // counter-clockwise about it, in the container being drawn; null for anything but a symbol definition,
    // and for a position or turn that is not finite.
    virtual MCObjectHandle PlaceSymbol(MCObjectHandle definition, const WorldPt& position,
                                       double rotation) = 0;
    // A new empty symbol definition (object kind 16) of the name at the end of the definition list; null when
    // the name is empty or taken.
    virtual MCObjectHandle CreateSymbolDefinition(const TXString& name) = 0;
    // A new symbol folder (object kind 92) of the name in the definition list; symbol definitions are put
    // into it with AddObjectToContainer. Null when the name is empty or taken.
    virtual MCObjectHandle CreateSymbolFolder(const TXString& name) = 0;

protected:
    ~ISDKResources() = default;
};
