// The command "CreateSystem": the menu as the host runs it (the user cancels the new-system dialog, and
// nothing changes), and the command's work after OK with given systems and answers: the system stored and
// made active, the selected equipment joining it, the system tool opened on request, and circuits that fill
// up at their family type's "MaxComponents".

#include "connectors/CMenu_CreateSystem.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "definitions/FamilyTypeSettings.h"
#include "equipment/EquipmentFixture.h"
#include "host/VCOMFunctions.h"

#include <algorithm>
#include <deque>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
using Zeruzid::CMenu_AddSystem_EventSink;
using Entered = CMenu_AddSystem_EventSink::sEnteredSystem;

// The undo event's name, which CommandEvents compares with the journal.
const TXString kCreateSystemEvent = "Create System";

// The tests prepare a selection, run the command through Create and then read four places: the
// stored systems, the active system, the connectors' "__SystemIndex" and the host's recorded calls
// and alerts.
class CreateSystemCommand : public EquipmentFixture {
protected:
    static sSystem NewSystem(const char* name, int32_t family, int32_t familyType) {
        // The id and number are left at their defaults. The command assigns them when it stores
        // the system, as the first test after OK shows.
        sSystem system;
        system.name = name;
        system.family = family;
        system.familyType = familyType;
        return system;
    }

    // The command after OK; each next circuit asked for takes the next of the answers (none: Cancel).
    void Create(MEP::eDiscipline discipline, const Entered& entered,
                std::deque<std::optional<Entered>> answers = {}) {
        // The answers are a copy, so the caller's deque is not used up. The lambda refers to that
        // copy and to asks, which is valid only while CreateSystem is running, so it must not be
        // kept for later.
        CMenu_AddSystem_EventSink::CreateSystem(discipline, entered,
                                                [&](MEP::eDiscipline asked) -> std::optional<Entered> {
                                                    EXPECT_EQ(asked, discipline);
                                                    ++asks;
                                                    // A run that asks more often than answers were given
                                                    // gets Cancel and so ends. The call is still counted
                                                    // in asks, which is how an unexpected question
                                                    // shows.
                                                    if (answers.empty())
                                                        return std::nullopt;
                                                    const std::optional<Entered> answer = answers.front();
                                                    answers.pop_front();
                                                    return answer;
                                                });
    }

    sSystem Active(MEP::eDiscipline discipline) {
        VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> service(Zeruzid::IID_IMEPSystemSupport);
        EXPECT_TRUE(service);
        // Without the service an invalid default system is returned, which would look like "none
        // active". The EXPECT_TRUE above has then already failed the test.
        return service ? service->GetActiveSystem(discipline) : sSystem();
    }

    // An air terminal at x holding one connector of the kind with the family.
    std::pair<MCObjectHandle, MCObjectHandle> Terminal(double x, const char* kind, const char* family) {
        // The terminal is selected, not its connector, because the command starts from selected
        // equipment. Earlier terminals stay selected, so repeated calls build up the selection.
        const MCObjectHandle terminal = Equipment("QV_AirTerminal", {}, {x, 0, 0});
        const MCObjectHandle connector = AddConnector(terminal, kind, {{"__Family", family}});
        sdk.SetSelected(terminal, true);
        return {terminal, connector};
    }

    static int32_t SystemIndex(MCObjectHandle connector) {
        return VWFC::VWObjects::VWParametricObj(connector).GetParamLong("__SystemIndex");
    }

    size_t CommandEvents() {
        // The command may be recorded as an event of its own or nested inside another one. An
        // event that matches both ways still counts once.
        return size_t(std::ranges::count_if(Doc().Journal().Events(), [](const Standin::UndoEvent& event) {
            return event.name == kCreateSystemEvent ||
                   std::ranges::count(event.nestedNames, kCreateSystemEvent) > 0;
        }));
    }

