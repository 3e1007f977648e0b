#pragma once
// The texts a user sees for the values of a field with choices (a pop-up parameter): a choice's localized
// text, or the choice itself where it has none. The Object-Info pane, the default-parameter dialog and
// vzhost's tables all show values through these.

#include "standin/document/HostObject.h"

#include <cstddef>

namespace Standin {

// The text shown for the field's choice at the index.
TXString ChoiceText(const FieldDefinition& field, size_t index);
// The text shown for a value of the field: that of the choice equal to it (letter case ignored), else the
// value itself.
TXString ShownValue(const FieldDefinition& field, const TXString& value);
// Whether a value may be stored in the field: any value when the field lists no choices, else one of them
// (letter case ignored).
bool IsChoiceOf(const FieldDefinition& field, const TXString& value);
// The field's choices as a user reads them in a message: "0 (Round), 1 (Rectangular), 2 (Oval)".
TXString ChoicesListed(const FieldDefinition& field);

} // namespace Standin
