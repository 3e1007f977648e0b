#pragma once
// The plug-in's default IFC data mapping of its 27 object types, in the order the host receives them. The
// device types' "ObjectType" texts are read from their string tables when the list is built.

#include "organisation/IFCMappingManager.h"

#include <vector>

namespace Zeruzid {

std::vector<VWFC::PluginSupport::cIFCManager::sObjectMapping> DefaultIFCMappings();

} // namespace Zeruzid
