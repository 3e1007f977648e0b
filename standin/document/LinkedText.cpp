/*
 * Follows a text's link to the instance's first record of that format, then to the field's
 * position, then to the value stored there.
 */
#include "standin/document/LinkedText.h"

#include <algorithm>

namespace Standin {

TXString ShownText(const HostObject& text, const HostObject* instance) {
    const TextFieldLink& link = text.fieldLink;
    if (!link.IsSet() || !instance)
        return text.text;
    const auto record = std::ranges::find_if(instance->records, [&link](const HostObject* attached) {
        return attached->recordFormat && attached->recordFormat->name == link.format;
    });
    if (record == instance->records.end())
        return text.text;
    const std::vector<FieldDefinition>& fields = (*record)->recordFormat->format.fields;
    const auto field = std::ranges::find(fields, link.field, &FieldDefinition::name);
    if (field == fields.end())
        return text.text;
    // Values are keyed by the field's position counted from zero, so the third field is looked up
    // under 2.
    const auto value = (*record)->recordValues->find(int16_t(field - fields.begin()));
    return value != (*record)->recordValues->end() ? value->second : field->defaultValue;
}

} // namespace Standin
