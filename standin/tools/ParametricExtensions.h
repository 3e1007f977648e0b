#pragma once
// The parametric-object extensions of the loaded modules, as the host uses them. Every class registered in
// the group GROUPID_ExtensionParametric is made once through the registry, on the first look-up after its
// registration, and kept by the host until shutdown; it is found by the universal name it answers.
//
// An extension's type is defined in a document from its settings and parameter table the first time the
// document needs it (the metric defaults are the parameters' defaults). The first time the session needs the
// type at all (to define it, or for the settings of a type a drawing read from a file holds), the host takes
// its settings from the extension and the type's event sink, handed no object, gets OnInitXProperties with
// the type's id. The host asks each extension once for its
// event sink and keeps it until shutdown; before each event it hands the sink the event's object, and after
// the event the object the sink held before, so that an event sent during another one (a group
// regenerating its members) leaves the sink with the outer event's object again.

#include "host/ExtensionParametric.h"
#include "standin/document/HostObject.h"

#include <functional>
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
    // The provider of the interface that the object's type offers, with one reference for the caller; null
    // when the object is no plug-in object, its type has no extension or offers no such provider.
    template <class Provider> Provider* ProviderOf(const HostObject* object, const VWIID& iid) {
        IVWUnknown* sink = QueryProvider(object, iid);
        auto* provider = dynamic_cast<Provider*>(sink);
        if (!provider && sink)
            sink->Release();
        return provider;
    }
    // Makes sure the document knows the type; false when it neither knows it nor an extension defines it.
    bool EnsureType(const TXString& universalName);
    // The settings of a type an extension defines, whether or not a document holds the type yet, and however
    // it came there (defined here or read from a file); null for other types.
    const ParametricObjectSettings* Settings(const TXString& universalName);
    // Whether the object's type, defined by an extension, declares that its objects are reset when the user
    // moves them.
    bool ResetsOnMove(const HostObject* object);
    // The id under which a type defined from an extension declared its extended properties: numbered
    // from 1 in the order the types were first defined; 0 for other types.
    int32_t TypeID(const TXString& universalName) const;

    // A new object of the type at the end of the container (the default container when null), with the
    // type's default parameters, the type being defined first when an extension defines it and the document
    // does not know it yet; an object on a path gets an empty 3D polygon as its path (a type on a polygon
    // path an empty plan polygon) and an empty profile group. Null for an unknown type and a container that
    // cannot take it.
    HostObject* Create(const TXString& universalName, HostObject* container = nullptr);
    // A new object of a type on a path, with the type's default parameters, the given path object (moved
    // into it) and no profile group. Null, with nothing made, for an unknown type, a type not on a path or a
    // path the object cannot take (a type on a polygon path takes a plan polygon only).
    HostObject* CreateOnPath(const TXString& universalName, HostObject* path);

    // The object's sink gets the regenerate event; false when its type has no extension.
    bool Recalculate(HostObject* object);
    // The object's sink gets the object state; nothing for objects without an extension.
    void AddState(HostObject* object, const ParametricObjectState& state);
    // The object's sink gets the creation state (0) the object holds untold (HostObject::creationUntold),
    // which it then holds no more; nothing when it holds none.
    void TellCreation(HostObject* object);
    // The event reaches the sink of the object's type, handed the object; false (nothing sent) for an object
    // whose type has no extension.
    bool Send(HostObject* object, const std::function<void(IParametricEventSink&)>& event);

    // What the type's sink answers, handed no object: the universal name of the type's tool (empty for a
    // type without extension), and whether a worksheet cell may change the parameter (true for a type
    // without extension).
    TXString ToolName(const TXString& universalName);
    bool AllowWorksheetEdit(const TXString& universalName, const TXString& parameterName);

    // The extension's event sink, asked for once and kept until Stop; null without an extension.
    IParametricEventSink* EventSinkOf(IExtensionParametric* extension);

    // Lets go of the event sinks; at shutdown, before the extensions go.
    void Stop();

private:
    IVWUnknown* QueryProvider(const HostObject* object, const VWIID& iid);
    // The sink of the extension's type and the object it was handed last.
    struct TypeSink {
        IParametricEventSink* sink = nullptr;
        MCObjectHandle object = nullptr;
    };

    void MakeNewExtensions();
    bool SendToType(IExtensionParametric* extension, HostObject* object,
                    const std::function<void(IParametricEventSink&)>& event);

    Application& fApp;
    size_t fRegistrationsSeen = 0;
    std::map<TXString, IExtensionParametric*> fExtensions;
    std::map<TXString, ParametricObjectSettings> fSettings;
    std::map<TXString, int32_t> fTypeIDs;
    std::map<IExtensionParametric*, TypeSink> fSinks;
};

} // namespace Standin
