// The systems service as the host keeps it: active systems, the equipment names, a system's connectors and
// equipment, removing the active system with its question and undo, and regenerating devices by level.

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "connectors/MEPSystemConnected.h"
#include "connectors/SystemMembership.h"
#include "equipment/EquipmentFixture.h"
#include "standin/dialogs/DialogUser.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using VazavaZerev::Objects::IMEPSystemSupport;
using VWFC::Definitions::sSystem;
using VWFC::Definitions::Systems;
using VWFC::PluginSupport::CMEPSystemConnected;
namespace Membership = VWFC::VWObjects::SystemMembership;

// Each test gets the systems service and one stored ducting system without members. RemoveActive()
// works on the supply member, so a test can direct it to another system by assigning that member.
class SystemSupportTest : public EquipmentFixture {
protected:
    void SetUp() override {
        EquipmentFixture::SetUp();
        // A service that cannot be obtained ends the set-up here, as every later step goes through
        // this pointer.
        ASSERT_TRUE(service.Query(Zeruzid::IID_IMEPSystemSupport));
        supply = System("Supply");
    }
    void TearDown() override {
        // Given up before the base takes the application down, so that the reference does not
        // outlive it.
        service.Release();
        EquipmentFixture::TearDown();
    }

    sSystem System(const char* name) {
        sSystem system;
        // AddSystem() returns only the id, so the system is read back to have the stored copy with
        // its id and name.
        Systems::Get(MEP::kDucting, uint32_t(AddSystem(MEP::kDucting, name, 0, 0)), system);
        return system;
    }
    // An air terminal holding duct connectors that join the system.
    MCObjectHandle Terminal(const sSystem& system, int connectors = 1) {
        const MCObjectHandle terminal = Equipment("QV_AirTerminal");
        for (int i = 0; i < connectors; ++i)
            Join(AddConnector(terminal, kDuct), system);
        return terminal;
    }
    void Join(MCObjectHandle connector, const sSystem& system) {
        // The assignment runs in an undo event of its own, apart from whatever the test does next.
        InEvent([&] { Membership::AssignToSystem(connector, MEP::kDucting, system); });
    }
    static int32_t SystemIndex(MCObjectHandle connector) {
        return VWFC::VWObjects::VWParametricObj(connector).GetParamLong("__SystemIndex");
    }
    MCObjectHandle Settings(const sSystem& system) {
        // Makes the record when it is missing. A test that must leave the drawing untouched asks
        // ExistingSystemSettings() instead.
        return Systems::GetCreateRF_SystemSettings(MEP::kDucting, system.id);
    }
    int32_t Number(MCObjectHandle object) { return Doc().ReferenceNumber(object); }
    std::vector<int32_t> Listed(MCObjectHandle holder) { return CMEPSystemConnected(holder).GetAttached(); }
    bool Stored(const sSystem& system) {
        sSystem found;
        return Systems::Get(MEP::kDucting, uint32_t(system.id), found);
    }
    // The answer is queued before the call because the question comes up during it: 1 agrees and 0
    // declines. Without a value nothing is queued, for removals that should not ask or whose
    // question is answered by a dialog response. The result is what the service reported.
    bool RemoveActive(std::optional<int16_t> answer) {
        if (answer)
            app.PushQuestionAnswer(*answer);
        service->SetActiveSystem(MEP::kDucting, supply);
        bool removed = false;
        InEvent([&] { removed = service->RemoveActiveSystem(MEP::kDucting); });
        return removed;
    }

    VCOMPtr<IMEPSystemSupport> service;
    sSystem supply;
};

TEST_F(SystemSupportTest, ActiveSystemsAreKeptPerDisciplineAndCleared) {
    service->SetActiveSystem(MEP::kDucting, supply);
    EXPECT_EQ(service->GetActiveSystem(MEP::kDucting).id, supply.id);
    // A discipline without an active system answers with an invalid one whose id is -1, not with
    // the system of another discipline.
    EXPECT_EQ(service->GetActiveSystem(MEP::kPiping).id, -1);
    EXPECT_FALSE(service->GetActiveSystem(MEP::kElectrical).IsValid());
    // A discipline value outside the known ones is ignored when set and answers -1 when read.
    service->SetActiveSystem(MEP::eDiscipline(7), supply);
    EXPECT_EQ(service->GetActiveSystem(MEP::eDiscipline(7)).id, -1) << "no fifth active system";
    service->ClearSystems();
    EXPECT_FALSE(service->GetActiveSystem(MEP::kDucting).IsValid());
}

