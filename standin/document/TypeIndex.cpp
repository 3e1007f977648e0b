/*
 * Keeps tables of plug-in objects by type name and by parameter value, and brings them up to date
 * from the marked objects instead of scanning the drawing. Update takes each marked object out
 * under the name and keys remembered from its last filing, then files it as it is now. A value
 * table is made when ValuesOf is first asked for that type and parameter, and Update maintains it
 * from then on. The queries do not call Update themselves, so it has to run before them for the
 * answers to include the latest marks.
 */
#include "standin/document/TypeIndex.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <string>

namespace Standin {

void TypeIndex::Update(const Filing& filing) {
    // Emptying the tables, rather than unfiling object by object, also drops entries of objects
    // that everyObject no longer lists.
    if (fMarked.AllMarked()) {
        fFiled.clear();
        fByName.clear();
        fValues.clear();
    }
    for (HostObject* object : fMarked.Take(filing.everyObject)) {
        // Comes before the isFiled test, so that an object that has left the layers also leaves
        // the tables.
        Unfile(object);
        if (!filing.isFiled(object))
            continue;
        fFiled.emplace(object, object->universalName);
        fByName[object->universalName].insert(object);
        for (auto& [key, values] : fValues)
            if (key.first == object->universalName)
                FileValue(values, object, key.second, filing);
    }
}

void TypeIndex::Unfile(HostObject* object) {
    const auto filed = fFiled.find(object);
    if (filed == fFiled.end())
        return;
    for (auto& [key, values] : fValues) {
        // An object that had no value for the parameter has no key here and is skipped.
        const auto kept = key.first == filed->second ? values.keyOf.find(object) : values.keyOf.end();
        if (kept == values.keyOf.end())
            continue;
        // Balances the Add that FileValue made for the same key.
        if (const std::optional<int32_t> number = WholeNumberOf(kept->second))
            values.numbers.Remove(*number);
        const auto same = values.byKey.find(kept->second);
        same->second.erase(object);
        if (same->second.empty())
            values.byKey.erase(same);
        // Erased last, because the remembered key is read through this iterator up to here.
        values.keyOf.erase(kept);
    }
    const auto named = fByName.find(filed->second);
    named->second.erase(object);
    if (named->second.empty())
        fByName.erase(named);
    // The remembered name is needed for the lookup in fByName, so this entry goes last.
    fFiled.erase(filed);
}

std::vector<HostObject*> TypeIndex::Of(const TXString& universalName) const {
    const auto named = fByName.find(universalName);
    return named == fByName.end() ? std::vector<HostObject*>{}
                                  : std::vector<HostObject*>(named->second.begin(), named->second.end());
}

// A number's key is the shortest text that reads back as the same number: one text for each number.
TXString TypeIndex::KeyOf(const TXString& value) {
    if (!value.IsNumber())
        return value;
    char text[32];
    // The text has no terminating null, so its length is taken from the returned end. "5.0" and
    // "5e0" both become "5".
    const char* end = std::to_chars(std::begin(text), std::end(text), value.atof() + 0.0).ptr; // -0 is 0
    return TXString(std::string(text, size_t(end - text)).c_str());
}

void TypeIndex::FileValue(Values& values, HostObject* object, const TXString& parameter,
                          const Filing& filing) {
    // An object without the parameter gets no key, but stays filed under its type name.
    const std::optional<TXString> value = filing.value(object, parameter);
    if (!value)
        return;
    TXString key = KeyOf(*value);
    if (const std::optional<int32_t> number = WholeNumberOf(key))
        values.numbers.Add(*number);
    values.byKey[key].insert(object);
    values.keyOf.emplace(object, std::move(key));
}

std::optional<int32_t> TypeIndex::WholeNumberOf(const TXString& key) {
    if (!key.IsNumber())
        return std::nullopt;
    const double number = key.atof();
    // The range is tested before the cast, which is undefined for a double outside int32_t, and is
    // worded so that a NaN fails too. "7" gives 7, while "0", "2.5" and "3000000000" give none.
    if (!(number >= 1 && number <= std::numeric_limits<int32_t>::max()) || number != std::floor(number))
        return std::nullopt;
    return int32_t(number);
}

TypeIndex::Values& TypeIndex::ValuesOf(const TXString& universalName, const TXString& parameter,
                                       const Filing& filing) {
    const auto [indexed, made] = fValues.try_emplace({universalName, parameter});
    // A table that stays empty still counts as made, so a type without objects is not gone through
    // again.
    if (made)
        for (HostObject* object : Of(universalName))
            FileValue(indexed->second, object, parameter, filing);
    return indexed->second;
}

std::vector<HostObject*> TypeIndex::Holding(const TXString& universalName, const TXString& parameter,
                                            const std::vector<TXString>& values, const Filing& filing) {
    const Values& indexed = ValuesOf(universalName, parameter, filing);
    std::vector<HostObject*> found;
    std::unordered_set<TXString> asked;
    for (const TXString& value : values) {
        TXString key = KeyOf(value);
        const auto same = indexed.byKey.find(key);
        // Two asked values can share a key, such as "5" and "5.0"; the set of asked keys lets
        // their objects in once. The key is moved only after the lookup that needs it.
        if (same != indexed.byKey.end() && asked.insert(std::move(key)).second)
            found.insert(found.end(), same->second.begin(), same->second.end());
    }
    return found;
}

std::optional<int32_t> TypeIndex::FreeNumber(const TXString& universalName, const TXString& parameter,
                                             const HostObject* except, const Filing& filing) {
    const Values& indexed = ValuesOf(universalName, parameter, filing);
    // The cast only serves the lookup, as the table is keyed by non-const pointers; the object is
    // not changed.
    const auto own = indexed.keyOf.find(const_cast<HostObject*>(except));
    return indexed.numbers.SmallestFree(own == indexed.keyOf.end() ? std::nullopt
                                                                   : WholeNumberOf(own->second));
}

} // namespace Standin
