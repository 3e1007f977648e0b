/*
 * Maps folder specifiers to folders under one root and makes the objects that work on them. The
 * root comes into being lazily: the first FolderPath for a known specifier, or Root itself, makes
 * a temporary one and prepares it, unless SetRoot gave one before. Preparing makes the mapped
 * folders and copies the shipped files in. Only a root the service made itself is removed again,
 * when another is set or the service ends.
 */
#include "standin/files/FilingService.h"

#include "host/HostIdentifiers.h"
#include "standin/files/ExcelFile.h"
#include "standin/files/FileIdentifier.h"
#include "standin/files/FolderIdentifier.h"
#include "standin/files/TextFile.h"
#include "standin/files/TreeCopy.h"
#include "standin/files/XMLFileService.h"

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;

namespace Standin {

namespace {

struct MappedFolder {
    int32_t specifier;
    const char* name;
};

// Both FolderPath and Prepare go through this table, so a new row is enough to get a folder made
// and found in both copies.
constexpr std::array<MappedFolder, 6> kMappedFolders{{
    {VazavaZerev::Filing::eFolderSpecifier_Help, "Help"},
    {VazavaZerev::Filing::eFolderSpecifier_PluginContent, "Plug-ins"},
    {VazavaZerev::Filing::eFolderSpecifier_Settings, "Settings"},
    {VazavaZerev::Filing::eFolderSpecifier_Workspaces, "Workspaces"},
    {VazavaZerev::Filing::eFolderSpecifier_Defaults, "Defaults"},
    {VazavaZerev::Filing::eFolderSpecifier_Reports, "Reports"},
}};

const char* CopyName(bool userFolder) {
    return userFolder ? "user" : "application";
}

} // namespace

FilingService::FilingService() : fContentSource(ZERUZID_CONTENT_DIR) {}

FilingService::~FilingService() {
    RemoveOwnedRoot();
}

std::string FilingService::NewTemporaryFolder() {
    // mkdtemp replaces the six X's in place, so the string must be writable and afterwards holds
    // the real folder's name.
    std::string pattern = (fs::temp_directory_path() / "vzhost-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder like " + pattern);
    return pattern;
}

void FilingService::SetRoot(const std::string& root) {
    // Made before the old root is dropped, so that a failure here throws with the old root still
    // in use.
    fs::create_directories(root);
    RemoveOwnedRoot();
    fRoot = fs::absolute(root).lexically_normal().string();
    fOwnsRoot = false;
    Prepare();
}

const std::string& FilingService::Root() {
    if (fRoot.empty()) {
        // Must be set before Prepare, which calls FolderPath and through it Root again: a root
        // still empty there would start another preparation without end.
        fRoot = NewTemporaryFolder();
        fOwnsRoot = true;
        Prepare();
    }
    return fRoot;
}

void FilingService::SetContentSource(const std::string& folder) {
    // Read only by Prepare, so a root that is already prepared keeps the content it has.
    fContentSource = folder;
}

std::string FilingService::FolderPath(int32_t specifier, bool userFolder) {
    // Root is called only on a match, so asking for an unknown specifier makes no temporary
    // folder.
    for (const MappedFolder& folder : kMappedFolders)
        if (folder.specifier == specifier)
            return (fs::path(Root()) / CopyName(userFolder) / folder.name).string();
    return {};
}

void FilingService::Prepare() {
    for (const bool userFolder : {false, true})
        for (const MappedFolder& folder : kMappedFolders)
            fs::create_directories(fs::path(fRoot) / CopyName(userFolder) / folder.name);
    constexpr auto kOverwrite = fs::copy_options::overwrite_existing;
    constexpr auto kKeep = fs::copy_options::skip_existing;
    if (fs::is_directory(STANDIN_DEFAULTS_DIR))
        CopyTree(STANDIN_DEFAULTS_DIR, FolderPath(VazavaZerev::Filing::eFolderSpecifier_Defaults, false),
                 kOverwrite);
    CopyTree(STANDIN_WORKSPACES_DIR, FolderPath(VazavaZerev::Filing::eFolderSpecifier_Workspaces, true),
             kKeep);
    CopyTree(ZERUZID_REPORTS_DIR, FolderPath(VazavaZerev::Filing::eFolderSpecifier_Reports, false),
             kOverwrite);
    // The plug-in's content comes last because a missing source ends the function here; a step
    // added below would be skipped with it.
    if (!fs::is_directory(fContentSource))
        return;
    const int32_t content = VazavaZerev::Filing::eFolderSpecifier_PluginContent;
    CopyTree(fContentSource, FolderPath(content, false), kOverwrite);
    CopyTree(fContentSource, FolderPath(content, true), kKeep);
}

void FilingService::RemoveOwnedRoot() {
    if (!fOwnsRoot)
        return;
    // Errors are swallowed because the destructor comes through here and must not throw. Clearing
    // fRoot lets a later Root start afresh.
    std::error_code ignored;
    fs::remove_all(fRoot, ignored);
    fRoot.clear();
    fOwnsRoot = false;
}

IVWUnknown* FilingService::MakeInterface(const VWIID& iid) {
    // Each object keeps a reference to this service and works through it, so the service must
    // outlive them all.
    if (iid == IID_FolderIdentifier)
        return new FolderIdentifier(*this);
    if (iid == IID_FileIdentifier)
        return new FileIdentifier(*this);
    if (iid == IID_TextFile)
        return new TextFile(*this);
    if (iid == VazavaZerev::Filing::IID_XMLFile)
        return new XMLFile(*this);
    if (iid == VazavaZerev::Filing::IID_ExcelFile)
        return new ExcelFile(*this);
    return nullptr;
}

bool FilingService::TakeSpace(std::uintmax_t bytes) {
    if (!fFreeSpace)
        return true;
    // With 100 bytes free, taking 60 leaves 40; a further 50 is then refused and the 40 stay.
    if (bytes > *fFreeSpace)
        return false;
    *fFreeSpace -= bytes;
    return true;
}

} // namespace Standin
