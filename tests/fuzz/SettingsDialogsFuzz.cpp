// The files the discipline settings dialogs read and write, of any bytes, under the dialogs as a user runs
// them: the piping settings confirmed write the floor-heating correction factors, and confirmed again write
// the same file; the electrical settings confirmed without a change leave their tables as they were. Each
// dialog opens and ends, and each input lets go of every instance it made. The host with the shipped
// content is made once; each input starts on its files as shipped.

#include "FuzzHost.h"
#include "definitions/CircuitBreakerSize.h"
#include "definitions/ContentFolder.h"
#include "definitions/DemandFactor.h"
#include "definitions/DistributionSystem.h"
#include "definitions/FHCorrectionFactor.h"
#include "definitions/LoadClassification.h"
#include "definitions/VoltageDefinition.h"
#include "standin/dialogs/DialogUser.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

constexpr auto kContent = VazavaZerev::Filing::eFolderSpecifier_PluginContent;

using namespace MEP::Electrical;
using VWFC::Definitions::sFHCorrectionFactor;
namespace Folders = VWFC::Definitions::ContentFolder;

struct SettingsFile {
    const char* folder;
    const char* name;
    const char* command;
    bool writtenAtOK;
};

const SettingsFile kFiles[] = {
    {Folders::kFloorHeating, sFHCorrectionFactor::kFileName, "PipingSettings", true},
    {Folders::kElectricalTables, sCircuitBreakerSize::kFileName, "ElectricalSettings", false},
    {Folders::kElectricalTables, sDemandFactor::kFileName, "ElectricalSettings", false},
    {Folders::kElectricalTables, sLoadClassification::kFileName, "ElectricalSettings", false},
    {Folders::kElectricalTables, sVoltageDefinition::kFileName, "ElectricalSettings", false},
    {Folders::kElectricalTables, sDistributionSystem::kFileName, "ElectricalSettings", false},
};

// The user opens the settings with the command and confirms them at once.
void Confirm(Standin::Application& app, const char* command) {
    bool shown = false;
    app.Dialogs().Respond([&shown](Standin::DialogUser& user) {
        shown = true;
        user.OK();
    });
    app.RunExtensionMenu(command, 1);
    Fuzz::Check(shown, "the settings dialog opens");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const SettingsFile& file = input.PickValueInArray(kFiles);
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    static Fuzz::Fixture shipped(Fuzz::Host::Content::Shipped);
    Fuzz::Run run(shipped);
    Fuzz::Host& host = run.Host();
    Standin::Application& app = host.App();
    const std::filesystem::path path = std::filesystem::path(file.folder) / file.name;
    host.Put(kContent, path, bytes);
    Confirm(app, file.command);
    const std::string written = host.Get(kContent, path);
    if (!file.writtenAtOK)
        Fuzz::Check(written == bytes, "settings confirmed without a change leave their table as it was");
    Confirm(app, file.command);
    Fuzz::Check(host.Get(kContent, path) == written, "settings confirmed again write the same file");
    run.CheckLetGo();
    return 0;
}