    std::vector<std::string> ToolsCalled() {
        std::vector<std::string> tools;
        // Calls from the whole test are collected and never reset, so a later check also sees the
        // tools opened by earlier commands.
        for (const auto& call : app.Requests().scriptCalls)
            if (call.function == "CallToolByName")
                for (const TXString& argument : call.arguments)
                    tools.push_back(argument.GetStdString());
        return tools;
    }

    // How often the next circuit was asked for, cancelled answers included.
    int asks = 0;
};

TEST_F(CreateSystemCommand, TheMenuChangesNothingWhenTheDialogIsCancelled) {
    Terminal(0, kDuct, "4");
    // Each of these item numbers is accepted by the menu, 0 and 4 included, and each ends in a
    // cancelled dialog.
    for (const int32_t item : {1, 2, 3, 0, 4}) {
        ASSERT_TRUE(app.RunExtensionMenu("CreateSystem", item));
    }
    for (const auto discipline : {MEP::kPiping, MEP::kDucting, MEP::kElectrical}) {
        EXPECT_THAT(Systems::Get(discipline), IsEmpty());
        EXPECT_FALSE(Active(discipline).IsValid());
    }
    // A cancelled command must leave no undo event behind, or the user would find an undo step
    // that does nothing.
    EXPECT_EQ(CommandEvents(), 0u);
}

TEST_F(CreateSystemCommand, WithNothingSelectedTheSystemIsStoredAndActiveAndTheToolOpensOnRequest) {
    // An empty selection leaves no equipment to join, so only storing, activating and opening the
    // tool can have an effect.
    sdk.DeselectAll();
    Create(MEP::kDucting, {NewSystem("Supply 1", 0, 0), true});
    const std::vector<sSystem> stored = Systems::Get(MEP::kDucting);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].name, "Supply 1");
    // Ids start at 0 and numbers at 1, so the first system is valid with id 0.
    EXPECT_EQ(stored[0].id, 0);
    EXPECT_EQ(stored[0].number, 1);
    EXPECT_EQ(Active(MEP::kDucting).id, 0);
    EXPECT_EQ(Active(MEP::kDucting).name, "Supply 1");
    EXPECT_THAT(ToolsCalled(), ElementsAre("qf_DuctSystem Tool"));
    EXPECT_EQ(CommandEvents(), 1u);

    Create(MEP::kPiping, {NewSystem("Heating 1", 0, 0), false});
    EXPECT_EQ(Active(MEP::kPiping).name, "Heating 1");
    // The one call is still that of the ducting command; the piping command added none.
    EXPECT_EQ(ToolsCalled().size(), 1u) << "the option left clear";
}

TEST_F(CreateSystemCommand, SelectedEquipmentJoinsAndOtherObjectsAreSkipped) {
    const auto [first, firstConnector] = Terminal(0, kDuct, "4");
    const auto [second, secondConnector] = Terminal(2000, kDuct, "4");
    const MCObjectHandle line = sdk.CreateLine({0, 0}, {500, 0});
    // The line is selected among the terminals to show that it is skipped silently: the alert
    // counted below belongs to the pipe terminal alone.
    sdk.SetSelected(line, true);
    const auto [pipeOnly, pipeConnector] = Terminal(4000, kPipe, "12");
    // Read after the setup, so the comparison below counts only resets caused by the command
    // itself.
    const size_t regenerations = first->regenerations;

    Create(MEP::kDucting, {NewSystem("Supply 1", 0, 0), false});
    const sSystem active = Active(MEP::kDucting);
    EXPECT_EQ(SystemIndex(firstConnector), active.id);
    EXPECT_EQ(SystemIndex(secondConnector), active.id);
    // Being selected is not enough: the terminal's only connector is for pipes, so it stays
    // without a system.
    EXPECT_EQ(SystemIndex(pipeConnector), -1);
    EXPECT_GT(first->regenerations, regenerations) << "a joined object is reset";
    EXPECT_EQ(AlertsTitled("Alert_NoConnectorsFound_Title"), 1u) << "the terminal without a duct connector";
    EXPECT_EQ(asks, 0);
}

