// A material file of any bytes: when the import takes it, its export succeeds and imports as the same
// material, value for value, and exporting that writes the same file.

#include "FuzzHost.h"
#include "definitions/PipeData.h"

#include <algorithm>

namespace {

constexpr auto kContent = VazavaZerev::Filing::eFolderSpecifier_PluginContent;
const std::filesystem::path kFile = "Zeruzid/Ducting - Materials/Fuzz.csv";

// Equal in every field, the article, the length and the flags too; numbers bit for bit.
bool Same(const sMEPSize& a, const sMEPSize& b) {
    return a.article == b.article && a.nominal == b.nominal && a.outer == b.outer && a.inner == b.inner &&
           a.thickness == b.thickness && a.maxLength == b.maxLength && a.useAsHeight == b.useAsHeight &&
           a.useAsWidth == b.useAsWidth && a.useInLists == b.useInLists && a.useForSizing == b.useForSizing;
}

bool Same(const sMEPMaterial& a, const sMEPMaterial& b) {
    return a.name == b.name && a.roughness == b.roughness &&
           std::ranges::equal(a.sizes, b.sizes,
                              [](const sMEPSize& x, const sMEPSize& y) { return Same(x, y); });
}

// Every material written, none left out, every file of a removed one deleted.
bool WroteAll(const PipeData::ExportOutcome& outcome) {
    return outcome.complete && outcome.notWritten.empty();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::Run run;
    Fuzz::Host& host = run.Host();
    host.Put(kContent, kFile, Fuzz::Bytes(data, size));
    PipeData folder(MEP::kDucting);
    const std::vector<sMEPMaterial> imported = folder.Import();
    // "---" and, when the file was taken, its material.
    if (imported.size() < 2)
        return 0;
    Fuzz::Check(WroteAll(folder.Export(imported)), "an imported material is exported whole");
    const std::string exported = host.Get(kContent, kFile);
    const std::vector<sMEPMaterial> again = folder.Import();
    Fuzz::Check(std::ranges::equal(again, imported,
                                   [](const sMEPMaterial& a, const sMEPMaterial& b) { return Same(a, b); }),
                "an exported material imports unchanged");
    Fuzz::Check(WroteAll(folder.Export(again)), "it is exported whole again");
    Fuzz::Check(host.Get(kContent, kFile) == exported, "the second export writes the same file");
    return 0;
}
