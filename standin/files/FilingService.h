#pragma once
// The host's folders and the filing interfaces that reach them (host/Filing.h).
//
// Every folder specifier maps to a folder under one root directory, the user's copy under "user", the
// application's copy under "application":
//
//   <root>/user/Plug-ins/        specifier 13, user flag set      <root>/application/Plug-ins/    without
//   <root>/user/Settings/        specifier 15                     <root>/application/Settings/
//   <root>/user/Help/            specifier 2                      <root>/application/Help/
//   <root>/user/Defaults/        specifier 199                    <root>/application/Defaults/
//   <root>/user/Workspaces/      specifier 18                     <root>/application/Workspaces/
//   <root>/user/Reports/         specifier 120                    <root>/application/Reports/
//
// Any other specifier names no folder. The root is a fresh temporary folder, made on first use and removed
// with the service, unless a root is set. When the root is prepared the mapped folders are made and the
// plug-in's content as shipped (the repository's content/ folder) is installed as the folder of specifier
// 13: the application's copy gets every file anew, the user's copy only the files it does not have yet,
// so that what the user changed stays. The host's own default resources as shipped (the stand-in's
// standin/data/defaults/ folder: the tag libraries) are installed anew into the application's copy of
// specifier 199. The host's workspaces as shipped (standin/data/workspaces/) are installed into the user's
// copy of specifier 18, leaving the files the user has. The module's report scripts as shipped (the
// repository's reports/ folder) are installed anew into the application's copy of specifier 120; the text
// of a script file names the routine of a module's script library that it runs.

#include "host/VCOM.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Standin {

class FilingService {
public:
    FilingService();
    ~FilingService();
    FilingService(const FilingService&) = delete;
    FilingService& operator=(const FilingService&) = delete;

    // A new empty folder in the system's temporary folder. Throws std::runtime_error when none can be made.
    static std::string NewTemporaryFolder();

    // Takes the folder (made when missing) as the root and prepares it; a root made by the service before
    // is removed. The folder stays after the service ends. Throws std::filesystem::filesystem_error when it
    // cannot be made.
    void SetRoot(const std::string& root);
    // The root, prepared on first use.
    const std::string& Root();
    // The folder installed as the plug-in's content when the root is prepared; the repository's content/
    // folder by default. A missing folder installs nothing.
    void SetContentSource(const std::string& folder);

    // The operating system's path of the folder of a specifier; empty for a specifier that names no folder.
    std::string FolderPath(int32_t specifier, bool userFolder);

    // A new instance of a filing interface, holding one reference; null for other identifiers.
    IVWUnknown* MakeInterface(const VWIID& iid);
    // Instances of the filing interfaces not deleted yet.
    uint32_t LiveObjects() const { return fLiveObjects; }
    void ObjectMade() { ++fLiveObjects; }
    void ObjectDeleted() { --fLiveObjects; }

    // Full paths of the folders shown to the user, in order.
    const std::vector<std::string>& RevealedFolders() const { return fRevealed; }
    void RecordReveal(const std::string& folder) { fRevealed.push_back(folder); }
    // Full paths of the text files read that were not valid UTF-8, once per reading.
    const std::vector<std::string>& InvalidTextFiles() const { return fInvalidText; }
    void RecordInvalidText(const std::string& file) { fInvalidText.push_back(file); }
    void ClearInvalidTextFiles() { fInvalidText = {}; }
    // Full paths of the files that the filing interfaces wrote (text, XML and workbook files), once per
    // successful save, in order.
    const std::vector<std::string>& WrittenFiles() const { return fWritten; }
    void RecordWrite(const std::string& file) { fWritten.push_back(file); }
    // Forgets the folders shown, the text files that were not UTF-8 and the files written, as a new
    // session starts without them.
    void ClearRecords() {
        fRevealed = {};
        fInvalidText = {};
        fWritten = {};
    }

    // The bytes that text files may still write, as on a disk that fills up; none for no limit.
    void SetFreeSpace(std::optional<std::uintmax_t> bytes) { fFreeSpace = bytes; }
    // Takes the bytes from the free space; false, taking nothing, when they do not fit.
    bool TakeSpace(std::uintmax_t bytes);

private:
    void Prepare();
    void RemoveOwnedRoot();

    std::string fRoot; // empty until prepared
    bool fOwnsRoot = false;
    std::string fContentSource;
    uint32_t fLiveObjects = 0;
    std::vector<std::string> fRevealed;
    std::vector<std::string> fInvalidText;
    std::vector<std::string> fWritten;
    std::optional<std::uintmax_t> fFreeSpace;
};

} // namespace Standin
