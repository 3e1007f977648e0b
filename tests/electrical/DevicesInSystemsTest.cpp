// Electrical devices in the commands and tools of systems: "CreateSystem" takes selected devices into a
// circuit, switches not filling it; the electrical system tool highlights, adds and counts devices and
// redraws the circuit it works on; an assignment redraws the circuit joined; a removed circuit's object is
// deleted, and none is made only to be deleted.

#include "connectors/CMEPSystemToolDef_EventSink.h"
#include "connectors/CMenu_CreateSystem.h"
#include "connectors/ConnectorsIdentifiers.h"
#include "connectors/IMEPSystemSupport.h"
#include "electrical/DeviceFixture.h"
#include "host/TXResStr.h"
#include "host/VCOMFunctions.h"
#include "services/DrawColors.h"
#include "support/CursorOnObject.h"

#include <gmock/gmock.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using namespace MEP::Electrical;
using VazavaZerev::Objects::IMEPSystemSupport;
using VWFC::VWObjects::VWMEPEquipmentObj;

// Drives the circuit command, the circuit tool and the system support service, and checks which
// devices end up in a circuit and what becomes of the circuit's object. The fixture holds the
// service for the length of a test; a test makes circuits and devices, acts through one of these
// entry points, then reads the result back from the devices' connectors and the circuit objects in
// the document. Removal and the tool work on the active system, so it has to be set before either
// is used.
constexpr size_t kCounterGroup = 3;

class DevicesInSystems : public DeviceFixture {
protected:
    void SetUp() override {
        DeviceFixture::SetUp();
        // A fatal failure here makes the test framework skip the test body, so the tests use
        // service without checking it. TearDown still runs in that case.
        ASSERT_TRUE(service.Query(Zeruzid::IID_IMEPSystemSupport));
    }
    void TearDown() override {
        // The tool goes first, then the service, and the base fixture last. As a member, service
        // would otherwise keep its reference until the fixture object is destroyed, which is after
        // the base TearDown.
        app.ReleaseTool();
        service.Release();
        DeviceFixture::TearDown();
    }

    // A device of the kind at x with one free power connector.
    MCObjectHandle FreeDevice(eDeviceType kind, double x) {
        const MCObjectHandle device = Device(kind, {}, {x, 0, 0});
        AddConnector(device, kElectrical, {{"__Family", "0"}});
        return device;
    }
    // Looks at the first profile member only, which is enough for devices with a single connector.
    // The device needs at least one member, as front() on an empty list is undefined. A connector
    // in no circuit gives -1.
    static int32_t CircuitOf(MCObjectHandle device) { return SystemIndex(ProfileMembers(device).front()); }
    // Set by the device that marks the circuit object, cleared again by the object's redraw.
    static bool StillMarked(MCObjectHandle circuitObject) {
        return VWFC::VWObjects::VWParametricObj(circuitObject).GetParamBool("RefreshControlpoints");
    }

    VCOMPtr<IMEPSystemSupport> service;
    Standin::ToolSession& session = app.Tools();
};

TEST_F(DevicesInSystems, CreateSystemTakesSelectedDevicesUntilTheCircuitIsFullSwitchesNotCounting) {
    // The 2 is the number of counted devices that fills a circuit. Of the four selected below, the
    // switch joins without counting, the first two lamps fill the circuit and the third stays out.
    const int32_t two = ElectricalFamilyType("Two", 0, true, 2);
    const MCObjectHandle lightSwitch = FreeDevice(kElectricalSwitch, 0);
    const MCObjectHandle first = FreeDevice(kLightingFixture, 1000);
    const MCObjectHandle second = FreeDevice(kLightingFixture, 2000);
    const MCObjectHandle third = FreeDevice(kLightingFixture, 3000);
    for (const MCObjectHandle device : {lightSwitch, first, second, third})
        sdk.SetSelected(device, true);
    sSystem entered;
    entered.name = "C1";
    entered.family = 0;
    entered.familyType = two;
    int asks = 0;
    // The callback is asked for a further circuit once the first is full. Returning nullopt
    // refuses it, which ends the command with the third lamp unassigned.
    Zeruzid::CMenu_AddSystem_EventSink::CreateSystem(MEP::kElectrical, {entered, false},
                                                     [&asks](MEP::eDiscipline) {
                                                         ++asks;
                                                         return std::nullopt;
                                                     });

    const sSystem circuit = service->GetActiveSystem(MEP::kElectrical);
    EXPECT_FALSE(circuit.IsValid()) << "the next circuit was refused";
    // After the refusal no system is active, so the circuit's id has to come from the stored
    // definitions.
    const VWFC::Definitions::TSystems stored = VWFC::Definitions::Systems::Get(MEP::kElectrical);
    ASSERT_THAT(stored, SizeIs(1));
    for (const MCObjectHandle device : {lightSwitch, first, second})
        EXPECT_EQ(CircuitOf(device), stored[0].id);
    EXPECT_EQ(CircuitOf(third), -1);
    EXPECT_EQ(asks, 1);
    // The circuit's family type draws circuits: the assignment made its object.
    ASSERT_THAT(CircuitObjects(), SizeIs(1));
    EXPECT_EQ(Param(CircuitObjects()[0], "SystemID"), std::to_string(stored[0].id));
}

