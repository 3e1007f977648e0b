/*
 * Keeps the connector-group provider's header out of the object definitions, which need only this
 * function's declaration to offer it.
 */
#include "equipment/InstallConnectorGroupProvider.h"

#include "connectors/ConnectorGroupObject_ProviderSpecialGroups.h"

namespace Zeruzid {

void InstallConnectorGroupProvider(VWFC::PluginSupport::VWExtensionParametric& extension, const VWIID& iid) {
    extension.OfferSink<ConnectorGroupObject_ProviderSpecialGroups>(iid);
}

} // namespace Zeruzid
