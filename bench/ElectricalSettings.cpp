// Confirming the electrical settings dialog with the numbering choice switched, over N circuits of 10
// family types (no circuit objects): one run opens the dialog from its menu, the user switches between
// numbering by family and by family type and confirms, which stores the record and numbers every circuit
// 1 to N in stored order. The numbers are given in one pass and the list is written once, so the cost per
// circuit must stay flat as the circuits grow.

#include "LoadedHost.h"
#include "definitions/FamilyTypes.h"
#include "definitions/Systems.h"
#include "frame/UndoSupport.h"
#include "settings_dialogs/CElectricalSettingsDialog.h"
#include "standin/dialogs/DialogUser.h"

#include <benchmark/benchmark.h>

namespace {

using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
using VWFC::VWUI::CElectricalSettingsDialog;

constexpr int kFamilyTypes = 10;

// The circuits, each family type's numbered from 1 as numbering by family type gives them.
void StoreCircuits(int count) {
    CUndoSupport undo(21, "circuits");
    std::vector<int32_t> types;
    for (int type = 0; type < kFamilyTypes; ++type) {
        VWFC::Definitions::sFamilyType familyType;
        familyType.name = TXString("Type ") + TXString::ToStringInt(type);
        familyType.family = 0;
        VWFC::Definitions::FamilyTypes::Add(MEP::kElectrical, familyType);
        types.push_back(familyType.id);
    }
    VWFC::Definitions::TSystems circuits;
    for (int circuit = 0; circuit < count; ++circuit) {
        sSystem system;
        system.id = circuit;
        system.family = 0;
        system.familyType = types[size_t(circuit % kFamilyTypes)];
        system.number = circuit / kFamilyTypes + 1;
        system.name = TXString("C ") + TXString::ToStringInt(circuit);
        circuits.push_back(system);
    }
    Systems::Save_(MEP::kElectrical, circuits);
}

void SwitchNumbering(benchmark::State& state) {
    LoadedHost host;
    const int circuits = int(state.range(0));
    StoreCircuits(circuits);
    int32_t choice = 0;
    for (auto _ : state) {
        host.app.Dialogs().Respond([choice](Standin::DialogUser& user) {
            user.Choose(CElectricalSettingsDialog::kCircuitRange, choice);
            user.OK();
        });
        host.app.RunExtensionMenu("ElectricalSettings", 0);
        choice = 1 - choice;
    }
    const VWFC::Definitions::TSystems stored = Systems::Get(MEP::kElectrical);
    if (stored.size() != size_t(circuits) || stored.back().number != circuits)
        state.SkipWithError("the circuits are not numbered 1 to N");
    state.SetItemsProcessed(state.iterations() * circuits);
}
BENCHMARK(SwitchNumbering)->Name("ElectricalSettings")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
