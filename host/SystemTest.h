#pragma once
// The host's system tests: a module registers a test class in the system-test group (GROUPID_SystemTest);
// the host makes it through the module's entry, asks for its name, a contact and its tests, and runs them
// all or one at a time. Every operation answers kVCOMError_NoError for success.

#include "host/HostTypes.h"
#include "host/VCOM.h"

#include <cstddef>

namespace VazavaZerev::Debug {

// What the host hands a run: its own record of the run, opaque to the tests.
class ISystemTestContext;

class ISystemTest : public IVWUnknown {
public:
    // The test class's name and its category (0 for a module's own tests).
    virtual VCOMError GetName(TXString& name, int32_t& category) = 0;
    // Whom to ask about failures.
    virtual VCOMError GetContact(TXString& contact) = 0;
    virtual VCOMError GetTestCount(size_t& count) = 0;
    // kVCOMError_Failed, leaving the name, for an index at or past the end.
    virtual VCOMError GetTestName(size_t index, TXString& name) = 0;
    // The run's options are the host's; a test may ignore them.
    virtual VCOMError RunAllTests(ISystemTestContext* context, int32_t runOptions) = 0;
    // kVCOMError_Failed, running nothing, for an index at or past the end.
    virtual VCOMError RunTest(size_t index, ISystemTestContext* context, int32_t runOptions) = 0;
};

} // namespace VazavaZerev::Debug
