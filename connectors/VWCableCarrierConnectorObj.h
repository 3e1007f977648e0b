#pragma once
// The wrapper of a cable-carrier connector ("QV_CableCarrierConnector", electrical). Building one classifies
// the connector: "Family", "FamilyType" and "System" are written, and a system that no longer exists resets
// "__SystemIndex".

#include "connectors/VWMEPConnectorObj.h"

namespace VWFC::VWObjects {

class VWCableCarrierConnectorObj : public VWMEPConnectorObj {
public:
    explicit VWCableCarrierConnectorObj(MCObjectHandle connector);

    static MCObjectHandle Create(int32_t family) {
        return VWMEPConnectorObj::Create(MEP::kConnectorCableCarrier, family);
    }
    // A plug-in object carrying the record of that name.
    static bool IsCableCarrierConnectorObj(MCObjectHandle object);

    const MEP::CableCarrier::sConnectorData& GetConnectorData() const { return fData; }

private:
    MEP::CableCarrier::sConnectorData fData;
};

} // namespace VWFC::VWObjects
