#pragma once
// The records a symbol object carries besides its parameters: "SymbolObject_Layers" (its further layers),
// "SymbolObject_Fields" (the user's fields, copied to its label) and the records of its reference symbol's
// definition, which the object takes at its regeneration.

#include "host/HostTypes.h"

#include <vector>

namespace Zeruzid {

inline constexpr const char* kSymbolObjectFieldsRecord = "SymbolObject_Fields";

// The layers stored in the object's "SymbolObject_Layers" record, by internal index, up to the first -1;
// empty when the object carries no such record.
std::vector<int32_t> StoredLayerList(MCObjectHandle object);

// Detaches and deletes every record of the object but its parametric record, "SymbolObject_Layers" and
// "SymbolObject_Fields", each recorded in the open undo event before.
void RemoveReferenceSymbolRecords(MCObjectHandle object);

// Attaches to the target a copy of every record of the source that is no parametric record, in the
// source's order.
void CopyPlainRecords(MCObjectHandle source, MCObjectHandle target);

} // namespace Zeruzid
