// The electrical systems service on circuits: assigning one to a panel (refused when the panel is full),
// the equipment and the symbol census of a circuit, and the circuits of a panel.

#include "PanelFixture.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using VazavaZerev::Objects::IElectricalSystemSupport;

class ElectricalSystemSupport : public PanelServiceFixture {
protected:
    // Runs the assignment inside an event and carries the answer out through the captured
    // variable, which stays -1 if the call is not made.
    int32_t Assign(const sSystem& circuit, int32_t panelId) {
        int32_t answer = -1;
        InEvent([&] { answer = service->AssignCircuitToPanel(circuit, panelId); });
        return answer;
    }
    // Counts the alerts raised so far in the test, not those of the last call, so expected values
    // are running totals.
    size_t FullAlerts() { return AlertsTitled("MEPSettings", "Alert_PanelFull_Title"); }
};

TEST_F(ElectricalSystemSupport, AFullPanelRefusesACircuitWithTheAlertIncludingOneItHolds) {
    const int32_t full =
        PanelId(Panel(kBranchPanelType, "BP", {{"LimitCircuits", "TRUE"}, {"MaxCircuits", "2"}}));
    // Holds its maximum of 1 through C3, but LimitCircuits is not set, so the maximum is not in
    // force.
    const int32_t open = PanelId(Panel(kBranchPanelType, "Open", {{"MaxCircuits", "1"}}));
    const sSystem held = Circuit("C1", full);
    Circuit("C2", full);
    Circuit("C3", open);
    const sSystem free = Circuit("C4", -1);

    struct Case {
        const char* what;
        sSystem circuit;
        int32_t panelId;
        int32_t answer;
        // The panel number in the saved circuit after the call; a refusal must leave the earlier
        // one in place.
        int32_t stored;
        size_t alerts;
    };
    // The order matters, since each case starts from what the former left: C4 goes from -1 to the
    // open panel and then to 99, and taking C1 off the full panel makes the room used after the
    // loop. The alert total reaches 2 with the second refusal and stays there.
    const Case cases[] = {
        {"a third circuit on the full panel", free, full, IElectricalSystemSupport::kPanelFull, -1, 1},
        {"one of its own again", held, full, IElectricalSystemSupport::kPanelFull, full, 2},
        {"a panel holding its maximum but not limited", free, open, IElectricalSystemSupport::kDone, open, 2},
        {"off the full panel", held, -1, IElectricalSystemSupport::kDone, -1, 2},
        {"a number no panel has", free, 99, IElectricalSystemSupport::kDone, 99, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Assign(c.circuit, c.panelId), c.answer);
        // Read back from the saved systems, because c.circuit is a copy made before the first
        // assignment and still shows the old panel.
        EXPECT_EQ(Stored(c.circuit).panelId, c.stored);
        EXPECT_EQ(FullAlerts(), c.alerts);
    }
    EXPECT_EQ(Assign(free, full), IElectricalSystemSupport::kDone) << "room after C1 left";
}

TEST_F(ElectricalSystemSupport, AnInvalidCircuitIsRefusedSilently) {
    const int32_t panel = PanelId(Panel(kBranchPanelType, "BP"));
    // Only this local copy loses its name; the saved circuit remains valid.
    sSystem unnamed = Circuit("C1", -1);
    unnamed.name = "";
    sSystem noFamilyType = Circuit("C2", -1);
    noFamilyType.familyType = -1;
    for (const sSystem& circuit : {unnamed, noFamilyType}) {
        EXPECT_EQ(Assign(circuit, panel), IElectricalSystemSupport::kInvalidCircuit);
        EXPECT_EQ(Stored(circuit).panelId, -1);
    }
    EXPECT_THAT(app.Alerts(), IsEmpty());
}

TEST_F(ElectricalSystemSupport, ThePanelCircuitsComeInPanelOrder) {
    const int32_t panel = PanelId(Panel(kBranchPanelType, "BP"));
    Circuit("late", panel, 0, 2);
    Circuit("first", panel, 0, 0);
    // Its place, 1, lies between the other two, so it would show up in the middle if circuits of
    // other panels were not left out.
    Circuit("elsewhere", panel + 1, 0, 1);
    std::vector<std::string> names;
    for (const sSystem& circuit : service->GetPanelCircuits(panel))
        names.push_back(circuit.name.GetStdString());
    EXPECT_THAT(names, ElementsAre("first", "late"));
}

TEST_F(ElectricalSystemSupport, TheCensusCountsEachSymbolOnceAMemberConnectorSortedByName) {
    const sSystem circuit = Circuit("C1", -1);
    const auto device = [&](const char* symbol, int connectors) {
        const MCObjectHandle object = Equipment(kTestEquipment, {{"Symbol", symbol}});
        for (int k = 0; k < connectors; ++k)
            Join(LoadConnector(object, 100), circuit);
        return object;
    };
    const MCObjectHandle lamp = device("Lamp", 1);
    device("Socket", 1);
    device("Lamp", 2);
    // One entry for each joined connector, not for each device: 1 + 1 + 2 = 4 from three devices.
    EXPECT_EQ(service->GetCircuitEquipment(circuit).size(), 4u);
    EXPECT_EQ(service->GetCircuitEquipment(circuit).front(), lamp);
    // The two lamps add up across devices, 1 + 2 = 3. ElementsAre also checks the order, "Lamp"
    // before "Socket".
    EXPECT_THAT(service->GetUniqueCircuitEquipment(circuit), ElementsAre(Pair("Lamp", 3), Pair("Socket", 1)));

    const sSystem single = Circuit("C2", -1);
    Join(LoadConnector(Equipment(kTestEquipment, {{"Symbol", "Switch"}}), 0), single);
    EXPECT_THAT(service->GetUniqueCircuitEquipment(single), ElementsAre(Pair("Switch", 1)));

    sSystem invalid = circuit;
    // The saved circuit still has its four connectors, so the empty answers below come from the
    // missing name alone.
    invalid.name = "";
    EXPECT_THAT(service->GetCircuitEquipment(invalid), IsEmpty());
    EXPECT_THAT(service->GetUniqueCircuitEquipment(invalid), IsEmpty());
}

} // namespace
