#pragma once
// The plug-in's own menu and tool palette in a copy of the user's workspace.

#include "host/TXString.h"

#include <vector>

namespace ZeruzidWorkspaces {

class CWorkSpaceSupport {
public:
    // The current item names of the registered menu command of that universal name (letter case ignored),
    // in the order its menu-chunk provider gives them; none when no command has the name or it has no
    // items.
    static std::vector<TXString> GetMenuChunkMenuCommandNames(const TXString& universalName);
};

} // namespace ZeruzidWorkspaces
