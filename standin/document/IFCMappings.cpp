/*
 * Edits and reads the tree of types, entities, fields and property sets inside one current
 * mapping. The calls reach that mapping through MutableCurrent, which prefers the one being
 * started to the stored one named by fCurrentName. Select and Finish move between these two
 * states: Select with an empty name starts a blank mapping, and Finish stores it under a name and
 * makes it current. Entries are found by linear search on their names, and the adding calls search
 * first so that a name occurs once in its list.
 */
#include "standin/document/IFCMappings.h"

#include <algorithm>

namespace Standin {

namespace {

// The pointer leads into the vector itself, so it holds only until the vector grows or loses
// items. Callers use it at once and do not keep it.
template <class Item> Item* FindNamed(std::vector<Item>& items, const TXString& name) {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const Item& item) { return item.name == name; });
    return found == items.end() ? nullptr : &*found;
}

IFCTypeMapping* FindTypeIn(std::vector<IFCTypeMapping>& types, const TXString& type) {
    const auto found = std::find_if(types.begin(), types.end(),
                                    [&](const IFCTypeMapping& held) { return held.universalName == type; });
    return found == types.end() ? nullptr : &*found;
}

} // namespace

const IFCDataMapping* IFCMappings::Current() const {
    // Dropping const lets both versions share one lookup; MutableCurrent itself changes nothing.
    return const_cast<IFCMappings*>(this)->MutableCurrent();
}

IFCDataMapping* IFCMappings::MutableCurrent() {
    // This test comes first because fCurrentName may still name a stored mapping while a new one
    // is being started.
    if (fStarted)
        return &*fStarted;
    return fCurrentName.IsEmpty() ? nullptr : FindNamed(fStored, fCurrentName);
}

const IFCDataMapping* IFCMappings::Find(const TXString& name) const {
    return FindNamed(const_cast<std::vector<IFCDataMapping>&>(fStored), name);
}

bool IFCMappings::Select(const TXString& name) {
    if (name.IsEmpty()) {
        // A mapping already being started is replaced by a blank one. Stored mappings and
        // fCurrentName stay untouched.
        fStarted = IFCDataMapping{};
        return true;
    }
    if (!Find(name))
        return false;
    // Without this reset the started mapping would go on hiding the selected one. Its unfinished
    // content is dropped.
    fStarted.reset();
    fCurrentName = name;
    return true;
}

bool IFCMappings::SetSchema(int16_t schema) {
    IFCDataMapping* current = MutableCurrent();
    if (!current)
        return false;
    current->schema = schema;
    return true;
}

bool IFCMappings::Finish(const TXString& name, const TXString& text, bool flag) {
    const IFCDataMapping* current = Current();
    if (name.IsEmpty() || !current)
        return false;
    // The copy is needed because the current mapping may lie in fStored, where push_back can move
    // it. It also keeps the source: with "A" current, finishing as "B" leaves "A" stored and adds
    // "B", while finishing as "A" overwrites it in place.
    IFCDataMapping finished = *current;
    finished.name = name;
    finished.text = text;
    finished.flag = flag;
    if (IFCDataMapping* held = FindNamed(fStored, name))
        *held = std::move(finished);
    else
        fStored.push_back(std::move(finished));
    fStarted.reset();
    fCurrentName = name;
    return true;
}

bool IFCMappings::SetObjectEntity(const TXString& type, bool flag, const TXString& entity) {
    IFCDataMapping* current = MutableCurrent();
    if (!current || type.IsEmpty())
        return false;
    IFCTypeMapping* held = FindTypeIn(current->types, type);
    // The pointer is taken from emplace_back because adding may move the list. The assignments
    // below matter for a type already held; its entities are kept.
    if (!held)
        held = &current->types.emplace_back(IFCTypeMapping{type, flag, entity, {}});
    held->entityFlag = flag;
    held->entity = entity;
    return true;
}

bool IFCMappings::AddEntity(const TXString& type, const TXString& entity, bool flag, int32_t value) {
    IFCDataMapping* current = MutableCurrent();
    if (!current || type.IsEmpty() || entity.IsEmpty())
        return false;
    IFCTypeMapping* held = FindTypeIn(current->types, type);
    // A type that enters this way has no entity of its own until SetObjectEntity gives it one.
    if (!held)
        held = &current->types.emplace_back(IFCTypeMapping{type, false, {}, {}});
    IFCEntityMapping* added = FindNamed(held->entities, entity);
    if (!added)
        added = &held->entities.emplace_back(IFCEntityMapping{entity, flag, value, {}, {}});
    // For an entity already held only these two values change; its fields and property sets stay.
    added->flag = flag;
    added->value = value;
    return true;
}

