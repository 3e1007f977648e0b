/*
 * Walks the system-test group by index, makes an instance of each member and has Ask turn its
 * answers and test runs into a report. A member that cannot be made leaves no report at all.
 */
#include "standin/application/SystemTests.h"

#include "host/HostIdentifiers.h"
#include "standin/application/Application.h"

namespace Standin {

namespace {

using VazavaZerev::Debug::ISystemTest;
using VazavaZerev::Debug::ISystemTestContext;

constexpr int32_t kRunOptions = 0;

SystemTestReport Ask(ISystemTest& test, const std::vector<size_t>& singleTests) {
    SystemTestReport report;
    report.isSystemTest = true;
    TXString text;
    // The category is written straight into the report whatever the call returns, while the name
    // is kept only on success.
    if (test.GetName(text, report.category) == kVCOMError_NoError)
        report.name = text.GetStdString();
    if (test.GetContact(text) == kVCOMError_NoError)
        report.contact = text.GetStdString();
    test.GetTestCount(report.count);
    for (size_t index = 0; index < report.count; ++index) {
        TXString name;
        test.GetTestName(index, name);
        report.testNames.push_back(name.GetStdString());
    }
    ISystemTestContext all("all");
    report.runs.push_back({all.What(), test.RunAllTests(&all, kRunOptions)});
    for (const size_t index : singleTests) {
        ISystemTestContext single("test " + std::to_string(index));
        report.runs.push_back({single.What(), test.RunTest(index, &single, kRunOptions)});
    }
    return report;
}

} // namespace

std::vector<SystemTestReport> RunSystemTests(Application& app, const std::vector<size_t>& singleTests) {
    std::vector<SystemTestReport> reports;
    for (size_t member = 0; member < app.GroupCount(GROUPID_SystemTest); ++member) {
        const VWIID iid = *app.GroupMember(GROUPID_SystemTest, member);
        IVWUnknown* instance = nullptr;
        if (app.QueryInterface(iid, &instance) != kVCOMError_NoError || !instance)
            continue;
        // Being in the group does not prove the type, so the cast decides; an instance of another
        // type leaves a report with nothing but its iid set.
        auto* test = dynamic_cast<ISystemTest*>(instance);
        SystemTestReport report = test ? Ask(*test, singleTests) : SystemTestReport{};
        report.iid = iid;
        reports.push_back(std::move(report));
        // Gives back the reference from QueryInterface, with or without a successful cast. The
        // report holds copies, so it outlives the instance.
        instance->Release();
    }
    return reports;
}

} // namespace Standin
