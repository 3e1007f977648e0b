#pragma once
// Values that several scenario steps read: points, field definitions and values given as text, number
// or boolean.

#include "standin/document/Document.h"
#include "standin/document/HostObject.h"

#include <nlohmann/json.hpp>

namespace VzHost {

// [x, y] or [x, y, z].
WorldPt3 PointFromStep(const nlohmann::json& point);

// {"name", "style" (default 4, text), "default", "choices", "localizedChoices", "label"}.
Standin::FieldDefinition FieldFromStep(const nlohmann::json& field);

// Sets the values {"field": value} of a record; every field must exist (ScenarioError otherwise).
void SetValues(HostObject* record, const nlohmann::json& values);

// Makes the layer of that name the active one, creating it when the drawing has none of that name.
void UseLayer(Standin::Document& document, const std::string& name);

// A text as it is, a number in its JSON form, a boolean as "TRUE" or "FALSE" (the host's texts).
TXString ValueText(const nlohmann::json& value);

} // namespace VzHost
