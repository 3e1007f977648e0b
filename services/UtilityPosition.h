#pragma once
// Moving objects as the host reports their changes of position, and turning plug-in objects back to
// their unrotated placement.

#include "host/SDKGeometry.h"

namespace Utility {

// Moves the named object in plan by the offset of the position change, recording it before and after in
// the open undo event, and resets it when asked. False, with nothing recorded, when no object has the
// name or the plan offset is zero within the world-coordinate tolerance.
bool MoveObject2D(const TXString& objectName, const SObjectPositionChange& change, bool reset);

// Turns a plug-in object rotated in plan back about its insertion point, recording it before and after in
// the open undo event, and resets it; with the alert flag the user is told, unless the user chose not to
// see that alert again. False, with nothing changed, for other objects and objects not rotated.
bool ResetRotation(MCObjectHandle object, bool showAlert);

} // namespace Utility
