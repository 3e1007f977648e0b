#pragma once
// An object's context menu as a host shows it. A right click selects the object (alone, when it was not
// selected yet); the sink of a plug-in object's type, handed the object, adds its items through the host's
// provider, which numbers the items from 1 in the order they are added (separators take no number). The
// user's choice reaches the sink as the item's id, in an undo event of the host's named after the chosen
// item (after the id when no item has it) that records the object before and after.

#include "host/ContextMenuProvider.h"
#include "host/ExtensionParametric.h"
#include "standin/document/HostObject.h"

#include <optional>
#include <vector>

namespace Standin {

class Application;

struct ContextMenuItem {
    bool separator = false;
    TXString text;  // empty for a separator
    int32_t id = 0; // 0 for a separator
};

// The items the object's menu shows, in order; none for an object not in the drawing or whose type has no
// extension.
std::vector<ContextMenuItem> OpenContextMenu(Application& app, HostObject* object);

// Sends the chosen id to the sink; its answer, or nothing (and no event) for an object not in the drawing
// or whose type has no extension. The id is sent as chosen, whether an item has it or not.
std::optional<EventResult> ChooseContextMenuItem(Application& app, HostObject* object, int32_t id,
                                                 const std::vector<ContextMenuItem>& items);

} // namespace Standin
