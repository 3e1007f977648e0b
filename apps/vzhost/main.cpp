// vzhost: the command-line stand-in host. Loads the module, registers it, plays a scenario and writes
// what happened.

#include "CommandLine.h"
#include "FilingReport.h"
#include "SavedDrawing.h"
#include "ScenarioPlayer.h"
#include "StepFields.h"
#include "StepHelp.h"
#include "StepTable.h"
#include "Suggestions.h"
#include "UnknownFields.h"
#include "UserReport.h"
#include "standin/drawing_files/JsonText.h"
#include "standin/files/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path DefaultModulePath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return (error ? fs::current_path() : self.parent_path()) / "libZeruzid.so";
}

// Writes what the run produced into the --out folder: the report always, the drawing and its pictures only
// after a run whose every step was done (a failed run saves its drawing over nothing). Each file is saved as
// a whole (standin/files/WholeFile.h): one that cannot be saved is left as it was.
void WriteOutput(Standin::Application& app, VzHost::ScenarioPlayer& player, nlohmann::json& report,
                 const fs::path& outDir, bool complete) {
    fs::create_directories(outDir);
    if (complete)
        VzHost::SaveDrawing(app, player, report, outDir, std::cerr);
    if (const std::string failure =
            Standin::SaveWholeFileWith(outDir / "report.json",
                                       [&](const fs::path& temporary) {
                                           std::ofstream out(temporary, std::ios::binary);
                                           VzHost::WriteReport(out, report, app.Doc().Journal());
                                           out.close();
                                           return out ? std::string() : "cannot write " + temporary.string();
                                       });
        !failure.empty())
        throw std::runtime_error(failure);
    std::cout << "vzhost: wrote " << (outDir / "report.json").string()
              << (complete ? ", drawing.json, names.json, plan.svg and model.svg\n"
                           : " (the drawing was not saved)\n");
}

// Why the drawing the run starts from cannot be read, naming it and where it was named: nothing for a new
// drawing or a file that exists (whose content LoadFile checks).
std::optional<std::string> DrawingProblem(const fs::path& drawing, const VzHost::Options& options) {
    std::error_code error;
    if (drawing.empty() || fs::is_regular_file(drawing, error))
        return std::nullopt;
    const std::string named = options.drawing.empty() ? "the scenario's document" : "--open";
    const std::string path = fs::absolute(drawing, error).lexically_normal().string();
    if (fs::is_directory(drawing, error))
        return "the drawing to open " + path + " (" + named + ") is a folder, not a drawing file";
    return "the drawing to open " + path + " (" + named + ") does not exist";
}

// "; did you mean "demo.json"?" for a scenario that is not there: the nearest names of the scenario files
// (".json") in the folder it was looked for in, as for a misspelt step.
std::string NearestScenario(const fs::path& scenario) {
    std::error_code error;
    if (fs::exists(scenario, error))
        return {};
    std::vector<std::string> files;
    for (fs::directory_iterator entry(scenario.parent_path().empty() ? "." : scenario.parent_path(), error),
         end;
         !error && entry != end; entry.increment(error))
        if (entry->path().extension() == ".json" && entry->is_regular_file(error))
            files.push_back(entry->path().filename().string());
    std::ranges::sort(files);
    return VzHost::DidYouMean(scenario.filename().string(), files);
}

