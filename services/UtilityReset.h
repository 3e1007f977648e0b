#pragma once
// Regenerating every object of one plug-in object type.

#include "host/TXString.h"

namespace Utility {

// Records each object of the universal name in the open undo event and resets it, in search order, with the
// host's progress dialog when asked. Nothing happens for an empty name, a type not defined in the document,
// no objects or no progress service.
void ResetAllNamedParametricObjects(const TXString& universalName, bool showProgress);

} // namespace Utility
