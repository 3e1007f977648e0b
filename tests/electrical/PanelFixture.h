#pragma once
// Panels and devices on circuits, made in the test: panels of the module's three panel types with a name and
// their primary power connector, devices (test equipment) with electrical connectors, and stored circuits of
// discipline 3 on a panel, their members joined as the system tool joins them.

#include "connectors/SystemMembership.h"
#include "electrical/ElectricalIdentifiers.h"
#include "electrical/IElectricalSystemSupport.h"
#include "electrical/VWPanelObj.h"
#include "equipment/EquipmentFixture.h"

#include <string>

inline constexpr const char* kBranchPanelType = "QV_BranchPanel";
inline constexpr const char* kSwitchBoardType = "QV_SwitchBoard";
inline constexpr const char* kDataPanelType = "QV_DataPanel";

class PanelFixture : public EquipmentFixture {
protected:
    using sPanel = MEP::Electrical::sPanel;
    using sSystem = VWFC::Definitions::sSystem;

    void SetUp() override {
        EquipmentFixture::SetUp();
        for (const char* type : {kBranchPanelType, kSwitchBoardType, kDataPanelType})
            ASSERT_TRUE(app.ParametricTypes().EnsureType(type)) << type;
    }

    // An unnumbered panel of the type: nothing regenerated, no wrapper built.
    MCObjectHandle NewPanel(const char* type, const char* name, const Overrides& values = {}) {
        Overrides all{{"PanelName", name}};
        all.insert(all.end(), values.begin(), values.end());
        return Equipment(type, all);
    }
    // A panel numbered as its first wrapper numbers it.
    MCObjectHandle Panel(const char* type, const char* name, const Overrides& values = {}) {
        const MCObjectHandle panel = NewPanel(type, name, values);
        VWFC::VWObjects::VWPanelObj wrapper(panel);
        return panel;
    }
    static int32_t PanelId(MCObjectHandle panel) {
        return VWFC::VWObjects::VWParametricObj(panel).GetParamLong("PanelID");
    }

    // A power connector of the object, primary unless the values say otherwise.
    MCObjectHandle PowerConnector(MCObjectHandle object, const Overrides& values = {}) {
        Overrides all{{"__Family", "0"}, {"Primary", "TRUE"}};
        all.insert(all.end(), values.begin(), values.end());
        return AddConnector(object, kElectrical, all);
    }
    // A device with one connector carrying the loads of the three phases and the load classification.
    MCObjectHandle Device(const sSystem& circuit, double phase1, double phase2 = 0, double phase3 = 0,
                          int32_t classification = -1) {
        const MCObjectHandle device = Equipment();
        Join(LoadConnector(device, phase1, phase2, phase3, classification), circuit);
        return device;
    }
    MCObjectHandle LoadConnector(MCObjectHandle device, double phase1, double phase2 = 0, double phase3 = 0,
                                 int32_t classification = -1) {
        return PowerConnector(device, {{"Primary", "FALSE"},
                                       {"ApparentLoad_Phase1", std::to_string(phase1)},
                                       {"ApparentLoad_Phase2", std::to_string(phase2)},
                                       {"ApparentLoad_Phase3", std::to_string(phase3)},
                                       {"__LoadCategory", std::to_string(classification)}});
    }

    // A stored circuit of the family on the panel, at the place given in the panel.
    sSystem Circuit(const char* name, int32_t panelId, int32_t family = 0, int32_t panelOrder = -1) {
        sSystem circuit;
        VWFC::Definitions::Systems::Get(MEP::kElectrical,
                                        uint32_t(AddSystem(MEP::kElectrical, name, family, 0)), circuit);
        circuit.panelId = panelId;
        circuit.panelOrder = panelOrder;
        Store(circuit);
        return circuit;
    }
    void Store(sSystem circuit) {
        InEvent([&] { VWFC::Definitions::Systems::Edit_(MEP::kElectrical, circuit); });
    }
    static sSystem Stored(const sSystem& circuit) {
        sSystem stored;
        VWFC::Definitions::Systems::Get(MEP::kElectrical, uint32_t(circuit.id), stored);
        return stored;
    }
    void Join(MCObjectHandle connector, const sSystem& circuit) {
        InEvent(
            [&] { VWFC::VWObjects::SystemMembership::AssignToSystem(connector, MEP::kElectrical, circuit); });
    }
    // A circuit of the feeding panel holding the fed panel's primary power connector.
    void Feed(MCObjectHandle feeding, MCObjectHandle fed, const char* circuitName) {
        Join(PowerConnector(fed), Circuit(circuitName, PanelId(feeding)));
    }

    // The panel names of the records, in order.
    static std::vector<std::string> Names(const std::vector<sPanel>& panels) {
        std::vector<std::string> names;
        for (const sPanel& panel : panels)
            names.push_back(panel.name.GetStdString());
        return names;
    }
    // How many alerts the user saw with the title of the key in the table.
    size_t AlertsTitled(const char* table, const char* key) {
        const TXString title = TXResStr(table, key);
        EXPECT_FALSE(title.IsEmpty()) << key;
        return size_t(std::ranges::count_if(
            app.Alerts(), [&title](const Standin::AlertRecord& alert) { return alert.text == title; }));
    }
};

// The same with the electrical systems service at hand, as the module registers it.
class PanelServiceFixture : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        ASSERT_TRUE(service.Query(Zeruzid::IID_IElectricalSystemSupport));
    }
    void TearDown() override {
        service.Release();
        PanelFixture::TearDown();
    }

    VCOMPtr<VazavaZerev::Objects::IElectricalSystemSupport> service;
};
