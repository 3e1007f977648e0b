/*
 * Turns the command line into an Options value in separate stages. ParseCommandLine splits off
 * help and hands the arguments of a run to ParseRun, which looks up each option in kOptions and
 * lets that entry's function store the value. Parsing reports trouble as text in the result and
 * looks at no file. PathProblem then asks the file system about the paths, and WithAbsolutePaths
 * rewrites them by text alone.
 */
#include "CommandLine.h"

#include "Suggestions.h"

#include "host/TXString.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <system_error>
#include <vector>

namespace VzHost {

namespace fs = std::filesystem;

namespace {

// The path as a user reads it: faulty bytes shown as U+FFFD (valid UTF-8 comes back unchanged).
std::string Shown(const fs::path& path) {
    return TXString(path.string()).GetStdString();
}

// The conversion replaces faulty bytes, so a path that comes back different held some.
bool IsValidUtf8(const fs::path& path) {
    return Shown(path) == path.string();
}

// Why a folder the run makes or uses cannot be one: it is a file, or one of the folders above it is.
std::optional<std::string> FolderProblem(const char* option, const fs::path& folder) {
    std::error_code error;
    // Climbs from the folder towards the root. For /a/notes.txt/out, where notes.txt is a file,
    // the first round finds nothing, and the second finds the file and reports that the folder
    // lies below it.
    for (fs::path above = folder; !above.empty(); above = above.parent_path()) {
        const fs::file_status status = fs::status(above, error);
        if (fs::exists(status) && !fs::is_directory(status))
            return std::string(option) + " " + Shown(folder) +
                   (above == folder ? " is a file, not a folder" : " lies below the file " + Shown(above));
        // The first existing folder settles the matter, since all above it must be folders too.
        // The root is its own parent, so without the second test a path with nothing existing
        // would loop forever.
        if (fs::exists(status) || above == above.parent_path())
            break;
    }
    return std::nullopt;
}

} // namespace

namespace {

// The member is a template argument, so each path option gets a plain function of its own that
// fits the table's function pointer. It takes any text; the paths are checked later by
// PathProblem.
template <std::filesystem::path Options::*member> bool TakePath(Options& options, const std::string& value) {
    options.*member = value;
    return true;
}

// An empty text is stored as well, which keeps "no serial number" distinct from an option not
// given.
bool TakeSerialNumber(Options& options, const std::string& value) {
    options.serialNumber = value;
    return true;
}

// Whole seconds since the epoch, digits with an optional minus sign, within the range of the host's dates.
bool TakeClock(Options& options, const std::string& value) {
    int64_t seconds = 0;
    const char* end = value.data() + value.size();
    const auto [stop, error] = std::from_chars(value.data(), end, seconds);
    // Parsing must reach the end of the text, so "12x" is refused although 12 was read. 2147483647
    // is the highest value taken.
    if (value.empty() || error != std::errc() || stop != end ||
        seconds < std::numeric_limits<int32_t>::min() || seconds > std::numeric_limits<int32_t>::max())
        return false;
    options.clock = seconds;
    return true;
}

} // namespace

// A new option needs a row here and a larger array size both here and in the header.
const OptionEntry kOptions[6] = {
    {"--out", "DIR", &TakePath<&Options::outDir>,
     "the folder for what the run produced: report.json, and after a run whose every step was done "
     "drawing.json, names.json, plan.svg and model.svg (made when missing, never cleared: a file an earlier "
     "run wrote stays until a run writes it anew); without --out nothing is saved"},
    {"--module", "PATH", &TakePath<&Options::modulePath>,
     "the module library (default: libZeruzid.so next to vzhost)"},
    {"--open", "DRAWING.json", &TakePath<&Options::drawing>,
     "starts from a drawing saved by an earlier run, over the scenario's \"document\": {\"open\": ...}"},
    {"--root", "DIR", &TakePath<&Options::root>,
     "the folder of the host's folders, kept after the run (default: a temporary folder removed at the end)"},
    {"--serial", "TEXT", &TakeSerialNumber,
     "the serial number of the host's installation (default: a fixed number; \"\" for none)"},
    {"--clock", "SECONDS", &TakeClock,
     "fixes the host's clock at these seconds since the epoch, one second on at each read (default: the "
     "system's time)"},
};

namespace {

bool IsHelp(const std::string& word) {
    return word == "help" || word == "--help" || word == "-h";
}

std::vector<std::string> OptionNames() {
    std::vector<std::string> names;
    for (const OptionEntry& option : kOptions)
        names.emplace_back(option.name);
    return names;
}

// `run`'s arguments from the third on: the scenario and the options, in any order.
void ParseRun(int argc, char** argv, ParsedCommandLine& parsed) {
    for (int i = 2; i < argc; ++i) {
        const std::string word = argv[i];
        // A lone "-" counts as the scenario, not as an option. An empty word does too, but leaves
        // the scenario empty and so ends in the error after the loop.
        if (word.size() < 2 || word[0] != '-') {
            if (!parsed.options.scenario.empty()) {
                parsed.error = "a second scenario " + word + " (one run plays one scenario)";
                return;
            }
            parsed.options.scenario = argv[i];
            continue;
        }
        const auto known =
            std::ranges::find(kOptions, word, [](const OptionEntry& option) { return option.name; });
        if (known == std::end(kOptions)) {
            parsed.error = "unknown option " + word + DidYouMean(word, OptionNames());
            return;
        }
        if (i + 1 >= argc) {
            parsed.error = word + " needs a value";
            return;
        }
        // The next word is the value whatever it looks like, so "--clock -5" works. An option
        // given twice keeps its last value.
        ++i;
        if (!known->take(parsed.options, argv[i])) {
            parsed.error =
                word + " does not take " + TXString(argv[i]).GetStdString() + " (" + known->value + ")";
            return;
        }
    }
    if (parsed.options.scenario.empty())
        parsed.error = "run needs a scenario";
}

} // namespace

ParsedCommandLine ParseCommandLine(int argc, char** argv, const fs::path& defaultModule) {
    ParsedCommandLine parsed;
    // Set before parsing so that --module can replace it.
    parsed.options.modulePath = defaultModule;
    const std::string command = argc > 1 ? argv[1] : "";
    if (IsHelp(command)) {
        parsed.help = true;
        // The count includes the program's name and the command: "vzhost help STEP" makes 3.
        if (argc > 3)
            parsed.error = "help takes at most one step";
        else if (argc == 3)
            parsed.helpTopic = argv[2];
        return parsed;
    }
    if (command != "run") {
        parsed.error = command.empty() ? "expected \"run\" and a scenario, or \"help\""
                                       : "unknown command " + command +
                                             DidYouMean(command, std::vector<std::string>{"run", "help"});
        return parsed;
    }
    ParseRun(argc, argv, parsed);
    return parsed;
}

std::optional<std::string> PathProblem(const Options& options) {
    for (const auto& [what, path] :
         {std::pair{"the scenario path", &options.scenario}, std::pair{"the --root path", &options.root}})
        if (!IsValidUtf8(*path))
            return std::string(what) + " " + Shown(*path) + " is not valid UTF-8";
    // The overloads with an error code do not throw; a query that fails answers false. A scenario
    // that does not exist therefore passes here.
    std::error_code error;
    if (fs::is_directory(options.scenario, error))
        return "the scenario " + Shown(options.scenario) + " is a folder, not a file";
    if (!options.drawing.empty() && fs::is_directory(options.drawing, error))
        return "--open " + Shown(options.drawing) + " is a folder, not a drawing file";
    if (fs::is_directory(options.modulePath, error))
        return "--module " + Shown(options.modulePath) + " is a folder, not a library file";
    if (!fs::exists(options.modulePath, error))
        return "--module " + Shown(options.modulePath) + " names nothing";
    if (!options.root.empty())
        if (auto problem = FolderProblem("--root", options.root))
            return problem;
    if (options.outDir.empty())
        return std::nullopt;
    if (auto problem = FolderProblem("--out", options.outDir))
        return problem;
    // A missing output file or an existing regular one passes, as the run can write it anew.
    for (const char* name : kOutputFiles) {
        const fs::path file = options.outDir / name;
        if (fs::exists(file, error) && !fs::is_regular_file(file, error))
            return "--out " + Shown(options.outDir) + ": " + Shown(file) + " is a folder, not a file";
    }
    return std::nullopt;
}

Options WithAbsolutePaths(Options options, const fs::path& startFolder) {
    // An empty path means the option was not given and must stay empty: joined to the start folder
    // it would become that folder, and an absent --out would start saving there. Joining leaves an
    // absolute path in place, while "../res" started in /work becomes /res.
    for (fs::path* path : {&options.outDir, &options.drawing, &options.root, &options.modulePath})
        if (!path->empty())
            *path = (startFolder / *path).lexically_normal();
    return options;
}

} // namespace VzHost
