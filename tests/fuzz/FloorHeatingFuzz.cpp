// Floor-heating tables of any bytes: the correction factors read, written and read again are the factors
// read, value for value, and a second save writes the same file; the capacity table of a material reads
// without fault.

#include "FuzzHost.h"
#include "definitions/FHCorrectionFactor.h"
#include "definitions/FloorHeatingCapacity.h"

#include <algorithm>

namespace {

using VWFC::Definitions::sFHCorrectionFactor;
constexpr auto kContent = VazavaZerev::Filing::eFolderSpecifier_PluginContent;

bool Same(const sFHCorrectionFactor& a, const sFHCorrectionFactor& b) {
    return a.index == b.index && a.name == b.name && a.description == b.description && a.factor == b.factor;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::Run run;
    Fuzz::Host& host = run.Host();
    const std::string_view bytes = Fuzz::Bytes(data, size);
    const std::filesystem::path factorsFile = "Zeruzid/Piping/FloorHeating/CorrectionFactors.csv";
    host.Put(kContent, factorsFile, bytes);
    std::vector<sFHCorrectionFactor> read = sFHCorrectionFactor::Get();
    const std::vector<sFHCorrectionFactor> first = read;
    const bool written = sFHCorrectionFactor::Set(read);
    if (!written) {
        // A file whose text cannot be read whole is refused, and left as it was.
        Fuzz::Check(!Fuzz::IsAscii(bytes), "the factors read of plain text can be written");
        Fuzz::Check(host.Get(kContent, factorsFile) == bytes, "a file refused is left as it was");
    }
    const std::string saved = host.Get(kContent, factorsFile);
    read = sFHCorrectionFactor::Get();
    if (written) {
        Fuzz::Check(std::ranges::equal(read, first, Same), "the factors written read back unchanged");
        Fuzz::Check(sFHCorrectionFactor::Set(read), "the factors read again can be written");
        Fuzz::Check(host.Get(kContent, factorsFile) == saved, "a save of what a save wrote writes the same");
    }

    host.Put(kContent, "Zeruzid/Piping/FloorHeating/Materials/Fuzz.csv", bytes);
    VWFC::Definitions::FloorHeatingCapacity::Get("Fuzz.csv");
    return 0;
}
