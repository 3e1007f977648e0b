// The step that runs the system tests of the loaded modules as the host does, and shows what the host
// asked and what each run answered.

#include "ScenarioPlayer.h"
#include "StepFields.h"

#include "standin/application/SystemTests.h"

namespace VzHost {

// Each report is written twice in one pass, as console lines and as an entry of the returned JSON,
// so a new field belongs in both.
nlohmann::json ScenarioPlayer::RunSystemTests(const nlohmann::json& step) {
    const std::vector<size_t> singleTests = IntegersOr<size_t>(step, "tests");
    // Made an array at once, so that with no reports the step returns [] and not null.
    nlohmann::json reports = nlohmann::json::array();
    for (const Standin::SystemTestReport& report : Standin::RunSystemTests(fApp, singleTests)) {
        const std::string iid = VWIIDToText(report.iid, true);
        // Such an entry holds just the identifier and "systemTest": false; entries of real tests
        // lack that key, which tells the two apart.
        if (!report.isSystemTest) {
            fConsole << "  " << iid << ": not a system test\n";
            reports.push_back({{"identifier", iid}, {"systemTest", false}});
            continue;
        }
        fConsole << "  system test " << report.name << " (category " << report.category << "), contact "
                 << report.contact << "\n";
        fConsole << "    tests: " << report.count << "\n";
        // The loop goes by the names held, not by the count printed above, and numbers them from
        // 0: three names show as 0, 1 and 2.
        for (size_t index = 0; index < report.testNames.size(); ++index)
            fConsole << "      " << index << ": " << report.testNames[index] << "\n";
        nlohmann::json runs = nlohmann::json::array();
        for (const Standin::SystemTestRun& run : report.runs) {
            fConsole << "    run " << run.what << ": " << run.result << "\n";
            runs.push_back({{"run", run.what}, {"result", run.result}});
        }
        reports.push_back({{"identifier", iid},
                           {"name", report.name},
                           {"category", report.category},
                           {"contact", report.contact},
                           {"count", report.count},
                           {"tests", report.testNames},
                           {"runs", runs}});
    }
    return {{"systemTests", reports}};
}

} // namespace VzHost
