#include "standin/document/FieldChoices.h"

namespace Standin {

TXString ChoiceText(const FieldDefinition& field, size_t index) {
    return index < field.localizedChoices.GetSize() ? field.localizedChoices.GetAt(index)
                                                    : field.choices.GetAt(index);
}

TXString ShownValue(const FieldDefinition& field, const TXString& value) {
    for (size_t index = 0; index < field.choices.GetSize(); ++index)
        if (field.choices.GetAt(index).EqualNoCase(value))
            return ChoiceText(field, index);
    return value;
}

} // namespace Standin