int Run(const VzHost::Options& options) {
    std::ifstream file(options.scenario, std::ios::binary);
    if (!file) {
        const int reason = errno;
        std::cerr << "vzhost: cannot read scenario " << fs::absolute(options.scenario).string() << " ("
                  << std::strerror(reason) << ")" << NearestScenario(options.scenario) << "\n";
        return 1;
    }
    nlohmann::json scenario;
    try {
        // As drawings are read: nesting and numbers beyond the range of a double refused with their place.
        scenario = Standin::ParseJsonText(file, Standin::Document::kMaxFileDepth);
    } catch (const Standin::JsonTextError& error) {
        std::cerr << "vzhost: " << options.scenario.string() << ": " << error.what() << "\n";
        return 1;
    }

    fs::path drawing = options.drawing;
    try {
        VzHost::RefuseUnknownScenarioFields(scenario);
        if (drawing.empty())
            drawing = VzHost::DrawingToOpen(scenario, options.scenario);
    } catch (const VzHost::ScenarioError& error) {
        std::cerr << "vzhost: " << options.scenario.string() << ": " << error.what() << "\n";
        return 1;
    }
    if (const auto problem = DrawingProblem(drawing, options)) {
        std::cerr << "vzhost: " << options.scenario.string() << ": " << *problem << "\n";
        return 1;
    }

    Standin::Application app;
    app.KeepCallLog(false); // the run reads none of it
    if (options.serialNumber)
        app.SDK().SetSerialNumber(TXString(*options.serialNumber));
    if (options.clock)
        app.SDK().Clock().Fix(*options.clock);
    app.OnAlert([](const Standin::AlertRecord& alert) { VzHost::PrintAlert(std::cout, alert); });
    app.Dialogs().OnClosed(
        [](const Standin::DialogRecord& dialog) { VzHost::PrintDialog(std::cout, dialog); });
    VzHost::ScenarioPlayer player(app, std::cout);
    player.SetOutputFolder(options.outDir);
    nlohmann::json report;
    bool stepFailed = false;
    try {
        if (!options.root.empty())
            app.Filing().SetRoot(options.root.string());
        if (!options.outDir.empty())
            fs::create_directories(options.outDir);
        std::cout << "vzhost: host folders under " << app.Filing().Root()
                  << (options.root.empty() ? " (removed at the end of the run)\n" : "\n");
        if (!drawing.empty()) {
            app.Doc().LoadFile(drawing.string());
            app.ContinueIdentifiers();
            VzHost::OpenGivenNames(player, drawing.parent_path() / VzHost::kGivenNamesFile);
        }
        auto& module = app.LoadLibrary(options.modulePath.string());
        app.Register(module);
        std::cout << "vzhost: loaded " << module.name << " (version " << module.version() << "), "
                  << app.Registrations().size() << " classes registered\n";
        report["document"] = VzHost::OpenDocument(app, scenario);
        report["scenario"] = options.scenario.filename().string();
        report["steps"] = player.Play(scenario);
    } catch (const VzHost::StepFailed& failed) {
        std::cerr << "vzhost: " << options.scenario.string() << ": " << failed.what() << "\n";
        report["steps"] = player.Reports();
        report["failed"] = failed.Report();
        stepFailed = true;
    } catch (const std::exception& error) {
        std::cerr << "vzhost: " << options.scenario.string() << ": " << error.what() << "\n";
        return 1;
    }
    report.update(VzHost::UserReport(app));
    report["hostFolders"] = VzHost::FilingReport(app.Filing());

    const auto leaks = app.Shutdown();
    report["leaks"] = leaks;
    for (const auto& leak : leaks)
        std::cerr << "vzhost: leaked reference: " << leak << "\n";

    if (options.outDir.empty())
        std::cout << "vzhost: no --out: nothing saved\n";
    else
        try {
            WriteOutput(app, player, report, options.outDir, !stepFailed);
        } catch (const std::exception& error) {
            std::cerr << "vzhost: " << error.what() << "\n";
            return 1;
        }
    if (stepFailed)
        return 1;
    return leaks.empty() ? 0 : 3;
}

// `vzhost help [STEP]`: 0, or 2 for a step vzhost does not know, named with the nearest known ones.
int Help(const std::string& topic) {
    if (topic.empty()) {
        VzHost::PrintHelp(std::cout);
        return 0;
    }
    if (topic == VzHost::kMarkdownTopic) {
        VzHost::PrintStepsMarkdown(std::cout);
        return 0;
    }
    if (const VzHost::StepEntry* step = VzHost::FindStep(topic)) {
        VzHost::PrintStepHelp(std::cout, *step);
        return 0;
    }
    std::cerr << "vzhost: unknown step " << VzHost::Quoted(topic)
              << VzHost::DidYouMean(topic, VzHost::StepNames()) << "\n"
              << "vzhost help lists the steps\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const VzHost::ParsedCommandLine parsed = VzHost::ParseCommandLine(argc, argv, DefaultModulePath());
    if (!parsed.error.empty()) {
        std::cerr << "vzhost: " << parsed.error << "\n" << VzHost::kUsage;
        return 2;
    }
    if (parsed.help)
        return Help(parsed.helpTopic);
    if (const auto problem = VzHost::PathProblem(parsed.options)) {
        std::cerr << "vzhost: " << *problem << "\n";
        return 2;
    }
    try {
        return Run(VzHost::WithAbsolutePaths(parsed.options, fs::current_path()));
    } catch (const std::exception& error) { // a fault of the host itself, such as a report it cannot build
        std::cerr << "vzhost: " << error.what() << "\n";
        return 1;
    }
}
