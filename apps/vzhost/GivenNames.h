#pragma once
// The names a scenario gives objects of the drawing, kept by object: a name holds whatever the drawing calls
// its object meanwhile (the module names an object when a label needs it, for instance). Each way is one
// look-up, so that showing an object by its name costs the same however many names the scenario gave.
//
// A name is freed when its object goes, in the sense that the scenario may give it again; until the document
// frees the object (an object deleted in the last undo event stays until that event can no longer be
// undone) the name stays with it, so that an undo bringing the object back brings back its name. Once the
// object is freed, its address may be taken by a new object: the name is then known as given but names
// nothing (Forget).

#include "standin/document/HostObject.h"

#include <map>
#include <string>
#include <unordered_map>

namespace VzHost {

class GivenNames {
public:
    // Gives the object the name, in place of any name it had; the name's former object loses it.
    void Give(const std::string& name, HostObject* object);
    // The object the name was given, in the drawing or not; null for a name never given, or whose object
    // was freed.
    HostObject* ObjectOf(const std::string& name) const;
    // The name given the object; null for an object without one.
    const std::string* NameOf(const HostObject* object) const;
    // Whether the scenario gave the name, to an object still held or freed since.
    bool Given(const std::string& name) const { return fObjects.count(name) != 0; }
    // The object is freed: its name names nothing from now on.
    void Forget(const HostObject* object);
    // Every name given, in name order, each with its object (null when freed).
    const std::map<std::string, HostObject*>& All() const { return fObjects; }

private:
    std::map<std::string, HostObject*> fObjects;
    std::unordered_map<const HostObject*, std::string> fNames;
};

} // namespace VzHost