TEST_F(SystemSupportTest, EquipmentNamesByDiscipline) {
    const std::vector<TXString> airTerminal{"QV_AirTerminal"};
    EXPECT_EQ(service->GetEquipmentNames(MEP::kPiping), airTerminal);
    EXPECT_EQ(service->GetEquipmentNames(MEP::kDucting), airTerminal);
    // No discipline and electrical both give the full list of 17 names. The air terminal comes
    // last, at index 16, right after the junction box at 15.
    for (MEP::eDiscipline all : {MEP::kDisciplineNone, MEP::kElectrical}) {
        const auto names = service->GetEquipmentNames(all);
        ASSERT_EQ(names.size(), 17u);
        EXPECT_EQ(names.front(), "QV_SwitchBoard");
        EXPECT_EQ(names[15], "QV_Junctionbox");
        EXPECT_EQ(names.back(), "QV_AirTerminal");
    }
    EXPECT_THAT(service->GetEquipmentNames(MEP::eDiscipline(4)), IsEmpty());
    // The return value depends on the name alone: a name is accepted, an empty one refused, and
    // the lists stay the same either way.
    EXPECT_TRUE(service->RegisterEquipment(3, "QV_NewDevice"));
    EXPECT_FALSE(service->RegisterEquipment(3, ""));
    EXPECT_EQ(service->GetEquipmentNames(MEP::kDucting), airTerminal) << "registering adds nothing";
}

