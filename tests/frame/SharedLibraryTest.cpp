// The module as the host loads it: a shared library that exports its three entry functions and nothing
// else of its own, and registers the same classes as the linked build.

#include "support/HostFixture.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <sstream>
#include <string>

namespace {

std::set<std::string> DefinedDynamicSymbols(const std::string& library) {
    std::set<std::string> symbols;
    const std::string command = "nm -D --defined-only " + library;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return symbols;
    char line[1024];
    while (std::fgets(line, sizeof(line), pipe)) {
        std::istringstream fields(line);
        std::string address, type, name;
        if (fields >> address >> type >> name)
            symbols.insert(name);
    }
    pclose(pipe);
    return symbols;
}

TEST(SharedLibrary, ExportsOnlyTheEntryFunctions) {
    EXPECT_EQ(DefinedDynamicSymbols(ZERUZID_MODULE_PATH),
              (std::set<std::string>{"plugin_module_main", "plugin_module_ver", "plugin_module_deinit"}));
}

using SharedLibraryModule = HostFixture;

TEST_F(SharedLibraryModule, LoadedWithDlopenRegistersTheSameClasses) {
    Standin::Application loaded;
    auto& library = loaded.LoadLibrary(ZERUZID_MODULE_PATH);
    EXPECT_EQ(library.version(), 2800);
    loaded.Register(library);

    ASSERT_EQ(loaded.Registrations().size(), app.Registrations().size());
    for (size_t i = 0; i < app.Registrations().size(); ++i) {
        EXPECT_EQ(loaded.Registrations()[i].iid, app.Registrations()[i].iid);
        EXPECT_EQ(loaded.Registrations()[i].group, app.Registrations()[i].group);
    }

    // Instances made across the library boundary are counted and handed back like linked ones. A service
    // is asked for, since the host hands it back as soon as its count falls to zero.
    const auto service =
        std::find_if(app.Registrations().begin(), app.Registrations().end(),
                     [](const Standin::Registration& registration) { return !registration.group; });
    ASSERT_NE(service, app.Registrations().end());
    IVWUnknown* instance = nullptr;
    ASSERT_EQ(loaded.QueryInterface(service->iid, &instance), kVCOMError_NoError);
    ASSERT_NE(instance, nullptr);
    instance->Release();
    EXPECT_EQ(loaded.SDK().ForeignReferences(), 0u);
    EXPECT_THAT(loaded.Shutdown(), ::testing::IsEmpty());
}

TEST(SharedLibrary, AMissingLibraryIsAClearError) {
    Standin::Application app;
    try {
        app.LoadLibrary("/nonexistent/libZeruzid.so");
        FAIL() << "loading a missing library must fail";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/libZeruzid.so"), std::string::npos);
    }
}

} // namespace
