// The open document as a whole: its file, and the viewport groups that hold some of its objects.

#include "standin/application/Application.h"
#include "standin/document/ViewportGroups.h"
#include "standin/files/FileIdentifier.h"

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

bool HostSDK::IsInViewportGroup(MCObjectHandle object) {
    return LiesInViewportGroup(object);
}

} // namespace Standin
