/*
 * Holds an optional folder path, set from a full path or from a specifier and a subfolder, which
 * the other methods need before they do anything. Enumeration reads a folder's entries into a
 * sorted list, then hands them one by one to the caller's listener, going down into subfolders
 * when asked. The listener can end the whole walk with its answer.
 */
#include "standin/files/FolderIdentifier.h"

#include "standin/files/FileIdentifier.h"
#include "standin/files/HostPaths.h"

#include <algorithm>
#include <vector>

namespace fs = std::filesystem;
using namespace VazavaZerev::Filing;

namespace Standin {

namespace {

// The visible entries of the folder in name order; none when it cannot be read.
std::optional<std::vector<fs::directory_entry>> SortedEntries(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error)
        return std::nullopt;
    std::vector<fs::directory_entry> entries;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            return std::nullopt;
        // Names starting with a dot count as hidden and are left out, folders with all they
        // contain.
        if (!it->path().filename().string().starts_with('.'))
            entries.push_back(*it);
    }
    // A directory iterator gives no particular order, so sorting makes walks repeatable. Names
    // compare byte by byte: "B" comes before "a".
    std::sort(entries.begin(), entries.end(), [](const fs::directory_entry& a, const fs::directory_entry& b) {
        return a.path().filename().string() < b.path().filename().string();
    });
    return entries;
}

// Stopped and Failed both end the walk at every level, but EnumerateContents reports only Failed
// as an error; a listener's stop counts as success.
enum class Walk { Done, Stopped, Failed };

// A folder is reported before its contents: with a/x.txt and b.txt, a recursive walk gives a,
// a/x.txt, b.txt. The list is complete before the first call, so files the listener adds to this
// folder do not turn up in it. Entries that are neither folders nor regular files are passed over.
Walk Enumerate(FilingService& service, const fs::path& folder, IFolderContentListener& listener,
               bool recursive) {
    const auto entries = SortedEntries(folder);
    if (!entries)
        return Walk::Failed;
    for (const fs::directory_entry& entry : *entries) {
        std::error_code error;
        if (entry.is_directory(error)) {
            // Each entry gets a new identifier, which the host releases after the call.
            auto* found = new FolderIdentifier(service, entry.path());
            const EFolderContentListenerResult answer = listener.OnFolderContent(found);
            found->Release();
            if (answer == eFolderContentListenerResult_Stop)
                return Walk::Stopped;
            if (recursive) {
                // An unreadable subfolder ends the whole walk as Failed, though entries before it
                // were already reported.
                const Walk walk = Enumerate(service, entry.path(), listener, recursive);
                if (walk != Walk::Done)
                    return walk;
            }
        } else if (entry.is_regular_file(error)) {
            auto* found = new FileIdentifier(service, entry.path());
            const EFolderContentListenerResult answer = listener.OnFileContent(found);
            found->Release();
            if (answer == eFolderContentListenerResult_Stop)
                return Walk::Stopped;
        }
    }
    return Walk::Done;
}

} // namespace

VCOMError FolderIdentifier::Set(const TXString& fullPath) {
    fs::path path = ToPath(fullPath).lexically_normal();
    if (!path.is_absolute())
        return kVCOMError_InvalidArg;
    // "/a/b/" ends in an empty part; its parent path is "/a/b", so that GetName gives "b". The
    // root "/" has no relative part and stays as it is.
    if (!path.has_filename() && path.has_relative_path())
        path = path.parent_path();
    fPath = std::move(path);
    return kVCOMError_NoError;
}

VCOMError FolderIdentifier::Set(EFolderSpecifier folder, bool userFolder, const TXString& subFolder) {
    const std::string base = fService.FolderPath(folder, userFolder);
    if (base.empty())
        return kVCOMError_InvalidArg;
    // Unlike for a file, an empty subfolder is accepted and gives the specifier's own folder.
    auto resolved = ResolveBelow(base, subFolder);
    if (!resolved)
        return kVCOMError_InvalidArg;
    fPath = std::move(resolved);
    return kVCOMError_NoError;
}

VCOMError FolderIdentifier::GetFullPath(TXString& fullPath) {
    if (!fPath)
        return kVCOMError_NotInitialized;
    // The stored path has no closing slash, so it is added here: "/a/b" is given out as "/a/b/".
    fullPath = ToText(*fPath) + "/";
    return kVCOMError_NoError;
}

VCOMError FolderIdentifier::GetName(TXString& name) {
    if (!fPath)
        return kVCOMError_NotInitialized;
    name = ToText(fPath->filename());
    return kVCOMError_NoError;
}

VCOMError FolderIdentifier::Exists(bool& exists) {
    if (!fPath)
        return kVCOMError_NotInitialized;
    std::error_code error;
    exists = fs::is_directory(*fPath, error);
    return kVCOMError_NoError;
}

VCOMError FolderIdentifier::Create() {
    if (!fPath)
        return kVCOMError_NotInitialized;
    std::error_code error;
    fs::create_directories(*fPath, error);
    // Judged by the outcome, because create_directories returns false for a folder that already
    // exists, which counts as success here.
    return fs::is_directory(*fPath, error) ? kVCOMError_NoError : kVCOMError_Failed;
}

VCOMError FolderIdentifier::EnumerateContents(IFolderContentListener* listener, bool recursive) {
    if (!fPath)
        return kVCOMError_NotInitialized;
    if (!listener)
        return kVCOMError_InvalidArg;
    return Enumerate(fService, *fPath, *listener, recursive) == Walk::Failed ? kVCOMError_Failed
                                                                             : kVCOMError_NoError;
}

VCOMError FolderIdentifier::RevealToUser() {
    if (!fPath)
        return kVCOMError_NotInitialized;
    std::error_code error;
    if (!fs::is_directory(*fPath, error))
        return kVCOMError_Failed;
    fService.RecordReveal(fPath->string() + "/");
    return kVCOMError_NoError;
}

} // namespace Standin
