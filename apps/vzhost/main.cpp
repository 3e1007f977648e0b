// vzhost: the command-line stand-in host. Loads the module, registers it, plays a scenario and writes
// what happened.

#include "ScenarioPlayer.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage = "usage: vzhost run SCENARIO.json [--out DIR] [--module PATH]\n";

fs::path DefaultModulePath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return (error ? fs::current_path() : self.parent_path()) / "libZeruzid.so";
}

int Run(const fs::path& scenarioPath, const fs::path& outDir, const fs::path& modulePath) {
    std::ifstream file(scenarioPath);
    if (!file) {
        std::cerr << "vzhost: cannot read scenario " << scenarioPath << "\n";
        return 1;
    }
    nlohmann::json scenario;
    try {
        scenario = nlohmann::json::parse(file);
    } catch (const nlohmann::json::parse_error& error) {
        std::cerr << "vzhost: " << scenarioPath.string() << " is not valid JSON: " << error.what() << "\n";
        return 1;
    }

    Standin::Application app;
    nlohmann::json report;
    try {
        auto& module = app.LoadLibrary(modulePath.string());
        app.Register(module);
        std::cout << "vzhost: loaded " << module.name << " (version " << module.version() << "), "
                  << app.Registrations().size() << " classes registered\n";
        VzHost::ScenarioPlayer player(app, std::cout);
        report["scenario"] = scenarioPath.filename().string();
        report["steps"] = player.Play(scenario);
    } catch (const std::exception& error) {
        std::cerr << "vzhost: " << scenarioPath.string() << ": " << error.what() << "\n";
        return 1;
    }

    const auto leaks = app.Shutdown();
    report["leaks"] = leaks;
    for (const auto& leak : leaks)
        std::cerr << "vzhost: leaked reference: " << leak << "\n";

    if (!outDir.empty()) {
        fs::create_directories(outDir);
        std::ofstream(outDir / "report.json") << report.dump(2) << "\n";
        std::cout << "vzhost: wrote " << (outDir / "report.json").string() << "\n";
    }
    return leaks.empty() ? 0 : 3;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || std::string(argv[1]) != "run") {
        std::cerr << kUsage;
        return 2;
    }
    fs::path outDir;
    fs::path modulePath = DefaultModulePath();
    for (int i = 3; i < argc; ++i) {
        const std::string option = argv[i];
        if ((option == "--out" || option == "--module") && i + 1 < argc)
            (option == "--out" ? outDir : modulePath) = argv[++i];
        else {
            std::cerr << "vzhost: unknown option " << option << "\n" << kUsage;
            return 2;
        }
    }
    return Run(argv[2], outDir, modulePath);
}
