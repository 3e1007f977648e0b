/*
 * Answers the host's system-test calls from a list that GetTestCount rebuilds. Both run methods
 * call GetTestCount themselves, while GetTestName reads the list as the last count left it. The
 * context is set before a test runs and cleared afterwards.
 */
#include "frame/SystemTest_Zeruzid.h"

#include "host/Filing.h"

namespace SystemTests {

namespace {

constexpr const char* kContact = "support@zeruzid.example";
// The file that setUp asks about, in the user's settings folder.
constexpr const char* kFixedFile = "Zeruzid/SystemTest.txt";

} // namespace

VCOMError SystemTest_Zeruzid::GetName(TXString& name, int32_t& category) {
    name = "Zeruzid";
    category = 0;
    return kVCOMError_NoError;
}

VCOMError SystemTest_Zeruzid::GetContact(TXString& contact) {
    contact = kContact;
    return kVCOMError_NoError;
}

VCOMError SystemTest_Zeruzid::GetTestCount(size_t& count) {
    // Clearing first keeps repeated calls from adding duplicates: the count stays 1.
    fTests.clear();
    fTests.push_back({"test http", &SystemTest_Zeruzid::test_http});
    count = fTests.size();
    return kVCOMError_NoError;
}

VCOMError SystemTest_Zeruzid::GetTestName(size_t index, TXString& name) {
    // Until the list has been built it is empty, and even index 0 fails.
    if (index >= fTests.size())
        return kVCOMError_Failed;
    name = fTests[index].name;
    return kVCOMError_NoError;
}

VCOMError SystemTest_Zeruzid::RunAllTests(Context* context, int32_t) {
    fContext = context;
    size_t count = 0;
    GetTestCount(count);
    if (count > 0) {
        setUp();
        for (const STest& test : fTests)
            if (test.run)
                (this->*test.run)();
        tearDown();
    }
    fContext = nullptr;
    return kVCOMError_NoError;
}

// A single test runs without setUp and tearDown, unlike a full run.
VCOMError SystemTest_Zeruzid::RunTest(size_t index, Context* context, int32_t) {
    size_t count = 0;
    GetTestCount(count);
    if (index >= count)
        return kVCOMError_Failed;
    fContext = context;
    if (const auto run = fTests[index].run)
        (this->*run)();
    fContext = nullptr;
    return kVCOMError_NoError;
}

void SystemTest_Zeruzid::setUp() {
    using namespace VazavaZerev::Filing;
    VCOMPtr<IFileIdentifier> file(IID_FileIdentifier);
    // Without a file identifier the preparation ends quietly, and the tests still run.
    if (!file)
        return;
    file->Set(eFolderSpecifier_Settings, true, kFixedFile);
    TXString path;
    file->GetFullPath(path);
    bool exists = false;
    file->Exists(exists);
}

} // namespace SystemTests
