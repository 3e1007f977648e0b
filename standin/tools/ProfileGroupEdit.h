#pragma once
// The user's edit of a plug-in object's profile group, as the host lets it be made: the user enters the
// group (the type's special-groups provider, when it offers one, is asked as for EnterSpecialGroup), moves
// objects of the drawing into it (each to the end of the group's members) and members out of it (each onto
// the object's layer, at the end), then leaves the group; the host then sends the object state 6, once, as
// its profile group's members changed (UpdateSupports.h). The whole edit is one undo event, each moved object
// recorded before it moves. A moved object keeps its place in the drawing: moving into the group of an object
// P, its own matrix M becomes M followed by the inverse of P's placement (within the objects that hold P),
// so that in P's coordinates it stands where it stood; moving out, M followed by P's placement. A move
// between layers of different elevations keeps its height as well. Nothing changes, and no state goes out,
// when the group cannot be entered or an object cannot be moved as asked.

#include "standin/document/HostObject.h"

#include <optional>
#include <string>
#include <vector>

namespace Standin {

class Application;

// Why the edit was refused (the error's text), or nothing when it was made. Refused: an object without a
// profile group or whose provider refuses the entry, an object to add that does not lie on a layer or is the
// object itself, an object to take out that is no member of the group, one named twice.
std::optional<std::string> EditProfileGroup(Application& app, HostObject* object,
                                            const std::vector<HostObject*>& added,
                                            const std::vector<HostObject*>& removed,
                                            const TXString& eventName);

} // namespace Standin
