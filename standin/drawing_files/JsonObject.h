#pragma once
// Objects of a saved document built member by member, each value moved into its place. An initialiser list
// ({{"kind", 3}, {"name", "A"}}) makes each member a two-element array first and then copies it into the
// object; the writers build objects this way instead, and put their members in the order of their keys, so
// that each goes in after the last rather than being searched for among those put before.

#include <nlohmann/json.hpp>

#include <iterator>
#include <string>
#include <utility>

namespace Standin {

// Puts the member into the object (which must be one), replacing a member of that key; answers its value.
inline nlohmann::json& Put(nlohmann::json& object, const char* key, nlohmann::json value) {
    auto& members = object.get_ref<nlohmann::json::object_t&>();
    if (members.empty() || std::prev(members.end())->first < key)
        return members.emplace_hint(members.end(), key, std::move(value))->second;
    return members.insert_or_assign(std::string(key), std::move(value)).first->second;
}

inline void PutEach(nlohmann::json&) {}

template <class Value, class... Rest>
void PutEach(nlohmann::json& object, const char* key, Value&& value, Rest&&... rest) {
    Put(object, key, nlohmann::json(std::forward<Value>(value)));
    PutEach(object, std::forward<Rest>(rest)...);
}

// An object of the keys and values given in turn: ObjectOf("kind", 3, "name", "A").
template <class... Members> nlohmann::json ObjectOf(Members&&... members) {
    nlohmann::json object(nlohmann::json::value_t::object);
    PutEach(object, std::forward<Members>(members)...);
    return object;
}

} // namespace Standin
