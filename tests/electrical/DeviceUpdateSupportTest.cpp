// The device update support: a created device starts outside every system with the circuits it named
// redrawn; an added device loses its switch or panel number and its connectors go back on their circuits
// unless a circuit is full; a device about to be deleted leaves its circuits, which are redrawn.

#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "connectors/MEPSystemConnected.h"
#include "electrical/DeviceFixture.h"
#include "electrical/ElectricalIdentifiers.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "support/DrawingChanges.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using namespace MEP::Electrical;
using VazavaZerev::Extension::kObjectState_AddedToDrawing;
using VazavaZerev::Extension::kObjectState_BeforeDelete;
using VazavaZerev::Extension::kObjectState_Created;

// Membership is stored on two sides: a connector names its circuit by index and links to the
// circuit's settings object, while the circuit lists its connectors. The tests bring a device into
// a known membership, send it one state or let the host duplicate or delete it, and then compare
// both sides, together with the resets of the circuit objects and the alerts raised. Connectors
// are handled in the order they were added, which decides the outcome once a circuit is full.
class DeviceUpdateSupport : public DeviceFixture {
protected:
    // The equipment the circuit holds, once per member connector.
    std::vector<MCObjectHandle> Members(const sSystem& circuit) {
        VCOMPtr<VazavaZerev::Objects::IMEPSystemSupport> service(Zeruzid::IID_IMEPSystemSupport);
        return service ? service->GetSystemEquipment(MEP::kElectrical, circuit)
                       : std::vector<MCObjectHandle>{};
    }
    // A device holding one connector on the circuit.
    MCObjectHandle DeviceOn(const sSystem& circuit) {
        const MCObjectHandle device = Device(kLightingFixture);
        ElectricalConnector(device, circuit);
        return device;
    }
    // A connector as a copy of a device carries it: naming the circuit, not listed by it.
    MCObjectHandle CopiedConnector(MCObjectHandle device, const sSystem& circuit) {
        // Only parameters are written here, so Members does not count this connector until a state
        // has put it back on the circuit.
        return AddConnector(device, kElectrical,
                            {{"__Family", std::to_string(circuit.family)},
                             {"FamilyType", std::to_string(circuit.familyType)},
                             {"__SystemIndex", std::to_string(circuit.id)}});
    }
    // Circuits C1 and C2 of a family type that draws circuits, with their objects "circuit 1" and
    // "circuit 2".
    std::pair<sSystem, sSystem> TwoDrawnCircuits() {
        const int32_t drawn = ElectricalFamilyType("Drawn", 0, true);
        const sSystem first = Circuit("C1", drawn);
        const sSystem second = Circuit("C2", drawn);
        CircuitObject(first, "circuit 1");
        CircuitObject(second, "circuit 2");
        return {first, second};
    }
    void Send(MCObjectHandle device, int16_t state) {
        // Delivers the state alone, without creating, adding or deleting anything, so what a test
        // sees afterwards is the reaction to that one state.
        InEvent([&] { app.ObjectUpdates().SendState(device, state); });
    }
    size_t CircuitFullAlerts() const {
        const TXString title = TXResStr("MEPSettings", "Alert_CircuitFull_Title");
        // Counts over all alerts recorded so far in the test; a test that sends the state several
        // times has to compare with an earlier count.
        return size_t(std::ranges::count_if(
            app.Alerts(), [&title](const Standin::AlertRecord& alert) { return alert.text == title; }));
    }
    static size_t Links(MCObjectHandle connector) {
        return VWFC::PluginSupport::CMEPSystemConnected(connector).GetAttached().size();
    }
    static MCObjectHandle SettingsOf(const sSystem& circuit) {
        return VWFC::Definitions::Systems::GetCreateRF_SystemSettings(MEP::kElectrical, circuit.id);
    }
    // Whether the connector names the circuit exactly when the circuit lists it, and links back to the
    // circuit it names and to no other.
    static bool Agree(MCObjectHandle connector, const sSystem& circuit) {
        std::vector<MCObjectHandle> listed;
        VWFC::PluginSupport::CMEPSystemConnected(SettingsOf(circuit)).GetAttached(listed);
        std::vector<MCObjectHandle> links;
        VWFC::PluginSupport::CMEPSystemConnected(connector).GetAttached(links);
        // The index the connector carries decides what both lists must show: exactly one entry if
        // it names this circuit, none otherwise. Counting entries, rather than looking for one,
        // also catches a connector listed twice.
        const bool names = SystemIndex(connector) == circuit.id;
        const bool linksBack = std::ranges::count(links, SettingsOf(circuit)) == (names ? 1 : 0);
        // The total number of links is limited as well: none for a connector with index -1, at
        // most one for any other. A leftover link to a third circuit is therefore found even when
        // only this circuit is being checked.
        return (std::ranges::count(listed, connector) == (names ? 1 : 0)) && linksBack &&
               links.size() <= (SystemIndex(connector) == -1 ? 0u : 1u);
    }
};

