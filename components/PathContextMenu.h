#pragma once
// The context menu that the components and the placeholders share: a separator, select the network upwards,
// select it downwards, the host's own item "210" of its Object-Info strings (reverse direction), divide the
// slope evenly, apply a slope, and a closing separator. It keeps the ids the host gave its items, and runs
// the two slope items, which do the same for both kinds of path object.

#include "host/ContextMenuProvider.h"
#include "host/HostTypes.h"

#include <array>

namespace Zeruzid {

class PathContextMenu {
public:
    enum eItem { kSelectUpwards, kSelectDownwards, kReverse, kDivideSlope, kApplySlope, kItems };

    // Adds the separators and the items, keeping their ids; nothing without a provider.
    void Init(VazavaZerev::Extension::IContextMenuProvider* provider);
    // The item of a chosen id, compared as the host's 16-bit item numbers; kItems for an id of no item
    // (also before the menu was built).
    eItem Chosen(int32_t itemID) const;

    // Gives the object's path an even slope from its first to its last vertex and resets the object.
    static void DivideSlope(MCObjectHandle object);
    // Asks for a slope in percent and applies it to the object's path from its first vertex as the fall
    // per plan length, then resets the object. The dialog shows the path's fall per plan length from its
    // first to its last vertex, so that a falling path shows a positive value and the value shown, applied,
    // keeps the path's ends; OK with the value shown and Cancel change nothing.
    static void ApplySlopeFromDialog(MCObjectHandle object);

private:
    std::array<int32_t, kItems> fIDs{-1, -1, -1, -1, -1};
};

} // namespace Zeruzid
