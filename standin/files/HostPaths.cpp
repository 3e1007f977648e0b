/*
 * Converts between the module's texts and operating-system paths, and finds files below the mapped
 * folders. FileBelow gets each copy's folder from the filing service and lets ResolveBelow append
 * the relative path.
 */
#include "standin/files/HostPaths.h"

#include "standin/files/FilingService.h"

#include <vector>

namespace Standin {

std::filesystem::path ToPath(const TXString& text) {
    return std::filesystem::path(text.GetStdString());
}

TXString ToText(const std::filesystem::path& path) {
    return TXString(path.string());
}

std::optional<std::filesystem::path> PathOf(VazavaZerev::Filing::IFileIdentifier* file) {
    TXString path;
    if (!file || file->GetFullPath(path) != kVCOMError_NoError)
        return std::nullopt;
    return ToPath(path);
}

std::optional<std::filesystem::path> ResolveBelow(const std::filesystem::path& folder,
                                                  const TXString& relative) {
    // Works on the text alone, as a stack of parts: "a/./b//../c" leaves a and c, while
    // "a/../../b" is refused at the second "..", when the stack is empty.
    std::vector<TXString> parts;
    for (const TXString& part : relative.Split(u'/')) {
        if (part.IsEmpty() || part == ".")
            continue;
        if (part != "..")
            parts.push_back(part);
        else if (parts.empty())
            return std::nullopt;
        else
            parts.pop_back();
    }
    std::filesystem::path resolved = folder;
    for (const TXString& part : parts)
        resolved /= ToPath(part);
    return resolved;
}

std::optional<std::filesystem::path> FileBelow(FilingService& filing, int32_t specifier,
                                               const TXString& relative) {
    // False comes first, so the application's copy wins when both hold the file. An unknown
    // specifier has an empty folder and finds nothing.
    for (const bool user : {false, true}) {
        const std::string folder = filing.FolderPath(specifier, user);
        const auto resolved = folder.empty() ? std::nullopt : ResolveBelow(folder, relative);
        std::error_code error;
        if (resolved && std::filesystem::is_regular_file(*resolved, error))
            return resolved;
    }
    return std::nullopt;
}

} // namespace Standin
