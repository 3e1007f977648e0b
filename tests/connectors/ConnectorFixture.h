#pragma once
// The component fixture with connectors: connectors placed as the host places an object of a type (its
// defaults, then the values given, then a reset), systems added to a discipline, and the objects a
// connector holds, its selection group's included.

#include "components/ComponentFixture.h"
#include "connectors/VWMEPConnectorObj.h"
#include "definitions/Systems.h"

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

    static std::vector<MCObjectHandle> Members(MCObjectHandle container) {
        std::vector<MCObjectHandle> members;
        for (MCObjectHandle member = gSDK->FirstMemberObj(container); member;
             member = gSDK->NextObject(member))
            members.push_back(member);
        return members;
    }
};
