#pragma once
// The module's system test, which the host lists in its system-test group: a name, a contact and one test,
// "test http", which does nothing. A full run prepares with setUp and ends with tearDown; the host's
// context is kept for the length of a run only.

#include "host/SystemTest.h"
#include "host/VCOMImpl.h"

#include <vector>

namespace SystemTests {

class SystemTest_Zeruzid : public VCOMImmediateImpl<VazavaZerev::Debug::ISystemTest> {
public:
    using Context = VazavaZerev::Debug::ISystemTestContext;

    // "Zeruzid", category 0.
    VCOMError GetName(TXString& name, int32_t& category) override;
    VCOMError GetContact(TXString& contact) override;
    // Builds the test list anew: it holds "test http" alone.
    VCOMError GetTestCount(size_t& count) override;
    VCOMError GetTestName(size_t index, TXString& name) override;
    VCOMError RunAllTests(Context* context, int32_t runOptions) override;
    VCOMError RunTest(size_t index, Context* context, int32_t runOptions) override;

    // The context of the run under way; null outside a run.
    Context* RunContext() const { return fContext; }

protected:
    // Before a full run: asks the host's file identifier about the test's fixed file, ignoring the answers.
    virtual void setUp();
    virtual void tearDown() {}
    virtual void test_http() {}

private:
    struct STest {
        const char* name = nullptr;
        void (SystemTest_Zeruzid::*run)() = nullptr; // none: the entry is skipped
    };

    std::vector<STest> fTests;
    Context* fContext = nullptr;
};

} // namespace SystemTests
