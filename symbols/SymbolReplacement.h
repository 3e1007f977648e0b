#pragma once
// Replaces symbol instances by instances of another symbol definition, as the replace-symbol dialog
// confirms it. Each new instance takes its old instance's place (matrix and scale), layer and name, its
// class or a chosen one, and, when asked, copies of its records; the old instance is deleted. The whole run
// is one undo event "Replace symbols", in which every object is recorded before it changes.

#include "host/HostTypes.h"

#include <vector>

namespace Zeruzid {

struct SReplaceSymbolOptions {
    // Copies of the old instance's records go onto the new one; without, it carries what its definition
    // gives it.
    bool mergeRecords = false;
    // The new instance is selected as the old one was; without, it is deselected.
    bool keepSelection = false;
    // The new instance goes into the class of this name (made when the drawing has none); without, or when
    // the host takes no class of that name, into the old instance's class.
    bool changeClass = false;
    TXString newClassName;
};

// Replaces the instances, in order, by instances of the definition. Answers false, changing nothing and
// opening no event, when the definition is no symbol definition of the drawing. An object of the list that
// is no symbol instance of the drawing is passed over. An array's copy is left as it is, since its array
// keeps its cells filled with copies of its reference objects: once the event has ended, one alert names
// every copy left, by its symbol and its cell, and tells the user to replace the array's reference object.
bool ReplaceSymbolInstances(const std::vector<MCObjectHandle>& instances, MCObjectHandle definition,
                            const SReplaceSymbolOptions& options);

} // namespace Zeruzid
