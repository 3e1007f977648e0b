#pragma once
// A drawing of N lighting fixtures on 100 panels: 10 switchboards ("SB1" ...) feeding 9 branch panels each
// ("BP1" ...), the fixtures on power circuits of 10 spread over the branch panels in turn, each fixture
// asking 100 VA on phase 1 through one power connector. The circuits may be kept to the first branch panels,
// and the drawing may have fewer or more switchboards, each with its 9 branch panels (or as many as given).

#include "connectors/SystemMembership.h"
#include "definitions/Systems.h"
#include "electrical/VWPanelObj.h"
#include "host/VWParametricObj.h"
#include "standin/application/Application.h"

#include <algorithm>
#include <string>
#include <vector>

namespace PanelBench {

using VWFC::Definitions::sSystem;

constexpr int kSwitchBoards = 10;
constexpr int kBranchesEach = 9;
constexpr int kCircuitSize = 10;
constexpr double kDeviceLoad = 100;
constexpr const char* kDeviceType = "QV_LightingFixture";

class PanelDrawing {
public:
    // The circuits go to the first `branchesUsed` branch panels in turn (all of them by default).
    PanelDrawing(Standin::Application& app, int devices, size_t branchesUsed = kSwitchBoards * kBranchesEach,
                 int switchBoards = kSwitchBoards, int branchesEach = kBranchesEach)
        : fApp(app), fBranchesEach(size_t(branchesEach)) {
        for (const char* type : {"QV_SwitchBoard", "QV_BranchPanel", kDeviceType})
            fApp.ParametricTypes().EnsureType(type);
        for (int s = 0; s < switchBoards; ++s) {
            fBoards.push_back(Panel("QV_SwitchBoard", "SB" + std::to_string(s + 1)));
            for (int b = 0; b < branchesEach; ++b) {
                fBranches.push_back(Panel("QV_BranchPanel", "BP" + std::to_string(s * branchesEach + b + 1)));
                Join(Primary(fBranches.back()), Circuit(fBoards.back()));
            }
        }
        for (int k = 0; k < devices; ++k) {
            if (k % kCircuitSize == 0)
                fCircuit = Circuit(fBranches[size_t(k / kCircuitSize) %
                                             std::clamp(branchesUsed, size_t(1), fBranches.size())]);
            const MCObjectHandle device = fApp.Doc().CreateParametric(kDeviceType);
            Join(Connector(device, false), fCircuit);
        }
    }

    // The panel ID of the k-th branch panel ("BP1" is the first).
    int32_t BranchId(size_t k) const {
        return VWFC::VWObjects::VWParametricObj(fBranches.at(k)).GetParamLong("PanelID");
    }

    // Every panel, each switchboard followed by its branch panels.
    std::vector<MCObjectHandle> Panels() const {
        std::vector<MCObjectHandle> panels;
        for (size_t s = 0; s < fBoards.size(); ++s) {
            panels.push_back(fBoards[s]);
            for (size_t b = 0; b < fBranchesEach; ++b)
                panels.push_back(fBranches[s * fBranchesEach + b]);
        }
        return panels;
    }

    // The sum of the loads the switchboards' primary connectors show.
    double BoardsTotal() const {
        double total = 0;
        for (MCObjectHandle board : fBoards)
            total += VWFC::VWObjects::VWParametricObj(Primary(board)).GetParamReal("ApparentLoad_Phase1");
        return total;
    }

private:
    MCObjectHandle Panel(const char* type, const std::string& name) {
        const MCObjectHandle panel = fApp.Doc().CreateParametric(type);
        VWFC::VWObjects::VWParametricObj(panel).SetParamString("PanelName", TXString(name.c_str()));
        VWFC::VWObjects::VWPanelObj numbered(panel);
        Connector(panel, true);
        return panel;
    }
    // A power connector in the object's profile group: the panel's primary one, or a device's with its load.
    MCObjectHandle Connector(MCObjectHandle object, bool primary) {
        MCObjectHandle group = fApp.SDK().GetCustomObjectProfileGroup(object);
        if (!group) {
            group = fApp.SDK().CreateGroup();
            fApp.SDK().SetCustomObjectProfileGroup(object, group);
        }
        const MCObjectHandle connector =
            fApp.SDK().CreateCustomObject("QV_ElectricalConnector", {0, 0, 0}, 0);
        VWFC::VWObjects::VWParametricObj parameters(connector);
        parameters.SetParamString("__Family", "0");
        parameters.SetParamBool("Primary", primary);
        if (!primary)
            parameters.SetParamReal("ApparentLoad_Phase1", kDeviceLoad);
        fApp.SDK().AddObjectToContainer(connector, group);
        return connector;
    }
    static MCObjectHandle Primary(MCObjectHandle panel) {
        return gSDK->FirstMemberObj(gSDK->GetCustomObjectProfileGroup(panel));
    }
    sSystem Circuit(MCObjectHandle panel) {
        sSystem circuit;
        circuit.name = TXString("C" + std::to_string(++fCircuits));
        circuit.family = 0;
        circuit.familyType = 0;
        circuit.panelId = VWFC::VWObjects::VWParametricObj(panel).GetParamLong("PanelID");
        VWFC::Definitions::Systems::Add_(MEP::kElectrical, circuit, {});
        return circuit;
    }
    static void Join(MCObjectHandle connector, const sSystem& circuit) {
        VWFC::VWObjects::SystemMembership::AssignToSystem(connector, MEP::kElectrical, circuit);
    }

    Standin::Application& fApp;
    size_t fBranchesEach;
    std::vector<MCObjectHandle> fBoards;
    std::vector<MCObjectHandle> fBranches;
    sSystem fCircuit;
    int fCircuits = 0;
};

} // namespace PanelBench
