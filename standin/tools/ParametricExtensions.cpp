/*
 * Makes the registered parametric extensions on demand and carries events from the host to their
 * sinks. A look-up by universal name first takes in new registrations; the first need of a type's
 * settings also gives the type its id and its initialising event. Events for an object and for a
 * type alone both go through SendToType, which keeps track of the object each sink holds so that
 * events can nest. Stop releases the sinks but leaves the extensions, settings and ids in place.
 */
#include "standin/tools/ParametricExtensions.h"

#include "host/HostIdentifiers.h"
#include "host/ObjUpdateSupport.h"
#include "standin/application/Application.h"
#include "standin/document/HostParametricTypes.h"

#include <utility>

namespace Standin {

namespace {

// The choices become two lists filled in step, so a value and its label share an index.
ParametricTypeDefinition TypeDefinition(const TXString& universalName,
                                        const ParametricObjectSettings& settings,
                                        const std::vector<ParametricParameter>& parameters) {
    ParametricTypeDefinition definition{universalName, settings.localizedName, {}};
    for (const ParametricParameter& parameter : parameters) {
        ParameterDefinition field{parameter.name, parameter.style, parameter.metricDefault, {}, {},
                                  parameter.label};
        for (const ParametricChoice& choice : parameter.choices) {
            field.choices.Append(choice.value);
            field.localizedChoices.Append(choice.label);
        }
        definition.parameters.push_back(std::move(field));
    }
    return definition;
}

bool OnPath(const ParametricObjectSettings* settings) {
    return settings && (settings->behaviour.objectType == kParametricObjectType_3DPath ||
                        settings->behaviour.objectType == kParametricObjectType_2DPath ||
                        settings->behaviour.objectType == kParametricObjectType_2DPolygonPath);
}

// The kind of path a new object of the type gets: a plan polygon for the types on a polygon path.
ObjectKind NewPathKind(const ParametricObjectSettings& settings) {
    return settings.behaviour.objectType == kParametricObjectType_2DPolygonPath ? ObjectKinds::Polygon
                                                                                : ObjectKinds::Polygon3D;
}

// Types on a polygon path take a plan polygon only; the others any path curve. No path is taken by all.
bool TakesPath(const ParametricObjectSettings& settings, const HostObject* path) {
    return !path || settings.behaviour.objectType != kParametricObjectType_2DPolygonPath ||
           path->kind == ObjectKinds::Polygon;
}

} // namespace

// fRegistrationsSeen moves past an entry whatever comes of it, so a class that could not be made
// is not tried again. With 3 entries seen and 5 registered, a call looks at the last two.
void ParametricExtensions::MakeNewExtensions() {
    const std::vector<Registration>& registrations = fApp.Registrations();
    for (; fRegistrationsSeen < registrations.size(); ++fRegistrationsSeen) {
        const Registration& registration = registrations[fRegistrationsSeen];
        if (registration.group != GROUPID_ExtensionParametric)
            continue;
        IVWUnknown* instance = nullptr;
        if (fApp.QueryInterface(registration.iid, &instance) != kVCOMError_NoError || !instance)
            continue;
        if (fApp.LiveInstances().at(instance).heldByHost)
            instance->Release(); // the host's own reference stays
        else
            fApp.HoldInstance(instance);
        // The first extension to answer a name keeps it; a later one with the same name is not
        // entered.
        if (auto* extension = dynamic_cast<IExtensionParametric*>(instance))
            fExtensions.try_emplace(extension->GetUniversalName(), extension);
    }
}

IExtensionParametric* ParametricExtensions::Find(const TXString& universalName) {
    MakeNewExtensions();
    const auto found = fExtensions.find(universalName);
    return found == fExtensions.end() ? nullptr : found->second;
}

IVWUnknown* ParametricExtensions::QueryProvider(const HostObject* object, const VWIID& iid) {
    if (!object || object->kind != ObjectKinds::Parametric)
        return nullptr;
    IExtensionParametric* extension = Find(object->universalName);
    return extension ? extension->QueryProvider(iid) : nullptr;
}

bool ParametricExtensions::EnsureType(const TXString& universalName) {
    Document& document = fApp.Doc();
    IExtensionParametric* extension = Find(universalName);
    // A type the document already knows passes without an extension, as does one it has a format
    // for.
    if (!document.FindParametricType(universalName)) {
        if (!extension)
            return document.ParametricFormat(universalName) != nullptr;
        document.DefineParametricType(
            TypeDefinition(universalName, extension->GetObjectSettings(), extension->GetParameters()));
    }
    // Called for its effect: on first need it numbers the type and sends OnInitXProperties. By
    // then the type is defined in the document.
    Settings(universalName);
    return true;
}

// A drawing read from a file brings its types' definitions but none of their settings: those come from the
// extension, whichever way the type first reached the session, so that its objects behave as new ones do.
const ParametricObjectSettings* ParametricExtensions::Settings(const TXString& universalName) {
    if (const auto known = fSettings.find(universalName); known != fSettings.end())
        return &known->second;
    IExtensionParametric* extension = Find(universalName);
    if (!extension)
        return nullptr;
    // Settings and id are both stored before the event goes out, so a sink that causes them to be
    // looked up while handling it does not get the type initialised twice. The reference stays
    // good as the map grows.
    const ParametricObjectSettings& settings =
        fSettings.emplace(universalName, extension->GetObjectSettings()).first->second;
    // With two types numbered, the next gets 3.
    const int32_t typeID = int32_t(fTypeIDs.size()) + 1;
    fTypeIDs.emplace(universalName, typeID);
    SendToType(extension, nullptr, [typeID](IParametricEventSink& sink) { sink.OnInitXProperties(typeID); });
    return &settings;
}

bool ParametricExtensions::ResetsOnMove(const HostObject* object) {
    if (object->kind != ObjectKinds::Parametric)
        return false;
    // May be the first need of the settings, in which case the type is initialised here.
    const ParametricObjectSettings* settings = Settings(object->universalName);
    return settings && settings->behaviour.resetOnMove;
}

int32_t ParametricExtensions::TypeID(const TXString& universalName) const {
    const auto found = fTypeIDs.find(universalName);
    return found == fTypeIDs.end() ? 0 : found->second;
}

HostObject* ParametricExtensions::Create(const TXString& universalName, HostObject* container) {
    Document& document = fApp.Doc();
    HostParametricTypes::Know(document, universalName);
    if (!EnsureType(universalName))
        return nullptr;
    HostObject* object = document.CreateParametric(universalName, container);
    HostParametricTypes::Prepare(document, object);
    const ParametricObjectSettings* settings = Settings(universalName);
    if (!object || !OnPath(settings))
        return object;
    // Each part is made inside the new object before the object takes it as its path or its
    // profile group.
    document.SetPath(object, document.CreateObject(NewPathKind(*settings), object));
    document.SetProfileGroup(object, document.CreateObject(ObjectKinds::Group, object));
    return object;
}

HostObject* ParametricExtensions::CreateOnPath(const TXString& universalName, HostObject* path) {
    Document& document = fApp.Doc();
    // The order matters: OnPath rejects null settings before they are dereferenced for TakesPath.
    if (!EnsureType(universalName) || !OnPath(Settings(universalName)) ||
        !TakesPath(*Settings(universalName), path))
        return nullptr;
    HostObject* object = document.CreateParametric(universalName);
    // When the path is refused the new object is deleted again, so no half-made object stays
    // behind; a null path leaves the object without one.
    if (object && path && !document.SetPath(object, path)) {
        document.Delete(object);
        return nullptr;
    }
    return object;
}

IParametricEventSink* ParametricExtensions::EventSinkOf(IExtensionParametric* extension) {
    if (!extension)
        return nullptr;
    auto [entry, added] = fSinks.try_emplace(extension);
    // A null answer is kept too, so an extension without a sink is not asked again before Stop.
    if (added)
        entry->second.sink = extension->GetEventSink();
    return entry->second.sink;
}

// Example: while A regenerates, its sink causes an event for B of the same type; outer is A, the
// sink holds B for the inner event and is handed A again after it. For an outermost event outer is
// null, so the sink ends up holding no object.
bool ParametricExtensions::SendToType(IExtensionParametric* extension, HostObject* object,
                                      const std::function<void(IParametricEventSink&)>& event) {
    IParametricEventSink* sink = EventSinkOf(extension);
    if (!sink)
        return false;
    // Map iterators survive insertions, so the entry can still be used after an event that brought
    // in other sinks.
    const auto entry = fSinks.find(extension);
    const MCObjectHandle outer = std::exchange(entry->second.object, object);
    sink->SetParametricHandle(object);
    event(*sink);
    entry->second.object = outer;
    sink->SetParametricHandle(outer);
    return true;
}

bool ParametricExtensions::Send(HostObject* object, const std::function<void(IParametricEventSink&)>& event) {
    if (!object || object->kind != ObjectKinds::Parametric)
        return false;
    return SendToType(Find(object->universalName), object, event);
}

bool ParametricExtensions::Recalculate(HostObject* object) {
    return Send(object, [](IParametricEventSink& sink) { sink.Recalculate(); });
}

void ParametricExtensions::AddState(HostObject* object, const ParametricObjectState& state) {
    Send(object, [&state](IParametricEventSink& sink) { sink.OnAddState(state); });
}

void ParametricExtensions::TellCreation(HostObject* object) {
    // The mark is cleared before the event, so a nested call during it sends nothing more.
    if (!std::exchange(object->creationUntold, false))
        return;
    ParametricObjectState created;
    created.type = VazavaZerev::Extension::kObjectState_Created;
    AddState(object, created);
}

TXString ParametricExtensions::ToolName(const TXString& universalName) {
    TXString name;
    SendToType(Find(universalName), nullptr,
               [&name](IParametricEventSink& sink) { name = sink.OnGetToolName(); });
    return name;
}

bool ParametricExtensions::AllowWorksheetEdit(const TXString& universalName, const TXString& parameterName) {
    bool allowed = true;
    SendToType(Find(universalName), nullptr,
               [&](IParametricEventSink& sink) { allowed = sink.AllowWorksheetEdit(parameterName); });
    return allowed;
}

void ParametricExtensions::Stop() {
    // Gives back the reference kept since GetEventSink; an extension that answered without a sink
    // has a null entry here.
    for (auto& [extension, typeSink] : fSinks)
        if (typeSink.sink)
            typeSink.sink->Release();
    fSinks.clear();
}

} // namespace Standin
