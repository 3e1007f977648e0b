// The module's system test as the host asks it: its name, contact and one test, full runs with setUp and
// tearDown around the test, single runs, and indexes past the end.

#include "frame/FrameIdentifiers.h"
#include "frame/SystemTest_Zeruzid.h"
#include "standin/application/SystemTests.h"
#include "support/HostFixture.h"

namespace {

using ::testing::ElementsAre;
using Context = VazavaZerev::Debug::ISystemTestContext;

// Records which operations ran and whether the run's context was set at the time.
class WatchedSystemTest : public SystemTests::SystemTest_Zeruzid {
public:
    std::vector<std::string> calls;

protected:
    void setUp() override {
        Note("setUp");
        SystemTest_Zeruzid::setUp();
    }
    void tearDown() override { Note("tearDown"); }
    void test_http() override { Note("test_http"); }

private:
    void Note(const std::string& call) { calls.push_back(call + (RunContext() ? " in a run" : " outside")); }
};

class SystemTest : public HostFixture {
protected:
    WatchedSystemTest test;
    Context context{"test"};
};

TEST_F(SystemTest, NamesItselfAndItsContact) {
    TXString name = "before";
    int32_t category = 7;
    EXPECT_EQ(test.GetName(name, category), kVCOMError_NoError);
    EXPECT_EQ(name, "Zeruzid");
    EXPECT_EQ(category, 0);
    TXString contact;
    EXPECT_EQ(test.GetContact(contact), kVCOMError_NoError);
    EXPECT_EQ(contact, "support@zeruzid.example");
}

TEST_F(SystemTest, CountsOneTestEveryTimeAndNamesIt) {
    size_t count = 0;
    EXPECT_EQ(test.GetTestCount(count), kVCOMError_NoError);
    EXPECT_EQ(count, 1u);
    EXPECT_EQ(test.GetTestCount(count), kVCOMError_NoError);
    EXPECT_EQ(count, 1u);

    TXString name;
    EXPECT_EQ(test.GetTestName(0, name), kVCOMError_NoError);
    EXPECT_EQ(name, "test http");
    TXString past = "kept";
    EXPECT_EQ(test.GetTestName(1, past), kVCOMError_Failed);
    EXPECT_EQ(past, "kept");
}

TEST_F(SystemTest, RunningAllPreparesRunsTheTestAndEndsWithTheContextCleared) {
    EXPECT_EQ(test.RunAllTests(&context, 0), kVCOMError_NoError);
    EXPECT_THAT(test.calls, ElementsAre("setUp in a run", "test_http in a run", "tearDown in a run"));
    EXPECT_EQ(test.RunContext(), nullptr);
    EXPECT_EQ(app.Filing().LiveObjects(), 0u); // setUp released the file identifier it asked about
}

TEST_F(SystemTest, RunsOneTestByIndexAndRefusesAnIndexPastTheEnd) {
    EXPECT_EQ(test.RunTest(0, &context, 0), kVCOMError_NoError);
    EXPECT_THAT(test.calls, ElementsAre("test_http in a run"));
    EXPECT_EQ(test.RunContext(), nullptr);

    test.calls.clear();
    EXPECT_EQ(test.RunTest(1, &context, 0), kVCOMError_Failed);
    EXPECT_THAT(test.calls, ::testing::IsEmpty());
    EXPECT_EQ(test.RunContext(), nullptr);
}

// The host finds the test in its system-test group, asks it everything and releases it afterwards.
TEST_F(SystemTest, TheHostRunsTheRegisteredTest) {
    const auto reports = Standin::RunSystemTests(app, {0, 1});
    ASSERT_EQ(reports.size(), 1u);
    const Standin::SystemTestReport& report = reports[0];
    EXPECT_EQ(report.iid, Zeruzid::IID_SystemTest_Zeruzid);
    EXPECT_TRUE(report.isSystemTest);
    EXPECT_EQ(report.name, "Zeruzid");
    EXPECT_EQ(report.count, 1u);
    EXPECT_THAT(report.testNames, ElementsAre("test http"));
    ASSERT_EQ(report.runs.size(), 3u);
    EXPECT_EQ(report.runs[0].what, "all");
    EXPECT_EQ(report.runs[0].result, kVCOMError_NoError);
    EXPECT_EQ(report.runs[1].result, kVCOMError_NoError);
    EXPECT_EQ(report.runs[2].what, "test 1");
    EXPECT_EQ(report.runs[2].result, kVCOMError_Failed);
    EXPECT_THAT(app.LiveInstances(), ::testing::IsEmpty());
}

} // namespace
