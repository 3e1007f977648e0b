/*
 * Keeps one optional path that either form of Set fills and the other methods read; until a Set
 * succeeds they answer kVCOMError_NotInitialized. Set judges only the text, so the file need not
 * exist yet, while Exists, Delete and Rename ask the disk at the time of the call.
 */
#include "standin/files/FileIdentifier.h"

#include "standin/files/HostPaths.h"

namespace fs = std::filesystem;

namespace Standin {

VCOMError FileIdentifier::Set(const TXString& fullPath) {
    // Normalizing works on the text alone: "/a/b/../c.txt" becomes "/a/c.txt". A path such as
    // "/a/b/" has no file name and is refused, and a refused Set leaves the earlier path in place.
    const fs::path path = ToPath(fullPath).lexically_normal();
    if (!path.is_absolute() || !path.has_filename())
        return kVCOMError_InvalidArg;
    fPath = path;
    return kVCOMError_NoError;
}

// A path whose last part is empty, "." or ".." names a folder, as a full path ending with "/" does.
VCOMError FileIdentifier::Set(VazavaZerev::Filing::EFolderSpecifier folder, bool userFolder,
                              const TXString& relativePath) {
    const fs::path base = fService.FolderPath(folder, userFolder);
    if (base.empty())
        return kVCOMError_InvalidArg;
    // Must be checked before ResolveBelow, which skips empty and "." parts: "docs/" would
    // otherwise come back as the folder "docs".
    const TXString lastPart = relativePath.Mid(relativePath.ReverseFind(u'/') + 1);
    if (lastPart.IsEmpty() || lastPart == "." || lastPart == "..")
        return kVCOMError_InvalidArg;
    auto resolved = ResolveBelow(base, relativePath);
    if (!resolved)
        return kVCOMError_InvalidArg;
    fPath = std::move(resolved);
    return kVCOMError_NoError;
}

VCOMError FileIdentifier::GetFullPath(TXString& fullPath) {
    if (!fPath)
        return kVCOMError_NotInitialized;
    fullPath = ToText(*fPath);
    return kVCOMError_NoError;
}

VCOMError FileIdentifier::GetName(TXString& name) {
    if (!fPath)
        return kVCOMError_NotInitialized;
    name = ToText(fPath->filename());
    return kVCOMError_NoError;
}

VCOMError FileIdentifier::Exists(bool& exists) {
    if (!fPath)
        return kVCOMError_NotInitialized;
    std::error_code error;
    exists = fs::is_regular_file(*fPath, error);
    return kVCOMError_NoError;
}

VCOMError FileIdentifier::Delete() {
    if (!fPath)
        return kVCOMError_NotInitialized;
    std::error_code error;
    // The test for a regular file comes first because fs::remove would also delete an empty
    // folder.
    return fs::is_regular_file(*fPath, error) && fs::remove(*fPath, error) ? kVCOMError_NoError
                                                                           : kVCOMError_Failed;
}

VCOMError FileIdentifier::Rename(const TXString& newName) {
    if (!fPath)
        return kVCOMError_NotInitialized;
    const fs::path name = ToPath(newName);
    if (newName.IsEmpty() || newName.Find(u'/') != TXString::npos || name == "." || name == "..")
        return kVCOMError_InvalidArg;
    std::error_code error;
    if (!fs::is_regular_file(*fPath, error))
        return kVCOMError_Failed;
    const fs::path target = fPath->parent_path() / name;
    fs::rename(*fPath, target, error);
    if (error)
        return kVCOMError_Failed;
    // Changed only after the rename worked, so a failed one leaves the identifier on the old file.
    fPath = target;
    return kVCOMError_NoError;
}

} // namespace Standin
