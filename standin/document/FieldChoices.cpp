/*
 * Pairs a field's stored choices with their localized texts by position, and matches values
 * against the stored choices only, never the localized ones.
 */
#include "standin/document/FieldChoices.h"

namespace Standin {

TXString ChoiceText(const FieldDefinition& field, size_t index) {
    // The localized list may be shorter than the choices; the index itself must lie within the
    // choices, as the loops below ensure.
    return index < field.localizedChoices.GetSize() ? field.localizedChoices.GetAt(index)
                                                    : field.choices.GetAt(index);
}

// The first match wins, and the result takes the list's spelling rather than the value's.
TXString ShownValue(const FieldDefinition& field, const TXString& value) {
    for (size_t index = 0; index < field.choices.GetSize(); ++index)
        if (field.choices.GetAt(index).EqualNoCase(value))
            return ChoiceText(field, index);
    return value;
}

bool IsChoiceOf(const FieldDefinition& field, const TXString& value) {
    if (field.choices.IsEmpty())
        return true;
    for (size_t index = 0; index < field.choices.GetSize(); ++index)
        if (field.choices.GetAt(index).EqualNoCase(value))
            return true;
    return false;
}

TXString ChoicesListed(const FieldDefinition& field) {
    TXString listed;
    for (size_t index = 0; index < field.choices.GetSize(); ++index) {
        const TXString& choice = field.choices.GetAt(index);
        const TXString shown = ChoiceText(field, index);
        // A choice whose shown text is the same stands alone, without brackets.
        listed += (index == 0 ? "" : ", ") + choice + (shown == choice ? TXString() : " (" + shown + ")");
    }
    return listed;
}

} // namespace Standin
