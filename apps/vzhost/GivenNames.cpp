/*
 * Keeps two maps that mirror each other, name to object and object to name; giving a name updates
 * both, and forgetting an object leaves its name behind with a null object.
 */
#include "GivenNames.h"

namespace VzHost {

void GivenNames::Give(const std::string& name, HostObject* object) {
    if (const auto former = fNames.find(object); former != fNames.end() && former->second != name)
        fObjects.erase(former->second);
    HostObject*& holder = fObjects[name];
    // Without this the name's former object would still find it through NameOf.
    if (holder && holder != object)
        fNames.erase(holder);
    holder = object;
    fNames.insert_or_assign(object, name);
}

HostObject* GivenNames::ObjectOf(const std::string& name) const {
    const auto found = fObjects.find(name);
    return found == fObjects.end() ? nullptr : found->second;
}

const std::string* GivenNames::NameOf(const HostObject* object) const {
    const auto found = fNames.find(object);
    return found == fNames.end() ? nullptr : &found->second;
}

void GivenNames::Forget(const HostObject* object) {
    const auto found = fNames.find(object);
    if (found == fNames.end())
        return;
    fObjects[found->second] = nullptr;
    fNames.erase(found);
}

} // namespace VzHost
