// What the errors of an object name show: the names of that kind the drawing holds, and why an object
// cannot be selected; the objects a step names to select.

#include "ScenarioPlayer.h"
#include "StepFields.h"
#include "Suggestions.h"

namespace VzHost {

namespace {

constexpr size_t kNamesShown = 10;

// The kind of object a field names, as its error calls them, and whether an object is of that kind.
struct NameKind {
    const char* plural;
    bool (*holds)(const HostObject* object);
};

NameKind KindOfField(const std::string& field) {
    if (field == "format")
        return {"record formats",
                [](const HostObject* object) { return object->kind == ObjectKinds::RecordFormat; }};
    if (field == "symbol" || field == "definition")
        return {"symbol definitions",
                [](const HostObject* object) { return object->kind == ObjectKinds::SymbolDefinition; }};
    return {"named objects", [](const HostObject* object) {
                return object->kind != ObjectKinds::RecordFormat && object->kind != ObjectKinds::Layer;
            }};
}

// The names of the document's objects of the kind: on its layers and in its definition list, at any depth.
// A list of the objects still to look at stands in for recursion, as objects nest 1,000 deep.
std::vector<std::string> NamesOfKind(const Standin::Document& document, const NameKind& kind) {
    std::vector<std::string> names;
    std::vector<HostObject*> open = document.Layers();
    open.push_back(document.Header());
    while (!open.empty()) {
        HostObject* object = open.back();
        open.pop_back();
        if (!object)
            continue;
        if (!object->name.IsEmpty() && kind.holds(object))
            names.push_back(object->name.GetStdString());
        for (HostObject* member : Standin::Document::Members(object))
            open.push_back(member);
    }
    return names;
}

} // namespace

std::string ScenarioPlayer::KnownNames(const std::string& name, const std::string& field) const {
    const NameKind kind = KindOfField(field);
    std::vector<std::string> names = NamesOfKind(fApp.Doc(), kind);
    if (kind.plural == std::string("named objects"))
        for (const auto& [given, object] : fGivenNames.All())
            names.push_back(given);
    if (names.empty())
        return "; the drawing has no " + std::string(kind.plural);
    const size_t count = names.size();
    names = Nearest(name, names, false);
    names.resize(std::min(count, kNamesShown));
    if (count > kNamesShown)
        return "; the nearest of the drawing's " + std::to_string(count) + " " + kind.plural + " are " +
               QuotedList(names, "and");
    return "; the drawing's " + std::string(kind.plural) + " are " + QuotedList(names, "and");
}

std::optional<std::string> ScenarioPlayer::SelectionProblem(const HostObject* object) const {
    const HostObject* container = object->container;
    if (!container || container->kind == ObjectKinds::Layer)
        return std::nullopt;
    if (object->kind == ObjectKinds::Layer)
        return Quoted(ShownName(object)) + " is a layer, not an object on a layer";
    if (container == fApp.Doc().Header())
        return Quoted(ShownName(object)) + " is a definition of the drawing, not an object on a layer";
    std::string where = " lies in " + Quoted(ShownName(container));
    if (container->role == Standin::MemberRole::ProfileGroup && container->container)
        where = " lies in the profile group of " + Quoted(ShownName(container->container));
    else if (container->kind == ObjectKinds::SymbolDefinition)
        where = " lies in the symbol definition " + Quoted(ShownName(container));
    else if (container->kind == ObjectKinds::Group)
        where = " lies in the group " + Quoted(ShownName(container));
    else if (container->kind == ObjectKinds::Parametric)
        where = " is a part of the plug-in object " + Quoted(ShownName(container));
    const HostObject* placed = container;
    while (placed->container && placed->container->kind != ObjectKinds::Layer)
        placed = placed->container;
    const std::string holder =
        placed->container ? "; the object on a layer that holds it is " + Quoted(ShownName(placed)) : "";
    return Quoted(ShownName(object)) + where + ", where no selection reaches it" + holder;
}

std::vector<HostObject*> ScenarioPlayer::SelectableNamed(const nlohmann::json& step) {
    std::vector<HostObject*> objects;
    for (const auto& name : Array(step, "objects")) {
        HostObject* object = ObjectNamed(TextOf(name, "objects"), "objects");
        if (const auto problem = SelectionProblem(object))
            throw ScenarioError("objects: " + *problem);
        objects.push_back(object);
    }
    return objects;
}

} // namespace VzHost
