#pragma once
// vzhost's command line: its options, and the checks of its paths made before the host starts, so that a
// run that could not write what it produced, or not name its files in the report, stops before its first
// step (exit status 2).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace VzHost {

struct Options {
    std::filesystem::path scenario;
    std::filesystem::path outDir;
    std::filesystem::path modulePath;
    std::filesystem::path drawing; // empty for a new drawing
    std::filesystem::path
        root; // of the host's folders, kept; empty for a temporary folder removed at the end
    std::optional<std::string> serialNumber; // the host's own when not given
    std::optional<int64_t> clock;            // the moment the host's clock is fixed to; none for the system's
};

constexpr const char* kUsage =
    "usage: vzhost run SCENARIO.json [--out DIR] [--module PATH] [--open DRAWING.json] [--root DIR]\n"
    "                  [--serial TEXT] [--clock SECONDS]\n"
    "       vzhost help [STEP]\n";

// An option of `vzhost run`, for the parser and for `vzhost help`.
struct OptionEntry {
    const char* name;
    const char* value; // what its value is, as the usage names it
    // Takes the option's value into the options; false for a value the option does not take.
    bool (*take)(Options& options, const std::string& value);
    const char* meaning;
};
extern const OptionEntry kOptions[6];

// `vzhost run SCENARIO [options]`, the options before or after the scenario, or `vzhost help [STEP]`
// (also `--help`, `-h`); the error names what is wrong (an unknown command or option, with the nearest
// known ones, a missing value, a second scenario).
struct ParsedCommandLine {
    bool help = false;
    std::string helpTopic; // a step, or empty for the usage and the list of steps
    Options options;
    std::string error; // empty when the command line is good
};
ParsedCommandLine ParseCommandLine(int argc, char** argv, const std::filesystem::path& defaultModule);

// Why the paths cannot serve the run, or nothing: a scenario or root path that is not valid UTF-8, a scenario
// path or drawing to open that is a folder, a module that names nothing or a folder, an output or root folder
// that is a file or lies below one, an output file of the run (kOutputFiles) that exists as a folder. The
// message names the option and the path as the user gave it.
std::optional<std::string> PathProblem(const Options& options);

// The options with --out, --open, --root and --module made absolute against the folder vzhost was started
// in, so that every path the run takes inside them (a file chooser's relative path inside --out) is a full
// one. The scenario keeps its path: the drawing its document names is read from the scenario's folder.
Options WithAbsolutePaths(Options options, const std::filesystem::path& startFolder);

// The files a run writes into its --out folder.
constexpr const char* kOutputFiles[] = {"drawing.json", "report.json", "names.json", "plan.svg", "model.svg"};

} // namespace VzHost
