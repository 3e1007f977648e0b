/*
 * Turns the JSON values of scenario steps into points, field definitions and texts, and reads
 * drawing objects back as text, numbers and lists. The JSON readers carry the path of the value
 * they read, such as "points[2][1]", and extend it at each level so that an error names the exact
 * spot. Input that doesn't fit leaves as a ScenarioError, while lookups of a tagged entry, a
 * parameter or a held connector answer with an empty list, an empty text or null. The layer
 * functions build on each other: LayerNamed finds or creates, UseLayer activates, and ChooseLayer
 * adds the undo event. Only a constant table of kind names outlives a call.
 */
#include "StepValues.h"

#include "ScenarioPlayer.h"
#include "standin/document/FieldChoices.h"
#include "standin/document/HostUndoEvent.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace VzHost {

namespace {

// The place already ends in a dot when FieldFromStep passes it, so the second choice of
// "fields[0]" is reported as "fields[0].choices[1]". The index counts up with each text read.
TXStringArray Texts(const nlohmann::json& field, const std::string& key, const std::string& place) {
    TXStringArray texts;
    size_t index = 0;
    for (const auto& text : ArrayOr(field, key))
        texts.Append(TXString(TextOf(text, place + key + "[" + std::to_string(index++) + "]")));
    return texts;
}

// Walks depth first and appends to the caller's list, so one list gathers the results of all
// layers and nesting levels in drawing order.
void CollectObjects(const HostObject* container, const std::function<bool(const HostObject*)>& wanted,
                    std::vector<HostObject*>& objects) {
    // The branches exclude each other, and their order matters: a wanted group or wall is taken
    // whole and not entered. Profile groups are looked for only on objects that are neither
    // wanted, nor groups, nor walls.
    for (HostObject* object : Standin::Document::Members(container))
        if (wanted(object))
            objects.push_back(object);
        else if (object->kind == ObjectKinds::Group || object->kind == ObjectKinds::Wall)
            CollectObjects(object, wanted, objects);
        else if (const HostObject* profile =
                     Standin::Document::RoleMember(object, Standin::MemberRole::ProfileGroup))
            CollectObjects(profile, wanted, objects);
}

} // namespace

double CoordinateOf(const nlohmann::json& value, const std::string& field) {
    const double coordinate = NumberOf(value, field);
    // The comparison is negated on purpose: NaN fails every comparison, so it is refused here too,
    // which a plain "greater than" test would let through. The limit itself is still allowed.
    if (!(std::abs(coordinate) <= kMaxLegalWorldCoord))
        throw ScenarioError("field " + Quoted(field) + ": " + Excerpt(value) + " lies past " +
                            kDrawingLimits);
    return coordinate;
}

// Only words the message and throws. The caller must already know that the host refused the edit
// and left everything in place, because the text says so.
void RefusePastLimits(const std::string& field, const std::string& edit, const std::string& object) {
    throw ScenarioError("field " + Quoted(field) + ": the host refused the " + edit + ", which would put " +
                        Quoted(object) + " past " + kDrawingLimits + "; nothing moved");
}

WorldPt3 PointOf(const nlohmann::json& point, const std::string& field) {
    const auto coordinate = [](const nlohmann::json& value) { return value.is_number(); };
    // The shape and the number test come first, so a wrong entry is reported with the whole point
    // and the expected form. After that a coordinate can fail only by its size.
    if (!point.is_array() || point.size() < 2 || point.size() > 3 || !std::ranges::all_of(point, coordinate))
        Refuse(field, "a point [x, y] or [x, y, z]", point);
    const auto at = [&](size_t k) { return CoordinateOf(point[k], field + "[" + std::to_string(k) + "]"); };
    // A two-number point lies at height 0: [3, 4] gives (3, 4, 0).
    return {at(0), at(1), point.size() == 3 ? at(2) : 0.0};
}

std::vector<WorldPt3> PointsOf(const nlohmann::json& points, const std::string& field) {
    if (!points.is_array())
        Refuse(field, "an array of points", points);
    std::vector<WorldPt3> read;
    // The count of points read so far is the index of the one being read, so a bad y in the third
    // point is named field[2][1].
    for (const nlohmann::json& point : points)
        read.push_back(PointOf(point, field + "[" + std::to_string(read.size()) + "]"));
    return read;
}

