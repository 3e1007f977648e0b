#include "CommandLine.h"

#include "host/TXString.h"

#include <algorithm>
#include <system_error>

namespace VzHost {

namespace fs = std::filesystem;

namespace {

// The path as a user reads it: faulty bytes shown as U+FFFD (valid UTF-8 comes back unchanged).
std::string Shown(const fs::path& path) {
    return TXString(path.string()).GetStdString();
}

bool IsValidUtf8(const fs::path& path) {
    return Shown(path) == path.string();
}

// Why a folder the run makes or uses cannot be one: it is a file, or one of the folders above it is.
std::optional<std::string> FolderProblem(const char* option, const fs::path& folder) {
    std::error_code error;
    for (fs::path above = folder; !above.empty(); above = above.parent_path()) {
        const fs::file_status status = fs::status(above, error);
        if (fs::exists(status) && !fs::is_directory(status))
            return std::string(option) + " " + Shown(folder) +
                   (above == folder ? " is a file, not a folder" : " lies below the file " + Shown(above));
        if (fs::exists(status) || above == above.parent_path())
            break;
    }
    return std::nullopt;
}

} // namespace

ParsedCommandLine ParseCommandLine(int argc, char** argv, const fs::path& defaultModule) {
    ParsedCommandLine parsed;
    parsed.options.modulePath = defaultModule;
    if (argc < 3 || std::string(argv[1]) != "run") {
        parsed.error = "expected \"run\" and a scenario";
        return parsed;
    }
    parsed.options.scenario = argv[2];
    const std::pair<const char*, fs::path Options::*> kOptions[] = {{"--out", &Options::outDir},
                                                                    {"--module", &Options::modulePath},
                                                                    {"--open", &Options::drawing},
                                                                    {"--root", &Options::root}};
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        const auto known = std::ranges::find(kOptions, option, [](const auto& entry) { return entry.first; });
        if (known == std::end(kOptions)) {
            parsed.error = "unknown option " + option;
            return parsed;
        }
        if (i + 1 >= argc) {
            parsed.error = option + " needs a value";
            return parsed;
        }
        parsed.options.*(known->second) = argv[++i];
    }
    return parsed;
}

std::optional<std::string> PathProblem(const Options& options) {
    for (const auto& [what, path] :
         {std::pair{"the scenario path", &options.scenario}, std::pair{"the --root path", &options.root}})
        if (!IsValidUtf8(*path))
            return std::string(what) + " " + Shown(*path) + " is not valid UTF-8";
    std::error_code error;
    if (fs::is_directory(options.scenario, error))
        return "the scenario " + Shown(options.scenario) + " is a folder, not a file";
    if (!options.drawing.empty() && fs::is_directory(options.drawing, error))
        return "--open " + Shown(options.drawing) + " is a folder, not a drawing file";
    if (!options.root.empty())
        if (auto problem = FolderProblem("--root", options.root))
            return problem;
    if (options.outDir.empty())
        return std::nullopt;
    if (auto problem = FolderProblem("--out", options.outDir))
        return problem;
    for (const char* name : kOutputFiles) {
        const fs::path file = options.outDir / name;
        if (fs::exists(file, error) && !fs::is_regular_file(file, error))
            return "--out " + Shown(options.outDir) + ": " + Shown(file) + " is a folder, not a file";
    }
    return std::nullopt;
}

} // namespace VzHost
