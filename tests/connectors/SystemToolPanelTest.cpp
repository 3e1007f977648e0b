// The electrical system tool's panel pull-down: the panels the circuit may be assigned to, and the choice
// of one assigning the circuit in an undo event of its own, or put back when the panel refuses it. The
// pull-down follows the circuit chosen with the tool's first button, and the panels' sums follow every
// assignment, device joined or taken off with a click, and removal at once.

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "definitions/Families.h"
#include "definitions/FamilyTypes.h"
#include "electrical/PanelFixture.h"
#include "settings_dialogs/CMEPSettingsDialog_SelectSystem.h"
#include "standin/dialogs/DialogUser.h"
#include "support/CursorOnObject.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>

namespace {

using ::testing::ElementsAre;
using VazavaZerev::Objects::IMEPSystemSupport;

constexpr const char* kElectricalSystemTool = "qf_ElectricalSystem Tool";
// The system button and the panel pull-down as the host numbers the mode-bar groups.
constexpr size_t kSystemButton = 1, kModeButtons = 2, kPanelPulldown = 4, kEditButton = 5;
// The mode group's add and remove modes and its remove-system button.
constexpr size_t kAddEquipment = 0, kRemoveEquipment = 1, kRemoveSystem = 3;
constexpr const char* kLightingFixtureType = "QV_LightingFixture";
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
    // A power circuit of one pole at 230 V on the panel, of the power family's first family type, which the
    // system chooser lists.
    sSystem PowerCircuit(const std::string& name, int32_t panelId) {
        sSystem circuit = Circuit(name.c_str(), panelId);
        circuit.voltage = kLineToGround230V;
        circuit.familyType = VWFC::Definitions::FamilyTypes::Get(MEP::kElectrical, 0).front().id;
        Store(circuit);
        return Stored(circuit);
    }
    // The circuit of the name chosen in the system chooser the tool's first button opens: the power family,
    // its first family type, the circuit.
    void ChooseWithFirstButton(const char* name) {
        using Chooser = VWFC::VWUI::CMEPSettingsDialog_SelectSystem;
        const auto families = VWFC::Definitions::Families::Get(MEP::kElectrical);
        const auto power = std::ranges::find(families, 0, &VWFC::Definitions::sFamily::index);
        ASSERT_NE(power, families.end());
        const int32_t powerItem = int32_t(power - families.begin());
        app.Dialogs().RespondTo("SelectSystem", [name, powerItem](Standin::DialogUser& user) {
            EXPECT_TRUE(user.Choose(Chooser::kFamilyMenu, powerItem));
            EXPECT_TRUE(user.Choose(Chooser::kFamilyTypeMenu, 0));
            EXPECT_TRUE(user.SetValue(Chooser::kSystemMenu, name));
            EXPECT_TRUE(user.OK());
        });
        ASSERT_TRUE(app.ToolModeEvent(kSystemButton, 0));
        ASSERT_EQ(service->GetActiveSystem(MEP::kElectrical).name, TXString(name));
    }
    // The pull-down item of the panel's name.
    size_t ItemOf(const char* panel) {
        const auto found = std::ranges::find(Pulldown().choices, TXString(panel));
        EXPECT_NE(found, Pulldown().choices.end()) << panel;
        return size_t(found - Pulldown().choices.begin());
    }
    // The phase 1 load a panel wrote into its primary power connector.
    static double Phase1(MCObjectHandle panel) {
        return Real(ProfileMembers(panel).front(), "ApparentLoad_Phase1");
    }
    // The phase 1 loads of the panels as they stand, and as a recount of the whole drawing gives them; the
    // recount is undone, so that the next step starts from the sums as the tool left them.
    std::pair<std::vector<double>, std::vector<double>>
    StandingAndRecounted(const std::vector<MCObjectHandle>& panels) {
        std::vector<double> standing, recounted;
        for (MCObjectHandle panel : panels)
            standing.push_back(Phase1(panel));
        Doc().OpenUndoEvent();
        VWFC::VWObjects::VWPanelObj::CalculatePanels();
        for (MCObjectHandle panel : panels)
            recounted.push_back(Phase1(panel));
        Doc().UndoAndRemove();
        return {standing, recounted};
    }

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

// On a drawing never closed the tool was set up with another circuit: the circuit chosen with the first
// button shows its own panel, and a circuit of no panel shows "<<Assign to Panel>>".
TEST_F(SystemToolPanels, ThePulldownFollowsTheCircuitChosenWithTheFirstButton) {
    service->SetActiveSystem(MEP::kElectrical, PowerCircuit("C1", PanelId(board)));
    PowerCircuit("C2", PanelId(branch));
    PowerCircuit("C3", -1);
    ASSERT_TRUE(app.ChooseTool(kElectricalSystemTool));
    ASSERT_EQ(Pulldown().item, ItemOf("SB"));

    ChooseWithFirstButton("C2");
    EXPECT_EQ(Pulldown().item, ItemOf("BP"));
    ChooseWithFirstButton("C3");
    EXPECT_EQ(Pulldown().item, 0u) << "<<Assign to Panel>>";
}

// A reopened drawing has no active circuit when the tool is chosen: the circuit chosen with the first button
// enables the mode, panel and edit groups, so that it can be assigned and removed; once removed, they are
// disabled again.
TEST_F(SystemToolPanels, OnAReopenedDrawingTheChosenCircuitCanBeAssignedAndRemoved) {
    const sSystem circuit = PowerCircuit("C1", -1);
    ASSERT_TRUE(app.ChooseTool(kElectricalSystemTool));
    for (const size_t group : {kModeButtons, kPanelPulldown, kEditButton})
        ASSERT_FALSE(app.Tools().Group(group)->enabled) << group;

    ChooseWithFirstButton("C1");
    for (const size_t group : {kModeButtons, kPanelPulldown, kEditButton})
        EXPECT_TRUE(app.Tools().Group(group)->enabled) << group;
    EXPECT_EQ(Pulldown().choices, (std::vector<TXString>{"<<Assign to Panel>>", "BP", "SB"}));
    ASSERT_TRUE(app.ToolModeEvent(kPanelPulldown, ItemOf("SB")));
    EXPECT_EQ(Stored(circuit).panelId, PanelId(board));

    ASSERT_TRUE(app.ToolModeEvent(kModeButtons, kRemoveSystem));
    EXPECT_FALSE(Stored(circuit).IsValid());
    for (const size_t group : {kModeButtons, kPanelPulldown, kEditButton})
        EXPECT_FALSE(app.Tools().Group(group)->enabled) << group;
}

// A switchboard feeding two branch panels, each holding a circuit of one 60 VA lamp, through the feeders F1
// and F2, each holding a branch panel's primary connector, and a third branch panel of 10 VA beside an empty
// feeder on the switchboard, the panels summed. Assigning a feeder to the switchboard in the tool adds its
// branch panel's load at once; a lamp joined to a branch panel's circuit with a click, or taken off with
// one, adds its load to that panel and the switchboard or takes it away, as does the third panel joined to
// its feeder; moving a circuit between branch panels moves its load up both chains; taking a circuit off or
// removing it takes its load away. Each sum is as a recount of the drawing gives it, the undone steps too.
// After an undo the tool still shows the circuit on the panel it was moved to: its load leaves the panel
// the stored circuit is on.
TEST_F(SystemToolPanels, EachPanelsSumsFollowEveryAssignmentAndRemovalAsARecountGivesThem) {
    ASSERT_TRUE(app.ParametricTypes().EnsureType(kLightingFixtureType));
    PowerConnector(board);
    std::vector<MCObjectHandle> fedPanels;
    for (const char* name : {"BP1", "BP2"}) {
        const MCObjectHandle fed = Panel(kBranchPanelType, name);
        fedPanels.push_back(fed);
        Device(PowerCircuit(std::string("L-") + name, PanelId(fed)), 60);
        Join(PowerConnector(fed), PowerCircuit(std::string("F-") + name, -1));
    }
    const MCObjectHandle third = Panel(kBranchPanelType, "BP3");
    PowerConnector(third);
    Device(PowerCircuit("L-BP3", PanelId(third)), 10);
    PowerCircuit("F-BP3", PanelId(board));
    const MCObjectHandle lamp = Equipment(kLightingFixtureType);
    LoadConnector(lamp, 30);
    const std::vector<MCObjectHandle> panels{board, fedPanels[0], fedPanels[1], third};
    InEvent([] { VWFC::VWObjects::VWPanelObj::CalculatePanels(); });
    ASSERT_TRUE(app.ChooseTool(kElectricalSystemTool));
    const auto click = [&](size_t mode, MCObjectHandle device) {
        ASSERT_TRUE(app.ToolModeEvent(kModeButtons, mode));
        HoverOn(app, device);
        ClickOn(app, device);
    };

    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<double> phase1; // SB, BP1, BP2, BP3
    };
    const Step steps[] = {
        {"F-BP1 assigned to SB",
         [&] {
             ChooseWithFirstButton("F-BP1");
             ASSERT_TRUE(app.ToolModeEvent(kPanelPulldown, ItemOf("SB")));
         },
         {60, 60, 60, 10}},
        {"F-BP2 assigned to SB as well",
         [&] {
             ChooseWithFirstButton("F-BP2");
             ASSERT_TRUE(app.ToolModeEvent(kPanelPulldown, ItemOf("SB")));
         },
         {120, 60, 60, 10}},
        {"the lamp joined to L-BP1",
         [&] {
             ChooseWithFirstButton("L-BP1");
             click(kAddEquipment, lamp);
         },
         {150, 90, 60, 10}},
        {"the join undone", [&] { ASSERT_TRUE(Doc().UndoLastEvent()); }, {120, 60, 60, 10}},
        {"the lamp joined again", [&] { click(kAddEquipment, lamp); }, {150, 90, 60, 10}},
        {"the lamp taken off L-BP1", [&] { click(kRemoveEquipment, lamp); }, {120, 60, 60, 10}},
        {"the removal undone", [&] { ASSERT_TRUE(Doc().UndoLastEvent()); }, {150, 90, 60, 10}},
        {"L-BP1 moved to BP2",
         [&] { ASSERT_TRUE(app.ToolModeEvent(kPanelPulldown, ItemOf("BP2"))); },
         {150, 0, 150, 10}},
        {"the move undone", [&] { ASSERT_TRUE(Doc().UndoLastEvent()); }, {150, 90, 60, 10}},
        {"L-BP1 taken off, the tool still showing BP2",
         [&] {
             ASSERT_EQ(Pulldown().item, ItemOf("BP2"));
             ASSERT_TRUE(app.ToolModeEvent(kPanelPulldown, 0));
         },
         {60, 0, 60, 10}},
        {"BP3 joined to F-BP3 on SB",
         [&] {
             ChooseWithFirstButton("F-BP3");
             click(kAddEquipment, third);
         },
         {70, 0, 60, 10}},
        {"F-BP2 taken off SB",
         [&] {
             ChooseWithFirstButton("F-BP2");
             ASSERT_TRUE(app.ToolModeEvent(kPanelPulldown, 0));
         },
         {10, 0, 60, 10}},
        {"F-BP3 removed",
         [&] {
             ChooseWithFirstButton("F-BP3");
             app.PushQuestionAnswer(1);
             ASSERT_TRUE(app.ToolModeEvent(kModeButtons, kRemoveSystem));
         },
         {0, 0, 60, 10}},
        {"the removal of F-BP3 undone", [&] { ASSERT_TRUE(Doc().UndoLastEvent()); }, {10, 0, 60, 10}},
        {"L-BP2 removed",
         [&] {
             ChooseWithFirstButton("L-BP2");
             app.PushQuestionAnswer(1);
             ASSERT_TRUE(app.ToolModeEvent(kModeButtons, kRemoveSystem));
         },
         {10, 0, 0, 10}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const auto [standing, recounted] = StandingAndRecounted(panels);
        EXPECT_EQ(standing, step.phase1);
        EXPECT_EQ(standing, recounted);
    }
}

// A branch panel whose primary connector balances its phases evens out what it is given when regenerated,
// and its feeder, of the socket outlets' classification, passes 40 % of it on: taking a circuit of unequal
// phases off such a panel leaves every phase of both panels as a recount gives them.
TEST_F(SystemToolPanels, ABalancedPanelAndAWeighedFeederKeepEveryPhaseAsARecountGivesThem) {
    PowerConnector(board);
    const MCObjectHandle fed = Panel(kBranchPanelType, "BP1");
    Join(PowerConnector(fed, {{"ApparentLoad_Balance", "1"}, {"__LoadCategory", "2"}}),
         PowerCircuit("F-BP1", PanelId(board)));
    const sSystem lamps = PowerCircuit("L-BP1", PanelId(fed));
    Device(lamps, 100, 40, 10);
    Device(PowerCircuit("L-BP1b", PanelId(fed)), 30);
    InEvent([] { VWFC::VWObjects::VWPanelObj::CalculatePanels(); });
    service->SetActiveSystem(MEP::kElectrical, Stored(lamps));
    ASSERT_TRUE(app.ChooseTool(kElectricalSystemTool));

    ASSERT_TRUE(app.ToolModeEvent(kPanelPulldown, 0));
    const auto phases = [&] {
        std::vector<double> loads;
        for (MCObjectHandle panel : {board, fed})
            for (const char* phase : {"ApparentLoad_Phase1", "ApparentLoad_Phase2", "ApparentLoad_Phase3"})
                loads.push_back(Real(ProfileMembers(panel).front(), phase));
        return loads;
    };
    const std::vector<double> standing = phases();
    EXPECT_EQ(standing, (std::vector<double>{12, 12, 12, 30, 30, 30})) << "SB at 40 % of BP1, evened out";
    InEvent([] { VWFC::VWObjects::VWPanelObj::CalculatePanels(); });
    EXPECT_EQ(standing, phases());
}

// An undo while the tool stays chosen puts a circuit taken off its switchboard back on it, the tool still
// showing it on no panel: a member taken out or a device joined with a click, or the circuit removed,
// changes the sums of the panel the stored circuit is on, as a recount gives them.
TEST_F(SystemToolPanels, AfterAnUndoClicksAndARemovalChangeTheSumsOfThePanelTheStoredCircuitIsOn) {
    struct Case {
        const char* what;
        std::function<void(MCObjectHandle member, MCObjectHandle free)> act;
        double phase1; // of the switchboard
    };
    const Case cases[] = {
        {"a member taken out with a click",
         [&](MCObjectHandle member, MCObjectHandle) {
             ASSERT_TRUE(app.ToolModeEvent(kModeButtons, kRemoveEquipment));
             HoverOn(app, member);
             ClickOn(app, member);
         },
         60},
        {"a device joined with a click",
         [&](MCObjectHandle, MCObjectHandle free) {
             ASSERT_TRUE(app.ToolModeEvent(kModeButtons, kAddEquipment));
             HoverOn(app, free);
             ClickOn(app, free);
         },
         180},
        {"the circuit removed",
         [&](MCObjectHandle, MCObjectHandle) {
             app.PushQuestionAnswer(1);
             ASSERT_TRUE(app.ToolModeEvent(kModeButtons, kRemoveSystem));
         },
         0},
    };
    ASSERT_TRUE(app.ParametricTypes().EnsureType(kLightingFixtureType));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle panel = Panel(kSwitchBoardType, c.what);
        PowerConnector(panel);
        const sSystem circuit = PowerCircuit(std::string("L ") + c.what, PanelId(panel));
        // Three lamps of 60 VA, two on the circuit: lighting fixtures, which the tool takes for devices.
        std::vector<MCObjectHandle> lamps;
        for (size_t lamp = 0; lamp < 3; ++lamp) {
            lamps.push_back(Equipment(kLightingFixtureType));
            const MCObjectHandle connector = LoadConnector(lamps.back(), 60);
            if (lamp < 2)
                Join(connector, circuit);
        }
        InEvent([] { VWFC::VWObjects::VWPanelObj::CalculatePanels(); });
        service->SetActiveSystem(MEP::kElectrical, circuit);
        ASSERT_TRUE(app.ChooseTool(kElectricalSystemTool));
        ASSERT_TRUE(app.ToolModeEvent(kPanelPulldown, 0));
        ASSERT_TRUE(Doc().UndoLastEvent());
        ASSERT_EQ(Pulldown().item, 0u) << "the tool still shows the circuit on no panel";
        ASSERT_EQ(Phase1(panel), 120);

        c.act(lamps[0], lamps[2]);
        const auto [standing, recounted] = StandingAndRecounted({panel});
        EXPECT_EQ(standing, std::vector<double>{c.phase1});
        EXPECT_EQ(standing, recounted);
        app.ReleaseTool();
    }
}

} // namespace