// The braces initialise the definition's members by position, so the order of the entries must
// match the order in Standin::FieldDefinition. They are evaluated from left to right, so of
// several faults the first in that order is reported.
Standin::FieldDefinition FieldFromStep(const nlohmann::json& field, const std::string& place) {
    const std::string prefix = place + ".";
    // Called for its check alone, before any key is looked up in the value.
    ObjectOf(field, place);
    const auto prefixed = [&prefix](const char* key) { return prefix + key; };
    return {TXString(TextOf(Required(field, "name"), prefixed("name"))),
            Has(field, "style") ? IntegerOf<EFieldStyle>(field["style"], prefixed("style")) : EFieldStyle(4),
            Has(field, "default") ? ValueText(field["default"], prefixed("default")) : TXString(),
            Texts(field, "choices", prefix),
            Texts(field, "localizedChoices", prefix),
            TXString(Has(field, "label") ? TextOf(field["label"], prefixed("label")) : std::string())};
}

// The table is built at the first call and kept. Both locus kinds share one name, so the name
// can't be turned back into a kind.
std::string HostKindName(ObjectKind kind) {
    static const std::unordered_map<ObjectKind, std::string> kKindNames = {
        {ObjectKinds::Line, "line"},
        {ObjectKinds::Rectangle, "rectangle"},
        {ObjectKinds::Polygon, "polygon"},
        {ObjectKinds::Oval, "oval"},
        {ObjectKinds::Locus, "locus"},
        {ObjectKinds::Locus2D, "locus"},
        {ObjectKinds::Text, "text"},
        {ObjectKinds::Group, "group"},
        {ObjectKinds::Arc, "arc"},
        {ObjectKinds::SymbolInstance, "symbol"},
        {ObjectKinds::Polyline, "polyline"},
        {ObjectKinds::Extrude, "extrude"},
        {ObjectKinds::Polygon3D, "3D polygon"},
        {ObjectKinds::Wall, "wall"},
    };
    const auto found = kKindNames.find(kind);
    return found == kKindNames.end() ? "kind " + std::to_string(kind) : found->second;
}

TXString ValueText(const nlohmann::json& value, const std::string& field) {
    if (value.is_string())
        return TXString(value.get<std::string>());
    if (value.is_boolean())
        return value.get<bool>() ? "TRUE" : "FALSE";
    // The JSON form keeps the way the number was given: 240 becomes "240", but 240.0 becomes
    // "240.0".
    if (value.is_number())
        return TXString(value.dump());
    Refuse(field, "a text, a number or true/false", value);
}

// Each field passes three gates before it is stored: it exists in the record, its text fits the
// field's style, and the text is among the field's choices. The text tested is the same one that
// is stored.
void SetValues(HostObject* record, const nlohmann::json& values, const std::string& owner) {
    ObjectOf(values, "values");
    for (const auto& [field, value] : values.items()) {
        const int16_t index = Standin::Document::FieldIndex(record, TXString(field));
        if (index < 0)
            throw ScenarioError("values: no field " + Quoted(field) + " in " +
                                Quoted(Standin::Document::FormatOf(record)->name.GetStdString()));
        // As the host keeps values, so that the saved drawing reads back (Document::FitsStyle).
        const TXString text = ValueText(value, "values." + field);
        const auto style = Standin::Document::Field(record, index)->style;
        if (!Standin::Document::FitsStyle(style, text))
            throw ScenarioError("values: " + Quoted(field) + " of " +
                                Quoted(Standin::Document::FormatOf(record)->name.GetStdString()) + " holds " +
                                Standin::Document::StyleHolds(style) + ", not " +
                                Quoted(text.GetStdString()));
        // A pop-up parameter takes one of its choices, as the pane offers them.
        const Standin::FieldDefinition& definition = *Standin::Document::Field(record, index);
        if (!Standin::IsChoiceOf(definition, text))
            throw ScenarioError("values: " + Quoted(field) + " of " +
                                (owner.empty()
                                     ? Quoted(Standin::Document::FormatOf(record)->name.GetStdString())
                                     : "object " + Quoted(owner)) +
                                " is one of " + Standin::ChoicesListed(definition).GetStdString() + ", not " +
                                Quoted(text.GetStdString()));
        // Stored before the next field is looked at, so when a later field is refused, the ones
        // already handled keep their new values.
        Standin::Document::SetFieldValue(record, index, text);
    }
}

