// N circuits made and assigned one after another in a drawing of 2N lamps and one branch panel, as a user
// makes them: two lamps selected, "CreateSystem" for circuits with the new-system dialog confirmed on the
// name it suggests, then the electrical system tool chosen and the branch panel picked in its panel
// pull-down. Each command reads only the fields of the stored circuits it needs (ids, numbers, names, panel
// IDs) and looks one circuit up by its id alone, so the cost per circuit must stay flat as the circuits grow.
// Each iteration starts from a new drawing (made outside the timing).

#include "DeviceCommands.h"
#include "SelectedLamps.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "definitions/Systems.h"
#include "electrical/VWPanelObj.h"
#include "standin/dialogs/DialogUser.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using VWFC::Definitions::sSystem;

constexpr const char* kElectricalSystemTool = "qf_ElectricalSystem Tool";
// The panel pull-down as the host numbers the mode-bar groups; item 1 is the first panel listed.
constexpr size_t kPanelPulldown = 4;
// The shipped voltage definition of 230 V line to ground.
constexpr int32_t kLineToGround230V = 1;

// A drawing of 2N lamps and one branch panel "BP", with a power circuit of 230 V as the active system, whose
// family type and voltage the new-system dialog offers.
std::unique_ptr<LoadedHost> LampsAndPanel(int64_t circuits) {
    std::unique_ptr<LoadedHost> host = LampBench::SelectedLamps(2 * circuits);
    Standin::Application& app = host->app;
    app.ParametricTypes().EnsureType("QV_BranchPanel");
    const MCObjectHandle panel = app.Doc().CreateParametric("QV_BranchPanel");
    VWFC::VWObjects::VWParametricObj(panel).SetParamString("PanelName", "BP");
    VWFC::VWObjects::VWPanelObj numbered(panel);
    sSystem active;
    active.name = "L";
    active.family = MEP::Electrical::kFamilyPower;
    active.familyType = MEP::Electrical::kFamilyPower;
    active.voltage = kLineToGround230V;
    VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport>(Zeruzid::IID_IMEPSystemSupport)
        ->SetActiveSystem(MEP::kElectrical, active);
    app.SDK().DeselectAll();
    return host;
}

std::vector<HostObject*> DrawnLamps(Standin::Document& document) {
    std::vector<HostObject*> lamps;
    for (HostObject* object : document.Traverse(TraversalOptions::AllDrawing))
        if (VWFC::VWObjects::VWDeviceObj::GetDeviceType(object) == MEP::Electrical::kLightingFixture)
            lamps.push_back(object);
    return lamps;
}

void MakeAndAssign(Standin::Application& app, const std::vector<HostObject*>& lamps) {
    for (size_t k = 0; k + 1 < lamps.size(); k += 2) {
        app.SDK().DeselectAll();
        app.SDK().SetSelected(lamps[k], true);
        app.SDK().SetSelected(lamps[k + 1], true);
        app.Dialogs().Respond([](Standin::DialogUser& user) { user.OK(); });
        app.RunExtensionMenu("CreateSystem", MEP::kElectrical);
        app.ChooseTool(kElectricalSystemTool);
        app.ToolModeEvent(kPanelPulldown, 1);
        app.ReleaseTool();
    }
}

void CircuitsMadeAndAssigned(benchmark::State& state) {
    const int64_t circuits = state.range(0);
    std::unique_ptr<LoadedHost> host;
    TimeOnNewDrawings(
        state,
        [&] {
            host.reset();
            host = LampsAndPanel(circuits);
            return DrawnLamps(host->app.Doc());
        },
        [&](const std::vector<HostObject*>& lamps) { MakeAndAssign(host->app, lamps); });
    const VWFC::Definitions::TSystems stored = VWFC::Definitions::Systems::Get(MEP::kElectrical);
    if (stored.size() != size_t(circuits) ||
        VWFC::VWObjects::VWPanelObj::GetAssignedCircuits(stored.back().panelId).size() != size_t(circuits) ||
        stored.back().panelId == -1)
        state.SkipWithError("not every circuit was made and assigned to the panel");
    state.SetItemsProcessed(state.iterations() * circuits);
}
BENCHMARK(CircuitsMadeAndAssigned)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);

} // namespace
