#pragma once
// The component fixture with connectors: connectors placed as the host places an object of a type (its
// defaults, then the values given, then a reset), systems added to a discipline, electrical family types
// with their circuit settings and the circuit objects that draw circuits (with how often the host
// regenerated an object), and the objects a connector holds, its selection group's included.

#include "components/ComponentFixture.h"
#include "connectors/VWMEPConnectorObj.h"
#include "definitions/Systems.h"

#include <algorithm>
#include <string>

class ConnectorFixture : public ComponentFixture {
protected:
    MCObjectHandle Place(const char* universalName, const Overrides& values = {}, WorldPt3 at = {0, 0, 0}) {
        const MCObjectHandle connector = sdk.CreateCustomObject(universalName, at, 0);
        if (connector && !values.empty())
            Set(connector, values);
        return connector;
    }

    // A stored system of the discipline; answers its id.
    int32_t AddSystem(MEP::eDiscipline discipline, const char* name, int32_t family, int32_t familyType) {
        VWFC::Definitions::sSystem system;
        system.name = name;
        system.family = family;
        system.familyType = familyType;
        InEvent([&] { VWFC::Definitions::Systems::Add_(discipline, system, {}); });
        return system.id;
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

    // A circuit object drawing the circuit, named for the call log (not regenerated).
    MCObjectHandle CircuitObject(const VWFC::Definitions::sSystem& circuit, const char* name) {
        app.ParametricTypes().EnsureType("QV_ElectricalCircuit");
        const MCObjectHandle object = Doc().CreateParametric("QV_ElectricalCircuit");
        Set(object, {{"SystemID", std::to_string(circuit.id)}}, false);
        sdk.SetObjectName(object, name);
        return object;
    }

    // How often the object of that name was regenerated.
    size_t Resets(const char* name) const {
        return size_t(std::ranges::count(app.CallLog(), "ResetObject(" + std::string(name) + ")"));
    }

    static std::vector<MCObjectHandle> Members(MCObjectHandle container) {
        std::vector<MCObjectHandle> members;
        for (MCObjectHandle member = gSDK->FirstMemberObj(container); member;
             member = gSDK->NextObject(member))
            members.push_back(member);
        return members;
    }
};