TEST_F(DeviceUpdateSupport, ACreatedDeviceStartsOutsideEverySystemWithItsCircuitsRedrawn) {
    const auto [first, second] = TwoDrawnCircuits();
    VWFC::Definitions::sSystem supply;
    VWFC::Definitions::Systems::Get(MEP::kDucting, uint32_t(AddSystem(MEP::kDucting, "Supply", 0, 0)),
                                    supply);
    const MCObjectHandle device = Device(kLightingFixture);
    const MCObjectHandle light = ElectricalConnector(device, first);
    const MCObjectHandle socket = ElectricalConnector(device, second, {100, 0, 0});
    // A duct connector on a ducting system shows that the created state clears systems of other
    // kinds too, not just circuits.
    const MCObjectHandle duct = AddConnector(device, kDuct);
    Join(duct, MEP::kDucting, supply);

    Send(device, kObjectState_Created);
    for (const MCObjectHandle connector : {light, socket, duct})
        EXPECT_EQ(SystemIndex(connector), -1);
    EXPECT_THAT(Members(first), IsEmpty());
    EXPECT_THAT(Members(second), IsEmpty());
    // At least one redraw is asked for, not exactly one, so the test does not fix how often a
    // created device redraws a circuit.
    EXPECT_GE(Resets("circuit 1"), 1);
    EXPECT_GE(Resets("circuit 2"), 1);
    EXPECT_EQ(CircuitFullAlerts(), 0);
}

TEST_F(DeviceUpdateSupport, ADuplicatedDeviceStartsOutsideTheCircuitsOfItsOriginal) {
    const auto [first, second] = TwoDrawnCircuits();
    const MCObjectHandle original = Device(kLightingFixture);
    const MCObjectHandle connector = ElectricalConnector(original, first);
    // Taken before the duplication, so that only redraws caused by the copy count below.
    const size_t resets = Resets("circuit 1");

    // No state is sent by hand here; the duplication itself has to bring the copy's connector off
    // the circuit.
    const MCObjectHandle copy = sdk.DuplicateObject(original);
    ASSERT_THAT(ProfileMembers(copy), SizeIs(1));
    EXPECT_EQ(SystemIndex(ProfileMembers(copy)[0]), -1);
    EXPECT_EQ(Links(ProfileMembers(copy)[0]), 0);
    EXPECT_EQ(SystemIndex(connector), first.id);
    EXPECT_THAT(Members(first), ElementsAre(original));
    EXPECT_GT(Resets("circuit 1"), resets);
    // No connector of the device is on the second circuit, so it must not be redrawn at all.
    EXPECT_EQ(Resets("circuit 2"), 0);
}

