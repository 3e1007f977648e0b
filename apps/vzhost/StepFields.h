#pragma once
// Reading the fields of scenario steps. Every reader names the field and what it expected when the value
// does not fit ("field \"points\": expected an array of points, not 12"), quoting at most a short excerpt of
// the value; the scenario player puts the step in front.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <concepts>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace VzHost {

// The JSON text of a value, cut to a few dozen characters ("…" where it was cut).
std::string Excerpt(const nlohmann::json& value);

// A text of the user's in an error: quoted, cut like an excerpt.
std::string Quoted(const std::string& text);

// Throws ScenarioError: field "<field>": expected <expected>, not <excerpt of value>.
[[noreturn]] void Refuse(const std::string& field, const std::string& expected, const nlohmann::json& value);

// While one is alive, the names of the fields the readers below look up in a step or its entries, whether
// the field is there or not (bare names: "points" for a run's points). The player holds one around each step
// and checks the names against the step table, so a field a step reads cannot be missing from its
// reference. One recorder at a time on a thread; a nested one takes over until it ends.
class FieldsRead {
public:
    FieldsRead();
    ~FieldsRead();
    FieldsRead(const FieldsRead&) = delete;
    FieldsRead& operator=(const FieldsRead&) = delete;
    const std::set<std::string>& Names() const { return fNames; }

private:
    friend void NoteField(const std::string& field);
    std::set<std::string> fNames;
    FieldsRead* fOuter;
};

// Whether the holder is an object with the field; the look-up is recorded as a reader's.
bool Has(const nlohmann::json& holder, const std::string& field);

// The value of a field the step must have; throws ScenarioError when the holder is no object or lacks it.
const nlohmann::json& Required(const nlohmann::json& holder, const std::string& field);

// What a value must be, `field` naming it in the error.
std::string TextOf(const nlohmann::json& value, const std::string& field);
double NumberOf(const nlohmann::json& value, const std::string& field);
bool BooleanOf(const nlohmann::json& value, const std::string& field);
const nlohmann::json& ArrayOf(const nlohmann::json& value, const std::string& field);
const nlohmann::json& ObjectOf(const nlohmann::json& value, const std::string& field);

// A whole number in the range of T, written with or without a fraction of zero ("2" or "2.0"); a fraction,
// or a number beyond the range, is refused.
long long WholeNumberOf(const nlohmann::json& value, const std::string& field, long long lowest,
                        long long highest);
template <std::integral T> T IntegerOf(const nlohmann::json& value, const std::string& field) {
    return T(WholeNumberOf(value, field, std::numeric_limits<T>::lowest(),
                           (long long)std::min<unsigned long long>(std::numeric_limits<T>::max(),
                                                                   std::numeric_limits<long long>::max())));
}

// The named field of a step, required or with a value for its absence.
std::string Text(const nlohmann::json& holder, const std::string& field);
std::string TextOr(const nlohmann::json& holder, const std::string& field, const std::string& absent);
double NumberOr(const nlohmann::json& holder, const std::string& field, double absent);
bool BooleanOr(const nlohmann::json& holder, const std::string& field, bool absent);
// Whether the step, change or action is marked "expect": "refused" (the host or module must refuse what it
// does, and the run goes on), the one expectation it can state.
bool RefusalExpected(const nlohmann::json& holder);
template <std::integral T> T Integer(const nlohmann::json& holder, const std::string& field) {
    return IntegerOf<T>(Required(holder, field), field);
}
template <std::integral T> T IntegerOr(const nlohmann::json& holder, const std::string& field, T absent) {
    return Has(holder, field) ? IntegerOf<T>(holder[field], field) : absent;
}
// An array the step must have, or an empty one when it has none.
const nlohmann::json& Array(const nlohmann::json& holder, const std::string& field);
const nlohmann::json& ArrayOr(const nlohmann::json& holder, const std::string& field);
// The integers of an array field, each in the range of T; empty when the step has none.
template <std::integral T> std::vector<T> IntegersOr(const nlohmann::json& holder, const std::string& field) {
    std::vector<T> numbers;
    size_t index = 0;
    for (const nlohmann::json& number : ArrayOr(holder, field))
        numbers.push_back(IntegerOf<T>(number, field + "[" + std::to_string(index++) + "]"));
    return numbers;
}

// Calls `each` with every entry of an array field (none when the step has none) and its index; an entry's
// ScenarioError gets its place in front ("runs[1]: field \"points\": ...").
void ForEachEntry(const nlohmann::json& holder, const std::string& field,
                  const std::function<void(const nlohmann::json& entry, size_t index)>& each);

} // namespace VzHost
