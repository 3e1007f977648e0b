#pragma once
// The host's context menu of an object: when the user opens it, the object's event sink adds its items
// through the provider; when the user chooses one, the sink gets the item's id.

#include "host/TXString.h"

#include <cstdint>

namespace VazavaZerev::Extension {

class IContextMenuProvider {
public:
    virtual void AddSeparator() = 0;
    // Adds an item showing the text; answers the id the host gives it.
    virtual int32_t AddItem(const TXString& text) = 0;

protected:
    ~IContextMenuProvider() = default;
};

// The user's choice in an object's context menu.
struct ObjectContextMenuEvent {
    int32_t itemID = 0;
};

} // namespace VazavaZerev::Extension
