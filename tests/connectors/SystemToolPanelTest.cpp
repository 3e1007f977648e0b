// The electrical system tool's panel pull-down: the panels the circuit may be assigned to, and the choice
// of one assigning the circuit in an undo event of its own, or put back when the panel refuses it.

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "electrical/PanelFixture.h"
#include "settings_dialogs/CMEPSettingsDialog_SelectSystem.h"
#include "standin/dialogs/DialogUser.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using VazavaZerev::Objects::IMEPSystemSupport;

constexpr const char* kElectricalSystemTool = "qf_ElectricalSystem Tool";
// The system button and the panel pull-down as the host numbers the mode-bar groups.
constexpr size_t kSystemButton = 1, kPanelPulldown = 4;
// The shipped voltage definitions: 230 V line to ground, 400 V line to line only.
constexpr int32_t kLineToGround230V = 1, kLineToLine400V = 2;

class SystemToolPanels : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        ASSERT_TRUE(service.Query(Zeruzid::IID_IMEPSystemSupport));
        Panel(kDataPanelType, "DP");
        branch = Panel(kBranchPanelType, "BP", {{"LimitCircuits", "TRUE"}, {"MaxCircuits", "1"}});
        board = Panel(kSwitchBoardType, "SB");
    }
    void TearDown() override {
        app.ReleaseTool();
        service.Release();
        PanelFixture::TearDown();
    }

    // A power circuit of one pole at the voltage, with one device, chosen in the electrical system tool.
    sSystem Choose(int32_t voltage, uint64_t poles = 1) {
        sSystem circuit = Circuit("C1", -1);
        circuit.voltage = voltage;
        circuit.numberOfPoles = poles;
        Store(circuit);
        Device(circuit, 60);
        service->SetActiveSystem(MEP::kElectrical, circuit);
        EXPECT_TRUE(app.ChooseTool(kElectricalSystemTool));
        return circuit;
    }
    const Standin::ModeGroup& Pulldown() { return *app.Tools().Group(kPanelPulldown); }

    VCOMPtr<IMEPSystemSupport> service;
    MCObjectHandle branch = nullptr;
    MCObjectHandle board = nullptr;
};

TEST_F(SystemToolPanels, ThePulldownListsThePanelsTheCircuitsVoltageAllows) {
    struct Case {
        const char* what;
        int32_t voltage;
        uint64_t poles;
        std::vector<TXString> choices;
    };
    const Case cases[] = {
        {"1 pole at 230 V", kLineToGround230V, 1, {"<<Assign to Panel>>", "BP", "SB"}},
        {"3 poles at 400 V", kLineToLine400V, 3, {"<<Assign to Panel>>", "BP", "SB"}},
        {"1 pole at 400 V", kLineToLine400V, 1, {"<<Assign to Panel>>"}},
    };
    for (const Case& c : cases) {
        Choose(c.voltage, c.poles);
        EXPECT_EQ(Pulldown().choices, c.choices) << c.what;
        app.ReleaseTool();
    }
}

TEST_F(SystemToolPanels, ChoosingAPanelAssignsTheCircuitInAnUndoEventAndSetUpShowsItAgain) {
    const sSystem circuit = Choose(kLineToGround230V);
    ASSERT_TRUE(app.ToolModeEvent(kPanelPulldown, 2));
    EXPECT_EQ(Stored(circuit).panelId, PanelId(board));
    const Standin::UndoEvent& event = Doc().Journal().Events().back();
    EXPECT_EQ(event.name, "Assign panel");
    EXPECT_EQ(event.method, 21);
    EXPECT_TRUE(std::ranges::any_of(event.records, [](const Standin::UndoRecord& record) {
        return record.objectName == "Systems_Electrical";
    })) << "the stored circuits recorded before they change";

    app.ReleaseTool();
    ASSERT_TRUE(app.ChooseTool(kElectricalSystemTool));
    EXPECT_EQ(Pulldown().item, 2u) << "the active circuit kept its panel";

    ASSERT_TRUE(app.ToolModeEvent(kPanelPulldown, 0));
    EXPECT_EQ(Stored(circuit).panelId, -1) << "<<Assign to Panel>> takes it off";
}

// A drawing may hold two circuits of one name, stored before names were checked. The one chosen in the
// system chooser is the one the tool assigns; the other keeps its panel and its device.
TEST_F(SystemToolPanels, OfTwoCircuitsOfOneNameTheChosenOneIsAssigned) {
    sSystem first = Circuit("L1", PanelId(board));
    sSystem second = Circuit("L1", -1);
    for (sSystem* circuit : {&first, &second}) {
        circuit->voltage = kLineToGround230V;
        Store(*circuit);
    }
    Device(first, 60);
    service->SetActiveSystem(MEP::kElectrical, first);
    ASSERT_TRUE(app.ChooseTool(kElectricalSystemTool));
    app.Dialogs().RespondTo("SelectSystem", [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.Choose(VWFC::VWUI::CMEPSettingsDialog_SelectSystem::kSystemMenu, 1));
        EXPECT_TRUE(user.OK());
    });
    ASSERT_TRUE(app.ToolModeEvent(kSystemButton, 0));
    ASSERT_EQ(service->GetActiveSystem(MEP::kElectrical).id, second.id);

    ASSERT_TRUE(app.ToolModeEvent(kPanelPulldown, 1));
    EXPECT_EQ(Stored(second).panelId, PanelId(branch));
    EXPECT_EQ(Stored(first).panelId, PanelId(board));
    EXPECT_EQ(service->GetSystemEquipment(MEP::kElectrical, Stored(first)).size(), 1u);
}

TEST_F(SystemToolPanels, TheCircuitsPanelIsJoinedToTheNearestMember) {
    const sSystem circuit = Circuit("C1", PanelId(board));
    for (double x : {0.0, 1000.0})
        Join(LoadConnector(Equipment(kTestEquipment, {}, {x, 0, 0}), 60), circuit);
    sdk.MoveObject(board, {5000, 0, 0});
    service->SetActiveSystem(MEP::kElectrical, circuit);
    ASSERT_TRUE(app.ChooseTool(kElectricalSystemTool));
    app.ToolMoveCursor({-90000, -90000, 0});

    const Standin::FeedbackPen framePen{3, 2, 2, 11, 11};
    std::vector<std::pair<WorldPt3, WorldPt3>> panelLines;
    for (const Standin::DrawnLine& line : app.Tools().Drawn())
        if (line.pen == framePen)
            panelLines.emplace_back(line.start, line.end);
    EXPECT_THAT(panelLines, ElementsAre(std::pair<WorldPt3, WorldPt3>({1000, 0, 0}, {5000, 0, 0})));
}

TEST_F(SystemToolPanels, AFullPanelRefusesTheCircuitAndThePulldownGoesBack) {
    Circuit("C0", PanelId(branch));
    const sSystem circuit = Choose(kLineToGround230V);
    ASSERT_TRUE(app.ToolModeEvent(kPanelPulldown, 2));
    const size_t events = Doc().Journal().Events().size();

    ASSERT_TRUE(app.ToolModeEvent(kPanelPulldown, 1));
    EXPECT_EQ(AlertsTitled("MEPSettings", "Alert_PanelFull_Title"), 1u);
    EXPECT_EQ(Pulldown().item, 2u);
    EXPECT_EQ(Stored(circuit).panelId, PanelId(board));
    EXPECT_EQ(Doc().Journal().Events().size(), events) << "no undo step for a refusal";
}

} // namespace
