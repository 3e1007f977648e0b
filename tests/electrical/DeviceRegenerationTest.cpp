// The regeneration of an electrical device: the placeholder box of a device without symbol, the secondary
// symbol's control point, and the circuit objects of its connectors redrawn after the rebuild, and those of
// the connectors it had before when the rebuild changed them.

#include "electrical/DeviceFixture.h"

#include <gmock/gmock.h>

namespace {

using MEP::Electrical::kGenericElectricalDevice;
using MEP::Electrical::kLightingFixture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Each test sets up the symbols, family types and circuits first, then makes a device that refers
// to them, regenerates it and reads the result back: the objects drawn in it by kind, its
// parameters, its connectors and the circuit objects. That order matters, because a symbol or
// circuit must exist when the rebuild looks for it. Circuit objects are followed by the name given
// at setup, under which their resets are counted.
class DeviceRegeneration : public DeviceFixture {
protected:
    // Set by the device that marks the circuit object, cleared again by the object's redraw.
    static bool StillMarked(MCObjectHandle circuitObject) {
        // False means either that the mark was cleared or that it was never set, so the tests
        // check a reset count or the recorded changes beside it.
        return VWFC::VWObjects::VWParametricObj(circuitObject).GetParamBool("RefreshControlpoints");
    }
};

TEST_F(DeviceRegeneration, ADeviceWithoutSymbolDrawsABoxOnlyWhenNoSizeIsZero) {
    // Made before the loop so that the last case names a symbol that exists; "Unknown" is never
    // made, and the device naming it has to fall back to the box.
    Symbol("Lamp");
    const struct {
        const char* name;
        Overrides values;
        bool box;
    } cases[] = {
        {"600 x 400 x 200", {{"Length", "600"}, {"Width", "400"}, {"Height", "200"}}, true},
        {"a height within 0.1 of zero", {{"Length", "600"}, {"Width", "400"}, {"Height", "0.05"}}, false},
        {"no length", {{"Width", "400"}, {"Height", "200"}}, false},
        {"a width of 0.1", {{"Length", "600"}, {"Width", "0.1"}, {"Height", "200"}}, false},
        {"a symbol named that is missing",
         {{"Symbol", "Unknown"}, {"Length", "600"}, {"Width", "400"}, {"Height", "200"}},
         true},
        {"a symbol", {{"Symbol", "Lamp"}, {"Length", "600"}, {"Width", "400"}, {"Height", "200"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle device = Device(kGenericElectricalDevice, c.values);
        Regenerate(device);
        // The limit itself counts as zero: a width of exactly 0.1 gives no box, just as a height
        // of 0.05 does.
        const std::vector<HostObject*> boxes = Drawn(device, ObjectKinds::Extrude);
        ASSERT_THAT(boxes, SizeIs(c.box ? 1 : 0));
        if (!c.box)
            continue;
        const WorldCube cube = sdk.GetObjectCube(boxes[0]);
        // The box is centred on the device's origin, half of each size to either side: 600 / 2 =
        // 300 in x, 400 / 2 = 200 in y and 200 / 2 = 100 in z.
        EXPECT_EQ(cube.lower, (WorldPt3{-300, -200, -100}));
        EXPECT_EQ(cube.upper, (WorldPt3{300, 200, 100}));
    }
}

TEST_F(DeviceRegeneration, TheBoxIsAlignedLikeASymbol) {
    const MCObjectHandle device =
        Device(kGenericElectricalDevice,
               {{"Length", "600"}, {"Width", "400"}, {"Height", "200"}, {"Symbol_VAlign", "2"}});
    Regenerate(device);
    const std::vector<HostObject*> boxes = Drawn(device, ObjectKinds::Extrude);
    ASSERT_THAT(boxes, SizeIs(1));
    // Alignment 2 lifts the centred box by half its height, so z runs from 0 to 200 instead of
    // from -100 to 100.
    EXPECT_EQ(sdk.GetObjectCube(boxes[0]).lower.z, 0) << "aligned at its bottom";
    EXPECT_EQ(sdk.GetObjectCube(boxes[0]).upper.z, 200);
}

TEST_F(DeviceRegeneration, TheControlPointIsShownOnlyWithASecondarySymbol) {
    Symbol("Switch");
    const struct {
        const char* name;
        const char* secondary;
        bool shown;
        const char* x;
        const char* y;
    } cases[] = {
        {"a secondary symbol", "Switch", true, "150", "-50"},
        {"none", "", false, "0", "0"},
        {"one that is missing", "Unknown", false, "0", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MCObjectHandle device = Device(
            kLightingFixture,
            {{"SecondarySymbol", c.secondary}, {"ControlPoint01X", "150"}, {"ControlPoint01Y", "-50"}});
        Regenerate(device);
        // Starts as the opposite of the expected answer, so a query that leaves the variable
        // untouched fails the comparison below.
        bool visible = !c.shown;
        EXPECT_TRUE(sdk.GetParametricControlPointVisible(device, 0, visible));
        EXPECT_EQ(visible, c.shown);
        // Without a usable secondary symbol the point is also moved back: the device was given 150
        // and -50 and must end at 0 and 0, not merely hide the point.
        EXPECT_EQ(Param(device, "ControlPoint01X"), c.x);
        EXPECT_EQ(Param(device, "ControlPoint01Y"), c.y);
        EXPECT_THAT(Drawn(device, ObjectKinds::SymbolInstance), SizeIs(c.shown ? 1 : 0));
    }
}

TEST_F(DeviceRegeneration, TheCircuitsOfItsConnectorsAreRedrawnOnceEach) {
    const int32_t drawn = ElectricalFamilyType("Drawn", 0, true);
    const sSystem first = Circuit("C1", drawn);
    const sSystem second = Circuit("C2", drawn);
    // Only the first circuit gets an object here, so one regeneration covers both an existing
    // object and one that has to be created.
    const MCObjectHandle firstObject = CircuitObject(first, "circuit 1");
    const MCObjectHandle device = Device(kLightingFixture);
    ElectricalConnector(device, first);
    ElectricalConnector(device, second, {100, 0, 0});
    // A connector on no circuit, which must add neither a redraw nor a third circuit object.
    ElectricalConnector(device);

    Regenerate(device);
    EXPECT_EQ(Resets("circuit 1"), 1);
    EXPECT_FALSE(StillMarked(firstObject)) << "the redraw put the control points back";
    // The second circuit had no object: its family type draws circuits, so it got one in the active layer,
    // not among the contents of the device being regenerated.
    std::vector<MCObjectHandle> objects = CircuitObjects();
    ASSERT_THAT(objects, SizeIs(2));
    EXPECT_EQ(sdk.ParentObject(objects[1]), sdk.GetActiveLayer());
    EXPECT_EQ(Param(objects[1], "SystemID"), std::to_string(second.id));
    EXPECT_FALSE(StillMarked(objects[1])) << "the redraw put the control points back";
    EXPECT_TRUE(RecordedBoth(firstObject));
    EXPECT_TRUE(RecordedBoth(objects[1]));
}

TEST_F(DeviceRegeneration, ACircuitThatLostAConnectorIsRedrawnToo) {
    // The symbol's connectors replace the device's: the connector on the circuit leaves it.
    const sSystem lost = Circuit("C1", ElectricalFamilyType("Drawn", 0, true));
    const MCObjectHandle lostObject = CircuitObject(lost, "circuit 1");
    const MCObjectHandle symbol = Symbol("Lamp");
    AddConnector(symbol, kElectrical, {}, {0, 50, 0});
    const MCObjectHandle device =
        Device(kLightingFixture, {{"Symbol", "Lamp"}, {"__ReloadConnectors", "TRUE"}});
    const MCObjectHandle replaced = ElectricalConnector(device, lost);
    // Queued before the regeneration, since the question comes up while the device rebuilds its
    // connectors.
    app.PushQuestionAnswer(1); // replace the connectors

    Regenerate(device);
    // After the rebuild no connector of the device names this circuit any more, so the redraw
    // depends on the circuits being noted before the connectors are replaced.
    EXPECT_EQ(Resets("circuit 1"), 1);
    EXPECT_FALSE(StillMarked(lostObject)) << "the redraw put the control points back";
    EXPECT_THAT(ProfileMembers(device), SizeIs(1));
    EXPECT_NE(ProfileMembers(device)[0], replaced);
    // The new connector comes from the symbol and does not inherit the circuit of the one it
    // replaced; -1 stands for no circuit.
    EXPECT_EQ(SystemIndex(ProfileMembers(device)[0]), -1);
}

TEST_F(DeviceRegeneration, ADeviceOnNoCircuitRedrawsNothing) {
    const MCObjectHandle device = Device(kLightingFixture);
    ElectricalConnector(device);
    Regenerate(device);
    EXPECT_THAT(CircuitObjects(), IsEmpty());
}

// Reloading from a symbol that has no connectors must not leave the device bare: it gets exactly
// one, whose family follows the device's kind, for example 1 for a data device.
TEST_F(DeviceRegeneration, ASymbolWithoutConnectorsGivesTheKindsDefaultConnector) {
    Symbol("Outlet");
    const struct {
        MEP::Electrical::eDeviceType kind;
        const char* family;
    } cases[] = {{kLightingFixture, "0"},
                 {MEP::Electrical::kDataDevice, "1"},
                 {MEP::Electrical::kFireAlarmDevice, "4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const MCObjectHandle device = Device(c.kind, {{"Symbol", "Outlet"}, {"__ReloadConnectors", "TRUE"}});
        Regenerate(device);
        const std::vector<MCObjectHandle> connectors = ProfileMembers(device);
        ASSERT_THAT(connectors, SizeIs(1));
        EXPECT_EQ(Param(connectors[0], "__Family"), c.family);
    }
}

} // namespace
