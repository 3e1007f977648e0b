/*
 * Reads and checks the JSON values of scenario steps, turning a value that does not fit into a
 * ScenarioError that names its field. Look-ups by name pass through Has or Required, which note
 * the name with the thread's current recorder before they look. The readers ending in "Of" judge a
 * value already in hand and note nothing. Those ending in "Or" use their default only for an
 * absent field, so a field present as null is still refused.
 */
#include "StepFields.h"

#include "ScenarioPlayer.h"
#include "standin/drawing_files/JsonText.h"

#include <cmath>

namespace VzHost {

namespace {

std::string FieldLabel(const std::string& field) {
    return "field " + Quoted(field);
}

// The innermost live recorder of this thread, not owned, or null when look-ups go unrecorded.
thread_local FieldsRead* tRecorder = nullptr;

} // namespace

void NoteField(const std::string& field) {
    if (tRecorder)
        tRecorder->fNames.insert(field);
}

// The outer recorder is saved before the body overwrites the pointer.
FieldsRead::FieldsRead() : fOuter(tRecorder) {
    tRecorder = this;
}

// Recorders must end in reverse order of their creation, or the pointer is left on a dead one.
// Names noted by a nested recorder are not handed to the outer one.
FieldsRead::~FieldsRead() {
    tRecorder = fOuter;
}

bool Has(const nlohmann::json& holder, const std::string& field) {
    NoteField(field);
    return holder.is_object() && holder.contains(field);
}

std::string Quoted(const std::string& text) {
    return Excerpt(nlohmann::json(text));
}

// The replace handler keeps invalid UTF-8 in a value from making dump throw in place of the
// intended error.
std::string Excerpt(const nlohmann::json& value) {
    return Standin::Excerpt(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Refuse(const std::string& field, const std::string& expected, const nlohmann::json& value) {
    throw ScenarioError(FieldLabel(field) + ": expected " + expected + ", not " + Excerpt(value));
}

// The reference points into the holder, which must outlive its use.
const nlohmann::json& Required(const nlohmann::json& holder, const std::string& field) {
    NoteField(field);
    if (!holder.is_object())
        throw ScenarioError(FieldLabel(field) + ": missing (the step or entry is not an object)");
    const auto found = holder.find(field);
    if (found == holder.end())
        throw ScenarioError(FieldLabel(field) + ": missing");
    return *found;
}

std::string TextOf(const nlohmann::json& value, const std::string& field) {
    if (!value.is_string())
        Refuse(field, "a text", value);
    return value.get<std::string>();
}

double NumberOf(const nlohmann::json& value, const std::string& field) {
    if (!value.is_number())
        Refuse(field, "a number", value);
    return value.get<double>();
}

bool BooleanOf(const nlohmann::json& value, const std::string& field) {
    if (!value.is_boolean())
        Refuse(field, "true or false", value);
    return value.get<bool>();
}

const nlohmann::json& ArrayOf(const nlohmann::json& value, const std::string& field) {
    if (!value.is_array())
        Refuse(field, "an array", value);
    return value;
}

const nlohmann::json& ObjectOf(const nlohmann::json& value, const std::string& field) {
    if (!value.is_object())
        Refuse(field, "an object", value);
    return value;
}

long long WholeNumberOf(const nlohmann::json& value, const std::string& field, long long lowest,
                        long long highest) {
    const std::string expected =
        "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
    if (value.is_number_integer()) {
        // Unsigned numbers beyond the signed range are beyond every range asked for.
        if (value.is_number_unsigned() && value.get<unsigned long long>() > (unsigned long long)highest)
            Refuse(field, expected, value);
        // Without the check above, 18446744073709551615 would convert to -1 here and could pass as
        // in range.
        const long long number = value.get<long long>();
        if (number < lowest || number > highest)
            Refuse(field, expected, value);
        return number;
    }
    if (!value.is_number_float())
        Refuse(field, expected, value);
    // A float is taken when it is whole and inside the range (2^63 is the first double beyond every range).
    const double number = value.get<double>();
    // The range tests come before the cast, since casting a double outside the range of long long
    // is undefined. The upper limit is compared as an integer because the largest long long rounds
    // up to 2^63 as a double. So 2.0 gives 2, while 2.5 fails the trunc test.
    if (number != std::trunc(number) || !(number >= double(lowest)) || !(number < 0x1p63) ||
        (long long)number > highest)
        Refuse(field, expected, value);
    return (long long)number;
}

std::string Text(const nlohmann::json& holder, const std::string& field) {
    return TextOf(Required(holder, field), field);
}

std::string TextOr(const nlohmann::json& holder, const std::string& field, const std::string& absent) {
    return Has(holder, field) ? TextOf(holder[field], field) : absent;
}

double NumberOr(const nlohmann::json& holder, const std::string& field, double absent) {
    return Has(holder, field) ? NumberOf(holder[field], field) : absent;
}

bool BooleanOr(const nlohmann::json& holder, const std::string& field, bool absent) {
    return Has(holder, field) ? BooleanOf(holder[field], field) : absent;
}

bool RefusalExpected(const nlohmann::json& holder) {
    if (!Has(holder, "expect"))
        return false;
    if (Text(holder, "expect") != "refused")
        Refuse("expect", "\"refused\"", holder["expect"]);
    return true;
}

const nlohmann::json& Array(const nlohmann::json& holder, const std::string& field) {
    return ArrayOf(Required(holder, field), field);
}

// The static empty array gives the returned reference something lasting to point to when the field
// is absent.
const nlohmann::json& ArrayOr(const nlohmann::json& holder, const std::string& field) {
    static const nlohmann::json kNone = nlohmann::json::array();
    return Has(holder, field) ? ArrayOf(holder[field], field) : kNone;
}

void ForEachEntry(const nlohmann::json& holder, const std::string& field,
                  const std::function<void(const nlohmann::json& entry, size_t index)>& each) {
    size_t index = 0;
    for (const nlohmann::json& entry : ArrayOr(holder, field)) {
        try {
            each(entry, index);
        } catch (const ScenarioError& error) {
            // Nested calls build a path from the inside out, as each outer level puts its own
            // place in front. The first failing entry ends the loop.
            throw ScenarioError(field + "[" + std::to_string(index) + "]: " + error.what());
        }
        ++index;
    }
}

} // namespace VzHost
