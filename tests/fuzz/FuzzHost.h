#pragma once
// What the fuzz targets share: a stand-in host with the module linked in and registered, whose folders
// start empty, the files of its folders as bytes, and the check of a property that stops the run.

#include "host/Filing.h"
#include "host/ModuleExports.h"
#include "standin/application/Application.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace Fuzz {

// A host of its own for each input is made with it; the plug-in content is shipped only when asked for.
class Host {
public:
    enum class Content { Empty, Shipped };

    explicit Host(Content content = Content::Empty) {
        if (content == Content::Empty)
            fApp.Filing().SetContentSource("");
        fApp.Register(
            fApp.LoadLinked("Zeruzid", &plugin_module_main, &plugin_module_ver, &plugin_module_deinit));
    }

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
    Standin::Application fApp;
};

// One input on the host of the whole fuzzing run, made at the first input (the readers keep no state
// between calls). What the host recorded of the input (alerts, text files that were not UTF-8) is dropped
// at its end, so that an input leaves no memory behind that looks like a leak.
class Run {
public:
    Run() : fHost(Shared()) {}
    ~Run() {
        fHost.App().ClearAlerts();
        fHost.App().Filing().ClearInvalidTextFiles();
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    Fuzz::Host& Host() { return fHost; }

private:
    static Fuzz::Host& Shared() {
        static Fuzz::Host host;
        return host;
    }

    Fuzz::Host& fHost;
};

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

} // namespace Fuzz
