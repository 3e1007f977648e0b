// Steps that create and select objects.

#include "ScenarioPlayer.h"
#include "StepValues.h"
#include "standin/drawing_files/JsonText.h"

#include <limits>

namespace VzHost {

namespace {

const std::string kNone;

// The layer a step names, made when the drawing has none of that name.
HostObject* LayerFor(Standin::Document& document, const std::string& name) {
    HostObject* layer = document.Find(TXString(name));
    if (!layer)
        layer = document.CreateLayer(TXString(name));
    if (!layer || layer->kind != ObjectKinds::Layer)
        throw ScenarioError("layer: \"" + name + "\" names an object that is not a layer");
    return layer;
}

// The host's object kinds are whole numbers from 1 to 32767; any other value is refused, not cut to 16 bits.
ObjectKind KindFromStep(const nlohmann::json& step) {
    const nlohmann::json& kind = step.at("kind");
    constexpr int64_t kLast = std::numeric_limits<ObjectKind>::max();
    if (!kind.is_number_integer() || (kind.is_number_unsigned() && kind.get<uint64_t>() > uint64_t(kLast)) ||
        kind.get<int64_t>() < 1 || kind.get<int64_t>() > kLast)
        throw ScenarioError("kind: expected a host object kind, a whole number from 1 to " +
                            std::to_string(kLast) + ", not " + Standin::Excerpt(kind.dump()));
    return static_cast<ObjectKind>(kind.get<int64_t>());
}

} // namespace

nlohmann::json ScenarioPlayer::CreateObject(const nlohmann::json& step) {
    Standin::Document& document = fApp.Doc();
    HostObject* container = nullptr;
    if (step.contains("container"))
        container = NamedObject(step, "container");
    else if (step.contains("layer"))
        container = LayerFor(document, step["layer"].get<std::string>());
    const TXString name(step.value("name", kNone));

    HostObject* object = nullptr;
    if (step.contains("universalName")) {
        const std::string universalName = step["universalName"].get<std::string>();
        // As a host places an object: a type that a module's extension defines is defined on first use.
        object = fApp.ParametricTypes().Create(TXString(universalName), container);
        if (!object)
            throw ScenarioError("universalName: no parametric type \"" + universalName +
                                "\" (or no container that can take it)");
    } else {
        switch (const auto kind = KindFromStep(step)) {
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
            throw ScenarioError("kind: cannot create a kind " + std::to_string(step["kind"].get<int>()) +
                                " object here (a layer or symbol definition needs a free name, a container " +
                                "holds objects at most " +
                                std::to_string(Standin::Document::kMaxNestingDepth) + " deep)");
    }
    if (!document.SetName(object, name))
        throw ScenarioError("name: \"" + name.GetStdString() + "\" is taken");
    if (step.contains("class")) {
        const auto classIndex = document.Classes().Add(TXString(step["class"].get<std::string>()));
        if (!classIndex)
            throw ScenarioError("class: a class needs a name");
        document.SetObjectClass(object, *classIndex);
    }
    if (step.contains("location") || step.contains("rotation"))
        object->matrix = Standin::Document::PlacementMatrix(
            step.contains("location") ? PointFromStep(step["location"]) : WorldPt3{},
            step.value("rotation", 0.0));
    for (const auto& point : step.value("points", nlohmann::json::array()))
        object->points.push_back(PointFromStep(point));

    const std::string label = Standin::Document::Label(object);
    const ObjectKind kind = object->kind;
    fApp.ObjectUpdates().ObjectAdded(object);
    fConsole << "  created " << label << "\n";
    return {{"created", label}, {"kind", kind}};
}

nlohmann::json ScenarioPlayer::Select(const nlohmann::json& step) {
    if (step.value("deselectOthers", true))
        for (HostObject* object : fApp.Doc().Traverse(-1))
            object->selected = false;
    nlohmann::json selected = nlohmann::json::array();
    for (const auto& name : step.at("objects")) {
        HostObject* object = ObjectNamed(name.get<std::string>(), "objects");
        object->selected = true;
        selected.push_back(name);
    }
    return {{"selected", selected}};
}

} // namespace VzHost
