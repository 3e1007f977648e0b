// Electrical table files of any bytes: a save of what was read succeeds (a file whose text cannot be read
// whole is refused, naming why, and left as it was; one of plain ASCII is refused only when its first line
// opens a quote it never closes), and reading and saving that again writes the same file, so the rows read
// come back unchanged and no line is lost or doubled.

#include "FuzzHost.h"
#include "definitions/CircuitBreakerSize.h"
#include "definitions/DemandFactor.h"
#include "definitions/DistributionSystem.h"
#include "definitions/LoadClassification.h"
#include "definitions/VoltageDefinition.h"
#include "host/TXResStr.h"

#include <functional>

namespace {

using namespace MEP::Electrical;
constexpr auto kContent = VazavaZerev::Filing::eFolderSpecifier_PluginContent;

struct Table {
    const char* file;
    std::function<VWFC::Definitions::TableFile::Saved()> saveWhatIsRead;
};

const Table kTables[] = {
    {"Circuit breakers.csv", [] { return sCircuitBreakerSize::Set(sCircuitBreakerSize::Get()); }},
    {"Demand factors.csv", [] { return sDemandFactor::SetFactors(sDemandFactor::GetFactors()); }},
    {"Load classifications.csv",
     [] {
         std::vector<sLoadClassification> rows = sLoadClassification::GetLoadClassifications();
         return sLoadClassification::SetLoadClassifications(rows);
     }},
    {"Voltage definitions.csv",
     [] {
         std::vector<sVoltageDefinition> rows = sVoltageDefinition::Get();
         return sVoltageDefinition::Set(rows);
     }},
    {"Distribution systems.csv",
     [] {
         std::vector<sDistributionSystem> rows = sDistributionSystem::Get();
         return sDistributionSystem::Set(rows);
     }},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Fuzz::Run run;
    Fuzz::Host& host = run.Host();
    for (const Table& table : kTables) {
        const std::filesystem::path path = std::filesystem::path("Zeruzid/Electrical") / table.file;
        const std::string_view bytes = Fuzz::Bytes(data, size);
        host.Put(kContent, path, bytes);
        if (const VWFC::Definitions::TableFile::Saved first = table.saveWhatIsRead(); !first) {
            Fuzz::Check(!first.reason.IsEmpty(), "a save refused names why");
            Fuzz::Check(
                !Fuzz::IsAscii(bytes) || first.reason == "Line 1: " + GlobalText("Table_HeaderQuoteOpen"),
                "what was read of plain text can be saved, unless its header's quote is never closed");
            Fuzz::Check(host.Get(kContent, path) == bytes, "a file refused is left as it was");
            continue;
        }
        const std::string saved = host.Get(kContent, path);
        Fuzz::Check(table.saveWhatIsRead(), "what was saved and read can be saved");
        Fuzz::Check(host.Get(kContent, path) == saved, "a save of what a save wrote writes the same");
    }
    return 0;
}
