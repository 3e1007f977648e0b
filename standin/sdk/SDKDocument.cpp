// The open document as a whole: its file, the viewport groups that hold some of its objects, and the
// working documents opened beside it.

#include "standin/application/Application.h"
#include "standin/document/ViewportGroups.h"
#include "standin/files/FileIdentifier.h"
#include "standin/files/HostPaths.h"

namespace Standin {

// The identifier is handed back unset for a document without a file (or with a file path that is not
// absolute), so the caller tells the two apart by asking it for its path.
bool HostSDK::GetActiveDocument(VazavaZerev::Filing::IFileIdentifier** file, bool& readOnly) {
    readOnly = false;
    if (!file)
        return false;
    auto* identifier = new FileIdentifier(fApp.Filing()); // holding the caller's reference
    if (const auto& path = Doc().DocumentFile())
        identifier->Set(TXString(*path));
    *file = identifier;
    return true;
}

bool HostSDK::IsInViewportGroup(MCObjectHandle object, int16_t groupKind) {
    return Doc().Owns(object) && LiesInViewportGroup(object, groupKind);
}

MCObjectHandle HostSDK::GetViewportGroup(MCObjectHandle viewport, int16_t groupKind) {
    return Doc().Owns(viewport) ? FindViewportGroup(viewport, groupKind) : nullptr;
}

bool HostSDK::OpenWorkingDocument(VazavaZerev::Filing::IFileIdentifier* file, bool readOnly, bool fromFile) {
    if (!fromFile)
        return fApp.OpenWorkingDocument(std::nullopt, readOnly);
    const auto path = PathOf(file);
    return path && fApp.OpenWorkingDocument(path, readOnly);
}

bool HostSDK::SaveWorkingDocument(VazavaZerev::Filing::IFileIdentifier* file) {
    const auto path = PathOf(file);
    return path && fApp.SaveWorkingDocument(*path);
}

bool HostSDK::CloseWorkingDocument() {
    return fApp.CloseWorkingDocument();
}

} // namespace Standin
