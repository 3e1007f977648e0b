#pragma once
// Small look-ups shared by the placeholder code that walks stored connections: a light wrapper of an
// object that may be a placeholder, and the partners a store lists.

#include "connectors/MEPAssociation.h"
#include "placeholders/VWMEPPlaceholderObj.h"

#include <memory>
#include <span>
#include <vector>

namespace VWFC::VWObjects {

// A light wrapper, owned by the caller; null for an object that is no placeholder.
std::unique_ptr<VWMEPPlaceholderObj> LightPlaceholder(MCObjectHandle object);

// The objects the object's store lists under the tags, in tag order and list order; objects that no
// longer exist are skipped.
std::vector<MCObjectHandle> ListedPartners(MCObjectHandle object,
                                           std::span<const VWFC::PluginSupport::CMEPAssociation::eTags> tags);

} // namespace VWFC::VWObjects
