// Steps that create and select objects.

#include "ScenarioPlayer.h"
#include "StepValues.h"

#include <limits>

namespace VzHost {

nlohmann::json ScenarioPlayer::CreateObject(const nlohmann::json& step) {
    Standin::Document& document = fApp.Doc();
    HostObject* container = nullptr;
    if (step.contains("container"))
        container = NamedObject(step, "container");
    else if (step.contains("layer"))
        container = LayerNamed(document, Text(step, "layer"));
    const TXString name(TextOr(step, "name", ""));

    HostObject* object = nullptr;
    if (step.contains("universalName")) {
        const std::string universalName = Text(step, "universalName");
        // As a host places an object: a type that a module's extension defines is defined on first use.
        object = fApp.ParametricTypes().Create(TXString(universalName), container);
        if (!object)
            throw ScenarioError("universalName: no parametric type " + Quoted(universalName) +
                                " (or no container that can take it)");
    } else {
        // The host's object kinds are whole numbers from 1 to 32767; any other value is refused.
        const auto kind = ObjectKind(
            WholeNumberOf(Required(step, "kind"), "kind", 1, std::numeric_limits<ObjectKind>::max()));
        switch (kind) {
        case ObjectKinds::Layer:
            object = document.CreateLayer(name);
            break;
        case ObjectKinds::SymbolDefinition:
            object = document.CreateSymbolDefinition(name);
            break;
        case ObjectKinds::SymbolInstance:
            object = document.CreateSymbolInstance(NamedObject(step, "definition"), container);
            break;
        default:
            object = document.CreateObject(kind, container);
        }
        if (!object)
            throw ScenarioError("kind: cannot create a kind " + std::to_string(kind) +
                                " object here (a layer or symbol definition needs a free name, a container " +
                                "holds objects at most " +
                                std::to_string(Standin::Document::kMaxNestingDepth) + " deep)");
    }
    if (!document.SetName(object, name))
        throw ScenarioError("name: " + Quoted(name.GetStdString()) + " is taken");
    if (step.contains("class")) {
        const auto classIndex = document.Classes().Add(TXString(Text(step, "class")));
        if (!classIndex)
            throw ScenarioError("class: a class needs a name");
        document.SetObjectClass(object, *classIndex);
    }
    if (step.contains("location") || step.contains("rotation"))
        object->matrix = Standin::Document::PlacementMatrix(
            step.contains("location") ? PointOf(step["location"], "location") : WorldPt3{},
            NumberOr(step, "rotation", 0.0));
    if (step.contains("points")) {
        // An object on a path (a space) takes the points as its path's vertices.
        HostObject* path = Standin::Document::PathOf(object);
        (path ? path : object)->points = PointsOf(step["points"], "points");
    }

    if (step.contains("text"))
        object->text = TXString(Text(step, "text"));
    const std::string label = Standin::Document::Label(object);
    const ObjectKind kind = object->kind;
    fApp.ObjectUpdates().ObjectAdded(object);
    fConsole << "  created " << label << "\n";
    return {{"created", label}, {"kind", kind}};
}

nlohmann::json ScenarioPlayer::Select(const nlohmann::json& step) {
    if (BooleanOr(step, "deselectOthers", true))
        for (HostObject* object : fApp.Doc().Traverse(-1))
            object->selected = false;
    nlohmann::json selected = nlohmann::json::array();
    for (const auto& name : Array(step, "objects")) {
        HostObject* object = ObjectNamed(TextOf(name, "objects"), "objects");
        object->selected = true;
        selected.push_back(name);
    }
    return {{"selected", selected}};
}

} // namespace VzHost
