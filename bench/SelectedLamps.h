#pragma once
// A drawing of N selected lamps on a 1 m grid, each with one free power connector in its profile group, and
// the command "CreateSystem" that puts them on one power circuit whose family type draws its circuits.

#include "GridDevices.h"
#include "LoadedHost.h"
#include "connectors/CMenu_CreateSystem.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "electrical/VWCircuitObj.h"
#include "host/ISDK.h"

#include <memory>
#include <optional>
#include <vector>

namespace LampBench {

constexpr const char* kLampType = "QV_LightingFixture";

inline std::unique_ptr<LoadedHost> SelectedLamps(int64_t count) {
    auto host = std::make_unique<LoadedHost>();
    Standin::Application& app = host->app;
    app.ParametricTypes().EnsureType(kLampType);
    app.ParametricTypes().EnsureType("QV_ElectricalCircuit");
    app.SDK().SupportUndoAndRemove();
    VWFC::Definitions::FamilyTypes::GetCreateRF_ElectricalFamilyTypes();
    app.SDK().EndUndoEvent();
    for (int64_t k = 0; k < count; ++k)
        app.SDK().SetSelected(GridDevice(app, kLampType, k).device, true);
    return host;
}

// The selected lamps joined to a new circuit "L1" of the drawing's family type of the power family, which
// draws its circuits.
inline void CreateCircuitOfSelected() {
    VWFC::Definitions::sSystem entered;
    entered.name = "L1";
    entered.family = 0;
    entered.familyType = MEP::Electrical::kFamilyPower;
    Zeruzid::CMenu_AddSystem_EventSink::CreateSystem(MEP::kElectrical, {entered, false},
                                                     [](MEP::eDiscipline) { return std::nullopt; });
}

// How many times the drawing's one circuit object was regenerated; -1 when the drawing has none or several.
inline int CircuitRegenerations() {
    const std::vector<MCObjectHandle> circuits = VWFC::VWObjects::VWCircuitObj::GetCircuitObjects();
    return circuits.size() == 1 ? circuits.front()->regenerations : -1;
}

// A new drawing, the one before gone first, of N selected lamps put on one circuit by "CreateSystem"; how
// many times its circuit object was regenerated so far.
inline int NewCircuitOfLamps(std::unique_ptr<LoadedHost>& host, int64_t count) {
    host.reset();
    host = SelectedLamps(count);
    CreateCircuitOfSelected();
    return CircuitRegenerations();
}

} // namespace LampBench