// Five air terminals with power connectors for circuits whose family type allows two devices: each circuit
// takes two, then the user is told and asked for the next one.
TEST_F(CreateSystemCommand, ACircuitAtItsLimitAsksForTheNextOne) {
    // Both runs share one drawing, so the second must clear what the first left: selection, alerts
    // and the count of questions. The names start with A or B to keep the circuits apart.
    for (const bool cancelLast : {false, true}) {
        SCOPED_TRACE(cancelLast ? "the third circuit cancelled" : "every circuit confirmed");
        sdk.DeselectAll();
        std::vector<MCObjectHandle> connectors;
        for (int i = 0; i < 5; ++i)
            connectors.push_back(Terminal(3000.0 * i, kElectrical, "0").second);
        // The drawing's electrical family types write their default settings when they are made.
        InEvent([] { VWFC::Definitions::FamilyTypes::GetCreateRF_ElectricalFamilyTypes(); });
        VWFC::Definitions::sFTSettings_Electrical settings;
        // All circuits below use family type 3. Its settings are read, changed in one value and
        // written back whole, which needs the types to exist already.
        VWFC::Definitions::FamilyTypes::GetSettings(3, settings);
        // Five connectors at two per circuit need three circuits. The first is given to Create, so
        // the next one is asked for twice.
        settings.maxComponents = 2;
        InEvent([&] { VWFC::Definitions::FamilyTypes::Edit(settings); });
        app.ClearAlerts();
        asks = 0;
        const std::string prefix = cancelLast ? "B" : "A";
        std::deque<std::optional<Entered>> answers{Entered{NewSystem((prefix + "2").c_str(), 0, 3), false}};
        // An empty optional in the queue stands for Cancel at the second question, while circuit 2
        // is already full.
        answers.push_back(cancelLast ? std::optional<Entered>()
                                     : Entered{NewSystem((prefix + "3").c_str(), 0, 3), true});

        Create(MEP::kElectrical, {NewSystem((prefix + "1").c_str(), 0, 3), false}, answers);
        EXPECT_EQ(asks, 2);
        std::vector<std::string> circuits;
        for (const MCObjectHandle connector : connectors) {
            // A connector without a system holds -1, which becomes 4294967295 as uint32_t. No
            // system has that index, so Get fails and the entry becomes "-".
            sSystem system;
            circuits.push_back(Systems::Get(MEP::kElectrical, uint32_t(SystemIndex(connector)), system)
                                   ? system.name.GetStdString()
                                   : "-");
        }
        if (cancelLast) {
            // Cancelling takes nothing back: the first two circuits keep their two devices each,
            // and only the fifth connector stays out.
            EXPECT_THAT(circuits, ElementsAre("B1", "B1", "B2", "B2", "-"));
            EXPECT_FALSE(Active(MEP::kElectrical).IsValid()) << "the empty circuit ends up active";
        } else {
            EXPECT_THAT(circuits, ElementsAre("A1", "A1", "A2", "A2", "A3"));
            EXPECT_EQ(Active(MEP::kElectrical).name, "A3");
            // The first two circuits were entered with the option clear and the third with it set.
            // One call shows that the tool opens once, after the last circuit, and not after each
            // one.
            EXPECT_THAT(ToolsCalled(), ElementsAre("qf_ElectricalSystem Tool")) << "the last dialog's option";
        }
        const TXString full = TXResStr("MEPSettings", "Alert_CircuitFull_Title");
        // The alert comes when a circuit is full and devices are left: after the second and the
        // fourth connector, in both runs. A third circuit holding one device never reaches the
        // limit.
        EXPECT_EQ(std::ranges::count(app.Alerts(), full, &Standin::AlertRecord::text), 2);
    }
}

} // namespace
