#pragma once
// The contents of plug-in objects: the members they generate, their path and profile group, clipping a
// profile, handing generated plug-in objects over to the layer, and entering an object's group.

#include "host/HostTypes.h"

#include <vector>

namespace Utility {

// Deletes (recorded in the open undo event) every member of the plug-in object except those of kinds 0
// and 90, the path's owner unless `clearPath` and the profile group unless `clearProfile`.
void ClearParametricObjectContents(MCObjectHandle object, bool clearPath, bool clearProfile);
// Gives a plug-in object without profile group an empty one.
void CreateProfileGroup(MCObjectHandle object);
// Appends the members of the plug-in object's profile group other than kinds 0 and 90; true when one was
// appended.
bool GetProfileGroupObjects(MCObjectHandle object, std::vector<MCObjectHandle>& members);
// Clips the plug-in object's profile with the clip object through the host's "Clip Surface", inside the
// open undo event; the new member of the profile group, or null when the clip added none.
MCObjectHandle AddClipObject(MCObjectHandle object, MCObjectHandle clipObject);
// Moves every plug-in member of a plug-in object that lies on a layer into that layer, placed where it
// was drawn and raised by the layer's elevation, and resets it; deletes the object when one was moved.
void DecomposeObject(MCObjectHandle object);
// The nearest plug-in object holding the object; null when none does.
MCObjectHandle GetEnclosingParametric(MCObjectHandle object);
// Asks the host to enter the object's group for editing.
void EnterObjectGroup(MCObjectHandle object);
// Whether the object is a plug-in object; nothing is shown.
bool OpenPreferenceDialog(MCObjectHandle object);

} // namespace Utility
