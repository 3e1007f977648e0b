// The kinds of electrical devices: a kind's object and tool names and back from an object to its kind,
// nothing for what is no device, and the devices that count toward the size of a circuit.

#include "electrical/DeviceFixture.h"
#include "support/FieldList.h"

#include <set>

namespace {

using namespace MEP::Electrical;
using VWFC::VWObjects::VWDeviceObj;

// Checks how VWDeviceObj turns a device kind into object and tool names and an object back into
// its kind, which objects it counts toward a circuit's size, and which parameters its style map
// names. The fixture makes an object of a kind through the same name lookup, so names and kinds
// are tested as a round trip. What is no device gives an empty name or kDeviceNone, but still
// counts toward a circuit.
class DeviceKinds : public DeviceFixture {};

TEST_F(DeviceKinds, NamesOfAKind) {
    // The numbers 0, 18 and -1 belong to no kind and give empty names for both the object and the
    // tool.
    const struct {
        int32_t kind;
        const char* object;
        const char* tool;
    } cases[] = {
        {0, "", ""},
        {4, "QV_CircuitBreaker", "qf_CircuitBreaker Tool"},
        {15, "QV_Junctionbox", "qf_Junctionbox Tool"},
        {17, "QV_ElectricalDevice", "qf_ElectricalDevice Tool"},
        {18, "", ""},
        {-1, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VWDeviceObj::GetDeviceParametricName(c.kind), TXString(c.object)) << c.kind;
        EXPECT_EQ(VWDeviceObj::GetToolName(c.kind), TXString(c.tool)) << c.kind;
    }
}

TEST_F(DeviceKinds, AnObjectOfAKindsNameIsOfThatKind) {
    for (int32_t kind = kElectricalFixture; kind <= kGenericElectricalDevice; ++kind) {
        const TXString tool = VWDeviceObj::GetToolName(kind);
        const TXString object = VWDeviceObj::GetDeviceParametricName(kind);
        // Mid(3) drops the "QV_" of the object's name: "QV_Junctionbox" becomes "qf_Junctionbox
        // Tool".
        EXPECT_EQ(tool, "qf_" + object.Mid(3) + " Tool") << kind << ": the tool is named after its object";
        EXPECT_EQ(VWDeviceObj::GetDeviceType(Device(eDeviceType(kind))), kind);
    }
}

TEST_F(DeviceKinds, WhatIsNoDeviceIsOfNoKind) {
    const sSystem circuit = Circuit("C1", ElectricalFamilyType("Power", 0, false));
    const struct {
        const char* name;
        MCObjectHandle object;
    } cases[] = {
        {"no object", nullptr},
        {"a circuit object", CircuitObject(circuit, "circuit")},
        {"a symbol definition", Symbol("Lamp")},
        {"a line", sdk.CreateLine({0, 0}, {100, 0})},
        {"equipment", Equipment()},
        {"a connector", Place(kElectrical)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VWDeviceObj::GetDeviceType(c.object), kDeviceNone) << c.name;
    // A real device is asked last, so the cases above cannot pass merely because every object is
    // answered with kDeviceNone.
    EXPECT_EQ(VWDeviceObj::GetDeviceType(Device(kDataSwitch)), kDataSwitch);
}

TEST_F(DeviceKinds, SwitchesAndJunctionBoxesDoNotFillPowerCircuitsNorDataSwitchesOthers) {
    const MCObjectHandle lamp = Device(kLightingFixture);
    const MCObjectHandle line = sdk.CreateLine({0, 0}, {100, 0});
    const std::vector<MCObjectHandle> lighting{lamp, Device(kLightingFixture), Device(kLightingFixture),
                                               Device(kElectricalSwitch), Device(kJunctionBox)};
    const std::vector<MCObjectHandle> data{Device(kDataSwitch), Device(kDataSwitch), Device(kDataDevice)};
    const std::vector<MCObjectHandle> none;
    // Of the five lighting objects the switch and the junction box are left out on power, which
    // gives 3, while data counts all 5. The two data switches are left out in families 1 and 2,
    // which leaves 1, but count on power, which gives 3.
    const struct {
        const char* name;
        const std::vector<MCObjectHandle>& objects;
        int32_t family;
        size_t count;
    } cases[] = {
        {"lamps, switch and junction box on power", lighting, 0, 3},
        {"lamps, switch and junction box on data", lighting, 1, 5},
        {"data switches and device on data", data, 1, 1},
        {"data switches and device on power", data, 0, 3},
        {"data switches and device on telephone", data, 2, 1},
        {"nothing", none, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VWDeviceObj::GetDeviceCount(c.objects, c.family), c.count) << c.name;
    // The line and the null entry are both counted beside the lamp, so a caller that wants devices
    // only has to filter the list first.
    EXPECT_EQ(VWDeviceObj::GetDeviceCount({line, lamp, nullptr}, 0), 3) << "what is no device counts";
}

// Checked against the tables of the registered types: every parameter a style may govern is one of theirs.
TEST_F(DeviceKinds, TheStyleMapNamesParametersOfTheDeviceTablesOnce) {
    std::set<std::string> parameters;
    for (int32_t kind = kElectricalFixture; kind <= kGenericElectricalDevice; ++kind) {
        const TXString name = VWDeviceObj::GetDeviceParametricName(kind);
        // The circuit breaker's table is not collected, so a mapped parameter that it alone has
        // would fail below.
        if (kind == kCircuitBreaker)
            continue;
        ASSERT_TRUE(sdk.DefineCustomObject(name, 0)) << kind;
        for (const FieldRow& row : FieldsOf(sdk.GetParametricFormat(name)))
            parameters.insert(row.name);
    }
    std::set<std::string> mapped;
    for (const VWFC::PluginSupport::sStyleParameter& entry : VWDeviceObj::GetStyleMap()) {
        const std::string name = entry.paramName.GetStdString();
        // The insertion reports false for a name already in the set, which catches a parameter
        // mapped twice.
        EXPECT_TRUE(mapped.insert(name).second) << name << " twice";
        // The panels' circuit count is no parameter of these tables; the map keeps it for the host.
        if (name != "NumCircuits")
            EXPECT_TRUE(parameters.contains(name)) << name;
    }
    // Pins the size of the map: adding or removing an entry means changing this number too.
    EXPECT_EQ(mapped.size(), 29u);
}

} // namespace
