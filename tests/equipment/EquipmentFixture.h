#pragma once
// Equipment objects made in the test: of the module's equipment types, or of a point-placed type of the
// test's own with the parameters the wrapper reads and a location control point; a profile group filled
// with connectors placed as the host places them, and symbol definitions holding geometry and connectors.

#include "connectors/ConnectorFixture.h"
#include "connectors/ConnectorTypeNames.h"
#include "equipment/VWMEPEquipmentObj.h"
#include "host/TXResStr.h"
#include "support/ParameterDefinitions.h"

#include <string>
#include <utility>
#include <vector>

inline constexpr const char* kTestEquipment = "QV_TestEquipment";

class EquipmentFixture : public ConnectorFixture {
protected:
    void SetUp() override {
        ConnectorFixture::SetUp();
        Define(kTestEquipment);
        for (const char* name : {"QV_AirTerminal", "QV_MechanicalEquipment", "QV_DuctAccessory",
                                 "QV_PipeAccessory", "QV_PlumbingFixture"})
            ASSERT_TRUE(app.ParametricTypes().EnsureType(name)) << name;
    }

    // A type with the equipment parameters; the control point pair first, as the host lists it.
    void Define(const char* universalName) {
        const ParameterRow fields[] = {
            {"CONTROLPOINT01X", 15, "0"},
            {"CONTROLPOINT01Y", 11, "0"},
            {"Rotation", 20, "0"},
            {"Class", 4, ""},
            {"Symbol", 4, ""},
            {"Symbol_VAlign", 8, "1"},
            {"NumUnassignedConnectors", 1, "0"},
            {"__ShowConnectors", 2, "FALSE"},
            {"__ReloadConnectors", 2, "FALSE"},
            {"Flow", 3, "0"},
            {"AirFlowType", 4, ""},
            {"Arrow_Left", 2, "FALSE"},
            {"Arrow_Top", 2, "FALSE"},
            {"Arrow_Bottom", 2, "FALSE"},
            {"Arrow_Right", 2, "FALSE"},
            {"Arrow_Offset", 7, "0"},
            {"Arrow_Length", 7, "0"},
            {"__Version", 4, "2023.04.01"},
        };
        Doc().DefineParametricType({universalName, universalName, ParameterDefinitions(fields)});
    }

    // An equipment object of the type at the location, its parameters set (no regeneration).
    MCObjectHandle Equipment(const char* universalName = kTestEquipment, const Overrides& values = {},
                             WorldPt3 at = {0, 0, 0}) {
        const MCObjectHandle object = Doc().CreateParametric(universalName);
        TransformMatrix matrix;
        matrix.offset = at;
        sdk.SetEntityMatrix(object, matrix);
        if (!values.empty())
            Set(object, values, false);
        return object;
    }

    // The object's profile group, made when it has none.
    MCObjectHandle ProfileGroup(MCObjectHandle object) {
        MCObjectHandle group = sdk.GetCustomObjectProfileGroup(object);
        if (!group) {
            group = sdk.CreateGroup();
            EXPECT_TRUE(sdk.SetCustomObjectProfileGroup(object, group));
        }
        return group;
    }

    // A connector of the kind placed at the point (in the equipment's coordinates) and moved into the
    // container: the equipment's profile group, or a symbol definition.
    MCObjectHandle AddConnector(MCObjectHandle container, const char* kind, const Overrides& values = {},
                                WorldPt3 at = {0, 0, 0}) {
        const MCObjectHandle connector = Place(kind, values, at);
        const MCObjectHandle target =
            sdk.GetObjectType(container) == ObjectKinds::Parametric ? ProfileGroup(container) : container;
        EXPECT_TRUE(sdk.AddObjectToContainer(connector, target));
        return connector;
    }

    // A symbol definition holding a 3D polygon spanning the heights, and nothing else.
    MCObjectHandle Symbol(const char* name, double bottom = 0, double top = 500) {
        const MCObjectHandle definition = sdk.CreateSymbolDefinition(name);
        EXPECT_TRUE(sdk.AddObjectToContainer(Path({{0, 0, bottom}, {100, 100, top}}), definition));
        return definition;
    }

    static std::vector<MCObjectHandle> ProfileMembers(MCObjectHandle object) {
        const MCObjectHandle group = gSDK->GetCustomObjectProfileGroup(object);
        return group ? Members(group) : std::vector<MCObjectHandle>{};
    }

    // How many alerts the user saw with the title of the "MEPSystem" key.
    size_t AlertsTitled(const char* key) {
        const TXString title = TXResStr("MEPSystem", key);
        EXPECT_FALSE(title.IsEmpty()) << key;
        return size_t(std::ranges::count_if(
            app.Alerts(), [&title](const Standin::AlertRecord& alert) { return alert.text == title; }));
    }
};
