// "RecordMapping.xml" of any bytes in the user's settings folder: the mapping the record support reads from
// it, written again, reads as the same mapping in the same order, and a second write makes the same file.

#include "FuzzHost.h"
#include "organisation/IRecordAttachSupport.h"

namespace {

using VazavaZerev::Objects::IRecordAttachSupport;
using VazavaZerev::Objects::RecordMaps;
constexpr auto kSettings = VazavaZerev::Filing::eFolderSpecifier_Settings;
const std::filesystem::path kFile = "Zeruzid/RecordMapping.xml";

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::Run run;
    Fuzz::Host& host = run.Host();
    host.Put(kSettings, kFile, Fuzz::Bytes(data, size));
    IRecordAttachSupport support;
    const RecordMaps read = support.GetMaps();
    support.SetMaps(read);
    const std::string written = host.Get(kSettings, kFile);
    IRecordAttachSupport again;
    Fuzz::Check(again.GetMaps() == read, "a written mapping reads as what was written");
    again.SetMaps(again.GetMaps());
    Fuzz::Check(host.Get(kSettings, kFile) == written, "a second write makes the same file");
    return 0;
}
