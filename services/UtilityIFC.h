#pragma once
// IFC data of objects, through the host's IFC service; nothing happens when the host has none.

#include "host/HostTypes.h"

#include <map>

namespace Utility {

using IFCValues = std::map<TXString, TXString>;

// Sets the object's IFC entity (only when it differs from the current one) and then each value of the map
// in key order; with the enable flag the object is first prepared for IFC data.
void SetIFCEntityMAP(MCObjectHandle object, const TXString& entity, const IFCValues& values, bool enable);
// Adds the property set when the object lacks it and sets each value of the map in key order.
void SetIFCPSetEntityMAP(MCObjectHandle object, const TXString& propertySet, const IFCValues& values);

} // namespace Utility
