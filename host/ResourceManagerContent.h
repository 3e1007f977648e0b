#pragma once
// The host's resource-browser content: the resources of one type that a thumbnail pop-up offers the user,
// found in the drawing and in library folders, with the one the user picked. Every query of
// IID_ResourceManagerContent makes a new instance, deleted when its last reference is released.

#include "host/Filing.h"
#include "host/HostTypes.h"
#include "host/SDKResources.h"
#include "host/VCOM.h"

namespace VazavaZerev::Extension {

// What an import does when the drawing already holds a resource of the selected name.
enum EImportResourceConflictOption : int32_t {
    // The drawing's resource stays and is answered; nothing is imported.
    eImportResourceConflictOption_KeepExisting = 3,
};

class IResourceManagerContent : public IVWUnknown {
public:
    // Starts over for resources of the type: the drawing's own resources of that type are offered, no
    // library location, no selection.
    virtual VCOMError InitByType(ResourceType type) = 0;
    // Also offers the resources of the libraries directly inside the folder (the user's copy, then the
    // application's); a resource whose name is offered already is passed over. kVCOMError_InvalidArg for a
    // specifier that names no folder or a sub-folder that leaves it.
    virtual VCOMError AddLocation(VazavaZerev::Filing::EFolderSpecifier folder,
                                  const TXString& subFolder) = 0;
    // Selects the offered resource of the name; with none of that name nothing is selected.
    virtual void SetSelectedItem(const TXString& name) = 0;
    // The selected resource's name; empty without a selection.
    virtual TXString GetSelectedItemName() = 0;
    virtual bool HasSelection() = 0;
    // Three further settings of how the host presents the content, passed on as given and kept until the
    // next call; what the content offers does not depend on them.
    virtual void SetContentSettings(int32_t first, int32_t second, int32_t third) = 0;
    // Copies the selected resource into the drawing and answers the drawing's resource of that name; a
    // resource of the drawing is answered as it is. With recordUndo the copy is recorded in the open undo
    // event. Null without a selection, for an option that is not an EImportResourceConflictOption, or
    // when the library cannot be read.
    virtual MCObjectHandle ImportSelectedResourceToCurrentFile(EImportResourceConflictOption conflict,
                                                               bool recordUndo) = 0;
};

inline constexpr VWIID IID_ResourceManagerContent = MakeVWIID("5D8A03C6-E1F4-4B27-9C5E-2A7B61D0F398");

} // namespace VazavaZerev::Extension