// The result is negative as a signed number: field 3 gives 0xFFFF0003, which is -65533. The field
// must fit in the low 16 bits, as higher bits would be lost in the mask.
int32_t TaggedListGroup(int field) {
    return int32_t(0xFFFF0000u | uint32_t(field));
}

std::vector<int32_t> TaggedNumbers(const HostObject* object, OSType tag, int32_t index) {
    std::vector<int32_t> numbers;
    if (!object)
        return numbers;
    const auto entry = object->taggedEntries.find({tag, index});
    if (entry == object->taggedEntries.end())
        return numbers;
    for (const TVariableBlock& value : entry->second.values) {
        int32_t number = 0;
        // Values that don't read as a 32-bit integer are left out, so the list can be shorter than
        // the entry and a position in it need not match the position there.
        if (value.GetInt32(number))
            numbers.push_back(number);
    }
    return numbers;
}

HostObject* HiddenFormat(Standin::Document& document, const std::string& name) {
    constexpr int16_t kFormatVisibility = 900; // object variable: the format is shown in the record lists
    if (HostObject* format = document.Find(TXString(name))) {
        if (format->kind != ObjectKinds::RecordFormat)
            throw ScenarioError(Quoted(name) + " names an object that is no record format");
        // A format that already exists is returned as it stands: its visibility and fields aren't
        // touched. Only one created below is hidden.
        return format;
    }
    HostObject* format = document.CreateRecordFormat(TXString(name));
    document.SetObjectVariable(format, kFormatVisibility, TVariableBlock(false));
    return format;
}

HostObject* LayerNamed(Standin::Document& document, const std::string& name) {
    HostObject* layer = document.Find(TXString(name));
    if (!layer)
        layer = document.CreateLayer(TXString(name));
    // One test covers both ways here: a creation that gave no object, and a found object of
    // another kind that holds the name.
    if (!layer || layer->kind != ObjectKinds::Layer)
        throw ScenarioError("layer: " + Quoted(name) + " names an object that is not a layer");
    return layer;
}

// Opens no undo event of its own, even when the layer has to be created. ChooseLayer wraps it for
// the case where the creation should be undoable by itself.
void UseLayer(Standin::Document& document, const std::string& name) {
    if (!document.SetActiveLayer(LayerNamed(document, name)))
        throw ScenarioError("layer: " + Quoted(name) + " cannot be the active layer");
}

void ChooseLayer(Standin::Document& document, const std::string& name) {
    // Any object of that name takes this path, so a name held by something other than a layer
    // fails in UseLayer before an undo event is opened.
    if (document.Find(TXString(name))) {
        UseLayer(document, name);
        return;
    }
    // The event must exist before UseLayer creates the layer, and it lives until the function
    // returns, so the record below falls within it.
    const Standin::HostUndoEvent event(document, "New Layer");
    UseLayer(document, name);
    // Recorded after the creation, since only now does the lookup by name find the new layer.
    document.RecordUndo(Standin::UndoRecordKind::AfterSwap, document.Find(TXString(name)));
}

std::string Parameter(const HostObject* object, const char* name) {
    const HostObject* record = Standin::Document::ParametricRecord(object);
    const int16_t index = Standin::Document::FieldIndex(record, name);
    return index < 0 ? std::string() : Standin::Document::FieldValue(record, index)->GetStdString();
}

std::string ShownParameter(const HostObject* object, const char* name) {
    const HostObject* record = Standin::Document::ParametricRecord(object);
    const int16_t index = Standin::Document::FieldIndex(record, name);
    // An absent stored value is shown as an empty text would be, by the field's definition.
    return index < 0 ? std::string()
                     : Standin::ShownValue(*Standin::Document::Field(record, index),
                                           Standin::Document::FieldValue(record, index).value_or(TXString()))
                           .GetStdString();
}

