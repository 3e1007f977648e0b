#pragma once
// The selection a menu command works on.

#include "host/HostTypes.h"

#include <vector>

namespace Utility {

// The selected objects in the host's order; with nothing selected, the canned "no objects selected" alert
// and an empty list.
std::vector<MCObjectHandle> SelectedObjectsOrAlert();

} // namespace Utility
