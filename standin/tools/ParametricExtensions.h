#pragma once
// The parametric-object extensions of the loaded modules, as the host uses them. Every class registered in
// the group GROUPID_ExtensionParametric is made once through the registry, on the first look-up after its
// registration, and kept by the host until shutdown; it is found by the universal name it answers.
//
// An extension's type is defined in the document from its settings and parameter table the first time the
// type is needed (the metric defaults are the parameters' defaults); right after, a sink made without an
// object gets OnInitXProperties with the type's id. Events reach the object's type through a sink made for
// the one event and released after it.

#include "host/ExtensionParametric.h"
#include "standin/document/HostObject.h"

#include <map>

namespace Standin {

class Application;

class ParametricExtensions {
public:
    explicit ParametricExtensions(Application& app) : fApp(app) {}
    ParametricExtensions(const ParametricExtensions&) = delete;
    ParametricExtensions& operator=(const ParametricExtensions&) = delete;

    // The registered extension of the universal name (compared exactly); null when none.
    IExtensionParametric* Find(const TXString& universalName);
    // Makes sure the document knows the type; false when it neither knows it nor an extension defines it.
    bool EnsureType(const TXString& universalName);
    // The settings of a type defined from an extension; null for other types.
    const ParametricObjectSettings* Settings(const TXString& universalName) const;
    // The id under which a type defined from an extension declared its extended properties: numbered
    // from 1 in the order the types were first defined; 0 for other types.
    int32_t TypeID(const TXString& universalName) const;

    // A new object of the type at the end of the container (the default container when null), with the
    // type's default parameters, the type being defined first when an extension defines it and the document
    // does not know it yet; an object on a path gets an empty 3D polygon as its path and an empty profile
    // group. Null for an unknown type and a container that cannot take it.
    HostObject* Create(const TXString& universalName, HostObject* container = nullptr);
    // A new object of a type on a path, with the type's default parameters, the given path object (moved
    // into it) and no profile group. Null, with nothing made, for an unknown type, a type not on a path or a
    // path the object cannot take.
    HostObject* CreateOnPath(const TXString& universalName, HostObject* path);

    // The object's sink gets the regenerate event; false when its type has no extension.
    bool Recalculate(HostObject* object);
    // The object's sink gets the object state; nothing for objects without an extension.
    void AddState(HostObject* object, const ParametricObjectState& state);
    // The tool that the object's sink names for objects of its type; empty without an extension.
    TXString ToolName(HostObject* object);

private:
    void MakeNewExtensions();
    IParametricEventSink* SinkFor(HostObject* object);

    Application& fApp;
    size_t fRegistrationsSeen = 0;
    std::map<TXString, IExtensionParametric*> fExtensions;
    std::map<TXString, ParametricObjectSettings> fSettings;
    std::map<TXString, int32_t> fTypeIDs;
};

} // namespace Standin
