#pragma once
// Moving objects as the host reports their changes of position.

#include "host/SDKGeometry.h"

namespace Utility {

// Moves the named object in plan by the offset of the position change, recording it before and after in
// the open undo event, and resets it when asked. False, with nothing recorded, when no object has the
// name or the plan offset is zero within the world-coordinate tolerance.
bool MoveObject2D(const TXString& objectName, const SObjectPositionChange& change, bool reset);

} // namespace Utility
