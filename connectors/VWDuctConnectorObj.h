#pragma once
// The wrapper of a duct connector ("QV_DuctConnector", ducting).

#include "connectors/VWFlowConnectorObj.h"
#include "definitions/DuctSettings.h"

namespace VWFC::VWObjects {

class VWDuctConnectorObj
    : public VWFlowConnectorObj<MEP::Ducting::sConnectorData, VWFC::Definitions::DuctSettings> {
public:
    explicit VWDuctConnectorObj(MCObjectHandle connector)
        : VWFlowConnectorObj(connector, MEP::kConnectorDuct) {}

    static MCObjectHandle Create(int32_t family) {
        return VWMEPConnectorObj::Create(MEP::kConnectorDuct, family);
    }
    // A plug-in object carrying the record of that name.
    static bool IsDuctConnectorObj(MCObjectHandle object);

protected:
    // Width, or width and height.
    TXString SizeText(const VWFC::Definitions::DuctSettings& settings) const override;
};

} // namespace VWFC::VWObjects
