// vzhost: the command-line stand-in host. Loads the module, registers it, plays a scenario and writes
// what happened.

#include "FilingReport.h"
#include "ScenarioPlayer.h"
#include "UserReport.h"
#include "standin/drawing_files/JsonText.h"
#include "standin/files/WholeFile.h"
#include "standin/plan/PlanSvg.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: vzhost run SCENARIO.json [--out DIR] [--module PATH] [--open DRAWING.json] [--root DIR]\n";

fs::path DefaultModulePath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return (error ? fs::current_path() : self.parent_path()) / "libZeruzid.so";
}

struct Options {
    fs::path outDir;
    fs::path modulePath = DefaultModulePath();
    fs::path drawing; // empty for a new drawing
    fs::path root;    // of the host's folders, kept; empty for a temporary folder removed at the end
};

int Run(const fs::path& scenarioPath, const Options& options) {
    std::ifstream file(scenarioPath);
    if (!file) {
        std::cerr << "vzhost: cannot read scenario " << scenarioPath << "\n";
        return 1;
    }
    nlohmann::json scenario;
    try {
        // As drawings are read: nesting and numbers beyond the range of a double refused with their place.
        scenario = Standin::ParseJsonText(file, Standin::Document::kMaxFileDepth);
    } catch (const Standin::JsonTextError& error) {
        std::cerr << "vzhost: " << scenarioPath.string() << ": " << error.what() << "\n";
        return 1;
    }

    Standin::Application app;
    nlohmann::json report;
    try {
        if (!options.root.empty())
            app.Filing().SetRoot(options.root.string());
        std::cout << "vzhost: host folders under " << app.Filing().Root()
                  << (options.root.empty() ? " (removed at the end of the run)\n" : "\n");
        if (!options.drawing.empty())
            app.Doc().LoadFile(options.drawing.string());
        auto& module = app.LoadLibrary(options.modulePath.string());
        app.Register(module);
        std::cout << "vzhost: loaded " << module.name << " (version " << module.version() << "), "
                  << app.Registrations().size() << " classes registered\n";
        report["document"] = VzHost::OpenDocument(app, scenario);
        VzHost::ScenarioPlayer player(app, std::cout);
        report["scenario"] = scenarioPath.filename().string();
        report["steps"] = player.Play(scenario);
        report.update(VzHost::UserReport(app));
        report["hostFolders"] = VzHost::FilingReport(app.Filing());
    } catch (const std::exception& error) {
        std::cerr << "vzhost: " << scenarioPath.string() << ": " << error.what() << "\n";
        return 1;
    }

    const auto leaks = app.Shutdown();
    report["leaks"] = leaks;
    for (const auto& leak : leaks)
        std::cerr << "vzhost: leaked reference: " << leak << "\n";

    if (!options.outDir.empty()) {
        // Each file is saved as a whole (standin/files/WholeFile.h): one that cannot be saved is left as it
        // was.
        fs::create_directories(options.outDir);
        try {
            app.Doc().SaveFile((options.outDir / "drawing.json").string());
        } catch (const std::exception& error) {
            std::cerr << "vzhost: " << error.what() << "\n";
            return 1;
        }
        report["drawing"] = "drawing.json";
        if (Standin::SavePlanSvg(app.Doc(), (options.outDir / "plan.svg").string()))
            report["plan"] = "plan.svg";
        else
            std::cerr << "vzhost: cannot write " << (options.outDir / "plan.svg").string() << "\n";
        if (const std::string failure =
                Standin::SaveWholeFile(options.outDir / "report.json", report.dump(2) + "\n");
            !failure.empty()) {
            std::cerr << "vzhost: " << failure << "\n";
            return 1;
        }
        std::cout << "vzhost: wrote " << (options.outDir / "report.json").string()
                  << ", drawing.json and plan.svg\n";
    }
    return leaks.empty() ? 0 : 3;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::string(argv[1]) != "run") {
        std::cerr << kUsage;
        return 2;
    }
    Options options;
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--out" && i + 1 < argc)
            options.outDir = argv[++i];
        else if (option == "--module" && i + 1 < argc)
            options.modulePath = argv[++i];
        else if (option == "--open" && i + 1 < argc)
            options.drawing = argv[++i];
        else if (option == "--root" && i + 1 < argc)
            options.root = argv[++i];
        else {
            std::cerr << "vzhost: unknown option " << option << "\n" << kUsage;
            return 2;
        }
    }
    return Run(argv[2], options);
}