// A duplicate carries its original's number: the number is cleared, and the next regeneration numbers the
// object after every number of the drawing; the numbers of other kinds stay.
TEST_F(DeviceUpdateSupport, AnAddedSwitchOrPanelIsNumberedAnewAndOtherDevicesKeepTheirParameters) {
    const struct {
        const char* name;
        eDeviceType kind;
        const char* parameter;
        const char* original;
        const char* cleared;
        const char* added;
    } cases[] = {
        {"switch", kElectricalSwitch, "SwitchID", "3", "-1", "4"},
        {"branch panel", kBranchPanel, "PanelID", "2", "-1", "3"},
        {"data panel after the branch panels", kDataPanel, "PanelID", "5", "-1", "6"},
        {"lighting fixture", kLightingFixture, "CustomType", "3", "3", "3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Overrides values{{c.parameter, c.original}, {"Description", "kept"}};
        const MCObjectHandle original = Device(c.kind, values);
        // Both devices start with the same number, as an original and its duplicate do, but only
        // this one is sent the state.
        const MCObjectHandle added = Device(c.kind, values);
        Send(added, kObjectState_AddedToDrawing);
        EXPECT_EQ(Param(added, c.parameter), c.cleared);
        // The new number is one above the highest in use: with switch 3 in the drawing, the
        // cleared -1 becomes 4. A lighting fixture has no such number, so its parameter stays 3
        // throughout.
        InEvent([&] { sdk.ResetObject(added); });
        EXPECT_EQ(Param(added, c.parameter), c.added);
        EXPECT_EQ(Param(added, "Description"), "kept");
        EXPECT_EQ(Param(original, c.parameter), c.original);
    }
}

// The host tells of a placed object before its first regeneration, which numbers it; a duplicate is
// numbered at its next regeneration.
TEST_F(DeviceUpdateSupport, PlacedAndDuplicatedSwitchesAndPanelsAreNumberedInOrder) {
    const MCObjectHandle first = sdk.CreateCustomObject("QV_ElectricalSwitch", {0, 0, 0}, 0);
    const MCObjectHandle second = sdk.CreateCustomObject("QV_ElectricalSwitch", {1000, 0, 0}, 0);
    const MCObjectHandle copy = sdk.DuplicateObject(first);
    EXPECT_EQ(Param(first, "SwitchID"), "1");
    EXPECT_EQ(Param(second, "SwitchID"), "2");
    // Duplicating clears the number but does not assign one; the reset below does, and gives 3
    // because 1 and 2 are taken.
    EXPECT_EQ(Param(copy, "SwitchID"), "-1");
    sdk.ResetObject(copy);
    EXPECT_EQ(Param(copy, "SwitchID"), "3");
    const MCObjectHandle panel = sdk.CreateCustomObject("QV_BranchPanel", {0, 2000, 0}, 0);
    // Panels are counted apart from switches: the first panel gets 1 although three switches are
    // already numbered.
    EXPECT_EQ(Param(panel, "PanelID"), "1");
    const MCObjectHandle panelCopy = sdk.DuplicateObject(panel);
    sdk.ResetObject(panelCopy);
    EXPECT_EQ(Param(panelCopy, "PanelID"), "2");
}

TEST_F(DeviceUpdateSupport, ConnectorsGoBackOnTheirCircuitsOnceEach) {
    const int32_t unlimited = ElectricalFamilyType("Unlimited", 0, false, 0);
    const sSystem circuit = Circuit("C1", unlimited);
    const MCObjectHandle device = Device(kLightingFixture);
    const MCObjectHandle copied = CopiedConnector(device, circuit);
    // One connector has to be added to the circuit and the other is on it already; the state must
    // list the first without listing the second twice.
    const MCObjectHandle member = ElectricalConnector(device, circuit, {100, 0, 0});

    Send(device, kObjectState_AddedToDrawing);
    EXPECT_EQ(SystemIndex(copied), circuit.id);
    EXPECT_EQ(SystemIndex(member), circuit.id);
    // The device appears twice because it has two connectors on the circuit, one entry for each.
    EXPECT_THAT(Members(circuit), ElementsAre(device, device));
    EXPECT_EQ(Links(copied), 1);
    EXPECT_EQ(Links(member), 1);
    EXPECT_EQ(CircuitFullAlerts(), 0);
}

TEST_F(DeviceUpdateSupport, AConnectorMeetingAFullCircuitIsTakenOutWithOneAlert) {
    const int32_t four = ElectricalFamilyType("Four", 0, false, 4);
    const sSystem full = Circuit("C1", four);
    const sSystem alsoFull = Circuit("C2", four);
    // Four devices with one connector each use up the limit of four on both circuits before the
    // copied connectors arrive.
    for (int i = 0; i < 4; ++i) {
        DeviceOn(full);
        DeviceOn(alsoFull);
    }
    const MCObjectHandle device = Device(kLightingFixture);
    const MCObjectHandle first = CopiedConnector(device, full);
    const MCObjectHandle second = CopiedConnector(device, alsoFull);

    Send(device, kObjectState_AddedToDrawing);
    EXPECT_EQ(SystemIndex(first), -1);
    // A connector taken off its circuit becomes a primary one again.
    EXPECT_EQ(Param(first, "Primary"), "TRUE");
    EXPECT_THAT(Members(full), SizeIs(4));
    EXPECT_THAT(Members(alsoFull), SizeIs(4)) << "the connectors after the first stay out";
    EXPECT_EQ(Links(second), 0);
    // Both circuits are full, yet one alert is enough: after the first refusal the remaining
    // connectors are taken out without being tried.
    EXPECT_EQ(CircuitFullAlerts(), 1);
}

// Once a connector has met a full circuit, it and every connector after it leave their circuits on both
// sides: none keeps naming a circuit that no longer lists it, whether it came as a copy or was a member.
TEST_F(DeviceUpdateSupport, AfterAFullCircuitEveryConnectorAndItsCircuitAgree) {
    enum class On { Open, Full };
    struct Connector {
        On circuit;
        bool member; // listed by its circuit before the state, else a copy's connector
        bool staysOn;
    };
    const struct {
        const char* name;
        // Connectors of other devices already on the full circuit, whose limit is two. With 0, the
        // device's own two members use up the limit and both have to leave; with 2, the copy
        // arriving third is refused, and the two after it leave the open circuit although that one
        // has room.
        int othersOnFull;
        std::vector<Connector> connectors;
    } cases[] = {
        {"a device whose own connectors fill the circuit",
         0,
         {{On::Full, true, false}, {On::Full, true, false}}},
        {"copies and members after the full one",
         2,
         {{On::Open, false, true},
          {On::Open, true, true},
          {On::Full, false, false},
          {On::Open, false, false},
          {On::Open, true, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case name goes into the names of circuits and family types, which keeps those of one
        // case apart from those of the other.
        const sSystem open =
            Circuit((std::string(c.name) + " open").c_str(),
                    ElectricalFamilyType((std::string(c.name) + " no limit").c_str(), 0, false));
        const sSystem full =
            Circuit((std::string(c.name) + " full").c_str(),
                    ElectricalFamilyType((std::string(c.name) + " two").c_str(), 0, false, 2));
        for (int i = 0; i < c.othersOnFull; ++i)
            DeviceOn(full);
        const MCObjectHandle device = Device(kLightingFixture);
        std::vector<MCObjectHandle> connectors;
        for (const Connector& wanted : c.connectors) {
            const sSystem& circuit = wanted.circuit == On::Open ? open : full;
            const WorldPt3 at{100.0 * double(connectors.size()), 0, 0};
            connectors.push_back(wanted.member ? ElectricalConnector(device, circuit, at)
                                               : CopiedConnector(device, circuit));
        }
        // This first sending is undone again, so the one below starts from the same connectors and
        // circuits. An empty answer means that the undo restored everything.
        EXPECT_EQ(ChangesLeftAfterUndo(Doc(), [&] { Send(device, kObjectState_AddedToDrawing); }), "")
            << "every object the state changes is recorded before it changes";
        // Counted after the undone sending, so that its alert does not add to the single one
        // expected below.
        const size_t alerts = CircuitFullAlerts();

        Send(device, kObjectState_AddedToDrawing);
        for (size_t i = 0; i < connectors.size(); ++i) {
            SCOPED_TRACE(i);
            const Connector& wanted = c.connectors[i];
            const sSystem& circuit = wanted.circuit == On::Open ? open : full;
            EXPECT_EQ(SystemIndex(connectors[i]), wanted.staysOn ? circuit.id : -1);
            // Each connector is checked against both circuits, because one that left or stayed on
            // its own circuit must not turn up on the other.
            EXPECT_TRUE(Agree(connectors[i], open));
            EXPECT_TRUE(Agree(connectors[i], full));
        }
        // Only the other devices' connectors remain: none in the first case, two in the second.
        EXPECT_THAT(Members(full), SizeIs(size_t(c.othersOnFull)));
        EXPECT_EQ(CircuitFullAlerts(), alerts + 1);
    }
}

TEST_F(DeviceUpdateSupport, ACircuitThatIsNotFullTakesTheConnectorBack) {
    const struct {
        const char* name;
        int32_t maxComponents;
        int held;
    } cases[] = {{"no limit", 0, 6}, {"below the limit", 4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A limit of 0 means no limit, so a seventh member is accepted. With a limit of 4 and
        // three held, the connector takes the last place: reaching the limit is allowed, and only
        // a circuit already at it refuses.
        const sSystem circuit = Circuit(c.name, ElectricalFamilyType(c.name, 0, false, c.maxComponents));
        for (int i = 0; i < c.held; ++i)
            DeviceOn(circuit);
        const MCObjectHandle device = Device(kLightingFixture);
        const MCObjectHandle connector = CopiedConnector(device, circuit);
        Send(device, kObjectState_AddedToDrawing);
        EXPECT_EQ(SystemIndex(connector), circuit.id);
        EXPECT_THAT(Members(circuit), SizeIs(size_t(c.held + 1)));
    }
    // Checked once after the loop, as the count covers the alerts of both cases.
    EXPECT_EQ(CircuitFullAlerts(), 0);
}

TEST_F(DeviceUpdateSupport, AConnectorWhoseCircuitIsGoneJoinsNoSystem) {
    const sSystem circuit = Circuit("C1", ElectricalFamilyType("Power", 0, false));
    const MCObjectHandle device = Device(kLightingFixture);
    // No circuit has the index 999. The connector has to give it up, and must not end on the one
    // circuit that does exist.
    const MCObjectHandle connector = AddConnector(device, kElectrical, {{"__SystemIndex", "999"}});
    Send(device, kObjectState_AddedToDrawing);
    EXPECT_EQ(SystemIndex(connector), -1);
    EXPECT_THAT(Members(circuit), IsEmpty());
}

TEST_F(DeviceUpdateSupport, ADeletedPanelLeavesItsFeedButItsCircuitsKeepItsNumber) {
    const int32_t drawn = ElectricalFamilyType("Drawn", 0, true);
    const sSystem feed = Circuit("Feed", drawn);
    CircuitObject(feed, "feed");
    // Filled in by hand because the circuit needs a panel number, which the Circuit helper does
    // not take.
    sSystem held;
    held.name = "Held";
    held.family = 0;
    held.familyType = drawn;
    held.panelId = 3;
    InEvent([&] { VWFC::Definitions::Systems::Add_(MEP::kElectrical, held, {}); });
    // The panel and the held circuit are tied by the number 3 alone, while the feed is tied to the
    // panel through a connector. The two ties must behave differently on deletion.
    const MCObjectHandle panel = Device(kBranchPanel, {{"PanelID", "3"}});
    const MCObjectHandle connector = ElectricalConnector(panel, feed);

    Send(panel, kObjectState_BeforeDelete);
    EXPECT_EQ(SystemIndex(connector), -1);
    EXPECT_THAT(Members(feed), IsEmpty());
    EXPECT_EQ(Resets("feed"), 1);
    sSystem stored;
    ASSERT_TRUE(VWFC::Definitions::Systems::Get(MEP::kElectrical, uint32_t(held.id), stored));
    // Only the membership through the connector ends; the circuit fed from the panel keeps the
    // number it stored.
    EXPECT_EQ(stored.panelId, 3);
}

TEST_F(DeviceUpdateSupport, DeletingADeviceTakesItOffBothItsCircuits) {
    const auto [first, second] = TwoDrawnCircuits();
    const MCObjectHandle device = Device(kLightingFixture);
    ElectricalConnector(device, first);
    ElectricalConnector(device, second, {100, 0, 0});

    // The device is really deleted here, so the test also depends on the host telling of the
    // deletion while the connectors can still be taken off their circuits.
    InEvent([&] { sdk.DeleteObject(device); });
    EXPECT_THAT(Members(first), IsEmpty());
    EXPECT_THAT(Members(second), IsEmpty());
    // Exactly one redraw for each circuit, although the device had a connector on both.
    EXPECT_EQ(Resets("circuit 1"), 1);
    EXPECT_EQ(Resets("circuit 2"), 1);
}

TEST_F(DeviceUpdateSupport, EveryDeviceKindIsSubscribed) {
    // Relies on the kinds having consecutive values between these two; a kind added outside that
    // range would not be covered by the loop.
    for (int32_t kind = kElectricalFixture; kind <= kGenericElectricalDevice; ++kind) {
        const MCObjectHandle device = Device(eDeviceType(kind));
        // A name of its own for each kind, so that the expected label cannot match a delivery to
        // another kind's device.
        sdk.SetObjectName(device, "device " + std::to_string(kind));
        app.ObjectUpdates().SendState(device, kObjectState_AddedToDrawing);
        const Standin::StateDelivery expected{Zeruzid::IID_IObjUpdateSupport_ElectricalDevice,
                                              Standin::Document::Label(device), kObjectState_AddedToDrawing};
        EXPECT_THAT(app.ObjectUpdates().Deliveries(), ::testing::Contains(expected)) << kind;
    }
}

} // namespace
