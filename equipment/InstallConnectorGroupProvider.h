#pragma once
// Called from the DefineSinks of the equipment and electrical-device object definitions: offers the
// connector-group special-groups provider (ConnectorGroupObject_ProviderSpecialGroups) when the host's
// request under way is for the interface `iid`.

#include "host/VWExtensionParametric.h"

namespace Zeruzid {

void InstallConnectorGroupProvider(VWFC::PluginSupport::VWExtensionParametric& extension, const VWIID& iid);

} // namespace Zeruzid
