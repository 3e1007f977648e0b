#pragma once
// Called from the DefineSinks of the equipment and electrical-device object definitions: offers the
// equipment cursor-handle provider (MEPEquipment_ProviderCursorHandles) when the host's request under way
// is for the cursor-handles interface.

#include "host/VWExtensionParametric.h"

namespace Zeruzid {

void InstallEquipmentCursorHandles(VWFC::PluginSupport::VWExtensionParametric& extension);

} // namespace Zeruzid
