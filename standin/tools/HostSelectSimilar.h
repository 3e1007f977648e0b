#pragma once
// The host's own select similar: from the first selected object it selects every object of the drawing
// like it. Host objects are alike by kind. Plug-in objects must be of the same type and, when the type's
// extension offers a select-similar provider, agree in the provider's sub-type and in the record values
// the provider hands over; without a provider the type alone decides. The selection it replaces is recorded
// in one undo event, so that undoing the event brings it back.

#include "standin/document/HostObject.h"

#include <vector>

namespace Standin {

class Application;

// The objects selected, in drawing order; none, with nothing changed, when nothing was selected.
std::vector<HostObject*> HostSelectSimilar(Application& app);

} // namespace Standin