TEST_F(SystemSupportTest, EquipmentObjectsAndTheirKinds) {
    Define("QV_BranchPanel");
    const MCObjectHandle terminal = Equipment("QV_AirTerminal");
    const MCObjectHandle panel = Equipment("QV_BranchPanel");
    const MCObjectHandle pump = Equipment("QV_MechanicalEquipment");
    // Being equipment and having a kind are separate answers. The air terminal is equipment for
    // the three disciplines tried but has kind 0 for ducting only; the branch panel is equipment
    // for electrical only and its kind is -1 even there.
    const struct {
        const char* name;
        MEP::eDiscipline discipline;
        MCObjectHandle object;
        bool equipment;
        int32_t kind;
    } cases[] = {
        {"air terminal, ducting", MEP::kDucting, terminal, true, 0},
        {"air terminal, piping", MEP::kPiping, terminal, true, -1},
        {"air terminal, electrical", MEP::kElectrical, terminal, true, -1},
        {"branch panel, electrical", MEP::kElectrical, panel, true, -1},
        {"branch panel, ducting", MEP::kDucting, panel, false, -1},
        {"mechanical equipment", MEP::kDucting, pump, false, -1},
        {"a locus", MEP::kDucting, Doc().CreateObject(ObjectKinds::Locus), false, -1},
        {"nothing", MEP::kDucting, nullptr, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A value that no case expects, so a call that leaves the kind unwritten fails the check.
        int32_t kind = 42;
        EXPECT_EQ(service->IsEquipmentObject(c.discipline, c.object, kind), c.equipment);
        EXPECT_EQ(kind, c.kind);
    }
}

TEST_F(SystemSupportTest, MembersAndEquipmentSkipWhatNoLongerResolves) {
    // Seven numbers end up in the list: two from this terminal, the free connector, two from the
    // next terminal, one from the last and the locus.
    const MCObjectHandle twice = Terminal(supply, 2);
    const MCObjectHandle free = Place(kDuct);
    Join(free, supply);
    const MCObjectHandle gone = AddConnector(Terminal(supply), kDuct);
    Join(gone, supply);
    const MCObjectHandle once = Terminal(supply);
    const MCObjectHandle locus = Doc().CreateObject(ObjectKinds::Locus);
    CMEPSystemConnected list(Settings(supply));
    // The locus still exists but is no connector, so it has to be left out for a different reason
    // than the deleted one.
    list.Attach(locus);
    list.Save();
    InEvent([&] { gSDK->DeleteObject(gone); });

    const auto connectors = service->GetSystemConnectors(MEP::kDucting, supply);
    const auto equipment = service->GetSystemEquipment(MEP::kDucting, supply);
    // Seven entries less the deleted connector and the locus leave five, in the order they joined.
    ASSERT_EQ(connectors.size(), 5u) << "two, the free one, the other terminal's first, the last";
    EXPECT_EQ(connectors[2], free);
    MCObjectHandle third = IMEPSystemSupport::GetEquipmentFromConnector(connectors[3]);
    // The equipment list has one entry per connector and is not reduced to distinct objects, so
    // the terminal with two connectors appears twice.
    EXPECT_THAT(equipment, ElementsAre(twice, twice, third, once)) << "a free connector has no equipment";
    EXPECT_EQ(IMEPSystemSupport::GetEquipmentFromConnector(free), nullptr);
    EXPECT_EQ(IMEPSystemSupport::GetEquipmentFromConnector(nullptr), nullptr);
}

TEST_F(SystemSupportTest, ASystemThatIsNotValidHasNoMembersAndNoRecordIsMade) {
    Terminal(supply);
    // Keeps the id of a system that does have a member, so the empty answers come from the missing
    // name and not from an empty list.
    sSystem unnamed = supply;
    unnamed.name = "";
    EXPECT_THAT(service->GetSystemConnectors(MEP::kDucting, unnamed), IsEmpty());
    EXPECT_THAT(service->GetSystemEquipment(MEP::kDucting, unnamed), IsEmpty());
    EXPECT_THAT(service->GetSystemEquipment(MEP::kDucting, sSystem{}), IsEmpty());
    // A record made for the default id -1 would carry this name.
    EXPECT_EQ(gSDK->GetNamedObject("SSettings_Ducting_-1"), nullptr);
}

// A system no member ever joined has no settings format: asking for its members (the system tool does as
// the user chooses the system) answers none and leaves the drawing as it was.
TEST_F(SystemSupportTest, AskingForTheMembersOfASystemNoneJoinedMakesNothing) {
    // The whole drawing is compared before and after. Settings() must not be called in between,
    // since it would make the very record whose absence is checked.
    const auto before = Doc().Save();
    EXPECT_THAT(service->GetSystemConnectors(MEP::kDucting, supply), IsEmpty());
    EXPECT_THAT(service->GetSystemEquipment(MEP::kDucting, supply), IsEmpty());
    EXPECT_EQ(Systems::ExistingSystemSettings(MEP::kDucting, supply.id), nullptr);
    EXPECT_EQ(Doc().Save(), before);

    const MCObjectHandle terminal = Terminal(supply);
    // The first member to join brings the record into being, and from then on both ways of asking
    // give the same one.
    EXPECT_EQ(Systems::ExistingSystemSettings(MEP::kDucting, supply.id), Settings(supply));
    EXPECT_THAT(service->GetSystemEquipment(MEP::kDucting, supply), ElementsAre(terminal));
}

TEST_F(SystemSupportTest, RemovingASystemOfTwoAirTerminalsAsksOnceAndEmptiesIt) {
    // The connector is taken from the terminal's profile group, as Terminal() returns only the
    // terminal.
    const MCObjectHandle first = ProfileMembers(Terminal(supply)).front();
    const MCObjectHandle second = ProfileMembers(Terminal(supply)).front();
    // Fetched before the removal, so that the same record can be inspected once the system is
    // gone.
    const MCObjectHandle settings = Settings(supply);

    ASSERT_TRUE(RemoveActive(1));
    // The question concerns the system as a whole: two terminals still lead to a single alert.
    EXPECT_EQ(AlertsTitled("Alert_RemoveSystem_Title"), 1u);
    EXPECT_EQ(SystemIndex(first), -1);
    EXPECT_EQ(SystemIndex(second), -1);
    // Removal clears the links on both sides, the system's list and each connector's own, besides
    // resetting the index.
    EXPECT_THAT(Listed(settings), IsEmpty());
    EXPECT_THAT(Listed(first), IsEmpty());
    EXPECT_FALSE(Stored(supply));
    EXPECT_FALSE(service->GetActiveSystem(MEP::kDucting).IsValid());
    EXPECT_EQ(service->GetActiveSystem(MEP::kDucting).id, -1);
}

TEST_F(SystemSupportTest, ADeclinedQuestionChangesNothing) {
    const MCObjectHandle connector = ProfileMembers(Terminal(supply)).front();
    // Declining also leaves the system active, so the user can go on working with it.
    EXPECT_FALSE(RemoveActive(0));
    EXPECT_EQ(AlertsTitled("Alert_RemoveSystem_Title"), 1u);
    EXPECT_EQ(SystemIndex(connector), supply.id);
    EXPECT_THAT(Listed(Settings(supply)), ElementsAre(Number(connector)));
    EXPECT_TRUE(Stored(supply));
    EXPECT_EQ(service->GetActiveSystem(MEP::kDucting).id, supply.id);
}

// The user may tick "do not ask again": the answer given then stands for every later removal.
TEST_F(SystemSupportTest, ARememberedAnswerSkipsTheQuestion) {
    struct Case {
        const char* what;
        const char* remembered;
        bool removed;
    };
    // The saved setting holds "1" for yes and "0" for no; a remembered no blocks the removal just
    // as silently as a remembered yes allows it.
    const Case cases[] = {{"yes remembered", "1", true}, {"no remembered", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each pass needs a system of its own, as the first pass removes the one it uses.
        // Assigning the member points RemoveActive() at it.
        supply = System(c.what);
        const MCObjectHandle connector = ProfileMembers(Terminal(supply)).front();
        gSDK->SetSavedSetting("MEP", "RemoveSystem", c.remembered);
        // Drops earlier alerts, so that the check below concerns this pass alone.
        app.ClearAlerts();
        EXPECT_EQ(RemoveActive(std::nullopt), c.removed);
        EXPECT_THAT(app.Alerts(), IsEmpty()) << "not asked";
        EXPECT_EQ(Stored(supply), !c.removed);
        EXPECT_EQ(SystemIndex(connector), c.removed ? -1 : supply.id);
    }
}

TEST_F(SystemSupportTest, AnAnswerGivenWithTheBoxTickedIsRemembered) {
    Terminal(supply);
    // A queued answer could not tick the box, so the question is answered as a dialog, found by
    // its title. The tick must come before OK closes it.
    app.Dialogs().RespondTo(TXResStr("MEPSystem", "Alert_RemoveSystem_Title"), [](Standin::DialogUser& user) {
        EXPECT_TRUE(user.Press(Standin::DialogEngine::kQuestionRememberBox));
        user.OK();
    });
    ASSERT_TRUE(RemoveActive(std::nullopt));
    TXString saved;
    ASSERT_TRUE(gSDK->GetSavedSetting("MEP", "RemoveSystem", saved));
    // The same value the test of remembered answers puts there by hand for yes.
    EXPECT_EQ(saved, "1");
}

TEST_F(SystemSupportTest, UndoingTheRemovalBringsTheSystemBack) {
    const MCObjectHandle connector = ProfileMembers(Terminal(supply)).front();
    app.PushQuestionAnswer(1);
    service->SetActiveSystem(MEP::kDucting, supply);
    // The event is opened by hand instead of through InEvent(), so that UndoAndRemove() takes back
    // this very removal. The system is made active before it, which is the state that undo has to
    // return to.
    gSDK->SupportUndoAndRemove();
    gSDK->NameUndoEvent("Remove system");
    ASSERT_TRUE(service->RemoveActiveSystem(MEP::kDucting));
    EXPECT_FALSE(service->GetActiveSystem(MEP::kDucting).IsValid());
    gSDK->UndoAndRemove();
    EXPECT_EQ(SystemIndex(connector), supply.id);
    EXPECT_THAT(Listed(Settings(supply)), ElementsAre(Number(connector)));
    EXPECT_THAT(Listed(connector), ElementsAre(Number(Settings(supply))));
    EXPECT_TRUE(Stored(supply));
    EXPECT_EQ(service->GetActiveSystem(MEP::kDucting).id, supply.id) << "active again, as before the removal";
}

// A system made active after a removal keeps the removed one from coming back as the active system.
TEST_F(SystemSupportTest, ASystemChosenAfterTheRemovalStaysActiveWhenTheRemovalIsUndone) {
    // Created before the removal's undo event opens, so undoing that event does not take this
    // system away.
    const sSystem extract = System("Extract");
    app.PushQuestionAnswer(1);
    service->SetActiveSystem(MEP::kDucting, supply);
    gSDK->SupportUndoAndRemove();
    ASSERT_TRUE(service->RemoveActiveSystem(MEP::kDucting));
    // Closes the event, so that choosing the other system falls outside what is undone.
    gSDK->EndUndoEvent();
    service->SetActiveSystem(MEP::kDucting, extract);
    ASSERT_TRUE(Doc().UndoLastEvent());
    EXPECT_TRUE(Stored(supply));
    // Undo brings the stored system back, but restores it as active only if no other has been
    // chosen in the meantime.
    EXPECT_EQ(service->GetActiveSystem(MEP::kDucting).id, extract.id);
}

TEST_F(SystemSupportTest, ASystemWithoutEquipmentGoesWithoutAQuestion) {
    // A connector placed on its own belongs to no equipment, and the question is asked only for
    // the sake of equipment. The removal still takes the connector out of the system.
    const MCObjectHandle free = Place(kDuct);
    Join(free, supply);
    ASSERT_TRUE(RemoveActive(std::nullopt));
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_EQ(SystemIndex(free), -1);
    EXPECT_THAT(Listed(Settings(supply)), IsEmpty()) << "the next system of this id starts empty";
    EXPECT_FALSE(Stored(supply));
}

TEST_F(SystemSupportTest, RemovingLeavesAMemberOfAnotherSystemInIt) {
    const sSystem extract = System("Extract");
    const MCObjectHandle moved = Place(kDuct);
    Join(moved, extract);
    CMEPSystemConnected stale(Settings(supply));
    // Written to the list of one side only: the connector's index and its own list still name the
    // other system.
    stale.Attach(moved); // a list left behind by an older version
    stale.Save();
    ASSERT_TRUE(RemoveActive(std::nullopt));
    // Removal has to go by the system the connector itself names. Emptying every listed connector
    // would have pulled this one out of a system that is not being removed.
    EXPECT_EQ(SystemIndex(moved), extract.id);
    EXPECT_THAT(Listed(Settings(extract)), ElementsAre(Number(moved)));
    EXPECT_THAT(Listed(moved), ElementsAre(Number(Settings(extract))));
}

TEST_F(SystemSupportTest, WithoutAValidActiveSystemNothingIsRemoved) {
    const MCObjectHandle connector = ProfileMembers(Terminal(supply)).front();
    // Has a name and an id, so it looks valid, but no stored system has the id 999. The other case
    // in the loop has no valid data at all.
    sSystem gone = supply;
    gone.id = 999;
    for (const sSystem& active : {sSystem{}, gone}) {
        SCOPED_TRACE(active.id);
        service->SetActiveSystem(MEP::kDucting, active);
        // Starts as true, so the false must come from the service.
        bool removed = true;
        InEvent([&] { removed = service->RemoveActiveSystem(MEP::kDucting); });
        EXPECT_FALSE(removed);
        // A refused removal does not clear the active system either, not even one that is not
        // stored.
        EXPECT_EQ(service->GetActiveSystem(MEP::kDucting).id, active.id);
    }
    EXPECT_THAT(app.Alerts(), IsEmpty());
    EXPECT_EQ(SystemIndex(connector), supply.id);
    EXPECT_TRUE(Stored(supply));
    // Neither attempt may leave a settings record behind, for the id -1 or for 999.
    EXPECT_EQ(gSDK->GetNamedObject("SSettings_Ducting_-1"), nullptr);
    EXPECT_EQ(gSDK->GetNamedObject("SSettings_Ducting_999"), nullptr);
}

TEST_F(SystemSupportTest, TheEditorAndChooserLeaveTheActiveSystemOnCancel) {
    service->SetActiveSystem(MEP::kDucting, supply);
    // Both dialogs are answered with Cancel, so the false results below mean that the user backed
    // out.
    for (const char* dialog : {"NewSystem", "SelectSystem"})
        app.Dialogs().RespondTo(dialog, [](Standin::DialogUser& user) { user.Cancel(); });
    EXPECT_FALSE(service->EditActiveSystem(MEP::kDucting));
    EXPECT_FALSE(service->SelectSystem(MEP::kDucting));
    EXPECT_EQ(service->GetActiveSystem(MEP::kDucting).name, supply.name);
    // Without an active system there is nothing to edit, and the editor reports false for that
    // reason instead.
    service->ClearSystems();
    EXPECT_FALSE(service->EditActiveSystem(MEP::kDucting)) << "no valid active system";
}

TEST_F(SystemSupportTest, AnEditedSystemBecomesActiveAndIsStoredWhenItHasAnId) {
    sSystem edited = supply;
    edited.name = "Supply north";
    // True means that the change was also stored; becoming the active system happens in either
    // case.
    EXPECT_TRUE(service->TakeEditedSystem(MEP::kDucting, edited));
    EXPECT_EQ(service->GetActiveSystem(MEP::kDucting).name, "Supply north");
    sSystem stored;
    ASSERT_TRUE(Systems::Get(MEP::kDucting, uint32_t(supply.id), stored));
    EXPECT_EQ(stored.name, "Supply north");

    sSystem unsaved = edited;
    // Without an id there is no stored system to update, so the call returns false although the
    // system becomes active. The stored copy keeps its earlier name.
    unsaved.id = -1;
    unsaved.name = "Unsaved";
    EXPECT_FALSE(service->TakeEditedSystem(MEP::kDucting, unsaved));
    EXPECT_EQ(service->GetActiveSystem(MEP::kDucting).name, "Unsaved");
    ASSERT_TRUE(Systems::Get(MEP::kDucting, uint32_t(supply.id), stored));
    EXPECT_EQ(stored.name, "Supply north");
}

TEST_F(SystemSupportTest, ResetDevicesRegeneratesTheEquipmentOnTheLevels) {
    Define("QV_LightingFixture");
    Doc().DefineParametricType({"QV_ElectricalDevice", "Device", {{"ReferenceLevel", 4, "0", {}, {}, {}}}});
    const MCObjectHandle onLevel = Doc().CreateParametric("QV_ElectricalDevice");
    const MCObjectHandle otherLevel = Doc().CreateParametric("QV_ElectricalDevice");
    // The level is the number at the start of the text, so "2 Upper floor" counts as level 2 and
    // belongs to the levels 1 and 2 asked for, whereas "3" does not.
    Set(onLevel, {{"ReferenceLevel", "2 Upper floor"}}, false);
    Set(otherLevel, {{"ReferenceLevel", "3"}}, false);
    Equipment("QV_LightingFixture"); // without "ReferenceLevel"
    // The log already holds calls from setting up the objects, so only entries from this index on
    // are examined.
    const size_t before = app.CallLog().size();
    InEvent([&] { service->ResetDevices({1, 2}); });
    std::vector<std::string> resets;
    for (size_t i = before; i < app.CallLog().size(); ++i)
        if (app.CallLog()[i].starts_with("ResetObject"))
            resets.push_back(app.CallLog()[i]);
    // Exactly one reset is expected: the device on level 3 and the lighting fixture without a
    // level parameter are passed over.
    EXPECT_THAT(resets, ElementsAre("ResetObject(" + Standin::Document::Label(onLevel) + ")"));
}

TEST_F(SystemSupportTest, EachDisciplineActivatesItsSystemTool) {
    for (MEP::eDiscipline discipline : {MEP::kPiping, MEP::kDucting, MEP::kElectrical, MEP::kDisciplineNone})
        service->ActivateTool(discipline);
    std::vector<TXString> asked;
    // Collects the tool names in the order of the calls, so the expectation also pairs each
    // discipline with its own tool.
    for (const auto& call : app.Requests().scriptCalls)
        if (call.function == "CallToolByName" && !call.arguments.empty())
            asked.push_back(call.arguments.front());
    EXPECT_THAT(asked,
                ElementsAre("qf_PipeSystem Tool", "qf_DuctSystem Tool", "qf_ElectricalSystem Tool", ""));
}

TEST_F(SystemSupportTest, DistributingAsksOnlyForAValidSystem) {
    // The result tells only whether the system passed as valid; the default-made one is refused.
    EXPECT_TRUE(service->DistributeSystem(supply));
    EXPECT_FALSE(service->DistributeSystem(sSystem{}));
}

} // namespace
