#pragma once
// The fields of a record format as the stand-in document holds them, for comparing with expectations.

#include "host/VWRecordFormatObj.h"
#include "standin/document/Document.h"
#include "support/TextList.h"

#include <ostream>
#include <string>
#include <vector>

struct FieldRow {
    std::string name;
    EFieldStyle style = 0;
    std::string defaultValue;
    friend bool operator==(const FieldRow&, const FieldRow&) = default;
    friend std::ostream& operator<<(std::ostream& out, const FieldRow& row) {
        return out << '{' << row.name << ", " << row.style << ", \"" << row.defaultValue << "\"}";
    }
};

// A field definition for the stand-in document, without choices.
inline Standin::FieldDefinition Field(const char* name, EFieldStyle style, const char* defaultValue) {
    Standin::FieldDefinition field;
    field.name = name;
    field.style = style;
    field.defaultValue = defaultValue;
    return field;
}

inline std::vector<FieldRow> FieldsOf(const HostObject* format) {
    std::vector<FieldRow> rows;
    for (int16_t index = 0; const Standin::FieldDefinition* field = Standin::Document::Field(format, index);
         ++index)
        rows.push_back({field->name.GetStdString(), field->style, field->defaultValue.GetStdString()});
    return rows;
}

// The value of object variable 900 of a format; empty when the document has none.
inline std::optional<bool> VisibilityOf(const Standin::Document& document, const HostObject* format) {
    TVariableBlock block;
    bool visible = false;
    if (!document.GetObjectVariable(format, 900, block) || !block.GetBoolean(visible))
        return std::nullopt;
    return visible;
}

// The stored values of the choices of a pop-up parameter of the plug-in type, in order.
inline std::vector<std::string> ChoiceValues(const char* universalName, const char* parameter) {
    return Texts(
        VWFC::VWObjects::VWRecordFormatObj(TXString(universalName)).GetParamChoices(TXString(parameter)));
}
