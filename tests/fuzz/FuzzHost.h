#pragma once
// What the fuzz targets share: a stand-in host with the module linked in and registered, whose folders
// start empty, the files of its folders as bytes, a host made once for a whole run that each input finds as
// it was made, and the check of a property that stops the run.

#include "host/Filing.h"
#include "host/ModuleExports.h"
#include "standin/application/Application.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace Fuzz {

// Stops the run with the property that does not hold; libFuzzer keeps the input that broke it.
inline void Check(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

inline std::string_view Bytes(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Whether every byte is ASCII: text that any reading takes as it is. A table file whose bytes are not UTF-8
// text is refused whole and never written; which bytes the host cannot decode is its own affair, so the
// targets ask that plain ASCII is always taken, and that whatever is refused is left as it was.
inline bool IsAscii(std::string_view bytes) {
    return std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// A host of its own for each input is made with it; the plug-in content is shipped only when asked for.
// Its folders lie in the system's shared memory where it has one (/dev/shm), so that the files an input
// reads and writes, saved whole and synced as the host saves them, never wait for a disk. They are named
// after the process that made them, which removes them as it ends; a run that found a fault ends by abort,
// so a later one removes the folders of processes no longer running.
class Host {
public:
    enum class Content { Empty, Shipped };

    explicit Host(Content content = Content::Empty) {
        if (content == Content::Empty)
            fApp.Filing().SetContentSource("");
        if (std::error_code error; std::filesystem::is_directory(kMemory, error)) {
            RemoveAbandoned();
            std::string pattern = std::string(kMemory) + "/" + kPrefix + std::to_string(getpid()) + "-XXXXXX";
            if (mkdtemp(pattern.data())) {
                fMemoryRoot = pattern;
                fApp.Filing().SetRoot(fMemoryRoot);
            }
        }
        fApp.KeepCallLog(false); // read by no target, it would grow with every input
        fApp.Register(
            fApp.LoadLinked("Zeruzid", &plugin_module_main, &plugin_module_ver, &plugin_module_deinit));
    }
    ~Host() {
        if (fMemoryRoot.empty())
            return;
        std::error_code error;
        std::filesystem::remove_all(fMemoryRoot, error);
    }
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    Standin::Application& App() { return fApp; }

    // Reads the saved drawing into the host's document; false, nothing read, when the host refuses it.
    bool Open(const nlohmann::json& drawing) {
        try {
            fApp.Doc().Load(drawing);
            return true;
        } catch (const Standin::DocumentFormatError&) {
            return false;
        }
    }

    // What a host does once it opened a drawing: the document-opened notification, then every plug-in
    // object of every layer and definition that `chosen` accepts regenerated in the host's order (an
    // earlier regeneration may have deleted a later object). Answers how many were regenerated.
    std::size_t RegenerateOpened(const std::function<bool(const HostObject&)>& chosen) {
        fApp.ObjectUpdates().SendNotification(MakeOSType("DOCC"), 0);
        constexpr int16_t kEveryLayerAndDefinition = 6;
        Standin::Document& document = fApp.Doc();
        std::size_t regenerated = 0;
        for (HostObject* object : document.Traverse(kEveryLayerAndDefinition))
            if (document.Contains(object) && object->kind == ObjectKinds::Parametric && chosen(*object)) {
                fApp.SDK().ResetObject(object);
                ++regenerated;
            }
        return regenerated;
    }

    // Leaves the host an empty drawing, letting go of the one an input opened or changed.
    void CloseDrawing() {
        fApp.ObjectInfo().Hide();
        fApp.Doc().Load(EmptyDrawing());
    }

    // A new drawing as saved, made once for the process (LLVMFuzzerInitialize).
    static const nlohmann::json& EmptyDrawing() {
        static const nlohmann::json empty = Standin::Document().Save();
        return empty;
    }

    std::filesystem::path Folder(VazavaZerev::Filing::EFolderSpecifier specifier) {
        return fApp.Filing().FolderPath(specifier, true);
    }

    // Writes the bytes as the file at the path below the user's copy of the folder, making its folders.
    void Put(VazavaZerev::Filing::EFolderSpecifier specifier, const std::filesystem::path& relative,
             std::string_view bytes) {
        const std::filesystem::path path = Folder(specifier) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), std::streamsize(bytes.size()));
    }

    std::string Get(VazavaZerev::Filing::EFolderSpecifier specifier, const std::filesystem::path& relative) {
        std::ifstream in(Folder(specifier) / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    // Removes the folders whose process ended without removing them.
    static void RemoveAbandoned() {
        std::error_code error;
        for (const std::filesystem::directory_entry& entry :
             std::filesystem::directory_iterator(kMemory, error)) {
            const std::string name = entry.path().filename().string();
            if (!name.starts_with(kPrefix))
                continue;
            const pid_t maker = pid_t(std::strtol(name.c_str() + std::strlen(kPrefix), nullptr, 10));
            if (maker > 0 && kill(maker, 0) != 0 && errno == ESRCH)
                std::filesystem::remove_all(entry.path(), error);
        }
    }

    static constexpr const char* kMemory = "/dev/shm";
    static constexpr const char* kPrefix = "zeruzid-fuzz-";
    std::string fMemoryRoot; // empty: the host's own temporary folder
    Standin::Application fApp;
};

// A host made once for the whole run with what every input starts from: the content asked for, and the
// drawing and files as `prepare` leaves them (settings verified, objects placed). Each input then starts on
// them again: the drawing opened anew from its saved form, its identifiers continued from there, every file
// of the host's folders as it was (what an earlier input wrote put back, what it added removed), the user's
// saved settings as they were, no answer waiting, and the host's records of requests, dialogs and files
// empty, so that an input finds nothing another left and a finding replays alone, without paying for a new
// host, the module's registration and the drawing's making every time.
class Fixture {
public:
    explicit Fixture(Host::Content content, const std::function<void(Standin::Application&)>& prepare = {})
        : fHost(content) {
        if (prepare)
            prepare(fHost.App());
        fDrawing = fHost.App().Doc().Save();
        fFiles = Files();
        fSettings = fHost.App().SavedSettings();
    }

    Fuzz::Host& Host() { return fHost; }
    const nlohmann::json& Drawing() const { return fDrawing; }

    // Puts the drawing and the files back as they were made.
    void Restore() {
        Standin::Application& app = fHost.App();
        app.ObjectInfo().Hide();
        fHost.Open(fDrawing);
        app.ContinueIdentifiers();
        app.SavedSettings() = fSettings;
        app.Requests() = {};
        app.Filing().ClearRecords();
        app.Dialogs().Forget();
        app.SetQuestionAnswers({});
        RestoreFiles();
    }

private:
    // A file as it was made: its bytes and the time it was written, which a write changes.
    struct KeptFile {
        std::string bytes;
        std::filesystem::file_time_type written;
    };

    // The folders and files below the host's root; a folder with no bytes.
    std::map<std::filesystem::path, std::optional<KeptFile>> Files() {
        namespace fs = std::filesystem;
        std::map<fs::path, std::optional<KeptFile>> files;
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(fHost.App().Filing().Root())) {
            if (!entry.is_regular_file()) {
                files[entry.path()] = std::nullopt;
                continue;
            }
            std::string bytes(entry.file_size(), '\0');
            std::ifstream(entry.path(), std::ios::binary).read(bytes.data(), std::streamsize(bytes.size()));
            files[entry.path()] = KeptFile{std::move(bytes), entry.last_write_time()};
        }
        return files;
    }

    // Removes what was added, and writes back the files that were written or removed with the time they
    // had, reading none that kept its size and time.
    void RestoreFiles() {
        namespace fs = std::filesystem;
        std::vector<fs::path> added;
        std::map<fs::path, bool> seen;
        for (const fs::directory_entry& entry :
             fs::recursive_directory_iterator(fHost.App().Filing().Root())) {
            const auto kept = fFiles.find(entry.path());
            if (kept == fFiles.end()) {
                added.push_back(entry.path());
                continue;
            }
            seen[entry.path()] = !kept->second || (entry.is_regular_file() &&
                                                   entry.file_size() == kept->second->bytes.size() &&
                                                   entry.last_write_time() == kept->second->written);
        }
        std::error_code error;
        for (const fs::path& path : added)
            fs::remove_all(path, error);
        for (const auto& [path, kept] : fFiles) {
            if (const auto found = seen.find(path); found != seen.end() && found->second)
                continue;
            if (!kept) {
                fs::create_directories(path);
                continue;
            }
            fs::remove_all(path, error);
            fs::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary | std::ios::trunc)
                .write(kept->bytes.data(), std::streamsize(kept->bytes.size()));
            fs::last_write_time(path, kept->written);
        }
    }

    Fuzz::Host fHost;
    nlohmann::json fDrawing;
    std::map<std::filesystem::path, std::optional<KeptFile>> fFiles;
    std::map<Standin::Application::SettingKey, TXString> fSettings;
};

// One input on the host of the whole fuzzing run: the shared host of empty folders, made at the first input
// (for readers that keep no state between calls), or a fixture's host, put back as it was made. What the
// host recorded of the input (alerts, files read and written) is dropped at its end, and the drawing it
// opened or changed is closed, so that an input leaves no memory behind that looks like a leak (libFuzzer
// plays an input that ends holding more memory than it started with a second time, and then looks for a
// leak); and the input must let go of every instance of the module it made, as a host's shutdown would find
// them held.
class Run {
public:
    Run() : fHost(Shared()) {}
    explicit Run(Fixture& fixture) : fHost(fixture.Host()) {
        fixture.Restore();
        fHeld = HeldByModule();
    }
    ~Run() {
        fHost.CloseDrawing();
        fHost.App().ClearAlerts();
        fHost.App().Filing().ClearRecords();
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    Fuzz::Host& Host() { return fHost; }

    // For a fixture's input, at its end: the instances the module holds are those it held at the start.
    void CheckLetGo() {
        fHost.App().ObjectInfo().Hide();
        Check(HeldByModule() <= fHeld, "an input lets go of every instance it made");
    }

private:
    static Fuzz::Host& Shared() {
        static Fuzz::Host host;
        return host;
    }

    std::size_t HeldByModule() const {
        return std::ranges::count_if(fHost.App().LiveInstances(),
                                     [](const auto& entry) { return !entry.second.heldByHost; });
    }

    Fuzz::Host& fHost;
    std::size_t fHeld = 0;
};

} // namespace Fuzz
