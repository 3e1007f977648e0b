#pragma once
// The host's system tests (host/SystemTest.h), run as a host runs them: every class registered in the
// system-test group is made through the registry, asked for its name, contact, number of tests and each
// test's name, then runs all its tests and, when asked, single tests by index, each run with a context of
// its own; the class is released afterwards.

#include "host/SystemTest.h"

#include <string>
#include <vector>

// The host's record of one run, handed to the tests.
class VazavaZerev::Debug::ISystemTestContext {
public:
    explicit ISystemTestContext(std::string what) : fWhat(std::move(what)) {}
    const std::string& What() const { return fWhat; }

private:
    std::string fWhat; // "all" or "test N"
};

namespace Standin {

class Application;

struct SystemTestRun {
    std::string what; // "all" or "test N"
    VCOMError result = 0;
};

struct SystemTestReport {
    VWIID iid;
    bool isSystemTest = false; // false when the instance is no system test; nothing was asked then
    std::string name;
    int32_t category = 0;
    std::string contact;
    size_t count = 0;
    std::vector<std::string> testNames;
    std::vector<SystemTestRun> runs;
};

// Runs the system tests of every registered class in registration order: all tests, then the tests of the
// given indexes one by one (an index past the end too, which the class refuses).
std::vector<SystemTestReport> RunSystemTests(Application& app, const std::vector<size_t>& singleTests);

} // namespace Standin
