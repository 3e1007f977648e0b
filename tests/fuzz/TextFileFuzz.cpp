// A text file of any bytes: its lines, written through the host's text file and read again, are the lines
// read.

#include "FuzzHost.h"
#include "services/Explorer.h"

namespace {
constexpr auto kContent = VazavaZerev::Filing::eFolderSpecifier_PluginContent;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::Run run;
    Fuzz::Host& host = run.Host();
    host.Put(kContent, "Fuzz/file.txt", Fuzz::Bytes(data, size));
    TXStringArray read;
    Fuzz::Check(Explorer::GetFileContent(kContent, true, "Fuzz/", "file.txt", read), "the file reads");
    Fuzz::Check(Explorer::SetFileContent(kContent, true, "Fuzz", "file.txt", read),
                "its lines can be written");
    TXStringArray again;
    Fuzz::Check(Explorer::GetFileContent(kContent, true, "Fuzz/", "file.txt", again), "the file reads again");
    Fuzz::Check(again == read, "the lines written read back unchanged");
    return 0;
}
