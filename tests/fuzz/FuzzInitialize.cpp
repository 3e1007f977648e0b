// What every fuzz target does once, before its first input: fills what the process keeps for every host it
// makes from the first use on (the string tables parsed, the folders of their containers listed) and makes
// the empty drawing each input leaves its host. An input that filled them would end holding more memory than
// it started with, and libFuzzer then plays it a second time to look for a leak: each input that first
// reached a table was played twice. Filled here, every input finds them as every later input does.

#include "FuzzHost.h"

#include <filesystem>

namespace {

// Parses every string table of the resource containers once, through a host of its own.
void ParseEveryStringTable() {
    Fuzz::Host host(Fuzz::Host::Content::Shipped);
    Standin::StringTables& strings = host.App().Strings();
    for (const char* container : {"Zeruzid", "Vazavazerev", "CWLibraryUniversal1"}) {
        const TXString tables = TXString(container) + "/Strings";
        const std::optional<std::filesystem::path> folder = strings.ResolveFile(tables);
        if (!folder)
            continue;
        for (const std::filesystem::directory_entry& entry :
             std::filesystem::recursive_directory_iterator(*folder))
            if (entry.is_regular_file() && entry.path().extension() == ".vwstrings")
                strings.Find(tables + "/" + TXString(entry.path().lexically_relative(*folder).string()), "");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    ParseEveryStringTable();
    Fuzz::Host::EmptyDrawing();
    return 0;
}
