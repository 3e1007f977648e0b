#pragma once
// Values that several scenario steps read: points, field definitions and values given as text, number or
// boolean, and the layers steps name.

#include "StepFields.h"
#include "standin/document/Document.h"
#include "standin/document/HostObject.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace VzHost {

// The limits of the drawing, as a message names them.
inline constexpr const char* kDrawingLimits =
    "the drawing's limits (every coordinate from -1e100 to 1e100 mm)";
// A coordinate given by the scenario (of a point, an offset, an origin): a number inside the drawing's
// limits (kMaxLegalWorldCoord); ScenarioError naming the field otherwise.
double CoordinateOf(const nlohmann::json& value, const std::string& field);
// Throws ScenarioError naming the field: the edit (of the step's "move", "drag" ...) would put the object
// past the drawing's limits, so the host refused it and nothing moved.
[[noreturn]] void RefusePastLimits(const std::string& field, const std::string& edit,
                                   const std::string& object);
// [x, y] or [x, y, z], each coordinate as CoordinateOf reads it.
WorldPt3 PointOf(const nlohmann::json& point, const std::string& field);
// An array of such points.
std::vector<WorldPt3> PointsOf(const nlohmann::json& points, const std::string& field);

// {"name", "style" (default 4, text), "default", "choices", "localizedChoices", "label"}.
Standin::FieldDefinition FieldFromStep(const nlohmann::json& field, const std::string& place);

// Sets the values {"field": value} of a record; every field must exist and hold a value its style and
// choices allow (ScenarioError otherwise, naming the object as owner says, or the record's format).
void SetValues(HostObject* record, const nlohmann::json& values, const std::string& owner = {});

// The layer of that name, made when the drawing has none; ScenarioError when the name is another object's.
HostObject* LayerNamed(Standin::Document& document, const std::string& name);

// The group of a tagged list's field n, as the module's lists keep it: n in the low half, 0xFFFF in the high.
int32_t TaggedListGroup(int field);

// The numbers of the object's tagged entry of that tag and index, in order, as the module keeps its lists of
// other objects' reference numbers; none when there is no object or no such entry.
std::vector<int32_t> TaggedNumbers(const HostObject* object, OSType tag, int32_t index);

// The record format of the name, made hidden and empty when the drawing has none, as the module keeps its
// definitions; throws ScenarioError when the name is another object's.
HostObject* HiddenFormat(Standin::Document& document, const std::string& name);

// Makes the layer of that name the active one, creating it when the drawing has none of that name.
void UseLayer(Standin::Document& document, const std::string& name);
// As the user chooses the layer to draw on: one the drawing lacks is made in an undo event of its own,
// "New Layer", which takes it away again.
void ChooseLayer(Standin::Document& document, const std::string& name);

// The objects at the top of the drawing's layers, in the drawing's order.
std::vector<HostObject*> TopObjects(const Standin::Document& document);
// The objects made since the log opened that lie at the top level of a layer now, in drawing order.
std::vector<HostObject*> TopObjectsMade(const Standin::Document& document,
                                        const Standin::Document::MadeLog& log);

// The objects of the drawing that `wanted` takes, layer by layer, in the order the layers hold them, and
// inside groups, walls (the objects of their breaks) and the profile groups of plug-in objects (an equipment
// object's connectors); the members of an object taken are not looked at.
std::vector<HostObject*> DrawnObjects(const Standin::Document& document,
                                      const std::function<bool(const HostObject*)>& wanted);

// A host object kind as a user reads it: "line", "rectangle", "symbol", "wall" ...; "kind N" for a kind
// without such a name.
std::string HostKindName(ObjectKind kind);

// A text as it is, a number in its JSON form, a boolean as "TRUE" or "FALSE" (the host's texts).
TXString ValueText(const nlohmann::json& value, const std::string& field);

// A parameter's stored text; empty when the object has no such parameter.
std::string Parameter(const HostObject* object, const char* name);
// A parameter as a user sees it: a choice by its text, as the Object-Info pane shows it.
std::string ShownParameter(const HostObject* object, const char* name);
// A number given as text with that many decimals; an empty text stays empty.
std::string Fixed(const std::string& value, int decimals);
// A number given as text with one decimal, without a zero one: "12.5", "240".
std::string OneDecimal(const std::string& value);
// A number written out in full, as short as reads back the same, never with an exponent:
// "2500001234.5", "-0.25", "1000".
std::string FullNumber(double value);

// The plug-in object whose profile group holds the connector (an equipment object's connector); null for
// any other connector.
const HostObject* HolderOf(const HostObject* connector);
// The first connector without a name of its own in the plug-in object's profile group, the one
// connector-table names "HOLDER connector"; null when it holds none.
HostObject* HeldConnector(const HostObject* holder);
// Whether the connector's "Primary" is set.
bool IsPrimary(const HostObject* connector);

} // namespace VzHost