std::vector<HostObject*> DrawnObjects(const Standin::Document& document,
                                      const std::function<bool(const HostObject*)>& wanted) {
    std::vector<HostObject*> objects;
    for (const HostObject* layer : document.Layers())
        CollectObjects(layer, wanted, objects);
    return objects;
}

std::string Fixed(const std::string& value, int decimals) {
    // Returned before the conversion, so a value that isn't there doesn't turn into a number.
    if (value.empty())
        return value;
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << TXString(value).atof();
    return text.str();
}

std::string OneDecimal(const std::string& value) {
    // Rounding comes before the cut: "239.96" becomes "240.0" and then "240", while "12.5" stays
    // as it is.
    std::string text = Fixed(value, 1);
    if (text.ends_with(".0"))
        text.resize(text.size() - 2);
    return text;
}

std::string FullNumber(double value) {
    // Fixed notation can run to over 300 characters for the largest and smallest doubles, which
    // 400 holds.
    std::array<char, 400> text{};
    // Negative zero equals 0 and is replaced by plain 0.0, so it is written "0" and not "-0".
    const std::to_chars_result written = std::to_chars(text.data(), text.data() + text.size(),
                                                       value == 0 ? 0.0 : value, std::chars_format::fixed);
    return std::string(text.data(), written.ptr);
}

// Climbs two levels, from the connector to its group and on to the group's container. A connector
// lying directly on a layer or in an ordinary group gives null.
const HostObject* HolderOf(const HostObject* connector) {
    const HostObject* group = connector->container;
    return group && group->role == Standin::MemberRole::ProfileGroup ? group->container : nullptr;
}

// The way down that HolderOf goes up. It looks only at direct members of the profile groups, and
// tells a connector by its parametric kind and the end of its universal name.
HostObject* HeldConnector(const HostObject* holder) {
    for (HostObject* group : Standin::Document::Members(holder))
        if (group->role == Standin::MemberRole::ProfileGroup)
            for (HostObject* member : Standin::Document::Members(group))
                if (member->kind == ObjectKinds::Parametric &&
                    member->universalName.GetStdString().ends_with("Connector"))
                    return member;
    return nullptr;
}

bool IsPrimary(const HostObject* connector) {
    // A connector without the parameter reads as an empty text and so counts as not primary. Case
    // doesn't matter.
    return TXString(Parameter(connector, "Primary")).EqualNoCase("TRUE");
}

std::vector<HostObject*> TopObjects(const Standin::Document& document) {
    std::vector<HostObject*> objects;
    for (const HostObject* layer : document.Layers())
        for (HostObject* object : Standin::Document::Members(layer))
            objects.push_back(object);
    return objects;
}

std::vector<HostObject*> TopObjectsMade(const Standin::Document& document,
                                        const Standin::Document::MadeLog& log) {
    std::unordered_map<const HostObject*, size_t> layerAt;
    // The size is taken before the insertion, so the layers are numbered 0, 1, 2 in drawing order.
    for (const HostObject* layer : document.Layers())
        layerAt.emplace(layer, layerAt.size());
    std::vector<std::pair<std::pair<size_t, uint64_t>, HostObject*>> made;
    std::unordered_set<const HostObject*> seen;
    // Contains must come first: the log can name objects that have since left the drawing, and
    // their container must not be read. Repeated entries are dropped by the set, and objects whose
    // container isn't a layer, such as members of a group, by the lookup.
    for (HostObject* object : log.Made())
        if (document.Contains(object) && seen.insert(object).second)
            if (const auto layer = layerAt.find(object->container); layer != layerAt.end())
                made.push_back({{layer->second, object->order}, object});
    // Sorts by layer first and by order within the layer second: order 9 on layer 0 comes before
    // order 2 on layer 1. The projection keeps the pointers out of the comparison.
    std::ranges::sort(made, {}, &std::pair<std::pair<size_t, uint64_t>, HostObject*>::first);
    std::vector<HostObject*> objects;
    objects.reserve(made.size());
    for (const auto& [place, object] : made)
        objects.push_back(object);
    return objects;
}

} // namespace VzHost
