// What the host's regeneration of a panel sets off through the device sink: a branch panel or a switchboard
// first computes the loads of every power panel of the drawing; a data panel computes none.

#include "PanelFixture.h"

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

} // namespace panel_regeneration_test
