// What the host's regeneration of a panel sets off through the device sink: a branch panel or a switchboard
// sums its own circuits and passes what changed to the panels feeding it, not to the other panels; a data
// panel sums none. A step that regenerates many panels sums each once, when it ends. However the host
// reaches a change (panels reset one after another, a script, a placed panel, an undo), the sums are those
// a recount of every panel gives.

#include "PanelFixture.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"

#include "standin/application/UpdateSupports.h"
#include "standin/tools/SelectionEdits.h"

#include <gmock/gmock.h>

#include <functional>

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

TEST_F(PanelRegeneration, PowerPanelsSumTheirOwnCircuitsAndPassTheChangeUpAndDataPanelsNone) {
    const MCObjectHandle board = PoweredPanel(kSwitchBoardType, "SB");
    const MCObjectHandle branch = PoweredPanel(kBranchPanelType, "BP");
    const MCObjectHandle other = PoweredPanel(kSwitchBoardType, "SB2");
    const MCObjectHandle data = PoweredPanel(kDataPanelType, "DP");
    FeedThroughPrimary(board, branch, "F1");
    Device(Circuit("Lights", PanelId(branch)), 1200);
    Device(Circuit("Pump", PanelId(other)), 0, 700);

    sdk.ResetObject(data);
    EXPECT_THAT(Written(branch), ElementsAre(0, 0, 0));
    EXPECT_THAT(Written(board), ElementsAre(0, 0, 0));

    sdk.ResetObject(branch);
    EXPECT_THAT(Written(branch), ElementsAre(1200, 0, 0));
    EXPECT_THAT(Written(board), ElementsAre(1200, 0, 0)) << "the panel feeding it follows";
    EXPECT_THAT(Written(other), ElementsAre(0, 0, 0)) << "a panel that does not count it is not summed";

    sdk.ResetObject(other);
    EXPECT_THAT(Written(other), ElementsAre(0, 700, 0));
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

// Each way the host reaches a change leaves every panel with the sums a recount of every panel gives, and
// with the hand check's: SB feeds BP1 (a lamp of 1200 VA on L1, a socket of 400 VA on S1, each counted at
// 100 %) and BP2 (a pump of 700 VA on phase 2) through their primary connectors.
class PanelRoutes;

struct Route {
    const char* name;
    std::function<void(PanelRoutes&)> run;
    std::vector<std::vector<double>> expected; // SB, BP1, BP2
};

class PanelRoutes : public PanelRegeneration, public ::testing::WithParamInterface<Route> {
public:
    void SetUp() override {
        PanelRegeneration::SetUp();
        board = PoweredPanel(kSwitchBoardType, "SB");
        first = PoweredPanel(kBranchPanelType, "BP1");
        second = PoweredPanel(kBranchPanelType, "BP2");
        FeedThroughPrimary(board, first, "F1");
        FeedThroughPrimary(board, second, "F2");
        lamp = LoadConnector(Equipment(), 1200);
        lights = Circuit("L1", PanelId(first));
        Join(lamp, lights);
        socket = LoadConnector(Equipment(), 400);
        Join(socket, Circuit("S1", PanelId(first)));
        Device(Circuit("P1", PanelId(second)), 0, 700);
        InEvent([] { VWFC::VWObjects::VWPanelObj::CalculatePanels(); });
    }

    // As a script the user runs: the values set in one undo event that keeps the object as it was, the
    // host told of each changed parameter (state 3), and the object reset.
    void ScriptSets(MCObjectHandle object, const Overrides& values, bool reset = true) {
        InEvent([&] {
            Doc().KeepBeforeChange(object);
            const std::vector<TXString> before = Standin::UpdateSupports::ParameterValues(object);
            Set(object, values, false);
            app.ObjectUpdates().ParametersChanged(object, before);
            if (reset)
                sdk.ResetObject(object);
        });
    }
    static MCObjectHandle Primary(MCObjectHandle panel) {
        return gSDK->FirstMemberObj(gSDK->GetCustomObjectProfileGroup(panel));
    }
    std::vector<std::vector<double>> AllWritten() {
        return {Written(board), Written(first), Written(second)};
    }

    using PanelRegeneration::app;
    using PanelRegeneration::Doc;
    using PanelRegeneration::Equipment;
    using PanelRegeneration::InEvent;
    using PanelRegeneration::Join;
    using PanelRegeneration::LoadConnector;
    using PanelRegeneration::NewPanel;
    using PanelRegeneration::PanelId;
    using PanelRegeneration::PowerConnector;
    using PanelRegeneration::Real;
    using PanelRegeneration::sdk;
    using PanelRegeneration::Set;

    MCObjectHandle board = nullptr, first = nullptr, second = nullptr, lamp = nullptr, socket = nullptr;
    sSystem lights;
};

const Route kRoutes[] = {
    {"HostResetsEveryPanelAfterALoadChangedUnseen",
     [](PanelRoutes& t) {
         t.Set(t.lamp, {{"ApparentLoad_Phase1", "1500"}}, false);
         for (const MCObjectHandle panel : {t.board, t.first, t.second})
             t.sdk.ResetObject(panel);
     },
     {{1900, 700, 0}, {1900, 0, 0}, {0, 700, 0}}},
    {"HostResetsEveryPanelInOneStep",
     [](PanelRoutes& t) {
         t.Set(t.lamp, {{"ApparentLoad_Phase1", "1500"}}, false);
         const int32_t before = PanelRoutes::Primary(t.board)->regenerations;
         {
             const Standin::ResetStep step(t.app);
             for (const MCObjectHandle panel : {t.board, t.first, t.second})
                 t.sdk.ResetObject(panel);
             EXPECT_EQ(PanelRoutes::Primary(t.board)->regenerations, before)
                 << "nothing summed before the end";
         }
         EXPECT_EQ(PanelRoutes::Primary(t.board)->regenerations - before, 1)
             << "the switchboard written once, after the panels it is fed by";
     },
     {{1900, 700, 0}, {1900, 0, 0}, {0, 700, 0}}},
    {"HostResetsTheFedPanelsAlone",
     [](PanelRoutes& t) {
         t.Set(t.lamp, {{"ApparentLoad_Phase1", "1500"}}, false);
         for (const MCObjectHandle panel : {t.second, t.first})
             t.sdk.ResetObject(panel);
     },
     {{1900, 700, 0}, {1900, 0, 0}, {0, 700, 0}}},
    {"ScriptSetsADeviceConnectorsLoadAndResetsIt",
     [](PanelRoutes& t) {
         t.ScriptSets(t.lamp, {{"ApparentLoad_Phase1", "150"}});
     },
     {{550, 700, 0}, {550, 0, 0}, {0, 700, 0}}},
    {"ScriptSetsALoadWithoutAReset",
     [](PanelRoutes& t) {
         t.ScriptSets(t.socket, {{"ApparentLoad_Phase3", "90"}}, false);
     },
     {{1600, 700, 90}, {1600, 0, 90}, {0, 700, 0}}},
    {"ScriptBalancesAConnectorWhichEvensItsPhasesOut",
     [](PanelRoutes& t) {
         t.ScriptSets(t.socket, {{"ApparentLoad_Balance", "1"}, {"ApparentLoad_Phase2", "50"}});
     },
     {{1600, 1100, 400}, {1600, 400, 400}, {0, 700, 0}}},
    {"ScriptWritesOverAPanelsOwnSums",
     [](PanelRoutes& t) {
         t.ScriptSets(PanelRoutes::Primary(t.first), {{"ApparentLoad_Phase1", "5"}});
     },
     {{1600, 700, 0}, {1600, 0, 0}, {0, 700, 0}}},
    {"PanelPlaced",
     [](PanelRoutes& t) {
         const MCObjectHandle placed = t.NewPanel(kBranchPanelType, "BP3", {{"__ReloadConnectors", "0"}});
         t.PowerConnector(placed, {{"ApparentLoad_Phase1", "300"}});
         t.InEvent([&] { t.sdk.ResetObject(placed); });
         EXPECT_EQ(PanelRoutes::Real(PanelRoutes::Primary(placed), "ApparentLoad_Phase1"), 0)
             << "a panel without circuits sums nothing";
     },
     {{1600, 700, 0}, {1600, 0, 0}, {0, 700, 0}}},
    {"PanelsAndADeviceOnACircuitPasted",
     [](PanelRoutes& t) {
         ASSERT_TRUE(t.app.ParametricTypes().EnsureType("QV_LightingFixture"));
         const MCObjectHandle fixture = t.Equipment("QV_LightingFixture", {{"__ReloadConnectors", "0"}});
         t.Join(t.LoadConnector(fixture, 300), t.lights);
         t.InEvent([] { VWFC::VWObjects::VWPanelObj::CalculatePanels(); });
         std::vector<int32_t> before;
         for (const MCObjectHandle panel : {t.board, t.first, t.second})
             before.push_back(PanelRoutes::Primary(panel)->regenerations);

         const Standin::Pasted pasted =
             Standin::PasteObjects(t.app, {t.first, t.second, fixture}, {0, -5000, 0}, "Paste");

         ASSERT_EQ(pasted.copies.size(), 3u);
         for (size_t k = 0; const MCObjectHandle panel : {t.board, t.first, t.second})
             EXPECT_EQ(PanelRoutes::Primary(panel)->regenerations, before[k++])
                 << "its sums left as they were";
         for (const MCObjectHandle copy : {pasted.copies[0], pasted.copies[1]}) {
             EXPECT_GT(PanelRoutes::PanelId(copy), PanelRoutes::PanelId(t.second)) << "a number of its own";
             const MCObjectHandle primary = PanelRoutes::Primary(copy);
             EXPECT_EQ(PanelRoutes::Real(primary, "ApparentLoad_Phase1"), 0) << "sums no circuit";
             EXPECT_EQ(PanelRoutes::Real(primary, "ApparentLoad_Phase2"), 0);
             EXPECT_EQ(primary->regenerations, 1) << "its sums written once, when the paste ended";
         }
     },
     {{1900, 700, 0}, {1900, 0, 0}, {0, 700, 0}}},
    {"PasteUndone",
     [](PanelRoutes& t) {
         Standin::PasteObjects(t.app, {t.first, t.second}, {0, -5000, 0}, "Paste");
         ASSERT_TRUE(t.Doc().UndoLastEvent());
     },
     {{1600, 700, 0}, {1600, 0, 0}, {0, 700, 0}}},
    {"ChangeUndone",
     [](PanelRoutes& t) {
         t.ScriptSets(t.lamp, {{"ApparentLoad_Phase1", "150"}});
         ASSERT_TRUE(t.Doc().UndoLastEvent());
     },
     {{1600, 700, 0}, {1600, 0, 0}, {0, 700, 0}}},
};

TEST_P(PanelRoutes, LeavesTheSumsOfTheHandCheckAndOfARecount) {
    GetParam().run(*this);
    const std::vector<std::vector<double>> written = AllWritten();
    EXPECT_EQ(written, GetParam().expected) << "the hand check";
    InEvent([] { VWFC::VWObjects::VWPanelObj::CalculatePanels(); });
    EXPECT_EQ(AllWritten(), written) << "a recount finds the same sums";
}

INSTANTIATE_TEST_SUITE_P(Routes, PanelRoutes, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<Route>& info) { return info.param.name; });

} // namespace panel_regeneration_test
