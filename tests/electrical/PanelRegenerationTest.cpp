// What the host's regeneration of a panel sets off through the device sink: a branch panel or a switchboard
// first computes the loads of every power panel of the drawing; a data panel computes none. A step that
// regenerates many panels computes them once, when it ends.

#include "PanelFixture.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"

#include <gmock/gmock.h>

namespace panel_regeneration_test {

using ::testing::ElementsAre;

class PanelRegeneration : public PanelFixture {
protected:
    // A panel with its primary power connector, kept through regenerations (no symbol to reload from).
    MCObjectHandle PoweredPanel(const char* type, const char* name) {
        const MCObjectHandle panel = Panel(type, name, {{"__ReloadConnectors", "0"}});
        fPrimary[panel] = PowerConnector(panel);
        return panel;
    }
    std::vector<double> Written(MCObjectHandle panel) {
        const MCObjectHandle connector = fPrimary.at(panel);
        return {Real(connector, "ApparentLoad_Phase1"), Real(connector, "ApparentLoad_Phase2"),
                Real(connector, "ApparentLoad_Phase3")};
    }
    int32_t PrimaryRegenerations(MCObjectHandle panel) const { return fPrimary.at(panel)->regenerations; }
    // The fed panel's primary connector on a circuit of the feeding panel.
    void FeedThroughPrimary(MCObjectHandle feeding, MCObjectHandle fed, const char* circuitName) {
        Join(fPrimary.at(fed), Circuit(circuitName, PanelId(feeding)));
    }
    void ClearWritten(MCObjectHandle panel) {
        Set(fPrimary.at(panel), {{"ApparentLoad_Phase1", "0"}, {"ApparentLoad_Phase2", "0"}}, false);
    }

private:
    std::map<MCObjectHandle, MCObjectHandle> fPrimary;
};

TEST_F(PanelRegeneration, PowerPanelsComputeEveryPowerPanelsLoadsAndDataPanelsNone) {
    const MCObjectHandle branch = PoweredPanel(kBranchPanelType, "BP");
    const MCObjectHandle board = PoweredPanel(kSwitchBoardType, "SB");
    const MCObjectHandle data = PoweredPanel(kDataPanelType, "DP");
    Device(Circuit("Lights", PanelId(branch)), 1200);
    Device(Circuit("Pump", PanelId(board)), 0, 700);

    sdk.ResetObject(data);
    EXPECT_THAT(Written(branch), ElementsAre(0, 0, 0));
    EXPECT_THAT(Written(board), ElementsAre(0, 0, 0));

    sdk.ResetObject(branch);
    EXPECT_THAT(Written(branch), ElementsAre(1200, 0, 0));
    EXPECT_THAT(Written(board), ElementsAre(0, 700, 0)) << "the other power panel too";

    ClearWritten(branch);
    ClearWritten(board);
    sdk.ResetObject(board);
    EXPECT_THAT(Written(branch), ElementsAre(1200, 0, 0));
    EXPECT_THAT(Written(board), ElementsAre(0, 700, 0));
    EXPECT_THAT(Written(data), ElementsAre(0, 0, 0));
}

// The panels on a reference level regenerated in one step (the settings' OK after the level changed): the
// sums written are those a recount gives, after every change the step made, and each panel's primary
// connector is written and regenerated once, not once for every panel regenerated.
TEST_F(PanelRegeneration, PanelsRegeneratedInOneStepComputeTheLoadsOnceAtTheEnd) {
    const MCObjectHandle board = PoweredPanel(kSwitchBoardType, "SB");
    const MCObjectHandle first = PoweredPanel(kBranchPanelType, "BP1");
    const MCObjectHandle second = PoweredPanel(kBranchPanelType, "BP2");
    FeedThroughPrimary(board, first, "F1");
    FeedThroughPrimary(board, second, "F2");
    const MCObjectHandle lamp = LoadConnector(Equipment(), 1200);
    Join(lamp, Circuit("Lights", PanelId(first)));
    Device(Circuit("Pumps", PanelId(second)), 0, 700);
    for (const MCObjectHandle panel : {board, first, second})
        Set(panel, {{"ReferenceLevel", "1"}}, false);
    // A load changed since the last calculation, which the step's calculation must count.
    Set(lamp, {{"ApparentLoad_Phase1", "1500"}}, false);
    std::map<MCObjectHandle, int32_t> before;
    for (const MCObjectHandle panel : {board, first, second})
        before[panel] = PrimaryRegenerations(panel);

    VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> systems(Zeruzid::IID_IMEPSystemSupport);
    ASSERT_TRUE(systems);
    InEvent([&] { systems->ResetDevices({1}); });

    EXPECT_THAT(Written(first), ElementsAre(1500, 0, 0));
    EXPECT_THAT(Written(second), ElementsAre(0, 700, 0));
    EXPECT_THAT(Written(board), ElementsAre(1500, 700, 0));
    for (const MCObjectHandle panel : {board, first, second})
        EXPECT_EQ(PrimaryRegenerations(panel) - before[panel], 1)
            << VWFC::VWObjects::VWParametricObj(panel).GetParamString("PanelName").GetStdString();
    const std::vector<std::vector<double>> written{Written(board), Written(first), Written(second)};
    InEvent([] { VWFC::VWObjects::VWPanelObj::CalculatePanels(); });
    EXPECT_EQ((std::vector<std::vector<double>>{Written(board), Written(first), Written(second)}), written)
        << "a recount finds the same sums";
}

} // namespace panel_regeneration_test