TEST_F(DevicesInSystems, AnAssignmentRedrawsTheCircuitJoined) {
    const sSystem circuit = Circuit("C1", ElectricalFamilyType("Drawn", 0, true));
    // The object exists before the assignment, so the single reset counted under its name below
    // belongs to the assignment.
    const MCObjectHandle object = CircuitObject(circuit, "circuit 1");
    const MCObjectHandle device = FreeDevice(kLightingFixture, 0);
    bool added = false;
    InEvent([&] { added = VWMEPEquipmentObj::AddEquipmentToSystem(device, MEP::kElectrical, circuit); });
    ASSERT_TRUE(added);
    EXPECT_EQ(CircuitOf(device), circuit.id);
    EXPECT_EQ(Resets("circuit 1"), 1);
    EXPECT_FALSE(StillMarked(object)) << "the redraw put the control points back";
    EXPECT_TRUE(RecordedBoth(object));
}

TEST_F(DevicesInSystems, TheToolAddsAHoveredDeviceCountsItAndRedrawsItsCircuit) {
    const sSystem circuit = Circuit("C1", ElectricalFamilyType("Drawn", 0, true));
    const MCObjectHandle member = Device(kElectricalSwitch, {}, {0, 0, 0});
    ElectricalConnector(member, circuit);
    const MCObjectHandle lamp = FreeDevice(kLightingFixture, 2000);
    // Set before the tool is chosen, because the counter is read as soon as the tool starts.
    service->SetActiveSystem(MEP::kElectrical, circuit);
    ASSERT_TRUE(app.ChooseTool("qf_ElectricalSystem Tool"));
    EXPECT_EQ(session.Group(kCounterGroup)->text, "0") << "a switch does not count";

    HoverOn(app, lamp);
    ASSERT_EQ(session.Highlights().Current().size(), 1u);
    EXPECT_EQ(session.Highlights().ColorOf(lamp), Colors::Green()) << "a device with a free connector";
    ClickOn(app, lamp);
    EXPECT_EQ(CircuitOf(lamp), circuit.id);
    EXPECT_EQ(session.Group(kCounterGroup)->text, "1");
    ASSERT_THAT(CircuitObjects(), SizeIs(1));
    EXPECT_EQ(Param(CircuitObjects()[0], "SystemID"), std::to_string(circuit.id));
}

TEST_F(DevicesInSystems, ARemovedCircuitLosesItsObjectAndOneWithoutGetsNone) {
    const int32_t drawn = ElectricalFamilyType("Drawn", 0, true);
    const sSystem withObject = Circuit("C1", drawn);
    const sSystem without = Circuit("C2", drawn);
    // This object has to survive both removals, which shows that only the removed circuit's own
    // object is deleted.
    const MCObjectHandle kept = CircuitObject(Circuit("C3", drawn), "circuit 3");
    CircuitObject(withObject, "circuit 1");

    service->SetActiveSystem(MEP::kElectrical, withObject);
    InEvent([&] { EXPECT_TRUE(service->RemoveActiveSystem(MEP::kElectrical)); });
    EXPECT_THAT(CircuitObjects(), ElementsAre(kept));

    // Counted after the first removal, so that only the second is measured. An object made and
    // deleted within one event would be missing from CircuitObjects() as well; the delivery count
    // is what would reveal it.
    const size_t deliveries = app.ObjectUpdates().Deliveries().size();
    service->SetActiveSystem(MEP::kElectrical, without);
    InEvent([&] { EXPECT_TRUE(service->RemoveActiveSystem(MEP::kElectrical)); });
    EXPECT_THAT(CircuitObjects(), ElementsAre(kept));
    EXPECT_EQ(app.ObjectUpdates().Deliveries().size(), deliveries) << "no circuit object was made";
}

} // namespace
