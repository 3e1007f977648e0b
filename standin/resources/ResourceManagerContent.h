#pragma once
// The host's resource-browser content (host/ResourceManagerContent.h) over the open document and the
// libraries of host folders (ResourceLists.h): the document's symbol definitions first, then those of each
// location's libraries in the order the locations were added, every name once. It is also what a
// thumbnail pop-up shows, so that the user's pick becomes the content's selection.

#include "host/ResourceManagerContent.h"
#include "standin/dialogs/DialogThumbnailSource.h"
#include "standin/files/FilingObject.h"
#include "standin/resources/ResourceLists.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace Standin {

class Application;

class ResourceManagerContent : public FilingObject<VazavaZerev::Extension::IResourceManagerContent>,
                               public DialogThumbnailSource {
public:
    explicit ResourceManagerContent(Application& app);

    VCOMError InitByType(ResourceType type) override;
    VCOMError AddLocation(VazavaZerev::Filing::EFolderSpecifier folder, const TXString& subFolder) override;
    void SetSelectedItem(const TXString& name) override;
    TXString GetSelectedItemName() override { return fSelected; }
    bool HasSelection() override { return !fSelected.IsEmpty(); }
    // Kept and recorded in the call log as "SetContentSettings(a,b,c)".
    void SetContentSettings(int32_t first, int32_t second, int32_t third) override;
    // The values of the last SetContentSettings; zeros before any.
    const std::array<int32_t, 3>& ContentSettings() const { return fSettings; }
    MCObjectHandle
    ImportSelectedResourceToCurrentFile(VazavaZerev::Extension::EImportResourceConflictOption conflict,
                                        bool recordUndo) override;

    std::vector<TXString> ThumbnailNames() override;
    void ThumbnailChosen(const TXString& name) override { SetSelectedItem(name); }

private:
    // What the content offers now: the document may have changed since the last call.
    std::vector<ResourceItem> Items() const;
    std::vector<ResourceItem> LibraryItems(int32_t folder, const TXString& subFolder) const;

    Application& fApp;
    ResourceType fType = 0;
    std::vector<std::pair<int32_t, TXString>> fLocations;
    TXString fSelected;
    std::array<int32_t, 3> fSettings{};
};

} // namespace Standin
