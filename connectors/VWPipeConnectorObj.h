#pragma once
// The wrapper of a pipe connector ("QV_PipeConnector", piping).

#include "connectors/VWFlowConnectorObj.h"
#include "definitions/PipingSettings.h"

namespace VWFC::VWObjects {

class VWPipeConnectorObj
    : public VWFlowConnectorObj<MEP::Piping::sConnectorData, VWFC::Definitions::PipingSettings> {
public:
    explicit VWPipeConnectorObj(MCObjectHandle connector)
        : VWFlowConnectorObj(connector, MEP::kConnectorPipe) {}

    static MCObjectHandle Create(int32_t family) {
        return VWMEPConnectorObj::Create(MEP::kConnectorPipe, family);
    }
    // A plug-in object carrying the record of that name.
    static bool IsPipeConnectorObj(MCObjectHandle object);

protected:
    // The diameter.
    TXString SizeText(const VWFC::Definitions::PipingSettings& settings) const override;
};

} // namespace VWFC::VWObjects
