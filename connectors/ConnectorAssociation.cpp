/*
 * Opens a connector's two lists by handle or by internal index, under the same tag. With a handle,
 * -1 stands for the number not yet known; Open makes a further association of this same class.
 */
#include "connectors/ConnectorAssociation.h"

namespace VWFC::PluginSupport {

CConnectorAssociation::CConnectorAssociation(MCObjectHandle connector)
    : CTwoListAssociation(connector, -1, OSType(kTag)) {}

CConnectorAssociation::CConnectorAssociation(int32_t internalIndex)
    : CTwoListAssociation(InternalIndex2Handle(internalIndex), internalIndex, OSType(kTag)) {}

CConnectorAssociation::~CConnectorAssociation() = default;

std::unique_ptr<CTwoListAssociation> CConnectorAssociation::Open(int32_t internalIndex) const {
    return std::make_unique<CConnectorAssociation>(internalIndex);
}

} // namespace VWFC::PluginSupport
