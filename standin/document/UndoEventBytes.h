#pragma once
// How much memory an undo event's restore data takes: its snapshots (each node's state it keeps, with what
// its containers, texts and maps hold), its lists of created and selected objects and its records.
// An estimate, close enough to bound the journal by memory (Document::SetUndoMemory): containers count what
// they reserved, maps and sets a node of three links and a colour beside each entry.

#include "standin/document/UndoJournal.h"

#include <cstddef>

namespace Standin {

class Document;

// The event's restore data; what a snapshot shares with the node it was taken from (CopyOnWrite.h) counts
// once the node (in the document's store) no longer holds it.
size_t RestoreDataBytes(const UndoEvent& event, const Document& document);

} // namespace Standin
