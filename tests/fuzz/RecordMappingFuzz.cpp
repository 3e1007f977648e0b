// "RecordMapping.xml" of any bytes in the user's settings folder: the mapping the record support reads from
// it, written again, reads as the same mapping in the same order, and a second write makes the same file. A
// file put aside before the write holds the bytes as they were.

#include "FuzzHost.h"
#include "organisation/IRecordAttachSupport.h"

namespace {

using VazavaZerev::Objects::IRecordAttachSupport;
using VazavaZerev::Objects::RecordMaps;
constexpr auto kSettings = VazavaZerev::Filing::eFolderSpecifier_Settings;
const std::filesystem::path kFolder = "Zeruzid";
const std::filesystem::path kFile = kFolder / "RecordMapping.xml";
const std::filesystem::path kAside = kFolder / "RecordMapping.unreadable.xml";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::Run run;
    Fuzz::Host& host = run.Host();
    // The files an earlier input put aside would give this one another name.
    std::filesystem::remove_all(host.Folder(kSettings) / kFolder);
    host.Put(kSettings, kFile, Fuzz::Bytes(data, size));
    IRecordAttachSupport support;
    const RecordMaps read = support.GetMaps();
    support.SetMaps(read);
    const std::string written = host.Get(kSettings, kFile);
    Fuzz::Check(!std::filesystem::exists(host.Folder(kSettings) / kAside) ||
                    host.Get(kSettings, kAside) == Fuzz::Bytes(data, size),
                "a file put aside holds the bytes as they were");
    IRecordAttachSupport again;
    Fuzz::Check(again.GetMaps() == read, "a written mapping reads as what was written");
    again.SetMaps(again.GetMaps());
    Fuzz::Check(host.Get(kSettings, kFile) == written, "a second write makes the same file");
    return 0;
}
