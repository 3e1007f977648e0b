#pragma once
// Electrical devices and panels made in the test: objects of the module's device types when it registers
// them, else of a type defined in the document under the real universal name with the device parameters
// (a switch's number and a panel's number among them). Circuits of electrical family types, the circuit
// objects that draw them (of the probe type), and connectors put on circuits as the systems do it.

#include "connectors/SystemMembership.h"
#include "definitions/FamilyTypes.h"
#include "electrical/VWDeviceObj.h"
#include "equipment/EquipmentFixture.h"
#include "host/FieldStyles.h"
#include "support/CircuitProbe.h"

#include <string>

class DeviceFixture : public EquipmentFixture {
protected:
    using sSystem = VWFC::Definitions::sSystem;

    void SetUp() override {
        EquipmentFixture::SetUp();
        DefineCircuitProbe(Doc());
    }

    // An object of the kind's type at the point, its parameters set (no regeneration, no object state).
    MCObjectHandle Device(MEP::Electrical::eDeviceType kind, const Overrides& values = {}, WorldPt3 at = {}) {
        const TXString name = VWFC::VWObjects::VWDeviceObj::GetDeviceParametricName(kind);
        EnsureDeviceType(name);
        return Equipment(name.GetStdString().c_str(), values, at);
    }

    // Regenerates the object through the wrapper, inside an undo event; answers the wrapper's result.
    template <class Wrapper = VWFC::VWObjects::VWDeviceObj> int32_t Regenerate(MCObjectHandle object) {
        int32_t result = -1;
        InEvent([&] { result = Wrapper(object).RecalculateObject(); });
        return result;
    }

    // A family type of the electrical family with its circuit settings; answers its id.
    int32_t ElectricalFamilyType(const char* name, int32_t family, bool createCircuits,
                                 int32_t maxComponents = 0) {
        const int32_t id = AddFamilyType(MEP::kElectrical, family, name, "");
        VWFC::Definitions::sFTSettings_Electrical settings;
        VWFC::Definitions::FamilyTypes::GetSettings(id, settings);
        settings.id = id;
        settings.createCircuits = createCircuits;
        settings.maxComponents = maxComponents;
        InEvent([&] { VWFC::Definitions::FamilyTypes::Edit(settings); });
        return id;
    }

    // A stored circuit of the family type.
    sSystem Circuit(const char* name, int32_t familyType, int32_t family = 0) {
        sSystem circuit;
        VWFC::Definitions::Systems::Get(
            MEP::kElectrical, uint32_t(AddSystem(MEP::kElectrical, name, family, familyType)), circuit);
        return circuit;
    }

    // The connector put on the system as the systems service puts it: both sides linked.
    void Join(MCObjectHandle connector, MEP::eDiscipline discipline, const sSystem& system) {
        InEvent([&] { VWFC::VWObjects::SystemMembership::AssignToSystem(connector, discipline, system); });
    }

    // An electrical connector in the device's profile group, on the circuit when one is given.
    MCObjectHandle ElectricalConnector(MCObjectHandle device, const sSystem& circuit = {}, WorldPt3 at = {}) {
        const MCObjectHandle connector = AddConnector(device, kElectrical, {}, at);
        if (circuit.IsValid())
            Join(connector, MEP::kElectrical, circuit);
        return connector;
    }

    // A circuit object of the probe type drawing the circuit, named for the call log.
    MCObjectHandle CircuitObject(const sSystem& circuit, const char* name) {
        const MCObjectHandle object = Doc().CreateParametric("QV_ElectricalCircuit");
        Set(object, {{"SystemID", std::to_string(circuit.id)}}, false);
        sdk.SetObjectName(object, name);
        return object;
    }

    // How often the object of that name was regenerated.
    size_t Resets(const char* name) const {
        return size_t(std::ranges::count(app.CallLog(), "ResetObject(" + std::string(name) + ")"));
    }

    // Whether the last undo event recorded the object before and after a change.
    bool RecordedBoth(MCObjectHandle object) {
        const auto& events = app.Doc().Journal().Events();
        return !events.empty() &&
               std::ranges::any_of(events.back().records, [object](const Standin::UndoRecord& record) {
                   return record.object == object && record.kind == Standin::UndoRecordKind::BothSwap;
               });
    }

    static int32_t SystemIndex(MCObjectHandle connector) {
        return VWFC::VWObjects::SystemMembership::GetAssignedSystemIndex(connector);
    }

private:
    // The module's type of that name, or one of the test's own with the parameters the wrappers read.
    void EnsureDeviceType(const TXString& universalName) {
        if (app.ParametricTypes().EnsureType(universalName) || sdk.GetParametricFormat(universalName))
            return;
        using namespace FieldStyle;
        const ParameterRow fields[] = {
            {"Class", kText, ""},
            {"Name", kText, ""},
            {"Description", kText, ""},
            {"UID", kInteger, "-1"},
            {"Type", kPopup, "5"},
            {"ReferenceLevel", kPopup, "-1"},
            {"Symbol_VAlign", kPopup, "1"},
            {"CustomType", kText, ""},
            {"__ShowConnectors", kBoolean, "TRUE"},
            {"ShowOperatingareas", kBoolean, "FALSE"},
            {"__ReloadConnectors", kBoolean, "FALSE"},
            {"SwitchID", kInteger, "-1"},
            {"PanelID", kInteger, "-1"},
            {"Length", kCoordinate, "0"},
            {"Width", kCoordinate, "0"},
            {"Height", kCoordinate, "0"},
            {"Symbol", kText, ""},
            {"SecondarySymbol", kText, ""},
            {"Rotation", kAngle, "0"},
            {"ControlPoint01X", kCoordinateX, "0"},
            {"ControlPoint01Y", kCoordinateY, "0"},
            {"NumUnassignedConnectors", kInteger, "0"},
            {"__Version", kStaticText, "2023.04.01"},
        };
        Doc().DefineParametricType({universalName, universalName, ParameterDefinitions(fields)});
    }
};