bool IFCMappings::RemoveEntity(const TXString& type, const TXString& entity) {
    IFCDataMapping* current = MutableCurrent();
    IFCTypeMapping* held = current ? FindTypeIn(current->types, type) : nullptr;
    if (!held || !FindNamed(held->entities, entity))
        return false;
    // The type stays in the mapping even when its last entity goes.
    std::erase_if(held->entities, [&](const IFCEntityMapping& item) { return item.name == entity; });
    return true;
}

IFCEntityMapping* IFCMappings::MutableEntity(const TXString& type, const TXString& entity) {
    IFCDataMapping* current = MutableCurrent();
    IFCTypeMapping* held = current ? FindTypeIn(current->types, type) : nullptr;
    return held ? FindNamed(held->entities, entity) : nullptr;
}

bool IFCMappings::AddField(const TXString& type, const TXString& entity, const IFCFieldMapping& field) {
    IFCEntityMapping* held = MutableEntity(type, entity);
    // A field already there is refused rather than replaced, so its formulas survive; AddPset, in
    // contrast, overwrites.
    if (!held || field.name.IsEmpty() || FindNamed(held->fields, field.name))
        return false;
    held->fields.push_back(field);
    return true;
}

bool IFCMappings::SetFieldMapping(const TXString& type, const TXString& entity, const TXString& field,
                                  const TXString& formula, const TXString& key) {
    IFCEntityMapping* held = MutableEntity(type, entity);
    IFCFieldMapping* mapped = held ? FindNamed(held->fields, field) : nullptr;
    if (!mapped)
        return false;
    const auto found = std::find_if(mapped->formulas.begin(), mapped->formulas.end(),
                                    [&](const auto& entry) { return entry.first == key; });
    // There is one formula per key: setting "a" and then "b" under the same key leaves "b", in the
    // same position.
    if (found != mapped->formulas.end())
        found->second = formula;
    else
        mapped->formulas.emplace_back(key, formula);
    return true;
}

bool IFCMappings::AddPset(const TXString& type, const TXString& entity, const IFCPsetMapping& pset) {
    IFCEntityMapping* held = MutableEntity(type, entity);
    if (!held || pset.name.IsEmpty())
        return false;
    if (IFCPsetMapping* existing = FindNamed(held->psets, pset.name))
        *existing = pset;
    else
        held->psets.push_back(pset);
    return true;
}

const IFCTypeMapping* IFCMappings::FindType(const TXString& type) const {
    const IFCDataMapping* current = Current();
    return current ? FindTypeIn(const_cast<std::vector<IFCTypeMapping>&>(current->types), type) : nullptr;
}

const IFCEntityMapping* IFCMappings::FindEntity(const TXString& type, const TXString& entity) const {
    return const_cast<IFCMappings*>(this)->MutableEntity(type, entity);
}

std::optional<TXString> IFCMappings::FieldMapping(const TXString& type, const TXString& entity,
                                                  const TXString& field, const TXString& key) const {
    const IFCEntityMapping* held = FindEntity(type, entity);
    // The empty iterator only gives both branches one type. It must not be compared with a real
    // end, so the test below checks held first.
    const auto mapped = held ? std::find_if(held->fields.begin(), held->fields.end(),
                                            [&](const IFCFieldMapping& item) { return item.name == field; })
                             : std::vector<IFCFieldMapping>::const_iterator{};
    if (!held || mapped == held->fields.end())
        return std::nullopt;
    for (const auto& [setName, formula] : mapped->formulas)
        if (setName == key)
            return formula;
    // No formula under the key gives no value, which differs from a formula that is set but empty.
    return std::nullopt;
}

std::vector<TXString> IFCMappings::PsetFieldNames(const TXString& pset) const {
    std::vector<TXString> names;
    const IFCDataMapping* current = Current();
    if (!current || pset.IsEmpty())
        return names;
    // This searches every type and entity of the current mapping. A field "Width" with a formula
    // under this set in two entities is listed once, where first met.
    for (const IFCTypeMapping& type : current->types)
        for (const IFCEntityMapping& entity : type.entities)
            for (const IFCFieldMapping& field : entity.fields)
                for (const auto& [setName, formula] : field.formulas)
                    if (setName == pset && std::find(names.begin(), names.end(), field.name) == names.end())
                        names.push_back(field.name);
    return names;
}

void IFCMappings::Restore(std::vector<IFCDataMapping> stored, TXString current) {
    // The name is not checked against the list; if no stored mapping has it, there is no current
    // mapping.
    fStored = std::move(stored);
    fCurrentName = std::move(current);
    fStarted.reset();
}

} // namespace Standin
